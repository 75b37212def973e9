// The move generator for play: every legal move of the standard rules with its tiles and points,
// against a literal reference on generated positions, against the search behind "Chercher", and
// on hand-checked positions.
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "RandomPositions.h"
#include "ReferenceMoves.h"
#include "TestLists.h"
#include "solver/BoardWords.h"
#include "solver/MoveGenerator.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"

namespace motrane::test {

namespace {

using TileKey = std::vector<std::tuple<int, int, char, bool>>;

// The tiles a move lays, in a form that compares as the set of (square, letter, blank).
TileKey tileKey(const Move& move)
{
    TileKey key;
    for (int i = 0; i < move.tileCount; ++i)
        key.emplace_back(move.tileX(i), move.tileY(i), move.letters[i], move.isBlank(i));
    std::sort(key.begin(), key.end());
    return key;
}

TileKey tileKey(const std::vector<PlacedTile>& tiles)
{
    TileKey key;
    for (const PlacedTile& t : tiles)
        key.emplace_back(t.x, t.y, t.letter, t.blank);
    std::sort(key.begin(), key.end());
    return key;
}

std::string describe(const Board& board, const Move& move)
{
    std::ostringstream out;
    out << moveWord(board, move) << " " << rowLetter(move.y) << int{move.x} << " " << move.direction << " len "
        << int{move.length} << " pts " << move.points << " tiles";
    for (int i = 0; i < move.tileCount; ++i)
        out << " " << rowLetter(move.tileY(i)) << move.tileX(i) << "=" << move.letters[i] << (move.isBlank(i) ? "?" : "");
    return out.str();
}

// Empty when both lists hold the same moves; otherwise the first differences.
std::string differences(const Board& board, const std::vector<Move>& fast, const std::vector<Move>& slow)
{
    std::map<TileKey, Move> expected;
    for (const Move& m : slow)
        expected.emplace(tileKey(m), m);
    std::ostringstream out;
    int shown = 0;
    std::set<TileKey> seen;
    for (const Move& m : fast) {
        const TileKey key = tileKey(m);
        if (!seen.insert(key).second) {
            if (shown++ < 8)
                out << "listed twice: " << describe(board, m) << "\n";
            continue;
        }
        const auto it = expected.find(key);
        if (it == expected.end()) {
            if (shown++ < 8)
                out << "not legal: " << describe(board, m) << "\n";
        } else if (!(it->second == m)) {
            if (shown++ < 8)
                out << "differs: " << describe(board, m) << " expected " << describe(board, it->second) << "\n";
        }
    }
    for (const auto& [key, m] : expected) {
        if (!seen.contains(key) && shown++ < 8)
            out << "missing: " << describe(board, m) << "\n";
    }
    if (shown > 0)
        out << shown << " differences; " << fast.size() << " moves generated, " << slow.size() << " expected\n"
            << showBoard(board);
    return out.str();
}

struct Sweep {
    const char* name;
    const char* dicoref;
    Language language;
    int games;      // positions from random games
    int scattered;  // positions of scattered tiles
    int racksPerPosition;
};

void PrintTo(const Sweep& sweep, std::ostream* out) { *out << sweep.name; }

// The positions and racks of a sweep: random games and scattered tiles, racks of 1 to 7 tiles
// with 0, 1 and 2 blanks in turn.
template <typename Check>
void forEachCase(const Sweep& sweep, MoveSearch& search, Check&& check)
{
    std::mt19937_64 rng(7051u + static_cast<unsigned>(sweep.language) * 13);
    for (int p = 0; p < sweep.games + sweep.scattered; ++p) {
        const Position position = p < sweep.games ? randomGame(search, sweep.language, rng, static_cast<int>(rng() % 14))
                                                  : scatteredTiles(rng, 3 + static_cast<int>(rng() % 30));
        for (int r = 0; r < sweep.racksPerPosition; ++r) {
            const int blanks = r % 3;
            const int size = rng() % 4 == 0 ? std::max(blanks, 1 + static_cast<int>(rng() % 7)) : 7;
            const std::string text = randomRack(rng, position.unseen, size, blanks, 0);
            const std::optional<RackTiles> rack = RackTiles::fromText(text);
            ASSERT_TRUE(rack) << "[" << text << "]";
            check(position.board, *rack, text);
        }
    }
}

class MoveGeneratorSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(MoveGeneratorSweep, GivesExactlyTheLegalMovesOfTheLiteralReference)
{
    // Guards: every legal move of the standard rules once, with its tiles, main word and points,
    // blanks on every square they may take, the opening at every placement through the centre.
    const Sweep& sweep = GetParam();
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), sweep.dicoref));
    MoveSearch search(lists);
    MoveGenerator generator(search.wordGraph(), sweep.language);
    std::vector<Move> moves;
    int cases = 0;
    std::size_t total = 0;
    std::size_t withBlank = 0;
    std::size_t openings = 0;
    forEachCase(sweep, search, [&](const Board& board, const RackTiles& rack, const std::string& text) {
        generator.generate(board, rack, moves);
        const std::vector<Move> expected = referenceMoves(lists, board, rack, sweep.language);
        const std::string diff = differences(board, moves, expected);
        ASSERT_TRUE(diff.empty()) << "rack [" << text << "]\n" << diff;
        ++cases;
        total += moves.size();
        withBlank += static_cast<std::size_t>(std::count_if(moves.begin(), moves.end(), [](const Move& m) { return m.blanks != 0; }));
        openings += board.DebutPartie() ? 1 : 0;
    });
    RecordProperty("cases", cases);
    RecordProperty("moves", static_cast<int>(total));
    // The sweep must reach what it is meant to check.
    EXPECT_GT(total, 20u * static_cast<std::size_t>(cases));
    EXPECT_GT(withBlank, total / 4);
    EXPECT_GT(openings, 0u);
}

