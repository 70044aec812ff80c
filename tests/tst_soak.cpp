// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long random game played through the window: clicks, drags, keys, typed and
// pasted guesses, the board's keys and window resizes, game after game. After every action the
// window is compared with a model of the game written here from the rules and
// the layout, not taken from game/ or form/, so that a fault in either shows as a
// disagreement.
//
// The run is seeded and prints its seed: the same one every time, so that a
// failure in the gating run replays, or TAJNOVKA_SOAK_SEED=<n> for another run
// (exactly the same for the same n); TAJNOVKA_SOAK_ACTIONS=<n> sets its length.

#include "gamewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <limits>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// ---- The model ------------------------------------------------------------

enum class Rule { Paid, PaidFrom24, Free };

struct Tile {
    const char *name;
    int column;
    int row;
    Rule rule;
};

// In stacking order: where two tiles overlap, the later one is on top.
constexpr std::array<Tile, 25> Tiles {{
    {"Label3", 0, 0, Rule::Paid},
    {"Label4", 3, 0, Rule::Paid},
    {"Label5", 3, 1, Rule::Paid},
    {"Label6", 1, 1, Rule::Paid},
    {"Label7", 2, 0, Rule::Paid},
    {"Label8", 4, 0, Rule::Paid},
    {"Label9", 0, 1, Rule::Paid},
    {"Label10", 2, 1, Rule::Paid},
    {"Label11", 1, 0, Rule::Paid},
    {"Label12", 2, 2, Rule::Paid},
    {"Label13", 1, 2, Rule::Paid},
    {"Label14", 0, 2, Rule::Free},
    {"Label15", 4, 1, Rule::Paid},
    {"Label16", 3, 3, Rule::Paid},
    {"Label17", 2, 3, Rule::Paid},
    {"Label18", 1, 3, Rule::Paid},
    {"Label19", 0, 3, Rule::Paid},
    {"Label20", 4, 2, Rule::Paid},
    {"Label21", 3, 2, Rule::Paid},
    {"Label22", 1, 4, Rule::Paid},
    {"Label23", 0, 4, Rule::Paid},
    {"Label24", 4, 3, Rule::Paid},
    {"Label25", 3, 4, Rule::Paid},
    {"Label26", 2, 4, Rule::PaidFrom24},
    {"Label27", 4, 4, Rule::Paid},
}};

QRect tileRect(const Tile &tile)
{
    return {112 * tile.column, 40 + 88 * tile.row, tile.column == 4 ? 153 : 115, 87};
}

const QRect Edit1Rect(200, 8, 121, 28);
const QRect Button1Rect(320, 8, 75, 25);
const QRect Shape1Rect(0, 40, 593, 441);
const QSize DesignedSize = designed::ClientSize;

const QStringList Answers {
    u"Tropka"_s, u"tropka"_s, u"Dorvan Žbonek"_s, u"Žbonek"_s, u"Dorvan"_s, u"vunky"_s};

// What a press lands on. Only the tiles with their handlers, the button and the
// edit matter; everything else takes the press and does nothing with it.
enum class Target { Nothing, Edit, Button, Tile };

struct Hit {
    Target target = Target::Nothing;
    int tile = -1;
};

// Where the edit's cursor is, as far as typing needs to know.
enum class Cursor { AtEnd, AllSelected, Unknown };

struct Key {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct Model {
    std::int64_t penaltyCount = 0;
    bool won = false;
    std::array<bool, 25> covered {};
    QString pointsLine = u"Body: 25"_s;
    QString winMessage = u"ě,ů"_s;
    QString edit;
    bool buttonHasFocus = false;
    // The keyboard on the board, and the cell it was on last.
    bool boardHasFocus = false;
    int boardRow = 0;
    int boardColumn = 0;
    Cursor cursor = Cursor::AtEnd;
    QSize clientSize = DesignedSize;
    // The message's width follows its font, which only the widget knows.
    QRect winMessageRect;
    // Set when the soak typed where the model cannot know the cursor: a fault
    // of the soak, not of the game.
    bool lostCursor = false;
    // Only in the strip right of the panel, in an enlarged window.
    int uncoveredAfterWin = 0;

    explicit Model(std::int32_t start)
        : penaltyCount(start)
    {
        covered.fill(true);
    }

    Hit hit(QPoint p) const
    {
        if (!QRect(QPoint(0, 0), clientSize).contains(p))
            return {};
        if (Button1Rect.contains(p))
            return {Target::Button};
        if (Edit1Rect.contains(p))
            return {Target::Edit};
        if (won && (winMessageRect.contains(p) || Shape1Rect.contains(p)))
            return {};
        for (int i = int(Tiles.size()) - 1; i >= 0; --i)
            if (covered[i] && tileRect(Tiles[i]).contains(p))
                return {Target::Tile, i};
        return {};
    }

