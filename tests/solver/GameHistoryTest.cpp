// The undo and redo history of a game: steps back and forth, redo forgotten after a new step,
// a bounded number of steps, a clear undone, record rows leading to their steps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/GameHistory.h"

namespace motrane {

namespace {

// A state told apart by its rack, with `moves` record entries of player 0.
GameState state(const std::string& rack, int moves = 0)
{
    GameState s;
    s.rack = rack;
    s.record.players = {Player{"Me", ""}};
    for (int i = 0; i < moves; ++i) {
        RecordEntry e;
        e.word = std::to_string(i);
        e.points = 10;
        s.record.add(e);
    }
    return s;
}

TEST(GameHistory, UndoAndRedoWalkTheStepsAndStopAtEitherEnd)
{
    // Guards undo/redo: each goes one step, both stay put at the ends, and say whether they can.
    GameHistory history(state("A"));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    history.push(StepKind::TileLaid, state("B"));
    history.push(StepKind::MovePlayed, state("C"));
    EXPECT_EQ(history.undoKind(), StepKind::MovePlayed);
    EXPECT_EQ(history.undo().rack, "B");
    EXPECT_EQ(history.redoKind(), StepKind::MovePlayed);
    EXPECT_EQ(history.undo().rack, "A");
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undo().rack, "A");
    EXPECT_EQ(history.redo().rack, "B");
    EXPECT_EQ(history.redo().rack, "C");
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.redo().rack, "C");
    EXPECT_EQ(history.currentKind(), StepKind::MovePlayed);
}

TEST(GameHistory, NewStepAfterUndoForgetsWhatRedoWouldHaveBroughtBack)
{
    // Guards push: a step taken after an undo starts a new line of steps.
    GameHistory history(state("A"));
    history.push(StepKind::TileLaid, state("B"));
    history.push(StepKind::TileLaid, state("C"));
    history.undo();
    history.undo();
    history.push(StepKind::RackDrawn, state("D"));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(history.undo().rack, "A");
    EXPECT_EQ(history.redo().rack, "D");
}

TEST(GameHistory, AmendKeepsATypedWordOneStep)
{
    // Guards amend: the letters after a word's first change the step instead of adding steps.
    GameHistory history(state(""));
    history.push(StepKind::WordTyped, state("C"));
    history.amend(state("CH"));
    history.amend(state("CHAT"));
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(history.current().rack, "CHAT");
    EXPECT_EQ(history.undo().rack, "");
    EXPECT_EQ(history.redo().rack, "CHAT");
    history.undo();
    history.amend(state("X"));  // changing the start forgets the word
    EXPECT_FALSE(history.canRedo());
}

TEST(GameHistory, KeepsAtMostItsCapacityForgettingTheOldest)
{
    // Guards the memory bound: past the capacity the oldest steps go, the newest stay undoable.
    GameHistory history(state("0"), 5);
    for (int i = 1; i <= 8; ++i)
        history.push(StepKind::TileLaid, state(std::to_string(i)));
    EXPECT_EQ(history.size(), 6u);
    int undone = 0;
    while (history.canUndo()) {
        history.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 5);
    EXPECT_EQ(history.current().rack, "3");
    EXPECT_EQ(history.currentIndex(), 0u);
}

TEST(GameHistory, DefaultCapacityHoldsAWholeLongGame)
{
    // Guards the default bound: a thousand steps can all be undone.
    GameHistory history(state("start"));
    for (int i = 1; i <= 1000; ++i)
        history.push(StepKind::TileLaid, state(std::to_string(i)));
    history.push(StepKind::TileLaid, state("1001"));
    EXPECT_EQ(history.size(), GameHistory::kDefaultCapacity + 1);
    EXPECT_EQ(history.goTo(0).rack, "1");
}

TEST(GameHistory, UndoingAClearGivesTheWholeGameBackRecordIncluded)
{
    // Guards "Vider le plateau" as a step: the board, rack, bag, remaining letters and record return.
    GameState game = state("ABC", 3);
    game.board.poser(8, 8, 'Z', false);
    game.bag = {"A01", "JO2"};
    game.remaining = "?AB";
    GameHistory history(GameState{});
    history.push(StepKind::GameLoaded, game);
    history.push(StepKind::BoardCleared, GameState{});
    EXPECT_TRUE(history.current().board.DebutPartie());
    EXPECT_EQ(history.undoKind(), StepKind::BoardCleared);
    EXPECT_EQ(history.undo(), game);
    EXPECT_EQ(history.redo(), GameState{});
}

TEST(GameHistory, RecordRowsLeadToTheStepRightAfterTheirMove)
{
    // Guards stepAfterEntry: a row's step is the one that added it, hand changes after it aside;
    // going there keeps the later rows in view, and redo goes on from there.
    GameHistory history(state("", 0));
    history.push(StepKind::MovePlayed, state("m0", 1));    // step 1
    history.push(StepKind::TileLaid, state("t", 1));       // step 2
    history.push(StepKind::TileRemoved, state("u", 1));    // step 3
    history.push(StepKind::MovePlayed, state("m1", 2));    // step 4
    history.push(StepKind::AutomaticTurn, state("m2", 3)); // step 5
    const std::vector<std::size_t> expected = {1, 4, 5};
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(history.stepAfterEntry(k), expected[k]) << "entry " << k;
    EXPECT_FALSE(history.stepAfterEntry(3).has_value());

    EXPECT_EQ(history.goTo(*history.stepAfterEntry(0)).rack, "m0");
    EXPECT_EQ(history.recordInView().size(), 3u);
    EXPECT_EQ(history.stepAfterEntry(2), 5u);
    EXPECT_EQ(history.redo().rack, "t");
    EXPECT_EQ(history.undo().rack, "m0");
    EXPECT_EQ(history.undo().rack, "");
}

TEST(GameHistory, AClearStartsAnotherRecordInView)
{
    // Guards recordInView across a clear: before the clear the old game's rows show, after it the new game's.
    GameHistory history(state("", 0));
    history.push(StepKind::MovePlayed, state("a", 1));
    history.push(StepKind::MovePlayed, state("b", 2));
    history.push(StepKind::BoardCleared, state("", 0));
    history.push(StepKind::MovePlayed, state("c", 1));
    EXPECT_EQ(history.recordInView().size(), 1u);
    EXPECT_EQ(history.stepAfterEntry(0), 4u);
    history.goTo(1);
    EXPECT_EQ(history.recordInView().size(), 2u);
    EXPECT_EQ(history.stepAfterEntry(1), 2u);
}

TEST(GameHistory, RowsAddedBeforeTheOldestKeptStepLeadNowhere)
{
    // Guards stepAfterEntry once steps are forgotten: no step is offered for a move no longer kept.
    GameHistory history(state("", 0), 2);
    history.push(StepKind::MovePlayed, state("a", 1));
    history.push(StepKind::MovePlayed, state("b", 2));
    history.push(StepKind::MovePlayed, state("c", 3));
    EXPECT_FALSE(history.stepAfterEntry(0).has_value());
    EXPECT_EQ(history.stepAfterEntry(1), 1u);
    EXPECT_EQ(history.stepAfterEntry(2), 2u);
}

}  // namespace

}  // namespace motrane
