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
#include "lexicon/TileSets.h"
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

// A board with the word AT across from H8, for the tiny lists below.
Board boardWithAt()
{
    Board board;
    board.poser(8, 8, 'A', false);
    board.poser(9, 8, 'T', false);
    return board;
}

RackTiles tiles(const char* text) { return *RackTiles::fromText(text); }

struct RuleCase {
    const char* name;
    const char* rack;
    const char* other;
    int scorelessTurns;
    int value;
};

class EndgameRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EndgameRule, ValueFollowsTheEndOfGameRules)
{
    // Guards the end of the game: six scoreless turns in a row end it, each side losing its own
    // tiles; playing the rack out earns twice the other's tiles; the turns already scoreless count.
    // The list holds AT and TA only, so Q, Z and X are stuck and a T plays TA (2 points) or AT.
    const RuleCase rule = GetParam();
    WordLists lists;
    fillLists(lists, {"AT", "TA"});
    MoveSearch search(lists);
    EndgameSolver solver(search.wordGraph(), Language::English);
    EndgameLimits limits;
    limits.tableBytes = 1u << 16;
    const EndgameResult result =
        solver.solve({boardWithAt(), tiles(rule.rack), tiles(rule.other), rule.scorelessTurns}, limits);
    ASSERT_TRUE(result.complete);
    EXPECT_EQ(result.value, rule.value);
    const auto scores = scoresAfterLine(tiles(rule.rack), tiles(rule.other), result.line, {0, 0}, rule.scorelessTurns,
                                        Language::English);
    EXPECT_EQ(scores[0] - scores[1], rule.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndgameRule,
    ::testing::Values(
        // Both stuck: six passes, Q (10) lost by the side to move, Z and X (18) by the other.
        RuleCase{"BothStuckSixPasses", "Q", "ZX", 0, 18 - 10},
        RuleCase{"BothStuckFifthScorelessTurnAlready", "Q", "ZX", 5, 18 - 10},
        // The other goes out with T for 2 points and takes twice the Q.
        RuleCase{"StuckAgainstAPlayableTile", "Q", "T", 0, -(2 + 20)},
        // Five scoreless turns already: the pass of the side to move ends the game at once.
        RuleCase{"PassEndsTheGameAfterFiveScorelessTurns", "Q", "T", 5, 1 - 10},
        // Going out with T at once beats anything else: 2 points and twice the Q.
        RuleCase{"GoingOutEarnsTwiceTheOtherRack", "T", "Q", 0, 2 + 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndgameSolver, CompleteSolveIsTheSameOnEveryRun)
{
    // Guards determinism: a complete search gives the same value, line and node count each time.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    EndgameSolver solver(search.wordGraph(), Language::English);
    std::mt19937_64 rng(5);
    for (int c = 0; c < 6; ++c) {
        const Position position = randomGame(search, Language::English, rng, 8);
        const EndgamePosition endgame{position.board, tiles(position.unseen.substr(0, 4).c_str()),
                                      tiles(position.unseen.substr(4, 4).c_str()), 0};
        const EndgameResult first = solver.solve(endgame);
        const EndgameResult again = solver.solve(endgame);
        ASSERT_TRUE(first.complete);
        EXPECT_EQ(again.value, first.value);
        EXPECT_EQ(again.line, first.line);
        EXPECT_EQ(again.nodes, first.nodes);
    }
}

TEST(EndgameSolver, StopGivesTheBestKnownSoFarAsPartial)
{
    // Guards the stop and the time limit: asked before the search, nothing is searched; asked once
    // the first look is told, or past the time limit, the solver returns the first look's answer,
    // marked partial, with a line to play.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    EndgameSolver solver(search.wordGraph(), Language::English);
    std::mt19937_64 rng(9);
    const Position position = randomGame(search, Language::English, rng, 10);
    const EndgamePosition endgame{position.board, tiles(position.unseen.substr(0, 7).c_str()),
                                  tiles(position.unseen.substr(7, 7).c_str()), 0};
    std::stop_source before;
    before.request_stop();
    const EndgameResult none = solver.solve(endgame, {}, before.get_token());
    EXPECT_FALSE(none.complete);
    EXPECT_EQ(none.nodes, 0u);

    // A time limit far too short for the search still leaves the first look's move.
    EndgameLimits brief;
    brief.seconds = 1e-6;
    const EndgameResult hurried = solver.solve(endgame, brief);
    EXPECT_FALSE(hurried.complete);
    EXPECT_EQ(hurried.depth, 1);
    EXPECT_FALSE(hurried.line.empty());

    std::stop_source during;
    int reports = 0;
    const EndgameResult result = solver.solve(endgame, {}, during.get_token(), [&](const EndgameResult& so) {
        ++reports;
        EXPECT_FALSE(so.line.empty());
        during.request_stop();
    });
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.depth, 1);
    EXPECT_FALSE(result.line.empty());
}

// A board holding the whole English set less `offBoard` (tiles written as a rack, '?' a blank),
// and `extraZ` Zs more, laid row by row from A1.
Board boardOfTheSetBut(const std::string& offBoard, int extraZ)
{
    std::string onBoard(remainingLetterSet(Language::English));
    for (char c : offBoard)
        onBoard.erase(onBoard.find(c), 1);
    onBoard.append(static_cast<std::size_t>(extraZ), 'Z');
    Board board;
    for (std::size_t i = 0; i < onBoard.size(); ++i) {
        const char c = onBoard[i];
        board.poser(1 + static_cast<int>(i % 15), 1 + static_cast<int>(i / 15), c == '?' ? 'E' : c, c == '?');
    }
    return board;
}

struct CheckCase {
    const char* name;
    const char* offBoard;
    int extraZ;
    const char* rack;
    const char* other;
    EndgameProblem::Kind kind;
    char tile;
};

class EndgameCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EndgameCheck, RefusesPositionsThatAreNoEndgameOfTheSet)
{
    // Guards the checks made before any search: the board and both racks must be the list's whole
    // tile set (nothing left in the bag, nothing beyond the set), and the side to move must hold a tile.
    const CheckCase check = GetParam();
    const EndgameProblem problem = checkEndgame(boardOfTheSetBut(check.offBoard, check.extraZ), tiles(check.rack),
                                                tiles(check.other), Language::English);
    EXPECT_EQ(problem.kind, check.kind);
    EXPECT_EQ(problem.tile, check.tile);
    EXPECT_EQ(problem.text().empty(), check.kind == EndgameProblem::Kind::None);
}

using Kind = EndgameProblem::Kind;
INSTANTIATE_TEST_SUITE_P(
    Table, EndgameCheck,
    ::testing::Values(CheckCase{"WholeSet", "QZ", 0, "Q", "Z", Kind::None, 0},
                      CheckCase{"BlanksOnRacks", "??QE", 0, "Q?", "E?", Kind::None, 0},
                      CheckCase{"EmptyRack", "Z", 0, "", "Z", Kind::EmptyRack, 0},
                      CheckCase{"MoreOfALetterThanTheSet", "QZ", 0, "QQ", "Z", Kind::RacksNotOfSet, 'Q'},
                      CheckCase{"MoreBlanksThanTheSet", "??Q", 0, "???", "Q", Kind::RacksNotOfSet, '?'},
                      CheckCase{"BoardOfAnotherSet", "QZ", 2, "Q", "Z", Kind::BoardNotOfSet, 'Z'},
                      CheckCase{"TilesLeftInTheBag", "QZE", 0, "Q", "Z", Kind::BagNotEmpty, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndgameCheck, UnseenTilesAreTheSetLessTheBoardAndTheRack)
{
    // Guards the other rack's default: what is neither on the board nor on the rack.
    EXPECT_EQ(unseenTiles(boardOfTheSetBut("QZE?", 0), tiles("Q"), Language::English), "EZ?");
    EXPECT_EQ(unseenTiles(boardOfTheSetBut("QZ", 0), tiles("QQ"), Language::English), std::nullopt);
}

}  // namespace

}  // namespace motrane::test
