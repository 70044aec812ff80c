// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What a sighted player sees in the part of the picture that the tile of this
// name uncovers (resources/picture/descriptions.txt, built in). A tile
// without a description is a broken picture and stops the program.
std::string_view pictureUnderTile(std::string_view tile);
