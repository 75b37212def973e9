// The draw bag: the French set, uniform draws that a seed repeats, tiles never coming back.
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

}  // namespace

}  // namespace motrane
