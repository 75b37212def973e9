#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "lexicon/Places.h"
#include "solver/Board.h"
#include "solver/SearchControl.h"
#include "solver/SearchRequest.h"
#include "solver/SearchResult.h"

namespace motrane {

class WordLists;

namespace detail {
class WordGraph;
struct ImageAhead;
struct SearchBuffers;
}

// The move search behind "Chercher": the crossing words, the parallel placements and the
// opening move, scored, checked against the word list and put in the candidate list's order.
class MoveSearch {
public:
    // The name of the index image kept in the lists' index folder.
    static constexpr const char* kIndexImageName = Places::kIndexImageName;

    // Searches `lists`, which must outlive this object. The word index is made ready on the
    // first search and again whenever the lists have been emptied since.
    explicit MoveSearch(const WordLists& lists);
    ~MoveSearch();
    MoveSearch(const MoveSearch&) = delete;
    MoveSearch& operator=(const MoveSearch&) = delete;

    // Every candidate row that one search lists for `board` and `request`, in the list's final
    // order, with scoremax and best_mot. A rack of blanks only runs no search (noLetters).
    SearchResult search(const Board& board, const SearchRequest& request, const SearchControl& control = {});

    // Makes the word index ready now rather than on the first search. When the lists have an
    // index folder, an image of the index kept there is read if it matches the lists, else the
    // one in their shipped index folder; otherwise the index is built and its image written in
    // the index folder for the next start (an image that cannot be read or written is simply
    // built again; one larger than imageByteLimit() is not written, and the next search result
    // says so once).
    void prepare();

    // The word index, made ready by prepare() first; the same object until the lists change
    // and a later prepare() or search replaces it.
    const detail::WordGraph& wordGraph()
    {
        prepare();
        return *graph_;
    }

    // The largest index image read or written.
    std::uintmax_t imageByteLimit() const { return imageByteLimit_; }
    void setImageByteLimit(std::uintmax_t bytes) { imageByteLimit_ = bytes; }

    // Starts reading the index image kept in `folder` on a thread of its own, while the lists
    // are being loaded; the next prepare() (or search) takes the index so read when it was made
    // from the lists as they then are, and goes on as without it otherwise.
    void readImageAhead(std::filesystem::path folder);

    // True when the word index in use was read from an image rather than built.
    bool indexReadFromImage() const { return fromImage_; }
    // True when the word index in use was built and is too large to keep as an image.
    bool indexKeptInMemoryOnly() const { return inMemoryOnly_; }

private:
    // The rank of a key's word in the index, looked up when the key holds its node instead.
    std::uint32_t wordRank(std::uint64_t key) const;
    // The key of the move that gives scoremax and best_mot; none when no move scores.
    std::optional<std::uint64_t> bestKey(const std::vector<std::uint64_t>& keys) const;
    // The candidate rows of the sorted keys.
    void writeRows(const std::vector<std::uint64_t>& keys, std::vector<Candidate>& rows) const;

    const WordLists& lists_;
    std::unique_ptr<detail::WordGraph> graph_;
    std::unique_ptr<detail::SearchBuffers> buffers_;
    std::unique_ptr<detail::ImageAhead> ahead_;
    std::uint64_t generation_ = 0;
    std::size_t indexedWords_ = 0;
    std::uintmax_t imageByteLimit_;
    bool fromImage_ = false;
    bool inMemoryOnly_ = false;
    bool inMemoryOnlyUntold_ = false;  // no search result has said so yet
};

}  // namespace motrane
