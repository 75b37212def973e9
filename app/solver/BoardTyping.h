#pragma once

#include <QObject>
#include <QString>

#include "solver/Board.h"
#include "solver/GameHistory.h"
#include "solver/RemainingLetters.h"

namespace motrane {

class BoardView;
class PiocheGroup;

// The player's hands on the board: the typing arrow and the start square it shows, the word typed
// at the arrow laid letter by letter in place of the word laid before, the clicks that take a
// tile off or turn it into a blank. It keeps the board and the remaining letters in step and says
// what changed; the window refreshes what shows them and counts the game's steps.
class BoardTyping : public QObject {
    Q_OBJECT

public:
    // What the typing works on: the window's board, remaining letters and typing fields.
    struct Parts {
        Board& plateau;
        RemainingLetters& restantes;
        int& courX;
        int& courY;
        bool& horizontal;
        QString& old_mot;
    };

    BoardTyping(Parts parts, BoardView& board, PiocheGroup& fields, QObject* parent = nullptr);

    // Lays a tile on a square and takes its letter ("?" for a blank) out of the remaining letters.
    void CreerPion(int x, int y, char letter, bool joker);
    // Takes the tile of a square off and gives its letter back; true when it was a blank.
    bool retirePion(int x, int y);

    // A press on a square: the arrow goes there and the word field waits for a new word.
    void fondMouseDown(int x, int y);
    // The arrow turns, from the square it stands on.
    void flecheClick();
    // The arrow moves one square.
    void arrowKey(int dx, int dy);
    // The word field changed: the word is laid at the arrow, or refused when no arrow shows.
    void Edit_motChange();
    // Lays the word field's text from the start square, in place of the word laid before.
    void Btn_placerClick();
    // A press on a board tile: the left button takes it off, the right one switches it to or
    // from a blank.
    void PSMouseDown(int x, int y, Qt::MouseButton button);

    // Back to H8 across with an empty word field (the board was emptied).
    void home();
    // The word typed was played: the field empties and the arrow goes until a square is chosen.
    void wordPlayed();
    // The board was given back (undo, redo): the word field empties, and the next letter starts a
    // word on the square the arrow stands on.
    void restart();
    // The arrow again over its square, drawn as the square asks (after the board changed).
    void refreshArrow();

signals:
    // A tile was laid: the game is no longer the one saved.
    void tileLaid();
    void remainingChanged();
    // A new start square: a word typed before is over, and any preview ends.
    void startSquareChosen();
    // The word at the arrow changed on the board.
    void wordLaid();
    // A board tile was taken off or switched; the preview ends.
    void tileClicked(StepKind kind);
    // Typing with no arrow on the board.
    void noArrow();

private:
    void placeArrow(int x, int y);
    void setStartCell(int x, int y);

    Parts parts_;
    BoardView& board_;
    PiocheGroup& fields_;
    // The square the arrow stands on.
    int arrowX_ = 8;
    int arrowY_ = 8;
};

}  // namespace motrane
