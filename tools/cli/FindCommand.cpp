/*
 * Runs the word finder from the command line. The options fill a FinderQuery with the rack, the
 * joker count, two single-letter constraints and one letter sequence, each with a placement, and a
 * length mode, all held to the window's field limits. An empty query is refused before any list is
 * loaded. WordFinder then searches the list, and each result tab's words are printed as length,
 * word and score, followed by a totals line with the count, the best word and its score.
 */
#include "FindCommand.h"

#include <charconv>
#include <iostream>
#include <optional>

#include "CliOptions.h"
#include "WordListLoading.h"
#include "finder/QueryText.h"
#include "finder/WordFinder.h"

namespace motrane::cli {

namespace {

// The window's fields hold at most this many characters.
constexpr std::size_t kLongestField = 15;

// Succeeds only when the whole of text is one integer within [low, high]: "7" in 2..15 gives 7,
// while "", "7x" and "16" fail.
std::optional<int> parseNumber(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// "any", "start:N" or "end:N" with N from 1 to 15, into `imposed`.
bool parsePlacement(const std::string& text, Imposed& imposed)
{
    // "start:3" gives FromStart at 3, "end:15" gives FromEnd at 15, and "mid:2", "start:0" or
    // "start:" fail.
    if (text == "any") {
        imposed.placement = Placement::Anywhere;
        return true;
    }
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string_view kind = std::string_view(text).substr(0, colon);
    const auto position = parseNumber(std::string_view(text).substr(colon + 1), 1, 15);
    if (!position || (kind != "start" && kind != "end"))
        return false;
    imposed.placement = kind == "start" ? Placement::FromStart : Placement::FromEnd;
    imposed.position = *position;
    return true;
}

// Reads the options into `query`; on a bad argument names it in `error`.
bool readQuery(const CliOptions& options, FinderQuery& query, std::string& error)
{
    // The rack's length is checked after searchLetters converts the text, so the limit applies to
    // the converted letters.
    query.rack = searchLetters(options.get("rack").value_or(""));
    if (query.rack.size() > kLongestField) {
        error = "--rack holds at most 15 letters";
        return false;
    }
    if (auto jokers = options.get("jokers")) {
        const auto value = parseNumber(*jokers, 0, 2);
        if (!value) {
            error = "--jokers takes 0, 1 or 2, not '" + *jokers + "'";
            return false;
        }
        query.jokers = *value;
    }
    // The table lets the three constraints share one loop. Each Imposed& refers into query, so the
    // loop writes straight into it.
    struct Field {
        const char* letters;
        const char* placement;
        Imposed& imposed;
        std::size_t longest;
    };
    const Field fields[] = {{"letter1", "pos1", query.letter1, 1},
                            {"letter2", "pos2", query.letter2, 1},
                            {"seq", "seqpos", query.sequence, kLongestField}};
    for (const Field& field : fields) {
        field.imposed.letters = searchLetters(options.get(field.letters).value_or(""));
        // The letter fields take one letter each and the sequence takes up to 15; an absent option
        // leaves empty letters.
        if (field.imposed.letters.size() > field.longest) {
            error = std::string("--") + field.letters +
                    (field.longest == 1 ? " takes a single letter" : " holds at most 15 letters");
            return false;
        }
        // A placement is parsed only when its option is given; otherwise the Imposed keeps its
        // default placement.
        if (auto placement = options.get(field.placement); placement && !parsePlacement(*placement, field.imposed)) {
            error = std::string("--") + field.placement + " takes any, start:N or end:N with N from 1 to 15, not '" +
                    *placement + "'";
            return false;
        }
    }
    // Without --length the query keeps its default length mode.
    if (auto length = options.get("length")) {
        if (*length == "all") {
            query.lengthMode = LengthMode::All;
        } else if (*length == "longest") {
            query.lengthMode = LengthMode::Longest;
        } else if (auto n = parseNumber(*length, 2, 15)) {
            query.lengthMode = LengthMode::Exactly;
            query.length = *n;
        } else {
            error = "--length takes all, longest or a length from 2 to 15, not '" + *length + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

int runFind(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2,
                                {"dir", "list", "rack", "jokers", "letter1", "pos1", "letter2", "pos2", "seq",
                                 "seqpos", "length"},
                                error);
    // A positional argument becomes an error here, so it shares the same message-and-usage path as
    // a parse failure.
    if (options && !options->positional.empty())
        error = "unexpected argument '" + options->positional.front() + "'";
    if (!options || !error.empty()) {
        std::cerr << "motrane-cli find: " << error << '\n' << kFindUsage;
        return kExitUsage;
    }
    const auto list = listOption(*options);
    if (!list)
        return kExitUsage;
    FinderQuery query;
    if (!readQuery(*options, query, error)) {
        std::cerr << "motrane-cli find: " << error << '\n';
        return kExitUsage;
    }
    if (query.isEmpty()) {
        std::cerr << " Enter the letters you get on the rack.\n";
        return kExitUsage;
    }
    // Only ODS is French; SOW and TWL are English.
    query.language = *list == "ODS" ? Language::French : Language::English;

    WordLists lists;
    const Places where = places(*options);
    if (!loadWordListsOrReport(where, *list, lists))
        return kExitUsage;
    WordFinder finder(lists);
    const FinderResult result = finder.search(query);

    std::string out;
    for (const ResultTab& tab : result.tabs) {
        const std::string length = std::to_string(tab.length);
        for (const FoundWord& row : tab.rows) {
            out += length;
            out += '\t';
            out += row.word;
            out += '\t';
            out += std::to_string(row.score);
            out += '\n';
        }
    }
    // compteurtot is printed as the total count, with the best word and its score after it.
    out += "total\t" + std::to_string(result.compteurtot) + '\t' + result.bestWord + '\t' +
           std::to_string(result.bestScore) + '\n';
    std::cout << out;
    return kExitOk;
}

}  // namespace motrane::cli
