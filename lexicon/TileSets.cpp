/*
 * Each language's tile set is one string of letters, each repeated by its tile count and followed
 * by two blanks. The other functions are derived from that string: the count of a letter, the list
 * of tile names, and the letter a name stands for. tileNames walks A..Z through tileCount, so its
 * names always agree with the set string.
 */
#include "lexicon/TileSets.h"

#include <algorithm>

namespace motrane {

namespace {
constexpr std::string_view kFrenchSet =
    "AAAAAAAAABBCCDDDEEEEEEEEEEEEEEEFFGGHHIIIIIIIIJKLLLLLMMMNNNNNNOOOOOOPPQRRRRRRSSSSSSTTTTTTUUUUUUVVWXYZ??";
constexpr std::string_view kEnglishSet =
    "AAAAAAAAABBCCDDDDEEEEEEEEEEEEFFGGGHHIIIIIIIIIJKLLLLMMNNNNNNOOOOOOOOPPQRRRRRRSSSSTTTTTTUUUUVVWWXYYZ??";
}  // namespace

std::string_view remainingLetterSet(Language language)
{
    switch (language) {
    case Language::French:
        return kFrenchSet;
    case Language::English:
        return kEnglishSet;
    case Language::None:
        break;
    }
    return {};
}

int tileCount(char letter, Language language)
{
    const std::string_view set = remainingLetterSet(language);
    return static_cast<int>(std::count(set.begin(), set.end(), letter));
}

std::vector<std::string> drawBagTileNames() { return tileNames(Language::French); }

std::vector<std::string> tileNames(Language language)
{
    std::vector<std::string> names;
    if (language == Language::None)
        return names;
    names.reserve(remainingLetterSet(language).size());
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const int count = tileCount(letter, language);
        for (int serial = 1; serial <= count; ++serial) {
            // The serial becomes two digits and no terminator is added, so sizeof name is 3. For
            // example, the 15th E gives 'E', '0'+1 and '0'+5, which is "E15".
            const char name[] = {letter, static_cast<char>('0' + serial / 10), static_cast<char>('0' + serial % 10)};
            names.emplace_back(name, sizeof name);
        }
    }
    names.emplace_back("JO1");
    names.emplace_back("JO2");
    return names;
}

char tileLetter(std::string_view tileName)
{
    // This tests the letter O, not zero: "JO1" is a blank, while "J01" is the first J.
    if (tileName.substr(0, 2) == "JO")
        return '?';
    return tileName.empty() ? '?' : tileName[0];
}

}  // namespace motrane
