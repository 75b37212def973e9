#include "solver/EndgameSolver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

#include "solver/EndgameRules.h"
#include "solver/MoveGenerator.h"

namespace motrane {

namespace detail {

namespace {

constexpr int kInfinity = 30000;
constexpr int kMaxPly = 128;
// Deep enough never to be reached: a game of two racks ends within 14 plays and the scoreless
// turns between them.
constexpr int kUnlimitedDepth = kMaxPly - 2;
constexpr std::uint32_t kPassFingerprint = 1;
constexpr int kSquares = Board::kSize * Board::kSize;

std::uint64_t splitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// A move's identity across the searches that generate it again: its tiles, squares and blanks.
std::uint32_t fingerprint(const Move& move)
{
    if (move.isPass())
        return kPassFingerprint;
    std::uint64_t h = 0x243f6a8885a308d3ull ^ move.tileCount;
    for (int i = 0; i < move.tileCount; ++i) {
        h ^= (static_cast<std::uint64_t>(move.squares[i]) << 8) | (static_cast<std::uint64_t>(move.letters[i]) << 1) |
             static_cast<std::uint64_t>(move.isBlank(i));
        h *= 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    const auto f = static_cast<std::uint32_t>(h ^ (h >> 32));
    return f <= kPassFingerprint ? f + 2 : f;
}

// The positions already searched, in a table of fixed size: four entries a bucket, a new result
// taking the place of the same position's, else of the shallowest.
class PositionTable {
public:
    enum Bound : std::uint8_t { Exact = 0, Lower = 1, Upper = 2 };
    static constexpr std::uint8_t kEndDepth = 255;  // the value does not depend on the depth

    struct Entry {
        std::uint64_t key = 0;
        std::int16_t value = 0;
        std::uint8_t depth = 0;
        std::uint8_t flags = 0;  // the bound in bits 0-1, the search's number in bits 2-7
        std::uint32_t move = 0;
    };

    // Makes the table about `bytes` large, and empty: the entries of earlier searches are left
    // in place but no longer found, a search number telling them apart.
    void reset(std::size_t bytes)
    {
        std::size_t buckets = 1;
        while (buckets * 2 * sizeof(Bucket) <= bytes)
            buckets *= 2;
        if (buckets != bucketCount_ || generation_ == kGenerations - 1) {
            // Zeroed memory from the system: its pages are touched only as positions are stored,
            // so a small endgame does not pay for a large table.
            memory_.reset(static_cast<std::byte*>(std::calloc(buckets * sizeof(Bucket) + alignof(Bucket), 1)));
            if (!memory_)
                throw std::bad_alloc();
            void* start = memory_.get();
            std::size_t room = buckets * sizeof(Bucket) + alignof(Bucket);
            buckets_ = static_cast<Bucket*>(std::align(alignof(Bucket), buckets * sizeof(Bucket), start, room));
            bucketCount_ = buckets;
            mask_ = buckets - 1;
            generation_ = 0;
        }
        ++generation_;
    }

    Bound bound(const Entry& e) const { return static_cast<Bound>(e.flags & 3); }

    const Entry* find(std::uint64_t key) const
    {
        const Bucket& b = buckets_[key & mask_];
        for (const Entry& e : b.entries) {
            if (e.key == key && (e.flags >> 2) == generation_)
                return &e;
        }
        return nullptr;
    }

    void store(std::uint64_t key, int value, int depth, Bound bound, std::uint32_t move)
    {
        Bucket& b = buckets_[key & mask_];
        Entry* slot = &b.entries[0];
        for (Entry& e : b.entries) {
            if ((e.flags >> 2) != generation_ || e.key == key) {
                slot = &e;
                break;
            }
            if (e.depth < slot->depth)
                slot = &e;
        }
        slot->key = key;
        slot->value = static_cast<std::int16_t>(value);
        slot->depth = static_cast<std::uint8_t>(depth);
        slot->flags = static_cast<std::uint8_t>(generation_ << 2 | bound);
        slot->move = move;
    }

private:
    struct alignas(64) Bucket {
        std::array<Entry, 4> entries{};
    };
    struct Free {
        void operator()(std::byte* p) const { std::free(p); }
    };
    static constexpr int kGenerations = 64;
    std::unique_ptr<std::byte[], Free> memory_;
    Bucket* buckets_ = nullptr;
    std::size_t bucketCount_ = 0;
    std::size_t mask_ = 0;
    int generation_ = 0;
};

}  // namespace

class EndgameSearch {
public:
    EndgameSearch(const WordGraph& graph, Language language) : generator_(graph, language), language_(language)
    {
        for (int l = 0; l < 26; ++l)
            values_[l] = letterValue(static_cast<char>('A' + l), language);
        std::uint64_t seed = 0x4d6f7472616e6521ull;
        for (auto& square : boardKeys_)
            for (auto& letter : square)
                for (auto& key : letter)
                    key = splitMix(seed);
        for (auto& side : rackKeys_)
            for (auto& kind : side)
                for (auto& key : kind)
                    key = splitMix(seed);
        for (auto& key : scorelessKeys_)
            key = splitMix(seed);
        sideKey_ = splitMix(seed);
        plies_.resize(kMaxPly + 1);
    }

