// The game session: one owner for the board, the rack, the bag, the remaining letters, the
// record and its totals, the history, the mode and whether the game is saved; every action one
// call, every change told to the observers.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "TestLists.h"
#include "lexicon/TileSets.h"
#include "solver/AutoPlay.h"
#include "solver/DuplicateRecord.h"
#include "solver/GcgReader.h"
#include "solver/GameSession.h"
#include "solver/MoveSearch.h"
#include "solver/Rack.h"

namespace motrane::test {

namespace {

// A T on C3, as the worked example of the scoring rules lays it.
Board tOnC3()
{
    Board board;
    board.poser(3, 3, 'T', false);
    return board;
}

const Candidate kJeu{"JEU", 2, 2, 'H', 3, 22};

// A session on the T of C3 with the rack JEUX and the words ET, JEU, TE, EUX; saved as it stands.
struct Table {
    WordLists lists;
    GameSession session{Language::French, 7};

    Table()
    {
        fillLists(lists, {"ET", "JEU", "TE", "EUX"});
        session.loadBoard(tOnC3());
        session.setRack("JEUX");
        session.markSaved();
    }
};

// What a test looks at after an action.
struct Expected {
    int tiles;
    std::string rack;
    std::size_t bag;
    std::size_t record;
    std::vector<int> totals;
    bool saved;
    bool undoGivesBack;  // one undo gives back the game as it was before the action
};

struct ActionRow {
    const char* rule;
    std::function<bool(Table&)> act;  // false when the call refused the action
    bool done;
    Expected after;
};

TEST(GameSession, EachActionIsOneCallWithItsOwnEffect)
{
    // Guards the session's actions, each from the same game: what the board, rack, bag, record and
    // totals become, whether the game still counts as saved, and that one undo gives back the game
    // the action started from (a refused action changes nothing at all).
    const std::size_t full = 102;
    const std::vector<ActionRow> rows{
        {"a tile laid by hand is a step, and the game is no longer saved",
         [](Table& t) { return t.session.layTile(1, 1, 'A', false); }, true,
         {2, "JEUX", full, 0, {0}, false, true}},
        {"a tile on a square taken is refused", [](Table& t) { return t.session.layTile(3, 3, 'A', false); }, false,
         {1, "JEUX", full, 0, {0}, true, false}},
        {"a tile taken off", [](Table& t) { return t.session.removeTile(3, 3); }, true,
         {0, "JEUX", full, 0, {0}, false, true}},
        {"a blank switched", [](Table& t) { return t.session.switchBlank(3, 3); }, true,
         {1, "JEUX", full, 0, {0}, false, true}},
        {"a word typed letter by letter is one step",
         [](Table& t) {
             t.session.typeWord(3, 4, true, "T");
             return t.session.typeWord(3, 4, true, "TE") == 2;
         },
         true, {3, "JEUX", full, 0, {0}, false, true}},
        {"Enter after a typed word makes it a move of the record, its tiles off the rack",
         [](Table& t) {
             t.session.typeWord(2, 2, true, "JEU");
             return t.session.confirmWord(t.lists).problem == HandMoveProblem::None;
         },
         true, {4, "X", full, 1, {22}, false, true}},
        {"a candidate played lays its tiles from the rack and counts its points",
         [](Table& t) { return t.session.playCandidate(kJeu); }, true, {4, "X", full, 1, {22}, false, true}},
        {"a row that does not fit changes nothing",
         [](Table& t) { return t.session.playCandidate(Candidate{"ZEBU", 2, 2, 'H', 4, 30}); }, false,
         {1, "JEUX", full, 0, {0}, true, false}},
        {"a pass is a line of the record and nothing else", [](Table& t) { return t.session.playMove(TurnMove::pass()); },
         true, {1, "JEUX", full, 1, {0}, false, true}},
        {"an exchange of tiles typed by hand, which never came out of the bag, is refused",
         [](Table& t) { return t.session.playMove(TurnMove::exchange("JX")); }, false,
         {1, "JEUX", full, 0, {0}, true, false}},
        {"an exchange of a tile the rack lacks is refused",
         [](Table& t) { return t.session.playMove(TurnMove::exchange("Z")); }, false,
         {1, "JEUX", full, 0, {0}, true, false}},
        {"Tirage completes the rack from the bag", [](Table& t) {
             t.session.draw();
             return true;
         }, true, {1, "", full - 3, 0, {0}, false, true}},
        {"Vider le plateau empties board, rack and record, and the game is no longer saved",
         [](Table& t) {
             t.session.clearBoard();
             return true;
         },
         true, {0, "", full, 0, {0}, false, true}},
        {"a rack typed is a change but no step", [](Table& t) {
             t.session.setRack("AB");
             return true;
         }, true, {1, "AB", full, 0, {0}, false, false}},
        {"a change of word list empties the board, and the game counts as saved",
         [](Table& t) {
             t.session.layTile(1, 1, 'A', false);
             t.session.listChanged();
             return true;
         },
         true, {0, "", full, 0, {0}, true, false}},
    };
    for (const ActionRow& row : rows) {
        SCOPED_TRACE(row.rule);
        Table t;
        const GameState before = t.session.state();
        EXPECT_EQ(row.act(t), row.done);
        const GameSession& s = t.session;
        EXPECT_EQ(s.plateau().tileCount(), row.after.tiles);
        if (row.after.rack.empty() && row.after.bag != full) {
            EXPECT_EQ(s.pioche().size(), 7u);  // drawn
        } else {
            EXPECT_EQ(s.pioche(), row.after.rack);
        }
        EXPECT_EQ(s.bag().size(), row.after.bag);
        EXPECT_EQ(s.record().size(), row.after.record);
        EXPECT_EQ(s.totals(), row.after.totals);
        EXPECT_EQ(s.PartieSauvee(), row.after.saved);
        EXPECT_EQ(s.restantes(), remainingLetters(s.plateau(), Language::French));
        if (!row.done) {
            EXPECT_EQ(s.state(), before);
        }
        if (row.after.undoGivesBack) {
            ASSERT_TRUE(t.session.undo());
            EXPECT_EQ(s.state(), before);
            EXPECT_TRUE(s.PartieSauvee());
            ASSERT_TRUE(t.session.redo());
            EXPECT_EQ(s.plateau().tileCount(), row.after.tiles);
        }
    }
}

TEST(GameSession, AnExchangePutsItsTilesBackAfterTheNewDraw)
{
    // Guards exchanges: the rack is completed from the bag, then the tiles exchanged go back in;
    // the record keeps them ('?' for a blank) and how many; undo gives back rack and bag; with
    // fewer than seven tiles in the bag no exchange is allowed.
    GameSession s(Language::French, 12);
    s.draw();
    const GameState drawn = s.state();
    ASSERT_EQ(drawn.bag.size(), 95u);
    const std::string tiles = drawn.rack.substr(0, 3);
    ASSERT_TRUE(s.playMove(TurnMove::exchange(tiles)));
    EXPECT_EQ(s.pioche().size(), 7u);
    EXPECT_EQ(s.bag().size(), 95u);
    const RecordEntry& entry = s.record().entries().back();
    EXPECT_EQ(entry.kind, MoveKind::Exchange);
    EXPECT_EQ(entry.word, recordRack(tiles));
    EXPECT_EQ(entry.exchanged, 3);
    EXPECT_EQ(entry.rack, recordRack(drawn.rack));
    EXPECT_EQ(s.totals(), (std::vector<int>{0}));
    // The tiles exchanged are in the bag again, at its end.
    std::string back;
    for (std::size_t i = s.bag().size() - 3; i < s.bag().size(); ++i)
        back += tileLetter(s.bag()[i]) == '?' ? ' ' : tileLetter(s.bag()[i]);
    EXPECT_EQ(back, tiles);
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(s.state(), drawn);

    GameSession late(Language::French, 12);
    late.useDrawBag(DrawBag(3));
    for (int i = 0; i < 14; ++i) {
        late.draw();
        late.setRack("");
    }
    late.draw();
    ASSERT_EQ(late.bag().size(), 0u);
    EXPECT_FALSE(late.playMove(TurnMove::exchange(late.pioche().substr(0, 1))));
}

TEST(GameSession, ObserversHearWhatChangedOnceACall)
{
    // Guards the observers: each call that changes something is told once, with the parts it
    // changed; a call that changes nothing is not told; an observer taken off hears nothing more.
    Table t;
    std::vector<SessionChange> heard;
    const std::size_t id = t.session.addObserver([&](SessionChange c) { heard.push_back(c); });
    t.session.setRack("JEUX");
    EXPECT_TRUE(heard.empty());
    t.session.setRack("AB");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(touches(heard[0], SessionChange::Rack));
    EXPECT_TRUE(touches(heard[0], SessionChange::Saved));
    EXPECT_FALSE(touches(heard[0], SessionChange::Board));
    heard.clear();
    t.session.layTile(8, 8, 'E', true);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(touches(heard[0], SessionChange::Board | SessionChange::Remaining | SessionChange::History));
    EXPECT_FALSE(touches(heard[0], SessionChange::Saved));  // it was unsaved already
    heard.clear();
    t.session.markSaved();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], SessionChange::Saved);
    t.session.removeObserver(id);
    t.session.clearBoard();
    EXPECT_EQ(heard.size(), 1u);
}

