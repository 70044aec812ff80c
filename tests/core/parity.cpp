// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of input sequences that every front end plays, played here with a
// front end that shows nothing: what the toolkit's own entry and button would
// do with a key the form leaves to them is done by hand.

#include "parity/parity.h"
#include "formfixture.h"

#include <cstdlib>
#include <map>

// Plays each sequence of the shared table on a fresh Player, a Game fixture driven through the
// form's calls with no window shown, then checks each named observation against the table's text.
// parity::parse turns the table into Steps. play maps each verb onto the form: button down and up,
// focus, keys and client size. press imitates the toolkit's entry and button for keys the form
// answers as Native, and observed reads the results back as strings.
extern const std::string_view ParityTable;

namespace {

form::Point point(const std::string &text)
{
    const auto comma = text.find(',');
    return {std::atoi(text.substr(0, comma).c_str()), std::atoi(text.substr(comma + 1).c_str())};
}

// Strips Shift+, Ctrl+ and Alt+ prefixes in any order, so "Ctrl+Shift+Tab" gives Tab with Ctrl and
// Shift; what remains must be a named key, or the test stops.
std::pair<form::Key, form::Modifiers> key(std::string text)
{
    form::Modifiers modifiers = form::NoModifier;
    const std::pair<const char *, form::Modifiers> prefixes[] {
        {"Shift+", form::Shift}, {"Ctrl+", form::Ctrl}, {"Alt+", form::Alt}};
    // Passes repeat until a whole pass strips nothing, so a later prefix in the list may precede
    // an earlier one.
    for (bool found = true; found;) {
        found = false;
        for (const auto &[prefix, modifier] : prefixes) {
            if (text.rfind(prefix, 0) == 0) {
                modifiers |= modifier;
                text = text.substr(std::string_view(prefix).size());
                found = true;
            }
        }
    }
    static const std::map<std::string, form::Key> keys {{"Tab", form::Key::Tab}, {"Enter", form::Key::Enter},
        {"Space", form::Key::Space}, {"Escape", form::Key::Escape}, {"F6", form::Key::F6},
        {"Left", form::Key::Left}, {"Right", form::Key::Right}, {"Up", form::Key::Up},
        {"Down", form::Key::Down}, {"Home", form::Key::Home}, {"End", form::Key::End}};
    const auto found = keys.find(text);
    REQUIRE_MESSAGE(found != keys.end(), "no such key: " << text);
    return {found->second, modifiers};
}

struct Player : Game {
    void press(form::Key key, form::Modifiers modifiers, const std::string &typed)
    {
        // Only a key the form leaves Native, with a control focused, gets the toolkit's behaviour;
        // otherwise the form has already acted or nothing can take it.
        if (form.keyPressed(key, modifiers) != form::KeyResult::Native || form.focus() < 0)
            return;
        // The toolkit's own: the entry takes what is typed, a button presses
        // itself with Space.
        const form::Kind kind = form.row(form.focus()).kind;
        if (kind == form::Kind::Edit && !typed.empty())
            view.entry += typed;
        else if (kind == form::Kind::Button && key == form::Key::Space)
            form.clicked(form.focus());
    }

    void play(const parity::Step &step)
    {
        if (step.verb == "click" || step.verb == "drag") {
            // The argument is "x,y" or "x,y>x,y"; without the arrow the release lands where the
            // press did.
            const auto arrow = step.argument.find('>');
            const form::Point down = point(step.argument.substr(0, arrow));
            const form::Point up = arrow == std::string::npos ? down : point(step.argument.substr(arrow + 1));
            const int control = form.controlAt(down);
            // The entry and the button are the toolkit's: a click focuses them.
            if (control >= 0 && form.isNative(control)) {
                form.focusEntered(control);
                if (form.controlAt(up) == control)
                    form.clicked(control);
                return;
            }
            form.leftButtonDown(down);
            form.leftButtonUp(up);
        } else if (step.verb == "rclick") {
        } else if (step.verb == "key") {
            const auto [pressed, modifiers] = key(step.argument);
            // Space also carries a blank, so the entry gains " " and a focused button presses
            // itself.
            press(pressed, modifiers, pressed == form::Key::Space ? " " : "");
        } else if (step.verb == "type") {
            // Letter by letter, as UTF-8 sequences.
            for (std::size_t i = 0; i < step.argument.size();) {
                std::size_t length = 1;
                // Continuation bytes (10xxxxxx) join their lead byte, so "é" is one two-byte press
                // rather than two.
                while (i + length < step.argument.size() && (step.argument[i + length] & 0xC0) == 0x80)
                    ++length;
                const std::string letter = step.argument.substr(i, length);
                // Every letter but a blank is Key::Other, which only the entry takes as text.
                press(letter == " " ? form::Key::Space : form::Key::Other, form::NoModifier, letter);
                i += length;
            }
        } else if (step.verb == "resize") {
            // "WxH", e.g. "640x480" gives a client size of 640 by 480.
            const auto x = step.argument.find('x');
            form.setClientSize({std::atoi(step.argument.substr(0, x).c_str()),
                std::atoi(step.argument.substr(x + 1).c_str())});
        } else {
            FAIL("no such step: " << step.verb);
        }
    }

    std::string observed(const std::string &what) const
    {
        // Each name matches a key the table may expect, and "-" stands for nothing shown, focused
        // or announced.
        if (what == "points")
            return caption("Label2");
        if (what == "win")
            return form.isVisible(control("Label28")) ? caption("Label28") : "-";
        if (what == "board")
            return board();
        if (what == "focus")
            return form.focusedNode() == form::NoNode ? "-" : form.name(form.focusedNode());
        if (what == "entry")
            return view.entry;
        if (what == "said")
            return view.announced.empty() ? "-" : view.announced.back();
        FAIL("nothing to read as " << what);
        return {};
    }
};

} // namespace

TEST_CASE("every front end's sequences, played on the form alone")
{
    const std::vector<parity::Sequence> sequences = parity::parse(std::string(ParityTable));
    REQUIRE(!sequences.empty());
    for (const parity::Sequence &sequence : sequences) {
        CAPTURE(sequence.name);
        // A new Player for each sequence, so no state carries from one sequence to the next.
        Player player;
        for (const parity::Step &step : sequence.steps)
            player.play(step);
        // Not a structured binding: CAPTURE takes it into a lambda, which
        // clang allows only from C++20 on.
        for (const auto &expectation : sequence.expected) {
            const std::string &what = expectation.first;
            CAPTURE(what);
            // CHECK rather than REQUIRE, so every mismatch in a sequence is reported, not just the
            // first.
            CHECK(player.observed(what) == expectation.second);
        }
    }
}