TEST_P(MoveGeneratorSweep, EverySearchRowIsAMoveAndEveryMoveOffTheOpeningIsARow)
{
    // Guards: the generator and the search behind "Chercher" agree: each row, its blanks laid as
    // the preview lays them, is a move with the same points; each move's word and placement is
    // listed by the search once the opening is past. (The search lists a single tile forming
    // words both ways twice, across and down: both rows are the one move.)
    const Sweep& sweep = GetParam();
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), sweep.dicoref));
    MoveSearch search(lists);
    MoveGenerator generator(search.wordGraph(), sweep.language);
    std::vector<Move> moves;
    int rowsChecked = 0;
    int movesChecked = 0;
    forEachCase(sweep, search, [&](const Board& board, const RackTiles& rack, const std::string& text) {
        generator.generate(board, rack, moves);
        std::map<TileKey, const Move*> byTiles;
        for (const Move& m : moves)
            byTiles.emplace(tileKey(m), &m);
        const SearchResult result = search.search(board, SearchRequest{text, LengthChoice::all(), sweep.language});
        std::set<std::tuple<std::string, int, int, char>> rows;
        for (const Candidate& row : result.rows) {
            rows.emplace(row.word, row.x, row.y, row.direction);
            const auto tiles = previewTiles(board, text, row);
            ASSERT_TRUE(tiles) << row.word;
            const auto it = byTiles.find(tileKey(*tiles));
            ASSERT_NE(it, byTiles.end()) << "row " << row.word << " " << rowLetter(row.y) << row.x << row.direction
                                         << " rack [" << text << "]\n" << showBoard(board);
            EXPECT_EQ(it->second->points, row.points) << row.word;
            ++rowsChecked;
        }
        // The search lists nothing for a rack of blanks only, and one column per word length
        // on an empty board.
        if (board.DebutPartie() || result.noLetters)
            return;
        for (const Move& m : moves) {
            const auto placement = std::make_tuple(moveWord(board, m), int{m.x}, int{m.y}, m.direction);
            ASSERT_TRUE(rows.contains(placement)) << describe(board, m) << " rack [" << text << "]\n" << showBoard(board);
            ++movesChecked;
        }
    });
    EXPECT_GT(movesChecked, 1000);
    EXPECT_GT(rowsChecked, 1000);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, MoveGeneratorSweep,
                         ::testing::Values(Sweep{"SmallFrench", "ODS", Language::French, 60, 20, 6},
                                           Sweep{"SmallEnglish", "SOW", Language::English, 60, 20, 6}),
                         [](const auto& info) { return std::string(info.param.name); });


// A move as one line: main word, its first square and direction, points, then each tile
// ("?" after a blank's letter), in board order.
std::string moveLine(const Board& board, const Move& move)
{
    std::ostringstream out;
    out << moveWord(board, move) << " " << rowLetter(move.y) << int{move.x} << " " << move.direction << " "
        << move.points << " :";
    for (int i = 0; i < move.tileCount; ++i)
        out << " " << rowLetter(move.tileY(i)) << move.tileX(i) << "=" << move.letters[i] << (move.isBlank(i) ? "?" : "");
    return out.str();
}

