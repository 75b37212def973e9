/*
 * Runs the turn cycle of a duplicate game. The constructor draws the first turn, and each propose
 * scores the player's answer, lays the turn's top on the board, keeps the rack tiles the top did
 * not use in left_, and draws the next turn. Only drawTurn sets end_ to NoValidRack or NoMove.
 * Both totals carry forward from turn to turn, so summary takes them from the last answered turn.
 */
#include "solver/DuplicateGame.h"

#include "lexicon/TileSets.h"
#include "solver/BestMove.h"
#include "solver/DuplicateRules.h"
#include "solver/MoveSearch.h"

namespace motrane {

DuplicateProposal DuplicateProposal::laid(std::vector<ProposedTile> tiles)
{
    DuplicateProposal proposal;
    // An empty tile list gives a pass, so a Tiles proposal made here always holds at least one
    // tile.
    proposal.kind = tiles.empty() ? Kind::Pass : Kind::Tiles;
    proposal.tiles = std::move(tiles);
    return proposal;
}

DuplicateProposal DuplicateProposal::written(std::string word, int x, int y, char direction)
{
    DuplicateProposal proposal;
    proposal.kind = Kind::Written;
    proposal.word = std::move(word);
    proposal.x = x;
    proposal.y = y;
    proposal.direction = direction;
    return proposal;
}

int DuplicateSummary::permille() const
{
    if (topTotal <= 0)
        return 0;
    // The product is widened to long long before multiplying by 1000 so that large totals do not
    // overflow int. For example, 250 player points against 300 for the tops give 833; a top total
    // of zero or below gives 0.
    return static_cast<int>(static_cast<long long>(playerTotal) * 1000 / topTotal);
}

DuplicateGame::DuplicateGame(MoveSearch& search, const WordLists& lists, Language language, std::uint64_t seed)
    : search_(search), lists_(lists), language_(language), seed_(seed), bag_(seed, language)
{
    // The game can already be over when the constructor returns, if the first draw ends it.
    drawTurn();
}

std::string DuplicateGame::bagLetters() const
{
    std::string letters;
    for (const std::string& name : bag_.tiles())
        letters += tileLetter(name);
    return letters;
}

void DuplicateGame::drawTurn()
{
    const int number = static_cast<int>(turns_.size()) + 1;
    // Checks that a valid rack can come from the bag plus the kept tiles before drawing, so an
    // impossible rack ends the game here rather than by running through the rejection limit.
    if (!validRackCanBeDrawn(bagLetters() + left_, number)) {
        end_ = End::NoValidRack;
        return;
    }
    DuplicateTurn turn;
    turn.number = number;
    turn.rack = bag_.pioche_lettres(left_);
    // A rejected rack goes back to the bag whole, kept tiles included, and the next try draws a
    // full rack from nothing. After kMaxRejections rejected racks the game ends as NoValidRack.
    while (!meetsVowelConsonantRule(turn.rack, number)) {
        bag_.remettre(turn.rack);
        if (static_cast<int>(turn.rejected.size()) >= kMaxRejections) {
            end_ = End::NoValidRack;
            return;
        }
        turn.rejected.push_back(turn.rack);
        turn.rack = bag_.pioche_lettres("");
    }
    // The kept tiles are now either on the rack or back in the bag.
    left_.clear();
    const SearchResult result = search_.search(board_, SearchRequest{turn.rack, LengthChoice::all(), language_});
    // Both totals start from the previous turn's. The top's points are added here, and propose
    // adds the player's points.
    turn.topTotal = turns_.empty() ? 0 : turns_.back().topTotal;
    turn.playerTotal = turns_.empty() ? 0 : turns_.back().playerTotal;
    if (auto best = bestMove(board_, turn.rack, result.rows, language_)) {
        turn.top = best->row;
        turn.topTiles = std::move(best->tiles);
        turn.topLaid = laidWord(board_, *turn.top, turn.topTiles);
        turn.topTotal += turn.top->points;
    } else {
        // The turn is still appended, so turns() shows the rack that plays nothing.
        end_ = End::NoMove;
    }
    turns_.push_back(std::move(turn));
}

std::optional<DuplicateTurn> DuplicateGame::propose(const DuplicateProposal& proposal)
{
    if (over() || turns_.empty())
        return std::nullopt;
    DuplicateTurn& turn = turns_.back();
    switch (proposal.kind) {
    case DuplicateProposal::Kind::Pass:
        turn.verdict = ProposalVerdict{};
        break;
    case DuplicateProposal::Kind::Tiles:
        turn.verdict = checkProposal(board_, turn.rack, lists_, language_, proposal.tiles);
        break;
    case DuplicateProposal::Kind::Written:
        turn.verdict = checkProposedWord(board_, turn.rack, lists_, language_, proposal.word, proposal.x, proposal.y,
                                         proposal.direction);
        break;
    }
    turn.answered = true;
    turn.proposed = proposal;
    turn.playerTotal += turn.verdict.points;
    // The top is laid whatever the player proposed. rackIndex marks which rack positions the top
    // used, and the rest become left_ for the next draw.
    std::vector<bool> used(turn.rack.size(), false);
    for (const PlacedTile& tile : turn.topTiles) {
        board_.poser(tile.x, tile.y, tile.letter, tile.blank);
        used[static_cast<std::size_t>(tile.rackIndex)] = true;
    }
    left_.clear();
    for (std::size_t i = 0; i < turn.rack.size(); ++i) {
        if (!used[i])
            left_ += turn.rack[i];
    }
    // The turn is copied before drawTurn because its push_back can reallocate turns_ and leave the
    // reference dangling.
    DuplicateTurn answered = turn;
    drawTurn();
    return answered;
}

DuplicateSummary DuplicateGame::summary() const
{
    // Only answered turns are counted. Both totals are cumulative, so each one ends as the last
    // answered turn's value.
    DuplicateSummary summary;
    for (const DuplicateTurn& turn : turns_) {
        if (!turn.answered)
            continue;
        ++summary.turns;
        summary.playerTotal = turn.playerTotal;
        summary.topTotal = turn.topTotal;
        summary.topsFound += turn.topFound() ? 1 : 0;
    }
    return summary;
}

}  // namespace motrane
