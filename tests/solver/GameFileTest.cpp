// The game file: a whole game (board, rack, bag, record, totals, whose turn) written and read
// back the same, and a damaged file refused with its line.
#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "TestLists.h"
#include "solver/GameFile.h"
#include "solver/GameSession.h"
#include "solver/GcgReader.h"
#include "solver/MoveSearch.h"
#include "solver/Rack.h"

namespace motrane::test {

namespace {

// An automatic game played through the session, stopped after `turns` turns (0: to its end).
void playAutomatically(GameSession& s, MoveSearch& search, std::size_t turns)
{
    s.startAutoPlay();
    while (s.mode() == GameMode::AutoPlay) {
        s.drawForTurn();
        std::optional<Candidate> best;
        if (Rack(s.pioche()).canSearch()) {
            const SearchResult result =
                search.search(s.plateau(), SearchRequest{s.pioche(), LengthChoice::all(), s.language()});
            if (!result.rows.empty())
                best = result.rows.front();
        }
        ASSERT_TRUE(s.playTurn(best));
        if (s.bag().empty() || !best || s.record().size() == turns)
            s.stopAutoPlay();
    }
}

TEST(GameFile, AutomaticGamesComeBackWhole)
{
    // Guards saving a whole game: games played by automatic play, whole or stopped half-way,
    // in both languages, read back give the same board, rack, bag, record, totals and player to
    // move, and a session loading them holds the same game, saved.
    struct Game {
        const char* list;
        Language language;
    };
    for (const Game g : {Game{"ODS", Language::French}, Game{"SOW", Language::English}}) {
        WordLists lists;
        ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), g.list));
        MoveSearch search(lists);
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(g.list) + " seed " + std::to_string(seed));
            GameSession played(g.language, seed);
            ASSERT_NO_FATAL_FAILURE(playAutomatically(played, search, seed % 2 ? 0 : 5 + seed));
            ASSERT_GT(played.record().size(), 5u);
            const std::string text = GameFile::text(played.state(), g.list);
            GameFileError error;
            const auto read = GameFile::read(text, error);
            ASSERT_TRUE(read) << error.text();
            EXPECT_EQ(read->list, g.list);
            EXPECT_EQ(read->game, played.state());

            GameSession loaded(g.language, seed + 100);
            loaded.layTile(1, 1, 'Q', false);
            loaded.loadGame(read->game);
            EXPECT_EQ(loaded.state(), played.state());
            EXPECT_EQ(loaded.totals(), played.totals());
            EXPECT_EQ(loaded.playerToMove(), played.playerToMove());
            EXPECT_TRUE(loaded.PartieSauvee());
            EXPECT_EQ(GameFile::text(loaded.state(), g.list), text);
        }
    }
}

TEST(GameFile, ARecordOfSeveralPlayersWithNotesAndPragmasComesBackWhole)
{
    // Guards what GCG imports bring: two players, exchanges, passes, notes holding tabs, line
    // ends and backslashes, pragmas and the lexicon; and whose turn it is after them.
    const GcgReadResult gcg = readGcg("#player1 Ann Ann Smith\n#player2 Bob Bob\tJones\n#lexicon SOWPODS\n"
                                      "#title A \\ game\n>Ann: ACTXYZE 8G CAT +10 10\n#note first\tline\n"
                                      "#note second\n>Bob: DGOQRST H7 D.G +5 5\n>Ann: EXYZ?EE 9I eX +11 21\n"
                                      ">Bob: OQRST -QR +0 5\n>Ann: EYZEE - +0 21\n");
    ASSERT_TRUE(gcg.game) << gcg.error.text();
    GameSession s(Language::English, 4);
    s.importGcg(*gcg.game);
    s.setRack("AB CD");
    ASSERT_EQ(s.playerToMove(), 1);
    GameFileError error;
    const auto read = GameFile::read(GameFile::text(s.state(), "SOW"), error);
    ASSERT_TRUE(read) << error.text();
    EXPECT_EQ(read->game, s.state());
    EXPECT_EQ(read->game.record.entries().front().note, "first\tline\nsecond");
    EXPECT_EQ(read->game.record.nextPlayer(), 1);
    EXPECT_EQ(read->game.rack, "AB CD");
}