struct BoardTile {
    const char* square;  // row letter and column, "H8"
    char letter;
};

struct KnownPosition {
    const char* name;
    std::vector<std::string_view> words;
    std::vector<BoardTile> board;
    const char* rack;
    std::vector<std::string> moves;  // every legal move, as moveLine writes it
};

void PrintTo(const KnownPosition& row, std::ostream* out) { *out << row.name; }

// Worked out by hand with the English letter values (E, N, O, A, I, T, U 1; X 8; Q 10).
const KnownPosition kKnownPositions[] = {
    {"OneTileFormingWordsBothWaysIsOneMoveAcross",
     {"AN", "NA", "NO", "ON"},
     {{"H8", 'A'}, {"I9", 'O'}},
     "N",
     {"AN H8 H 4 : H9=N", "NO I8 H 4 : I8=N", "NA H7 H 2 : H7=N", "NA G8 V 2 : G8=N", "ON I9 H 2 : I10=N",
      "ON I9 V 2 : J9=N"}},
    {"BlankFormingWordsBothWaysCountsNothing",
     {"AN", "NA", "NO", "ON"},
     {{"H8", 'A'}, {"I9", 'O'}},
     "?",
     {"AN H8 H 2 : H9=N?", "NO I8 H 2 : I8=N?", "NA H7 H 1 : H7=N?", "NA G8 V 1 : G8=N?", "ON I9 H 1 : I10=N?",
      "ON I9 V 1 : J9=N?"}},
    {"BlankOnEverySquareItMayTakeAtTheTopLeftEdge",
     {"EEE"},
     {{"A3", 'E'}},
     "E?",
     // A1 triple word, A4 double letter, C3 double word: a blank there scores nothing but the
     // word premium still counts.
     {"EEE A1 H 6 : A1=E? A2=E", "EEE A1 H 6 : A1=E A2=E?", "EEE A2 H 2 : A2=E A4=E?", "EEE A2 H 3 : A2=E? A4=E",
      "EEE A3 H 3 : A4=E A5=E?", "EEE A3 H 2 : A4=E? A5=E", "EEE A3 V 4 : B3=E C3=E?", "EEE A3 V 4 : B3=E? C3=E"}},
    {"MovesReachTheBottomRightEdge",
     {"EEE"},
     {{"O13", 'E'}},
     "EE",
     {"EEE O11 H 4 : O11=E O12=E", "EEE O12 H 4 : O12=E O14=E", "EEE O13 H 9 : O14=E O15=E",
      "EEE M13 V 6 : M13=E N13=E"}},
    {"SevenTilesOpeningEveryPlacementThroughTheCentre",
     {"QUIXOTE"},
     {},
     "QUIXOTE",
     {"QUIXOTE H2 H 98 : H2=Q H3=U H4=I H5=X H6=O H7=T H8=E",
      "QUIXOTE H3 H 98 : H3=Q H4=U H5=I H6=X H7=O H8=T H9=E",
      "QUIXOTE H4 H 116 : H4=Q H5=U H6=I H7=X H8=O H9=T H10=E",
      "QUIXOTE H5 H 96 : H5=Q H6=U H7=I H8=X H9=O H10=T H11=E",
      "QUIXOTE H6 H 98 : H6=Q H7=U H8=I H9=X H10=O H11=T H12=E",
      "QUIXOTE H7 H 98 : H7=Q H8=U H9=I H10=X H11=O H12=T H13=E",
      "QUIXOTE H8 H 98 : H8=Q H9=U H10=I H11=X H12=O H13=T H14=E",
      "QUIXOTE B8 V 98 : B8=Q C8=U D8=I E8=X F8=O G8=T H8=E",
      "QUIXOTE C8 V 98 : C8=Q D8=U E8=I F8=X G8=O H8=T I8=E",
      "QUIXOTE D8 V 116 : D8=Q E8=U F8=I G8=X H8=O I8=T J8=E",
      "QUIXOTE E8 V 96 : E8=Q F8=U G8=I H8=X I8=O J8=T K8=E",
      "QUIXOTE F8 V 98 : F8=Q G8=U H8=I I8=X J8=O K8=T L8=E",
      "QUIXOTE G8 V 98 : G8=Q H8=U I8=I J8=X K8=O L8=T M8=E",
      "QUIXOTE H8 V 98 : H8=Q I8=U J8=I K8=X L8=O M8=T N8=E"}},
    {"SevenTilesWithABlankOnADoubleLetter",
     {"QUIXOTE"},
     {},
     "QUIXOT?",
     {"QUIXOTE H2 H 96 : H2=Q H3=U H4=I H5=X H6=O H7=T H8=E?",
      "QUIXOTE H3 H 96 : H3=Q H4=U H5=I H6=X H7=O H8=T H9=E?",
      "QUIXOTE H4 H 114 : H4=Q H5=U H6=I H7=X H8=O H9=T H10=E?",
      "QUIXOTE H5 H 94 : H5=Q H6=U H7=I H8=X H9=O H10=T H11=E?",
      "QUIXOTE H6 H 94 : H6=Q H7=U H8=I H9=X H10=O H11=T H12=E?",
      "QUIXOTE H7 H 96 : H7=Q H8=U H9=I H10=X H11=O H12=T H13=E?",
      "QUIXOTE H8 H 96 : H8=Q H9=U H10=I H11=X H12=O H13=T H14=E?",
      "QUIXOTE B8 V 96 : B8=Q C8=U D8=I E8=X F8=O G8=T H8=E?",
      "QUIXOTE C8 V 96 : C8=Q D8=U E8=I F8=X G8=O H8=T I8=E?",
      "QUIXOTE D8 V 114 : D8=Q E8=U F8=I G8=X H8=O I8=T J8=E?",
      "QUIXOTE E8 V 94 : E8=Q F8=U G8=I H8=X I8=O J8=T K8=E?",
      "QUIXOTE F8 V 94 : F8=Q G8=U H8=I I8=X J8=O K8=T L8=E?",
      "QUIXOTE G8 V 96 : G8=Q H8=U I8=I J8=X K8=O L8=T M8=E?",
      "QUIXOTE H8 V 96 : H8=Q I8=U J8=I K8=X L8=O M8=T N8=E?"}},
};

