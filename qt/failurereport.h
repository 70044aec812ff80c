// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Shows a failure's message in a message box over parent and returns at once:
// the event loop, and the game, go on. With no memory left for the box, the
// message goes to stderr and the game ends with exit code 1; nothing is
// thrown. Call it outside painting.
void reportFailure(QWidget *parent, const QString &message);
