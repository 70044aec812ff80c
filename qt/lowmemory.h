// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the process runs under a limit on its address space (ulimit -v), as
// sandboxes, containers and CI runners set.
bool addressSpaceIsLimited();

// Call it first, before the application object. Under a limit on the address
// space, every thread allocates from the one malloc arena. From then on,
// running out of memory ends the program with a message on stderr and exit
// code 1, never with a crash signal or a hang; so do Qt's fatal messages.
void prepareForLowMemory();

// How Qt's two warnings begin, in its own English, that prepareForLowMemory()
// treats as fatal: a thread Qt could not start and a paint device without the
// memory for its pixels.
inline constexpr char ThreadCreationError[] = "QThread::start: Thread creation error";
inline constexpr char NoPaintEngine[] = "QPainter::begin: Paint device returned engine == 0";

// Ends the program at once with "tajnovka: out of memory" on stderr and exit
// code 1: for an allocation that failed where nothing can go on after it.
[[noreturn]] void exitOutOfMemory();
