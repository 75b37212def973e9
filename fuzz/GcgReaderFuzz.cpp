// The GCG reader on any bytes: it never crashes nor throws; what it refuses names a line of the
// text (or none); what it accepts is one board and one check per record entry, each play's word
// stands on the board after it, and writing the record and reading it back gives the same
// record and the same boards.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "solver/GcgReader.h"
#include "solver/GcgWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const motrane::GcgReadResult read = motrane::readGcg(text);
    if (!read.game) {
        FUZZ_CHECK(read.error.problem != motrane::GcgProblem::None);
        std::size_t lineEnds = 0;
        for (char c : text)
            lineEnds += c == '\n' || c == '\r';
        FUZZ_CHECK(read.error.line >= 0 && static_cast<std::size_t>(read.error.line) <= lineEnds + 1);
        FUZZ_CHECK(!read.error.text().empty());
        return 0;
    }
    const motrane::GcgGame& game = *read.game;
    const auto& entries = game.record.entries();
    FUZZ_CHECK(game.boards.size() == entries.size());
    FUZZ_CHECK(game.checks.size() == entries.size());
    FUZZ_CHECK(game.racksLeft.size() == entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const motrane::RecordEntry& entry = entries[i];
        FUZZ_CHECK(entry.player >= 0 && static_cast<std::size_t>(entry.player) < game.record.players.size());
        FUZZ_CHECK(i == 0 || game.checks[i].line > game.checks[i - 1].line);
        if (entry.kind != motrane::MoveKind::Play)
            continue;
        FUZZ_CHECK(!entry.word.empty() && entry.word.size() <= 15);
        for (std::size_t k = 0; k < entry.word.size(); ++k) {
            const int x = entry.x + (entry.direction == 'H' ? static_cast<int>(k) : 0);
            const int y = entry.y + (entry.direction == 'V' ? static_cast<int>(k) : 0);
            FUZZ_CHECK(x >= 1 && x <= 15 && y >= 1 && y <= 15);
            const char c = entry.word[k];
            const bool blank = c >= 'a' && c <= 'z';
            FUZZ_CHECK(game.boards[i].letter(x, y) == (blank ? c - 'a' + 'A' : c));
            FUZZ_CHECK(game.boards[i].isBlank(x, y) == blank);
        }
    }
    const motrane::GcgReadResult again = motrane::readGcg(motrane::gcgText(game.record), game.dicoref);
    FUZZ_CHECK(again.game.has_value());
    FUZZ_CHECK(again.game->record == game.record);
    FUZZ_CHECK(again.game->boards == game.boards);
    return 0;
}
