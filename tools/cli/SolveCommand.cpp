/*
 * Runs the board solver from the command line. The rack must pass Rack's checks and hold something
 * to search for, and --length takes all, longest, one length or a range. An optional board file is
 * loaded, and without one the board is empty. Index leftovers are removed and the index image is
 * read ahead before the lists load, and then MoveSearch searches the board with the rack. Each
 * candidate is printed as its texts joined by tabs, and any index kept only in memory is reported
 * last.
 */
#include "SolveCommand.h"

#include <charconv>
#include <iostream>

#include "CliOptions.h"
#include "WordListLoading.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/LetterValues.h"
#include "lexicon/WordLists.h"
#include "solver/MoveSearch.h"
#include "solver/Rack.h"
#include "solver/SavedGame.h"

namespace motrane::cli {

namespace {

// The whole text must be a length from 2 to 15: "7" gives 7, and "1", "16" and "7a" fail.
std::optional<int> parseLength(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 2 || value > 15)
        return std::nullopt;
    return value;
}

// The message a player gets for a rack text the rack field would not have let through.
const char* rackProblemText(Rack::Problem problem)
{
    switch (problem) {
    case Rack::Problem::TooManyTiles:
        return "the rack holds at most 7 tiles";
    case Rack::Problem::TooManyBlanks:
        return "the rack holds at most two blanks (spaces)";
    case Rack::Problem::BadCharacter:
        return "a rack holds letters, spaces for blanks and full stops only";
    case Rack::Problem::None:
        break;
    }
    return "";
}
}  // namespace

// "all", "longest", "7" (exactly 7) or "4-7" (a range), each length from 2 to 15. "4-" fails on
// its empty right part, and "3-4-5" fails because "4-5" is not a length.
std::optional<LengthChoice> parseLengthChoice(const std::string& text)
{
    if (text == "all")
        return LengthChoice::all();
    if (text == "longest")
        return LengthChoice::longest();
    const auto dash = text.find('-');
    if (dash == std::string::npos) {
        if (auto n = parseLength(text))
            return LengthChoice::exactly(*n);
        return std::nullopt;
    }
    const auto a = parseLength(text.substr(0, dash));
    const auto b = parseLength(text.substr(dash + 1));
    if (!a || !b)
        return std::nullopt;
    return LengthChoice::range(*a, *b);
}

int runSolve(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2, {"dir", "list", "board", "rack", "length"}, error);
    if (!options) {
        std::cerr << "motrane-cli solve: " << error << '\n' << kSolveUsage;
        return kExitUsage;
    }
    if (!options->positional.empty() || !options->get("rack")) {
        std::cerr << kSolveUsage;
        return kExitUsage;
    }
    const auto list = listOption(*options);
    if (!list)
        return kExitUsage;

    // The rack is checked before any list is loaded, so a bad rack costs no loading.
    const Rack rack(*options->get("rack"));
    if (rack.problem() != Rack::Problem::None) {
        std::cerr << "motrane-cli solve: " << rackProblemText(rack.problem()) << '\n';
        return kExitUsage;
    }
    // A rack with no problem may still hold nothing to search for, and gets this plain message.
    if (!rack.canSearch()) {
        std::cerr << "Please type some letters for search.\n";
        return kExitUsage;
    }
    LengthChoice lengths = LengthChoice::all();
    if (auto text = options->get("length")) {
        auto choice = parseLengthChoice(*text);
        if (!choice) {
            std::cerr << "motrane-cli solve: --length takes all, longest, N or A-B with lengths 2 to 15, not '"
                      << *text << "'\n";
            return kExitUsage;
        }
        lengths = *choice;
    }
    Board board;
    // Without --board the search runs on the empty Board built above.
    if (auto file = options->get("board")) {
        SavedGameError fault;
        auto loaded = SavedGame::load(*file, fault);
        if (!loaded) {
            // A fault with no line is about the file itself, whose name the message already gives.
            std::cerr << "motrane-cli solve: ";
            if (fault.line > 0)
                std::cerr << "bad board file " << *file << ": ";
            std::cerr << fault.text() << '\n';
            return kExitUsage;
        }
        board = *loaded;
    }

    WordLists lists;
    MoveSearch search(lists);
    const Places where = places(*options);
    removeLeftoversOfTheIndex(where, *list);
    readIndexImageAhead(search, where, *list);
    if (!loadWordListsOrReport(where, *list, lists))
        return kExitUsage;
    // Only ODS is French; SOW and TWL are English.
    const Language language = *list == "ODS" ? Language::French : Language::English;
    const SearchResult result = search.search(board, SearchRequest{rack.text(), lengths, language});
    std::string out;
    for (const Candidate& row : result.rows) {
        // Each candidate gives its columns as texts, written tab-separated with a newline after
        // the last one.
        const auto texts = row.texts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            out += texts[i];
            out += i + 1 < texts.size() ? '\t' : '\n';
        }
    }
    // The whole output is written in one go, before the report about an index kept only in memory.
    std::cout << out;
    reportIndexKeptInMemory(search, lists);
    return kExitOk;
}

}  // namespace motrane::cli
