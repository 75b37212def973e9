/*
 * Builds random test positions and inputs from one random generator. randomGame plays turns
 * through a MoveSearch, places the chosen row and takes each newly laid tile out of the unseen
 * string. scatteredTiles drops tiles from that string onto random empty squares and never checks
 * that they form words. randomRack and randomLengthChoice draw search inputs, and showBoard gives
 * the saved-game text for failure messages.
 */
#include "RandomPositions.h"

#include <algorithm>

#include "lexicon/TileSets.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"
#include "solver/SavedGame.h"

namespace motrane::test {

namespace {
// Gives a value in 0..n-1; n must not be zero.
std::size_t below(std::mt19937_64& rng, std::size_t n) { return static_cast<std::size_t>(rng() % n); }

// Removes and returns one random character, so repeated calls draw without replacement: from "ABC"
// with index 1 it returns 'B' and leaves "AC".
char takeRandom(std::mt19937_64& rng, std::string& pool)
{
    const std::size_t i = below(rng, pool.size());
    const char c = pool[i];
    pool.erase(i, 1);
    return c;
}
}  // namespace

Position randomGame(MoveSearch& search, Language language, std::mt19937_64& rng, int turns)
{
    Position position;
    position.unseen = std::string(remainingLetterSet(Language::French));
    for (int turn = 0; turn < turns; ++turn) {
        std::string pool = position.unseen;
        std::string rack;
        while (rack.size() < 7 && !pool.empty()) {
            const char c = takeRandom(rng, pool);
            // A drawn blank '?' becomes a space, which is how a rack holds a blank.
            rack += c == '?' ? ' ' : c;
        }
        // A rack of only blanks is skipped, since the searches run nothing for it.
        if (!rack.empty() && rack.find_first_not_of(' ') == std::string::npos)
            continue;
        const SearchResult result = search.search(position.board, SearchRequest{rack, LengthChoice::all(), language});
        if (result.rows.empty())
            continue;
        const Candidate& row = rng() % 2 == 0 ? result.rows.front() : result.rows[below(rng, result.rows.size())];
        // The board is kept from before the move so the loop below finds exactly the squares this
        // move filled.
        const Board before = position.board;
        if (!place_lettres(position.board, rack, row))
            continue;
        for (int x = 1; x <= Board::kSize; ++x) {
            for (int y = 1; y <= Board::kSize; ++y) {
                if (before.isEmpty(x, y) && !position.board.isEmpty(x, y)) {
                    // A blank on the board shows the letter it stands for, so it has to be taken
                    // out of unseen as '?'.
                    const char tile = position.board.isBlank(x, y) ? '?' : position.board.letter(x, y);
                    position.unseen.erase(position.unseen.find(tile), 1);
                }
            }
        }
    }
    return position;
}

Position scatteredTiles(std::mt19937_64& rng, int tiles)
{
    Position position;
    position.unseen = std::string(remainingLetterSet(Language::French));
    for (int i = 0; i < tiles && position.unseen.size() > 7; ++i) {
        const int x = static_cast<int>(below(rng, 15)) + 1;
        const int y = static_cast<int>(below(rng, 15)) + 1;
        if (!position.board.isEmpty(x, y))
            continue;
        const char tile = takeRandom(rng, position.unseen);
        const bool blank = tile == '?';
        position.board.poser(x, y, blank ? static_cast<char>('A' + below(rng, 26)) : tile, blank);
    }
    return position;
}

std::string randomRack(std::mt19937_64& rng, const std::string& unseen, int size, int blanks, int stops)
{
    std::string pool;
    std::copy_if(unseen.begin(), unseen.end(), std::back_inserter(pool), [](char c) { return c != '?'; });
    std::string rack(static_cast<std::size_t>(blanks), ' ');
    rack.append(static_cast<std::size_t>(stops), '.');
    while (static_cast<int>(rack.size()) < size && !pool.empty())
        rack += takeRandom(rng, pool);
    // Blanks and stops are put first, so only the shuffle scatters them among the letters.
    std::shuffle(rack.begin(), rack.end(), rng);
    return rack;
}

LengthChoice randomLengthChoice(std::mt19937_64& rng)
{
    // Both ends are drawn on every call, each in 2..15, and they may come in either order, which
    // range accepts.
    const int a = static_cast<int>(below(rng, 14)) + 2;
    const int b = static_cast<int>(below(rng, 14)) + 2;
    switch (below(rng, 4)) {
    case 0:
        return LengthChoice::all();
    case 1:
        return LengthChoice::longest();
    case 2:
        return LengthChoice::exactly(static_cast<int>(below(rng, 8)) + 2);
    default:
        return LengthChoice::range(a, b);
    }
}

std::string showBoard(const Board& board)
{
    std::string text = SavedGame::affiche_memo(board);
    // affiche_memo ends each line with CR LF; dropping CR leaves plain LF lines for messages.
    std::erase(text, '\r');
    return text;
}

}  // namespace motrane::test
