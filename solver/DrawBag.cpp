/*
 * Holds the bag as tile names in set order and draws from a seeded 64-bit Mersenne Twister,
 * removing each drawn name. The same seed with the same calls gives the same racks. remettre
 * appends returned tiles after those left.
 */
#include "solver/DrawBag.h"

#include <algorithm>
#include <chrono>

#include "lexicon/TileSets.h"

namespace motrane {

DrawBag::DrawBag(std::uint64_t seed) : DrawBag(seed, Language::French) {}

// Every constructor ends with the bag filled from its set.
DrawBag::DrawBag(std::uint64_t seed, Language tileSet) : generator_(seed), tileSet_(tileSet) { pioche_init(); }

DrawBag::DrawBag()
    : DrawBag(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

void DrawBag::pioche_init() { tiles_ = tileNames(tileSet_); }

void DrawBag::pioche_init(Language tileSet)
{
    tileSet_ = tileSet;
    pioche_init();
}

std::size_t DrawBag::pick(std::size_t count)
{
    // Plain rejection keeps the pick uniform and the same on every standard library.
    const std::uint64_t bound = count;
    // This is 2^64 mod bound. Rejecting values below it leaves a range that is a whole multiple of
    // bound. For bound 3 the threshold is 1, so only 0 is redrawn.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t x = generator_();
        if (x >= threshold)
            return static_cast<std::size_t>(x % bound);
    }
}

std::string DrawBag::pioche_lettres(std::string_view rack)
{
    std::string drawn(rack);
    // A rack of seven or more draws nothing: "AB" wants five, and a bag of three then gives three.
    std::size_t wanted = drawn.size() >= 7 ? 0 : 7 - drawn.size();
    if (wanted > tiles_.size())
        wanted = tiles_.size();
    for (std::size_t i = 0; i < wanted; ++i) {
        const std::size_t index = pick(tiles_.size());
        const std::string& name = tiles_[index];
        // Names starting "JO" are blanks and join the rack as a space; any other tile adds its
        // name's first character.
        drawn += name.rfind("JO", 0) == 0 ? ' ' : name[0];
        // Erasing keeps the rest of the bag in order, which restore and tiles() rely on.
        tiles_.erase(tiles_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

bool DrawBag::remettre(std::string_view rack)
{
    const std::vector<std::string> set = tileNames(tileSet_);
    bool all = true;
    for (const char c : rack) {
        // A space on the rack is looked up as '?'.
        const char letter = c == ' ' ? '?' : c;
        const auto missing = std::find_if(set.begin(), set.end(), [&](const std::string& name) {
            // Since found names are appended at once, a second equal letter on the rack gets the
            // next missing tile of that letter.
            return tileLetter(name) == letter && std::find(tiles_.begin(), tiles_.end(), name) == tiles_.end();
        });
        if (missing == set.end())
            all = false;
        else
            tiles_.push_back(*missing);
    }
    return all;
}

}  // namespace motrane
