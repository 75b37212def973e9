#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "solver/Board.h"
#include "solver/RackTiles.h"

namespace motrane {

// One play of a classic game as a small plain value (22 bytes): the tiles it lays, its main
// word, its points. A move of no tiles is a pass.
struct Move {
    static constexpr int kMaxTiles = 7;

    std::array<std::uint8_t, kMaxTiles> squares{};  // square of tile i: (y - 1) * 15 + (x - 1), in board order along the line
    std::array<char, kMaxTiles> letters{};          // letter 'A'..'Z' that tile i shows
    std::uint8_t blanks = 0;                        // bit i set: tile i is a blank
    std::uint8_t tileCount = 0;                     // tiles laid, 0..7
    std::uint8_t x = 0;                             // main word's first square: column 1..15
    std::uint8_t y = 0;                             // main word's first square: row 1..15
    char direction = 'H';                           // main word across ('H') or down ('V')
    std::uint8_t length = 0;                        // letters of the main word, board letters included
    std::int16_t points = 0;

    // Column (1..15) and row (1..15) of tile i.
    int tileX(int i) const { return squares[i] % Board::kSize + 1; }
    int tileY(int i) const { return squares[i] / Board::kSize + 1; }
    bool isBlank(int i) const { return (blanks >> i) & 1u; }
    bool isPass() const { return tileCount == 0; }

    friend bool operator==(const Move&, const Move&) = default;
};

// Lays the move's tiles on `board`, whose squares under them must be empty.
void playMove(Board& board, const Move& move);

// Takes the move's tiles back off `board`, where playMove laid them: the board is as before.
void unplayMove(Board& board, const Move& move);

// The rack tiles the move lays: a blank counts as a blank, whatever letter it shows.
RackTiles tilesUsed(const Move& move);

// The tiles kept: `rack` minus tilesUsed(move). `rack` must hold the move's tiles.
RackTiles leaveAfter(const RackTiles& rack, const Move& move);

// The main word's letters, read from `board` with the move's tiles laid on it or not yet laid.
std::string moveWord(const Board& board, const Move& move);

}  // namespace motrane
