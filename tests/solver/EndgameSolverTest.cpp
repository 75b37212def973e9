// The endgame solver: the value, the best first moves and the best line of an endgame, against a
// literal minimax over every move on generated endgames, on hand-checked positions, and the
// checks that refuse a position before any search.
#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stop_token>
#include <tuple>

#include <gtest/gtest.h>

#include "RandomPositions.h"
#include "TestLists.h"
#include "solver/EndgameCheck.h"
#include "solver/EndgameRules.h"
#include "solver/EndgameSolver.h"
#include "solver/MoveGenerator.h"
#include "solver/MoveSearch.h"
#include "solver/SavedGame.h"

namespace motrane::test {

namespace {

int rackPoints(const RackTiles& rack, Language language)
{
    int points = 0;
    for (char c : rack.text())
        points += letterValue(c, language);
    return points;
}

using TileKey = std::vector<std::tuple<int, char, bool>>;

TileKey tileKey(const Move& move)
{
    TileKey key;
    for (int i = 0; i < move.tileCount; ++i)
        key.emplace_back(move.squares[i], move.letters[i], move.isBlank(i));
    std::sort(key.begin(), key.end());
    return key;
}

std::string describe(const Move& move)
{
    if (move.isPass())
        return "pass";
    std::ostringstream out;
    for (int i = 0; i < move.tileCount; ++i)
        out << rowLetter(move.tileY(i)) << move.tileX(i) << "=" << move.letters[i] << (move.isBlank(i) ? "?" : "") << " ";
    out << "(" << move.points << ")";
    return out.str();
}

// The rules of the end of the game, played out literally: every move of the side to move and the
// pass, each followed to the end of the game, no move ever skipped, nothing remembered.
class LiteralEndgame {
public:
    LiteralEndgame(MoveGenerator& generator, Language language) : generator_(generator), language_(language) {}

    struct Answer {
        int value = 0;
        std::set<TileKey> bestMoves;
    };

    // The answer, or nullopt when the game tree has more than `budget` positions.
    std::optional<Answer> solve(Board board, const RackTiles& rack, const RackTiles& other, int scorelessTurns,
                                long budget)
    {
        positions_ = 0;
        budget_ = budget;
        std::array<RackTiles, 2> racks = {rack, other};
        Answer answer;
        answer.value = -1000000;
        for (const Move& move : movesOf(board, racks[0])) {
            const int v = valueOf(board, racks, 0, scorelessTurns, move);
            if (positions_ > budget_)
                return std::nullopt;
            if (v > answer.value) {
                answer.value = v;
                answer.bestMoves.clear();
            }
            if (v == answer.value)
                answer.bestMoves.insert(tileKey(move));
        }
        return answer;
    }

private:
    std::vector<Move> movesOf(const Board& board, const RackTiles& rack)
    {
        std::vector<Move> moves;
        generator_.generate(board, rack, moves);
        moves.push_back(Move{});
        return moves;
    }

    // The spread `side` gains from the move to the end of the game, both sides playing their best.
    int valueOf(Board& board, std::array<RackTiles, 2> racks, int side, int scoreless, const Move& move)
    {
        if (++positions_ > budget_)
            return 0;
        racks[side] = leaveAfter(racks[side], move);
        scoreless = move.points == 0 ? scoreless + 1 : 0;
        const bool out = move.tileCount > 0 && racks[side].size() == 0;
        if (out || scoreless >= kEndgameScorelessTurns) {
            const auto counts =
                endOfGamePoints({rackPoints(racks[side], language_), rackPoints(racks[1 - side], language_)}, out ? 0 : -1);
            return move.points + counts[0] - counts[1];
        }
        playMove(board, move);
        int reply = -1000000;
        for (const Move& next : movesOf(board, racks[1 - side]))
            reply = std::max(reply, valueOf(board, racks, 1 - side, scoreless, next));
        unplayMove(board, move);
        return move.points - reply;
    }

