#pragma once

namespace motrane::cli {

inline constexpr const char* kFindUsage =
    "usage: motrane-cli find [--dir DIR] --list ODS|SOW|TWL [--rack LETTERS] [--jokers 0|1|2]\n"
    "                        [--letter1 L --pos1 any|start:N|end:N] [--letter2 L --pos2 any|start:N|end:N]\n"
    "                        [--seq LETTERS --seqpos any|start:N|end:N] [--length all|longest|N]\n";

// motrane-cli find: every word the rack, the jokers and the constraints allow, as the word finder
// window lists them (one "L<TAB>WORD<TAB>SCORE" line per word, then a totals line).
int runFind(int argc, char** argv);

}  // namespace motrane::cli
