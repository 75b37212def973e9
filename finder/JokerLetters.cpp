/*
 * Works out which letters of a found word take jokers. The constructor counts the query's letters
 * into a pool indexed by byte. of() spends that pool first on the letters each imposed constraint
 * covers, located by placeIn as the search tested them, then from the left on the remaining
 * letters. Each letter the pool cannot supply gets a bit in a 16-bit mask.
 */
#include "finder/JokerLetters.h"

namespace motrane {

namespace {

// Letters from index 16 on are never spent or marked, since the mask returned is 16 bits wide.
constexpr std::size_t kMarked = 16;  // the letters a mark can tell

// Where (from 0) `imposed` stands in `word`, as the search tested it; npos when it does not.
std::size_t placeIn(std::string_view word, const Imposed& imposed)
{
    const std::string_view letters = imposed.letters;
    if (letters.empty() || letters.size() > word.size())
        return std::string_view::npos;
    if (imposed.placement == Placement::Anywhere)
        return word.find(letters);
    const long long size = static_cast<long long>(word.size());
    const long long length = static_cast<long long>(letters.size());
    // FromEnd example: a word of 7 letters, a sequence of 2, position 1 gives 7 - 2 - 1 + 1 = 5,
    // the last two letters. The signed type makes a position past the word give a negative index,
    // which is refused rather than wrapped.
    const long long index = imposed.placement == Placement::FromStart ? imposed.position - 1LL
                                                                      : size - length - imposed.position + 1;
    if (index < 0 || index + length > size || word.substr(static_cast<std::size_t>(index), letters.size()) != letters)
        return std::string_view::npos;
    return static_cast<std::size_t>(index);
}

}  // namespace

JokerLetters::JokerLetters(const FinderQuery& query)
    : imposed_{query.letter1, query.letter2, query.sequence}
{
    for (const unsigned char c : query.pioche())
        ++pool_[c];
}

std::uint16_t JokerLetters::of(std::string_view word) const
{
    std::array<int, 256> left = pool_;
    std::uint32_t kept = 0;  // the letters an imposed letter or the sequence keeps
    for (const Imposed& imposed : imposed_) {
        const std::size_t at = placeIn(word, imposed);
        if (at == std::string_view::npos)
            continue;
        for (std::size_t i = at; i < at + imposed.letters.size() && i < kMarked; ++i) {
            const unsigned char c = static_cast<unsigned char>(word[i]);
            // The kept bit stops a letter covered by two constraints from being spent twice. A
            // constraint letter the pool has run out of is left to the second pass.
            if (!(kept & (1u << i)) && left[c] > 0) {
                kept |= 1u << i;
                --left[c];
            }
        }
    }
    std::uint16_t jokers = 0;
    for (std::size_t i = 0; i < word.size() && i < kMarked; ++i)
        if (!(kept & (1u << i)) && --left[static_cast<unsigned char>(word[i])] < 0)
            jokers |= static_cast<std::uint16_t>(1u << i);
    return jokers;
}

}  // namespace motrane
