#pragma once

namespace motrane {

// Which word lengths a search looks for: the four choices of the search group.
struct LengthChoice {
    enum class Kind { All, Longest, Exactly, Range };
    Kind kind = Kind::All;
    int first = 7;   // Exactly: the length; Range: one end
    int second = 7;  // Range: the other end (either order)

    static LengthChoice all() { return {Kind::All, 7, 7}; }
    static LengthChoice longest() { return {Kind::Longest, 7, 7}; }
    static LengthChoice exactly(int n) { return {Kind::Exactly, n, n}; }
    static LengthChoice range(int a, int b) { return {Kind::Range, a, b}; }

    // Lengths searched for words through board letters: [low, high], high capped at 15.
    void crossingBounds(int& low, int& high) const;
    // Lengths searched for words of rack tiles only, given the rack's tile count.
    void wholeWordBounds(int rackTiles, int& low, int& high) const;
};

}  // namespace motrane
