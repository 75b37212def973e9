/*
 * Declares the endgame subcommand and its usage text, which also documents what it prints: a best
 * row, one row per move of the best line and, with --scores, the scores before and after that
 * line.
 */
#pragma once

namespace motrane::cli {

// The output format described here must stay in step with what runEndgame writes, in field order
// and tab separators, since it is the only description users get.
inline constexpr const char* kEndgameUsage =
    "usage: motrane-cli endgame [--dir DIR] --list ODS|SOW|TWL --board FILE.mtp --rack TEXT [--other TEXT]\n"
    "                           [--time SECONDS] [--scores A,B]\n"
    "  Solves the endgame once the bag is empty: both sides' moves searched to the end of the game.\n"
    "  --rack is the side to move's, --other the opponent's (the tiles neither on the board nor on\n"
    "  --rack when left out); in a rack a space or '?' is a blank. --time stops the search after\n"
    "  SECONDS and gives the best found so far; --scores gives both scores, the side to move first.\n"
    "  Prints best<TAB>WORD<TAB>ROW<TAB>COL<TAB>DIR<TAB>POINTS<TAB>VALUE<TAB>complete|partial, where\n"
    "  VALUE is the spread the side to move gains from now to the end with best play by both, racks\n"
    "  counted at the end; then one line per move of the best line:\n"
    "  line<TAB>N<TAB>SIDE<TAB>WORD<TAB>ROW<TAB>COL<TAB>DIR<TAB>POINTS<TAB>TILES (SIDE 1 for the side to\n"
    "  move, 2 for the other; TILES the tiles laid, a blank in lower case); a pass is PASS - - - 0 -.\n"
    "  With --scores, last: scores<TAB>A<TAB>B and final<TAB>A2<TAB>B2 after the best line.\n";

// motrane-cli endgame: the exact best move once the bag is empty, and the best line.
int runEndgame(int argc, char** argv);

}  // namespace motrane::cli
