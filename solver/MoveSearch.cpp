#include "solver/MoveSearch.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "lexicon/AtomicFile.h"
#include "lexicon/WordLists.h"
#include "solver/MoveScore.h"
#include "solver/Rack.h"
#include "solver/TileValue.h"
#include "solver/WordGraph.h"

namespace motrane {

namespace detail {

// Where a move begins, found by reading leftwards, before its prefix is found in the tree.
struct MoveStart {
    std::uint64_t letters;  // the new tiles from the first square on, five bits each
    std::int32_t main;      // what the squares up to the run or anchor score, word factor aside
    std::int32_t mult;
    std::int32_t cross;
    std::uint32_t node;     // the prefix's node, once found
    std::uint8_t start;     // the first square
    std::uint8_t used;      // new tiles up to the run or anchor
    bool found;
};

// An index image being read on a thread of its own.
struct ImageAhead {
    std::filesystem::path folder;
    std::future<std::optional<WordGraph>> graph;  // waited for when dropped
};

// What one search leaves for the next to reuse.
struct SearchBuffers {
    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> spare;  // the other half of the key sort
    std::vector<MoveStart> starts;
};
}  // namespace detail

namespace {

using detail::MoveStart;
using detail::WordGraph;

constexpr std::uint32_t kAllLetters = (1u << 26) - 1;
constexpr int kSize = Board::kSize;

// Every candidate is one 64-bit key whose order is the candidate list's order: points, highest
// first; then the word's alphabetical rank; then the order in which the searches list their
// rows (crossing words before whole words, then the placement). The key also carries the word's
// length, below what orders. Points stay far below the field's limit (a move scores at most a few
// thousand). A word ending at a node with children is found with its node (the top bit set in
// place of the rank); those ranks are looked up afterwards all at once, which costs far less
// than one look-up per move.
enum Phase : std::uint64_t { kCrossing = 0, kWholeWord = 1 };
constexpr int kNodeShift = 63;
constexpr int kPointsShift = 48;
constexpr int kRankShift = 17;
constexpr int kPhaseShift = 16;
constexpr int kPlacementShift = 4;
constexpr std::uint64_t kPointsField = 0x7FFF;
constexpr std::uint64_t kRankField = 0x7FFFFFFF;
constexpr std::uint64_t kPlacementField = 0xFFF;
constexpr std::uint64_t kLengthField = 0xF;
// A placement within one search phase: direction (across first), line, start square.
constexpr int kPlacements = 2 * kSize * kSize;

int keyPoints(std::uint64_t key) { return static_cast<int>(kPointsField - ((key >> kPointsShift) & kPointsField)); }
std::uint32_t keyRank(std::uint64_t key) { return static_cast<std::uint32_t>((key >> kRankShift) & kRankField); }
std::uint64_t keyPhase(std::uint64_t key) { return (key >> kPhaseShift) & 1; }
int keyPlacement(std::uint64_t key) { return static_cast<int>((key >> kPlacementShift) & kPlacementField); }
int keyLength(std::uint64_t key) { return static_cast<int>(key & kLengthField); }

// One square of a line as a move along that line sees it.
struct Square {
    int letter = -1;   // the board tile's letter 0..25, or -1 when the square is empty
    int face = 0;      // the board tile's points (a blank's are 0)
    SquareScoring score;                // what a new tile here scores besides its letter
    std::uint32_t cross = kAllLetters;  // letters a new tile may show here
};

// Generation, line by line. A move through board letters is generated once, from the last
// letter of the leftmost run of board letters it covers: the graph reads that run backwards,
// then the new tiles to its left, then the word goes on rightwards from the run. A move of new
// tiles only (laid beside the board) is generated from the leftmost square it covers that forms
// a cross word, the same way. Blanks try only the letters that the square and the graph allow.
class Generator {
public:
    Generator(const WordGraph& graph, const Board& board, const Rack& rack, const SearchRequest& request,
              detail::SearchBuffers& buffers)
        : graph_(graph), board_(board), rackTiles_(rack.tileCount()), rackCounts_(rack.letterCounts()),
          counts_(rack.letterCounts()), blanks_(rack.blanks()), language_(request.language), keys_(buffers.keys),
          starts_(buffers.starts)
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
        crossLow_ = std::max(crossLow_, 2);
        wholeLow_ = std::max(wholeLow_, 2);
    }

