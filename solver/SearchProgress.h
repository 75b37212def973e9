#pragma once

#include <string>

namespace motrane {

// Which of its searches a move search is running: words through or along the tiles on the
// board, or whole words of the rack alone (beside the tiles, or the opening move).
enum class SearchPhase { CrossingWords, WholeWords };

// Where a running move search stands, as its status line tells the player.
struct SearchProgress {
    double done = 0;  // the share of the work done, 0..1
    SearchPhase phase = SearchPhase::CrossingWords;
    // The word length the status names: that of the move found last in this phase, or the
    // longest the phase looks for while it has found none. The search looks for every length at
    // once, so this is the length of what it finds, not of a list it walks.
    int length = 0;
    // The moves counted so far: the crossing moves while those are searched, then every move of
    // the list; on an empty board the opening words (each listed twice, across and down).
    int found = 0;
    int scoremax = 0;      // the best points so far (0 while nothing scored more)
    std::string best_mot;  // the first word, in the list's search order, that reached them
};

}  // namespace motrane
