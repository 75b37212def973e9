#include "solver/MoveSearch.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <span>

#include "lexicon/WordLists.h"
#include "solver/Rack.h"
#include "solver/TileValue.h"
#include "solver/WordTrie.h"

namespace motrane {

namespace {

using detail::WordTrie;

constexpr std::uint32_t kAllLetters = (1u << 26) - 1;
constexpr int kSize = Board::kSize;
constexpr int kBingoTiles = 7;
constexpr int kBingoBonus = 50;

// Candidates of the crossing search are listed before those of the whole-word search.
enum Phase : std::uint64_t { kCrossing = 0, kWholeWord = 1 };

// One square of a line as a move along that line sees it.
struct Square {
    int letter = -1;   // the board tile's letter 0..25, or -1 when the square is empty
    int face = 0;      // the board tile's points (a blank's are 0)
    int letterMult = 1;
    int wordMult = 1;
    std::uint32_t cross = kAllLetters;  // letters a new tile may show here
    bool hasCross = false;              // a new tile here forms a cross word
    int crossBase = 0;                  // points of the cross word's board letters
};

// A candidate before it becomes a row: enough to sort it and to spell it.
struct Found {
    std::uint64_t order;     // points, highest first, then the word's alphabetical rank
    std::uint64_t emission;  // the order in which the searches would list it
    std::uint32_t index;     // the word's index in the list of its length
    std::uint8_t length;
    std::uint8_t x, y;
    char direction;
    int points;
};

int letterMultiplier(char code) { return code == '1' ? 2 : code == '2' ? 3 : 1; }
int wordMultiplier(char code) { return code == '3' ? 2 : code == '4' ? 3 : 1; }

class Generator {
public:
    Generator(const WordTrie& trie, const Board& board, const Rack& rack, const SearchRequest& request)
        : trie_(trie), board_(board), rackTiles_(rack.tileCount()), counts_(rack.letterCounts()),
          blanks_(rack.blanks()), language_(request.language)
    {
        for (int l = 0; l < 26; ++l) {
            values_[l] = letterValue(static_cast<char>('A' + l), request.language);
            if (counts_[l] > 0)
                rackMask_ |= 1u << l;
            tiles_ += counts_[l];
        }
        tiles_ += blanks_;
        request.lengths.crossingBounds(crossLow_, crossHigh_);
        request.lengths.wholeWordBounds(rackTiles_, wholeLow_, wholeHigh_);
        wholeHigh_ = std::min(wholeHigh_, tiles_);
        maxLength_ = std::max(std::min(crossHigh_, kSize), std::min(wholeHigh_, kSize));
        const int minLength = std::max(2, std::min(crossLow_, wholeLow_));
        for (int depth = 0; depth <= kSize; ++depth) {
            std::uint16_t mask = 0;
            for (int k = 0; depth + k <= kSize; ++k) {
                if (depth + k >= minLength && depth + k <= maxLength_)
                    mask |= static_cast<std::uint16_t>(1u << k);
            }
            lengthMask_[depth] = mask;
        }
    }

    std::vector<Found>& found() { return found_; }

    // The opening move: every word the rack forms, laid through the centre square.
    void opening()
    {
        if (wholeHigh_ >= 2)
            openingWalk(WordTrie::kRoot, 0);
    }

    // Works out, for every empty square and both directions, which letters make good cross words.
    void prepareLines()
    {
        for (int dir = 0; dir < 2; ++dir) {
            for (int j = 1; j <= kSize; ++j) {
                for (int p = 1; p <= kSize; ++p)
                    squares_[dir][j][p] = makeSquare(dir, j, p);
            }
        }
    }

    // Every move along one line: `dir` 0 across row j, 1 down column j.
    void line(int dir, int j)
    {
        dir_ = dir;
        line_ = squares_[dir][j].data();
        lineIndex_ = j;
        prepareEnds();
        for (int a = 1; a <= kSize; ++a) {
            if (a > 1 && line_[a - 1].letter >= 0)
                continue;  // a word never starts right after a board letter
            int r = a;
            while (r <= kSize && line_[r].letter < 0 && !line_[r].hasCross)
                ++r;
            if (r > kSize)
                continue;  // nothing on the board to reach from here
            const int needed = (r - a) + (line_[r].letter < 0 ? 1 : 0);
            if (needed > tiles_ || r - a >= maxLength_)
                continue;
            start_ = a;
            reachTarget_ = r;
            reachNeed_ = line_[r].letter >= 0 ? 1u << line_[r].letter : line_[r].cross;
            walk(a, WordTrie::kRoot, 0, 0, 0, 1, 0, false, false);
        }
    }

private:
    // A board tile counts at its face value, whatever square it lies on; a blank counts 0.
    int faceValue(int x, int y) const
    {
        int unused = 0;
        return valeur_pion(board_.plateau(x, y), false, false, '.', language_, unused);
    }

