// The word index image kept beside the lists: written on first use, read on later starts, and
// never trusted. A truncated, damaged, stale or foreign image is rebuilt without a word, and the
// searches answer exactly as with an index built afresh.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xxhash.h>

#include "CompareResults.h"
#include "ScratchFolder.h"
#include "TestLists.h"
#include "lexicon/DictionaryLoader.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"
#include "solver/WordGraph.h"

namespace motrane::test {

namespace {

namespace fs = std::filesystem;

// The image's header takes its first 120 bytes; the hash of the whole image is its bytes 24 to 31.
constexpr std::size_t kHeaderBytes = 120;
constexpr std::size_t kHashAt = 24;

std::uint32_t headerField(const std::string& image, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, image.data() + at, sizeof value);
    return value;
}

// Makes the image's hash match its bytes again, as the program writes it: XXH3 of the header
// with the hash field as 0, continued over the rest.
void rehash(std::string& image)
{
    std::fill_n(image.begin() + kHashAt, 8, '\0');
    const std::uint64_t headerHash = XXH3_64bits(image.data(), kHeaderBytes);
    const std::uint64_t hash = XXH3_64bits_withSeed(image.data() + kHeaderBytes, image.size() - kHeaderBytes, headerHash);
    std::memcpy(image.data() + kHashAt, &hash, sizeof hash);
}

// Where the words' letters begin in the image: after the nodes, the directory of terminal
// nodes, the ranks and the left graph (counts at bytes 32, 36 and 48 of the header).
std::size_t textsOffset(const std::string& image)
{
    const std::uint64_t nodes = headerField(image, 32), left = headerField(image, 36), branches = headerField(image, 48);
    return kHeaderBytes + nodes * 8 + (nodes + 63) / 64 * 16 + (branches * 4 + 7) / 8 * 8 + left * 8;
}

struct Probe {
    Board board;
    SearchRequest request;
};

// A few searches that touch much of the index: an opening, crossing and parallel moves, blanks.
std::vector<Probe> probes()
{
    Board board;
    place_lettres(board, "QUOTA", Candidate{"QUOTA", 6, 8, 'H', 5, 0});
    place_lettres(board, "TAXI", Candidate{"TAXI", 9, 8, 'V', 4, 0});
    return {{Board(), {"AEIRST ", LengthChoice::all(), Language::English}},
            {board, {"ENRSTU ", LengthChoice::all(), Language::English}},
            {board, {"LOPED  ", LengthChoice::all(), Language::English}},
            {board, {"AEINRST", LengthChoice::range(2, 5), Language::English}}};
}

// The small SOW lists copied into a folder of the test's own, where the image may be written.
class IndexImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
            const fs::path to = dictionaryFile(folder_.path(), "SOW", n);
            fs::create_directories(to.parent_path());
            fs::copy_file(dictionaryFile(smallListsDir(), "SOW", n), to);
        }
        WordLists lists;
        ASSERT_NO_FATAL_FAILURE(load(lists));
        lists.setIndexFolder({});
        MoveSearch fresh(lists);
        for (const Probe& p : probes())
            expected_.push_back(fresh.search(p.board, p.request));
    }

    void load(WordLists& lists) const
    {
        ASSERT_EQ(loadDictionary(folder_.path(), "SOW", lists), LoadStatus::Complete);
        ASSERT_EQ(lists.indexFolder(), image().parent_path());
    }

    fs::path image() const { return dictionaryFile(folder_.path(), "SOW", 2).parent_path() / MoveSearch::kIndexImageName; }
    std::string imageBytes() const { return folder_.read(fs::relative(image(), folder_.path()).string()); }
    void writeImage(const std::string& bytes) const { folder_.write(fs::relative(image(), folder_.path()).string(), bytes); }

    // A start of the program: the lists loaded, then the searches, which must give the answers of
    // a fresh index. Returns whether the index was read from the image. `ahead`: the image of
    // that folder is read while the lists load.
    bool startAndSearch(const std::string& why, std::optional<fs::path> ahead = std::nullopt) const
    {
        WordLists lists;
        MoveSearch search(lists);
        if (ahead)
            search.readImageAhead(*ahead);
        EXPECT_EQ(loadDictionary(folder_.path(), "SOW", lists), LoadStatus::Complete);
        const std::vector<Probe> all = probes();
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_TRUE(sameResults(search.search(all[i].board, all[i].request), expected_[i], all[i].board, all[i].request))
                << why;
        return search.indexReadFromImage();
    }

    ScratchFolder folder_;
    std::vector<SearchResult> expected_;
};