    // The opening move: every word the rack forms, laid through the centre square.
    void opening()
    {
        if (wholeHigh_ >= wholeLow_)
            openingWalk(WordGraph::kRoot, 0);
    }

    // Works out, for every empty square next to a tile and both directions, which letters make
    // good cross words.
    void prepareSquares()
    {
        for (int dir = 0; dir < 2; ++dir) {
            for (int j = 1; j <= kSize; ++j) {
                for (int p = 1; p <= kSize; ++p)
                    squares_[dir][j][p] = makeSquare(dir, j, p);
            }
        }
    }

    // Every move of one phase along one line: `dir` 0 across row j, 1 down column j.
    void line(int dir, int j, SearchPhase phase)
    {
        dir_ = dir;
        line_ = squares_[dir][j].data();
        lineIndex_ = j;
        prepareLine();
        if (phase == SearchPhase::CrossingWords && crossHigh_ >= crossLow_) {
            for (int p = 1; p <= kSize;) {
                if (!tile(p)) {
                    ++p;
                    continue;
                }
                const int s = p;
                while (p <= kSize && tile(p))
                    ++p;
                fromRun(s, p - 1);
            }
        }
        if (phase == SearchPhase::WholeWords && wholeHigh_ >= wholeLow_) {
            for (int a = 1; a <= kSize; ++a) {
                if (!tile(a) && line_[a].score.hasCross && !tile(a - 1) && !tile(a + 1))
                    fromAnchor(a);
            }
        }
    }

    // The longest words each phase looks for.
    int longest(SearchPhase phase) const { return phase == SearchPhase::CrossingWords ? crossHigh_ : wholeHigh_; }

private:
    WordGraph::Node node(std::uint32_t id) const { return graph_.node(id); }
    static std::uint32_t mask(WordGraph::Node n) { return WordGraph::mask(n); }
    bool tile(int p) const { return line_[p].letter >= 0; }
    std::uint32_t available() const { return blanks_ > 0 ? kAllLetters : rackMask_; }

    // The rack's own tile when one is left, else a blank.
    bool take(int l)
    {
        const bool blank = counts_[l] == 0;
        if (blank)
            --blanks_;
        else if (--counts_[l] == 0)
            rackMask_ &= ~(1u << l);
        return blank;
    }
    void giveBack(int l, bool blank)
    {
        if (blank)
            ++blanks_;
        else if (counts_[l]++ == 0)
            rackMask_ |= 1u << l;
    }

    Square makeSquare(int dir, int j, int p) const
    {
        const int x = dir == 0 ? p : j;
        const int y = dir == 0 ? j : p;
        Square s;
        if (!board_.isEmpty(x, y)) {
            s.letter = board_.letter(x, y) - 'A';
            s.face = boardTilePoints(board_, x, y, language_);
            return s;
        }
        s.score = squareScoring(board_, x, y, dir == 0 ? 'H' : 'V', language_);
        if (!s.score.hasCross)
            return s;
        // The cross word runs across the line: down for a move across, across for a move down.
        const int dx = dir == 0 ? 0 : 1;
        const int dy = dir == 0 ? 1 : 0;
        int bx = x - dx, by = y - dy;
        while (bx >= 1 && by >= 1 && !board_.isEmpty(bx, by)) {
            bx -= dx;
            by -= dy;
        }
        std::uint32_t id = WordGraph::kRoot;
        bool alive = true;
        for (int cx = bx + dx, cy = by + dy; cx != x || cy != y; cx += dx, cy += dy) {
            const int l = board_.letter(cx, cy) - 'A';
            if (alive && (mask(node(id)) & (1u << l)))
                id = WordGraph::child(node(id), l);
            else
                alive = false;
        }
        std::array<int, kSize> after{};
        int afterCount = 0;
        for (int cx = x + dx, cy = y + dy; cx <= kSize && cy <= kSize && !board_.isEmpty(cx, cy); cx += dx, cy += dy)
            after[afterCount++] = board_.letter(cx, cy) - 'A';
        s.cross = 0;
        if (!alive)
            return s;
        // Only the letters that a tile of the rack can show matter here.
        for (std::uint32_t m = mask(node(id)) & available(); m != 0; m &= m - 1) {
            const int l = std::countr_zero(m);
            std::uint32_t n = WordGraph::child(node(id), l);
            bool ok = true;
            for (int k = 0; k < afterCount && ok; ++k) {
                if (mask(node(n)) & (1u << after[k]))
                    n = WordGraph::child(node(n), after[k]);
                else
                    ok = false;
            }
            if (ok && WordGraph::terminal(node(n)))
                s.cross |= 1u << l;
        }
        return s;
    }

