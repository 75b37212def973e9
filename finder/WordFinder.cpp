#include "finder/WordFinder.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <string_view>

#include "finder/ResultOrder.h"

namespace motrane {

namespace {

constexpr std::uint32_t kLetters = (1u << 26) - 1;
constexpr std::uint64_t kSeeMore = 1ull << 63;  // in a word's key: read its second mask too
constexpr std::uint32_t kNever = 1u << 29;      // a line that is no word: it matches nothing
constexpr std::uint32_t kFourTimes = 1u << 30;  // a letter stands four times or more in the word
constexpr std::uint32_t kSlow = 1u << 31;       // a byte other than A..Z, or a line too long for a stored score
constexpr std::size_t kLongestScored = 25;       // 25 letters at 10 points still fit the stored score
// How many words are walked between two looks at the clock and at the stop request.
constexpr std::size_t kCheckEvery = 256;

bool isCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// True when `bits` holds more than `limit` set bits. For 0 to 2 jokers it clears at most two bits,
// which costs less than a popcount where the processor has no instruction for it.
inline bool moreBitsThan(std::uint64_t bits, int limit)
{
    switch (limit) {
    case 0:
        return bits != 0;
    case 1:
        return (bits & (bits - 1)) != 0;
    case 2: {
        const std::uint64_t rest = bits & (bits - 1);
        return (rest & (rest - 1)) != 0;
    }
    default:
        return std::popcount(bits) > limit;
    }
}

// True when `a` and `b` hold more than `limit` set bits between them.
inline bool moreBitsThan(std::uint64_t a, std::uint64_t b, int limit)
{
    if (limit < 0 || limit > 2)
        return std::popcount(a) + std::popcount(b) > limit;
    for (int bits = limit + 1; bits > 0; --bits) {
        if (a)
            a &= a - 1;
        else if (b)
            b &= b - 1;
        else
            return false;
    }
    return true;
}

// Letter counts as masks: bit c of `key` is set when letter 'A' + c stands at least once, bit
// 32 + c when at least twice; bit c of `more` when at least three times. `key` carries kSeeMore
// when `more` holds anything.
struct CountMasks {
    std::uint64_t key = 0;
    std::uint32_t more = 0;

    explicit CountMasks(std::string_view letters)
    {
        std::array<int, 26> counts{};
        for (unsigned char c : letters) {
            if (!isCapital(c)) {
                more |= kSlow;
                continue;
            }
            const int n = ++counts[c - 'A'];
            const std::uint64_t bit = 1ull << (c - 'A');
            if (n == 1)
                key |= bit;
            else if (n == 2)
                key |= bit << 32;
            else if (n == 3)
                more |= static_cast<std::uint32_t>(bit);
            else
                more |= kFourTimes;
        }
        if (more)
            key |= kSeeMore;
    }
};

// The letters of the query's pool, counted once per search. Counts above three are not needed by
// the masks: a word with a letter four times takes the slow path.
struct Pool {
    std::uint64_t key = 0;     // without kSeeMore, so that a word's flag outlives `key & ~pool.key`
    std::uint32_t more = 0;
    std::array<int, 256> bytes{};  // every byte counted, for the slow path