TEST(GameSession, UndoBackToTheSavedGameCountsAsSavedAndARackTypedComesBackWithRedo)
{
    // Guards "saved": the game as last saved, whatever path leads back to it; and the rack typed
    // after the last step, which undo keeps for redo.
    Table t;
    GameSession& s = t.session;
    s.layTile(1, 1, 'A', false);
    s.markSaved();
    s.layTile(2, 1, 'B', false);
    EXPECT_FALSE(s.PartieSauvee());
    s.undo();
    EXPECT_TRUE(s.PartieSauvee());
    s.redo();
    s.setRack("XYZ");
    s.undo();
    EXPECT_EQ(s.pioche(), "JEUX");
    s.redo();
    EXPECT_EQ(s.pioche(), "XYZ");
    EXPECT_EQ(s.plateau().tileCount(), 3);
}

TEST(GameSession, ScoresFollowTheRecordForEveryPlayer)
{
    // Guards the stale "Score:": the totals are the record's, for each player, after moves
    // played, a clear, an import of a game of two players, and a jump back in its record.
    GameSession s(Language::English, 3);
    const GcgReadResult read = readGcg("#player1 Ann Ann\n#player2 Bob Bob\n>Ann: ACTXYZE 8G CAT +10 10\n"
                                       ">Bob: DGOQRST H7 D.G +5 5\n>Ann: EXYZ?EE 9I eX +11 21\n");
    ASSERT_TRUE(read.game) << read.error.text();
    s.importGcg(*read.game);
    EXPECT_EQ(s.totals(), (std::vector<int>{21, 5}));
    EXPECT_EQ(s.playerToMove(), 1);
    EXPECT_TRUE(s.PartieSauvee());
    ASSERT_TRUE(s.goToEntry(1));
    EXPECT_EQ(s.totals(), (std::vector<int>{10, 5}));
    EXPECT_EQ(s.playerToMove(), 0);
    // A move played now is Ann's, with Ann's total.
    s.setRack("ZYX");
    ASSERT_TRUE(s.playMove(TurnMove::pass()));
    EXPECT_EQ(s.record().entries().back().player, 0);
    EXPECT_EQ(s.playerToMove(), 1);
    s.clearBoard();
    EXPECT_EQ(s.totals(), (std::vector<int>{0}));
}

