// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timage.h"

TImage::TImage(QWidget *parent)
    : TControl(QAccessible::Graphic, parent)
{
}
