#pragma once

#include <array>
#include <string>
#include <string_view>

namespace motrane {

// A rack text as the searches read it: letters, a space for each blank, full stops for tiles
// worth nothing that no word can use.
class Rack {
public:
    static constexpr int kMaxTiles = 7;
    static constexpr int kMaxBlanks = 2;

    enum class Problem { None, TooManyTiles, TooManyBlanks, BadCharacter };

    // Takes the text as typed; letters are put in capitals.
    explicit Rack(std::string_view text);

    // The rack text in capitals.
    const std::string& text() const { return text_; }
    // Every character is a tile: letters, blanks and full stops.
    int tileCount() const { return static_cast<int>(text_.size()); }
    int blanks() const { return blanks_; }
    // Tiles of each letter A..Z.
    const std::array<int, 26>& letterCounts() const { return letters_; }

    // A search starts only when the text holds something besides blanks.
    bool canSearch() const;

    // What makes the text something a player could not type in the rack field, if anything.
    Problem problem() const;

private:
    std::string text_;
    std::array<int, 26> letters_{};
    int blanks_ = 0;
};

}  // namespace motrane
