// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// From here on, running out of memory (or of the address space for a thread
// Qt needs) ends the program with a message on stderr and exit code 1, never
// with a crash signal or a hang. Call it before the application object.
void exitWhenOutOfMemory();
