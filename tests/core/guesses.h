// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One table of guesses for the rules on their own and for every window: every
// accepted answer, and near misses of each kind, which are all wrong. Texts
// are UTF-8.

#include <string>
#include <vector>

struct Guess {
    const char *tag;
    std::string text;
    bool right;
};

inline const std::vector<Guess> &guesses()
{
    static const std::vector<Guess> table = [] {
        std::string long100k;
        while (long100k.size() < 100000)
            long100k += "Tropka";
        long100k.resize(100000);
        return std::vector<Guess> {
            {"Tropka", "Tropka", true},
            {"tropka", "tropka", true},
            {"Dorvan Žbonek", "Dorvan Žbonek", true},
            {"Žbonek", "Žbonek", true},
            {"Dorvan", "Dorvan", true},
            {"vunky", "vunky", true},

            {"capitals", "TROPKA", false},
            {"capital first where the list has none", "Vunky", false},
            {"blank before", " Tropka", false},
            {"blank after", "Tropka ", false},
            {"two blanks between", "Dorvan  Žbonek", false},
            {"no-break space between", "Dorvan\u00A0Žbonek", false},
            {"the words the other way round", "Žbonek Dorvan", false},
            {"part of an answer", "Tropk", false},
            {"an answer and more", "Tropkaa", false},
            {"without the háček", "Zbonek", false},
            {"háček as a combining mark", "Z\u030Cbonek", false},
            {"empty", "", false},
            {"100,000 characters", long100k, false},
            {"letter outside Central European", "Tropk\u00E0", false},
            {"emoji", "Tropka\U0001F600", false},
            // Not UTF-8 at all: the bytes of "Žbonek" in code page 1250.
            {"Žbonek in code page 1250",
                "\x8E"
                "bonek",
                false},
        };
    }();
    return table;
}
