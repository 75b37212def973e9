#include "finder/WordFinder.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <string_view>

#include "finder/ResultOrder.h"

namespace motrane {

namespace {

constexpr std::uint32_t kForeign = 1u << 31;
// How many words are walked between two looks at the clock and at the stop request.
constexpr std::size_t kCheckEvery = 256;

bool isCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }

std::uint32_t letterMask(std::string_view word)
{
    std::uint32_t mask = 0;
    for (unsigned char c : word)
        mask |= isCapital(c) ? 1u << (c - 'A') : kForeign;
    return mask;
}

// The letters of the query's pool, counted once per search.
struct Pool {
    std::array<int, 26> capitals{};   // count of each letter A..Z
    std::array<int, 256> bytes{};     // count of every byte, for words holding foreign bytes
    std::uint32_t mask = 0;           // the letters A..Z present

    explicit Pool(std::string_view pioche)
    {
        for (unsigned char c : pioche) {
            ++bytes[c];
            if (isCapital(c)) {
                ++capitals[c - 'A'];
                mask |= 1u << (c - 'A');
            }
        }
    }
};

// The letter at `position` (1 = first) of `word`, counted from the start or from the end.
bool letterAt(std::string_view word, const Imposed& imposed)
{
    if (imposed.letters.size() != 1)
        return false;  // a position holds one letter: a longer text never equals it
    const long long size = static_cast<long long>(word.size());
    const long long index = imposed.placement == Placement::FromStart ? imposed.position - 1LL
                                                                      : size - imposed.position;
    return index >= 0 && index < size && word[static_cast<std::size_t>(index)] == imposed.letters[0];
}

bool letterPasses(std::string_view word, const Imposed& imposed)
{
    if (imposed.letters.empty())
        return true;
    if (imposed.placement == Placement::Anywhere)
        return word.find(imposed.letters) != std::string_view::npos;
    return letterAt(word, imposed);
}

bool sequencePasses(std::string_view word, const Imposed& sequence)
{
    const std::string_view seq = sequence.letters;
    if (seq.empty())
        return true;
    if (sequence.placement == Placement::Anywhere)
        return word.find(seq) != std::string_view::npos;
    const long long size = static_cast<long long>(word.size());
    const long long length = static_cast<long long>(seq.size());
    // Position counted from 1 where the sequence begins.
    const long long begin = sequence.placement == Placement::FromStart ? sequence.position
                                                                       : size - length - sequence.position + 2;
    if (begin < 1 || begin + length - 1 > size)
        return false;
    return word.substr(static_cast<std::size_t>(begin - 1), seq.size()) == seq;
}

// Letter matching: each letter takes one from the pool, or a joker when the pool has none left.
bool formable(std::string_view word, std::uint32_t mask, const Pool& pool, int jokers)
{
    if (!(mask & kForeign)) {
        std::array<int, 26> left = pool.capitals;
        for (unsigned char c : word)
            if (--left[c - 'A'] < 0 && --jokers < 0)
                return false;
        return true;
    }
    std::array<int, 256> left = pool.bytes;
    for (unsigned char c : word)
        if (--left[c] < 0 && --jokers < 0)
            return false;
    return true;
}

int scoreOf(std::string_view word, Language language)
{
    int score = 0;
    for (char c : word)
        score += letterValue(c, language);
    return score;
}

}  // namespace

WordFinder::WordFinder(const WordLists& lists) : lists_(lists) {}

void WordFinder::prepare()
{
    bool fresh = prepared_ && generation_ == lists_.generation();
    for (int n = kMinWordLength; fresh && n <= kMaxWordLength; ++n)
        fresh = indexedSizes_[n] == lists_.words(n).size();
    if (fresh)
        return;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        const auto& list = lists_.words(n);
        std::vector<std::uint32_t>& masks = masks_[n];
        masks.clear();
        masks.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            masks.push_back(letterMask(std::string_view(list[i])));
        indexedSizes_[n] = list.size();
    }
    generation_ = lists_.generation();
    prepared_ = true;
}

FinderResult WordFinder::search(const FinderQuery& query, const FinderControl& control)
{
    FinderResult result;
    if (query.isEmpty())
        return result;
    prepare();

    const std::string pioche = query.pioche();
    const Pool pool(pioche);
    const int jokers = query.jokers;
    const long long sequenceLength = static_cast<long long>(query.sequence.letters.size());

    long long longest = static_cast<long long>(pioche.size()) + jokers;
    long long shortest = kMinWordLength;
    if (query.lengthMode == LengthMode::Exactly)
        longest = shortest = query.length;
    longest = std::min<long long>(longest, kMaxWordLength);

    using Clock = std::chrono::steady_clock;
    auto lastYield = Clock::now();
    bool found = false;
    std::size_t walked = 0;
    std::string_view sold;  // the word accepted last, in the lists (which never change during a search)

    for (long long length = longest; length >= shortest; --length) {
        const long long posseq = query.sequence.placement == Placement::Anywhere ? 2 : query.sequence.position;
        if (length < kMinWordLength || length > kMaxWordLength || sequenceLength + posseq - 1 > length ||
            length == sequenceLength || (query.lengthMode == LengthMode::Longest && found) ||
            control.stop.stop_requested())
            break;

        const int n = static_cast<int>(length);
        const auto& list = lists_.words(n);
        const std::uint32_t* masks = masks_[n].data();
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (++walked % kCheckEvery == 0) {
                if (control.yield && Clock::now() - lastYield >= control.yieldInterval) {
                    control.yield(result);
                    lastYield = Clock::now();
                }
                if (control.stop.stop_requested())
                    break;  // the rest of this length is passed over unexamined
            }
            const std::uint32_t mask = masks[i];
            // Each letter the pool lacks costs at least one joker.
            if (!(mask & kForeign) && std::popcount(mask & ~pool.mask) > jokers)
                continue;
            const std::string_view word = list[i];
            if (!letterPasses(word, query.letter1) || !letterPasses(word, query.letter2) ||
                !sequencePasses(word, query.sequence) || !formable(word, mask, pool, jokers) || word == sold)
                continue;

            ++result.compteurtot;
            const int score = scoreOf(word, query.language);
            if (score > result.bestScore) {
                result.bestScore = score;
                result.bestWord = std::string(word);
            }
            if (n != result.lastLength)
                result.tabs.push_back(ResultTab{n, {}});
            result.tabs.back().rows.push_back(FoundWord{std::string(word), score});
            found = true;
            sold = word;
            result.lastLength = n;
        }
        if (control.lengthDone)
            control.lengthDone(n, result);
        if (!result.tabs.empty())
            sortByScore(result.tabs.back().rows);
    }
    result.stopped = control.stop.stop_requested();
    return result;
}

}  // namespace motrane
