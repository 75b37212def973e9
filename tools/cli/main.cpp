#include <iostream>
#include <string>

#include "AutoplayCommand.h"
#include "CheckCommand.h"
#include "CliOptions.h"
#include "SolveCommand.h"

namespace {

void printUsage(std::ostream& out)
{
    out << "usage: motrane-cli <command> [options]\n"
           "commands:\n"
           "  check [--dir DIR] --list ODS|SOW|TWL WORD   is WORD in the word list?\n"
           "  solve [--dir DIR] --list ODS|SOW|TWL [--board FILE.mtp] --rack TEXT [--length all|longest|N|A-B]\n"
           "                                               the moves the rack allows, best first\n"
           "  autoplay [--dir DIR] --list ODS|SOW|TWL [--seed N]\n"
           "                                               a game played alone, turn by turn\n";
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace motrane::cli;
    if (argc < 2) {
        printUsage(std::cerr);
        return kExitUsage;
    }
    const std::string command = argv[1];
    if (command == "check")
        return runCheck(argc, argv);
    if (command == "solve")
        return runSolve(argc, argv);
    if (command == "autoplay")
        return runAutoplay(argc, argv);
    if (command == "--help" || command == "help") {
        printUsage(std::cout);
        return kExitOk;
    }
    std::cerr << "motrane-cli: unknown command '" << command << "'\n";
    printUsage(std::cerr);
    return kExitUsage;
}
