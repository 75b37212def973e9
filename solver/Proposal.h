#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/Placement.h"

namespace motrane {

class WordLists;

// One tile a player lays on the board as part of a proposal.
struct ProposedTile {
    int x = 0;
    int y = 0;
    char letter = 0;  // A..Z; for a blank the letter it stands for ('?' or 0: none given)
    bool blank = false;

    friend bool operator==(const ProposedTile&, const ProposedTile&) = default;
};

// Why a proposal scores nothing. The first fault found, in this order, is the one reported.
enum class ProposalFault {
    None,                // accepted
    Pass,                // no tile laid
    OffBoard,            // a tile off the board (x, y)
    SquareTaken,         // a tile on a square that already holds one (x, y)
    BoardLetterDiffers,  // the written word has another letter where the board has `letter` (x, y)
    NoTileLaid,          // the written word lies wholly on board letters
    NotWholeWord,        // the written word is part of the longer `word` on its line
    BlankWithoutLetter,  // a blank that stands for no letter (x, y)
    BadLetter,           // `letter` is not a letter (x, y)
    NotOnRack,           // the rack lacks `letter` ('?' for a blank)
    NotInLine,           // the tiles are not on one row or one column
    Gap,                 // an empty square between the tiles (x, y)
    NotOnCentre,         // the first move does not cover the centre square H8
    NotJoined,           // no tile touches a tile already on the board
    NoWord,              // the tiles form no word of two letters or more
    UnknownWord,         // `words` not in the word list
};

// What the check of a proposal found.
struct ProposalVerdict {
    ProposalFault fault = ProposalFault::Pass;
    int points = 0;                 // the move's points when accepted, else 0
    Candidate move;                 // the main word as a candidate row, once the tiles lie in one line
    std::string laid;               // the main word with the letters of blanks in lower case
    std::vector<std::string> words; // UnknownWord: the words formed that are not in the list
    std::string word;               // NotWholeWord: the whole word on the line
    int x = 0, y = 0;               // the square concerned, where the fault names one
    char letter = 0;                // BadLetter, NotOnRack, BoardLetterDiffers: the letter concerned

    bool accepted() const { return fault == ProposalFault::None; }
};

// Checks and scores the tiles a player laid on `board` from `rack` (letters, a space or "?" for a
// blank): the tiles must come from the rack, lie on empty squares of one line with no empty
// square between them, touch the board's tiles (cover H8 on an empty board), and every word they
// form must be in `lists`. Points are the move search's own for that move.
ProposalVerdict checkProposal(const Board& board, std::string_view rack, const WordLists& lists, Language language,
                              const std::vector<ProposedTile>& tiles);

// The same for a move written as the candidate list shows it: `word` from square (x, y) along
// `direction` ('H' or 'V'), board letters included. A letter in lower case is a blank standing
// for that letter, "?" a blank standing for none; on a square holding a tile the case is not
// read. The word must be the whole run of letters on its line.
ProposalVerdict checkProposedWord(const Board& board, std::string_view rack, const WordLists& lists,
                                  Language language, std::string_view word, int x, int y, char direction);

// The word of `row` once `tiles` are laid on `board`, with the letters of blanks (laid now or
// already on the board) in lower case.
std::string laidWord(const Board& board, const Candidate& row, const std::vector<PlacedTile>& tiles);

}  // namespace motrane
