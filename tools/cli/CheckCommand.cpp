#include "CheckCommand.h"

#include <iostream>

#include "CliOptions.h"
#include "WordListLoading.h"
#include "lexicon/WordCheck.h"

namespace motrane::cli {

int runCheck(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2, {"dir", "list"}, error);
    if (!options) {
        std::cerr << "motrane-cli check: " << error << '\n';
        return kExitUsage;
    }
    if (options->positional.size() != 1) {
        std::cerr << kCheckUsage;
        return kExitUsage;
    }
    auto list = listOption(*options);
    if (!list)
        return kExitUsage;
    WordLists lists;
    if (!loadWordListsOrReport(programDir(*options), *list, lists))
        return kExitUsage;
    const auto result = checkWord(lists, options->positional.front());
    if (result.verdict == WordCheckResult::Verdict::Accepted) {
        std::cout << "accepted\n";
        return kExitOk;
    }
    std::cout << "refused\n";
    return kExitNegative;
}

}  // namespace motrane::cli