    EndgameResult solve(const EndgamePosition& position, const EndgameLimits& limits, std::stop_token stop,
                        const EndgameProgress& progress)
    {
        start_ = Clock::now();
        stop_ = std::move(stop);
        deadline_ = limits.seconds > 0
                        ? start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.seconds))
                        : Clock::time_point::max();
        stopped_ = false;
        nodes_ = 0;
        table_.reset(limits.tableBytes);
        setUp(position);
        for (auto& killers : killers_)
            killers = {};

        progress_ = progress ? &progress : nullptr;
        unlimited_ = false;
        maxPly_ = 0;

        // A look one turn ahead answers at once; then the search goes straight to the end of the
        // game: deepening step by step costs far more than it saves when only exact values count.
        EndgameResult result;
        if (stop_.stop_requested())
            return finish(result);
        // The first look is short (one generation) and always finished, so that there is a move to give.
        horizon_ = 0;
        firstLook_ = true;
        result.value = negamax(1, -kInfinity, kInfinity, 0);
        firstLook_ = false;
        result.depth = 1;
        result.line.assign(pv_[0].begin(), pv_[0].begin() + pvLength_[0]);
        result.complete = horizon_ == 0;
        if (!result.complete) {
            report(result);
            unlimited_ = true;
            partial_ = result;
            partial_.sure = true;
            horizon_ = 0;
            maxPly_ = 0;
            const int value = negamax(kUnlimitedDepth, -kInfinity, kInfinity, 0);
            if (stopped_)
                return finish(partial_);
            result.value = value;
            result.depth = maxPly_ + 1;
            result.line.assign(pv_[0].begin(), pv_[0].begin() + pvLength_[0]);
            result.complete = true;
        }
        const std::vector<Move> line = bestLine();
        if (!line.empty())
            result.line = line;
        if (limits.allBestMoves && !stopped_)
            result.bestMoves = allBestMoves(result.value);
        if (stopped_)
            result.bestMoves.clear();  // cut short; the value and the first move stay exact
        report(result);
        return finish(result);
    }

private:
    EndgameResult finish(EndgameResult result) const
    {
        result.nodes = nodes_;
        result.seconds = elapsed();
        return result;
    }

    void report(EndgameResult result) const
    {
        if (progress_)
            (*progress_)(finish(std::move(result)));
    }

    using Clock = std::chrono::steady_clock;

    struct Ply {
        std::vector<Move> moves;
        std::vector<std::uint64_t> order;
    };

    double elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

