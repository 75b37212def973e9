/*
 * Keeps the board as a flat array of 225 cells indexed row by row, each with a letter (0 when
 * empty) and a blank flag; an empty cell's text comes from the fixed premium layout instead.
 */
#include "solver/Board.h"

#include <string_view>

namespace motrane {

namespace {
// The layout written row by row (A..O), column 1..15 left to right.
constexpr std::string_view kLayout =
    "4..1...4...1..4"
    ".3...2...2...3."
    "..3...1.1...3.."
    "1..3...1...3..1"
    "....3.....3...."
    ".2...2...2...2."
    "..1...1.1...1.."
    "4..1...3...1..4"
    "..1...1.1...1.."
    ".2...2...2...2."
    "....3.....3...."
    "1..3...1...3..1"
    "..3...1.1...3.."
    ".3...2...2...3."
    "4..1...4...1..4";
}  // namespace

// Row 1 gives 'A' and row 15 gives 'O'.
char rowLetter(int y) { return static_cast<char>('A' + y - 1); }

Board::Board() = default;

// Row by row, 15 to a row: x=3, y=2 reads index (2-1)*15+(3-1) = 17.
char Board::premiumCode(int x, int y) { return kLayout[(y - 1) * kSize + (x - 1)]; }

// A default Cell has letter 0 and no blank, which is what every empty test checks.
void Board::plateau_init() { cells_.fill(Cell{}); }

void Board::vide_case(int x, int y) { cell(x, y) = Cell{}; }

void Board::poser(int x, int y, char letter, bool blank) { cell(x, y) = Cell{letter, blank}; }

std::string Board::plateau(int x, int y) const
{
    const Cell& c = cell(x, y);
    if (c.letter == 0)
        return std::string(1, premiumCode(x, y));
    // A laid tile always yields two characters, so "E " and "E*" line up with each other.
    return std::string{c.letter, c.blank ? '*' : ' '};
}

// Counts all 225 cells; any tile at all means the opening move is past.
bool Board::DebutPartie() const { return tileCount() == 0; }

int Board::tileCount() const
{
    int count = 0;
    for (const Cell& c : cells_)
        count += c.letter != 0;
    return count;
}

}  // namespace motrane
