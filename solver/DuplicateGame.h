#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/DrawBag.h"
#include "solver/Proposal.h"

namespace motrane {

class MoveSearch;
class WordLists;

// What a player answers to a turn: a pass, the tiles laid on the board, or a move written as
// the candidate list shows one (word, first square, direction).
struct DuplicateProposal {
    enum class Kind { Pass, Tiles, Written };
    Kind kind = Kind::Pass;
    std::vector<ProposedTile> tiles;  // Tiles
    std::string word;                 // Written: lower case for the letters of blanks, "?" a blank without one
    int x = 0;
    int y = 0;
    char direction = 'H';

    static DuplicateProposal pass() { return {}; }
    static DuplicateProposal laid(std::vector<ProposedTile> tiles);
    static DuplicateProposal written(std::string word, int x, int y, char direction);

    friend bool operator==(const DuplicateProposal&, const DuplicateProposal&) = default;
};

// One turn of a duplicate game.
struct DuplicateTurn {
    int number = 0;
    std::vector<std::string> rejected;  // racks drawn and put back whole by the vowel-consonant rule, in order
    std::string rack;                   // the rack as drawn: the tiles kept, then those drawn; a space is a blank
    std::optional<Candidate> top;       // none when the rack plays nothing, which ends the game
    std::vector<PlacedTile> topTiles;   // the tiles the top lays, each blank where it scores most
    std::string topLaid;                // the top's word, the letters of blanks in lower case
    int topTotal = 0;                   // the tops' points up to this turn, this one included

    bool answered = false;              // the player has proposed or passed
    DuplicateProposal proposed;
    ProposalVerdict verdict;            // the check of the proposal, with its points
    int playerTotal = 0;                // the player's points up to this turn, this one included

    // The player scored as much as the top.
    bool topFound() const { return answered && top && verdict.accepted() && verdict.points >= top->points; }
};

// The figures of a game so far.
struct DuplicateSummary {
    int turns = 0;        // turns answered
    int playerTotal = 0;
    int topTotal = 0;     // the tops of the turns answered
    int topsFound = 0;

    // The player's total as a share of the tops' total, in tenths of a percent, rounded down;
    // 0 when the tops scored nothing.
    int permille() const;

    friend bool operator==(const DuplicateSummary&, const DuplicateSummary&) = default;
};

// A duplicate game: every turn the player and the machine face the same rack; whatever the
// player proposes, the top is played, and its tiles leave the rack. The top is the highest-scoring
// move the search lists, its blanks laid where they score most; equal points go to the word first
// in alphabetical order, then to the move the search lists first. The bag holds the tile set of
// the game's language; the game number (seed) fixes every draw, so a number and a word list
// always give the same game.
class DuplicateGame {
public:
    // Playing: a turn waits for the player. NoValidRack: no rack meeting the vowel-consonant rule
    // can be drawn from the bag and the tiles left. NoMove: the last turn's rack plays nothing.
    enum class End { Playing, NoValidRack, NoMove };

    // After this many rejected racks in a row the game ends as if no valid rack could be drawn.
    static constexpr int kMaxRejections = 1000;

    // Starts game `seed` with the tiles and letter values of `language` on `lists`, which
    // `search` searches; both must outlive the game. The first turn is drawn and its top found.
    DuplicateGame(MoveSearch& search, const WordLists& lists, Language language, std::uint64_t seed);

    std::uint64_t seed() const { return seed_; }
    Language language() const { return language_; }
    End end() const { return end_; }
    bool over() const { return end_ != End::Playing; }

    // The board the turn being played is played on: the tops of the turns before it.
    const Board& board() const { return board_; }
    // Every turn drawn; while the game runs the last one is being played. After a NoMove end the
    // last one is the turn whose rack plays nothing, never answered.
    const std::vector<DuplicateTurn>& turns() const { return turns_; }
    // The turn being played (or the last turn drawn, once the game is over); nullptr before any.
    const DuplicateTurn* current() const { return turns_.empty() ? nullptr : &turns_.back(); }
    // The tiles in the bag, a blank as "?".
    std::string bagLetters() const;
    // The tiles the last top left on the rack that no turn took (a space is a blank): empty while
    // a turn is played, as they are on its rack; the tiles left over once no valid rack can be drawn.
    const std::string& kept() const { return left_; }

    // Answers the turn being played: checks and scores the proposal on the turn's board and rack,
    // plays the top, and draws the next turn. Returns the turn answered; nullopt once the game is
    // over (nothing changes then).
    std::optional<DuplicateTurn> propose(const DuplicateProposal& proposal);

    DuplicateSummary summary() const;

private:
    void drawTurn();

    MoveSearch& search_;
    const WordLists& lists_;
    Language language_;
    std::uint64_t seed_;
    DrawBag bag_;
    Board board_;
    std::string left_;  // the tiles kept on the rack for the next turn
    std::vector<DuplicateTurn> turns_;
    End end_ = End::Playing;
};

}  // namespace motrane
