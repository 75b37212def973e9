#include "finder/JokerLetters.h"

namespace motrane {

JokerLetters::JokerLetters(const FinderQuery& query)
{
    for (const unsigned char c : query.pioche())
        ++pool_[c];
}

std::uint16_t JokerLetters::of(std::string_view word) const
{
    std::array<int, 256> left = pool_;
    std::uint16_t jokers = 0;
    for (std::size_t i = 0; i < word.size() && i < 16; ++i)
        if (--left[static_cast<unsigned char>(word[i])] < 0)
            jokers |= static_cast<std::uint16_t>(1u << i);
    return jokers;
}

}  // namespace motrane
