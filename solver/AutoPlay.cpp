/*
 * Runs one self-played game. Each turn tops the rack up from the bag, searches the board and lays
 * the first listed row. It records the turn and reports it to the caller. The game stops when the
 * bag empties, when a stop is asked for, or when a turn lays nothing.
 */
#include "solver/AutoPlay.h"

#include "solver/MoveEntry.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"
#include "solver/Rack.h"

namespace motrane {

AutoPlay::AutoPlay(MoveSearch& search, Language language) : search_(search), language_(language) {}

AutoPlay::Outcome AutoPlay::play(DrawBag& bag, const std::function<void(const AutoPlayTurn&)>& onTurn,
                                 std::stop_token stop)
{
    // The outcome starts with an empty board, an empty rack and a score of 0.
    Outcome outcome;
    // The game's own tile set, whatever set the bag held before.
    bag.pioche_init(language_);
    for (int number = 1;; ++number) {
        AutoPlayTurn turn;
        turn.number = number;
        // The draw completes the tiles left from the last turn, so a rack of five leftovers gets
        // two new ones.
        outcome.rack = bag.pioche_lettres(outcome.rack);
        turn.rack = outcome.rack;
        // Until a row is laid, the turn stands as a pass on the drawn rack.
        turn.entry.kind = MoveKind::Pass;
        turn.entry.rack = recordRack(outcome.rack);
        // A rack of blanks alone starts no search: nothing is played and nothing is scored.
        if (Rack(outcome.rack).canSearch()) {
            SearchControl control;
            control.stop = stop;
            const SearchResult result = search_.search(outcome.board, SearchRequest{outcome.rack, LengthChoice::all(), language_}, control);
            if (!result.rows.empty()) {
                // The board is copied first because place_lettres changes outcome.board, and the
                // record entry must be built against the board the move was searched on.
                const Board before = outcome.board;
                if (auto left = place_lettres(outcome.board, outcome.rack, result.rows.front())) {
                    if (auto entry = entryForCandidate(before, turn.rack, result.rows.front()))
                        turn.entry = std::move(*entry);
                    outcome.rack = *left;
                    turn.move = result.rows.front();
                }
            }
            turn.points = result.scoremax;
        }
        outcome.score += turn.points;
        turn.total = outcome.score;
        outcome.turns.push_back(turn);
        if (onTurn)
            onTurn(outcome.turns.back());
        // The bag is checked first, so a turn that empties the bag ends as BagEmpty even when a
        // stop was also asked for or nothing was laid.
        if (bag.empty()) {
            outcome.end = End::BagEmpty;
            break;
        }
        if (stop.stop_requested()) {
            outcome.end = End::Stopped;
            break;
        }
        // A turn without a move leaves board and rack as they were, so going on would repeat the
        // same search.
        if (!turn.move) {
            outcome.end = End::NoMove;
            break;
        }
    }
    return outcome;
}

}  // namespace motrane
