// valeur_pion: one tile's points and the word factor it brings.
#include <gtest/gtest.h>

#include "solver/TileValue.h"

namespace motrane {

namespace {

struct TileCase {
    const char* lettre;
    bool jokUtil;
    bool newlettre;
    char premium;
    Language language;
    int factorBefore;
    int points;
    int factorAfter;
};

class TileValue : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileValue, LetterPremiumsUnderNewTilesOnlyBlanksWorthNothing)
{
    // Guards valeur_pion: letter premiums and word factors count for new tiles only; blanks score 0
    // but still carry a word premium; letter values follow the language.
    const TileCase& c = GetParam();
    int factor = c.factorBefore;
    EXPECT_EQ(valeur_pion(c.lettre, c.jokUtil, c.newlettre, c.premium, c.language, factor), c.points);
    EXPECT_EQ(factor, c.factorAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, TileValue,
    ::testing::Values(TileCase{"K", false, true, '2', Language::French, 0, 30, 0},
                      TileCase{"K", false, true, '2', Language::English, 0, 15, 0},
                      TileCase{"E", false, true, '1', Language::French, 0, 2, 0},
                      TileCase{"E", true, true, '2', Language::French, 0, 0, 0},
                      TileCase{"*", false, true, '4', Language::French, 0, 0, 3},
                      TileCase{"Z", false, true, '3', Language::French, 0, 10, 2},
                      TileCase{"Z", false, true, '4', Language::French, 2, 10, 6},
                      TileCase{"A", false, true, '3', Language::French, 2, 1, 4},
                      TileCase{"E ", false, false, '1', Language::French, 0, 1, 0},
                      TileCase{"E*", false, false, '.', Language::French, 0, 0, 0},
                      TileCase{"W ", false, false, '4', Language::English, 0, 4, 0}));

}  // namespace

}  // namespace motrane