    // How many new tiles may go on the squares up to each one, leftwards.
    void prepareLine()
    {
        roomRun_[0] = roomFree_[0] = 0;
        for (int p = 1; p <= kSize; ++p) {
            // A tile may go on an empty square whose left neighbour holds no tile: a word never
            // starts right after a board letter, nor takes one in on its left past a new tile.
            const bool free = !tile(p) && !tile(p - 1);
            roomRun_[p] = free ? roomRun_[p - 1] + 1 : 0;
            roomFree_[p] = free && !line_[p].score.hasCross ? roomFree_[p - 1] + 1 : 0;
        }
    }

    // Moves whose leftmost run of board letters is squares s..e.
    void fromRun(int s, int e)
    {
        WordGraph::Left state = graph_.leftRoot();
        int faces = 0;
        for (int q = e; q >= s; --q) {
            const int l = line_[q].letter;
            if (!(WordGraph::leftMask(state) & (1u << l)))
                return;  // no word holds these letters together
            state = graph_.leftChild(state, l);
            faces += line_[q].face;
        }
        if (WordGraph::leftStill(state) > std::min(roomRun_[s - 1], tiles_))
            return;
        runStart_ = s;
        runEnd_ = e;
        runFaces_ = faces;
        starts_.clear();
        leftPart<true>(s - 1, state, 0);
        goRight(true);
    }

    // Moves of new tiles only whose leftmost square forming a cross word is a.
    void fromAnchor(int a)
    {
        anchor_ = a;
        starts_.clear();
        const WordGraph::Left root = graph_.leftRoot();
        const int room = std::min(roomFree_[a - 1], tiles_ - 1);
        for (std::uint32_t allowed = WordGraph::leftMask(root) & line_[a].cross & available(); allowed != 0;
             allowed &= allowed - 1) {
            const int l = std::countr_zero(allowed);
            const WordGraph::Left next = graph_.leftChild(root, l);
            if (WordGraph::leftStill(next) <= room)
                placeLeft<false>(a, l, next, 0);
        }
        goRight(false);
    }

    // New tiles to the left of where the move started, from square p leftwards; the word may
    // start at p + 1 when the letters read so far begin a word.
    template <bool kThroughRun>
    void leftPart(int p, WordGraph::Left state, int used)
    {
        if (WordGraph::accepts(state))
            foundStart(p + 1, used, kThroughRun);
        const auto& room = kThroughRun ? roomRun_ : roomFree_;
        if (used == tiles_ || room[p] == 0)
            return;
        const int roomLeft = std::min(room[p - 1], tiles_ - used - 1);
        const std::uint32_t letters = WordGraph::leftMask(state) & line_[p].cross & available();
        // The edges of every state to come are asked for at once, so that reading them overlaps
        // with the work on the first.
        if (roomLeft > 0) {
            for (std::uint32_t allowed = letters; allowed != 0; allowed &= allowed - 1)
                graph_.prefetchEdges(graph_.leftChild(state, std::countr_zero(allowed)));
        }
        for (std::uint32_t allowed = letters; allowed != 0; allowed &= allowed - 1) {
            const int l = std::countr_zero(allowed);
            const WordGraph::Left next = graph_.leftChild(state, l);
            if (WordGraph::leftStill(next) <= roomLeft)
                placeLeft<kThroughRun>(p, l, next, used);
        }
    }