TEST(GameSession, TheBagIsTheTileSetOfTheGamesLanguage)
{
    // Guards the English bag: a session in English, automatic play in English and a switch of
    // language all draw from the 100 English tiles, never from the French 102.
    GameSession english(Language::English, 1);
    EXPECT_EQ(english.bag(), tileNames(Language::English));
    english.startAutoPlay();
    EXPECT_EQ(english.bag().size(), 100u);
    GameSession french(Language::French, 1);
    EXPECT_EQ(french.bag().size(), 102u);
    french.layTile(8, 8, 'K', false);
    french.setLanguage(Language::English);
    EXPECT_EQ(french.bag().size(), 99u);  // the English set less the K in play
    EXPECT_EQ(french.restantes().size(), 99u);
    EXPECT_EQ(std::count(french.bag().begin(), french.bag().end(), "K01"), 0);
    // The history starts again from the switch, the board kept.
    EXPECT_FALSE(french.canUndo());
    EXPECT_EQ(french.plateau().tileCount(), 1);

    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    DrawBag bag(5);  // a bag of the French set: the game refills it with its own
    const AutoPlay::Outcome game = AutoPlay(search, Language::English).play(bag);
    std::map<char, int> used;
    for (int y = 1; y <= Board::kSize; ++y) {
        for (int x = 1; x <= Board::kSize; ++x) {
            if (!game.board.isEmpty(x, y))
                ++used[game.board.isBlank(x, y) ? '?' : game.board.letter(x, y)];
        }
    }
    for (const char c : game.rack)
        ++used[c == ' ' ? '?' : c];
    for (const auto& [letter, count] : used)
        EXPECT_LE(count, tileCount(letter, Language::English)) << letter;
}