void fillWords(WordLists& lists, const std::vector<std::string_view>& words)
{
    lists.VidageMemoire();
    for (const std::string_view word : words)
        lists.append(static_cast<int>(word.size()), word);
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        lists.finishLength(n);
}

class KnownPositions : public ::testing::TestWithParam<KnownPosition> {};

TEST_P(KnownPositions, ListsExactlyTheHandCheckedMovesAndPoints)
{
    // Guards: the edge cases of the rules, counted and scored by hand: blanks on premium squares
    // and on each square they may take, a tile forming words both ways, seven tiles, the edges.
    const KnownPosition& row = GetParam();
    WordLists lists;
    fillWords(lists, row.words);
    Board board;
    for (const BoardTile& t : row.board)
        board.poser(std::stoi(t.square + 1), t.square[0] - 'A' + 1, t.letter, false);
    MoveSearch search(lists);
    MoveGenerator generator(search.wordGraph(), Language::English);
    std::vector<Move> moves;
    generator.generate(board, *RackTiles::fromText(row.rack), moves);
    std::vector<std::string> lines;
    for (const Move& m : moves)
        lines.push_back(moveLine(board, m));
    std::vector<std::string> expected = row.moves;
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownPositions, ::testing::ValuesIn(kKnownPositions),
                         [](const auto& info) { return std::string(info.param.name); });

// A position from a seeded game on the small English lists, and a rack with a blank.
struct PlayedPosition {
    WordLists lists;
    std::unique_ptr<MoveSearch> search;
    Board board;
    RackTiles rack;

    PlayedPosition()
    {
        loadLists(lists, smallListsDir(), "SOW");
        search = std::make_unique<MoveSearch>(lists);
        std::mt19937_64 rng(99);
        const Position position = randomGame(*search, Language::English, rng, 8);
        board = position.board;
        rack = *RackTiles::fromText(randomRack(rng, position.unseen, 7, 1, 0));
    }
};

