/*
 * Dispatches motrane-cli to one subcommand: argv[1] is matched by name against kCommands, and the
 * matching entry's run gets argc and argv unchanged, argv[1] still the command name. A help flag
 * anywhere after the name prints that command's usage instead of running it. A missing or unknown
 * name prints the command list on stderr and returns kExitUsage.
 */
#include <iostream>
#include <string>
#include <string_view>

#include "AutoplayCommand.h"
#include "CheckCommand.h"
#include "CliOptions.h"
#include "DuplicateCommand.h"
#include "EndgameCommand.h"
#include "FindCommand.h"
#include "GcgCommand.h"
#include "ImportCommand.h"
#include "SolveCommand.h"

namespace {

using namespace motrane::cli;

struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* usage;  // the command's own usage lines
    const char* summary;
};

const Command kCommands[] = {
    {"check", runCheck, kCheckUsage, "is WORD in the word list?"},
    {"find", runFind, kFindUsage, "every word a rack, jokers and constraints allow, longest first"},
    {"solve", runSolve, kSolveUsage, "the moves the rack allows on a board, best first"},
    {"endgame", runEndgame, kEndgameUsage, "the exact best move once the bag is empty, to the end of the game"},
    {"autoplay", runAutoplay, kAutoplayUsage, "a game played alone, turn by turn"},
    {"gcg", runGcg, kGcgUsage, "replays a GCG game file and compares its scores with ours"},
    {"import", runImport, kImportUsage, "a word list of one's own (one word a line) in place of the bundled one"},
    {"restore", runRestore, kRestoreUsage, "back to the bundled word list"},
    {"index", runIndex, kIndexUsage, "make the index image the board solver reads at start-up"},
    {"duplicate", runDuplicate, kDuplicateUsage, "a duplicate game: the top of every turn, beside a player's answers"},
};

void printUsage(std::ostream& out)
{
    out << "usage: motrane-cli <command> [options]    (motrane-cli <command> --help for its options)\n"
           "commands:\n";
    for (const Command& command : kCommands)
        out << "  " << command.name << std::string(10 - std::string_view(command.name).size(), ' ')
            << command.summary << '\n';
}

// The bare word "help" counts only as the command name; after a command, only --help and -h are
// caught.
bool asksForHelp(std::string_view arg) { return arg == "--help" || arg == "-h" || arg == "help"; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        printUsage(std::cerr);
        return kExitUsage;
    }
    const std::string_view name = argv[1];
    // Asked-for help goes to stdout with kExitOk, unlike a missing command, which goes to stderr.
    if (asksForHelp(name)) {
        printUsage(std::cout);
        return kExitOk;
    }
    for (const Command& command : kCommands) {
        if (name != command.name)
            continue;
        // Any position counts, even as an option's value: "solve --rack -h" prints the usage and
        // never runs the search.
        for (int i = 2; i < argc; ++i) {
            const std::string_view arg = argv[i];
            if (arg == "--help" || arg == "-h") {
                std::cout << command.usage;
                return kExitOk;
            }
        }
        return command.run(argc, argv);
    }
    std::cerr << "motrane-cli: unknown command '" << name << "'\n";
    printUsage(std::cerr);
    return kExitUsage;
}
