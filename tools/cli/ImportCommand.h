#pragma once

namespace motrane::cli {

inline constexpr const char* kImportUsage =
    "usage: motrane-cli import [--dir DIR] --list ODS|SOW|TWL FILE\n"
    "       motrane-cli import --into DICOS --list ODS|SOW|TWL FILE\n"
    "  FILE holds one word per line, in any case, with LF or CR LF line ends; lines that are not\n"
    "  2 to 15 letters A to Z are skipped and counted, duplicates are counted once.\n"
    "  The list is written where Motrane keeps the user's lists (beside the program when it runs\n"
    "  portable, else under $XDG_DATA_HOME/motrane/Dicos), or, with --into, as DICOS/<list folder>.\n";

inline constexpr const char* kRestoreUsage = "usage: motrane-cli restore [--dir DIR] --list ODS|SOW|TWL\n"
                                             "  goes back to the list shipped with Motrane, dropping the imported one\n";

inline constexpr const char* kIndexUsage = "usage: motrane-cli index [--dir DIR] --list ODS|SOW|TWL [--into FOLDER]\n"
                                           "  makes the index image of the list the board solver reads at start-up,\n"
                                           "  in the list's index folder or in FOLDER\n";

// motrane-cli import: a word list of one's own in place of the bundled one.
int runImport(int argc, char** argv);
// motrane-cli restore: back to the bundled list.
int runRestore(int argc, char** argv);
// motrane-cli index: the index image of a list, made now.
int runIndex(int argc, char** argv);

}  // namespace motrane::cli