    template <bool kThroughRun>
    void placeLeft(int p, int l, WordGraph::Left next, int used)
    {
        const bool blank = take(l);
        leftBlanks_ += blank;
        placed_[p] = l;
        leftPart<kThroughRun>(p - 1, next, used + 1);
        leftBlanks_ -= blank;
        giveBack(l, blank);
    }

    // The word may start at `start`: score the new tiles up to the run or anchor and keep it.
    void foundStart(int start, int used, bool throughRun)
    {
        // The earliest squares take the rack's own tiles; a letter the rack runs short of takes
        // blanks on its later squares. Tiles to the left were taken right to left, so when blanks
        // went there, which ones they are is settled only now.
        std::array<int, 26> taken;
        if (leftBlanks_ > 0)
            taken.fill(0);
        MoveStart found{0, throughRun ? runFaces_ : 0, 1, 0, 0, static_cast<std::uint8_t>(start),
                        static_cast<std::uint8_t>(used), false};
        for (int i = 0; i < used; ++i) {
            const int q = start + i;
            const int l = placed_[q];
            found.letters |= static_cast<std::uint64_t>(l) << (5 * i);
            const bool blank = leftBlanks_ > 0 && taken[l]++ >= rackCounts_[l];
            const SquareScoring& s = line_[q].score;
            const int tileValue = laidTilePoints(values_[l], blank, s);
            found.main += tileValue;
            found.mult *= s.wordMult;
            found.cross += crossWordPoints(tileValue, s);
        }
        starts_.push_back(found);
    }

    static int startLetter(const MoveStart& found, int i) { return static_cast<int>((found.letters >> (5 * i)) & 31u); }

    // Finds the prefix of every start kept, several at a time so that their memory reads overlap
    // instead of waiting for one another, then extends each move rightwards.
    void goRight(bool throughRun)
    {
        constexpr std::size_t kLanes = 16;
        const int end = throughRun ? runEnd_ : anchor_;
        const int runLength = throughRun ? runEnd_ - runStart_ + 1 : 0;
        for (std::size_t first = 0; first < starts_.size(); first += kLanes) {
            const std::size_t lanes = std::min(kLanes, starts_.size() - first);
            MoveStart* const batch = starts_.data() + first;
            std::array<std::uint32_t, kLanes> id{};
            std::array<bool, kLanes> alive{};
            int longest = 0;
            for (std::size_t k = 0; k < lanes; ++k) {
                alive[k] = true;
                longest = std::max(longest, batch[k].used + runLength);
            }
            for (int d = 0; d < longest; ++d) {
                for (std::size_t k = 0; k < lanes; ++k) {
                    const int used = batch[k].used;
                    if (!alive[k] || d >= used + runLength)
                        continue;
                    const int l = d < used ? startLetter(batch[k], d) : line_[runStart_ + d - used].letter;
                    const WordGraph::Node n = node(id[k]);
                    if (mask(n) & (1u << l))
                        id[k] = WordGraph::child(n, l);
                    else
                        alive[k] = false;
                }
            }
            for (std::size_t k = 0; k < lanes; ++k) {
                batch[k].node = id[k];
                batch[k].found = alive[k];
                if (alive[k])
                    graph_.prefetchChildren(node(id[k]));
            }
        }
        for (const MoveStart& found : starts_) {
            if (!found.found)
                continue;
            std::array<bool, kBingoTiles> blank{};
            for (int i = 0; i < found.used; ++i)
                blank[i] = take(startLetter(found, i));
            start_ = found.start;
            const int depth = end - found.start + 1;
            if (throughRun)
                advanceRun(end, found.node, depth, found.used, found.main, found.mult, found.cross);
            else
                advanceFree(end, found.node, depth, found.used, found.main, found.mult, found.cross);
            for (int i = found.used; i-- > 0;)
                giveBack(startLetter(found, i), blank[i]);
        }
    }

