// A duplicate game: racks drawn by the vowel-consonant rule from the list's own tile set, the top
// of every turn played whatever the player proposed, the same game for the same number.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "LiteralSolver.h"
#include "TestLists.h"
#include "lexicon/TileSets.h"
#include "solver/DuplicateGame.h"
#include "solver/DuplicateRules.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"

namespace motrane::test {

namespace {

std::string sorted(std::string letters)
{
    std::replace(letters.begin(), letters.end(), ' ', '?');
    std::sort(letters.begin(), letters.end());
    return letters;
}

std::string boardTiles(const Board& board)
{
    std::string tiles;
    for (int x = 1; x <= Board::kSize; ++x) {
        for (int y = 1; y <= Board::kSize; ++y) {
            if (!board.isEmpty(x, y))
                tiles += board.isBlank(x, y) ? '?' : board.letter(x, y);
        }
    }
    return tiles;
}

// Plays a whole game, passing every turn, and checks each turn's draw as it comes.
void playChecked(DuplicateGame& game, Language language)
{
    const std::string set = sorted(std::string(remainingLetterSet(language)));
    while (!game.over()) {
        const DuplicateTurn& turn = *game.current();
        SCOPED_TRACE("turn " + std::to_string(turn.number));
        // No tile lost or made: the bag, the rack and the board hold the language's set.
        ASSERT_EQ(sorted(game.bagLetters() + turn.rack + boardTiles(game.board())), set);
        EXPECT_TRUE(meetsVowelConsonantRule(turn.rack, turn.number)) << turn.rack;
        EXPECT_EQ(turn.rack.size(), std::min<std::size_t>(7, turn.rack.size() + game.bagLetters().size()));
        for (const std::string& rejected : turn.rejected)
            EXPECT_FALSE(meetsVowelConsonantRule(rejected, turn.number)) << rejected;
        ASSERT_TRUE(turn.top);
        ASSERT_TRUE(game.propose(DuplicateProposal::pass()));
    }
}

class DuplicateGames : public ::testing::TestWithParam<const char*> {};

TEST_P(DuplicateGames, EveryRackMeetsTheRuleAndNoTileIsLostOrMade)
{
    // Guards the draw: each rack completed to 7 (fewer at the end) meets the rule of its turn,
    // each rejected rack breaks it and went back whole, and the tiles are the list's set.
    const std::string list = GetParam();
    const Language language = listLanguage(list);
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), list));
    MoveSearch search(lists);
    int rejections = 0;
    int turns = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DuplicateGame game(search, lists, language, seed);
        ASSERT_NO_FATAL_FAILURE(playChecked(game, language));
        for (const DuplicateTurn& turn : game.turns())
            rejections += static_cast<int>(turn.rejected.size());
        turns += static_cast<int>(game.turns().size());
        // The end: either no valid rack can be drawn from what is left, or the last rack plays nothing.
        if (game.end() == DuplicateGame::End::NoValidRack) {
            EXPECT_FALSE(validRackCanBeDrawn(game.bagLetters() + game.kept(), static_cast<int>(game.turns().size()) + 1));
        } else {
            EXPECT_FALSE(game.turns().back().top);
        }
    }
    RecordProperty("turns", turns);
    RecordProperty("rejections", rejections);
    EXPECT_GT(rejections, 0) << "no rack was rejected: the rule went untried";
}

INSTANTIATE_TEST_SUITE_P(Lists, DuplicateGames, ::testing::Values("ODS", "SOW"));

TEST(DuplicateGame, RejectedRackTakesTheKeptTilesBackToTheBagToo)
{
    // Guards "rejet": the tiles the last top left on the rack are part of the rejected rack, and the
    // next draw is a fresh rack of seven from the whole bag.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "ODS"));
    MoveSearch search(lists);
    int seen = 0;
    for (std::uint64_t seed = 1; seed <= 300 && seen < 3; ++seed) {
        DuplicateGame game(search, lists, Language::French, seed);
        std::string kept;
        while (!game.over()) {
            const DuplicateTurn& turn = *game.current();
            if (!turn.rejected.empty() && !kept.empty() && game.bagLetters().size() >= 7) {
                EXPECT_EQ(turn.rejected.front().substr(0, kept.size()), kept) << "seed " << seed;
                EXPECT_EQ(turn.rejected.front().size(), 7u);
                EXPECT_EQ(turn.rack.size(), 7u);
                ++seen;
            }
            Board board = game.board();
            const auto answered = game.propose(DuplicateProposal::pass());
            ASSERT_TRUE(answered);
            kept = *place_lettres(board, answered->rack, *answered->top);
            EXPECT_EQ(board, game.board());
        }
    }
    EXPECT_EQ(seen, 3) << "too few rejections after a turn that kept tiles";
}

