/*
 * Capitalizes a typed word and looks it up in the word lists, but only when its length fits.
 */
#include "lexicon/WordCheck.h"

namespace motrane {

std::string toCapitals(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

WordCheckResult checkWord(const WordLists& lists, std::string_view typed)
{
    WordCheckResult result;
    result.word = toCapitals(typed);
    const auto length = result.word.size();
    // Length is counted in bytes after capitalizing. An ignored result still carries the word in
    // capitals, and its verdict stays Ignored.
    if (length < static_cast<std::size_t>(kMinWordLength) || length > static_cast<std::size_t>(kMaxWordLength))
        return result;
    result.verdict = lists.contains(result.word) ? WordCheckResult::Verdict::Accepted
                                                 : WordCheckResult::Verdict::Refused;
    return result;
}

}  // namespace motrane
