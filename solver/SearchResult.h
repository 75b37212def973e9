#pragma once

#include <string>
#include <vector>

#include "solver/Candidate.h"

namespace motrane {

// The candidate list that a search leaves behind.
struct SearchResult {
    std::vector<Candidate> rows;  // points highest first, then words A to Z, then search order
    int scoremax = 0;             // the best points (0 when nothing scored more than 0)
    std::string best_mot;         // the first word, in search order, that reached scoremax
    // What the status line counts: the rows, or on an empty board the words (each opening word
    // is listed twice, across and down).
    int found = 0;
    bool noLetters = false;       // the rack held nothing but blanks: no search was run
    bool stopped = false;         // a stop was asked for: the rows are those found until then
    bool indexNotKept = false;    // this search built the word index, too large to keep for the next start
};

}  // namespace motrane
