// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// failurebox N: the game's start-up preparation, a window, and its failure box
// shown while every allocation through operator new after the first N fails,
// as when memory runs out. Exits 0 once the box is up.

#include "qt/failurereport.h"
#include "qt/lowmemory.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <new>

namespace {

// How many more allocations may succeed; unlimited while negative.
long allocationsLeft = -1;

} // namespace

// Replaced for this program alone; the sanitizer build, which brings its own,
// leaves it out.
void *operator new(std::size_t size)
{
    if (allocationsLeft == 0)
        throw std::bad_alloc();
    if (allocationsLeft > 0)
        --allocationsLeft;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    prepareForLowMemory();
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tajnovka"));
    allocationsLeft = std::atol(argv[1]);
    reportFailure(&window, QStringLiteral("JPEG error #41"));
    allocationsLeft = -1;
    return 0;
}
