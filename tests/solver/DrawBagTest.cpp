// The draw bag: the French set, uniform draws that a seed repeats, tiles never coming back but for
// a rejected duplicate rack; a duplicate game's bag holds its language's set.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexicon/TileSets.h"
#include "solver/DrawBag.h"

namespace motrane {

namespace {

TEST(DrawBag, StartsWithTheHundredAndTwoFrenchTilesInOrder)
{
    // Guards pioche_init: "A01" … "Z01", then "JO1", "JO2", whatever the language.
    const DrawBag bag(1);
    ASSERT_EQ(bag.tiles().size(), 102u);
    EXPECT_EQ(bag.tiles().front(), "A01");
    EXPECT_EQ(bag.tiles()[9], "B01");
    EXPECT_EQ(bag.tiles()[99], "Z01");
    EXPECT_EQ(bag.tiles()[100], "JO1");
    EXPECT_EQ(bag.tiles()[101], "JO2");
}

TEST(DrawBag, DrawCompletesTheRackToSevenAndTakesThoseTilesOut)
{
    // Guards pioche_lettres: "AB" gets five tiles; the bag loses five names; blanks come out as spaces.
    DrawBag bag(42);
    const std::string rack = bag.pioche_lettres("AB");
    ASSERT_EQ(rack.size(), 7u);
    EXPECT_EQ(rack.substr(0, 2), "AB");
    EXPECT_EQ(bag.tiles().size(), 97u);
    // Every drawn character is a letter or a blank, and the bag's letters plus the drawn ones make the set.
    std::string all;
    for (const std::string& name : bag.tiles())
        all += name.rfind("JO", 0) == 0 ? '?' : name[0];
    for (char c : rack.substr(2))
        all += c == ' ' ? '?' : c;
    std::string set(remainingLetterSet(Language::French));
    std::sort(all.begin(), all.end());
    std::sort(set.begin(), set.end());
    EXPECT_EQ(all, set);
}

TEST(DrawBag, FullRackDrawsNothingAndAnEmptyingBagGivesWhatItHas)
{
    // Guards the limits of a draw: 14 full draws leave 4 tiles, the next gives 4, then none.
    DrawBag bag(7);
    EXPECT_EQ(bag.pioche_lettres("ABCDEFG"), "ABCDEFG");
    EXPECT_EQ(bag.tiles().size(), 102u);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(bag.pioche_lettres("").size(), 7u);
    EXPECT_EQ(bag.tiles().size(), 4u);
    EXPECT_EQ(bag.pioche_lettres("").size(), 4u);
    EXPECT_TRUE(bag.empty());
    EXPECT_EQ(bag.pioche_lettres("XY"), "XY");
}

TEST(DrawBag, SameSeedSameDrawsAndRefillingStartsAgain)
{
    // Guards seeding: two bags with one seed draw alike; pioche_init refills the bag.
    DrawBag a(2024), b(2024), c(2025);
    std::string drawsA, drawsB, drawsC;
    for (int i = 0; i < 10; ++i) {
        drawsA += a.pioche_lettres("");
        drawsB += b.pioche_lettres("");
        drawsC += c.pioche_lettres("");
    }
    EXPECT_EQ(drawsA, drawsB);
    EXPECT_NE(drawsA, drawsC);
    a.pioche_init();
    EXPECT_EQ(a.tiles(), DrawBag(1).tiles());
}

TEST(DrawBag, RestoredBagDrawsFromTheTilesGivenBack)
{
    // Guards restore (undo and redo): the bag holds exactly the names given, and draws only them.
    DrawBag bag(5);
    bag.pioche_lettres("");
    const std::vector<std::string> saved = bag.tiles();
    bag.pioche_lettres("");
    bag.restore(saved);
    EXPECT_EQ(bag.tiles(), saved);
    bag.restore({"Q01", "JO2"});
    const std::string rack = bag.pioche_lettres("ABCDE");
    EXPECT_TRUE(rack == "ABCDEQ " || rack == "ABCDE Q") << rack;
    EXPECT_TRUE(bag.empty());
}

TEST(DrawBag, EveryTileIsDrawnFirstSometimes)
{
    // Guards the uniform pick: over many seeds each letter of the set starts a rack at least once.
    std::string firsts;
    for (std::uint64_t seed = 0; seed < 3000; ++seed)
        firsts += DrawBag(seed).pioche_lettres("")[0];
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_NE(firsts.find(letter), std::string::npos) << letter;
    EXPECT_NE(firsts.find(' '), std::string::npos);
}

// The bag's tiles as letters, a blank as "?", sorted.
std::string sortedLetters(const std::vector<std::string>& names)
{
    std::string letters;
    for (const std::string& name : names)
        letters += tileLetter(name);
    std::sort(letters.begin(), letters.end());
    return letters;
}

struct SetCase {
    Language language;
    std::size_t tiles;
    const char* counts;  // letter and count of the letters whose counts differ between the sets
};

class BagOfALanguage : public ::testing::TestWithParam<SetCase> {};

TEST_P(BagOfALanguage, HoldsTheTilesOfThatLanguage)
{
    // Guards the duplicate bag: 102 French tiles for ODS, 100 English tiles for SOW and TWL, each
    // letter as often as its set has it, and two blanks.
    const SetCase& c = GetParam();
    const DrawBag bag(3, c.language);
    ASSERT_EQ(bag.tiles().size(), c.tiles);
    std::string set(remainingLetterSet(c.language));
    std::sort(set.begin(), set.end());
    EXPECT_EQ(sortedLetters(bag.tiles()), set);
    const std::string counts = c.counts;
    for (std::size_t i = 0; i + 1 < counts.size(); i += 2) {
        const auto n = std::count_if(bag.tiles().begin(), bag.tiles().end(),
                                     [&](const std::string& name) { return tileLetter(name) == counts[i]; });
        EXPECT_EQ(n, counts[i + 1] - '0') << counts[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, BagOfALanguage,
                         ::testing::Values(SetCase{Language::French, 102, "D3G2I8L5M3O6S6U6W1Y1?2"},
                                           SetCase{Language::English, 100, "D4G3I9L4M2O8S4U4W2Y2?2"}));

TEST(DrawBag, EnglishEsAndTheFrenchBagOfTirageStaysFrench)
{
    // Guards the counts the table above cannot spell with one digit, and the bag of "Tirage":
    // the seed-only bag keeps the French set.
    auto count = [](const DrawBag& bag, char letter) {
        return std::count_if(bag.tiles().begin(), bag.tiles().end(),
                             [&](const std::string& name) { return tileLetter(name) == letter; });
    };
    EXPECT_EQ(count(DrawBag(1, Language::English), 'E'), 12);
    EXPECT_EQ(count(DrawBag(1, Language::French), 'E'), 15);
    EXPECT_EQ(DrawBag(1).tiles(), DrawBag(1, Language::French).tiles());
    EXPECT_EQ(DrawBag(1, Language::English).tiles().back(), "JO2");
}

TEST(DrawBag, RejectedRackGoesBackWholeAndCanBeDrawnAgain)
{
    // Guards remettre: every tile of the rack comes back (blanks as JO1/JO2), the bag is whole again,
    // and a tile the set lacks is refused.
    DrawBag bag(77, Language::English);
    std::string drawn;
    for (int i = 0; i < 14; ++i)
        drawn += bag.pioche_lettres("");
    ASSERT_EQ(bag.tiles().size(), 2u);
    EXPECT_TRUE(bag.remettre(drawn));
    EXPECT_EQ(sortedLetters(bag.tiles()), sortedLetters(DrawBag(1, Language::English).tiles()));
    std::vector<std::string> names = bag.tiles();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "a tile name came back twice";
    EXPECT_FALSE(bag.remettre("Z"));  // the one Z is in the bag already
    EXPECT_EQ(bag.tiles().size(), 100u);
}

}  // namespace

}  // namespace motrane
