// The endgame solver on endgames from self-play: games between two players who each play one of
// their three best-scoring moves (chosen by a seeded generator), on a bundled list with its own
// tile set, until the bag is empty; the positions met then, each turn to the end of the game, are
// sorted by the sizes of the two racks. Each is solved exactly (or up to --limit seconds), and the
// table gives by rack sizes the positions, the mean and largest thread CPU time, the mean nodes and
// the positions solved exactly.
//   nice build/bin/endgame_bench [--list SOW] [--per-size N] [--seed S] [--limit SECONDS] [--only SIZE]
//                                [--save DIR] [--verbose]
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Timing.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/WordLists.h"
#include "solver/DrawBag.h"
#include "solver/EndgameSolver.h"
#include "solver/MoveGenerator.h"
#include "solver/MoveSearch.h"
#include "solver/SavedGame.h"

namespace {

using namespace motrane;

struct Size {
    const char* name;
    int moverLow, moverHigh, otherLow, otherHigh;
    bool holds(int mover, int other) const
    {
        return mover >= moverLow && mover <= moverHigh && other >= otherLow && other <= otherHigh;
    }
};

const Size kSizes[] = {
    {"1-2 v 1-2", 1, 2, 1, 2}, {"3 v 3", 3, 3, 3, 3},       {"4 v 2-4", 4, 4, 2, 4}, {"5-6 v 4-6", 5, 6, 4, 6},
    {"7 v 1-4", 7, 7, 1, 4},   {"7 v 5-6", 7, 7, 5, 6}, {"7 v 7", 7, 7, 7, 7},
};
constexpr int kSizeCount = sizeof(kSizes) / sizeof(kSizes[0]);

struct Endgame {
    EndgamePosition position;
    std::uint64_t game = 0;
    int turn = 0;
};

std::string rackText(const std::string& rack)
{
    std::string text = rack;
    std::replace(text.begin(), text.end(), ' ', '?');
    return text;
}

// Removes the tiles of `move` from `rack` (a blank is a space).
void removeTiles(std::string& rack, const Move& move)
{
    for (int i = 0; i < move.tileCount; ++i) {
        const char tile = move.isBlank(i) ? ' ' : move.letters[i];
        rack.erase(rack.find(tile), 1);
    }
}

// Plays game `seed` and files the endgame positions it meets, one of each size at most.
void playGame(MoveGenerator& generator, Language language, std::uint64_t seed, int perSize,
              std::vector<std::vector<Endgame>>& found)
{
    DrawBag bag(seed, language);
    std::mt19937_64 rng(seed * 7919 + 1);
    Board board;
    std::array<std::string, 2> racks = {bag.pioche_lettres(""), bag.pioche_lettres("")};
    std::vector<Move> moves;
    std::array<bool, kSizeCount> taken{};
    int scoreless = 0;
    for (int turn = 0, side = 0; turn < 200 && scoreless < 6; ++turn, side = 1 - side) {
        const RackTiles rack = *RackTiles::fromText(rackText(racks[side]));
        if (bag.empty()) {
            const RackTiles other = *RackTiles::fromText(rackText(racks[1 - side]));
            for (int s = 0; s < kSizeCount; ++s) {
                if (!taken[s] && static_cast<int>(found[s].size()) < perSize && kSizes[s].holds(rack.size(), other.size())) {
                    taken[s] = true;
                    found[s].push_back(Endgame{EndgamePosition{board, rack, other, scoreless}, seed, turn});
                }
            }
        }
        generator.generate(board, rack, moves);
        if (moves.empty()) {
            ++scoreless;
            continue;
        }
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.points > b.points; });
        const Move move = moves[rng() % std::min<std::size_t>(3, moves.size())];
        playMove(board, move);
        removeTiles(racks[side], move);
        scoreless = move.points == 0 ? scoreless + 1 : 0;
        if (racks[side].empty() && bag.empty())
            break;
        racks[side] = bag.pioche_lettres(racks[side]);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string list = "SOW";
    int perSize = 10;
    std::uint64_t seed = 1;
    double limit = 0;
    bool verbose = false;
    std::string only;
    std::string save;  // a folder to write each position to, as game-turn.mtp and a line of racks
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--list")
            list = value, ++i;
        else if (arg == "--per-size")
            perSize = std::atoi(value), ++i;
        else if (arg == "--seed")
            seed = std::strtoull(value, nullptr, 10), ++i;
        else if (arg == "--limit")
            limit = std::atof(value), ++i;
        else if (arg == "--only")
            only = value, ++i;
        else if (arg == "--save")
            save = value, ++i;
        else if (arg == "--verbose")
            verbose = true;
        else {
            std::fprintf(stderr,
                         "usage: endgame_bench [--list SOW] [--per-size N] [--seed S] [--limit SECONDS] "
                         "[--only SIZE] [--save DIR] [--verbose]\n");
            return 2;
        }
    }
    WordLists lists;
    if (loadDictionary(MOTRANE_SOURCE_DIR, list, lists) != LoadStatus::Complete) {
        std::fprintf(stderr, "endgame_bench: the %s list is missing\n", list.c_str());
        return 1;
    }
    lists.setIndexFolder({});  // no index image in the source tree
    MoveSearch search(lists);
    const Language language = listLanguage(list);
    MoveGenerator generator(search.wordGraph(), language);
    EndgameSolver solver(search.wordGraph(), language);

    std::vector<std::vector<Endgame>> found(kSizeCount);
    for (std::uint64_t game = seed; game < seed + 20000; ++game) {
        bool full = true;
        for (int s = 0; s < kSizeCount; ++s)
            full = full && static_cast<int>(found[s].size()) >= perSize;
        if (full)
            break;
        playGame(generator, language, game, perSize, found);
    }

    EndgameLimits limits;
    limits.seconds = limit;
    std::printf("%s endgames from self-play, seed %llu, %d a size%s\n", list.c_str(),
                static_cast<unsigned long long>(seed), perSize, limit > 0 ? ", with a time limit" : "");
    std::printf("%-10s %9s %9s %10s %10s %12s %9s\n", "racks", "positions", "complete", "mean s", "max s",
                "mean nodes", "max nodes");
    for (int s = 0; s < kSizeCount; ++s) {
        if (!only.empty() && only != kSizes[s].name)
            continue;
        std::vector<double> times;
        double total = 0;
        std::uint64_t nodes = 0, maxNodes = 0;
        int complete = 0;
        for (const Endgame& endgame : found[s]) {
            if (!save.empty()) {
                const std::string name = std::to_string(endgame.game) + "-" + std::to_string(endgame.turn) + ".mtp";
                std::string error;
                SavedGame::save(save + "/" + name, endgame.position.board, error);
                if (FILE* index = std::fopen((save + "/positions.txt").c_str(), "a")) {
                    std::fprintf(index, "%s\t%s\t%s\t%s\n", kSizes[s].name, name.c_str(),
                                 endgame.position.rack.text().c_str(), endgame.position.other.text().c_str());
                    std::fclose(index);
                }
            }
            const double start = bench::threadCpuMs();
            const EndgameResult result = solver.solve(endgame.position, limits);
            const double seconds = (bench::threadCpuMs() - start) / 1000.0;
            times.push_back(seconds);
            total += seconds;
            nodes += result.nodes;
            maxNodes = std::max(maxNodes, result.nodes);
            complete += result.complete;
            if (verbose) {
                std::printf("  game %llu turn %d %s v %s: value %d %s depth %d, %.3f s, %llu nodes\n",
                            static_cast<unsigned long long>(endgame.game), endgame.turn,
                            endgame.position.rack.text().c_str(), endgame.position.other.text().c_str(), result.value,
                            result.complete ? "exact" : "partial", result.depth, seconds,
                            static_cast<unsigned long long>(result.nodes));
                std::fflush(stdout);
            }
        }
        const double count = static_cast<double>(std::max<std::size_t>(1, times.size()));
        std::printf("%-10s %9zu %9d %10.3f %10.3f %12.0f %9llu\n", kSizes[s].name, times.size(), complete,
                    total / count, times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()),
                    static_cast<double>(nodes) / count, static_cast<unsigned long long>(maxNodes));
        std::fflush(stdout);
    }
    return 0;
}