    explicit Pool(std::string_view pioche)
    {
        const CountMasks masks(pioche);
        key = masks.key & ~kSeeMore;
        more = masks.more & kLetters;
        for (unsigned char c : pioche)
            ++bytes[c];
    }
};

// The letter at a position (1 = first) of `word`, counted from the start or from the end.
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

// Letter matching, one letter at a time: each letter takes one from the pool, or a joker when the
// pool has none left. Only for the rare words the masks cannot settle.
bool formableSlowly(std::string_view word, const Pool& pool, int jokers)
{
    std::array<int, 256> left = pool.bytes;
    for (unsigned char c : word)
        if (--left[c] < 0 && --jokers < 0)
            return false;
    return true;
}

// The letters that every word found must hold, whatever their place: the imposed letters and
// the sequence (only when they are capitals; anything else is left to the full tests).
std::uint64_t requiredLetters(const FinderQuery& query)
{
    std::uint64_t required = 0;
    for (const Imposed* imposed : {&query.letter1, &query.letter2, &query.sequence})
        for (unsigned char c : imposed->letters)
            if (isCapital(c))
                required |= 1ull << (c - 'A');
    return required;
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
    std::array<std::array<std::uint8_t, 256>, 2> values{};  // points of every byte, French then English
    for (int c = 0; c < 256; ++c) {
        values[0][c] = static_cast<std::uint8_t>(letterValue(static_cast<char>(c), Language::French));
        values[1][c] = static_cast<std::uint8_t>(letterValue(static_cast<char>(c), Language::English));
    }
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        const auto& list = lists_.words(n);
        LengthTable& table = tables_[n];
        table = LengthTable{};
        table.keys.reserve(list.size());
        table.more.reserve(list.size());
        table.frenchScore.reserve(list.size());
        table.englishScore.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string_view word = list[i];
            CountMasks masks(word);
            if (word.size() > kLongestScored) {
                masks.more |= kSlow;
                masks.key |= kSeeMore;
            }
            // A line of another length than its list's or with a byte other than A..Z is no
            // word: its key holds every letter twice, more than any rack and jokers can cover,
            // so the first test turns it down, and its flag does if the jokers ever could.
            if (static_cast<int>(word.size()) != n || (masks.more & kSlow)) {
                masks.key = kSeeMore | (std::uint64_t{kLetters} << 32) | kLetters;
                masks.more |= kNever;
            }
            table.keys.push_back(masks.key);
            table.more.push_back(masks.more);
            // A line too long to be scored here is scored when found (it takes the slow path).
            int french = 0, english = 0;
            for (unsigned char c : word) {
                french += values[0][c];
                english += values[1][c];
            }
            table.frenchScore.push_back(static_cast<std::uint8_t>(std::min(french, 255)));
            table.englishScore.push_back(static_cast<std::uint8_t>(std::min(english, 255)));
        }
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
    const std::uint64_t required = requiredLetters(query);
    const bool constrained = !query.letter1.letters.empty() || !query.letter2.letters.empty() ||
                             !query.sequence.letters.empty();
    const long long sequenceLength = static_cast<long long>(query.sequence.letters.size());

    long long longest = static_cast<long long>(pioche.size()) + jokers;
    long long shortest = kMinWordLength;
    if (query.lengthMode == LengthMode::Exactly)
        longest = shortest = query.length;
    longest = std::min<long long>(longest, kMaxWordLength);

    using Clock = std::chrono::steady_clock;
    auto lastYield = Clock::now();
    bool found = false;
    std::string_view sold;  // the word accepted last, in the lists (which never change during a search)

    for (long long length = longest; length >= shortest; --length) {
        const long long posseq = query.sequence.placement == Placement::Anywhere ? 2 : query.sequence.position;
        if (length < kMinWordLength || length > kMaxWordLength || sequenceLength + posseq - 1 > length ||
            length == sequenceLength || (query.lengthMode == LengthMode::Longest && found) ||
            control.stop.stop_requested())
            break;

        const int n = static_cast<int>(length);
        const auto& list = lists_.words(n);
        const LengthTable& table = tables_[n];
        const std::uint8_t* scores = query.language == Language::French    ? table.frenchScore.data()
                                     : query.language == Language::English ? table.englishScore.data()
                                                                           : nullptr;
        const std::size_t count = list.size();
        std::size_t chunkEnd = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (i == chunkEnd) {
                // Between two chunks of words: let the caller show its rows and take a stop request.
                if (i > 0 && control.yield && Clock::now() - lastYield >= control.yieldInterval) {
                    control.yield(result);
                    lastYield = Clock::now();
                }
                if (control.stop.stop_requested())
                    break;  // the rest of this length is passed over unexamined
                chunkEnd = std::min(count, i + kCheckEvery);
            }
            // Letters the word holds more often than the pool: each costs one joker.
            const std::uint64_t key = table.keys[i];
            const std::uint64_t missing = key & ~pool.key;
            if (moreBitsThan(missing & ~kSeeMore, jokers))
                continue;
            bool settled = true;
            if (key & kSeeMore) {
                const std::uint32_t more = table.more[i];
                if (more & kNever)
                    continue;
                settled = !(more & (kFourTimes | kSlow));
                if (settled && moreBitsThan(missing & ~kSeeMore, more & ~pool.more, jokers))
                    continue;
            }
            if ((key & required) != required)
                continue;  // an imposed letter the word lacks

            const std::string_view word = list[i];
            if (constrained && (!letterPasses(word, query.letter1) || !letterPasses(word, query.letter2) ||
                                !sequencePasses(word, query.sequence)))
                continue;
            if (!settled && !formableSlowly(word, pool, jokers))
                continue;
            if (word.size() == sold.size() && (word.empty() || word.front() == sold.front()) && word == sold)
                continue;

            ++result.compteurtot;
            const int score = !scores                          ? 0
                              : word.size() <= kLongestScored ? scores[i]
                                                              : scoreOf(word, query.language);
            if (score > result.bestScore) {
                result.bestScore = score;
                result.bestWord = std::string(word);
            }
            if (n != result.lastLength)
                result.tabs.push_back(ResultTab{n, {}});
            result.tabs.back().rows.push_back(FoundWord{word, score});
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
