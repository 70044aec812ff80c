// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's form with a front end that shows nothing: every label measures
// 8 pixels a byte and 20 high, the entry holds whatever a test types, and
// what the form announces is kept to be read.

#include "form/tform1.h"

#include <doctest/doctest.h>
#include <sstream>

struct Blind : form::FormView {
    form::Size measure(const form::Font &, std::string_view text) override
    {
        return {8 * int(text.size()), 20};
    }
    form::Bytes resource(form::Resource) override { return {}; }
    TJPEGImage::PixelOrder pixelOrder() override { return TJPEGImage::PixelOrder::Rgb; }
    void invalidate(const form::Rect &) override { }
    void nativeChanged(int) override { }
    std::string text(int) override { return entry; }
    void moveFocus(form::Focus focus) override { moved.push_back(focus); }
    void notify(form::Event event, form::Node node) override
    {
        if (event == form::Event::Announcement)
            announced.push_back(form->name(node));
    }
    void reportFailure(const std::string &message) override { failures.push_back(message); }

    const form::TForm *form = nullptr;
    std::vector<form::Focus> moved;
    std::string entry;
    std::vector<std::string> announced;
    std::vector<std::string> failures;
};

struct Game {
    explicit Game(std::int32_t penaltyCountAtStart = 0)
        : penaltyCount(penaltyCountAtStart)
        , form(penaltyCount)
    {
        view.form = &form;
        form.setView(&view);
        form.focusEntered(form.initialFocus());
    }
    ~Game() { form.setView(nullptr); }

    int control(const char *name) const { return form.indexOf(name); }
    std::string caption(const char *name) const { return form.caption(control(name)); }

    // A click of the mouse at a client point.
    void click(form::Point at)
    {
        form.leftButtonDown(at);
        form.leftButtonUp(at);
    }
    void guess(std::string text)
    {
        view.entry = std::move(text);
        form.clicked(control("Button1"));
    }

    // The board as five rows of five tiles as the player sees them, '#'
    // covered and '.' uncovered: read through its own copy of where each tile
    // lies, so that a layout whose grid is wrong shows wrong here.
    std::string board() const
    {
        std::string rows;
        for (const auto &cells : BoardNames) {
            for (const char *tile : cells)
                rows += form.isVisible(form.indexOf(tile)) ? '#' : '.';
            rows += '/';
        }
        rows.pop_back();
        return rows;
    }

    static constexpr const char *BoardNames[5][5] {
        {"Label3", "Label11", "Label7", "Label4", "Label8"},
        {"Label9", "Label6", "Label10", "Label5", "Label15"},
        {"Label14", "Label13", "Label12", "Label21", "Label20"},
        {"Label19", "Label18", "Label17", "Label16", "Label24"},
        {"Label23", "Label22", "Label26", "Label25", "Label27"},
    };

    static constexpr form::Size Designed {593, 477};
    static constexpr const char *FullBoard = "#####/#####/#####/#####/#####";

    game::PenaltyCount penaltyCount;
    TForm1 form;
    Blind view;
};
