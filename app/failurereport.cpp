// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/failurereport.h"

#include <QMessageBox>

void reportFailure(QWidget *parent, const QString &message)
{
    auto *box = new QMessageBox(
        QMessageBox::Critical, parent->window()->windowTitle(), message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: a window blocked by the box would ignore its close button, and
    // closing the window must end the game at any moment, the box with it.
    // show(), not exec(): no nested event loop, which could paint again while
    // the box is up.
    box->setWindowModality(Qt::NonModal);
    box->show();
}