TEST(GameFile, WritingAndReadingAFileKeepsTheGame)
{
    // Guards the file itself: written whole through the atomic writer, read through the careful
    // reader; a folder is refused as no game file.
    ScratchFolder folder;
    GameSession s(Language::French, 9);
    s.layTile(8, 8, 'E', true);
    s.setRack("AB");
    std::string why;
    ASSERT_TRUE(GameFile::save(folder.path() / "game.mtg", s.state(), "ODS", why)) << why;
    GameFileError error;
    const auto read = GameFile::load(folder.path() / "game.mtg", error);
    ASSERT_TRUE(read) << error.text();
    EXPECT_EQ(read->game, s.state());
    EXPECT_FALSE(GameFile::load(folder.path(), error));
    EXPECT_EQ(error.problem, GameFileProblem::FileNotRegular);
}

TEST(GameFile, ADamagedFileIsRefusedWithItsLine)
{
    // Guards the reader: each fault is named with its line, the first one found.
    GameSession s(Language::French, 3);
    s.layTile(8, 8, 'A', false);
    s.setRack("BC");
    s.playMove(TurnMove::pass());
    const std::string good = GameFile::text(s.state(), "ODS");
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        return at == std::string::npos ? std::string("not found: ") + from : text.replace(at, from.size(), to);
    };
    struct Row {
        const char* what;
        std::string text;
        GameFileProblem problem;
        std::size_t line;
    };
    const std::vector<Row> rows{
        {"no header", with("Motrane game 1", "Motrane game 2"), GameFileProblem::NotGameFile, 1},
        {"an unknown list", with("list\tODS", "list\tXYZ"), GameFileProblem::BadList, 2},
        {"a short board line", with("board\t. . . . . . . A ", "board\t. . . . . . . A"), GameFileProblem::BadBoard, 10},
        {"a square that is no square", with("board\t. . . . . . . A ", "board\t. . . . . . . # "),
         GameFileProblem::BadBoard, 10},
        {"a board line too many", with("rack\t", "board\t. . . . . . . . . . . . . . . \nrack\t"),
         GameFileProblem::Repeated, 18},
        {"a rack of three blanks", with("rack\tBC", "rack\t???"), GameFileProblem::BadRack, 18},
        {"a tile of no set in the bag", with("bag\tA01", "bag\tA99"), GameFileProblem::BadBag, 0},
        {"a tile twice in the bag", with("bag\tA01 A02", "bag\tA01 A01"), GameFileProblem::BadBag, 0},
        {"a move of a player not named", with("move\t1\t1", "move\t1\t2"), GameFileProblem::BadMove, 21},
        {"a total that does not add up", with("\t0\t0\t\n", "\t0\t5\t\n"), GameFileProblem::TotalsDiffer, 21},
        {"whose turn it is wrong", with("turn\t1", "turn\t2"), GameFileProblem::BadTurn, 22},
        {"an unknown line", with("turn\t1", "score\t1\nturn\t1"), GameFileProblem::UnknownLine, 22},
        {"no rack", with("rack\tBC\n", ""), GameFileProblem::Missing, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.text.find("not found"), std::string::npos) << row.text;
        GameFileError error;
        EXPECT_FALSE(GameFile::read(row.text, error));
        EXPECT_EQ(error.problem, row.problem) << error.text();
        EXPECT_EQ(error.line, row.line) << error.text();
    }
    GameFileError error;
    EXPECT_TRUE(GameFile::read(good, error)) << error.text();
}

}  // namespace

}  // namespace motrane::test