    // The word covers start_ .. p: list it if it may end here, then go on rightwards.
    void advanceRun(int p, std::uint32_t id, int depth, int used, int main, int mult, int cross)
    {
        const WordGraph::Node n = node(id);
        if (!tile(p + 1) && WordGraph::terminal(n) && used >= 1 && depth >= crossLow_ && depth <= crossHigh_)
            emit(id, n, depth, kCrossing, (rackTiles_ - used) * kPlacements + placementKey(), points(main, mult, cross, used));
        if (p < kSize && depth < crossHigh_)
            walkRun(p + 1, n, depth, used, main, mult, cross);
    }

    void walkRun(int p, WordGraph::Node n, int depth, int used, int main, int mult, int cross)
    {
        const Square& s = line_[p];
        if (s.letter >= 0) {
            if (mask(n) & (1u << s.letter))
                advanceRun(p, WordGraph::child(n, s.letter), depth + 1, used, main + s.face, mult, cross);
            return;
        }
        if (used < tiles_)
            placeRight<true>(p, n, depth, used, main, mult, cross);
    }

    void advanceFree(int p, std::uint32_t id, int depth, int used, int main, int mult, int cross)
    {
        if (tile(p + 1))
            return;  // the word would take in a board letter: not a move of new tiles only
        const WordGraph::Node n = node(id);
        if (WordGraph::terminal(n) && depth >= wholeLow_ && depth <= wholeHigh_)
            emit(id, n, depth, kWholeWord, placementKey(), points(main, mult, cross, used));
        if (p < kSize && depth < wholeHigh_)
            walkFree(p + 1, n, depth, used, main, mult, cross);
    }

    void walkFree(int p, WordGraph::Node n, int depth, int used, int main, int mult, int cross)
    {
        if (used < tiles_ && !tile(p + 1))
            placeRight<false>(p, n, depth, used, main, mult, cross);
    }

    // A tile of the rack on the empty square p, after the word spelt by `n`.
    template <bool kThroughRun>
    void placeRight(int p, WordGraph::Node n, int depth, int used, int main, int mult, int cross)
    {
        const Square& s = line_[p];
        for (std::uint32_t allowed = mask(n) & s.cross & available(); allowed != 0; allowed &= allowed - 1) {
            const int l = std::countr_zero(allowed);
            const std::uint32_t next = WordGraph::child(n, l);
            const bool blank = take(l);
            const int tileValue = laidTilePoints(values_[l], blank, s.score);
            const int crossPoints = crossWordPoints(tileValue, s.score);
            const int factor = mult * s.score.wordMult;
            if constexpr (kThroughRun)
                advanceRun(p, next, depth + 1, used + 1, main + tileValue, factor, cross + crossPoints);
            else
                advanceFree(p, next, depth + 1, used + 1, main + tileValue, factor, cross + crossPoints);
            giveBack(l, blank);
        }
    }

    static int points(int main, int mult, int cross, int used) { return combinedPoints(main, mult, cross, used); }

    // Direction first (across before down), then the line, then the start square.
    int placementKey() const { return dir_ * kSize * kSize + (lineIndex_ - 1) * kSize + (start_ - 1); }

    void emit(std::uint32_t id, WordGraph::Node n, int length, Phase phase, int placement, int points)
    {
        const std::uint64_t bounded = static_cast<std::uint64_t>(std::clamp(points, 0, static_cast<int>(kPointsField)));
        const std::uint64_t word = WordGraph::leaf(n) ? WordGraph::leafRank(n) : (std::uint64_t{1} << (kNodeShift - kRankShift)) | id;
        keys_.push_back(((kPointsField - bounded) << kPointsShift) | (word << kRankShift) | (phase << kPhaseShift) |
                        (static_cast<std::uint64_t>(placement) << kPlacementShift) | static_cast<std::uint64_t>(length));
    }

