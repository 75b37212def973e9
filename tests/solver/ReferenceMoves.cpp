/*
 * Lists every legal move by brute force. For each direction, line, start square and length, it
 * keeps only spans that are a whole run, have some empty squares but no more than the rack and a
 * move allow, and touch a tile (or the centre on an empty board). It then tries every list word of
 * that length against the span's board letters and every subset of the new letters as blanks. It
 * checks the rack and every formed word, scores the survivors, and uses a set of sorted tile keys
 * so that a tile set found both ways is kept once, across being tried first.
 */
#include "ReferenceMoves.h"

#include <algorithm>
#include <bit>
#include <set>
#include <tuple>

#include "solver/BoardWords.h"
#include "solver/MoveScore.h"

namespace motrane::test {

namespace {

constexpr int kSize = Board::kSize;

bool inside(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }

// Squares off the board count as empty, so a run may end at the board's edge.
bool emptyOrOff(const Board& board, int x, int y) { return !inside(x, y) || board.isEmpty(x, y); }

bool touchesTile(const Board& board, int x, int y)
{
    return !emptyOrOff(board, x - 1, y) || !emptyOrOff(board, x + 1, y) || !emptyOrOff(board, x, y - 1) ||
           !emptyOrOff(board, x, y + 1);
}

// True when the rack has at least as many of each letter, and as many blanks, as needed.
bool rackHolds(const RackTiles& rack, const RackTiles& needed)
{
    for (int l = 0; l < 26; ++l) {
        if (needed.letters[l] > rack.letters[l])
            return false;
    }
    return needed.blanks <= rack.blanks;
}

}  // namespace

std::vector<Move> referenceMoves(const WordLists& lists, const Board& board, const RackTiles& rack, Language language)
{
    const bool opening = board.DebutPartie();
    std::vector<Move> moves;
    // Holds sorted (x, y, letter, blank) lists of moves already kept; because 'H' is tried first,
    // a tile set also found down is dropped there.
    std::set<std::vector<std::tuple<int, int, char, bool>>> laidBefore;
    for (const char dir : {'H', 'V'}) {
        const int dx = dir == 'H' ? 1 : 0;
        const int dy = dir == 'H' ? 0 : 1;
        for (int line = 1; line <= kSize; ++line) {
            for (int first = 1; first <= kSize; ++first) {
                for (int length = 2; first + length - 1 <= kSize; ++length) {
                    // x0, y0 is the span's first square: for 'H' the line is the row, and for 'V'
                    // it is the column.
                    const int x0 = dir == 'H' ? first : line;
                    const int y0 = dir == 'H' ? line : first;
                    // The word is the whole run: the squares just before and after it are free.
                    if (!emptyOrOff(board, x0 - dx, y0 - dy) ||
                        !emptyOrOff(board, x0 + length * dx, y0 + length * dy))
                        continue;
                    std::vector<int> free;
                    for (int i = 0; i < length; ++i) {
                        if (board.isEmpty(x0 + i * dx, y0 + i * dy))
                            free.push_back(i);
                    }
                    // A span with no free square lays nothing. One with more free squares than the
                    // rack or a move can hold is out of reach; for example, four free squares with
                    // a three-tile rack.
                    if (free.empty() || static_cast<int>(free.size()) > std::min(rack.size(), Move::kMaxTiles))
                        continue;
                    // A move touches a board tile, or covers the centre when the board is empty.
                    bool connected = false;
                    for (const int i : free) {
                        const int x = x0 + i * dx, y = y0 + i * dy;
                        connected = connected || (opening ? x == 8 && y == 8 : touchesTile(board, x, y));
                    }
                    if (!connected)
                        continue;
                    for (const std::string_view word : lists.words(length)) {
                        bool fits = true;
                        for (int i = 0; i < length && fits; ++i) {
                            const int x = x0 + i * dx, y = y0 + i * dy;
                            fits = board.isEmpty(x, y) || board.letter(x, y) == word[i];
                        }
                        if (!fits)
                            continue;
                        RackTiles letters;
                        for (const int i : free)
                            ++letters.letters[word[i] - 'A'];
                        // A quick test before blanks are chosen: for a word needing LL and a rack
                        // with one L and one blank, missing is 1, so the word goes on.
                        int missing = 0;
                        for (int l = 0; l < 26; ++l)
                            missing += std::max(0, letters.letters[l] - rack.letters[l]);
                        if (missing > rack.blanks)
                            continue;  // not even the blanks make up for the letters missing
                        // Every choice of which new letters are blanks.
                        for (unsigned blankSet = 0; blankSet < (1u << free.size()); ++blankSet) {
                            // Bit k set means the k-th free square takes a blank, and subsets with
                            // more blanks than the rack holds are skipped. A letter the rack has
                            // can still be laid as a blank, which gives a separate move.
                            if (std::popcount(blankSet) > rack.blanks)
                                continue;
                            RackTiles needed;
                            std::vector<PlacedTile> tiles;
                            Move move;
                            for (std::size_t k = 0; k < free.size(); ++k) {
                                const int x = x0 + free[k] * dx, y = y0 + free[k] * dy;
                                const bool blank = (blankSet >> k) & 1u;
                                const char letter = word[free[k]];
                                if (blank)
                                    ++needed.blanks;
                                else
                                    ++needed.letters[letter - 'A'];
                                tiles.push_back(PlacedTile{0, x, y, letter, blank});
                                // Squares are numbered row by row from 0: H8 (x 8, y 8) is 7*15+7
                                // = 112.
                                move.squares[k] = static_cast<std::uint8_t>((y - 1) * kSize + (x - 1));
                                move.letters[k] = letter;
                                move.blanks |= static_cast<std::uint8_t>(blank << k);
                            }
                            // This is checked per blank choice, since the missing test above
                            // ignores which letters the blanks replace.
                            if (!rackHolds(rack, needed))
                                continue;
                            // Points are left at 0; the row only tells wordsFormed where the word
                            // lies.
                            const Candidate row{std::string(word), x0, y0, dir, length, 0};
                            const std::vector<BoardWord> formed = wordsFormed(board, row, tiles);
                            if (!std::all_of(formed.begin(), formed.end(),
                                             [&](const BoardWord& w) { return lists.contains(w.word); }))
                                continue;
                            std::vector<std::tuple<int, int, char, bool>> key;
                            for (const PlacedTile& t : tiles)
                                key.emplace_back(t.x, t.y, t.letter, t.blank);
                            std::sort(key.begin(), key.end());
                            // insert fails for a tile set already kept, so the move is listed only
                            // under its first direction.
                            if (!laidBefore.insert(key).second)
                                continue;
                            move.tileCount = static_cast<std::uint8_t>(tiles.size());
                            move.x = static_cast<std::uint8_t>(x0);
                            move.y = static_cast<std::uint8_t>(y0);
                            move.direction = dir;
                            move.length = static_cast<std::uint8_t>(length);
                            // The move is scored from the board as it stood before the move,
                            // together with the laid tiles.
                            move.points = static_cast<std::int16_t>(movePoints(board, tiles, dir, language));
                            moves.push_back(move);
                        }
                    }
                }
            }
        }
    }
    return moves;
}

}  // namespace motrane::test
