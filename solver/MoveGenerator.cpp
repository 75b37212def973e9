#include "solver/MoveGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "solver/MoveScore.h"
#include "solver/WordGraph.h"

namespace motrane {

namespace detail {

namespace {

constexpr std::uint32_t kAllLetters = (1u << 26) - 1;
constexpr int kSize = Board::kSize;
constexpr int kCentre = 8;

// One square of a line as a move along that line sees it.
struct LineSquare {
    int letter = -1;                    // the board tile's letter 0..25, or -1 when the square is empty
    int face = 0;                       // the board tile's points (a blank's are 0)
    SquareScoring score;                // what a new tile here scores besides its letter
    std::uint32_t cross = kAllLetters;  // letters a new tile may show here
};

// Where a move may begin, found by reading leftwards: the new tiles from its first square up
// to the run of board letters or the anchor, before their prefix is looked up in the tree.
struct Start {
    std::uint64_t letters;  // five bits a tile, from the first square on
    std::uint32_t node;     // the prefix's node, once found
    std::uint8_t start;     // the first square
    std::uint8_t used;      // new tiles up to the run or anchor
    bool found;
};

}  // namespace

// The generation, line by line. A move through board letters is generated once, from the last
// letter of the leftmost run of board letters it covers: the left graph reads that run
// backwards, then the new tiles to its left; the word then goes on rightwards from the run in
// the prefix tree. A move of new tiles only is generated the same way from the leftmost square
// it covers that forms a cross word (on an empty board, from the centre square). Letters are
// chosen in the graphs; which tiles are blanks is chosen once the letters are known, every way
// the rack allows.
class MoveWalker {
public:
    MoveWalker(const WordGraph& graph, Language language) : graph_(graph), language_(language)
    {
        for (int l = 0; l < 26; ++l)
            values_[l] = letterValue(static_cast<char>('A' + l), language);
    }

    void run(const Board& board, const RackTiles& rack, std::vector<Move>* moves, MoveVisitor* visitor)
    {
        run(board, rack, moves, visitor, false);
    }

    // Prepares every square of `board` for any rack, for the generations that follow as moves are
    // laid and lifted.
    void keep(const Board& board)
    {
        const std::uint32_t rackMask = rackMask_;
        const int blanks = blanks_;
        // Every letter counts in the cross words, whichever rack comes next.
        rackMask_ = kAllLetters;
        blanks_ = 0;
        for (int dir = 0; dir < 2; ++dir) {
            for (int j = 1; j <= kSize; ++j) {
                for (int p = 1; p <= kSize; ++p)
                    kept_[dir][j][p] = makeSquare(board, dir, j, p);
            }
        }
        rackMask_ = rackMask;
        blanks_ = blanks;
    }

    // Brings the squares kept up to date around the tiles of `move`, laid on `board` or lifted
    // from it: a tile changes the cross words of its row and its column only.
    void update(const Board& board, const Move& move)
    {
        const std::uint32_t rackMask = rackMask_;
        const int blanks = blanks_;
        rackMask_ = kAllLetters;
        blanks_ = 0;
        std::uint16_t rows = 0, columns = 0;
        for (int i = 0; i < move.tileCount; ++i) {
            rows |= static_cast<std::uint16_t>(1u << move.tileY(i));
            columns |= static_cast<std::uint16_t>(1u << move.tileX(i));
        }
        // Across moves read their cross words down the columns of the tiles; down moves, along
        // their rows. The tile squares themselves are among them.
        for (int x = 1; x <= kSize; ++x) {
            if (columns & (1u << x)) {
                for (int y = 1; y <= kSize; ++y)
                    kept_[0][y][x] = makeSquare(board, 0, y, x);
            }
        }
        for (int y = 1; y <= kSize; ++y) {
            if (rows & (1u << y)) {
                for (int x = 1; x <= kSize; ++x)
                    kept_[1][x][y] = makeSquare(board, 1, x, y);
            }
        }
        rackMask_ = rackMask;
        blanks_ = blanks;
    }


