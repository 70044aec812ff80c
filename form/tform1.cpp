// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/tform1.h"

#include "form/form1layout.h"
#include "form/pictureparts.h"
#include "game/guess.h"
#include "game/tiles.h"

// The base builds every control from Form1Layout first; only then do the index members below run
// indexOf, so a name missing from the layout stops the program here. The counter is held by
// reference and must outlive the form.
TForm1::TForm1(game::PenaltyCount &penaltyCount)
    : form::TForm(Form1Layout)
    , PenaltyCount(penaltyCount)
{
    // Each layout row that names a handler is looked up in this table, and a name not found stops
    // the program. Rows without a handler stay unbound, so clicking them does nothing.
    bindHandlers<TForm1>(*this,
        {
            {"Label3Click", &TForm1::Label3Click},
            {"Label4Click", &TForm1::Label4Click},
            {"Label5Click", &TForm1::Label5Click},
            {"Label6Click", &TForm1::Label6Click},
            {"Label7Click", &TForm1::Label7Click},
            {"Label8Click", &TForm1::Label8Click},
            {"Label9Click", &TForm1::Label9Click},
            {"Label10Click", &TForm1::Label10Click},
            {"Label11Click", &TForm1::Label11Click},
            {"Label12Click", &TForm1::Label12Click},
            {"Label13Click", &TForm1::Label13Click},
            {"Label14Click", &TForm1::Label14Click},
            {"Label15Click", &TForm1::Label15Click},
            {"Label16Click", &TForm1::Label16Click},
            {"Label17Click", &TForm1::Label17Click},
            {"Label18Click", &TForm1::Label18Click},
            {"Label19Click", &TForm1::Label19Click},
            {"Label20Click", &TForm1::Label20Click},
            {"Label21Click", &TForm1::Label21Click},
            {"Label22Click", &TForm1::Label22Click},
            {"Label23Click", &TForm1::Label23Click},
            {"Label24Click", &TForm1::Label24Click},
            {"Label25Click", &TForm1::Label25Click},
            {"Label26Click", &TForm1::Label26Click},
            {"Label27Click", &TForm1::Label27Click},
            {"Button1Click", &TForm1::Button1Click},
        });
}

// Only board cells say what they uncovered. Other hidden controls, such as the win label, give an
// empty description.
std::string_view TForm1::hiddenDescription(int control) const
{
    // The tiles are the board's cells.
    return cellOf(control) >= 0 ? pictureUnderTile(row(control).name) : std::string_view();
}

// Hiding comes first, so the tile's old rectangle is repainted with the picture beneath it and
// screen readers hear that it was hidden. The announcement then reads Label2's caption as it now
// stands, which is the old points line where payForTile gives no new one.
void TForm1::uncoverTile(int tile)
{
    setVisible(tile, false);
    if (auto pointsLine = game::payForTile(game::tileRule(row(tile).name), PenaltyCount))
        setCaption(Label2, std::move(*pointsLine));
    announce(std::string(pictureUnderTile(row(tile).name)) + ". " + caption(Label2));
}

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

// The typed text comes from the front end's edit control; without a view it is empty.
void TForm1::Button1Click()
{
    if (!game::isAccepted(text(Edit1))) {
        // The counter is raised before the text is built, so the points shown already include this
        // guess. If raising takes it from 2 to 3, the line reads 21 bodů.
        setCaption(Label2, game::payForWrongGuess(PenaltyCount));
        announce(caption(Label2));
        return;
    }
    // Showing the label before setting its caption means setCaption measures the new text and
    // repaints both the old and the grown rectangle.
    setVisible(Label28, true);
    setVisible(Shape1, true);
    setCaption(Label28, game::winMessage(PenaltyCount));
    announce(caption(Label28));
}