    // What a click on a tile reaches of it: inside the window, under no tile
    // stacked above it and, after a win, under neither the panel nor the
    // message.
    QRegion reachable(int i) const
    {
        if (!covered[i])
            return {};
        QRegion region(tileRect(Tiles[i]) & QRect(QPoint(0, 0), clientSize));
        for (std::size_t above = std::size_t(i) + 1; above < Tiles.size(); ++above) {
            if (covered[above])
                region -= tileRect(Tiles[above]);
        }
        if (won)
            region = region - Shape1Rect - winMessageRect;
        return region;
    }

    int tileAt(int row, int column) const
    {
        for (std::size_t i = 0; i < Tiles.size(); ++i) {
            if (Tiles[i].row == row && Tiles[i].column == column)
                return int(i);
        }
        return -1;
    }

    // The keys reach a cell where a click at its place reaches the board:
    // inside the window and, after a win, beside the panel and the message.
    bool boardOpen() const
    {
        const QRect window(QPoint(0, 0), clientSize);
        for (const Tile &tile : Tiles) {
            QRegion place(tileRect(tile) & window);
            if (won)
                place = place - Shape1Rect - winMessageRect;
            if (!place.isEmpty())
                return true;
        }
        return false;
    }

    // The counter stops at its largest value rather than wrapping round.
    void raise()
    {
        if (penaltyCount < std::numeric_limits<std::int32_t>::max())
            ++penaltyCount;
    }

    void uncover(int i)
    {
        covered[i] = false;
        uncoveredAfterWin += won;
        switch (Tiles[i].rule) {
        case Rule::Free: return;
        case Rule::Paid:
            raise();
            pointsLine = u"Máte %1 bodů."_s.arg(25 - penaltyCount);
            return;
        case Rule::PaidFrom24:
            raise();
            pointsLine = u"Máte %1 bodů."_s.arg(24 - penaltyCount);
            return;
        }
    }

    void pressButton()
    {
        if (Answers.contains(edit)) {
            won = true;
            winMessage = u"Výborně. Je to Tropka! Máte %1 bodů!"_s.arg(24 - penaltyCount);
        } else {
            raise();
            pointsLine = u"Špatně. Máte %1 bodů"_s.arg(24 - penaltyCount);
        }
    }

    // Leaving the edit drops its selection and leaves the cursor at the end.
    void leaveEdit()
    {
        if (!buttonHasFocus && !boardHasFocus && cursor == Cursor::AllSelected)
            cursor = Cursor::AtEnd;
    }

    void focusButton()
    {
        leaveEdit();
        boardHasFocus = false;
        buttonHasFocus = true;
    }

    void focusEdit(Cursor where)
    {
        buttonHasFocus = false;
        boardHasFocus = false;
        cursor = where;
    }

    void focusBoard()
    {
        leaveEdit();
        buttonHasFocus = false;
        boardHasFocus = true;
    }

    // The board's keys: the arrows, Home and End move and stop at the edges;
    // Space and Enter click the tile there; Escape, F6 and Tab go to the edit,
    // Shift+Tab to the button. A board closed meanwhile is left for the edit
    // by any key.
    void boardKey(const Key &k)
    {
        if (!boardOpen()) {
            focusEdit(Cursor::AllSelected);
            return;
        }
        if (k.modifiers & ~Qt::KeypadModifier) {
            if (k.key == Qt::Key_Backtab)
                focusButton();
            return;
        }
        switch (k.key) {
        case Qt::Key_Left: boardColumn = std::max(0, boardColumn - 1); break;
        case Qt::Key_Right: boardColumn = std::min(4, boardColumn + 1); break;
        case Qt::Key_Up: boardRow = std::max(0, boardRow - 1); break;
        case Qt::Key_Down: boardRow = std::min(4, boardRow + 1); break;
        case Qt::Key_Home: boardColumn = 0; break;
        case Qt::Key_End: boardColumn = 4; break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (const int tile = tileAt(boardRow, boardColumn); !reachable(tile).isEmpty())
                uncover(tile);
            break;
        case Qt::Key_Escape:
        case Qt::Key_F6:
        case Qt::Key_Tab: focusEdit(Cursor::AllSelected); break;
        default: break;
        }
    }

    // Any mouse button gives the focus to the edit or the button; a press in
    // the edit also puts the cursor where it lands.
    void press(Hit hit)
    {
        if (hit.target == Target::Button)
            focusButton();
        else if (hit.target == Target::Edit)
            focusEdit(edit.isEmpty() ? Cursor::AtEnd : Cursor::Unknown);
    }

