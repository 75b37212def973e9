/*
 * Checks an endgame position against the tile set of a language, and scores a line played to the
 * end. Tiles are counted in 27 kinds, A..Z and then the blank. `checkEndgame` compares the counts
 * on the board, then on the board and both racks, with `tileCount` of the set. `unseenTiles`
 * subtracts them from the set, and `scoresAfterLine` replays a line side by side, adding the
 * end-of-game counts from EndgameRules when a rack goes out or the scoreless limit is reached.
 */
#include "solver/EndgameCheck.h"

#include "lexicon/TileSets.h"
#include "solver/EndgameRules.h"

namespace motrane {

namespace {

constexpr int kKinds = 27;  // A..Z, then the blank

char kindTile(int kind) { return kind == 26 ? '?' : static_cast<char>('A' + kind); }

int rackCount(const RackTiles& rack, int kind) { return kind == 26 ? rack.blanks : rack.letters[kind]; }

std::array<int, kKinds> boardCounts(const Board& board)
{
    std::array<int, kKinds> counts{};
    for (int y = 1; y <= Board::kSize; ++y) {
        for (int x = 1; x <= Board::kSize; ++x) {
            if (!board.isEmpty(x, y))
                ++counts[board.isBlank(x, y) ? 26 : board.letter(x, y) - 'A'];
        }
    }
    return counts;
}

int rackPoints(const RackTiles& rack, Language language)
{
    int points = 0;
    // Only kinds 0..25 are summed, so blanks left on a rack add no points to the end count.
    for (int l = 0; l < 26; ++l)
        points += rack.letters[l] * letterValue(static_cast<char>('A' + l), language);
    return points;
}

}  // namespace

std::string EndgameProblem::text() const
{
    const std::string tileName = tile == '?' ? std::string("blanks") : std::string(1, tile) + "s";
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::EmptyRack:
        return "the rack of the side to move is empty: there is no endgame to solve";
    case Kind::BoardNotOfSet:
        return "the board holds more " + tileName + " than the list's tile set (" + std::to_string(count) +
               "): it is not a board of this list";
    case Kind::RacksNotOfSet:
        return "the board and the racks hold more " + tileName + " than the list's tile set (" +
               std::to_string(count) + ")";
    case Kind::BagNotEmpty:
        return std::to_string(count) + (count == 1 ? " tile is" : " tiles are") +
               " neither on the board nor on a rack: the bag is not empty";
    }
    return {};
}

EndgameProblem checkEndgame(const Board& board, const RackTiles& rack, const RackTiles& other, Language language)
{
    // The checks run in a fixed order: a board that holds too many of a kind is reported even when
    // the rack is empty, and the first kind that overflows is the one named.
    const auto onBoard = boardCounts(board);
    for (int k = 0; k < kKinds; ++k) {
        const int inSet = tileCount(kindTile(k), language);
        if (onBoard[k] > inSet)
            return {EndgameProblem::Kind::BoardNotOfSet, kindTile(k), inSet};
    }
    for (int k = 0; k < kKinds; ++k) {
        const int inSet = tileCount(kindTile(k), language);
        if (onBoard[k] + rackCount(rack, k) + rackCount(other, k) > inSet)
            return {EndgameProblem::Kind::RacksNotOfSet, kindTile(k), inSet};
    }
    if (rack.size() == 0)
        return {EndgameProblem::Kind::EmptyRack};
    int left = 0;
    for (int k = 0; k < kKinds; ++k)
        left += tileCount(kindTile(k), language) - onBoard[k] - rackCount(rack, k) - rackCount(other, k);
    if (left > 0)
        return {EndgameProblem::Kind::BagNotEmpty, 0, left};
    return {};
}

std::optional<std::string> unseenTiles(const Board& board, const RackTiles& rack, Language language)
{
    const auto onBoard = boardCounts(board);
    std::string unseen;
    for (int k = 0; k < kKinds; ++k) {
        const int left = tileCount(kindTile(k), language) - onBoard[k] - rackCount(rack, k);
        // A negative count means the board and rack hold more of this kind than the set, so no
        // unseen list exists.
        if (left < 0)
            return std::nullopt;
        // The result is ordered A..Z, with the blanks as '?' last.
        unseen.append(static_cast<std::size_t>(left), kindTile(k));
    }
    return unseen;
}

std::array<int, 2> scoresAfterLine(const RackTiles& rack, const RackTiles& other, const std::vector<Move>& line,
                                   std::array<int, 2> scores, int scorelessTurns, Language language)
{
    std::array<RackTiles, 2> racks = {rack, other};
    int side = 0;
    int scoreless = scorelessTurns;
    for (const Move& move : line) {
        scores[side] += move.points;
        racks[side] = leaveAfter(racks[side], move);
        // Any move that scores resets the run of scoreless turns.
        scoreless = move.points == 0 ? scoreless + 1 : 0;
        // Going out needs tiles laid, so a pass from an empty rack does not count as going out.
        const bool out = move.tileCount > 0 && racks[side].size() == 0;
        if (out || scoreless >= kEndgameScorelessTurns) {
            const auto counts =
                endOfGamePoints({rackPoints(racks[0], language), rackPoints(racks[1], language)}, out ? side : -1);
            return {scores[0] + counts[0], scores[1] + counts[1]};
        }
        side = 1 - side;
    }
    // The line ended before the game did, so no rack is counted.
    return scores;
}

}  // namespace motrane
