#include "lexicon/WordLists.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "lexicon/Checksum.h"

namespace motrane {

namespace {
const WordLists::List kNoWords;

bool validLength(int length) { return length >= kMinWordLength && length <= kMaxWordLength; }

using Clock = std::chrono::steady_clock;
constexpr auto kYieldBudget = std::chrono::milliseconds(8);
constexpr std::size_t kClockCheckEvery = 1024;

// Every carriage return goes: before a line feed it is part of the line end, elsewhere it is
// dropped from its line. Both leave the same words.
void dropCarriageReturns(std::string& text)
{
    char* const begin = text.data();
    char* const end = begin + text.size();
    char* from = static_cast<char*>(std::memchr(begin, '\r', text.size()));
    if (!from)
        return;
    char* to = from;
    while (from < end) {
        ++from;  // past the carriage return
        char* next = static_cast<char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)));
        if (!next)
            next = end;
        std::memmove(to, from, static_cast<std::size_t>(next - from));
        to += next - from;
        from = next;
    }
    text.resize(static_cast<std::size_t>(to - begin));
}
}  // namespace

WordLists::List::List(std::initializer_list<std::string_view> words)
{
    for (std::string_view word : words)
        add(word);
}

bool operator==(const WordLists::List& a, const WordLists::List& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::string_view WordLists::List::longLine(std::size_t offset) const
{
    const char* const start = text_.data() + offset;
    std::size_t length = static_cast<std::size_t>(static_cast<const char*>(std::memchr(start, '\n', text_.size() - offset)) - start);
    if (start[length - 1] == '\r')
        --length;
    return {start, length};
}

void WordLists::List::addPlace(std::size_t offset, std::size_t length)
{
    if (offset >= kLargestText)
        throw std::length_error("a word list's text is too long");
    places_.push_back(static_cast<std::uint32_t>(offset << kLengthBits) |
                      static_cast<std::uint32_t>(length <= kShortest ? length : 0));
}

void WordLists::List::add(std::string_view word)
{
    if (word.empty())
        return;
    addPlace(text_.size(), word.size());
    text_.append(word);
    text_.push_back('\n');
}

void WordLists::List::addText(std::string text, const std::function<void()>& yield)
{
    // Every line, the last included, ends with a line feed: the words then follow from the text.
    if (!text.empty() && text.back() != '\n')
        text.push_back('\n');
    const std::size_t base = text_.size();
    if (base == 0)
        text_ = std::move(text);
    else
        text_.append(text);
    const std::size_t firstPlace = places_.size();
    // Usually every carriage return ends a line with the line feed after it, and the words are
    // views of the text as read. When some carriage return stands alone, all are dropped from
    // the text first (a carriage return before a line feed is part of the line end anyway).
    const std::size_t carriageReturns = static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(base), text_.end(), '\r'));
    if (splitLines(base, yield) != carriageReturns) {
        places_.resize(firstPlace);
        std::string rest = text_.substr(base);
        dropCarriageReturns(rest);
        text_.resize(base);
        text_.append(rest);
        splitLines(base, yield);
    }
}

std::size_t WordLists::List::splitLines(std::size_t from, const std::function<void()>& yield)
{
    const char* const data = text_.data();
    const std::size_t end = text_.size();
    places_.reserve(places_.size() + static_cast<std::size_t>(std::count(data + from, data + end, '\n')));
    auto lastYield = Clock::now();
    std::size_t sinceCheck = 0;
    std::size_t lineEnds = 0;
    for (std::size_t pos = from; pos < end;) {
        const auto lineFeed = static_cast<std::size_t>(static_cast<const char*>(std::memchr(data + pos, '\n', end - pos)) - data);
        std::size_t length = lineFeed - pos;
        if (length > 0 && data[lineFeed - 1] == '\r') {
            --length;
            ++lineEnds;
        }
        if (length > 0)
            addPlace(pos, length);
        pos = lineFeed + 1;
        if (yield && ++sinceCheck == kClockCheckEvery) {
            sinceCheck = 0;
            if (Clock::now() - lastYield >= kYieldBudget) {
                yield();
                lastYield = Clock::now();
            }
        }
    }
    return lineEnds;
}

void WordLists::List::clear()
{
    std::string().swap(text_);
    std::vector<std::uint32_t>().swap(places_);
    sorted_ = false;
}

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
    if (!validLength(length))
        return;
    lists_[length].add(line);
}

void WordLists::appendText(int length, std::string text, const std::function<void()>& yield)
{
    if (!validLength(length))
        return;
    lists_[length].addText(std::move(text), yield);
}

void WordLists::finishLength(int length)
{
    if (!validLength(length))
        return;
    List& list = lists_[length];
    list.places_.shrink_to_fit();
    // A list in order (the usual case) is searched by halves; only one out of order is hashed.
    list.sorted_ = std::is_sorted(list.begin(), list.end());
    if (!list.sorted_)
        buildIndex(length);
}

void WordLists::VidageMemoire()
{
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        lists_[n].clear();
        indexes_[n] = Index{};
    }
    indexFolder_.clear();
    shippedIndexFolder_.clear();
    ++generation_;
}

std::size_t WordLists::totalWords() const
{
    std::size_t total = 0;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        total += lists_[n].size();
    return total;
}

std::uint64_t WordLists::contentChecksum() const
{
    // A list's words follow from its text alone, so the texts stand for the words.
    std::uint64_t sum = 0;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        const std::uint64_t counts[2] = {static_cast<std::uint64_t>(n), lists_[n].size()};
        sum = checksum64(std::string_view(reinterpret_cast<const char*>(counts), sizeof counts), sum);
        sum = checksum64(lists_[n].text_, sum);
    }
    return sum;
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
        const std::string_view word = list[i];
        std::uint64_t slot = hash(word) & index.mask;
        while (index.table[slot] != 0) {
            if (list[index.table[slot] - 1] == word)
                break;  // a repeated line: the first one already answers
            slot = (slot + 1) & index.mask;
        }
        if (index.table[slot] == 0)
            index.table[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

std::optional<std::size_t> WordLists::indexOf(std::string_view word) const
{
    const int length = static_cast<int>(word.size());
    if (!validLength(length))
        return std::nullopt;
    const List& list = lists_[length];
    const Index& index = indexes_[length];
    if (list.sorted_) {
        const auto at = std::lower_bound(list.begin(), list.end(), word);
        if (at == list.end() || *at != word)
            return std::nullopt;
        return static_cast<std::size_t>(at - list.begin());
    }
    if (index.table.empty()) {
        // A list still being filled has no index yet: walk it.
        const auto at = std::find(list.begin(), list.end(), word);
        if (at == list.end())
            return std::nullopt;
        return static_cast<std::size_t>(at - list.begin());
    }
    std::uint64_t slot = hash(word) & index.mask;
    while (index.table[slot] != 0) {
        if (list[index.table[slot] - 1] == word)
            return index.table[slot] - 1;
        slot = (slot + 1) & index.mask;
    }
    return std::nullopt;
}

}  // namespace motrane
