// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own start-up, reporting its first frame.

#include "app/startup.h"
#include "firstframe.h"

int main(int argc, char *argv[]) { return runGame(argc, argv); }