// Plays an automatic game through the session as the window does: draw, search, the best row.
void playAutomatically(GameSession& s, MoveSearch& search)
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
        if (s.bag().empty() || !best)
            s.stopAutoPlay();
    }
}

TEST(GameSession, AutomaticPlayIsTheEnginesGameAndUndoTakesBackAWholeTurn)
{
    // Guards automatic play in the session: the same draws give the engine's game, turn for turn
    // and point for point; undo after the last turn gives back the board, the rack and the bag
    // from before that turn's draw.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "ODS"));
    MoveSearch search(lists);
    GameSession s(Language::French, 1);
    s.useDrawBag(DrawBag(11));
    ASSERT_NO_FATAL_FAILURE(playAutomatically(s, search));
    DrawBag bag(11);
    const AutoPlay::Outcome game = AutoPlay(search, Language::French).play(bag);
    ASSERT_EQ(s.record().size(), game.turns.size());
    for (std::size_t i = 0; i < game.turns.size(); ++i)
        EXPECT_EQ(s.record().entries()[i].points, game.turns[i].points) << "turn " << i + 1;
    EXPECT_EQ(s.totals(), (std::vector<int>{game.score}));
    EXPECT_EQ(s.plateau(), game.board);
    EXPECT_EQ(s.record().players.front().nick, GameSession::kAutoPlayNick);
    EXPECT_EQ(s.mode(), GameMode::Free);

    const std::size_t bagAfter = s.bag().size();
    ASSERT_TRUE(s.undo());
    EXPECT_GT(s.bag().size(), bagAfter);
    EXPECT_EQ(s.totals(), (std::vector<int>{game.score - game.turns.back().points}));
    EXPECT_EQ(s.record().size(), game.turns.size() - 1);
    EXPECT_EQ(s.recordInView().size(), game.turns.size());
}

TEST(GameSession, ADuplicateGameIsPlayedOnTheSessionsBoard)
{
    // Guards the duplicate mode: the board and rack of each turn are the game's; tiles laid by
    // hand are the answer; the game's tiles cannot be taken off; nothing is undone; a clear and
    // a draw are refused; "Retour au sac" leaves the tops as a free game whose record they are.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "ODS"));
    MoveSearch search(lists);
    GameSession s(Language::French, 1);
    s.layTile(1, 1, 'Z', false);
    s.playDuplicate(std::make_unique<DuplicateGame>(search, lists, Language::French, 42));
    ASSERT_EQ(s.mode(), GameMode::Duplicate);
    const DuplicateGame& game = *s.duplicate();
    EXPECT_TRUE(s.duplicatePlaying());
    EXPECT_EQ(s.plateau(), game.board());
    EXPECT_EQ(s.pioche(), game.current()->rack);
    EXPECT_TRUE(s.PartieSauvee());
    const DuplicateTurn first = *game.current();
    ASSERT_TRUE(first.top);
    for (const PlacedTile& tile : first.topTiles)
        ASSERT_TRUE(s.layTile(tile.x, tile.y, tile.letter, tile.blank));
    EXPECT_FALSE(s.canUndo());
    s.clearBoard();
    s.draw();
    EXPECT_EQ(s.tilesLaidThisTurn().size(), first.topTiles.size());
    const auto answered = s.submitDuplicate();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answered->topFound());
    EXPECT_EQ(s.plateau(), game.board());
    EXPECT_EQ(s.pioche(), game.current()->rack);
    EXPECT_FALSE(s.PartieSauvee());
    const PlacedTile& kept = first.topTiles.front();
    EXPECT_TRUE(s.protects(kept.x, kept.y));
    EXPECT_FALSE(s.removeTile(kept.x, kept.y));

    s.stopDuplicate();
    EXPECT_FALSE(s.duplicatePlaying());
    EXPECT_FALSE(s.answerDuplicate(DuplicateProposal::pass()));
    s.leaveDuplicate();
    EXPECT_EQ(s.mode(), GameMode::Free);
    EXPECT_EQ(s.record().size(), 1u);
    EXPECT_EQ(s.totals(), (std::vector<int>{first.top->points}));
    EXPECT_TRUE(s.removeTile(kept.x, kept.y));
}

