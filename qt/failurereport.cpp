// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/failurereport.h"

#include "qt/lowmemory.h"

#include <QMessageBox>
#include <cstdio>
#include <new>

void reportFailure(QWidget *parent, const QString &message)
{
    try {
        auto *box = new QMessageBox(
            QMessageBox::Critical, parent->window()->windowTitle(), message, QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Not modal: a window blocked by the box would ignore its close button, and
        // closing the window must end the game at any moment, the box with it.
        // show(), not exec(): no nested event loop, which could paint again while
        // the box is up.
        box->setWindowModality(Qt::NonModal);
        box->show();
    } catch (const std::bad_alloc &) {
        // A failure is often the picture that found no memory, and then the box
        // may find none either; a widget left half built is no state for Qt to
        // go on in. The message still reaches stderr, written without
        // allocating (the failures are ASCII), and the game ends.
        std::fputs("tajnovka: ", stderr);
        for (const QChar character : message)
            std::fputc(character.unicode() < 128 ? character.toLatin1() : '?', stderr);
        std::fputc('\n', stderr);
        exitOutOfMemory();
    }
}