    void run(const Board& board, const RackTiles& rack, std::vector<Move>* moves, MoveVisitor* visitor, bool kept)
    {
        moves_ = moves;
        visitor_ = visitor;
        if (moves_)
            moves_->clear();
        counts_ = {};
        rackMask_ = 0;
        tiles_ = 0;
        for (int l = 0; l < 26; ++l) {
            counts_[l] = rack.letters[l];
            tiles_ += counts_[l];
            if (counts_[l] > 0)
                rackMask_ |= 1u << l;
        }
        blanks_ = rack.blanks;
        tiles_ = std::min(tiles_ + blanks_, Move::kMaxTiles);
        if (tiles_ == 0)
            return;
        if (board.DebutPartie()) {
            active_ = &squares_;
            opening();
            return;
        }
        active_ = kept ? &kept_ : &squares_;
        if (!kept)
            prepareSquares(board);
        for (int dir = 0; dir < 2; ++dir) {
            for (int j = 1; j <= kSize; ++j)
                line(dir, j);
        }
    }

private:
    static std::uint32_t mask(WordGraph::Node n) { return WordGraph::mask(n); }
    WordGraph::Node node(std::uint32_t id) const { return graph_.node(id); }
    bool tile(int p) const { return line_[p].letter >= 0; }
    std::uint32_t available() const { return blanks_ > 0 ? kAllLetters : rackMask_; }

    // The rack's own tile when one is left, else a blank: enough to know which letters the
    // rack can still show while the letters are chosen.
    bool take(int l)
    {
        const bool blank = counts_[l] == 0;
        if (blank)
            --blanks_;
        else
            takeOwn(l);
        return blank;
    }
    void giveBack(int l, bool blank)
    {
        if (blank)
            ++blanks_;
        else
            giveOwn(l);
    }
    void takeOwn(int l)
    {
        if (--counts_[l] == 0)
            rackMask_ &= ~(1u << l);
    }
    void giveOwn(int l)
    {
        if (counts_[l]++ == 0)
            rackMask_ |= 1u << l;
    }

    // On an empty board: every move through the centre, across on row H and down column 8.
    void opening()
    {
        for (int dir = 0; dir < 2; ++dir) {
            for (int p = 0; p <= kSize + 1; ++p)
                squares_[dir][kCentre][p] = LineSquare{};
            for (int p = 1; p <= kSize; ++p) {
                const int x = dir == 0 ? p : kCentre;
                const int y = dir == 0 ? kCentre : p;
                // No tile lies anywhere: a square's premiums are all there is to its scoring.
                squares_[dir][kCentre][p].score = squareScoring(emptyBoard_, x, y, dir == 0 ? 'H' : 'V', language_);
            }
            beginLine(dir, kCentre);
            fromAnchor(kCentre);
        }
    }

    // Works out, for every empty square and both directions, how a new tile there scores and
    // which letters make good cross words.
    void prepareSquares(const Board& board)
    {
        for (int dir = 0; dir < 2; ++dir) {
            for (int j = 1; j <= kSize; ++j) {
                for (int p = 1; p <= kSize; ++p)
                    squares_[dir][j][p] = makeSquare(board, dir, j, p);
            }
        }
    }