    Square makeSquare(int dir, int j, int p) const
    {
        const int x = dir == 0 ? p : j;
        const int y = dir == 0 ? j : p;
        Square s;
        if (!board_.isEmpty(x, y)) {
            s.letter = board_.letter(x, y) - 'A';
            s.face = faceValue(x, y);
            return s;
        }
        const char code = Board::premiumCode(x, y);
        s.letterMult = letterMultiplier(code);
        s.wordMult = wordMultiplier(code);
        // The cross word runs across the line: down for a move across, across for a move down.
        const int dx = dir == 0 ? 0 : 1;
        const int dy = dir == 0 ? 1 : 0;
        int bx = x - dx, by = y - dy;
        while (bx >= 1 && by >= 1 && !board_.isEmpty(bx, by)) {
            bx -= dx;
            by -= dy;
        }
        std::uint32_t node = WordTrie::kRoot;
        bool alive = true;
        bool any = false;
        for (int cx = bx + dx, cy = by + dy; cx != x || cy != y; cx += dx, cy += dy) {
            any = true;
            s.crossBase += faceValue(cx, cy);
            const int l = board_.letter(cx, cy) - 'A';
            if (alive && (trie_.mask(node) & (1u << l)))
                node = trie_.child(node, l);
            else
                alive = false;
        }
        std::array<int, kSize> after{};
        int afterCount = 0;
        for (int cx = x + dx, cy = y + dy; cx <= kSize && cy <= kSize && !board_.isEmpty(cx, cy); cx += dx, cy += dy) {
            any = true;
            s.crossBase += faceValue(cx, cy);
            after[afterCount++] = board_.letter(cx, cy) - 'A';
        }
        if (!any)
            return s;
        s.hasCross = true;
        s.cross = 0;
        if (!alive)
            return s;
        for (std::uint32_t m = trie_.mask(node); m != 0; m &= m - 1) {
            const int l = __builtin_ctz(m);
            std::uint32_t n = trie_.child(node, l);
            bool ok = true;
            for (int k = 0; k < afterCount && ok; ++k) {
                if (trie_.mask(n) & (1u << after[k]))
                    n = trie_.child(n, after[k]);
                else
                    ok = false;
            }
            if (ok && trie_.terminal(n))
                s.cross |= 1u << l;
        }
        return s;
    }

    // For each square p and count of tiles left, the squares at or after p (as offsets from p)
    // where a word may end.
    void prepareEnds()
    {
        for (int p = 1; p <= kSize; ++p) {
            for (int left = 0; left <= kBingoTiles; ++left) {
                std::uint16_t mask = 0;
                int tilesLeft = left;
                for (int e = p; e <= kSize; ++e) {
                    if (e > p && line_[e].letter < 0 && tilesLeft-- == 0)
                        break;
                    if (e == kSize || line_[e + 1].letter < 0)
                        mask |= static_cast<std::uint16_t>(1u << (e - p));
                }
                endsFrom_[p][left] = mask;
            }
        }
    }

    // Square p of the current line, the word so far spelt by `node`.
    void walk(int p, std::uint32_t node, int depth, int used, int main, int mult, int cross, bool hasLetter,
              bool touched)
    {
        if (depth >= maxLength_)
            return;
        const Square& s = line_[p];
        if (s.letter >= 0) {
            if (!(trie_.mask(node) & (1u << s.letter)))
                return;
            advance(p, trie_.child(node, s.letter), depth + 1, used, main + s.face, mult, cross, true, touched);
            return;
        }
        if (used == tiles_)
            return;
        std::uint32_t allowed = trie_.mask(node) & s.cross & (blanks_ > 0 ? kAllLetters : rackMask_);
        // Until the word meets the board, keep only prefixes that some word carries on to the
        // letter the board demands at the first square that touches it.
        const bool reaching = !hasLetter && !touched && p < reachTarget_;
        while (allowed != 0) {
            const int l = __builtin_ctz(allowed);
            allowed &= allowed - 1;
            const std::uint32_t next = trie_.child(node, l);
            if (reaching && !(trie_.lettersBelow(next, reachTarget_ - p) & reachNeed_))
                continue;
            // Some word below must end where a word may end: before an empty square or the
            // edge, within the tiles left and the lengths searched.
            if (!(trie_.endsBelow(next) & endsFrom_[p][tiles_ - used - 1] & lengthMask_[depth + 1]))
                continue;
            // The rack's own tile when one is left, else a blank: no other assignment is tried.
            const bool blank = counts_[l] == 0;
            if (blank)
                --blanks_;
            else if (--counts_[l] == 0)
                rackMask_ &= ~(1u << l);
            blankAt_[depth] = blank;
            const int tile = blank ? 0 : values_[l] * s.letterMult;
            const int crossPoints = s.hasCross ? (s.crossBase + tile) * s.wordMult : 0;
            advance(p, next, depth + 1, used + 1, main + tile, mult * s.wordMult, cross + crossPoints, hasLetter,
                    touched || s.hasCross);
            if (blank)
                ++blanks_;
            else if (counts_[l]++ == 0)
                rackMask_ |= 1u << l;
        }
    }

