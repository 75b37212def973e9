#include <iostream>
#include <string>

#include "CheckCommand.h"
#include "CliOptions.h"

namespace {

void printUsage(std::ostream& out)
{
    out << "usage: motrane-cli <command> [options]\n"
           "commands:\n"
           "  check [--dir DIR] --list ODS|SOW|TWL WORD   is WORD in the word list?\n";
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
    if (command == "--help" || command == "help") {
        printUsage(std::cout);
        return kExitOk;
    }
    std::cerr << "motrane-cli: unknown command '" << command << "'\n";
    printUsage(std::cerr);
    return kExitUsage;
}
