// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture's JPEG bytes, built into the program (web/embed.cmake).

#include <cstddef>

extern const unsigned char PictureBytes[];
extern const std::size_t PictureSize;
