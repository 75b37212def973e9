/*
 * Runs the endgame solver from the command line once the bag is empty. The options are checked in
 * order: the list, the side to move's rack, the time limit and the scores. Then the board file is
 * loaded and the opponent's rack is settled, either from --other or as every tile that is neither
 * on the board nor on the rack. Once checkEndgame accepts the position, the word lists are loaded
 * and the solver searches from the side to move. The output is a best line and one line per move
 * of the best line, each replayed on a copy of the board, and with --scores the scores before and
 * after that line. Every input fault goes to standard error and returns the usage exit status.
 */
#include "EndgameCommand.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <string>

#include "CliOptions.h"
#include "WordListLoading.h"
#include "lexicon/LetterValues.h"
#include "lexicon/WordLists.h"
#include "solver/EndgameCheck.h"
#include "solver/EndgameSolver.h"
#include "solver/MoveSearch.h"
#include "solver/Rack.h"
#include "solver/SavedGame.h"

namespace motrane::cli {

namespace {

constexpr const char* kCommand = "motrane-cli endgame: ";

// The rack of `option` as solve reads it, a '?' standing for a blank as a space does; nullopt with
// a message when it is not a rack.
std::optional<RackTiles> readRack(const std::string& option, std::string text)
{
    // Rack takes a space for a blank, so each '?' is turned into one first; "AB?" reaches Rack as
    // "AB ".
    for (char& c : text) {
        if (c == '?')
            c = ' ';
    }
    const Rack rack(text);
    const char* problem = nullptr;
    switch (rack.problem()) {
    case Rack::Problem::TooManyTiles:
        problem = "holds at most 7 tiles";
        break;
    case Rack::Problem::TooManyBlanks:
        problem = "holds at most two blanks";
        break;
    case Rack::Problem::BadCharacter:
        problem = "holds letters, and spaces or '?' for blanks, only";
        break;
    case Rack::Problem::None:
        break;
    }
    // A full stop gets past Rack's own check but is not a tile, so it is refused here with the
    // same message as a bad character.
    if (!problem && rack.text().find('.') != std::string::npos)
        problem = "holds letters, and spaces or '?' for blanks, only";
    if (problem) {
        // The text shown is the copy after the '?' replacement, so a '?' the user typed appears
        // here as a space.
        std::cerr << kCommand << "--" << option << " '" << text << "': a rack " << problem << '\n';
        return std::nullopt;
    }
    return RackTiles::fromText(rack.text());
}

// The whole text must parse as a finite number in (0, 1e6]: "2.5" gives 2.5, while "2s" fails
// because parsing stops before the 's', and "0" fails the lower bound.
std::optional<double> readSeconds(const std::string& text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0 || value > 1e6)
        return std::nullopt;
    return value;
}

// Parses "A,B" into two whole numbers, each from -100000 to 100000. "350,-12" gives {350, -12}.
// "350," and ",5" fail on an empty part, and "1,2,3" fails because parsing of the second part
// stops at the second comma, short of the end.
std::optional<std::array<int, 2>> readScores(const std::string& text)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    std::array<int, 2> scores{};
    const char* begin = text.data();
    for (int i = 0; i < 2; ++i) {
        const char* end = i == 0 ? text.data() + comma : text.data() + text.size();
        const auto [stop, ec] = std::from_chars(begin, end, scores[i]);
        if (ec != std::errc() || stop != end || begin == end || scores[i] < -100000 || scores[i] > 100000)
            return std::nullopt;
        // Steps past the comma, so the second number is read from just after it up to the end of
        // the text.
        begin = end + 1;
    }
    return scores;
}

// WORD ROW COL DIR as solve prints them, PASS - - - for a pass.
std::string moveColumns(const Board& board, const Move& move)
{
    if (move.isPass())
        return "PASS\t-\t-\t-";
    // The row is given as a letter made from y, and the column as the plain number x.
    return moveWord(board, move) + '\t' + rowLetter(move.y) + '\t' + std::to_string(move.x) + '\t' + move.direction;
}

// The tiles a move lays in order, with a blank written in lower case: a blank played as E prints
// as 'e', which is letters[i] - 'A' + 'a'.
std::string laidTiles(const Move& move)
{
    if (move.isPass())
        return "-";
    std::string tiles;
    for (int i = 0; i < move.tileCount; ++i)
        tiles += move.isBlank(i) ? static_cast<char>(move.letters[i] - 'A' + 'a') : move.letters[i];
    return tiles;
}

}  // namespace

