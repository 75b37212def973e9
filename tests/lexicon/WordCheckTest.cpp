#include <gtest/gtest.h>

#include "lexicon/WordCheck.h"

namespace motrane {
namespace {

TEST(WordCheckTest, typedWordsAreCheckedInCapitals)
{
    // The typed text is turned into capitals (a..z only) and looked up in its length's list.
    WordLists lists;
    lists.append(4, "ZEBU");
    lists.finishLength(4);
    using V = WordCheckResult::Verdict;
    struct Row { const char* typed; V verdict; const char* word; };
    const Row rows[] = {
        {"zebu", V::Accepted, "ZEBU"},
        {"ZeBu", V::Accepted, "ZEBU"},
        {"ZEBUS", V::Refused, "ZEBUS"},
        {"A1 B", V::Refused, "A1 B"},
        {"A", V::Ignored, "A"},
        {"", V::Ignored, ""},
        {"abcdefghijklmnop", V::Ignored, "ABCDEFGHIJKLMNOP"},
    };
    for (const Row& row : rows) {
        const auto result = checkWord(lists, row.typed);
        EXPECT_EQ(result.verdict, row.verdict) << row.typed;
        EXPECT_EQ(result.word, row.word) << row.typed;
    }
}

TEST(WordCheckTest, onlyAsciiLettersChangeCase)
{
    // Digits, spaces and other bytes stay as typed.
    EXPECT_EQ(toCapitals("a1 b-z\xe9"), "A1 B-Z\xe9");
}

}  // namespace
}  // namespace motrane