TEST_F(IndexImage, FirstUseWritesTheImageAndLaterStartsReadIt)
{
    // Guards the image's purpose: built once, then read on every start, with the same answers.
    EXPECT_FALSE(fs::exists(image()));
    EXPECT_FALSE(startAndSearch("first start"));
    ASSERT_TRUE(fs::exists(image()));
    const std::string written = imageBytes();
    EXPECT_TRUE(startAndSearch("second start"));
    EXPECT_TRUE(startAndSearch("third start"));
    EXPECT_EQ(imageBytes(), written);
}

TEST_F(IndexImage, DamagedImagesAreRebuiltAndNeverChangeAnAnswer)
{
    // Guards a damaged image: every truncation and every flipped byte tried (header, nodes,
    // left graph, ranks, lines, padding) is refused, the searches answer as a fresh index does,
    // and a good image takes the damaged one's place.
    ASSERT_FALSE(startAndSearch("first start"));
    const std::string good = imageBytes();
    ASSERT_GT(good.size(), 1000u);

    struct Damage {
        std::string what;
        std::string bytes;
    };
    std::vector<Damage> damages;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{8}, kHeaderBytes - 1, kHeaderBytes,
                                   kHeaderBytes + 1, good.size() / 2, good.size() - 8, good.size() - 1})
        damages.push_back({"truncated to " + std::to_string(size), good.substr(0, size)});
    damages.push_back({"one byte more", good + '\0'});
    damages.push_back({"twice over", good + good});
    std::mt19937_64 rng(1107);
    for (int i = 0; i < 160; ++i) {
        // The first bytes (the header) are hit more often than their share.
        const std::size_t at = i < 40 ? rng() % kHeaderBytes : rng() % good.size();
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ (1u << (rng() % 8)));
        damages.push_back({"bit flipped at byte " + std::to_string(at), bytes});
    }
    for (const Damage& d : damages) {
        writeImage(d.bytes);
        EXPECT_FALSE(startAndSearch(d.what)) << d.what << ": the damaged image was used";
        EXPECT_EQ(imageBytes(), good) << d.what << ": the image was not rebuilt";
    }
}

TEST_F(IndexImage, DamageTheStructureCannotShowIsCaughtByTheHashOfTheWholeImage)
{
    // Past bug: a damaged image whose part checksum was made to match again passed every check
    // when the damage kept it well formed, and changed the rows (a 15-letter non-word listed as
    // a 3-letter move). The hash covers every byte: such damage is refused, the answers stay
    // right, and the very same image with its hash made to match is read (so the hash is what
    // refuses it).
    ASSERT_FALSE(startAndSearch("first start"));
    const std::string good = imageBytes();
    const std::size_t texts = textsOffset(good);
    ASSERT_LT(texts + 16 * 40, good.size());
    for (const std::size_t rank : {std::size_t{0}, std::size_t{7}, std::size_t{39}}) {
        std::string bytes = good;
        char& letter = bytes[texts + 16 * rank];
        ASSERT_TRUE(letter >= 'A' && letter <= 'Z') << rank;
        letter = letter == 'Z' ? 'A' : static_cast<char>(letter + 1);
        writeImage(bytes);
        EXPECT_FALSE(detail::WordGraph::readImage(image())) << "word " << rank << " changed, hash not matching";
        EXPECT_FALSE(startAndSearch("word " + std::to_string(rank) + " changed")) << rank;
        EXPECT_EQ(imageBytes(), good);

        rehash(bytes);
        writeImage(bytes);
        EXPECT_TRUE(detail::WordGraph::readImage(image())) << "word " << rank << " changed, hash matching";
    }
    writeImage(good);
    EXPECT_TRUE(detail::WordGraph::readImage(image()));
}

