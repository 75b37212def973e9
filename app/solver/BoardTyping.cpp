/*
 * Keeps the board, the remaining letters and the typing fields in step as the player types. Clicks
 * and keys set the start square (courX, courY) and the direction. Btn_placerClick lifts the word
 * laid before (old_mot) and lays the field's word from there, while arrowX_/arrowY_ follow the
 * letters laid. A tile's letter, or '?' for a blank, leaves the remaining letters when CreerPion
 * lays it and returns when it is lifted.
 */
#include "app/solver/BoardTyping.h"

#include <algorithm>
#include <array>

#include <QLineEdit>

#include "app/solver/BoardView.h"
#include "app/solver/PiocheGroup.h"

namespace motrane {

namespace {

constexpr int kSize = Board::kSize;

bool onBoard(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }

}  // namespace

BoardTyping::BoardTyping(Parts parts, BoardView& board, PiocheGroup& fields, QObject* parent)
    : QObject(parent)
    , parts_(parts)
    , board_(board)
    , fields_(fields)
{
}

// Both signals are emitted for each tile, so laying a word emits them once per letter.
void BoardTyping::CreerPion(int x, int y, char letter, bool joker)
{
    parts_.plateau.poser(x, y, letter, joker);
    parts_.restantes.retire_restante(joker ? '?' : letter);
    emit tileLaid();
    emit remainingChanged();
}

bool BoardTyping::retirePion(int x, int y)
{
    // Read before vide_case empties the square.
    const bool blank = parts_.plateau.isBlank(x, y);
    parts_.restantes.rendre(blank ? '?' : parts_.plateau.letter(x, y));
    parts_.plateau.vide_case(x, y);
    return blank;
}

void BoardTyping::placeArrow(int x, int y)
{
    arrowX_ = x;
    arrowY_ = y;
    board_.showArrow(x, y, parts_.horizontal, !parts_.plateau.isEmpty(x, y));
}

void BoardTyping::refreshArrow()
{
    if (board_.arrowShown())
        placeArrow(arrowX_, arrowY_);
}

void BoardTyping::setStartCell(int x, int y)
{
    parts_.courX = x;
    parts_.courY = y;
    placeArrow(x, y);
    // The squares left to the edge: a start at column 8 across leaves 8.
    fields_.setWordRoom(kSize + 1 - (parts_.horizontal ? x : y));
    parts_.old_mot.clear();
    fields_.clearWordQuietly();
    fields_.Edit_mot->setFocus();
    emit startSquareChosen();
}

void BoardTyping::home()
{
    parts_.courX = 8;
    parts_.courY = 8;
    parts_.horizontal = true;
    placeArrow(8, 8);
    fields_.setWordRoom(kSize + 1 - 8);
    parts_.old_mot.clear();
    fields_.clearWordQuietly();
}

void BoardTyping::wordPlayed()
{
    parts_.old_mot.clear();
    fields_.clearWordQuietly();
    board_.hideArrows();
}

void BoardTyping::restart()
{
    parts_.old_mot.clear();
    fields_.clearWordQuietly();
    if (!board_.arrowShown())
        return;
    parts_.courX = arrowX_;
    parts_.courY = arrowY_;
    fields_.setWordRoom(kSize + 1 - (parts_.horizontal ? arrowX_ : arrowY_));
    placeArrow(arrowX_, arrowY_);
}

void BoardTyping::fondMouseDown(int x, int y)
{
    if (onBoard(x, y))
        setStartCell(x, y);
}

void BoardTyping::flecheClick()
{
    // From the square the arrow stands on, which may lie after the word just typed.
    const bool shown = board_.arrowShown();
    const int x = shown ? arrowX_ : parts_.courX;
    const int y = shown ? arrowY_ : parts_.courY;
    parts_.horizontal = !parts_.horizontal;
    setStartCell(x, y);
}

void BoardTyping::arrowKey(int dx, int dy)
{
    const bool shown = board_.arrowShown();
    const int x = shown ? arrowX_ + dx : parts_.courX;
    const int y = shown ? arrowY_ + dy : parts_.courY;
    setStartCell(std::clamp(x, 1, kSize), std::clamp(y, 1, kSize));
}

void BoardTyping::Edit_motChange()
{
    // While an arrow shows, each change relays the whole word over the one laid before.
    if (board_.arrowShown()) {
        Btn_placerClick();
        return;
    }
    // No arrow after a preview or a move played: nothing is laid until a square is chosen.
    if (fields_.word().isEmpty())
        return;
    fields_.clearWordQuietly();
    emit noArrow();
}

void BoardTyping::Btn_placerClick()
{
    const QString word = fields_.word().toUpper();
    const int dx = parts_.horizontal ? 1 : 0;
    const int dy = parts_.horizontal ? 0 : 1;

    // The word laid before comes off, square by square; a blank it had stays a blank on its square.
    std::array<bool, kSize + 1> wasBlank{};
    int x = parts_.courX;
    int y = parts_.courY;
    // Stops at the board edge; empty squares within the old word are skipped.
    for (int i = 0; i < parts_.old_mot.size() && onBoard(x, y); ++i, x += dx, y += dy) {
        if (!parts_.plateau.isEmpty(x, y))
            wasBlank[static_cast<std::size_t>(i)] = retirePion(x, y);
    }
    emit remainingChanged();

    x = parts_.courX;
    y = parts_.courY;
    QString laid;
    for (const QChar c : word) {
        const std::size_t i = static_cast<std::size_t>(laid.size());
        // A tile the word runs over is replaced by the typed letter.
        if (!parts_.plateau.isEmpty(x, y))
            wasBlank[i] = retirePion(x, y);
        CreerPion(x, y, c.toLatin1(), wasBlank[i]);
        laid += c;
        // Letters past the edge are dropped. For example, "CHATS" from column 13 across lays
        // "CHA", and old_mot becomes "CHA".
        if (!onBoard(x + dx, y + dy))
            break;
        x += dx;
        y += dy;
        placeArrow(x, y);
    }
    parts_.old_mot = laid;
    if (word.isEmpty())
        placeArrow(parts_.courX, parts_.courY);
    emit wordLaid();
}

void BoardTyping::PSMouseDown(int x, int y, Qt::MouseButton button)
{
    // Letter and blank are read before the square is emptied.
    const char letter = parts_.plateau.letter(x, y);
    const bool blank = parts_.plateau.isBlank(x, y);
    parts_.plateau.vide_case(x, y);
    if (button == Qt::RightButton)
        CreerPion(x, y, letter, !blank);
    parts_.restantes.rendre(blank ? '?' : letter);
    emit remainingChanged();
    parts_.old_mot.clear();
    fields_.clearWordQuietly();
    emit tileClicked(button == Qt::RightButton ? StepKind::BlankSwitched : StepKind::TileRemoved);
}

}  // namespace motrane