int runEndgame(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2, {"dir", "list", "board", "rack", "other", "time", "scores"}, error);
    if (!options) {
        std::cerr << kCommand << error << '\n' << kEndgameUsage;
        return kExitUsage;
    }
    // Both --rack and --board are required, and no positional argument is accepted.
    if (!options->positional.empty() || !options->get("rack") || !options->get("board")) {
        std::cerr << kEndgameUsage;
        return kExitUsage;
    }
    const auto list = listOption(*options);
    if (!list)
        return kExitUsage;
    // The language decides the tile set that unseen tiles, the position check, the solver and the
    // final scores are all reckoned with.
    const Language language = listLanguage(*list);

    const auto rack = readRack("rack", *options->get("rack"));
    if (!rack)
        return kExitUsage;
    // An empty rack is refused here with EndgameProblem's own text, so the message matches the one
    // checkEndgame gives.
    if (rack->size() == 0) {
        std::cerr << kCommand << EndgameProblem{EndgameProblem::Kind::EmptyRack}.text() << '\n';
        return kExitUsage;
    }
    // Without --time the limits keep their defaults.
    EndgameLimits limits;
    if (auto text = options->get("time")) {
        const auto seconds = readSeconds(*text);
        if (!seconds) {
            std::cerr << kCommand << "--time takes a number of seconds above 0, not '" << *text << "'\n";
            return kExitUsage;
        }
        limits.seconds = *seconds;
    }
    std::optional<std::array<int, 2>> scores;
    if (auto text = options->get("scores")) {
        scores = readScores(*text);
        if (!scores) {
            std::cerr << kCommand << "--scores takes two whole numbers A,B (the side to move first), not '" << *text
                      << "'\n";
            return kExitUsage;
        }
    }
    const std::string file = *options->get("board");
    SavedGameError fault;
    const auto board = SavedGame::load(file, fault);
    if (!board) {
        std::cerr << kCommand;
        // A fault with a line number lies inside the file, so the file name is added to the
        // message; a fault without one already names the file.
        if (fault.line > 0)
            std::cerr << "bad board file " << file << ": ";
        std::cerr << fault.text() << '\n';
        return kExitUsage;
    }
    RackTiles other;
    if (auto text = options->get("other")) {
        const auto given = readRack("other", *text);
        if (!given)
            return kExitUsage;
        other = *given;
    } else {
        // With no --other, the opponent holds whatever the board and this rack leave unseen. More
        // unseen tiles than a rack can hold means some are still in the bag, so the position is
        // not an endgame. When unseen is empty, other stays an empty rack.
        const auto unseen = unseenTiles(*board, *rack, language);
        if (unseen && unseen->size() > static_cast<std::size_t>(RackTiles::kMaxTiles)) {
            std::cerr << kCommand << unseen->size()
                      << " tiles are neither on the board nor on the rack: the bag is not empty\n";
            return kExitUsage;
        }
        if (unseen)
            other = *RackTiles::fromText(*unseen);
    }
    // This checks the whole position together and is refused with the problem's own text.
    const EndgameProblem problem = checkEndgame(*board, *rack, other, language);
    if (problem.kind != EndgameProblem::Kind::None) {
        std::cerr << kCommand << problem.text() << '\n';
        return kExitUsage;
    }

    WordLists lists;
    MoveSearch search(lists);
    const Places where = places(*options);
    // Index leftovers are removed and the index image is read ahead before the lists load, in the
    // same order solve uses.
    removeLeftoversOfTheIndex(where, *list);
    readIndexImageAhead(search, where, *list);
    if (!loadWordListsOrReport(where, *list, lists))
        return kExitUsage;
    // The solver works on the word graph held by search, so search must live until solving is
    // done.
    EndgameSolver solver(search.wordGraph(), language);
    const EndgamePosition position{*board, *rack, other, 0};
    const EndgameResult result = solver.solve(position, limits);

    std::string out;
    // When the best line is empty, a default Move is printed in the best row.
    const Move best = result.line.empty() ? Move{} : result.line.front();
    out += "best\t" + moveColumns(*board, best) + '\t' + std::to_string(best.points) + '\t' +
           std::to_string(result.value) + '\t' + (result.complete ? "complete" : "partial") + '\n';
    // Each move is printed against the board as it stood before that move, then played on this
    // copy, so moveWord sees the right squares. Sides alternate by index: moves 1, 3, 5 belong to
    // side 1.
    Board played = *board;
    for (std::size_t i = 0; i < result.line.size(); ++i) {
        const Move& move = result.line[i];
        out += "line\t" + std::to_string(i + 1) + '\t' + (i % 2 == 0 ? "1" : "2") + '\t' + moveColumns(played, move) +
               '\t' + std::to_string(move.points) + '\t' + laidTiles(move) + '\n';
        playMove(played, move);
    }
    if (scores) {
        // The given scores, with side 0 to move, are carried through every move of the best line
        // to give final.
        const auto final = scoresAfterLine(*rack, other, result.line, *scores, 0, language);
        out += "scores\t" + std::to_string((*scores)[0]) + '\t' + std::to_string((*scores)[1]) + '\n';
        out += "final\t" + std::to_string(final[0]) + '\t' + std::to_string(final[1]) + '\n';
    }
    // The whole output is built first and written in one go, before the index report.
    std::cout << out;
    reportIndexKeptInMemory(search, lists);
    return kExitOk;
}

}  // namespace motrane::cli
