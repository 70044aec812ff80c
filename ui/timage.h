// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tcontrol.h"

// The picture control: shows its picture unscaled from its top-left corner.
class TImage : public TControl
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);
};