TEST_F(IndexImage, LinksOutOfBoundsAreRefusedEvenUnderAMatchingHash)
{
    // Guards the checks beyond the hash (an image written by other means): any eight-byte word
    // past the header set to all ones, the hash then made to match, is refused: every such word
    // holds a link, a count or a letter that the checks bound.
    ASSERT_FALSE(startAndSearch("first start"));
    const std::string good = imageBytes();
    std::mt19937_64 rng(4242);
    for (int i = 0; i < 120; ++i) {
        const std::size_t at = kHeaderBytes + (rng() % ((good.size() - kHeaderBytes) / 8)) * 8;
        std::string bytes = good;
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), 8, '\xFF');
        rehash(bytes);
        writeImage(bytes);
        EXPECT_FALSE(startAndSearch("ones at byte " + std::to_string(at))) << "ones at byte " << at << " were accepted";
    }
}

TEST_F(IndexImage, AFileOfAnotherSizeThanItsHeaderSaysIsRefused)
{
    // Past bug: a 2 GB file under the image's name was read whole at every start before it was
    // found not to be one. The header is checked against the size first: a large file with a
    // good image's header, one with garbage, and one over the limit are all refused, and rebuilt.
    ASSERT_FALSE(startAndSearch("first start"));
    const std::string good = imageBytes();
    for (const std::string& head : {good.substr(0, kHeaderBytes), std::string(kHeaderBytes, 'x')}) {
        writeImage(head);
        fs::resize_file(image(), std::uintmax_t{1} << 30);  // a gigabyte, sparse: nothing is written
        EXPECT_FALSE(detail::WordGraph::readImage(image()));
        fs::resize_file(image(), detail::WordGraph::kImageByteLimit + 1);
        EXPECT_FALSE(detail::WordGraph::readImage(image()));
        EXPECT_FALSE(startAndSearch("a large file"));
        EXPECT_EQ(imageBytes(), good);
    }
    // The same good image over a limit set below its size.
    EXPECT_TRUE(detail::WordGraph::readImage(image(), good.size()));
    EXPECT_FALSE(detail::WordGraph::readImage(image(), good.size() - 1));
}

TEST_F(IndexImage, AnIndexTooLargeToReadBackIsNeverWrittenAndSaidOnce)
{
    // Past bug: lists within the loader's limits made an image over the reader's limit, which
    // every start then refused, built again and wrote again. Such an index stays in memory: no
    // image is written, and the first search's result says so, once.
    ASSERT_FALSE(startAndSearch("first start"));
    const std::string good = imageBytes();
    fs::remove(image());
    for (int start = 0; start < 2; ++start) {
        WordLists lists;
        MoveSearch search(lists);
        search.setImageByteLimit(good.size() - 1);
        search.readImageAhead(image().parent_path());
        ASSERT_EQ(loadDictionary(folder_.path(), "SOW", lists), LoadStatus::Complete);
        const std::vector<Probe> all = probes();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const SearchResult result = search.search(all[i].board, all[i].request);
            EXPECT_EQ(result.indexNotKept, i == 0) << "start " << start << ", search " << i;
            EXPECT_TRUE(sameResults(result, expected_[i], all[i].board, all[i].request));
        }
        EXPECT_TRUE(search.indexKeptInMemoryOnly());
        EXPECT_FALSE(search.indexReadFromImage());
        EXPECT_FALSE(fs::exists(image()));
    }
    // At the limit it is written as usual, and no result says anything.
    WordLists lists;
    MoveSearch search(lists);
    search.setImageByteLimit(good.size());
    ASSERT_EQ(loadDictionary(folder_.path(), "SOW", lists), LoadStatus::Complete);
    EXPECT_FALSE(search.search(probes()[0].board, probes()[0].request).indexNotKept);
    EXPECT_FALSE(search.indexKeptInMemoryOnly());
    EXPECT_EQ(imageBytes(), good);
}

TEST_F(IndexImage, ALinkUnderTheImagesNameIsReplacedNeverFollowed)
{
    // Past bug: a dangling link named as the image made its writer create the link's target,
    // outside the list's folder. The image is ours: the link is replaced by the image.
    ScratchFolder elsewhere;
    fs::create_symlink(elsewhere.file("outside.bin"), image());
    EXPECT_FALSE(startAndSearch("first start"));
    EXPECT_FALSE(fs::is_symlink(image()));
    EXPECT_TRUE(fs::is_regular_file(image()));
    EXPECT_TRUE(elsewhere.names().empty());
    EXPECT_TRUE(startAndSearch("second start"));
}

