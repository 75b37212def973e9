#pragma once

namespace motrane::cli {

inline constexpr const char* kDuplicateUsage =
    "usage: motrane-cli duplicate [--dir DIR] --list ODS|SOW|TWL --seed N [--check FILE] [--save FILE] [--gcg FILE]\n"
    "       motrane-cli duplicate [--dir DIR] --load FILE [--save FILE] [--gcg FILE]\n";

// motrane-cli duplicate: a duplicate game, the tops alone or beside a player's answers.
int runDuplicate(int argc, char** argv);

}  // namespace motrane::cli