    // The word now covers squares start_ .. p; list it if it may end here, then go on.
    void advance(int p, std::uint32_t node, int depth, int used, int main, int mult, int cross, bool hasLetter,
                 bool touched)
    {
        if ((p == kSize || line_[p + 1].letter < 0) && trie_.terminal(node)) {
            const int points = main * mult + cross + (used == kBingoTiles ? kBingoBonus : 0);
            if (hasLetter) {
                if (used >= 1 && depth >= crossLow_ && depth <= crossHigh_) {
                    const int sub = (rackTiles_ - used) * 2 * kSize * kSize + placementKey();
                    record(node, depth, kCrossing, static_cast<std::uint64_t>(sub), points);
                }
            } else if (touched && depth >= wholeLow_ && depth <= wholeHigh_) {
                record(node, depth, kWholeWord, static_cast<std::uint64_t>(placementKey()), points);
            }
        }
        if (p < kSize)
            walk(p + 1, node, depth, used, main, mult, cross, hasLetter, touched);
    }

    // Direction first (across before down), then the line, then the start square.
    int placementKey() const { return dir_ * kSize * kSize + (lineIndex_ - 1) * kSize + (start_ - 1); }

    void record(std::uint32_t node, int length, Phase phase, std::uint64_t sub, int points)
    {
        const int x = dir_ == 0 ? start_ : lineIndex_;
        const int y = dir_ == 0 ? lineIndex_ : start_;
        for (std::uint32_t index : trie_.entries(node))
            push(index, length, phase, sub, points, x, y, dir_ == 0 ? 'H' : 'V');
    }

    void push(std::uint32_t index, int length, Phase phase, std::uint64_t sub, int points, int x, int y,
              char direction)
    {
        Found f;
        const std::uint64_t inverted = 0xFFFFu - static_cast<std::uint64_t>(std::min(points, 0xFFFF));
        f.order = (inverted << 32) | trie_.rank(length, index);
        f.emission = (static_cast<std::uint64_t>(phase) << 62) | (static_cast<std::uint64_t>(kSize - length) << 56) |
                     (static_cast<std::uint64_t>(index) << 24) | sub;
        f.index = index;
        f.length = static_cast<std::uint8_t>(length);
        f.x = static_cast<std::uint8_t>(x);
        f.y = static_cast<std::uint8_t>(y);
        f.direction = direction;
        f.points = points;
        found_.push_back(f);
    }

    void openingWalk(std::uint32_t node, int depth)
    {
        std::uint32_t allowed = trie_.mask(node) & (blanks_ > 0 ? kAllLetters : rackMask_);
        while (allowed != 0) {
            const int l = __builtin_ctz(allowed);
            allowed &= allowed - 1;
            const std::uint32_t next = trie_.child(node, l);
            const bool blank = counts_[l] == 0;
            if (blank)
                --blanks_;
            else if (--counts_[l] == 0)
                rackMask_ &= ~(1u << l);
            letterAt_[depth] = l;
            blankAt_[depth] = blank;
            if (trie_.terminal(next) && depth + 1 >= wholeLow_ && depth + 1 <= wholeHigh_)
                recordOpening(next, depth + 1);
            if (depth + 1 < wholeHigh_)
                openingWalk(next, depth + 1);
            if (blank)
                ++blanks_;
            else if (counts_[l]++ == 0)
                rackMask_ |= 1u << l;
        }
    }

    // The first column of an opening word on row H: the column whose letter on a double-letter
    // square is worth most, ties going to the column compared later.
    int openingColumn(int n) const
    {
        struct Option {
            int column;
            int letter;  // the word's letter that lands on H4 or H12
        };
        static constexpr Option kFive[] = {{4, 0}, {8, 4}};
        static constexpr Option kSix[] = {{4, 0}, {3, 1}, {8, 4}, {7, 5}};
        static constexpr Option kSeven[] = {{4, 0}, {3, 1}, {2, 2}, {8, 4}, {7, 5}, {6, 6}};
        std::span<const Option> options;
        if (n <= 2)
            return 8;
        if (n <= 4)
            return 7;
        if (n == 5)
            options = kFive;
        else if (n == 6)
            options = kSix;
        else
            options = kSeven;
        int best = -1;
        int column = 8;
        for (const Option& o : options) {
            const int value = blankAt_[o.letter] ? 0 : values_[letterAt_[o.letter]];
            if (value >= best) {
                best = value;
                column = o.column;
            }
        }
        return column;
    }

