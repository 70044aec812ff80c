// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform1.h"

#include "app/failurereport.h"
#include "app/form1layout.h"

#include "game/guess.h"
#include "game/tiles.h"

#include <QFile>
#include <QHash>

namespace {

// What a sighted player sees in a tile's part of the picture, read from the
// resources on the first uncovering so that start-up does not pay for it.
QString describedPart(const QString &tile)
{
    // The table is built once, by the static initialiser on the first call, and later calls only
    // look it up. A line becomes an entry when it is not empty, does not start with '#', and has a
    // tab after at least one character (tab > 0 rules out both an empty key and no tab at all).
    // The text before the first tab is the key and everything after it is the value, so
    // "Label3\tsome text" maps "Label3" to "some text". If the resource cannot be opened, the
    // table stays empty.
    static const QHash<QString, QString> parts = [] {
        QHash<QString, QString> parts;
        QFile file(QStringLiteral(":/picture/descriptions.txt"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
            for (const QString &line : lines) {
                const qsizetype tab = line.indexOf(u'\t');
                if (!line.startsWith(u'#') && tab > 0)
                    parts.insert(line.left(tab), line.mid(tab + 1));
            }
        }
        return parts;
    }();
    // The keys are the tiles' object names, so every tile label needs a line in the file. A tile
    // without one ends the program through qFatal instead of being described as nothing.
    const auto part = parts.constFind(tile);
    if (part == parts.constEnd())
        qFatal("The picture has no description for %s", qPrintable(tile));
    return *part;
}

} // namespace

// The counter is held by reference and must outlive the window. runGame declares it before the
// window in the same scope, so it is destroyed after the window.
TForm1::TForm1(game::PenaltyCount &penaltyCount, QWidget *parent)
    : ui::TForm(Form1Layout, parent)
    , PenaltyCount(penaltyCount)
{
    bindHandlers();
    // Queued: the failure is raised inside a paint, and the box must not be.
    connect(
        Image1, &ui::TImage::failed, this, [this](const QString &message) { reportFailure(this, message); },
        Qt::QueuedConnection);
}

// The tile's rectangle is in its parent's coordinates and is moved into Image1's by subtracting
// Image1's position. A tile at (100, 60) with Image1 at (0, 40) describes Image1's (100, 20). When
// payForTile returns no line, Label2 keeps its caption, and the announcement repeats it after the
// part.
void TForm1::uncoverTile(ui::TLabel *tile)
{
    tile->hide();
    if (const auto pointsLine = game::payForTile(game::tileRule(tile->objectName()), PenaltyCount))
        Label2->setCaption(*pointsLine);
    const QString part = describedPart(tile->objectName());
    Image1->describe(tile->geometry().translated(-Image1->pos()), part);
    // What the keyboard's cell reads there from now on.
    tile->setAccessibleDescription(part);
    announce(part + QStringLiteral(". ") + Label2->caption());
}

// Each handler passes its own label, whose object name picks both the tile's rule and its
// description.
void TForm1::Label3Click() { uncoverTile(Label3); }
void TForm1::Label4Click() { uncoverTile(Label4); }
void TForm1::Label5Click() { uncoverTile(Label5); }
void TForm1::Label6Click() { uncoverTile(Label6); }
void TForm1::Label7Click() { uncoverTile(Label7); }
void TForm1::Label8Click() { uncoverTile(Label8); }
void TForm1::Label9Click() { uncoverTile(Label9); }
void TForm1::Label10Click() { uncoverTile(Label10); }
void TForm1::Label11Click() { uncoverTile(Label11); }
void TForm1::Label12Click() { uncoverTile(Label12); }
void TForm1::Label13Click() { uncoverTile(Label13); }
void TForm1::Label14Click() { uncoverTile(Label14); }
void TForm1::Label15Click() { uncoverTile(Label15); }
void TForm1::Label16Click() { uncoverTile(Label16); }
void TForm1::Label17Click() { uncoverTile(Label17); }
void TForm1::Label18Click() { uncoverTile(Label18); }
void TForm1::Label19Click() { uncoverTile(Label19); }
void TForm1::Label20Click() { uncoverTile(Label20); }
void TForm1::Label21Click() { uncoverTile(Label21); }
void TForm1::Label22Click() { uncoverTile(Label22); }
void TForm1::Label23Click() { uncoverTile(Label23); }
void TForm1::Label24Click() { uncoverTile(Label24); }
void TForm1::Label25Click() { uncoverTile(Label25); }
void TForm1::Label26Click() { uncoverTile(Label26); }
void TForm1::Label27Click() { uncoverTile(Label27); }

// A rejected guess charges the counter, announces the new caption and stops. An accepted one shows
// the win label and shape, then sets and announces the message computed from the counter.
void TForm1::Button1Click()
{
    if (!game::isAccepted(Edit1->text())) {
        Label2->setCaption(game::payForWrongGuess(PenaltyCount));
        announce(Label2->caption());
        return;
    }
    Label28->show();
    Shape1->show();
    Label28->setCaption(game::winMessage(PenaltyCount));
    announce(Label28->caption());
}
