#pragma once

#include <string_view>

namespace motrane {

// The interface language: letter values, tile sets and every text follow it.
enum class Language { None, French, English };

// "francais" and "anglais" name the two languages; any other name is no language.
Language languageFromName(std::string_view langue);

// The language whose tiles and letter values go with a word list: French for "ODS", English for
// "SOW" and "TWL", no language for any other name.
Language listLanguage(std::string_view dicoref);

// Points of one capital letter A..Z in `language`; every other string is worth 0.
int ValeurLettre(std::string_view lettre, Language language);

// Points of one character (the hot-path form of ValeurLettre).
int letterValue(char letter, Language language);

}  // namespace motrane
