/*
 * Checks a move a player laid or wrote, reporting the first fault found. checkProposedWord turns a
 * written word into tiles for its empty squares and refuses it when it is only part of a longer
 * run on its line; otherwise it hands those tiles to check, as checkProposal does directly. check
 * refuses what a board cannot hold and what the rack cannot give. It then lays the tiles on a copy
 * and lets entryForHandMove judge the line, gaps, connection, words and points. laidWord shows a
 * row with its blanks in lower case.
 */
#include "solver/Proposal.h"

#include <algorithm>
#include <optional>

#include "lexicon/WordCheck.h"
#include "lexicon/WordLists.h"
#include "solver/MoveEntry.h"

namespace motrane {

namespace {

constexpr int kSize = Board::kSize;

bool inside(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(char c) { return c >= 'a' && c <= 'z'; }
// Only meaningful for a capital; lower and upper do no range check of their own.
char lower(char c) { return static_cast<char>(c - 'A' + 'a'); }
char upper(char c) { return static_cast<char>(c - 'a' + 'A'); }
bool isBlankTile(char c) { return c == ' ' || c == '?'; }

// Coordinates and letter default to 0 where a fault names no square; points stay 0.
ProposalVerdict refused(ProposalFault fault, int x = 0, int y = 0, char letter = 0)
{
    ProposalVerdict verdict;
    verdict.fault = fault;
    verdict.x = x;
    verdict.y = y;
    verdict.letter = letter;
    return verdict;
}

// Off-board squares count as empty, so walks along a line stop at the edge.
bool occupied(const Board& board, int x, int y) { return inside(x, y) && !board.isEmpty(x, y); }

// The first square of the run of tiles along `direction` through (x, y), and the run's length.
int runFrom(const Board& board, int& x, int& y, char direction)
{
    const int dx = direction == 'H' ? 1 : 0;
    const int dy = direction == 'H' ? 0 : 1;
    // Walks back to the run's first tile, leaving it in x and y for the caller.
    while (occupied(board, x - dx, y - dy)) {
        x -= dx;
        y -= dy;
    }
    int length = 0;
    for (int cx = x, cy = y; occupied(board, cx, cy); cx += dx, cy += dy)
        ++length;
    return length;
}

// The first letter of `tiles` that the rack cannot give ('?' for a blank); 0 when it gives them all.
char lackingTile(std::string_view rack, const std::vector<ProposedTile>& tiles)
{
    std::string left = toCapitals(rack);
    // Both spellings of a blank become '?', so a blank tile is matched by one search whatever the
    // rack used.
    std::replace(left.begin(), left.end(), ' ', '?');
    // Letters first, so that a letter never goes missing because a blank was counted before it.
    for (const bool blanks : {false, true}) {
        for (const ProposedTile& t : tiles) {
            if (t.blank != blanks)
                continue;
            const auto at = left.find(blanks ? '?' : t.letter);
            if (at == std::string::npos)
                return blanks ? '?' : t.letter;
            // Each rack tile is used once: two tiles showing E need two E's on the rack.
            left.erase(at, 1);
        }
    }
    return 0;
}

// The first empty square between the first and the last tile along their line.
ProposalVerdict gapIn(const Board& after, const std::vector<ProposedTile>& tiles)
{
    // Across when all tiles share a row; a single tile counts as across.
    const bool across = std::all_of(tiles.begin(), tiles.end(), [&](const ProposedTile& t) { return t.y == tiles[0].y; });
    auto along = [&](const ProposedTile& t) { return across ? t.x : t.y; };
    const auto [first, last] = std::minmax_element(tiles.begin(), tiles.end(),
                                                   [&](const auto& a, const auto& b) { return along(a) < along(b); });
    // Walks from the lowest to the highest tile on the board after the move, so board tiles
    // between them close the line; the first empty square found is reported, else a Gap with no
    // square.
    for (int x = first->x, y = first->y; x <= last->x && y <= last->y; across ? ++x : ++y) {
        if (after.isEmpty(x, y))
            return refused(ProposalFault::Gap, x, y);
    }
    return refused(ProposalFault::Gap);
}

ProposalVerdict check(const Board& board, std::string_view rack, const WordLists& lists, Language language,
                      std::vector<ProposedTile> tiles)
{
    // What a board cannot hold is refused here; the rest is the rules of a move laid by hand.
    if (tiles.empty())
        return refused(ProposalFault::Pass);
    // These checks run in the order of ProposalFault, so the reported fault is the first of those.
    for (const ProposedTile& t : tiles) {
        if (!inside(t.x, t.y))
            return refused(ProposalFault::OffBoard, t.x, t.y);
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const ProposedTile& t = tiles[i];
        // Only earlier tiles are compared, so the second tile on a repeated square is the one
        // reported.
        const bool twice = std::any_of(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(i),
                                       [&](const ProposedTile& o) { return o.x == t.x && o.y == t.y; });
        if (!board.isEmpty(t.x, t.y) || twice)
            return refused(ProposalFault::SquareTaken, t.x, t.y);
    }
    // Lower case is accepted and raised; 0, a space or '?' on any tile is refused as a blank
    // standing for no letter.
    for (ProposedTile& t : tiles) {
        if (isSmall(t.letter))
            t.letter = upper(t.letter);
        if (t.letter == 0 || isBlankTile(t.letter))
            return refused(ProposalFault::BlankWithoutLetter, t.x, t.y);
        if (!isCapital(t.letter))
            return refused(ProposalFault::BadLetter, t.x, t.y, t.letter);
    }
    if (const char lacking = lackingTile(rack, tiles))
        return refused(ProposalFault::NotOnRack, 0, 0, lacking);

    // The move is judged on a copy; `board` itself is never changed here.
    Board after = board;
    for (const ProposedTile& t : tiles)
        after.poser(t.x, t.y, t.letter, t.blank);
    const HandMove move = entryForHandMove(board, after, toCapitals(rack), language, lists);
    switch (move.problem) {
    case HandMoveProblem::None:
        break;
    case HandMoveProblem::NotInOneLine:
        return refused(ProposalFault::NotInLine);
    case HandMoveProblem::Gap:
        return gapIn(after, tiles);
    case HandMoveProblem::NotConnected:
        // On an empty board a move joined to nothing has missed the centre square.
        return refused(board.DebutPartie() ? ProposalFault::NotOnCentre : ProposalFault::NotJoined);
    case HandMoveProblem::NoWord:
    case HandMoveProblem::NoNewTile:
        return refused(ProposalFault::NoWord);
    case HandMoveProblem::TileChanged:  // every tile lies on an empty square
    case HandMoveProblem::TooManyTiles:  // more tiles than a rack holds
    case HandMoveProblem::NotOnRack:
        // The letter reported is whatever lackingTile finds for the rack and tiles.
        return refused(ProposalFault::NotOnRack, 0, 0, lackingTile(rack, tiles));
    }
    ProposalVerdict verdict;
    const RecordEntry& entry = move.entry;
    // Built before the word check, so an UnknownWord verdict still carries the row, with 0 points.
    verdict.move = Candidate{toCapitals(entry.word), entry.x, entry.y, entry.direction,
                             static_cast<int>(entry.word.size()), 0};
    verdict.laid = entry.word;
    if (!move.unknownWords.empty()) {
        verdict.fault = ProposalFault::UnknownWord;
        verdict.words = move.unknownWords;
        return verdict;
    }
    verdict.fault = ProposalFault::None;
    verdict.points = entry.points;
    verdict.move.points = entry.points;
    return verdict;
}

}  // namespace

ProposalVerdict checkProposal(const Board& board, std::string_view rack, const WordLists& lists, Language language,
                              const std::vector<ProposedTile>& tiles)
{
    return check(board, rack, lists, language, tiles);
}

ProposalVerdict checkProposedWord(const Board& board, std::string_view rack, const WordLists& lists,
                                  Language language, std::string_view word, int x, int y, char direction)
{
    // Any direction other than 'H' or 'V' is refused before any square is read.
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
            // Case is not read on a board square: "cat" over a board C matches.
            if ((isSmall(c) ? upper(c) : c) != board.letter(cx, cy))
                return refused(ProposalFault::BoardLetterDiffers, cx, cy, board.letter(cx, cy));
            continue;
        }
        if (isSmall(c))
            tiles.push_back(ProposedTile{cx, cy, upper(c), true});
        else
            tiles.push_back(ProposedTile{cx, cy, c == '?' ? '\0' : c, c == '?'});
    }
    // Tested after the loop, which does nothing for an empty word.
    if (word.empty())
        return refused(ProposalFault::Pass);
    if (tiles.empty())
        return refused(ProposalFault::NoTileLaid);
    // The square just past the last letter.
    const int endX = x + static_cast<int>(word.size()) * dx, endY = y + static_cast<int>(word.size()) * dy;
    // A tile right before or after the written word means it is not the whole run; the run is read
    // off a copy with the tiles laid, a letterless blank shown as '?', into verdict.word.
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
    return check(board, rack, lists, language, std::move(tiles));
}

std::string laidWord(const Board& board, const Candidate& row, const std::vector<PlacedTile>& tiles)
{
    // The tiles are laid on a copy so that blanks laid now are seen along with those already on
    // the board.
    Board after = board;
    for (const PlacedTile& t : tiles)
        after.poser(t.x, t.y, t.letter, t.blank);
    std::string laid = row.word;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const int x = row.direction == 'H' ? row.x + static_cast<int>(i) : row.x;
        const int y = row.direction == 'H' ? row.y : row.y + static_cast<int>(i);
        // Only squares on the board that hold a blank tile are lowered; letters off the board stay
        // as written.
        if (inside(x, y) && after.isBlank(x, y) && !after.isEmpty(x, y))
            laid[i] = lower(laid[i]);
    }
    return laid;
}

}  // namespace motrane
