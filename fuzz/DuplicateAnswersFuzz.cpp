// A duplicate game's answers and game file on any bytes: nothing crashes; an answer accepted on a
// board is a move the search lists, scored as the literal rules score it as laid; a game file
// read and written again reads back the same.
//
// Input: the first line's first byte chooses how many turns of a game of tops make the board, the
// rest of that line is the rack (letters, spaces for blanks); every other line is an answer. The
// whole input is also read as a game file.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "LiteralSolver.h"
#include "lexicon/DictionaryLoader.h"
#include "solver/DuplicateFile.h"
#include "solver/DuplicateGame.h"
#include "solver/MoveSearch.h"

namespace {

using namespace motrane;

struct Fixture {
    WordLists lists;
    MoveSearch search{lists};
    test::LiteralSolver literal{lists, test::LiteralSolver::WordCheck::Hashed};
    Board boards[6];
};

Fixture& fixture()
{
    static Fixture* f = nullptr;
    if (!f) {
        f = new Fixture;
        FUZZ_CHECK(loadDictionary(MOTRANE_FUZZ_LISTS, "ODS", f->lists) == LoadStatus::Complete);
        DuplicateGame game(f->search, f->lists, Language::French, 11);
        for (Board& board : f->boards) {
            board = game.board();
            game.propose(DuplicateProposal::pass());
        }
    }
    return *f;
}

// The rack as the bag could give it: letters in capitals and at most two blanks, seven tiles.
std::string rackFrom(std::string_view bytes)
{
    std::string rack;
    int blanks = 0;
    for (char c : bytes) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c == ' ' && blanks < 2)
            ++blanks;
        else if (c < 'A' || c > 'Z')
            continue;
        rack += c;
        if (rack.size() == 7)
            break;
    }
    return rack;
}

void checkAnswer(Fixture& f, const Board& board, const std::string& rack, std::string_view line)
{
    std::string error;
    const auto answer = DuplicateFile::parseProposal(line, error);
    if (!answer) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    const ProposalVerdict v =
        answer->kind == DuplicateProposal::Kind::Written
            ? checkProposedWord(board, rack, f.lists, Language::French, answer->word, answer->x, answer->y, answer->direction)
            : checkProposal(board, rack, f.lists, Language::French, answer->tiles);
    if (answer->kind == DuplicateProposal::Kind::Pass)
        FUZZ_CHECK(v.fault == ProposalFault::Pass);
    if (!v.accepted()) {
        FUZZ_CHECK(v.points == 0);
        return;
    }
    const SearchResult result = f.search.search(board, SearchRequest{rack, LengthChoice::all(), Language::French});
    bool listed = false;
    for (const Candidate& row : result.rows) {
        listed = listed || (row.word == v.move.word && row.x == v.move.x && row.y == v.move.y &&
                            row.direction == v.move.direction);
    }
    FUZZ_CHECK(listed);
    FUZZ_CHECK(f.literal.points(board, v.laid, v.move.x, v.move.y, v.move.direction, Language::French) == v.points);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Fixture& f = fixture();
    const std::size_t firstEnd = std::min(text.find('\n'), text.size());
    const Board& board = f.boards[text.empty() ? 0 : static_cast<unsigned char>(text[0]) % 6];
    const std::string rack = rackFrom(text.substr(std::min<std::size_t>(1, firstEnd), firstEnd - std::min<std::size_t>(1, firstEnd)));
    for (std::size_t start = firstEnd + 1; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        checkAnswer(f, board, rack, text.substr(start, end - start));
        start = end + 1;
    }

    std::string error;
    const auto saved = DuplicateFile::read(text, error);
    if (!saved) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    const std::string written = DuplicateFile::text(*saved);
    const auto again = DuplicateFile::read(written, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(DuplicateFile::text(*again) == written);
    FUZZ_CHECK(again->seed == saved->seed && again->list == saved->list && again->summary == saved->summary);
    FUZZ_CHECK(again->answers.size() == saved->answers.size());
    return 0;
}