    // A press at `from` and a release at `to` with the left button: a click
    // when both are over the control that took the press.
    void click(QPoint from, QPoint to)
    {
        const Hit target = hit(from);
        press(target);
        if (target.target == Target::Tile && tileRect(Tiles[target.tile]).contains(to))
            uncover(target.tile);
        else if (target.target == Target::Button && Button1Rect.contains(to))
            pressButton();
    }

    // The edit takes typed text but no control characters or halves of a
    // surrogate pair.
    static bool typeable(const QString &text)
    {
        if (text.size() == 2)
            return text[0].isHighSurrogate() && text[1].isLowSurrogate();
        const char16_t c = text[0].unicode();
        return !(c < 0x20 || (c >= 0x7f && c < 0xa0) || QChar::isSurrogate(c));
    }

    void insert(const QString &text)
    {
        lostCursor |= cursor == Cursor::Unknown;
        edit = cursor == Cursor::AllSelected ? text : edit + text;
        cursor = Cursor::AtEnd;
    }

    void key(const Key &k)
    {
        if (boardHasFocus) {
            boardKey(k);
            return;
        }
        if (k.key == Qt::Key_F6) {
            if (!(k.modifiers & Qt::ControlModifier) && boardOpen())
                focusBoard();
            return;
        }
        if (k.key == Qt::Key_Tab || k.key == Qt::Key_Backtab) {
            // Only the edit and the button take the focus; entering the edit
            // by keyboard selects its text.
            if (buttonHasFocus)
                focusEdit(Cursor::AllSelected);
            else
                focusButton();
            return;
        }
        if (buttonHasFocus) {
            if (k.key == Qt::Key_Space || k.key == Qt::Key_Return || k.key == Qt::Key_Enter)
                pressButton();
            return;
        }
        if (k.modifiers == Qt::ControlModifier && k.key == Qt::Key_A) {
            cursor = Cursor::AllSelected;
        } else if (k.key == Qt::Key_End) {
            cursor = Cursor::AtEnd;
        } else if (k.key == Qt::Key_Backspace) {
            lostCursor |= cursor == Cursor::Unknown;
            if (cursor == Cursor::AllSelected)
                edit.clear();
            else if (edit.size() >= 2 && edit.back().isLowSurrogate()
                && edit[edit.size() - 2].isHighSurrogate())
                edit.chop(2);
            else
                edit.chop(1);
            cursor = Cursor::AtEnd;
        } else if (!k.text.isEmpty() && k.modifiers == Qt::NoModifier && typeable(k.text)) {
            insert(k.text);
        }
    }
};

// ---- Actions --------------------------------------------------------------

struct Click {
    QPoint at;
    Qt::MouseButton button;
};
struct Drag {
    std::vector<QPoint> path; // pressed at the first point, released at the last
};
struct Keys {
    std::vector<Key> keys;
};
struct Paste {
    QString text; // put on the clipboard, then Ctrl+V
};
struct Resize {
    QSize size;
};
using Action = std::variant<Click, Drag, Keys, Paste, Resize>;

QString pointText(QPoint p) { return u"%1,%2"_s.arg(p.x()).arg(p.y()); }

QString quoted(const QString &text)
{
    QString out = u"\""_s;
    for (const QChar c : QStringView(text).left(60)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\')
            out += c;
        else
            out += u"\\u%1"_s.arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    out += u'"';
    if (text.size() > 60)
        out += u"... (%1 UTF-16 units)"_s.arg(text.size());
    return out;
}

QString keyText(const Key &k)
{
    switch (k.key) {
    case Qt::Key_Tab: return u"Tab"_s;
    case Qt::Key_Backtab: return u"Shift+Tab"_s;
    case Qt::Key_Space: return u"Space"_s;
    case Qt::Key_Return: return u"Return"_s;
    case Qt::Key_Enter: return u"keypad-Enter"_s;
    case Qt::Key_Escape: return u"Escape"_s;
    case Qt::Key_End: return u"End"_s;
    case Qt::Key_Backspace: return u"Backspace"_s;
    case Qt::Key_F6: return u"F6"_s;
    case Qt::Key_Left: return u"Left"_s;
    case Qt::Key_Right: return u"Right"_s;
    case Qt::Key_Up: return u"Up"_s;
    case Qt::Key_Down: return u"Down"_s;
    case Qt::Key_Home: return u"Home"_s;
    default: break;
    }
    if (k.modifiers == Qt::ControlModifier)
        return u"Ctrl+"_s + QChar(char16_t(k.key));
    return quoted(k.text);
}

struct Describe {
    QString operator()(const Click &c) const
    {
        return (c.button == Qt::LeftButton ? u"click "_s : u"right-click "_s) + pointText(c.at);
    }
    QString operator()(const Drag &d) const
    {
        QStringList points;
        for (const QPoint p : d.path)
            points << pointText(p);
        return u"drag "_s + points.join(u" > ");
    }
    QString operator()(const Keys &k) const
    {
        QStringList keys;
        for (const Key &key : k.keys)
            keys << keyText(key);
        return u"keys "_s + keys.join(u' ');
    }
    QString operator()(const Paste &p) const { return u"paste "_s + quoted(p.text); }
    QString operator()(const Resize &r) const
    {
        return u"resize %1x%2"_s.arg(r.size.width()).arg(r.size.height());
    }
};

// ---- Playing an action through the window, and in the model -----------------

struct Perform {
    GameWindow &game;

    bool operator()(const Click &c) const
    {
        QTest::mouseClick(game.window(), c.button, {}, c.at);
        return true;
    }
    bool operator()(const Drag &d) const
    {
        QTest::mousePress(game.window(), Qt::LeftButton, {}, d.path.front());
        for (std::size_t i = 1; i < d.path.size(); ++i)
            QTest::mouseMove(game.window(), d.path[i]);
        QTest::mouseRelease(game.window(), Qt::LeftButton, {}, d.path.back());
        return true;
    }
    bool operator()(const Keys &k) const
    {
        for (const Key &key : k.keys)
            QTest::sendKeyEvent(QTest::Click, game.window(), key.key, key.text, key.modifiers);
        return true;
    }
    bool operator()(const Paste &p) const
    {
        QGuiApplication::clipboard()->setText(p.text);
        QTest::keyClick(game.window(), Qt::Key_V, Qt::ControlModifier);
        return true;
    }
    bool operator()(const Resize &r) const
    {
        game.form->resize(r.size);
        return QTest::qWaitFor([this, &r] { return game.window()->size() == r.size; });
    }
};

struct Apply {
    Model &model;

    void operator()(const Click &c) const
    {
        if (c.button == Qt::LeftButton)
            model.click(c.at, c.at);
        else
            model.press(model.hit(c.at));
    }
    void operator()(const Drag &d) const { model.click(d.path.front(), d.path.back()); }
    void operator()(const Keys &k) const
    {
        for (const Key &key : k.keys)
            model.key(key);
    }
    void operator()(const Paste &p) const
    {
        if (!model.buttonHasFocus && !model.boardHasFocus)
            model.insert(p.text);
    }
    void operator()(const Resize &r) const { model.clientSize = r.size; }
};

// ---- Choosing actions ---------------------------------------------------------

struct CodePoints {
    char32_t first;
    char32_t last;
};

// Text a player might type or paste: Czech and other Latin letters, inside and
// outside the Central European character set, other scripts in both
// directions, combining marks, invisible format characters, characters beyond
// the 16-bit range, and control characters and lone surrogate halves, which
// the edit drops when they come from the keyboard.
constexpr std::array<CodePoints, 17> Alphabet {{
    {0x20, 0x7e},
    {0xa0, 0xff},
    {0x100, 0x17f},
    {0x300, 0x36f},
    {0x3b1, 0x3c9},
    {0x410, 0x44f},
    {0x5d0, 0x5ea},
    {0x627, 0x63a},
    {0x4e00, 0x4e80},
    {0x200b, 0x200f},
    {0xe000, 0xe010},
    {0xfeff, 0xfeff},
    {0x1f600, 0x1f64f},
    {0x20000, 0x20010},
    {0x0, 0x1f},
    {0x7f, 0x9f},
    {0xd800, 0xdfff},
}};
constexpr std::size_t PasteableAlphabet = 14; // the first entries: no controls, no halves

const QList<int> InterestingX {-1, 1, 31, 32, 111, 112, 113, 114, 115, 199, 200, 223, 224, 225, 226, 227, 319,
    320, 321, 335, 336, 337, 338, 339, 394, 395, 447, 448, 449, 450, 451, 592, 593, 594, 596, 599, 600, 601,
    640, 699, 700};
const QList<int> InterestingY {-1, 0, 1, 7, 8, 27, 28, 32, 33, 35, 36, 39, 40, 41, 126, 127, 128, 214, 215,
    216, 239, 240, 272, 273, 274, 302, 303, 304, 390, 391, 392, 476, 477, 478, 479, 480, 481, 511, 512, 599};

class Player {
public:
    explicit Player(quint32 seed)
        : m_rng(seed)
    {
    }

    int bounded(int highest) { return int(m_rng.bounded(highest)); }
    int bounded(int lowest, int highest) { return int(m_rng.bounded(lowest, highest)); }
    bool chance(int percent) { return bounded(100) < percent; }
    template<class T> T pick(const QList<T> &list) { return list[bounded(int(list.size()))]; }

    std::int32_t startingCount()
    {
        switch (bounded(20)) {
        case 0: return bounded(1, 60);
        case 1: return std::numeric_limits<std::int32_t>::max() - bounded(30);
        default: return 0;
        }
    }

    // The next action: from the plan under way, or from a new one.
    Action next(const Model &model)
    {
        if (m_plan.empty())
            plan(model);
        Action action = m_plan.front();
        m_plan.pop_front();
        return action;
    }

    // Each game has its own player: some find the answer at once, some never,
    // so that both the whole board and the win screen see long play.
    void newGame()
    {
        m_plan.clear();
        m_rightAnswers = pick(QList<int> {0, 0, 2, 6, 25});
    }

private:
    void plan(const Model &model)
    {
        const int roll = bounded(100);
        if (roll < 40)
            m_plan.push_back(Click {point(model), Qt::LeftButton});
        else if (roll < 43)
            m_plan.push_back(
                Click {pointOutsideEdit(model), chance(50) ? Qt::RightButton : Qt::MiddleButton});
        else if (roll < 53)
            m_plan.push_back(drag(model));
        else if (roll < 67)
            planGuess(model, true);
        else if (roll < 73)
            planGuess(model, false);
        else if (roll < 78)
            planPressAgain(model);
        else if (roll < 84)
            planTyping(model);
        else if (roll < 87)
            planPaste(model);
        else if (roll < 92)
            m_plan.push_back(Keys {{singleKey(model)}});
        else if (roll < 96)
            planBoard(model);
        else
            m_plan.push_back(Resize {windowSize(model)});
    }

    // Gets the focus into the edit, by mouse or keyboard, or now and then
    // leaves it where it is, so that keys meant for the edit reach the button.
    void focusEdit(const Model &model)
    {
        if ((!model.buttonHasFocus && !model.boardHasFocus) || chance(5))
            return;
        if (model.boardHasFocus && chance(50)) {
            m_plan.push_back(Keys {{pick(QList<Key> {{Qt::Key_Escape, u"\x1b"_s}, {Qt::Key_F6, {}}})}});
            return;
        }
        if (chance(50))
            m_plan.push_back(Click {editPoint(), Qt::LeftButton});
        else
            m_plan.push_back(
                Keys {{chance(50) ? Key {Qt::Key_Tab, {}} : Key {Qt::Key_Backtab, {}, Qt::ShiftModifier}}});
    }

    // Makes the next typed text replace the entry, or follow it.
    Key cursorKey()
    {
        return chance(70) ? Key {Qt::Key_A, u"\x01"_s, Qt::ControlModifier} : Key {Qt::Key_End, {}};
    }

    void planGuess(const Model &model, bool byMouse)
    {
        focusEdit(model);
        Keys typing {{cursorKey()}};
        if (chance(50))
            typing.keys.push_back({Qt::Key_Backspace, u"\b"_s});
        for (const Key &k : typed(guessText()))
            typing.keys.push_back(k);
        m_plan.push_back(typing);
        if (byMouse) {
            m_plan.push_back(Click {buttonPoint(), Qt::LeftButton});
            return;
        }
        const Qt::Key press = pickKey({Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter});
        m_plan.push_back(Keys {{{Qt::Key_Tab, {}}, {press, press == Qt::Key_Space ? u" "_s : u"\r"_s}}});
    }

    // F6 onto the board, then a walk over it with a few presses, and now and
    // then the way out. Where the board is closed, F6 alone, which does
    // nothing, or any key, which leaves: arrows that stay in the edit or the
    // button move Qt's cursor and focus, not the game's.
    void planBoard(const Model &model)
    {
        Keys walk;
        if (!model.boardHasFocus)
            walk.keys.push_back({Qt::Key_F6, {}});
        if (!model.boardOpen()) {
            if (walk.keys.empty())
                walk.keys.push_back({Qt::Key_Right, {}});
            m_plan.push_back(walk);
            return;
        }
        for (int i = bounded(1, 8); i > 0; --i) {
            const Qt::Key key = pickKey({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                Qt::Key_End, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter});
            const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            walk.keys.push_back({key, key == Qt::Key_Space ? u" "_s : QString(), keypad});
        }
        if (chance(30)) {
            walk.keys.push_back(pick(QList<Key> {{Qt::Key_Escape, u"\x1b"_s}, {Qt::Key_F6, {}},
                {Qt::Key_Tab, {}}, {Qt::Key_Backtab, {}, Qt::ShiftModifier}}));
        }
        m_plan.push_back(walk);
    }

    void planPressAgain(const Model &model)
    {
        if (model.buttonHasFocus && chance(50))
            m_plan.push_back(Keys {{{Qt::Key_Space, u" "_s}}});
        else
            m_plan.push_back(Click {buttonPoint(), Qt::LeftButton});
    }

    void planTyping(const Model &model)
    {
        focusEdit(model);
        Keys typing {{cursorKey()}};
        for (const Key &k : typed(guessText()))
            typing.keys.push_back(k);
        for (int i = bounded(3); i > 0; --i)
            typing.keys.push_back({Qt::Key_Backspace, u"\b"_s});
        m_plan.push_back(typing);
    }

    void planPaste(const Model &model)
    {
        focusEdit(model);
        m_plan.push_back(Keys {{cursorKey()}});
        QString text;
        switch (bounded(3)) {
        case 0: text = guessText(); break;
        case 1: text = randomText(bounded(1000, 10000), PasteableAlphabet); break;
        case 2: text = pick(Answers).repeated(bounded(200, 1500)); break;
        }
        if (text.isEmpty())
            text = u"x"_s; // an empty clipboard pastes nothing at all
        m_plan.push_back(Paste {text});
    }

    // Space types a blank into the edit, so not where its cursor is unknown.
    Key singleKey(const Model &model)
    {
        const bool blankAllowed = model.buttonHasFocus || model.cursor != Cursor::Unknown;
        Qt::Key key = pickKey(
            {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape});
        if (key == Qt::Key_Space && !blankAllowed)
            key = Qt::Key_Escape;
        switch (key) {
        case Qt::Key_Space: return {key, u" "_s};
        case Qt::Key_Return:
        case Qt::Key_Enter: return {key, u"\r"_s};
        case Qt::Key_Escape: return {key, u"\x1b"_s};
        case Qt::Key_Backtab: return {key, {}, Qt::ShiftModifier};
        default: return {key, {}};
        }
    }

    Qt::Key pickKey(std::initializer_list<Qt::Key> keys) { return keys.begin()[bounded(int(keys.size()))]; }

    // One key per character, as a keyboard or an input method sends them.
    static std::vector<Key> typed(const QString &text)
    {
        std::vector<Key> keys;
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString one(text[i]);
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                one += text[++i];
            const char16_t c = one[0].unicode();
            const bool printableAscii = one.size() == 1 && c > 0x20 && c < 0x7f;
            Qt::Key key = Qt::Key_unknown;
            if (c == u' ')
                key = Qt::Key_Space;
            else if (printableAscii)
                key = Qt::Key(QChar(c).toUpper().unicode());
            keys.push_back({key, one});
        }
        return keys;
    }

    QString guessText()
    {
        const int roll = bounded(100);
        if (roll < m_rightAnswers)
            return pick(Answers);
        if (roll < 60)
            return nearMiss(pick(Answers));
        if (roll < 65)
            return {};
        return randomText(bounded(1, 25), Alphabet.size());
    }

    // One small slip away from an answer, which may happen to be another
    // answer ("tropka" with a capital T).
    QString nearMiss(const QString &answer)
    {
        QString text = answer;
        while (text == answer) {
            const int at = bounded(int(text.size()));
            switch (bounded(11)) {
            case 0: text[at] = text[at].isUpper() ? text[at].toLower() : text[at].toUpper(); break;
            case 1: text.insert(pick(QList<int> {0, int(text.size()), at}), u' '); break;
            case 2: text.remove(at, 1); break;
            case 3: text.insert(at, text[at]); break;
            case 4: text.replace(u"Ž"_s, pick(QStringList {u"Z"_s, u"Z\u030C"_s, u"ž"_s, u"Ż"_s})); break;
            case 5: text.replace(u' ', pick(QStringList {u"  "_s, u"\u00A0"_s, u"\t"_s})); break;
            case 6: text += randomText(1, PasteableAlphabet); break;
            case 7: text = text.toUpper(); break;
            case 8: text += text; break;
            case 9:
                if (at + 1 < text.size())
                    std::swap(text[at], text[at + 1]);
                break;
            case 10: text.insert(at, randomText(1, PasteableAlphabet)); break;
            }
        }
        return text;
    }

    QString randomText(int length, std::size_t alphabetSize)
    {
        QString text;
        for (int i = 0; i < length; ++i) {
            const CodePoints &range = Alphabet[bounded(int(alphabetSize))];
            const char32_t c = range.first + char32_t(bounded(int(range.last - range.first + 1)));
            text += QChar::requiresSurrogates(c) ? QString::fromUcs4(&c, 1) : QString(QChar(char16_t(c)));
        }
        return text;
    }

    // Anywhere in and around the window, often on an edge, an overlap or a
    // line between tiles, or in the middle of a tile.
    QPoint point(const Model &model)
    {
        if (chance(model.won ? 10 : 40)) {
            // Players mostly aim at tiles still covered.
            QList<int> tiles;
            for (int i = 0; i < int(Tiles.size()); ++i)
                if (model.covered[i] || chance(10))
                    tiles << i;
            return tileRect(Tiles[tiles.isEmpty() ? bounded(int(Tiles.size())) : pick(tiles)]).center();
        }
        QList<int> xs = InterestingX;
        QList<int> ys = InterestingY;
        xs << model.clientSize.width() - 1 << model.clientSize.width();
        ys << model.clientSize.height() - 1 << model.clientSize.height();
        if (model.won) {
            xs << model.winMessageRect.right() << model.winMessageRect.right() + 1;
            ys << model.winMessageRect.bottom() << model.winMessageRect.bottom() + 1;
        }
        QPoint p;
        // QTest reads the point 0,0 as "the middle of the window".
        while (p.isNull()) {
            p.setX(chance(50) ? pick(xs) : bounded(-30, model.clientSize.width() + 30));
            p.setY(chance(50) ? pick(ys) : bounded(-30, model.clientSize.height() + 30));
        }
        return p;
    }

    // A press in the edit could pick up its selected text and start a drag and
    // drop, which is Qt's business, and the edit's menu is Qt's too: drags and
    // other buttons start elsewhere.
    QPoint pointOutsideEdit(const Model &model)
    {
        QPoint p = point(model);
        while (Edit1Rect.contains(p))
            p = point(model);
        return p;
    }

    QPoint editPoint() { return {bounded(Edit1Rect.left(), Button1Rect.left()), bounded(8, 36)}; }
    QPoint buttonPoint() { return {bounded(320, 395), bounded(8, 33)}; }

    Action drag(const Model &model)
    {
        Drag d {{pointOutsideEdit(model)}};
        for (int i = bounded(3); i > 0; --i)
            d.path.push_back(point(model));
        QPoint to;
        switch (bounded(4)) {
        case 0: to = d.path.front() + QPoint(bounded(-12, 13), bounded(-12, 13)); break;
        case 1: to = QPoint(bounded(-200, -1), bounded(-50, 700)); break;
        case 2: to = QPoint(model.clientSize.width() + bounded(0, 60), bounded(0, 600)); break;
        default: to = point(model); break;
        }
        if (to.isNull())
            to = QPoint(1, 1);
        d.path.push_back(to);
        return d;
    }

    QSize windowSize(const Model &model)
    {
        switch (bounded(model.won ? 5 : 4)) {
        case 0: return DesignedSize;
        case 1: return {bounded(150, 593), bounded(100, 477)};
        case 2: return {bounded(594, 900), bounded(478, 750)};
        default: return {700, 600};
        }
    }

    QRandomGenerator m_rng;
    std::deque<Action> m_plan;
    int m_rightAnswers = 0; // percent of typed guesses that are right
};

// ---- The window as the model sees it -----------------------------------------

struct Observed {
    explicit Observed(const GameWindow &game)
        : edit(game.native<QLineEdit>("Edit1"))
        , button(game.native<QPushButton>("Button1"))
    {
    }

