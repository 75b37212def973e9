#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "lexicon/LetterValues.h"

namespace motrane {

// The draw bag: the tile set of the game's language (102 French tiles "A01" … "Z01", "JO1",
// "JO2"; 100 English ones), drawn at random. Drawn tiles come back when a duplicate rack is
// rejected and when tiles are exchanged.
class DrawBag {
public:
    // A full bag whose draws follow `seed`: the same seed draws the same tiles.
    explicit DrawBag(std::uint64_t seed);
    // A full bag of the tile set of `tileSet` (102 French tiles, 100 English) whose draws follow `seed`.
    DrawBag(std::uint64_t seed, Language tileSet);
    // A full bag seeded from the clock.
    DrawBag();

    // Empties the bag and fills it again with the tiles of its set in their order.
    void pioche_init();
    // The same with the set of `tileSet`, which becomes the bag's set.
    void pioche_init(Language tileSet);

    // Completes `rack` to seven tiles (as many as the bag holds), each picked uniformly among
    // the tiles left; a blank comes out as a space. Returns the new rack text.
    std::string pioche_lettres(std::string_view rack);

    // Puts back the bag as it was: `tiles` are the names left, in bag order (as tiles() gave
    // them). The draws that follow go on from the generator's present state.
    void restore(std::vector<std::string> tiles) { tiles_ = std::move(tiles); }

    // Puts the tiles of `rack` back into the bag, after those it holds, in the rack's order: a
    // letter as the first tile of that letter missing from the bag, a blank (a space or "?") as
    // "JO1" or else "JO2". False when a tile is not one the set lacks (it stays out of the bag).
    bool remettre(std::string_view rack);

    // The tile names left, in bag order.
    const std::vector<std::string>& tiles() const { return tiles_; }
    bool empty() const { return tiles_.empty(); }

private:
    std::size_t pick(std::size_t count);

    std::mt19937_64 generator_;
    Language tileSet_ = Language::French;
    std::vector<std::string> tiles_;
};

}  // namespace motrane
