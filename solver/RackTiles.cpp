/*
 * Moves a rack between text and counts of each letter plus blanks, so writing reverses parsing up
 * to order and case. For example, "zA?" gives one A, one Z and one blank, which text() writes as
 * "AZ?".
 */
#include "solver/RackTiles.h"

namespace motrane {

std::optional<RackTiles> RackTiles::fromText(std::string_view text)
{
    // The length test runs first, so an eight-character text is refused even when it also holds
    // bad characters.
    if (text.size() > static_cast<std::size_t>(kMaxTiles))
        return std::nullopt;
    RackTiles rack;
    for (const char c : text) {
        if (c == '?' || c == ' ')
            ++rack.blanks;
        else if (c >= 'A' && c <= 'Z')
            ++rack.letters[c - 'A'];
        else if (c >= 'a' && c <= 'z')
            ++rack.letters[c - 'a'];
        else
            return std::nullopt;
    }
    return rack;
}

std::string RackTiles::text() const
{
    std::string out;
    for (int l = 0; l < 26; ++l)
        out.append(letters[l], static_cast<char>('A' + l));
    out.append(blanks, '?');
    return out;
}

int RackTiles::size() const
{
    int n = blanks;
    for (const std::uint8_t c : letters)
        n += c;
    return n;
}

int RackTiles::count(char letter) const { return letter >= 'A' && letter <= 'Z' ? letters[letter - 'A'] : 0; }

}  // namespace motrane