    void openingWalk(std::uint32_t id, int depth)
    {
        const WordGraph::Node n = node(id);
        for (std::uint32_t allowed = mask(n) & available(); allowed != 0; allowed &= allowed - 1) {
            const int l = std::countr_zero(allowed);
            const std::uint32_t next = WordGraph::child(n, l);
            const bool blank = take(l);
            letterAt_[depth] = l;
            blankAt_[depth] = blank;
            if (WordGraph::terminal(node(next)) && depth + 1 >= wholeLow_ && depth + 1 <= wholeHigh_)
                recordOpening(next, depth + 1);
            if (depth + 1 < wholeHigh_)
                openingWalk(next, depth + 1);
            giveBack(l, blank);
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

    void recordOpening(std::uint32_t id, int n)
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
        const int total = sum * (factor > 0 ? factor : 1) + (n == kBingoTiles ? kBingoBonus : 0);
        // Across on row H from column s, then down column 8 from row s.
        emit(id, node(id), n, kWholeWord, (8 - 1) * kSize + (s - 1), total);
        emit(id, node(id), n, kWholeWord, kSize * kSize + (8 - 1) * kSize + (s - 1), total);
    }

    const WordGraph& graph_;
    const Board& board_;
    int rackTiles_;  // characters of the rack text, full stops included
    int tiles_ = 0;  // tiles a word can use: letters and blanks
    std::array<int, 26> rackCounts_;
    std::array<int, 26> counts_;
    int blanks_;
    int leftBlanks_ = 0;  // blanks taken by the tiles left of where a move started
    Language language_;
    std::vector<std::uint64_t>& keys_;
    std::vector<MoveStart>& starts_;
    std::uint32_t rackMask_ = 0;
    std::array<int, 26> values_{};
    int crossLow_ = 2, crossHigh_ = 15, wholeLow_ = 2, wholeHigh_ = 7;

    std::array<std::array<std::array<Square, kSize + 2>, kSize + 1>, 2> squares_{};
    const Square* line_ = nullptr;
    int dir_ = 0;
    int lineIndex_ = 1;
    int start_ = 1;
    int runStart_ = 1, runEnd_ = 1, runFaces_ = 0;
    int anchor_ = 1;
    std::array<int, kSize + 2> roomRun_{};
    std::array<int, kSize + 2> roomFree_{};
    std::array<int, kSize + 2> placed_{};
    std::array<int, kSize + 1> letterAt_{};
    std::array<bool, kSize + 1> blankAt_{};
};

// "Mots les plus longs": each search keeps only the rows of its first productive length.
void keepLongest(std::vector<std::uint64_t>& keys)
{
    std::array<int, 2> longest{0, 0};
    for (const std::uint64_t key : keys)
        longest[keyPhase(key)] = std::max(longest[keyPhase(key)], keyLength(key));
    std::erase_if(keys, [&](std::uint64_t key) { return keyLength(key) != longest[keyPhase(key)]; });
}

// Sorts the keys a byte at a time from the lowest, skipping the bytes all keys share.
void sortKeys(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& spare)
{
    constexpr std::size_t kSmall = 1024;
    if (keys.size() <= kSmall) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    std::array<std::array<std::uint32_t, 256>, 8> counts{};
    for (const std::uint64_t key : keys) {
        for (int b = 0; b < 8; ++b)
            ++counts[b][(key >> (8 * b)) & 0xFF];
    }
    spare.resize(keys.size());
    for (int b = 0; b < 8; ++b) {
        const std::uint64_t byte = (keys.front() >> (8 * b)) & 0xFF;
        if (counts[b][byte] == keys.size())
            continue;
        std::uint32_t offset = 0;
        for (std::uint32_t& count : counts[b]) {
            const std::uint32_t n = count;
            count = offset;
            offset += n;
        }
        for (const std::uint64_t key : keys)
            spare[counts[b][(key >> (8 * b)) & 0xFF]++] = key;
        keys.swap(spare);
    }
}

}  // namespace

MoveSearch::MoveSearch(const WordLists& lists) : lists_(lists), imageByteLimit_(WordGraph::kImageByteLimit) {}

void MoveSearch::writeRows(const std::vector<std::uint64_t>& keys, std::vector<Candidate>& rows) const
{
    const WordGraph& graph = *graph_;
    // The letters of the rows ahead are fetched while the row at hand is written.
    constexpr std::size_t kAhead = 16;
    for (std::size_t k = 0; k < std::min(kAhead, keys.size()); ++k)
        graph.prefetchText(keyRank(keys[k]));
    auto addRow = [&rows](std::string_view word, std::uint64_t key) {
        const int placement = keyPlacement(key) % kPlacements;
        const int dir = placement / (kSize * kSize);
        const int line = placement % (kSize * kSize) / kSize + 1;
        const int start = placement % kSize + 1;
        rows.push_back(Candidate{std::string(word), dir == 0 ? start : line, dir == 0 ? line : start,
                                 dir == 0 ? 'H' : 'V', keyLength(key), keyPoints(key)});
    };
    rows.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i + 1;
        while (j < keys.size() && (keys[j] >> kPhaseShift) == (keys[i] >> kPhaseShift))
            ++j;
        const WordGraph::WordText& text = graph.text(keyRank(keys[i]));
        // A word listed on several lines gives its rows once per line, in list order.
        const std::size_t lines = text.listedAgain() ? graph.lines(keyRank(keys[i])) : 1;
        for (std::size_t copy = 0; copy < lines; ++copy) {
            for (std::size_t k = i; k < j; ++k) {
                if (k + kAhead < keys.size())
                    graph.prefetchText(keyRank(keys[k + kAhead]));
                addRow(text.text(), keys[k]);
            }
        }
        i = j;
    }
}

