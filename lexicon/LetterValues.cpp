#include "lexicon/LetterValues.h"

#include <array>

namespace motrane {

namespace {
//                                          A  B  C  D  E  F  G  H  I  J  K   L  M  N  O  P  Q  R  S  T  U  V  W   X   Y   Z
constexpr std::array<int, 26> kFrenchPoints{1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
constexpr std::array<int, 26> kEnglishPoints{1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
}  // namespace

Language languageFromName(std::string_view langue)
{
    if (langue == "francais")
        return Language::French;
    if (langue == "anglais")
        return Language::English;
    return Language::None;
}

Language listLanguage(std::string_view dicoref)
{
    if (dicoref == "ODS")
        return Language::French;
    if (dicoref == "SOW" || dicoref == "TWL")
        return Language::English;
    return Language::None;
}

int letterValue(char letter, Language language)
{
    if (letter < 'A' || letter > 'Z')
        return 0;
    switch (language) {
    case Language::French:
        return kFrenchPoints[letter - 'A'];
    case Language::English:
        return kEnglishPoints[letter - 'A'];
    case Language::None:
        break;
    }
    return 0;
}

int ValeurLettre(std::string_view lettre, Language language)
{
    return lettre.size() == 1 ? letterValue(lettre[0], language) : 0;
}

}  // namespace motrane
