// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/startup.h"

int main(int argc, char *argv[]) { return runGame(argc, argv); }