    QLineEdit *edit;
    QPushButton *button;
};

// What differs between the window and the model, or nothing.
QString difference(const GameWindow &game, const Observed &window, const Model &model)
{
    auto differs = [](const QByteArray &what, const auto &expected, const auto &actual) {
        QString e, a;
        QDebug(&e) << expected;
        QDebug(&a) << actual;
        return u"%1: expected %2, got %3"_s.arg(QString::fromLatin1(what), e.left(300), a.left(300));
    };
    if (model.lostCursor)
        return u"the soak typed into the edit with its cursor in an unknown place"_s;
    if (game.penaltyCount.value() != model.penaltyCount)
        return differs("PenaltyCount", model.penaltyCount, game.penaltyCount.value());
    if (game.caption("Label2") != model.pointsLine)
        return differs("Label2", model.pointsLine, game.caption("Label2"));
    if (game.geometry("Label2").topLeft() != QPoint(416, 8))
        return differs("Label2's place", QPoint(416, 8), game.geometry("Label2").topLeft());
    if (game.caption("Label28") != model.winMessage)
        return differs("Label28", model.winMessage, game.caption("Label28"));
    if (game.geometry("Label28").topLeft() != QPoint(0, 240))
        return differs("Label28's place", QPoint(0, 240), game.geometry("Label28").topLeft());
    if (game.isShown("Shape1") != model.won)
        return differs("Shape1 shown", model.won, game.isShown("Shape1"));
    if (game.isShown("Label28") != model.won)
        return differs("Label28 shown", model.won, game.isShown("Label28"));
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        if (game.isShown(Tiles[i].name) != model.covered[i])
            return differs(Tiles[i].name, model.covered[i] ? "covered" : "uncovered",
                game.isShown(Tiles[i].name) ? "covered" : "uncovered");
    if (window.edit->text() != model.edit) {
        const QString actual = window.edit->text();
        qsizetype at = 0;
        while (at < actual.size() && at < model.edit.size() && actual[at] == model.edit[at])
            ++at;
        return differs("Edit1 from UTF-16 unit " + QByteArray::number(at), quoted(model.edit.mid(at)),
            quoted(actual.mid(at)));
    }
    if (model.boardHasFocus) {
        // The board has the window's own focus, and the form knows the cell.
        if (QApplication::focusWidget() != game.form.get())
            return differs("focus", "the board", QApplication::focusWidget());
        const form::BoardCursor &cursor = game.model.board();
        if (cursor.row() != model.boardRow || cursor.column() != model.boardColumn)
            return differs("the board's cell", QPoint(model.boardColumn, model.boardRow),
                QPoint(cursor.column(), cursor.row()));
        return {};
    }
    QWidget *focus = model.buttonHasFocus ? static_cast<QWidget *>(window.button) : window.edit;
    if (QApplication::focusWidget() != focus)
        return differs("focus", focus, QApplication::focusWidget());
    return {};
}

// QTest warns of every mouse event outside the window; the soak makes
// thousands on purpose.
QtMessageHandler qtTestHandler = nullptr;
void quietOutsideWindow(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(u"occurs outside target window"))
        return;
    qtTestHandler(type, context, message);
}