    void recordOpening(std::uint32_t node, int n)
    {
        if (n > kBingoTiles)
            return;  // a rack holds seven tiles at most
        const int s = openingColumn(n);
        int sum = 0;
        int factor = 0;
        for (int i = 0; i < n; ++i) {
            const char letter[1] = {static_cast<char>('A' + letterAt_[i])};
            sum += valeur_pion(std::string_view(letter, 1), blankAt_[i], true, Board::premiumCode(s + i, 8),
                               language_, factor);
        }
        const int points = sum * (factor > 0 ? factor : 1) + (n == kBingoTiles ? kBingoBonus : 0);
        for (std::uint32_t index : trie_.entries(node)) {
            push(index, n, kWholeWord, 0, points, s, 8, 'H');
            push(index, n, kWholeWord, 1, points, 8, s, 'V');
        }
    }

    const WordTrie& trie_;
    const Board& board_;
    int rackTiles_;  // characters of the rack text, full stops included
    int tiles_ = 0;  // tiles a word can use: letters and blanks
    std::array<int, 26> counts_;
    int blanks_;
    Language language_;
    std::uint32_t rackMask_ = 0;
    std::array<int, 26> values_{};
    int crossLow_ = 2, crossHigh_ = 15, wholeLow_ = 2, wholeHigh_ = 7, maxLength_ = 15;

    std::array<std::array<std::array<Square, kSize + 2>, kSize + 1>, 2> squares_{};
    const Square* line_ = nullptr;
    int dir_ = 0;
    int lineIndex_ = 1;
    int start_ = 1;
    int reachTarget_ = 1;
    std::uint32_t reachNeed_ = 0;
    std::array<std::array<std::uint16_t, kBingoTiles + 1>, kSize + 1> endsFrom_{};
    std::array<std::uint16_t, kSize + 1> lengthMask_{};
    std::array<int, kSize + 1> letterAt_{};
    std::array<bool, kSize + 1> blankAt_{};
    std::vector<Found> found_;
};

// "Mots les plus longs": each search keeps only the rows of its first productive length.
void keepLongest(std::vector<Found>& found)
{
    std::array<int, 2> longest{0, 0};
    for (const Found& f : found) {
        auto& l = longest[f.emission >> 62];
        l = std::max(l, static_cast<int>(f.length));
    }
    std::erase_if(found, [&](const Found& f) { return f.length != longest[f.emission >> 62]; });
}

}  // namespace

MoveSearch::MoveSearch(const WordLists& lists) : lists_(lists) {}

MoveSearch::~MoveSearch() = default;

void MoveSearch::prepare()
{
    if (!trie_ || generation_ != lists_.generation() || lists_.totalWords() != indexedWords_) {
        trie_ = std::make_unique<detail::WordTrie>(lists_);
        generation_ = lists_.generation();
        indexedWords_ = lists_.totalWords();
    }
}

SearchResult MoveSearch::search(const Board& board, const SearchRequest& request, const SearchControl& control)
{
    SearchResult result;
    const Rack rack(std::string_view(request.rack).substr(0, Rack::kMaxTiles));
    if (!rack.canSearch()) {
        result.noLetters = true;
        return result;
    }
    prepare();

    Generator generator(*trie_, board, rack, request);
    using Clock = std::chrono::steady_clock;
    auto lastYield = Clock::now();
    if (board.DebutPartie()) {
        generator.opening();
    } else {
        generator.prepareLines();
        for (int line = 0; line < 2 * kSize && !result.stopped; ++line) {
            if (control.stop.stop_requested()) {
                result.stopped = true;
                break;
            }
            generator.line(line / kSize, line % kSize + 1);
            if (control.yield && Clock::now() - lastYield >= control.yieldInterval) {
                control.yield(static_cast<double>(line + 1) / (2 * kSize));
                lastYield = Clock::now();
            }
        }
    }

    std::vector<Found>& found = generator.found();
    if (request.lengths.kind == LengthChoice::Kind::Longest)
        keepLongest(found);

    // scoremax and best_mot follow the order in which the searches list their rows.
    const Found* best = nullptr;
    for (const Found& f : found) {
        if (f.points > 0 && (!best || f.points > best->points || (f.points == best->points && f.emission < best->emission)))
            best = &f;
    }
    if (best) {
        result.scoremax = best->points;
        result.best_mot = lists_.words(best->length)[best->index];
    }

    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.order != b.order ? a.order < b.order : a.emission < b.emission;
    });
    result.rows.reserve(found.size());
    for (const Found& f : found) {
        result.rows.push_back(Candidate{lists_.words(f.length)[f.index], f.x, f.y, f.direction, f.length, f.points});
    }
    return result;
}

}  // namespace motrane