    LineSquare makeSquare(const Board& board, int dir, int j, int p) const
    {
        const int x = dir == 0 ? p : j;
        const int y = dir == 0 ? j : p;
        LineSquare s;
        if (!board.isEmpty(x, y)) {
            s.letter = board.letter(x, y) - 'A';
            s.face = boardTilePoints(board, x, y, language_);
            return s;
        }
        s.score = squareScoring(board, x, y, dir == 0 ? 'H' : 'V', language_);
        if (!s.score.hasCross)
            return s;
        // The cross word runs across the line: down for a move across, across for a move down.
        const int dx = dir == 0 ? 0 : 1;
        const int dy = dir == 0 ? 1 : 0;
        int bx = x - dx, by = y - dy;
        while (bx >= 1 && by >= 1 && !board.isEmpty(bx, by)) {
            bx -= dx;
            by -= dy;
        }
        s.cross = 0;
        std::uint32_t id = WordGraph::kRoot;
        for (int cx = bx + dx, cy = by + dy; cx != x || cy != y; cx += dx, cy += dy) {
            const int l = board.letter(cx, cy) - 'A';
            if (!(mask(node(id)) & (1u << l)))
                return s;
            id = WordGraph::child(node(id), l);
        }
        std::array<int, kSize> after{};
        int afterCount = 0;
        for (int cx = x + dx, cy = y + dy; cx <= kSize && cy <= kSize && !board.isEmpty(cx, cy); cx += dx, cy += dy)
            after[afterCount++] = board.letter(cx, cy) - 'A';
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

    void beginLine(int dir, int j)
    {
        dir_ = dir;
        lineIndex_ = j;
        line_ = (*active_)[dir][j].data();
        roomRun_[0] = roomFree_[0] = 0;
        for (int p = 1; p <= kSize; ++p) {
            // A word never starts right after a board letter, nor takes one in on its left past
            // a new tile: a tile to the left goes on an empty square whose left neighbour is empty.
            const bool free = !tile(p) && !tile(p - 1);
            roomRun_[p] = free ? roomRun_[p - 1] + 1 : 0;
            roomFree_[p] = free && !line_[p].score.hasCross ? roomFree_[p - 1] + 1 : 0;
        }
    }

    // Every move along one line: `dir` 0 across row j, 1 down column j.
    void line(int dir, int j)
    {
        beginLine(dir, j);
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
        for (int a = 1; a <= kSize; ++a) {
            if (!tile(a) && line_[a].score.hasCross && !tile(a - 1) && !tile(a + 1))
                fromAnchor(a);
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
        throughRun_ = true;
        runStart_ = s;
        runEnd_ = e;
        runFaces_ = faces;
        starts_.clear();
        leftPart(s - 1, state, 0);
        goRight();
    }

    // Moves of new tiles only whose leftmost square forming a cross word is a.
    void fromAnchor(int a)
    {
        throughRun_ = false;
        anchor_ = a;
        starts_.clear();
        const WordGraph::Left root = graph_.leftRoot();
        const int room = std::min(roomFree_[a - 1], tiles_ - 1);
        for (std::uint32_t allowed = WordGraph::leftMask(root) & line_[a].cross & available(); allowed != 0;
             allowed &= allowed - 1) {
            const int l = std::countr_zero(allowed);
            const WordGraph::Left next = graph_.leftChild(root, l);
            if (WordGraph::leftStill(next) <= room)
                placeLeft(a, l, next, 0);
        }
        goRight();
    }

    // New tiles to the left of where the move started, from square p leftwards; the word may
    // start at p + 1 when the letters read so far begin a word.
    void leftPart(int p, WordGraph::Left state, int used)
    {
        if (WordGraph::accepts(state))
            starts_.push_back(Start{leftLetters(p + 1, used), 0, static_cast<std::uint8_t>(p + 1),
                                    static_cast<std::uint8_t>(used), false});
        const auto& room = throughRun_ ? roomRun_ : roomFree_;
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
                placeLeft(p, l, next, used);
        }
    }

    void placeLeft(int p, int l, WordGraph::Left next, int used)
    {
        const bool blank = take(l);
        placed_[p] = l;
        leftPart(p - 1, next, used + 1);
        giveBack(l, blank);
    }

    std::uint64_t leftLetters(int start, int used) const
    {
        std::uint64_t letters = 0;
        for (int i = 0; i < used; ++i)
            letters |= static_cast<std::uint64_t>(placed_[start + i]) << (5 * i);
        return letters;
    }

    static int startLetter(const Start& found, int i) { return static_cast<int>((found.letters >> (5 * i)) & 31u); }

    // Finds the prefix of every start kept, several at a time so that their memory reads overlap
    // instead of waiting for one another, then extends each move rightwards.
    void goRight()
    {
        constexpr std::size_t kLanes = 16;
        const int runLength = throughRun_ ? runEnd_ - runStart_ + 1 : 0;
        for (std::size_t first = 0; first < starts_.size(); first += kLanes) {
            const std::size_t lanes = std::min(kLanes, starts_.size() - first);
            Start* const batch = starts_.data() + first;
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
        for (const Start& found : starts_) {
            if (!found.found)
                continue;
            start_ = found.start;
            laid_ = 0;
            chooseBlanks(found, 0, throughRun_ ? runFaces_ : 0, 1, 0);
        }
    }

    // Lays the start's tiles left of the run or anchor, each from the rack's own tiles or as a
    // blank, every way the rack allows; then extends the move rightwards.
    void chooseBlanks(const Start& found, int i, int main, int mult, int cross)
    {
        if (i == found.used) {
            const int end = throughRun_ ? runEnd_ : anchor_;
            const int depth = end - found.start + 1;
            if (throughRun_)
                advanceRun(end, found.node, depth, main, mult, cross);
            else
                advanceFree(end, found.node, depth, main, mult, cross);
            return;
        }
        const int l = startLetter(found, i);
        const int p = found.start + i;
        const SquareScoring& s = line_[p].score;
        if (counts_[l] > 0) {
            takeOwn(l);
            push(p, l, false);
            const int value = laidTilePoints(values_[l], false, s);
            chooseBlanks(found, i + 1, main + value, mult * s.wordMult, cross + crossWordPoints(value, s));
            --laid_;
            giveOwn(l);
        }
        if (blanks_ > 0) {
            --blanks_;
            push(p, l, true);
            const int value = laidTilePoints(values_[l], true, s);
            chooseBlanks(found, i + 1, main + value, mult * s.wordMult, cross + crossWordPoints(value, s));
            --laid_;
            ++blanks_;
        }
    }

    void push(int p, int l, bool blank)
    {
        laidAt_[laid_] = static_cast<std::uint8_t>(p);
        laidLetter_[laid_] = static_cast<std::uint8_t>(l);
        laidBlank_[laid_] = blank;
        ++laid_;
    }

    // The word covers start_ .. p: keep it if it may end here, then go on rightwards.
    void advanceRun(int p, std::uint32_t id, int depth, int main, int mult, int cross)
    {
        const WordGraph::Node n = node(id);
        if (!tile(p + 1) && WordGraph::terminal(n) && laid_ >= 1)
            emit(depth, main, mult, cross);
        if (p < kSize)
            walkRun(p + 1, n, depth, main, mult, cross);
    }

    void walkRun(int p, WordGraph::Node n, int depth, int main, int mult, int cross)
    {
        const LineSquare& s = line_[p];
        if (s.letter >= 0) {
            if (mask(n) & (1u << s.letter))
                advanceRun(p, WordGraph::child(n, s.letter), depth + 1, main + s.face, mult, cross);
            return;
        }
        if (laid_ < tiles_)
            placeRight<true>(p, n, depth, main, mult, cross);
    }

    void advanceFree(int p, std::uint32_t id, int depth, int main, int mult, int cross)
    {
        if (tile(p + 1))
            return;  // the word would take in a board letter: not a move of new tiles only
        const WordGraph::Node n = node(id);
        if (WordGraph::terminal(n) && depth >= 2)
            emit(depth, main, mult, cross);
        if (p < kSize && laid_ < tiles_ && !tile(p + 2))
            placeRight<false>(p + 1, n, depth, main, mult, cross);
    }

    // A tile on the empty square p, after the word spelt by `n`: the rack's own tile of each
    // letter allowed, and a blank showing it.
    template <bool kThroughRun>
    void placeRight(int p, WordGraph::Node n, int depth, int main, int mult, int cross)
    {
        const LineSquare& s = line_[p];
        for (std::uint32_t allowed = mask(n) & s.cross & available(); allowed != 0; allowed &= allowed - 1) {
            const int l = std::countr_zero(allowed);
            const std::uint32_t next = WordGraph::child(n, l);
            for (int blank = 0; blank < 2; ++blank) {
                if (blank ? blanks_ == 0 : counts_[l] == 0)
                    continue;
                if (blank)
                    --blanks_;
                else
                    takeOwn(l);
                push(p, l, blank != 0);
                const int value = laidTilePoints(values_[l], blank != 0, s.score);
                const int crossPoints = crossWordPoints(value, s.score);
                if constexpr (kThroughRun)
                    advanceRun(p, next, depth + 1, main + value, mult * s.score.wordMult, cross + crossPoints);
                else
                    advanceFree(p, next, depth + 1, main + value, mult * s.score.wordMult, cross + crossPoints);
                --laid_;
                if (blank)
                    ++blanks_;
                else
                    giveOwn(l);
            }
        }
    }

    void emit(int length, int main, int mult, int cross)
    {
        // A single tile forming words both ways is listed once, across: down, it is skipped
        // when it has a neighbour across.
        if (dir_ == 1 && laid_ == 1 && line_[laidAt_[0]].score.hasCross)
            return;
        Move move;
        for (int i = 0; i < laid_; ++i) {
            const int p = laidAt_[i];
            const int x = dir_ == 0 ? p : lineIndex_;
            const int y = dir_ == 0 ? lineIndex_ : p;
            move.squares[i] = static_cast<std::uint8_t>((y - 1) * kSize + (x - 1));
            move.letters[i] = static_cast<char>('A' + laidLetter_[i]);
            move.blanks |= static_cast<std::uint8_t>(laidBlank_[i] << i);
        }
        move.tileCount = static_cast<std::uint8_t>(laid_);
        move.x = static_cast<std::uint8_t>(dir_ == 0 ? start_ : lineIndex_);
        move.y = static_cast<std::uint8_t>(dir_ == 0 ? lineIndex_ : start_);
        move.direction = dir_ == 0 ? 'H' : 'V';
        move.length = static_cast<std::uint8_t>(length);
        move.points = static_cast<std::int16_t>(combinedPoints(main, mult, cross, laid_));
        if (moves_)
            moves_->push_back(move);
        else
            visitor_->visit(move);
    }

    const WordGraph& graph_;
    Language language_;
    std::array<int, 26> values_{};
    const Board emptyBoard_{};

    std::vector<Move>* moves_ = nullptr;
    MoveVisitor* visitor_ = nullptr;

    std::array<int, 26> counts_{};
    int blanks_ = 0;
    int tiles_ = 0;  // most tiles a move may lay
    std::uint32_t rackMask_ = 0;

    using Squares = std::array<std::array<std::array<LineSquare, kSize + 2>, kSize + 1>, 2>;
    Squares squares_{};
    Squares kept_{};  // the squares of the board kept in step with a search
    const Squares* active_ = &squares_;
    const LineSquare* line_ = nullptr;
    int dir_ = 0;
    int lineIndex_ = 1;
    bool throughRun_ = false;
    int runStart_ = 1, runEnd_ = 1, runFaces_ = 0;
    int anchor_ = 1;
    int start_ = 1;
    std::array<int, kSize + 2> roomRun_{};
    std::array<int, kSize + 2> roomFree_{};
    std::array<int, kSize + 2> placed_{};
    std::vector<Start> starts_;

    // The tiles of the move being made, in board order.
    int laid_ = 0;
    std::array<std::uint8_t, Move::kMaxTiles> laidAt_{};
    std::array<std::uint8_t, Move::kMaxTiles> laidLetter_{};
    std::array<bool, Move::kMaxTiles> laidBlank_{};
};

}  // namespace detail

MoveGenerator::MoveGenerator(const detail::WordGraph& graph, Language language)
    : walker_(std::make_unique<detail::MoveWalker>(graph, language))
{
}

MoveGenerator::~MoveGenerator() = default;

void MoveGenerator::generate(const Board& board, const RackTiles& rack, std::vector<Move>& moves)
{
    walker_->run(board, rack, &moves, nullptr);
}

void MoveGenerator::generate(const Board& board, const RackTiles& rack, MoveVisitor& visitor)
{
    walker_->run(board, rack, nullptr, &visitor);
}

void MoveGenerator::keepBoard(const Board& board) { walker_->keep(board); }

void MoveGenerator::keptMoveChanged(const Board& board, const Move& move) { walker_->update(board, move); }

void MoveGenerator::generateOnKeptBoard(const Board& board, const RackTiles& rack, std::vector<Move>& moves)
{
    walker_->run(board, rack, &moves, nullptr, true);
}

}  // namespace motrane
