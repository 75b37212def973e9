// The remaining letters shown under the board.
#include <gtest/gtest.h>

#include "solver/RemainingLetters.h"

namespace motrane {

namespace {

TEST(RemainingLetters, StartFullSortedWithBlanksFirst)
{
    // Guards restantes_init and affiche_restantes: 102 French tiles, "??" then the nine A.
    const RemainingLetters french(Language::French);
    EXPECT_EQ(french.letters().size(), 102u);
    EXPECT_EQ(french.affiche_restantes(Language::French).rfind(" Lettres restantes(102): ??AAAAAAAAAB", 0), 0u);
    const RemainingLetters english(Language::English);
    EXPECT_EQ(english.affiche_restantes(Language::English).rfind(" Remaining letters(100): ??AAAAAAAAAB", 0), 0u);
}

TEST(RemainingLetters, FollowTilesLaidAndTakenOff)
{
    // Guards retire_restante and giving back: counts move by one, a missing letter is not taken.
    RemainingLetters left(Language::French);
    left.retire_restante('E');
    left.retire_restante('?');
    EXPECT_EQ(left.letters().size(), 100u);
    left.retire_restante('K');
    left.retire_restante('K');  // the French set holds one K
    EXPECT_EQ(left.letters().size(), 99u);
    EXPECT_EQ(left.letters().find('K'), std::string::npos);
    left.rendre('K');
    left.rendre('?');
    EXPECT_EQ(left.letters().size(), 101u);
    EXPECT_EQ(left.letters().substr(0, 2), "??");
    EXPECT_NE(left.letters().find("JK"), std::string::npos);
}

TEST(RemainingLetters, RestoredLettersAreKeptSorted)
{
    // Guards restore (undo and redo): the letters given back are the remaining letters, sorted.
    RemainingLetters left(Language::French);
    left.restore("ZE?AE");
    EXPECT_EQ(left.letters(), "?AEEZ");
    left.rendre('B');
    EXPECT_EQ(left.letters(), "?ABEEZ");
}

}  // namespace

}  // namespace motrane
