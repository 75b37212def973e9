// The index image reader on any bytes: it never crashes nor reads outside the image, and an image
// it accepts serves move searches without fault, even when made on purpose (every hash and
// checksum consistent) rather than damaged.
//
// Input: a byte of choices, then the image file's bytes. Unless the choices say otherwise, the
// bytes are first given what another writer would give them: the sizes and checksum of the small
// fixture lists (so that a search takes the image for theirs) and the hash of the whole image.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>
#include <xxhash.h>

#include "FuzzCheck.h"
#include "lexicon/AtomicFile.h"
#include "lexicon/DictionaryLoader.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"
#include "solver/WordGraph.h"

namespace {

using namespace motrane;
namespace fs = std::filesystem;

// Where the header keeps the lists' checksum, the image's hash and the lists' sizes.
constexpr std::size_t kHeaderBytes = 120;
constexpr std::size_t kListsChecksumAt = 16;
constexpr std::size_t kHashAt = 24;
constexpr std::size_t kListSizesAt = 56;

constexpr unsigned kKeepHash = 1;       // leave the hash as it comes
constexpr unsigned kKeepListsMark = 2;  // leave the lists' checksum and sizes as they come

struct Fixture {
    WordLists lists;
    fs::path folder;
    Board board;
};

Fixture& fixture()
{
    static Fixture* f = nullptr;
    if (!f) {
        f = new Fixture;
        FUZZ_CHECK(loadDictionary(MOTRANE_FUZZ_LISTS, "SOW", f->lists) == LoadStatus::Complete);
        char name[] = "/tmp/motrane-index-fuzz-XXXXXX";
        FUZZ_CHECK(::mkdtemp(name) != nullptr);
        f->folder = name;
        f->lists.setIndexFolder(f->folder);
        place_lettres(f->board, "CAT", Candidate{"CAT", 7, 8, 'H', 3, 0});
        place_lettres(f->board, "BAT", Candidate{"BAT", 8, 7, 'V', 3, 0});
    }
    return *f;
}

void markAsTheFixtures(std::string& image, const WordLists& lists)
{
    const std::uint64_t checksum = lists.contentChecksum();
    std::memcpy(image.data() + kListsChecksumAt, &checksum, sizeof checksum);
    for (int n = 0; n <= kMaxWordLength; ++n) {
        const auto size = static_cast<std::uint32_t>(lists.words(n).size());
        std::memcpy(image.data() + kListSizesAt + 4 * static_cast<std::size_t>(n), &size, sizeof size);
    }
}

void rehash(std::string& image)
{
    std::memset(image.data() + kHashAt, 0, 8);
    const std::uint64_t headerHash = XXH3_64bits(image.data(), kHeaderBytes);
    const std::uint64_t hash = XXH3_64bits_withSeed(image.data() + kHeaderBytes, image.size() - kHeaderBytes, headerHash);
    std::memcpy(image.data() + kHashAt, &hash, sizeof hash);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Fixture& f = fixture();
    const unsigned choices = data[0];
    std::string image(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (image.size() >= kHeaderBytes) {
        if (!(choices & kKeepListsMark))
            markAsTheFixtures(image, f.lists);
        if (!(choices & kKeepHash))
            rehash(image);
    }
    const fs::path file = f.folder / MoveSearch::kIndexImageName;
    std::string error;
    FUZZ_CHECK(writeFileAtomically(file, image, error));

    const auto graph = detail::WordGraph::readImage(file);
    if (!graph)
        return 0;
    // Every word the image holds reads as 2 to 15 capitals and is found along its own path.
    for (std::uint32_t rank = 0; rank < graph->wordCount(); ++rank) {
        const std::string_view word = graph->text(rank).text();
        FUZZ_CHECK(word.size() >= 2 && word.size() <= 15);
        for (char c : word)
            FUZZ_CHECK(c >= 'A' && c <= 'Z');
        FUZZ_CHECK(graph->lines(rank) >= 1);
        (void)graph->find(word);
    }

    // The searches take the image when it claims the fixture lists, and must not fault on it.
    MoveSearch search(f.lists);
    for (const char* rack : {"ABCT", "EST  ", "AABBCTT"}) {
        (void)search.search(Board(), SearchRequest{rack, LengthChoice::all(), Language::English});
        (void)search.search(f.board, SearchRequest{rack, LengthChoice::all(), Language::English});
    }
    return 0;
}
