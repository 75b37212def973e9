#include "solver/Proposal.h"

#include <algorithm>
#include <optional>

#include "lexicon/WordLists.h"
#include "solver/BoardWords.h"
#include "solver/MoveScore.h"
#include "solver/Placement.h"

namespace motrane {

namespace {

constexpr int kSize = Board::kSize;
constexpr int kCentre = 8;

bool inside(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(char c) { return c >= 'a' && c <= 'z'; }
char lower(char c) { return static_cast<char>(c - 'A' + 'a'); }
char upper(char c) { return static_cast<char>(c - 'a' + 'A'); }
bool isBlankTile(char c) { return c == ' ' || c == '?'; }

ProposalVerdict refused(ProposalFault fault, int x = 0, int y = 0, char letter = 0)
{
    ProposalVerdict verdict;
    verdict.fault = fault;
    verdict.x = x;
    verdict.y = y;
    verdict.letter = letter;
    return verdict;
}

bool occupied(const Board& board, int x, int y) { return inside(x, y) && !board.isEmpty(x, y); }

// The first square of the run of tiles along `direction` through (x, y), and the run's length.
int runFrom(const Board& board, int& x, int& y, char direction)
{
    const int dx = direction == 'H' ? 1 : 0;
    const int dy = direction == 'H' ? 0 : 1;
    while (occupied(board, x - dx, y - dy)) {
        x -= dx;
        y -= dy;
    }
    int length = 0;
    for (int cx = x, cy = y; occupied(board, cx, cy); cx += dx, cy += dy)
        ++length;
    return length;
}

// The tiles as the rack gives them: each takes the first unused rack tile of its letter, a blank
// the first unused blank. Nullopt, with the letter lacking, when the rack cannot give one.
std::optional<std::vector<PlacedTile>> fromRack(std::string_view rack, const std::vector<ProposedTile>& tiles,
                                                char& lacking)
{
    std::vector<bool> used(rack.size(), false);
    std::vector<PlacedTile> placed;
    auto take = [&](auto matches) -> int {
        for (std::size_t i = 0; i < rack.size(); ++i) {
            if (!used[i] && matches(rack[i])) {
                used[i] = true;
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // Letters first, then blanks, so that a letter is never refused because a blank took its tile.
    for (const bool blanks : {false, true}) {
        for (const ProposedTile& t : tiles) {
            if (t.blank != blanks)
                continue;
            const auto sameLetter = [&](char c) { return c == t.letter || (isSmall(c) && upper(c) == t.letter); };
            const int index = blanks ? take(isBlankTile) : take(sameLetter);
            if (index < 0) {
                lacking = blanks ? '?' : t.letter;
                return std::nullopt;
            }
            placed.push_back(PlacedTile{index, t.x, t.y, t.letter, t.blank});
        }
    }
    // Back in the order the player laid them.
    std::vector<PlacedTile> ordered;
    for (const ProposedTile& t : tiles) {
        ordered.push_back(*std::find_if(placed.begin(), placed.end(),
                                        [&](const PlacedTile& p) { return p.x == t.x && p.y == t.y; }));
    }
    return ordered;
}

ProposalVerdict check(const Board& board, std::string_view rack, const WordLists& lists, Language language,
                      std::vector<ProposedTile> tiles, char preferred)
{
    if (tiles.empty())
        return refused(ProposalFault::Pass);
    for (const ProposedTile& t : tiles) {
        if (!inside(t.x, t.y))
            return refused(ProposalFault::OffBoard, t.x, t.y);
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const ProposedTile& t = tiles[i];
        const bool twice = std::any_of(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(i),
                                       [&](const ProposedTile& o) { return o.x == t.x && o.y == t.y; });
        if (!board.isEmpty(t.x, t.y) || twice)
            return refused(ProposalFault::SquareTaken, t.x, t.y);
    }
    for (ProposedTile& t : tiles) {
        if (isSmall(t.letter))
            t.letter = upper(t.letter);
        if (t.letter == 0 || isBlankTile(t.letter))
            return refused(ProposalFault::BlankWithoutLetter, t.x, t.y);
        if (!isCapital(t.letter))
            return refused(ProposalFault::BadLetter, t.x, t.y, t.letter);
    }
    char lacking = 0;
    const auto placed = fromRack(rack, tiles, lacking);
    if (!placed)
        return refused(ProposalFault::NotOnRack, 0, 0, lacking);

    const auto sameRow = [&](const ProposedTile& t) { return t.y == tiles.front().y; };
    const auto sameColumn = [&](const ProposedTile& t) { return t.x == tiles.front().x; };
    char direction = 'H';
    if (tiles.size() == 1) {
        const int x = tiles.front().x, y = tiles.front().y;
        // A lone tile's word runs where its neighbours are; the written direction when both ways.
        const bool across = occupied(board, x - 1, y) || occupied(board, x + 1, y);
        const bool down = occupied(board, x, y - 1) || occupied(board, x, y + 1);
        direction = (preferred == 'V' && down) || (!across && down) ? 'V' : 'H';
    } else if (std::all_of(tiles.begin(), tiles.end(), sameRow)) {
        direction = 'H';
    } else if (std::all_of(tiles.begin(), tiles.end(), sameColumn)) {
        direction = 'V';
    } else {
        return refused(ProposalFault::NotInLine);
    }

    const int dx = direction == 'H' ? 1 : 0;
    const int dy = direction == 'H' ? 0 : 1;
    auto along = [&](const ProposedTile& t) { return direction == 'H' ? t.x : t.y; };
    const auto [first, last] = std::minmax_element(tiles.begin(), tiles.end(),
                                                   [&](const auto& a, const auto& b) { return along(a) < along(b); });
    Board after = board;
    for (const ProposedTile& t : tiles)
        after.poser(t.x, t.y, t.letter, t.blank);
    for (int x = first->x, y = first->y; x != last->x || y != last->y; x += dx, y += dy) {
        if (after.isEmpty(x, y))
            return refused(ProposalFault::Gap, x, y);
    }

    if (board.DebutPartie()) {
        if (after.isEmpty(kCentre, kCentre))
            return refused(ProposalFault::NotOnCentre);
    } else {
        const bool joined = std::any_of(tiles.begin(), tiles.end(), [&](const ProposedTile& t) {
            return occupied(board, t.x - 1, t.y) || occupied(board, t.x + 1, t.y) || occupied(board, t.x, t.y - 1) ||
                   occupied(board, t.x, t.y + 1);
        });
        if (!joined)
            return refused(ProposalFault::NotJoined);
    }

    ProposalVerdict verdict;
    int x = first->x, y = first->y;
    const int length = runFrom(after, x, y, direction);
    verdict.move = Candidate{std::string(), x, y, direction, length, 0};
    for (int i = 0; i < length; ++i) {
        const int cx = x + i * dx, cy = y + i * dy;
        verdict.move.word += after.letter(cx, cy);
        verdict.laid += after.isBlank(cx, cy) ? lower(after.letter(cx, cy)) : after.letter(cx, cy);
    }
    const std::vector<BoardWord> words = wordsFormed(board, verdict.move, *placed);
    if (words.empty()) {
        verdict.fault = ProposalFault::NoWord;
        return verdict;
    }
    for (const BoardWord& w : words) {
        if (!lists.contains(w.word))
            verdict.words.push_back(w.word);
    }
    if (!verdict.words.empty()) {
        verdict.fault = ProposalFault::UnknownWord;
        return verdict;
    }
    verdict.fault = ProposalFault::None;
    verdict.points = movePoints(board, *placed, direction, language);
    verdict.move.points = verdict.points;
    return verdict;
}

}  // namespace

ProposalVerdict checkProposal(const Board& board, std::string_view rack, const WordLists& lists, Language language,
                              const std::vector<ProposedTile>& tiles)
{
    return check(board, rack, lists, language, tiles, 0);
}

ProposalVerdict checkProposedWord(const Board& board, std::string_view rack, const WordLists& lists,
                                  Language language, std::string_view word, int x, int y, char direction)
{
    if (direction != 'H' && direction != 'V')
        return refused(ProposalFault::NotInLine);
    const int dx = direction == 'H' ? 1 : 0;
    const int dy = direction == 'H' ? 0 : 1;
    std::vector<ProposedTile> tiles;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int cx = x + static_cast<int>(i) * dx, cy = y + static_cast<int>(i) * dy;
        if (!inside(cx, cy))
            return refused(ProposalFault::OffBoard, cx, cy);
        const char c = word[i];
        if (!board.isEmpty(cx, cy)) {
            if ((isSmall(c) ? upper(c) : c) != board.letter(cx, cy))
                return refused(ProposalFault::BoardLetterDiffers, cx, cy, board.letter(cx, cy));
            continue;
        }
        if (isSmall(c))
            tiles.push_back(ProposedTile{cx, cy, upper(c), true});
        else
            tiles.push_back(ProposedTile{cx, cy, c == '?' ? '\0' : c, c == '?'});
    }
    if (word.empty())
        return refused(ProposalFault::Pass);
    if (tiles.empty())
        return refused(ProposalFault::NoTileLaid);
    const int endX = x + static_cast<int>(word.size()) * dx, endY = y + static_cast<int>(word.size()) * dy;
    if (occupied(board, x - dx, y - dy) || occupied(board, endX, endY)) {
        ProposalVerdict verdict = refused(ProposalFault::NotWholeWord);
        Board after = board;
        for (const ProposedTile& t : tiles)
            after.poser(t.x, t.y, isCapital(t.letter) ? t.letter : '?', t.blank);
        int sx = x, sy = y;
        const int length = runFrom(after, sx, sy, direction);
        for (int i = 0; i < length; ++i)
            verdict.word += after.letter(sx + i * dx, sy + i * dy);
        return verdict;
    }
    return check(board, rack, lists, language, std::move(tiles), direction);
}

std::string laidWord(const Board& board, const Candidate& row, const std::vector<PlacedTile>& tiles)
{
    Board after = board;
    for (const PlacedTile& t : tiles)
        after.poser(t.x, t.y, t.letter, t.blank);
    std::string laid = row.word;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const int x = row.direction == 'H' ? row.x + static_cast<int>(i) : row.x;
        const int y = row.direction == 'H' ? row.y : row.y + static_cast<int>(i);
        if (inside(x, y) && after.isBlank(x, y) && !after.isEmpty(x, y))
            laid[i] = lower(laid[i]);
    }
    return laid;
}

}  // namespace motrane
