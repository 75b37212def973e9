#pragma once

#include <string>
#include <string_view>

#include "lexicon/WordLists.h"

namespace motrane {

// Letters a..z become A..Z; every other character stays as it is.
std::string toCapitals(std::string_view text);

struct WordCheckResult {
    enum class Verdict { Ignored, Accepted, Refused };
    Verdict verdict = Verdict::Ignored;
    std::string word;  // the typed text in capitals
};

// Checks a typed word: fewer than 2 or more than 15 characters is ignored, otherwise the
// word in capitals is accepted when the list of its length holds it.
WordCheckResult checkWord(const WordLists& lists, std::string_view typed);

}  // namespace motrane