MoveSearch::~MoveSearch() = default;

void MoveSearch::readImageAhead(std::filesystem::path folder)
{
    auto read = [file = folder / kIndexImageName, limit = imageByteLimit_] { return WordGraph::readImage(file, limit); };
    ahead_ = std::make_unique<detail::ImageAhead>(
        detail::ImageAhead{std::move(folder), std::async(std::launch::async, std::move(read))});
}

void MoveSearch::prepare()
{
    if (!graph_ || generation_ != lists_.generation() || lists_.totalWords() != indexedWords_) {
        const std::uint64_t checksum = lists_.contentChecksum();
        const std::filesystem::path& folder = lists_.indexFolder();
        std::optional<WordGraph> graph;
        std::optional<WordGraph> early;
        std::filesystem::path earlyFolder;
        if (ahead_) {
            early = ahead_->graph.get();
            earlyFolder = ahead_->folder;
            ahead_.reset();
        }
        // The image kept in the index folder, else the one made with the package: each read
        // once, ahead of time or now, and taken only when made from these lists.
        for (const std::filesystem::path* from : {&folder, &lists_.shippedIndexFolder()}) {
            if (graph || from->empty())
                continue;
            if (*from == earlyFolder)
                graph = std::move(early);
            else
                graph = WordGraph::readImage(*from / kIndexImageName, imageByteLimit_);
            if (graph && !graph->madeFrom(lists_, checksum))
                graph.reset();
        }
        const bool built = !graph;
        inMemoryOnly_ = false;
        if (built) {
            graph = WordGraph::build(lists_, checksum);
            // Without an image the next start builds the index again; nothing else is lost. An
            // image that could not be read back is not written at all. The image is ours: a
            // link at its name is replaced, never followed out of the folder.
            std::string error;
            inMemoryOnly_ = !folder.empty() && graph->image().size() > imageByteLimit_;
            inMemoryOnlyUntold_ = inMemoryOnly_;
            if (!folder.empty() && !inMemoryOnly_)
                writeFileAtomically(folder / kIndexImageName, graph->image(), error, AtomicFile::Links::Replace);
        }
        fromImage_ = !built;
        graph_ = std::make_unique<WordGraph>(std::move(*graph));
        generation_ = lists_.generation();
        indexedWords_ = lists_.totalWords();
    }
    if (!buffers_)
        buffers_ = std::make_unique<detail::SearchBuffers>();
}