    void setUp(const EndgamePosition& position)
    {
        board_ = position.board;
        racks_ = {position.rack, position.other};
        side_ = 0;
        scoreless_ = std::clamp(position.scorelessTurns, 0, kEndgameScorelessTurns - 1);
        for (int s = 0; s < 2; ++s) {
            rackSize_[s] = racks_[s].size();
            rackValue_[s] = 0;
            for (int l = 0; l < 26; ++l)
                rackValue_[s] += values_[l] * racks_[s].letters[l];
        }
        generator_.keepBoard(board_);
        laid_.clear();
        kept_ = 0;
        hash_ = scorelessKeys_[scoreless_];
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < 27; ++k)
                hash_ ^= rackKeys_[s][k][count(s, k)];
        }
        for (int y = 1; y <= Board::kSize; ++y) {
            for (int x = 1; x <= Board::kSize; ++x) {
                if (!board_.isEmpty(x, y))
                    hash_ ^= boardKeys_[(y - 1) * Board::kSize + (x - 1)][board_.letter(x, y) - 'A'][board_.isBlank(x, y)];
            }
        }
    }

    int count(int side, int kind) const { return kind == 26 ? racks_[side].blanks : racks_[side].letters[kind]; }

    // The points of the rack tiles a move lays, blanks worth nothing.
    int laidValue(const Move& move) const
    {
        int value = 0;
        for (int i = 0; i < move.tileCount; ++i) {
            if (!move.isBlank(i))
                value += values_[move.letters[i] - 'A'];
        }
        return value;
    }

    void takeTile(int side, int kind, int delta)
    {
        const int before = count(side, kind);
        const int after = before + delta;
        hash_ ^= rackKeys_[side][kind][before] ^ rackKeys_[side][kind][after];
        if (kind == 26)
            racks_[side].blanks = static_cast<std::uint8_t>(after);
        else
            racks_[side].letters[kind] = static_cast<std::uint8_t>(after);
    }

    struct Undo {
        int scoreless;
        int value;
    };

    Undo play(const Move& move)
    {
        const Undo undo{scoreless_, rackValue_[side_]};
        for (int i = 0; i < move.tileCount; ++i) {
            const int letter = move.letters[i] - 'A';
            const bool blank = move.isBlank(i);
            hash_ ^= boardKeys_[move.squares[i]][letter][blank];
            takeTile(side_, blank ? 26 : letter, -1);
        }
        playMove(board_, move);
        laid_.push_back(move);
        rackSize_[side_] -= move.tileCount;
        rackValue_[side_] -= laidValue(move);
        hash_ ^= scorelessKeys_[scoreless_];
        scoreless_ = move.points == 0 ? scoreless_ + 1 : 0;
        hash_ ^= scorelessKeys_[scoreless_] ^ sideKey_;
        side_ = 1 - side_;
        return undo;
    }

    void unplay(const Move& move, const Undo& undo)
    {
        side_ = 1 - side_;
        hash_ ^= scorelessKeys_[scoreless_] ^ sideKey_;
        scoreless_ = undo.scoreless;
        hash_ ^= scorelessKeys_[scoreless_];
        rackValue_[side_] = undo.value;
        rackSize_[side_] += move.tileCount;
        unplayMove(board_, move);
        laid_.pop_back();
        if (kept_ > laid_.size()) {
            generator_.keptMoveChanged(board_, move);
            kept_ = laid_.size();
        }
        for (int i = 0; i < move.tileCount; ++i) {
            const int letter = move.letters[i] - 'A';
            const bool blank = move.isBlank(i);
            hash_ ^= boardKeys_[move.squares[i]][letter][blank];
            takeTile(side_, blank ? 26 : letter, +1);
        }
    }

    void pollStop()
    {
        if (firstLook_)
            return;
        if (stop_.stop_requested() || Clock::now() >= deadline_)
            stopped_ = true;
    }

    // A guess at the value of a position the search does not look past.
    int estimate() const { return rackValue_[1 - side_] - rackValue_[side_]; }

    // What `move` earns the side to move, searching the rest `depth - 1` turns deep when the game
    // goes on after it.
    int moveValue(const Move& move, int depth, int alpha, int beta, int ply)
    {
        const int mover = side_;
        const int other = 1 - side_;
        if (move.tileCount > 0 && move.tileCount == rackSize_[mover])
            return move.points + rackPlayedOutSpread(rackValue_[other]);
        if (move.points == 0 && scoreless_ + 1 >= kEndgameScorelessTurns)
            return scorelessEndSpread(rackValue_[mover] - laidValue(move), rackValue_[other]);
        const Undo undo = play(move);
        const int value = move.points - negamax(depth - 1, move.points - beta, move.points - alpha, ply + 1);
        unplay(move, undo);
        return value;
    }

    void orderMoves(int ply, std::uint32_t tableMove)
    {
        Ply& p = plies_[ply];
        const int mover = side_;
        const int other = 1 - side_;
        p.order.clear();
        const auto& killers = killers_[ply];
        for (std::size_t i = 0; i < p.moves.size(); ++i) {
            const Move& m = p.moves[i];
            int key;
            if (m.isPass()) {
                key = -1000;
            } else if (m.tileCount == rackSize_[mover]) {
                key = 1000 + m.points + rackPlayedOutSpread(rackValue_[other]);
            } else {
                key = m.points - (rackValue_[mover] - laidValue(m));
            }
            const std::uint32_t f = fingerprint(m);
            if (f == tableMove)
                key += 1 << 20;
            else if (f == killers[0])
                key += 1 << 18;
            else if (f == killers[1])
                key += 1 << 17;
            p.order.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key + (1 << 24))) << 32) |
                              static_cast<std::uint32_t>(~static_cast<std::uint32_t>(i)));
        }
        std::sort(p.order.begin(), p.order.end(), std::greater<>());
    }

    int negamax(int depth, int alpha, int beta, int ply)
    {
        ++nodes_;
        maxPly_ = std::max(maxPly_, ply);
        if ((nodes_ & 63) == 0)
            pollStop();
        pvLength_[ply] = 0;
        if (stopped_)
            return 0;
        std::uint32_t tableMove = 0;
        if (const auto* e = table_.find(hash_)) {
            tableMove = e->move;
            // The root always searches its moves: its answer is a move, not only a value.
            if (ply > 0 && (e->depth >= depth || e->depth == PositionTable::kEndDepth)) {
                const int v = e->value;
                const auto bound = table_.bound(*e);
                if (bound == PositionTable::Exact || (bound == PositionTable::Lower && v >= beta) ||
                    (bound == PositionTable::Upper && v <= alpha)) {
                    if (e->depth != PositionTable::kEndDepth)
                        ++horizon_;
                    return v;
                }
            }
        }
        if (depth == 0 || ply >= kMaxPly - 1) {
            ++horizon_;
            return estimate();
        }

        Ply& p = plies_[ply];
        // The generator's squares follow the moves laid only when moves are generated: most
        // positions searched are never generated from.
        // A generation for a full rack with blanks takes a while: the clock is read before each.
        pollStop();
        if (stopped_)
            return 0;
        for (; kept_ < laid_.size(); ++kept_)
            generator_.keptMoveChanged(board_, laid_[kept_]);
        generator_.generateOnKeptBoard(board_, racks_[side_], p.moves);
        p.moves.push_back(Move{});  // the pass
        orderMoves(ply, tableMove);

        const int alphaIn = alpha;
        const std::uint64_t horizonIn = horizon_;
        int best = -kInfinity;
        std::uint32_t bestMove = 0;
        bool first = true;
        for (const std::uint64_t o : p.order) {
            const Move move = p.moves[~static_cast<std::uint32_t>(o)];
            pvLength_[ply + 1] = 0;
            int v;
            if (first) {
                v = moveValue(move, depth, alpha, beta, ply);
            } else {
                v = moveValue(move, depth, alpha, alpha + 1, ply);
                if (v > alpha && v < beta && !stopped_)
                    v = moveValue(move, depth, alpha, beta, ply);
            }
            first = false;
            if (stopped_)
                return 0;
            if (v > best) {
                best = v;
                bestMove = fingerprint(move);
                if (v > alpha) {
                    alpha = v;
                    pv_[ply][0] = move;
                    const int kept = std::min(pvLength_[ply + 1], kMaxPly - 1);
                    std::copy(pv_[ply + 1].begin(), pv_[ply + 1].begin() + kept, pv_[ply].begin() + 1);
                    pvLength_[ply] = 1 + kept;
                    if (ply == 0 && unlimited_) {
                        // At the root the window is open: the value of this move is exact, and
                        // the best so far is a value the side to move is sure of.
                        partial_.value = v;
                        partial_.line.assign(pv_[0].begin(), pv_[0].begin() + pvLength_[0]);
                        report(partial_);
                    }
                    if (v >= beta) {
                        if (killers_[ply][0] != bestMove) {
                            killers_[ply][1] = killers_[ply][0];
                            killers_[ply][0] = bestMove;
                        }
                        break;
                    }
                }
            }
        }
        const auto bound = best >= beta ? PositionTable::Lower
                           : best > alphaIn ? PositionTable::Exact
                                            : PositionTable::Upper;
        const int storedDepth = horizon_ == horizonIn ? PositionTable::kEndDepth : depth;
        table_.store(hash_, best, storedDepth, bound, bestMove);
        return best;
    }

    // The best line from the root, each move found by searching its position to the end (the
    // table holds most of the answer already).
    std::vector<Move> bestLine()
    {
        std::vector<Move> line;
        std::vector<Undo> undos;
        while (!stopped_) {
            horizon_ = 0;
            negamax(kUnlimitedDepth, -kInfinity, kInfinity, 0);
            if (stopped_ || pvLength_[0] == 0)
                break;
            const Move move = pv_[0][0];
            line.push_back(move);
            const bool ends = (move.tileCount > 0 && move.tileCount == rackSize_[side_]) ||
                              (move.points == 0 && scoreless_ + 1 >= kEndgameScorelessTurns);
            if (ends)
                break;
            undos.push_back(play(move));
        }
        for (std::size_t i = undos.size(); i-- > 0;)
            unplay(line[i], undos[i]);
        return line;
    }

    // Every first move worth `value`, in the order the generator lists them, the pass last.
    std::vector<Move> allBestMoves(int value)
    {
        std::vector<Move> moves;
        generator_.generate(board_, racks_[side_], moves);
        moves.push_back(Move{});
        std::vector<Move> best;
        for (const Move& move : moves) {
            horizon_ = 0;
            const int v = moveValue(move, kUnlimitedDepth, value - 1, value, 0);
            if (stopped_)
                return {};
            if (v >= value)
                best.push_back(move);
        }
        return best;
    }

    MoveGenerator generator_;
    Language language_;
    std::array<int, 26> values_{};

    std::array<std::array<std::array<std::uint64_t, 2>, 26>, kSquares> boardKeys_{};
    std::array<std::array<std::array<std::uint64_t, 8>, 27>, 2> rackKeys_{};
    std::array<std::uint64_t, kEndgameScorelessTurns + 1> scorelessKeys_{};
    std::uint64_t sideKey_ = 0;

    Board board_;
    std::array<RackTiles, 2> racks_{};
    std::array<int, 2> rackSize_{};
    std::array<int, 2> rackValue_{};
    int side_ = 0;
    int scoreless_ = 0;
    std::uint64_t hash_ = 0;

    std::vector<Move> laid_;  // the moves laid since the root, in order
    std::size_t kept_ = 0;    // how many of them the generator's squares know of

    PositionTable table_;
    std::vector<Ply> plies_;
    std::array<std::array<std::uint32_t, 2>, kMaxPly + 1> killers_{};
    std::array<std::array<Move, kMaxPly + 1>, kMaxPly + 1> pv_{};
    std::array<int, kMaxPly + 1> pvLength_{};

    std::uint64_t nodes_ = 0;
    std::uint64_t horizon_ = 0;
    int maxPly_ = 0;
    bool unlimited_ = false;            // searching to the end of the game
    EndgameResult partial_;             // the best first move known exactly so far, in that search
    const EndgameProgress* progress_ = nullptr;
    Clock::time_point start_;
    Clock::time_point deadline_;
    std::stop_token stop_;
    bool stopped_ = false;
    bool firstLook_ = false;
};

}  // namespace detail

EndgameSolver::EndgameSolver(const detail::WordGraph& graph, Language language)
    : search_(std::make_unique<detail::EndgameSearch>(graph, language))
{
}

EndgameSolver::~EndgameSolver() = default;

EndgameResult EndgameSolver::solve(const EndgamePosition& position, const EndgameLimits& limits, std::stop_token stop,
                                   const EndgameProgress& progress)
{
    return search_->solve(position, limits, std::move(stop), progress);
}

}  // namespace motrane