TEST_F(IndexImage, ImageOfOtherListsIsRebuilt)
{
    // Guards the match between image and lists: with the image of another list in its place, or
    // after a word of a file is changed, the index follows the lists as they now are.
    ASSERT_FALSE(startAndSearch("first start"));
    const std::string sowImage = imageBytes();

    // Another list's image (the lists cut down to their first half) in place of SOW's.
    {
        WordLists half;
        ASSERT_NO_FATAL_FAILURE(load(half));
        WordLists cut;
        for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
            const WordLists::List& list = half.words(n);
            for (std::size_t i = 0; i < list.size() / 2; ++i)
                cut.append(n, list[i]);
            cut.finishLength(n);
        }
        cut.setIndexFolder(folder_.path());
        MoveSearch(cut).prepare();
        fs::rename(folder_.path() / MoveSearch::kIndexImageName, image());
        ASSERT_NE(imageBytes(), sowImage);
    }
    EXPECT_FALSE(startAndSearch("image of other lists"));
    EXPECT_EQ(imageBytes(), sowImage);

    // A word of the five-letter file changed for another, as many words as before: the old
    // image no longer matches.
    const std::string five = fs::relative(dictionaryFile(folder_.path(), "SOW", 5), folder_.path()).string();
    const std::string text = folder_.read(five);
    folder_.write(five, "ZZZQQ" + text.substr(text.find('\n')));
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(load(lists));
    MoveSearch search(lists);
    const SearchResult result = search.search(Board(), SearchRequest{"ZZZQQ", LengthChoice::all(), Language::English});
    EXPECT_FALSE(search.indexReadFromImage());
    ASSERT_FALSE(result.rows.empty());
    EXPECT_EQ(result.rows.front().word, "ZZZQQ");
}

TEST_F(IndexImage, AnImageReadWhileTheListsLoadIsTakenOnlyWhenItMatchesThem)
{
    // Guards the image read on a thread of its own while the lists load: taken when it is the
    // image of these lists, and otherwise (none yet, another folder's, stale) the index is built,
    // answers right, and a good image is written.
    const fs::path folder = image().parent_path();
    EXPECT_FALSE(startAndSearch("no image yet", folder));
    ASSERT_TRUE(fs::exists(image()));
    const std::string good = imageBytes();
    EXPECT_TRUE(startAndSearch("image in place", folder));
    EXPECT_TRUE(startAndSearch("another folder read ahead", folder_.path()));
    writeImage(good.substr(0, good.size() / 2));
    EXPECT_FALSE(startAndSearch("truncated image", folder));
    EXPECT_EQ(imageBytes(), good);
    // A word changed for another in the two-letter file: the image read ahead is stale.
    const std::string two = fs::relative(dictionaryFile(folder_.path(), "SOW", 2), folder_.path()).string();
    const std::string text = folder_.read(two);
    folder_.write(two, "ZZ" + text.substr(text.find('\n')));
    WordLists lists;
    MoveSearch search(lists);
    search.readImageAhead(folder);
    ASSERT_EQ(loadDictionary(folder_.path(), "SOW", lists), LoadStatus::Complete);
    const SearchResult result = search.search(Board(), SearchRequest{"ZZ", LengthChoice::all(), Language::English});
    EXPECT_FALSE(search.indexReadFromImage());
    ASSERT_FALSE(result.rows.empty());
    EXPECT_EQ(result.rows.front().word, "ZZ");
}

TEST_F(IndexImage, AnImageThatCannotBeWrittenIsNoFailure)
{
    // Guards an unwritable place for the image (a folder stands where it would go; root writes
    // into read-only folders): every start builds the index, answers right, and leaves no
    // temporary file behind.
    fs::create_directories(image());
    std::vector<std::string> namesBefore;
    for (const auto& entry : fs::directory_iterator(image().parent_path()))
        namesBefore.push_back(entry.path().filename().string());
    EXPECT_FALSE(startAndSearch("first start"));
    EXPECT_FALSE(startAndSearch("second start"));
    EXPECT_TRUE(fs::is_directory(image()));
    std::vector<std::string> namesAfter;
    for (const auto& entry : fs::directory_iterator(image().parent_path()))
        namesAfter.push_back(entry.path().filename().string());
    std::sort(namesBefore.begin(), namesBefore.end());
    std::sort(namesAfter.begin(), namesAfter.end());
    EXPECT_EQ(namesAfter, namesBefore);
}

}  // namespace

}  // namespace motrane::test
