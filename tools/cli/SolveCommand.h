#pragma once

#include <optional>
#include <string>

#include "solver/LengthChoice.h"

namespace motrane::cli {

inline constexpr const char* kSolveUsage =
    "usage: motrane-cli solve [--dir DIR] --list ODS|SOW|TWL [--board FILE.mtp] --rack TEXT "
    "[--length all|longest|N|A-B]\n";

// motrane-cli solve: the moves the rack allows on a board, best first.
int runSolve(int argc, char** argv);

// "all", "longest", "N" or "A-B" (lengths 2..15); nullopt for anything else.
std::optional<LengthChoice> parseLengthChoice(const std::string& text);

}  // namespace motrane::cli
