/*
 * Scores one tile of a move and folds a word premium into the caller's running factor.
 */
#include "solver/TileValue.h"

namespace motrane {

int valeur_pion(std::string_view lettre, bool jokUtil, bool newlettre, char premium, Language language, int& facteur)
{
    // A tile is a blank if jokUtil says so or its second character is '*'. A blank or an empty
    // lettre is worth 0, yet its word premium still applies.
    const bool blank = jokUtil || (lettre.size() >= 2 && lettre[1] == '*');
    int carval = blank || lettre.empty() ? 0 : ValeurLettre(lettre.substr(0, 1), language);
    // A tile already on the board ignores its square's premium.
    if (!newlettre)
        return carval;
    switch (premium) {
    case '1':
        carval *= 2;
        break;
    case '2':
        carval *= 3;
        break;
    case '3':
        // A factor of 0 means no word premium yet: a double then a triple gives 0, then 2, then 6.
        facteur = (facteur == 0 ? 1 : facteur) * 2;
        break;
    case '4':
        facteur = (facteur == 0 ? 1 : facteur) * 3;
        break;
    default:
        break;
    }
    return carval;
}

}  // namespace motrane
