#include "lexicon/WordLists.h"

#include <bit>

namespace motrane {

namespace {
const WordLists::List kNoWords;

bool validLength(int length) { return length >= kMinWordLength && length <= kMaxWordLength; }
}  // namespace

WordLists::WordLists() = default;

const WordLists::List* WordLists::AssigneListeMots(int length) const
{
    return validLength(length) ? &lists_[length] : nullptr;
}

const WordLists::List& WordLists::words(int length) const
{
    return validLength(length) ? lists_[length] : kNoWords;
}

void WordLists::append(int length, std::string_view line)
{
    if (!validLength(length) || line.empty())
        return;
    lists_[length].emplace_back(line);
}

void WordLists::finishLength(int length)
{
    if (!validLength(length))
        return;
    lists_[length].shrink_to_fit();
    buildIndex(length);
}

void WordLists::VidageMemoire()
{
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        List().swap(lists_[n]);
        indexes_[n] = Index{};
    }
    ++generation_;
}

std::size_t WordLists::totalWords() const
{
    std::size_t total = 0;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        total += lists_[n].size();
    return total;
}

std::uint64_t WordLists::hash(std::string_view word)
{
    // FNV-1a, then a final mix so that the low bits used by the table are well spread.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : word) {
        h ^= c;
        h *= 1099511628211ull;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
}

void WordLists::buildIndex(int length)
{
    const List& list = lists_[length];
    Index& index = indexes_[length];
    const std::size_t capacity = std::bit_ceil(list.size() * 2 + 2);
    index.table.assign(capacity, 0);
    index.mask = capacity - 1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::uint64_t slot = hash(list[i]) & index.mask;
        while (index.table[slot] != 0) {
            if (list[index.table[slot] - 1] == list[i])
                break;  // a repeated line: the first one already answers
            slot = (slot + 1) & index.mask;
        }
        if (index.table[slot] == 0)
            index.table[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

bool WordLists::contains(std::string_view word) const
{
    const int length = static_cast<int>(word.size());
    if (!validLength(length))
        return false;
    const Index& index = indexes_[length];
    if (index.table.empty()) {
        // A list still being filled has no index yet: walk it.
        for (const std::string& w : lists_[length])
            if (w == word)
                return true;
        return false;
    }
    const List& list = lists_[length];
    std::uint64_t slot = hash(word) & index.mask;
    while (index.table[slot] != 0) {
        if (list[index.table[slot] - 1] == word)
            return true;
        slot = (slot + 1) & index.mask;
    }
    return false;
}

}  // namespace motrane