    MoveGenerator& generator_;
    Language language_;
    long positions_ = 0;
    long budget_ = 0;
};

// Positions the literal minimax may visit for one case: passes make the trees of three or four
// tiles a side grow quickly, so the cases that fit are kept.
constexpr long kLiteralBudget = 40000;

TEST(KeptBoardGeneration, ListsTheSameMovesAsAFullGenerationAsMovesAreLaidAndLifted)
{
    // Guards: the squares kept in step with the search's moves, updated on the rows and columns
    // of each move's tiles only, give exactly the moves of a generation from the whole board.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    MoveGenerator kept(search.wordGraph(), Language::English);
    MoveGenerator full(search.wordGraph(), Language::English);
    std::mt19937_64 rng(77);
    std::vector<Move> fromKept, fromFull;
    int compared = 0;
    for (int game = 0; game < 12; ++game) {
        Position position = randomGame(search, Language::English, rng, 2 + static_cast<int>(rng() % 10));
        Board board = position.board;
        kept.keepBoard(board);
        std::vector<Move> laid;
        const auto compare = [&] {
            const std::string text = randomRack(rng, position.unseen, 1 + static_cast<int>(rng() % 7),
                                                static_cast<int>(rng() % 2), 0);
            std::string tiles = text;
            std::replace(tiles.begin(), tiles.end(), ' ', '?');
            const RackTiles rack = *RackTiles::fromText(tiles);
            kept.generateOnKeptBoard(board, rack, fromKept);
            full.generate(board, rack, fromFull);
            ASSERT_EQ(fromKept, fromFull) << "rack " << tiles << "\n" << showBoard(board);
            ++compared;
        };
        for (int step = 0; step < 6; ++step) {
            ASSERT_NO_FATAL_FAILURE(compare());
            const RackTiles rack = *RackTiles::fromText(position.unseen.substr(0, 7));
            full.generate(board, rack, fromFull);
            if (fromFull.empty())
                break;
            const Move move = fromFull[rng() % fromFull.size()];
            playMove(board, move);
            kept.keptMoveChanged(board, move);
            laid.push_back(move);
        }
        while (!laid.empty()) {
            unplayMove(board, laid.back());
            kept.keptMoveChanged(board, laid.back());
            laid.pop_back();
            ASSERT_NO_FATAL_FAILURE(compare());
        }
    }
    EXPECT_GT(compared, 100);
}

struct Sweep {
    const char* name;
    const char* dicoref;
    Language language;
    int cases;            // cases checked against the literal minimax
    int maxTiles;         // tiles a side, from 1
    int larger;           // cases of three tiles or more on a rack among them, at least
    std::size_t tableBytes;  // a small table makes positions push one another out
};

class EndgameSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(EndgameSweep, SolverAgreesWithTheLiteralMinimaxOnValueAndBestFirstMoves)
{
    // Guards: the pruned, remembered, reordered search finds exactly what trying every move of
    // both sides to the end of the game finds: the same value, the same set of best first moves,
    // and a best line that earns that value.
    const Sweep sweep = GetParam();
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), sweep.dicoref));
    MoveSearch search(lists);
    MoveGenerator generator(search.wordGraph(), sweep.language);
    LiteralEndgame literal(generator, sweep.language);
    EndgameSolver solver(search.wordGraph(), sweep.language);
    std::mt19937_64 rng(2024);
    int decisive = 0;
    int checked = 0;
    int larger = 0;
    for (int c = 0; checked < sweep.cases && c < 20 * sweep.cases; ++c) {
        const Position position = randomGame(search, sweep.language, rng, 4 + static_cast<int>(rng() % 12));
        std::string unseen = position.unseen;
        std::shuffle(unseen.begin(), unseen.end(), rng);
        const int a = 1 + static_cast<int>(rng() % sweep.maxTiles);
        const int b = 1 + static_cast<int>(rng() % sweep.maxTiles);
        if (unseen.size() < static_cast<std::size_t>(a + b))
            continue;
        const RackTiles rack = *RackTiles::fromText(unseen.substr(0, a));
        const RackTiles other = *RackTiles::fromText(unseen.substr(a, b));
        const int scoreless = rng() % 4 == 0 ? static_cast<int>(rng() % 6) : 0;
        SCOPED_TRACE("case " + std::to_string(c) + " rack " + rack.text() + " other " + other.text() + " scoreless " +
                     std::to_string(scoreless) + "\n" + showBoard(position.board));

        const auto answer = literal.solve(position.board, rack, other, scoreless, kLiteralBudget);
        if (!answer)
            continue;  // too long to play out literally
        const auto& expected = *answer;
        ++checked;
        larger += std::max(a, b) >= 3;
        EndgameLimits limits;
        limits.tableBytes = sweep.tableBytes;
        limits.allBestMoves = true;
        const EndgameResult result = solver.solve({position.board, rack, other, scoreless}, limits);
        ASSERT_TRUE(result.complete);
        EXPECT_EQ(result.value, expected.value);
        std::set<TileKey> best;
        for (const Move& m : result.bestMoves)
            best.insert(tileKey(m));
        EXPECT_EQ(best, expected.bestMoves);
        ASSERT_FALSE(result.line.empty());
        EXPECT_TRUE(expected.bestMoves.count(tileKey(result.line.front()))) << describe(result.line.front());
        const auto scores = scoresAfterLine(rack, other, result.line, {0, 0}, scoreless, sweep.language);
        EXPECT_EQ(scores[0] - scores[1], result.value) << "the best line earns the value";
        decisive += expected.bestMoves.size() == 1;
    }
    EXPECT_EQ(checked, sweep.cases);
    EXPECT_GE(larger, sweep.larger);
    // The cases are worth something only when many have a single best move.
    EXPECT_GT(decisive, sweep.cases / 4);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, EndgameSweep,
                         ::testing::Values(Sweep{"SmallEnglish", "SOW", Language::English, 60, 2, 0, 64u << 20},
                                           Sweep{"SmallFrench", "ODS", Language::French, 60, 2, 0, 64u << 20},
                                           Sweep{"EnglishFourTiles", "SOW", Language::English, 25, 4, 8, 64u << 20},
                                           Sweep{"FrenchFourTiles", "ODS", Language::French, 25, 4, 8, 64u << 20},
                                           Sweep{"EnglishTinyTable", "SOW", Language::English, 25, 3, 6, 4096}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace motrane::test