std::uint32_t MoveSearch::wordRank(std::uint64_t key) const
{
    return (key >> kNodeShift) ? graph_->branchRank(keyRank(key)) : keyRank(key);
}

std::optional<std::uint64_t> MoveSearch::bestKey(const std::vector<std::uint64_t>& keys) const
{
    // scoremax and best_mot follow the order in which the searches list their rows: crossing
    // words first, longer words first, then the words' order in their list, then the placement.
    // A key may still hold its word's node (its top bit): its points are read below that bit.
    auto pointsField = [](std::uint64_t key) { return (key >> kPointsShift) & kPointsField; };
    if (keys.empty())
        return std::nullopt;
    std::uint64_t top = kPointsField;
    for (const std::uint64_t key : keys)
        top = std::min(top, pointsField(key));
    if (keyPoints(top << kPointsShift) <= 0)
        return std::nullopt;
    auto listed = [&](std::uint64_t key) {
        const std::string_view word = graph_->text(wordRank(key)).text();
        return std::tuple(keyPhase(key), -keyLength(key), lists_.indexOf(word).value_or(0), keyPlacement(key));
    };
    std::optional<std::uint64_t> best;
    for (const std::uint64_t key : keys) {
        if (pointsField(key) == top && (!best || listed(key) < listed(*best)))
            best = key;
    }
    return best;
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
    result.indexNotKept = std::exchange(inMemoryOnlyUntold_, false);

    std::vector<std::uint64_t>& keys = buffers_->keys;
    keys.clear();
    Generator generator(*graph_, board, rack, request, *buffers_);
    const bool opening = board.DebutPartie();
    using Clock = std::chrono::steady_clock;
    auto lastYield = Clock::now();
    // Where the search stands, told at most once per interval: the work is never slowed by it.
    auto report = [&](double done, SearchPhase phase) {
        if (!control.yield || Clock::now() - lastYield < control.yieldInterval)
            return;
        SearchProgress progress;
        progress.done = done;
        progress.phase = phase;
        const bool foundInPhase = !keys.empty() && keyPhase(keys.back()) == (phase == SearchPhase::WholeWords ? kWholeWord : kCrossing);
        progress.length = foundInPhase ? keyLength(keys.back()) : generator.longest(phase);
        progress.found = static_cast<int>(opening ? keys.size() / 2 : keys.size());
        if (const auto best = bestKey(keys)) {
            progress.scoremax = keyPoints(*best);
            progress.best_mot = graph_->text(wordRank(*best)).text();
        }
        control.yield(progress);
        lastYield = Clock::now();
    };
    if (opening) {
        report(0, SearchPhase::WholeWords);
        generator.opening();
    } else {
        generator.prepareSquares();
        constexpr int kLines = 2 * kSize;
        for (int pass = 0; pass < 2 && !result.stopped; ++pass) {
            const SearchPhase phase = pass == 0 ? SearchPhase::CrossingWords : SearchPhase::WholeWords;
            for (int line = 0; line < kLines; ++line) {
                if (control.stop.stop_requested()) {
                    result.stopped = true;
                    break;
                }
                generator.line(line / kSize, line % kSize + 1, phase);
                report(static_cast<double>(pass * kLines + line + 1) / (2 * kLines), phase);
            }
        }
    }

    if (request.lengths.kind == LengthChoice::Kind::Longest)
        keepLongest(keys);
    if (const auto best = bestKey(keys)) {
        result.scoremax = keyPoints(*best);
        result.best_mot = graph_->text(wordRank(*best)).text();
    }
    const WordGraph& graph = *graph_;
    for (std::uint64_t& key : keys) {
        if (key >> kNodeShift) {
            const std::uint64_t rank = graph.branchRank(keyRank(key));
            key = (key & ~(kRankField << kRankShift) & ~(std::uint64_t{1} << kNodeShift)) | (rank << kRankShift);
        }
    }

    sortKeys(keys, buffers_->spare);
    writeRows(keys, result.rows);
    result.found = static_cast<int>(opening ? result.rows.size() / 2 : result.rows.size());
    return result;
}

}  // namespace motrane
