// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout's fonts and colours in Qt's types.
#include "qt/look.h"

#include <QStringList>

namespace qt {
namespace {

// Where the designed faces may be installed they come first; elsewhere the free
// faces with their metrics are asked for at once, since every family that is
// not installed sends the font lookup through the system's fallbacks first.
#if defined(Q_OS_MACOS)
const QStringList Sans {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")};
const QStringList Mono {QStringLiteral("Courier"), QStringLiteral("Liberation Mono")};
#else
const QStringList Sans {QStringLiteral("Liberation Sans")};
const QStringList Mono {QStringLiteral("Liberation Mono")};
#endif

} // namespace

QFont font(const form::Font &font)
{
    QFont f;
    f.setFamilies(font.face == form::Face::Mono ? Mono : Sans);
    f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

QColor colour(form::Rgb rgb) { return QColor::fromRgb(QRgb(rgb)); }

} // namespace qt