TEST(DuplicateGame, RackThatPlaysNothingEndsTheGame)
{
    // Guards the other end: a rack with no move is the game's last turn; it cannot be answered.
    WordLists lists;
    fillLists(lists, {"QQQQQQQQ"});
    MoveSearch search(lists);
    DuplicateGame game(search, lists, Language::English, 9);
    ASSERT_TRUE(game.over());
    EXPECT_EQ(game.end(), DuplicateGame::End::NoMove);
    ASSERT_EQ(game.turns().size(), 1u);
    EXPECT_FALSE(game.turns()[0].top);
    EXPECT_EQ(game.turns()[0].rack.size(), 7u);
    EXPECT_FALSE(game.propose(DuplicateProposal::pass()));
    EXPECT_EQ(game.summary(), (DuplicateSummary{0, 0, 0, 0}));
}

TEST(DuplicateGame, SameNumberSameGameOtherNumbersOtherGames)
{
    // Guards reproducibility: the number fixes every rack and top, whatever the player proposes;
    // different numbers give different games.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    auto racksAndTops = [&](std::uint64_t seed, bool proposeTops) {
        DuplicateGame game(search, lists, Language::English, seed);
        while (!game.over()) {
            const DuplicateTurn& turn = *game.current();
            game.propose(proposeTops ? DuplicateProposal::written(turn.topLaid, turn.top->x, turn.top->y, turn.top->direction)
                                     : DuplicateProposal::pass());
        }
        std::string text;
        for (const DuplicateTurn& turn : game.turns()) {
            for (const std::string& r : turn.rejected)
                text += "reject " + r + '\n';
            text += turn.rack + ' ' + (turn.top ? turn.topLaid + ' ' + std::to_string(turn.top->points) : "-") + '\n';
        }
        return text;
    };
    const std::string first = racksAndTops(2024, false);
    EXPECT_EQ(racksAndTops(2024, true), first);
    std::set<std::string> games{first};
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        games.insert(racksAndTops(seed, false));
    EXPECT_EQ(games.size(), 11u);
}

TEST(DuplicateGame, TopFoundPassAndRefusalCountAsTheyShould)
{
    // Guards the player's side: the top proposed scores the top's points and counts as found, a pass
    // and a refused proposal score 0, and the top is played whatever was proposed.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "ODS"));
    MoveSearch search(lists);
    DuplicateGame game(search, lists, Language::French, 7);
    DuplicateGame tops(search, lists, Language::French, 7);
    int turn = 0;
    int expected = 0;
    int found = 0;
    while (!game.over()) {
        const DuplicateTurn current = *game.current();
        DuplicateProposal proposal;
        if (turn % 3 == 0) {
            proposal = DuplicateProposal::written(current.topLaid, current.top->x, current.top->y, current.top->direction);
            expected += current.top->points;
            ++found;
        } else if (turn % 3 == 1) {
            proposal = DuplicateProposal::written("QQ", 1, 1, 'H');  // not joined, not on the rack
        }
        const auto answered = game.propose(proposal);
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->playerTotal, expected);
        if (turn % 3 == 1) {
            EXPECT_FALSE(answered->verdict.accepted());
        }
        tops.propose(DuplicateProposal::pass());
        EXPECT_EQ(game.board(), tops.board()) << "the top is played whatever was proposed";
        ++turn;
    }
    const DuplicateSummary summary = game.summary();
    EXPECT_EQ(summary.playerTotal, expected);
    EXPECT_EQ(summary.topsFound, found);
    EXPECT_EQ(summary.turns, turn);
    EXPECT_EQ(summary.topTotal, game.turns()[static_cast<std::size_t>(turn) - 1].topTotal);
    EXPECT_EQ(summary.permille(), static_cast<int>(static_cast<long long>(expected) * 1000 / summary.topTotal));
}

