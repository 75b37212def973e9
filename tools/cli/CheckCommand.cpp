/*
 * Answers whether one word is in the chosen list, exiting 0 when accepted and 1 when refused.
 * Words the check would ignore are caught with an empty WordLists before anything is loaded. Such
 * a word is reported as a usage error rather than as refused.
 */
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
    // Exactly one positional argument, the word, is required.
    if (options->positional.size() != 1) {
        std::cerr << kCheckUsage;
        return kExitUsage;
    }
    auto list = listOption(*options);
    if (!list)
        return kExitUsage;
    const std::string& word = options->positional.front();
    // The word check passes over such words without looking them up: neither accepted nor refused.
    if (checkWord(WordLists(), word).verdict == WordCheckResult::Verdict::Ignored) {
        std::cerr << "motrane-cli check: the word check ignores words of fewer than 2 or more than 15 "
                     "letters; '"
                  << word << "' has " << word.size() << (word.size() == 1 ? " letter\n" : " letters\n");
        return kExitUsage;
    }
    WordLists lists;
    const Places where = places(*options);
    if (!loadWordListsOrReport(where, *list, lists))
        return kExitUsage;
    const auto result = checkWord(lists, word);
    if (result.verdict == WordCheckResult::Verdict::Accepted) {
        std::cout << "accepted\n";
        return kExitOk;
    }
    std::cout << "refused\n";
    // Any verdict other than Accepted, after the Ignored case is excluded above, is reported as
    // refused.
    return kExitNegative;
}

}  // namespace motrane::cli
