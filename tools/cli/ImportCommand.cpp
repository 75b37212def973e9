/*
 * Three subcommands that manage a user's word lists. import writes a word file as the list, either
 * where the user's lists are kept or under a folder given with --into. restore goes back to the
 * list bundled with the program. index loads the list and makes its index image file in the list's
 * index folder, or in --into, then reports the image's size and whether it was already there. Each
 * prints counts or a confirmation on standard output and its faults on standard error.
 */
#include "ImportCommand.h"

#include <iostream>

#include "CliOptions.h"
#include "WordListLoading.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/WordListImport.h"
#include "solver/MoveSearch.h"

namespace motrane::cli {

namespace {

void printCounts(const std::string& list, const ImportOutcome& outcome)
{
    std::cout << list << ": " << outcome.counts.kept << " words written to " << outcome.where.string() << '\n'
              << "skipped " << outcome.counts.skipped << " line(s) that are not 2-15 letters A-Z, "
              << outcome.counts.emptyLines << " empty line(s), " << outcome.counts.duplicates << " duplicate(s)\n";
}

}  // namespace

int runImport(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2, {"dir", "list", "into"}, error);
    if (!options) {
        std::cerr << "motrane-cli import: " << error << '\n' << kImportUsage;
        return kExitUsage;
    }
    // FILE is required, and --into and --dir cannot be used together.
    if (options->positional.size() != 1 || (options->get("into") && options->get("dir"))) {
        std::cerr << kImportUsage;
        return kExitUsage;
    }
    const auto list = listOption(*options);
    if (!list)
        return kExitUsage;
    const std::filesystem::path file = options->positional.front();
    // With --into the list is written to DICOS/<folder of the list>, as the usage text says;
    // otherwise it goes to the places --dir or the defaults give.
    const ImportOutcome outcome =
        options->get("into") ? importWordListInto(file, std::filesystem::path(*options->get("into")) / dictionaryFolder(*list))
                             : importWordList(places(*options), *list, file);
    if (!outcome.ok()) {
        std::cerr << "motrane-cli import: " << outcome.message << '\n';
        // With NoWord no line was kept, so only the skipped count is worth showing.
        if (outcome.problem == ImportProblem::NoWord)
            std::cerr << "skipped " << outcome.counts.skipped << " line(s) that are not 2-15 letters A-Z; nothing was written\n";
        return kExitUsage;
    }
    printCounts(*list, outcome);
    return kExitOk;
}

int runRestore(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2, {"dir", "list"}, error);
    if (!options || !options->positional.empty()) {
        // The parse error is printed only when parsing failed; a stray positional argument gets
        // the usage text alone.
        std::cerr << "motrane-cli restore: " << (options ? "" : error + "\n") << kRestoreUsage;
        return kExitUsage;
    }
    const auto list = listOption(*options);
    if (!list)
        return kExitUsage;
    const ImportOutcome outcome = useBundledList(places(*options), *list);
    if (!outcome.ok()) {
        std::cerr << "motrane-cli restore: " << outcome.message << '\n';
        // NothingImported, meaning there was no imported list to drop, gets the negative exit
        // status rather than the usage one.
        return outcome.problem == ImportProblem::NothingImported ? kExitNegative : kExitUsage;
    }
    std::cout << *list << ": the bundled list in " << outcome.where.string() << " is in use\n";
    return kExitOk;
}

int runIndex(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2, {"dir", "list", "into"}, error);
    if (!options || !options->positional.empty()) {
        std::cerr << "motrane-cli index: " << (options ? "" : error + "\n") << kIndexUsage;
        return kExitUsage;
    }
    const auto list = listOption(*options);
    if (!list)
        return kExitUsage;
    WordLists lists;
    if (!loadWordListsOrReport(places(*options), *list, lists))
        return kExitUsage;
    if (auto into = options->get("into"))
        lists.setIndexFolder(*into);
    // The image is wanted in the index folder, even where one made with the package would do.
    lists.setShippedIndexFolder({});
    const std::filesystem::path image = lists.indexFolder() / MoveSearch::kIndexImageName;
    std::error_code ec;
    // The error from create_directories is not checked here; a folder that cannot be made shows up
    // below as a missing image.
    std::filesystem::create_directories(lists.indexFolder(), ec);
    MoveSearch search(lists);
    search.prepare();
    // An index that could be kept in memory only was never written as an image, so it is reported
    // and the command fails.
    if (search.indexKeptInMemoryOnly()) {
        reportIndexKeptInMemory(search, lists);
        return kExitUsage;
    }
    // The image must exist as a regular file after prepare, whether it was read or made just now.
    if (!std::filesystem::is_regular_file(image, ec)) {
        std::cerr << "motrane-cli index: cannot write " << image.string() << '\n';
        return kExitUsage;
    }
    std::cout << *list << ": index image " << image.string() << " (" << std::filesystem::file_size(image, ec)
              << " bytes, " << (search.indexReadFromImage() ? "already there" : "made now") << ")\n";
    return kExitOk;
}

}  // namespace motrane::cli
