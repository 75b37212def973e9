#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motrane {

inline constexpr int kMinWordLength = 2;
inline constexpr int kMaxWordLength = 15;

// The word list in use: fourteen lists, one per length 2..15, each in file order.
// A look-up answers exactly as a walk of the list of the word's length would: a list in
// alphabetical order (the usual case) is searched by halves, any other is indexed by a hash.
class WordLists {
public:
    // The words of one length in file order, read-only. Each list keeps its file's text in one
    // buffer and its words as views into it; a word reads as a std::string_view, valid until
    // the list changes.
    class List {
    public:
        class const_iterator {
        public:
            using iterator_category = std::random_access_iterator_tag;
            using iterator_concept = std::random_access_iterator_tag;
            using value_type = std::string_view;
            using difference_type = std::ptrdiff_t;
            using reference = std::string_view;
            using pointer = void;

            const_iterator() = default;
            std::string_view operator*() const { return (*list_)[index_]; }
            std::string_view operator[](difference_type n) const { return (*list_)[index_ + static_cast<std::size_t>(n)]; }
            const_iterator& operator++() { ++index_; return *this; }
            const_iterator operator++(int) { auto old = *this; ++index_; return old; }
            const_iterator& operator--() { --index_; return *this; }
            const_iterator operator--(int) { auto old = *this; --index_; return old; }
            const_iterator& operator+=(difference_type n) { index_ += static_cast<std::size_t>(n); return *this; }
            const_iterator& operator-=(difference_type n) { index_ -= static_cast<std::size_t>(n); return *this; }
            friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
            friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
            friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
            friend difference_type operator-(const const_iterator& a, const const_iterator& b)
            {
                return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
            }
            friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
            friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

        private:
            friend class List;
            const_iterator(const List* list, std::size_t index) : list_(list), index_(index) {}
            const List* list_ = nullptr;
            std::size_t index_ = 0;
        };
        using iterator = const_iterator;
        using value_type = std::string_view;
        using reference = std::string_view;
        using const_reference = std::string_view;
        using size_type = std::size_t;
        using difference_type = std::ptrdiff_t;

        List() = default;
        // A list holding `words` in this order (empty words are kept out, as in a file).
        List(std::initializer_list<std::string_view> words);

        std::size_t size() const { return places_.size(); }
        bool empty() const { return places_.empty(); }
        std::string_view operator[](std::size_t i) const
        {
            const std::uint32_t place = places_[i];
            const std::size_t length = place & kShortest;
            if (length == 0)
                return longLine(place >> kLengthBits);
            return {text_.data() + (place >> kLengthBits), length};
        }
        std::string_view front() const { return (*this)[0]; }
        std::string_view back() const { return (*this)[size() - 1]; }
        const_iterator begin() const { return {this, 0}; }
        const_iterator end() const { return {this, size()}; }

        friend bool operator==(const List& a, const List& b);

    private:
        friend class WordLists;
        // Where a word lies in the text, in four bytes: its offset, then its length in the low
        // bits; a line too long for them (never a word of the lists) has 0 there and is measured
        // when read.
        static constexpr int kLengthBits = 4;
        static constexpr std::uint32_t kShortest = (1u << kLengthBits) - 1;
        static constexpr std::size_t kLargestText = std::size_t{1} << (32 - kLengthBits);
        std::string_view longLine(std::size_t offset) const;
        void addPlace(std::size_t offset, std::size_t length);

        void add(std::string_view word);
        // Takes a file's text whole; `yield` is called on a time budget while lines are split.
        void addText(std::string text, const std::function<void()>& yield);
        // Adds the lines of the text from `from` on; gives the number of lines ended by CR LF.
        std::size_t splitLines(std::size_t from, const std::function<void()>& yield);
        void clear();

        std::string text_;  // the lines as read, each ended by a line feed
        std::vector<std::uint32_t> places_;
        bool sorted_ = false;  // in increasing order, as known once the list is finished
    };

    WordLists();

    // The list of words of `length` letters (2..15), or nullptr for any other length.
    const List* AssigneListeMots(int length) const;

    // The list of `length` (2..15); an empty list for any other length.
    const List& words(int length) const;

    // True when `word` is one of the words of the list of its own length (exact comparison).
    bool contains(std::string_view word) const { return indexOf(word).has_value(); }

    // The index of the first line of the list of its own length that holds `word`, if any.
    std::optional<std::size_t> indexOf(std::string_view word) const;

    // Appends one line of the file of `length` letters, unchanged. Empty lines are never stored.
    void append(int length, std::string_view line);

    // Appends the lines of a file's text to the list of `length`: a line ends at LF or CR LF, a
    // lone CR is dropped, the last line needs no line end, empty lines are skipped. The text is
    // taken over as the list's buffer; `yield` is called every few milliseconds of work.
    void appendText(int length, std::string text, const std::function<void()>& yield = {});

    // Called once a file has been read: gives back spare capacity and indexes the list.
    void finishLength(int length);

    // Empties every list and forgets the index folders.
    void VidageMemoire();

    std::size_t totalWords() const;

    // Changes at every emptying: caches built from the lists compare it to know they are stale.
    std::uint64_t generation() const { return generation_; }

    // A checksum of the fourteen lists' contents: equal lists give equal checksums.
    std::uint64_t contentChecksum() const;

    // The folder where an index of these lists may be kept on disk (the folder of their files
    // once they were loaded whole), or empty for none.
    const std::filesystem::path& indexFolder() const { return indexFolder_; }
    void setIndexFolder(std::filesystem::path folder) { indexFolder_ = std::move(folder); }
    // A folder where an image made with the package may lie, read-only: looked at when the one
    // in the index folder is missing or stale. Empty for none.
    const std::filesystem::path& shippedIndexFolder() const { return shippedIndexFolder_; }
    void setShippedIndexFolder(std::filesystem::path folder) { shippedIndexFolder_ = std::move(folder); }

private:
    // Open-addressing table of indexes into one list.
    struct Index {
        std::vector<std::uint32_t> table;  // word index + 1; 0 marks a free slot
        std::uint64_t mask = 0;
    };

    static std::uint64_t hash(std::string_view word);
    void buildIndex(int length);

    std::array<List, kMaxWordLength + 1> lists_;
    std::array<Index, kMaxWordLength + 1> indexes_;
    std::uint64_t generation_ = 0;
    std::filesystem::path indexFolder_;
    std::filesystem::path shippedIndexFolder_;
};

}  // namespace motrane
