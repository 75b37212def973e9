/*
 * Turns a candidate into its six display texts, the row shown as a letter.
 */
#include "solver/Candidate.h"

#include "solver/Board.h"

namespace motrane {

std::array<std::string, 6> Candidate::texts() const
{
    return {word, std::string(1, rowLetter(y)), std::to_string(x), std::string(1, direction),
            std::to_string(length), std::to_string(points)};
}

}  // namespace motrane
