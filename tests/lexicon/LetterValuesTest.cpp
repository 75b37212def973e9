#include <gtest/gtest.h>

#include <set>

#include "lexicon/LetterValues.h"
#include "lexicon/TileSets.h"

namespace motrane {
namespace {

TEST(LetterValuesTest, lettersAreValuedInTheInterfaceLanguage)
{
    // The points of each letter depend on the language, not on the word list.
    struct Row { const char* letter; int french; int english; };
    const Row rows[] = {
        {"A", 1, 1}, {"E", 1, 1}, {"G", 2, 2}, {"M", 2, 3}, {"J", 8, 8}, {"Q", 8, 10}, {"K", 10, 5},
        {"W", 10, 4}, {"X", 10, 8}, {"Y", 10, 4}, {"Z", 10, 10}, {"D", 2, 2}, {"F", 4, 4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ValeurLettre(row.letter, Language::French), row.french) << row.letter;
        EXPECT_EQ(ValeurLettre(row.letter, Language::English), row.english) << row.letter;
    }
}

TEST(LetterValuesTest, anythingButOneCapitalLetterIsWorthNothing)
{
    // Blanks in every notation, lower case, empty and longer strings are worth 0.
    for (const char* text : {" ", "*", "?", "e", "AB", "", "1", "é"})
        for (Language language : {Language::French, Language::English, Language::None})
            EXPECT_EQ(ValeurLettre(text, language), 0) << text;
    EXPECT_EQ(ValeurLettre("K", Language::None), 0);
}

TEST(LetterValuesTest, languageNamesAreExact)
{
    // Only "francais" and "anglais" name a language.
    EXPECT_EQ(languageFromName("francais"), Language::French);
    EXPECT_EQ(languageFromName("anglais"), Language::English);
    for (const char* name : {"", "Francais", "français", "english", "ANGLAIS"})
        EXPECT_EQ(languageFromName(name), Language::None) << name;
}

TEST(TileSetsTest, tileSetsAddUpToTheirKnownTotals)
{
    // 197 points on the French set valued in French, 187 on the English set valued in English.
    struct Row { Language language; std::size_t tiles; int points; };
    for (const Row& row : {Row{Language::French, 102, 197}, Row{Language::English, 100, 187}}) {
        const std::string_view set = remainingLetterSet(row.language);
        EXPECT_EQ(set.size(), row.tiles);
        EXPECT_EQ(set.substr(set.size() - 2), "??");
        int points = 0;
        for (char c : set)
            points += letterValue(c, row.language);
        EXPECT_EQ(points, row.points);
    }
    EXPECT_TRUE(remainingLetterSet(Language::None).empty());
}

TEST(TileSetsTest, theDrawBagIsTheFrenchSetWithNumberedNames)
{
    // 102 distinct names, serials counted from 01 per letter, the blanks JO1 and JO2 last.
    const auto names = drawBagTileNames();
    ASSERT_EQ(names.size(), 102u);
    EXPECT_EQ(names.front(), "A01");
    EXPECT_EQ(names[8], "A09");
    EXPECT_EQ(names[9], "B01");
    EXPECT_EQ(names[names.size() - 3], "Z01");
    EXPECT_EQ(names[names.size() - 2], "JO1");
    EXPECT_EQ(names.back(), "JO2");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 102u);
    std::string letters;
    for (const auto& name : names)
        letters += tileLetter(name);
    EXPECT_EQ(letters, remainingLetterSet(Language::French));
}

}  // namespace
}  // namespace motrane