quint32 seedFromEnvironment()
{
    constexpr quint32 GatingSeed = 20260;
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("TAJNOVKA_SOAK_SEED").toUInt(&ok);
    return ok ? seed : GatingSeed;
}

int actionsFromEnvironment()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("TAJNOVKA_SOAK_ACTIONS", &ok);
    return ok ? actions : 20000;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playAgainstModel();
};

void SoakTest::playAgainstModel()
{
    const quint32 seed = seedFromEnvironment();
    const int actions = actionsFromEnvironment();
    qInfo("soak: seed %u, %d actions; replay with TAJNOVKA_SOAK_SEED=%u", seed, actions, seed);
    qtTestHandler = qInstallMessageHandler(quietOutsideWindow);
    auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(qtTestHandler); });

    Player player(seed);
    int done = 0;
    int games = 0;
    int wins = 0;
    int uncovered = 0;
    int cleared = 0;
    int afterWin = 0;
    std::int64_t highestCount = 0;
    while (done < actions) {
        ++games;
        player.newGame();
        Model model(player.startingCount());
        GameWindow game(std::int32_t(model.penaltyCount));
        QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
        const Observed window(game);
        QString wrong = difference(game, window, model);
        QVERIFY2(wrong.isEmpty(),
            qPrintable(u"seed %1, game %2 at its start: %3"_s.arg(seed).arg(games).arg(wrong)));

        QStringList history;
        const int length = std::min(actions - done, player.bounded(1, 600));
        for (int step = 0; step < length; ++step, ++done) {
            const Action action = player.next(model);
            history << u"#%1 %2"_s.arg(done).arg(std::visit(Describe {}, action));
            if (history.size() > 12)
                history.removeFirst();
            QVERIFY2(std::visit(Perform {game}, action),
                qPrintable(u"seed %1: %2 never took effect"_s.arg(seed).arg(history.back())));
            std::visit(Apply {model}, action);
            model.winMessageRect = game.geometry("Label28");

            wrong = difference(game, window, model);
            if (!wrong.isEmpty()) {
                const QString report
                    = u"seed %1, action #%2 (game %3, step %4): %5\n"
                      "  %6\n  the game so far, from its start or the last 12 actions:\n    %7"_s.arg(seed)
                          .arg(done)
                          .arg(games)
                          .arg(step)
                          .arg(std::visit(Describe {}, action), wrong, history.join(u"\n    "));
                QFAIL(qPrintable(report));
            }
        }
        wins += model.won;
        const int open = int(std::count(model.covered.begin(), model.covered.end(), false));
        uncovered += open;
        afterWin += model.uncoveredAfterWin;
        cleared += open == int(Tiles.size());
        highestCount = std::max(highestCount, model.penaltyCount);
    }
    qInfo("soak: %d actions in %d games, %d won, %d tiles uncovered (%d of them after a win), %d whole "
          "boards, PenaltyCount up to %lld; seed %u",
        done, games, wins, uncovered, afterWin, cleared, static_cast<long long>(highestCount), seed);
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
