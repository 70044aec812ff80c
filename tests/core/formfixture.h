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
    void controlChanged(int, Change, const form::Rect &) override { }
    std::string text(int) override { return entry; }
    void announce(const std::string &text) override { announced.push_back(text); }

    std::string entry;
    std::vector<std::string> announced;
};

struct Game {
    explicit Game(std::int32_t penaltyCountAtStart = 0)
        : penaltyCount(penaltyCountAtStart)
        , form(penaltyCount)
    {
        form.setView(&view);
    }
    ~Game() { form.setView(nullptr); }

    int control(const char *name) const { return form.indexOf(name); }
    std::string caption(const char *name) const { return form.caption(control(name)); }

    // A click of the mouse at a client point of a window of this size.
    void click(form::Point at, form::Size client = Designed)
    {
        form.leftButtonDown(at, client);
        form.leftButtonUp(at);
    }
    void guess(std::string text)
    {
        view.entry = std::move(text);
        form.clicked(control("Button1"));
    }

    // The board as five rows of five tiles, '#' covered and '.' uncovered.
    std::string board() const
    {
        std::string rows;
        for (const auto &cells : form.layout().grid) {
            for (const char *tile : cells)
                rows += form.isVisible(form.indexOf(tile)) ? '#' : '.';
            rows += '/';
        }
        rows.pop_back();
        return rows;
    }

    static constexpr form::Size Designed {593, 477};
    static constexpr const char *FullBoard = "#####/#####/#####/#####/#####";

    game::PenaltyCount penaltyCount;
    TForm1 form;
    Blind view;
};
