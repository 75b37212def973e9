#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace motrane {

// The tiles of a rack counted by kind: how many of each letter A..Z, and how many blanks.
struct RackTiles {
    static constexpr int kMaxTiles = 7;

    std::array<std::uint8_t, 26> letters{};  // letters[l]: tiles showing 'A' + l
    std::uint8_t blanks = 0;

    // The rack written as `text`: letters A..Z in either case, '?' or a space for a blank;
    // nullopt for any other character or for more than kMaxTiles tiles.
    static std::optional<RackTiles> fromText(std::string_view text);

    // The letters in alphabetical order, then one '?' for each blank.
    std::string text() const;
    // Tiles of every kind, blanks included.
    int size() const;
    // Tiles showing `letter` ('A'..'Z'); 0 for any other character.
    int count(char letter) const;

    friend bool operator==(const RackTiles&, const RackTiles&) = default;
};

}  // namespace motrane
