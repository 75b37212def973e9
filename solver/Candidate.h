#pragma once

#include <array>
#include <string>

namespace motrane {

// One row of the candidate list: a move and its points. `x`, `y` name the word's first square.
struct Candidate {
    std::string word;    // in capitals; a letter laid with a blank shows as that letter
    int x = 0;           // column 1..15
    int y = 0;           // row 1..15 (A..O)
    char direction = 'H';  // 'H' across (towards larger x), 'V' down (towards larger y)
    int length = 0;
    int points = 0;

    // The six texts of the row: word, row letter, column number, "H"/"V", length, points.
    std::array<std::string, 6> texts() const;

    friend bool operator==(const Candidate&, const Candidate&) = default;
};

}  // namespace motrane
