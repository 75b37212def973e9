#pragma once

#include <array>
#include <string>

namespace motrane {

// The 15 × 15 board: the premium squares of the fixed layout and the tiles laid on them.
// Squares are addressed by column x (1..15, left to right) and row y (1..15, A..O, top to bottom).
class Board {
public:
    static constexpr int kSize = 15;

    // An empty board (the state after plateau_init).
    Board();

    // Empties every square, giving each its premium code back.
    void plateau_init();

    // Empties one square; its premium code comes back.
    void vide_case(int x, int y);

    // Lays a tile showing `letter` (A..Z); a blank when `blank` is true.
    void poser(int x, int y, char letter, bool blank);

    // The cell's text: a premium code "4", "3", "2", "1", "." when empty, else the letter
    // followed by a space, or by "*" for a blank.
    std::string plateau(int x, int y) const;

    bool isEmpty(int x, int y) const { return cell(x, y).letter == 0; }
    // The letter a tile shows; 0 on an empty square.
    char letter(int x, int y) const { return cell(x, y).letter; }
    bool isBlank(int x, int y) const { return cell(x, y).blank; }

    // True when no square holds a tile (the next move is the opening move).
    bool DebutPartie() const;
    int tileCount() const;

    // The premium code of a square in the fixed layout: '4', '3', '2', '1' or '.'.
    static char premiumCode(int x, int y);

    friend bool operator==(const Board&, const Board&) = default;

private:
    struct Cell {
        char letter = 0;
        bool blank = false;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    const Cell& cell(int x, int y) const { return cells_[(y - 1) * kSize + (x - 1)]; }
    Cell& cell(int x, int y) { return cells_[(y - 1) * kSize + (x - 1)]; }

    std::array<Cell, kSize * kSize> cells_{};
};

// The row letter of row y ("A" for 1 … "O" for 15).
char rowLetter(int y);

}  // namespace motrane
