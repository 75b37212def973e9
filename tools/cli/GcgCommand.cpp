/*
 * Replays a GCG game file and prints one tab-separated row per record entry: turn, player nick,
 * position or move, word, the file's points and our points. The board after the last move follows,
 * with its carriage returns dropped. Every move whose points differ, and every total that
 * disagrees, is then reported on standard error. The exit status tells agreement, disagreement or
 * an unreadable file apart.
 */
#include "GcgCommand.h"

#include <iostream>

#include "CliOptions.h"
#include "solver/GcgReader.h"
#include "solver/GcgWriter.h"
#include "solver/SavedGame.h"

namespace motrane::cli {

int runGcg(int argc, char** argv)
{
    std::string error;
    auto options = parseOptions(argc, argv, 2, {"list"}, error);
    if (!options) {
        std::cerr << "motrane-cli gcg: " << error << '\n' << kGcgUsage;
        return kExitUsage;
    }
    if (options->positional.size() != 1) {
        std::cerr << kGcgUsage;
        return kExitUsage;
    }
    // Without --list, dicoref stays empty when it is passed to loadGcg.
    std::string dicoref;
    if (options->get("list")) {
        const auto list = listOption(*options);
        if (!list)
            return kExitUsage;
        dicoref = *list;
    }
    const std::string& file = options->positional.front();
    const GcgReadResult read = loadGcg(file, dicoref);
    if (!read.game) {
        std::cerr << "motrane-cli gcg: ";
        // An error with a line number lies inside the file, so the file name is printed in front
        // of it.
        if (read.error.line > 0)
            std::cerr << file << ": ";
        std::cerr << read.error.text() << '\n';
        return kExitUsage;
    }
    const GcgGame& game = *read.game;
    std::string out;
    const auto& entries = game.record.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RecordEntry& entry = entries[i];
        // Only plays and withdrawn phonies carry a word; every other kind prints an empty word
        // field.
        const bool hasWord = entry.kind == MoveKind::Play || entry.kind == MoveKind::WithdrawnPhony;
        // game.checks is indexed like the entries, so it must hold one check per record entry.
        const std::string fields[] = {
            std::to_string(entry.turn),
            game.record.players[static_cast<std::size_t>(entry.player)].nick,
            entry.kind == MoveKind::Play ? entry.gcgPosition() : gcgMove(entry),
            hasWord ? entry.word : std::string(),
            std::to_string(game.checks[i].filePoints),
            std::to_string(game.checks[i].ourPoints),
        };
        for (const std::string& field : fields) {
            out += field;
            // Comparing addresses finds the last field, which ends the row with a newline instead
            // of a tab.
            out += &field == &fields[5] ? '\n' : '\t';
        }
    }
    // With no board replayed, an empty Board is printed; every '\r' is removed so the board's
    // lines end in LF like the rows above.
    std::string board = SavedGame::affiche_memo(game.boards.empty() ? Board{} : game.boards.back());
    std::erase(board, '\r');
    std::cout << out << board;
    for (const GcgMoveCheck& check : game.checks) {
        if (!check.pointsAgree()) {
            std::cerr << file << ": line " << check.line << ": the file gives " << check.filePoints
                      << " points, our scoring " << check.ourPoints << '\n';
        }
        if (!check.totalAgrees()) {
            std::cerr << file << ": line " << check.line << ": the file's total is " << *check.fileTotal
                      << ", its points add up to " << check.total << '\n';
        }
    }
    return game.allAgree() ? kExitOk : kExitNegative;
}

}  // namespace motrane::cli