TEST(GameSession, ReplacingTheGameEndsAutomaticPlayAndADuplicateGame)
{
    // Guards the mode: loading a game or a board, importing one, or a change of list ends the
    // game that was being played, whatever it was.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "ODS"));
    MoveSearch search(lists);
    const std::vector<std::pair<const char*, std::function<void(GameSession&)>>> replacing{
        {"a board loaded", [](GameSession& s) { s.loadBoard(tOnC3()); }},
        {"a game loaded", [](GameSession& s) { s.loadGame(GameState{tOnC3(), "AB", {}, {}, {}}); }},
        {"a word list changed", [](GameSession& s) { s.listChanged(); }},
    };
    for (const auto& [what, replace] : replacing) {
        SCOPED_TRACE(what);
        GameSession s(Language::French, 2);
        s.playDuplicate(std::make_unique<DuplicateGame>(search, lists, Language::French, 5));
        replace(s);
        EXPECT_EQ(s.mode(), GameMode::Free);
        EXPECT_EQ(s.duplicate(), nullptr);
        EXPECT_TRUE(s.PartieSauvee());
        s.startAutoPlay();
        replace(s);
        EXPECT_EQ(s.mode(), GameMode::Free);
    }
}

TEST(DuplicateNotation, EveryAnswerIsWrittenInTheNotationOfItsDirection)
{
    // Guards the duplicate record's notation: row first across, column first down, refused
    // answers too (once "ZEST K6" for a word laid from K6 downwards).
    auto tiles = [](std::initializer_list<ProposedTile> t) { return DuplicateProposal::laid(t); };
    struct Row {
        const char* what;
        DuplicateProposal proposal;
        ProposalVerdict verdict;
        std::string written;
    };
    ProposalVerdict refused;
    refused.fault = ProposalFault::NotOnRack;
    ProposalVerdict downWord;
    downWord.fault = ProposalFault::None;
    downWord.laid = "ZEsT";
    downWord.move = Candidate{"ZEST", 6, 11, 'V', 4, 30};
    ProposalVerdict pass;
    const std::vector<Row> rows{
        {"accepted down", tiles({{6, 11, 'Z', false}}), downWord, "ZEsT 6K"},
        {"refused, laid down", tiles({{6, 13, 'S', false}, {6, 11, 'Z', false}, {6, 12, 'E', false}, {6, 14, 'T', false}}),
         refused, "ZEST 6K"},
        {"refused, laid across", tiles({{7, 11, 'E', false}, {6, 11, 'Z', false}, {8, 11, 'S', true}}), refused,
         "ZEs K6"},
        {"refused, one tile", tiles({{6, 11, 'Z', false}}), refused, "Z K6"},
        {"refused, written down", DuplicateProposal::written("ZEST", 6, 11, 'V'), refused, "ZEST 6K"},
        {"refused, written across", DuplicateProposal::written("ZEST", 6, 11, 'H'), refused, "ZEST K6"},
        {"a pass", DuplicateProposal::pass(), pass, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DuplicateTurn turn;
        turn.answered = true;
        turn.proposed = row.proposal;
        turn.verdict = row.verdict;
        EXPECT_EQ(answerNotation(turn), row.written);
    }
}

}  // namespace

}  // namespace motrane::test