TEST(MoveGenerator, PlayingAndTakingBackEveryMoveLeavesTheBoardAsItWas)
{
    // Guards: play lays exactly the move's tiles, making its main word where it says; unplay
    // restores the board; the leave and the tiles used add up to the rack.
    PlayedPosition p;
    MoveGenerator generator(p.search->wordGraph(), Language::English);
    std::vector<Move> moves;
    generator.generate(p.board, p.rack, moves);
    ASSERT_GT(moves.size(), 20u);
    Board board = p.board;
    for (const Move& m : moves) {
        playMove(board, m);
        EXPECT_EQ(board.tileCount(), p.board.tileCount() + m.tileCount);
        for (int i = 0; i < m.tileCount; ++i) {
            EXPECT_EQ(board.letter(m.tileX(i), m.tileY(i)), m.letters[i]);
            EXPECT_EQ(board.isBlank(m.tileX(i), m.tileY(i)), m.isBlank(i));
        }
        const std::string word = moveWord(board, m);
        EXPECT_EQ(word, moveWord(p.board, m));
        EXPECT_TRUE(p.lists.contains(word)) << word;
        // The main word is the whole run through its first square.
        const Candidate row{word, m.x, m.y, m.direction, m.length, 0};
        std::vector<PlacedTile> tiles;
        for (int i = 0; i < m.tileCount; ++i)
            tiles.push_back(PlacedTile{i, m.tileX(i), m.tileY(i), m.letters[i], m.isBlank(i)});
        const std::vector<BoardWord> after = wordsFormed(p.board, row, tiles);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front().word, word);
        unplayMove(board, m);
        EXPECT_EQ(board, p.board);

        const RackTiles used = tilesUsed(m);
        const RackTiles leave = leaveAfter(p.rack, m);
        EXPECT_EQ(used.size(), m.tileCount);
        EXPECT_EQ(leave.size() + used.size(), p.rack.size());
        for (int l = 0; l < 26; ++l)
            EXPECT_EQ(leave.letters[l] + used.letters[l], p.rack.letters[l]);
        EXPECT_EQ(leave.blanks + used.blanks, p.rack.blanks);
    }
}

class Collect : public MoveVisitor {
public:
    void visit(const Move& move) override { moves.push_back(move); }
    std::vector<Move> moves;
};

TEST(MoveGenerator, VisitorSeesTheSameMovesInTheSameOrderAsTheBuffer)
{
    // Guards: both ways of receiving moves give the same moves; the order is fixed by the input.
    PlayedPosition p;
    MoveGenerator generator(p.search->wordGraph(), Language::English);
    std::vector<Move> moves;
    generator.generate(p.board, p.rack, moves);
    Collect visitor;
    generator.generate(p.board, p.rack, visitor);
    EXPECT_EQ(visitor.moves, moves);
    std::vector<Move> again;
    generator.generate(p.board, p.rack, again);
    EXPECT_EQ(again, moves);
}

TEST(MoveGenerator, AnEmptyRackHasNoMove)
{
    // Guards: nothing to lay, nothing listed (and the buffer is emptied).
    PlayedPosition p;
    MoveGenerator generator(p.search->wordGraph(), Language::English);
    std::vector<Move> moves(3);
    generator.generate(p.board, RackTiles{}, moves);
    EXPECT_TRUE(moves.empty());
}

struct RackText {
    const char* text;
    bool valid;
    const char* canonical;
    int size;
    int blanks;
};

class RackTilesFromText : public ::testing::TestWithParam<RackText> {};

TEST_P(RackTilesFromText, ReadsLettersAndBlanksUpToSevenTiles)
{
    // Guards: a rack is letters in either case, '?' or a space for a blank, seven tiles at most.
    const RackText& row = GetParam();
    const std::optional<RackTiles> rack = RackTiles::fromText(row.text);
    ASSERT_EQ(rack.has_value(), row.valid) << row.text;
    if (!rack)
        return;
    EXPECT_EQ(rack->text(), row.canonical);
    EXPECT_EQ(rack->size(), row.size);
    EXPECT_EQ(rack->blanks, row.blanks);
}

INSTANTIATE_TEST_SUITE_P(Table, RackTilesFromText,
                         ::testing::Values(RackText{"", true, "", 0, 0}, RackText{"QUIXOTE", true, "EIOQTUX", 7, 0},
                                           RackText{"e?a a", true, "AAE??", 5, 2},
                                           RackText{"ABCDEFGH", false, "", 0, 0}, RackText{"AB1", false, "", 0, 0},
                                           RackText{"AB.", false, "", 0, 0}));
}  // namespace

}  // namespace motrane::test
