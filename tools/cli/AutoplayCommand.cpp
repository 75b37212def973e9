/*
 * Runs the autoplay subcommand. After checking options it loads the chosen word list and lets
 * AutoPlay play turns from a draw bag, with printTurn printing each turn as a tab-separated line.
 * It then prints how the game ended and the final board, and with --gcg writes the turns to a GCG
 * file. Any option, loading or writing fault returns the usage exit status.
 */
#include "AutoplayCommand.h"

#include <iostream>

#include "CliOptions.h"
#include "WordListLoading.h"
#include "lexicon/LetterValues.h"
#include "lexicon/WordLists.h"
#include "solver/AutoPlay.h"
#include "solver/GcgWriter.h"
#include "solver/MoveSearch.h"
#include "solver/SavedGame.h"

namespace motrane::cli {

namespace {

void printTurn(const AutoPlayTurn& turn)
{
    // Each row holds the number, the rack, move fields 0 to 3 and 5, then the running total. A
    // turn without a move keeps the same columns, its four tabs leaving five empty fields.
    std::cout << turn.number << '\t' << turn.rack << '\t';
    if (turn.move) {
        const auto texts = turn.move->texts();
        std::cout << texts[0] << '\t' << texts[1] << '\t' << texts[2] << '\t' << texts[3] << '\t' << texts[5];
    } else {
        std::cout << "\t\t\t\t";
    }
    std::cout << '\t' << turn.total << '\n';
}
}  // namespace

int runAutoplay(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2, {"dir", "list", "seed", "gcg"}, error);
    if (!options) {
        std::cerr << "motrane-cli autoplay: " << error << '\n' << kAutoplayUsage;
        return kExitUsage;
    }
    if (!options->positional.empty()) {
        std::cerr << kAutoplayUsage;
        return kExitUsage;
    }
    const auto list = listOption(*options);
    if (!list)
        return kExitUsage;
    // A --seed that does not parse stops with the usage status; without --seed the bag comes from
    // DrawBag's default constructor.
    std::optional<std::uint64_t> seed;
    if (auto text = options->get("seed")) {
        seed = parseSeed(*text, "autoplay");
        if (!seed)
            return kExitUsage;
    }

    WordLists lists;
    const Places where = places(*options);
    // Leftovers of the index are removed before the word lists load, the same order the duplicate
    // command uses.
    removeLeftoversOfTheIndex(where, *list);
    if (!loadWordListsOrReport(where, *list, lists))
        return kExitUsage;
    MoveSearch search(lists);
    const Language language = listLanguage(*list);
    // The bag holds the tile set of the list's language.
    DrawBag bag = seed ? DrawBag(*seed, language) : DrawBag();
    AutoPlay autoplay(search, language);
    const AutoPlay::Outcome outcome = autoplay.play(bag, printTurn);
    std::cout << "end\t" << (outcome.end == AutoPlay::End::NoMove ? "no move" : "bag empty") << '\n';
    std::string board = SavedGame::affiche_memo(outcome.board);
    // Removing every \r turns CRLF line ends in the board text into plain newlines on stdout.
    std::erase(board, '\r');
    std::cout << board;
    if (auto file = options->get("gcg")) {
        GameRecord record;
        record.players = {Player{"Motrane", "Motrane"}};
        // The GCG lexicon spells SOW as SOWPODS; ODS and TWL are written as given.
        record.lexicon = *list == "SOW" ? "SOWPODS" : *list;
        for (const AutoPlayTurn& turn : outcome.turns)
            record.add(turn.entry);
        std::string failure;
        // A failed GCG write still leaves the game and board on stdout but exits with the usage
        // status.
        if (!saveGcg(*file, record, failure)) {
            std::cerr << "motrane-cli autoplay: " << failure << '\n';
            return kExitUsage;
        }
    }
    reportIndexKeptInMemory(search, lists);
    return kExitOk;
}

}  // namespace motrane::cli
