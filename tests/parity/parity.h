// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table of input sequences that every front end plays (sequences.txt),
// read into plain rows; each player turns the steps into its own real input.

#include <string>
#include <utility>
#include <vector>

namespace parity {

struct Step {
    std::string verb; // click, rclick, drag, key, type, resize
    std::string argument;
};

struct Sequence {
    std::string name;
    std::vector<Step> steps;
    // points, win, board, focus, entry, said: each only where given.
    std::vector<std::pair<std::string, std::string>> expected;
};

inline std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

inline std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Lines that are empty or start with # are comments.
inline std::vector<Sequence> parse(const std::string &table)
{
    std::vector<Sequence> sequences;
    for (const std::string &line : split(table, '\n')) {
        if (trimmed(line).empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = split(line, '|');
        Sequence sequence {trimmed(fields[0]), {}, {}};
        if (fields.size() > 1) {
            for (const std::string &step : split(fields[1], ';')) {
                // Only the one blank after the verb is cut from a typed text.
                std::string text = step.substr(step.find_first_not_of(' ') == std::string::npos
                        ? step.size()
                        : step.find_first_not_of(' '));
                while (!text.empty() && text.back() == ' ')
                    text.pop_back();
                if (text.empty())
                    continue;
                const auto blank = text.find(' ');
                sequence.steps.push_back({text.substr(0, blank),
                    blank == std::string::npos ? std::string() : text.substr(blank + 1)});
            }
        }
        for (std::size_t i = 2; i < fields.size(); ++i) {
            const std::string field = trimmed(fields[i]);
            const auto equals = field.find('=');
            sequence.expected.emplace_back(field.substr(0, equals), field.substr(equals + 1));
        }
        sequences.push_back(std::move(sequence));
    }
    return sequences;
}

} // namespace parity
