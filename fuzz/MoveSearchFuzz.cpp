// The move search on the small fixture lists, on any board, any rack bytes and every length
// choice: it never crashes, and for a rack a player could type it lists exactly the rows of the
// literal searches, in the same order, with the same best word and score.
//
// Input: a byte of choices (language, list, kind of length choice), two lengths, the rack's size
// and its bytes, then two bytes per tile (square, letter with the blank in the high bit).
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "LiteralSolver.h"
#include "lexicon/DictionaryLoader.h"
#include "solver/MoveSearch.h"
#include "solver/Rack.h"

namespace {

using namespace motrane;

struct Fixture {
    WordLists lists;
    MoveSearch engine{lists};
    test::LiteralSolver literal{lists, test::LiteralSolver::WordCheck::Hashed};
};

Fixture& fixture(bool english)
{
    static Fixture* fixtures[2] = {nullptr, nullptr};
    Fixture*& f = fixtures[english ? 1 : 0];
    if (!f) {
        f = new Fixture;
        const auto status = loadDictionary(MOTRANE_FUZZ_LISTS, english ? "SOW" : "ODS", f->lists);
        FUZZ_CHECK(status == LoadStatus::Complete);
        FUZZ_CHECK(f->lists.totalWords() > 0);
    }
    return *f;
}

class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    bool empty() const { return data_.empty(); }
    unsigned char take()
    {
        if (data_.empty())
            return 0;
        const auto b = static_cast<unsigned char>(data_.front());
        data_.remove_prefix(1);
        return b;
    }
    std::string_view take(std::size_t n)
    {
        const std::string_view part = data_.substr(0, n);
        data_.remove_prefix(part.size());
        return part;
    }

private:
    std::string_view data_;
};

bool sameRows(const SearchResult& a, const SearchResult& b)
{
    if (a.rows.size() != b.rows.size() || a.scoremax != b.scoremax || a.best_mot != b.best_mot ||
        a.noLetters != b.noLetters)
        return false;
    for (std::size_t i = 0; i < a.rows.size(); ++i)
        if (a.rows[i].texts() != b.rows[i].texts())
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(std::string_view(reinterpret_cast<const char*>(data), size));
    const unsigned char choices = in.take();
    const int first = kMinWordLength + in.take() % 14;
    const int second = kMinWordLength + in.take() % 14;
    const std::string rackBytes(in.take(in.take() % 10));

    SearchRequest request;
    request.language = static_cast<Language>(choices % 3);
    switch ((choices >> 3) % 4) {
    case 0:
        request.lengths = LengthChoice::all();
        break;
    case 1:
        request.lengths = LengthChoice::longest();
        break;
    case 2:
        request.lengths = LengthChoice::exactly(first);
        break;
    default:
        request.lengths = LengthChoice::range(first, second);
        break;
    }
    Board board;
    while (!in.empty()) {
        const int square = in.take() % (Board::kSize * Board::kSize);
        const unsigned char tile = in.take();
        board.poser(square % Board::kSize + 1, square / Board::kSize + 1, static_cast<char>('A' + (tile & 0x7F) % 26),
                    (tile & 0x80) != 0);
    }

    Fixture& f = fixture((choices & 4) != 0);
    // Whatever the bytes, the engine answers without harm.
    request.rack = rackBytes;
    const SearchResult raw = f.engine.search(board, request);
    FUZZ_CHECK(raw.rows.size() < 1000000);

    const Rack rack(rackBytes);
    if (rack.problem() != Rack::Problem::None)
        return 0;
    request.rack = rack.text();
    const SearchResult fast = request.rack == rackBytes ? raw : f.engine.search(board, request);
    const SearchResult slow = f.literal.search(board, request);
    FUZZ_CHECK(sameRows(fast, slow));
    return 0;
}