// Every way a row may lay its blanks: the rack's own letters go on the earliest squares in the
// row's own form; a blank standing for a letter the row also lays from the rack may take any of
// that letter's squares. Each form is the word as laid, blanks in lower case.
std::vector<std::string> blankPlacements(const Board& board, const std::string& rack, const Candidate& row)
{
    std::string left = rack;
    std::string laid = row.word;
    std::vector<std::size_t> fresh;  // positions of the word laid now
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const int x = row.direction == 'H' ? row.x + static_cast<int>(i) : row.x;
        const int y = row.direction == 'H' ? row.y : row.y + static_cast<int>(i);
        if (!board.isEmpty(x, y))
            continue;
        fresh.push_back(i);
        const auto at = left.find(laid[i]);
        if (at != std::string::npos) {
            left.erase(at, 1);
        } else {
            left.erase(left.find(' '), 1);
            laid[i] = static_cast<char>(laid[i] - 'A' + 'a');
        }
    }
    std::vector<std::string> forms{laid};
    // Move each blank to every other fresh square of its letter, one blank and then the other.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> more;
        for (const std::string& form : forms) {
            for (std::size_t b : fresh) {
                if (form[b] < 'a')
                    continue;
                for (std::size_t r : fresh) {
                    if (form[r] == form[b] - 'a' + 'A') {
                        std::string moved = form;
                        std::swap(moved[b], moved[r]);
                        more.push_back(moved);
                    }
                }
            }
        }
        forms.insert(forms.end(), more.begin(), more.end());
    }
    return forms;
}

struct TopsCase {
    const char* list;
    std::vector<std::uint64_t> seeds;  // some where a blank scores more on another square than in the first row
};

void PrintTo(const TopsCase& c, std::ostream* out) { *out << c.list; }

class TopsOfWholeGames : public ::testing::TestWithParam<TopsCase> {};

TEST_P(TopsOfWholeGames, AreTheBestMovesTheLiteralSearchesFind)
{
    // Guards the top: on the board of every turn of whole games, the move played is the best of
    // the literal searches' rows, each scored the long way with its blanks on every square they
    // may take (points, then the word, then the list's order); the top as laid scores its points.
    const TopsCase& c = GetParam();
    const Language language = listLanguage(c.list);
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), c.list));
    MoveSearch search(lists);
    LiteralSolver literal(lists, LiteralSolver::WordCheck::Hashed);
    int compared = 0;
    int blanksMoved = 0;
    for (const std::uint64_t seed : c.seeds) {
        DuplicateGame game(search, lists, language, seed);
        Board board;
        int total = 0;
        while (true) {
            const DuplicateTurn& turn = *game.current();
            SCOPED_TRACE("seed " + std::to_string(seed) + " turn " + std::to_string(turn.number) + " rack '" + turn.rack + "'");
            const SearchResult slow = literal.search(board, SearchRequest{turn.rack, LengthChoice::all(), language});
            if (!turn.top) {
                EXPECT_TRUE(slow.rows.empty());
                break;
            }
            ASSERT_FALSE(slow.rows.empty());
            const Candidate* best = nullptr;
            int bestPoints = -1;
            std::string bestLaid;
            for (const Candidate& row : slow.rows) {
                for (const std::string& laid : blankPlacements(board, turn.rack, row)) {
                    const auto points = literal.points(board, laid, row.x, row.y, row.direction, language);
                    ASSERT_TRUE(points) << laid;
                    if (*points > bestPoints || (*points == bestPoints && row.word < best->word)) {
                        best = &row;
                        bestPoints = *points;
                        bestLaid = laid;
                    }
                }
            }
            EXPECT_EQ(turn.top->word, best->word);
            EXPECT_EQ(turn.top->x, best->x);
            EXPECT_EQ(turn.top->y, best->y);
            EXPECT_EQ(turn.top->direction, best->direction);
            ASSERT_EQ(turn.top->points, bestPoints) << bestLaid;
            EXPECT_EQ(literal.points(board, turn.topLaid, turn.top->x, turn.top->y, turn.top->direction, language),
                      turn.top->points) << turn.topLaid;
            blanksMoved += turn.top->points > slow.rows.front().points;
            total += turn.top->points;
            EXPECT_EQ(turn.topTotal, total);
            for (const PlacedTile& tile : turn.topTiles)
                board.poser(tile.x, tile.y, tile.letter, tile.blank);
            ++compared;
            game.propose(DuplicateProposal::pass());
            if (game.end() == DuplicateGame::End::NoValidRack)
                break;
        }
        EXPECT_EQ(board, game.board());
    }
    RecordProperty("turns", compared);
    EXPECT_GE(blanksMoved, 2) << "no top had its blank moved: the seeds no longer try it";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TopsOfWholeGames,
                         ::testing::Values(TopsCase{"ODS", {100, 101, 102, 103, 104, 105, 106, 107, 108, 159, 253}},
                                           TopsCase{"SOW", {200, 201, 202, 203, 204, 205, 206, 207, 208, 57, 326}}),
                         [](const auto& info) { return std::string(info.param.list); });

}  // namespace

}  // namespace motrane::test
