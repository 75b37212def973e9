/*
 * Holds the game the solver window works on (board, rack, bag, remaining letters and record in one
 * GameState) and turns each user action into a change of that state, an undo step and a
 * notification. Most edits call openStep(), change the board through layOne() and takeOne() so the
 * remaining letters follow it, call closeStep() to push a history step, then notify() observers
 * with flags for what changed. Free play keeps undo; automatic play keeps a turn open from
 * drawForTurn() to playTurn(); a duplicate game restarts the history each turn. saved_ holds the
 * last saved state, so notify() can report when the saved flag flips.
 */
#include "solver/GameSession.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "lexicon/TileSets.h"
#include "solver/DuplicateRecord.h"
#include "solver/GcgReader.h"
#include "solver/Placement.h"
#include "solver/RemainingLetters.h"

namespace motrane {

namespace {

constexpr int kSize = Board::kSize;
// Fewer tiles than this in the bag and no exchange is allowed.
constexpr std::size_t kExchangeBagMinimum = 7;

// Squares are numbered from 1 to kSize on both axes.
bool onBoard(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }

// Only ASCII lower case is raised; '?', a space and every other character pass through unchanged.
char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// A session given no language plays French.
Language playable(Language language) { return language == Language::None ? Language::French : language; }

// A bag of `language`'s set holding the tiles `letters` names (a blank as '?' or a space).
std::vector<std::string> bagOf(const std::string& letters, Language language)
{
    DrawBag bag(0, language);
    // The bag is emptied first, so after the tiles are put back it holds exactly those tiles, in
    // the bag's own order; a '?' is turned into a space before remettre takes the tiles.
    bag.restore({});
    std::string tiles = letters;
    std::replace(tiles.begin(), tiles.end(), '?', ' ');
    bag.remettre(tiles);
    return bag.tiles();
}

// The full set of `language` less the tiles on `board` and on `rack`, in the set's order.
std::vector<std::string> bagWithout(const Board& board, std::string_view rack, Language language)
{
    std::vector<std::string> tiles = tileNames(language);
    // Each tile on the board or the rack removes one matching tile from the set: two E's on the
    // board remove two E tiles. A letter the set no longer holds is ignored.
    auto takeOut = [&tiles](char letter) {
        const auto it = std::find_if(tiles.begin(), tiles.end(),
                                     [letter](const std::string& name) { return tileLetter(name) == letter; });
        if (it != tiles.end())
            tiles.erase(it);
    };
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (!board.isEmpty(x, y))
                takeOut(board.isBlank(x, y) ? '?' : board.letter(x, y));
        }
    }
    for (const char c : rack)
        takeOut(c == ' ' ? '?' : c);
    return tiles;
}

}  // namespace

std::string remainingLetters(const Board& board, Language language)
{
    // Starts from the full set and crosses off each tile on the board. Unlike bagWithout, this
    // does not count the rack.
    RemainingLetters letters(language);
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (!board.isEmpty(x, y))
                letters.retire_restante(board.isBlank(x, y) ? '?' : board.letter(x, y));
        }
    }
    return letters.letters();
}

GameSession::GameSession(Language language) : GameSession(language, clockSeed()) {}

// drawBag_ is seeded from seeds_, so it relies on seeds_ being built before it.
GameSession::GameSession(Language language, std::uint64_t seed)
    : language_(playable(language))
    , seeds_(seed)
    , drawBag_(seeds_(), language_)
{
    state_.bag = drawBag_.tiles();
    state_.remaining = remainingLetters(state_.board, language_);
    // The history starts at this state and saved_ equals it, so a new session counts as saved.
    history_.reset(state_);
    saved_ = state_;
}

GameSession::~GameSession() = default;

std::size_t GameSession::addObserver(Observer observer)
{
    // Ids only grow, so a removed id is not handed out again; removeObserver needs the id returned
    // here.
    observers_.emplace_back(nextObserver_, std::move(observer));
    return nextObserver_++;
}

void GameSession::removeObserver(std::size_t id)
{
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void GameSession::notify(SessionChange changes)
{
    // The saved flag is compared with what observers were last told. When it flips, Saved is added
    // even if the caller passed None.
    const bool saved = PartieSauvee();
    if (saved != toldSaved_) {
        toldSaved_ = saved;
        changes |= SessionChange::Saved;
    }
    if (changes == SessionChange::None)
        return;
    // An observer may add or remove observers while it is told: tell a copy.
    const auto observers = observers_;
    for (const auto& [id, observer] : observers)
        observer(changes);
}

// ---------------------------------------------------------------- the game as it stands

std::vector<int> GameSession::totals() const
{
    // There is one total per player. With no players yet, a single 0 is returned, so callers
    // always get at least one value.
    std::vector<int> totals;
    for (std::size_t p = 0; p < state_.record.players.size(); ++p)
        totals.push_back(state_.record.totalOf(static_cast<int>(p)));
    if (totals.empty())
        totals.push_back(0);
    return totals;
}

int GameSession::playerToMove() const { return state_.record.nextPlayer(); }

// Before any save (saved_ empty) the game never counts as saved.
bool GameSession::PartieSauvee() const { return saved_ && *saved_ == state_; }

void GameSession::markSaved()
{
    if (PartieSauvee())
        return;
    saved_ = state_;
    notify(SessionChange::Saved);
}

// Works on a copy of the record. The record gains a player named `nick` only when it has none, and
// the entry goes to the player whose turn it is.
GameRecord GameSession::recordWith(RecordEntry entry, const std::string& nick) const
{
    GameRecord record = state_.record;
    if (record.players.empty())
        record.players.push_back({nick, {}});
    entry.player = playerToMove();
    record.add(std::move(entry));
    return record;
}

// ---------------------------------------------------------------- steps

void GameSession::openStep()
{
    // Any new edit ends the word being typed, so later letters start a new step.
    typing_.reset();
    // While an automatic turn is open, its drawn rack is not folded into the current step; the
    // play that follows pushes draw and move as one step.
    if (turnOpen_)
        return;
    // Only the rack typed by hand can differ from the step the history holds.
    if (!(history_.current() == state_))
        history_.amend(state_);
}

SessionChange GameSession::closeStep(StepKind kind)
{
    turnOpen_ = false;
    // An action that changed nothing adds no step and reports no History change.
    if (history_.current() == state_)
        return SessionChange::None;
    history_.push(kind, state_);
    return SessionChange::History;
}

void GameSession::layOne(int x, int y, char letter, bool blank)
{
    state_.board.poser(x, y, letter, blank);
    // The remaining letters go through RemainingLetters for each tile so they follow the board; a
    // blank counts as '?'.
    RemainingLetters remaining(language_);
    remaining.restore(state_.remaining);
    remaining.retire_restante(blank ? '?' : letter);
    state_.remaining = remaining.letters();
}

bool GameSession::takeOne(int x, int y)
{
    // Blank and letter are read before vide_case empties the square. The returned flag lets a
    // caller lay the same kind of tile back.
    const bool blank = state_.board.isBlank(x, y);
    RemainingLetters remaining(language_);
    remaining.restore(state_.remaining);
    remaining.rendre(blank ? '?' : state_.board.letter(x, y));
    state_.remaining = remaining.letters();
    state_.board.vide_case(x, y);
    return blank;
}

// ---------------------------------------------------------------- language and word list

void GameSession::setLanguage(Language language)
{
    if (language == Language::None || language == language_)
        return;
    // This is read before anything changes, so a game that was saved stays saved after the switch.
    const bool wasSaved = PartieSauvee();
    typing_.reset();
    turnOpen_ = false;
    language_ = language;
    drawBag_ = DrawBag(nextSeed(), language_);
    // The bag is rebuilt from the new language's set less the tiles on the board and rack; the
    // history starts again from there.
    state_.bag = bagWithout(state_.board, state_.rack, language_);
    state_.remaining = remainingLetters(state_.board, language_);
    history_.reset(state_);
    if (wasSaved)
        saved_ = state_;
    notify(SessionChange::Bag | SessionChange::Remaining | SessionChange::History);
}

void GameSession::listChanged()
{
    // Duplicate or automatic play ends first. The clear is one BoardCleared step, so undo gives
    // the old game back, and the cleared game counts as saved.
    SessionChange changes = dropDuplicate() | endAutoPlay();
    openStep();
    emptyGame();
    changes |= closeStep(StepKind::BoardCleared);
    saved_ = state_;
    notify(changes | SessionChange::Board | SessionChange::Rack | SessionChange::Remaining | SessionChange::Record);
}

void GameSession::recountRemaining()
{
    // Observers are told only when the recount differs from the letters held.
    const std::string counted = remainingLetters(state_.board, language_);
    if (counted == state_.remaining)
        return;
    state_.remaining = counted;
    notify(SessionChange::Remaining);
}

// ---------------------------------------------------------------- the board by hand

bool GameSession::layTile(int x, int y, char letter, bool blank)
{
    letter = capital(letter);
    // Refuses a square off the board, an occupied square, and anything that is not a letter after
    // capitalizing.
    if (!onBoard(x, y) || !state_.board.isEmpty(x, y) || letter < 'A' || letter > 'Z')
        return false;
    openStep();
    layOne(x, y, letter, blank);
    notify(SessionChange::Board | SessionChange::Remaining | closeStep(StepKind::TileLaid));
    return true;
}

bool GameSession::removeTile(int x, int y)
{
    // protects() keeps a duplicate game's own tiles from being taken off.
    if (!onBoard(x, y) || state_.board.isEmpty(x, y) || protects(x, y))
        return false;
    openStep();
    takeOne(x, y);
    notify(SessionChange::Board | SessionChange::Remaining | closeStep(StepKind::TileRemoved));
    return true;
}

bool GameSession::switchBlank(int x, int y)
{
    if (!onBoard(x, y) || state_.board.isEmpty(x, y) || protects(x, y))
        return false;
    openStep();
    const char letter = state_.board.letter(x, y);
    // A blank showing E comes off (remaining gets a '?' back) and an ordinary E goes on (remaining
    // loses an E), and the reverse for an ordinary tile.
    const bool blank = takeOne(x, y);
    layOne(x, y, letter, !blank);
    notify(SessionChange::Board | SessionChange::Remaining | closeStep(StepKind::BlankSwitched));
    return true;
}

int GameSession::typeWord(int x, int y, bool across, std::string_view word)
{
    if (!onBoard(x, y))
        return 0;
    // The same start square and direction continue the word in progress. Anything else opens a new
    // step and keeps the state before the word as base.
    const bool sameWord = typing_ && typing_->x == x && typing_->y == y && typing_->across == across;
    SessionChange changes = SessionChange::None;
    if (!sameWord) {
        openStep();
        typing_ = Typing{x, y, across, {}, state_, false};
    }
    const int dx = across ? 1 : 0;
    const int dy = across ? 0 : 1;

    // The word laid before comes off, square by square; a blank it had stays a blank on its square.
    std::array<bool, kSize + 1> wasBlank{};
    // The whole word is retyped on each call: the letters laid before come off, then the new text
    // is laid from the start square, so "CHAT" after "CHA" lays all four letters again.
    const std::string before = typing_->laid;
    int cx = x;
    int cy = y;
    for (std::size_t i = 0; i < before.size() && onBoard(cx, cy); ++i, cx += dx, cy += dy) {
        if (!state_.board.isEmpty(cx, cy))
            wasBlank[i] = takeOne(cx, cy);
    }
    cx = x;
    cy = y;
    std::string laid;
    // Laying stops at the first character that is not a letter or at the board's edge, so fewer
    // letters than `word` holds may be laid; their count is returned.
    for (const char typed : word) {
        const char c = capital(typed);
        if (c < 'A' || c > 'Z')
            break;
        const std::size_t i = laid.size();
        // A tile the word runs over is replaced by the typed letter.
        if (!state_.board.isEmpty(cx, cy))
            wasBlank[i] = takeOne(cx, cy);
        // A square that held a blank, either in the earlier word or under this one, gets a blank
        // again.
        layOne(cx, cy, c, wasBlank[i]);
        laid += c;
        if (!onBoard(cx + dx, cy + dy))
            break;
        cx += dx;
        cy += dy;
    }
    typing_->laid = laid;

    // The word is one step from its first letter on: later letters change that step.
    if (!(state_ == history_.current())) {
        changes |= SessionChange::Board | SessionChange::Remaining | SessionChange::History;
        // stepped ensures one push per word, even when earlier calls changed nothing on the board.
        if (typing_->stepped) {
            history_.amend(state_);
        } else {
            history_.push(StepKind::WordTyped, state_);
            typing_->stepped = true;
        }
    }
    // With no change, notify still reports a flip of the saved flag.
    notify(changes);
    return static_cast<int>(laid.size());
}

void GameSession::endWord() { typing_.reset(); }

HandMove GameSession::confirmWord(const WordLists& lists)
{
    // No word in progress means no new tile to make a move from.
    if (!typing_) {
        HandMove none;
        none.problem = HandMoveProblem::NoNewTile;
        return none;
    }
    // The move is found by comparing the board before the word (base) with the board now.
    HandMove move = entryForHandMove(typing_->base.board, state_.board, state_.rack, language_, lists);
    if (move.problem != HandMoveProblem::None)
        return move;
    // An empty rack (not known) stays empty; otherwise it loses the tiles played.
    if (!state_.rack.empty())
        state_.rack = move.rackAfter;
    state_.record = recordWith(move.entry, playerNick_);
    // The word stays one step, now a move of the record.
    history_.amend(state_);
    typing_.reset();
    notify(SessionChange::Rack | SessionChange::Record | SessionChange::History);
    return move;
}

// ---------------------------------------------------------------- the rack and the bag

void GameSession::setRack(std::string_view rack)
{
    std::string text(rack);
    // The rack is kept in capitals. Setting it adds no step; the next openStep() folds it into the
    // current one.
    std::transform(text.begin(), text.end(), text.begin(), capital);
    if (text == state_.rack)
        return;
    state_.rack = std::move(text);
    notify(SessionChange::Rack);
}

void GameSession::draw()
{
    if (mode_ == GameMode::Duplicate)
        return;
    openStep();
    // Draws from the bag as state_ shows it, which undo may have changed since drawBag_ last held
    // it.
    drawBag_.restore(state_.bag);
    state_.rack = drawBag_.pioche_lettres(state_.rack);
    state_.bag = drawBag_.tiles();
    notify(SessionChange::Rack | SessionChange::Bag | closeStep(StepKind::RackDrawn));
}

bool GameSession::playMove(const TurnMove& move)
{
    if (mode_ == GameMode::Duplicate)
        return false;
    RecordEntry entry;
    // Everything is worked on copies, so a move refused halfway leaves the session untouched.
    std::string rackAfter = state_.rack;
    Board board = state_.board;
    std::vector<std::string> bag = state_.bag;
    switch (move.kind) {
    case TurnMove::Kind::Play: {
        auto played = entryForCandidate(state_.board, state_.rack, move.row);
        // place_lettres lays the play on the copied board and returns the rack left; if either
        // lookup fails, the move is refused.
        auto left = place_lettres(board, state_.rack, move.row);
        if (!played || !left)
            return false;
        entry = std::move(*played);
        rackAfter = std::move(*left);
        break;
    }
    case TurnMove::Kind::Exchange: {
        // With 6 tiles in the bag, an exchange is refused.
        if (move.tiles.empty() || bag.size() < kExchangeBagMinimum)
            return false;
        std::string tiles = move.tiles;
        std::replace(tiles.begin(), tiles.end(), '?', ' ');
        for (const char tile : tiles) {
            // Each tile named is taken once from the rack; one the rack lacks refuses the
            // exchange.
            const auto at = rackAfter.find(capital(tile));
            if (at == std::string::npos)
                return false;
            rackAfter.erase(at, 1);
        }
        // The new tiles come out of the bag before the old ones go back in; tiles that never came
        // out of this bag (a rack typed by hand) cannot go back, and nothing is exchanged.
        DrawBag trial = drawBag_;
        trial.restore(bag);
        rackAfter = trial.pioche_lettres(rackAfter);
        if (!trial.remettre(tiles))
            return false;
        // The trial bag replaces drawBag_ only when the draw and the return both worked.
        drawBag_ = trial;
        bag = drawBag_.tiles();
        entry.kind = MoveKind::Exchange;
        entry.rack = recordRack(state_.rack);
        entry.word = recordRack(tiles);
        entry.exchanged = static_cast<int>(tiles.size());
        break;
    }
    case TurnMove::Kind::Pass:
        entry.kind = MoveKind::Pass;
        entry.rack = recordRack(state_.rack);
        break;
    }
    openStep();
    const bool automatic = mode_ == GameMode::AutoPlay;
    // Only squares the play filled are copied onto state_, through layOne, so the remaining
    // letters lose those tiles.
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (state_.board.isEmpty(x, y) && !board.isEmpty(x, y))
                layOne(x, y, board.letter(x, y), board.isBlank(x, y));
        }
    }
    state_.rack = std::move(rackAfter);
    state_.bag = std::move(bag);
    // An automatic turn is recorded under kAutoPlayNick; otherwise under the player's nick.
    state_.record = recordWith(std::move(entry), automatic ? kAutoPlayNick : playerNick_);
    notify(SessionChange::Board | SessionChange::Rack | SessionChange::Bag | SessionChange::Remaining |
           SessionChange::Record | closeStep(automatic ? StepKind::AutomaticTurn : StepKind::MovePlayed));
    return true;
}

void GameSession::emptyGame()
{
    // The bag is left as it is; the remaining letters are counted again from the empty board.
    state_.board.plateau_init();
    state_.rack.clear();
    state_.record = {};
    state_.remaining = remainingLetters(state_.board, language_);
}

void GameSession::clearBoard()
{
    if (mode_ == GameMode::Duplicate)
        return;
    openStep();
    emptyGame();
    notify(SessionChange::Board | SessionChange::Rack | SessionChange::Remaining | SessionChange::Record |
           closeStep(StepKind::BoardCleared));
}

// ---------------------------------------------------------------- undo and redo

bool GameSession::canUndo() const { return mode_ == GameMode::Free && history_.canUndo(); }
// Undo and redo are offered only in free play; automatic and duplicate games refuse them.
bool GameSession::canRedo() const { return mode_ == GameMode::Free && history_.canRedo(); }

bool GameSession::undo()
{
    typing_.reset();
    if (!canUndo())
        return false;
    // A rack typed since the last step comes back with redo, unless keeping it would forget the
    // steps redo brings back.
    if (!history_.canRedo() && !(history_.current() == state_))
        history_.amend(state_);
    // state_ takes a copy of the earlier step.
    state_ = history_.undo();
    notify(SessionChange::Everything);
    return true;
}

bool GameSession::redo()
{
    typing_.reset();
    if (!canRedo())
        return false;
    state_ = history_.redo();
    notify(SessionChange::Everything);
    return true;
}

bool GameSession::goToEntry(std::size_t entry)
{
    typing_.reset();
    if (mode_ != GameMode::Free)
        return false;
    // Empty when the step that entry was added at is past the history's capacity.
    const auto step = history_.stepAfterEntry(entry);
    if (!step)
        return false;
    // As in undo, a rack typed since the last step is kept in it before moving.
    if (!history_.canRedo() && !(history_.current() == state_))
        history_.amend(state_);
    state_ = history_.goTo(*step);
    notify(SessionChange::Everything);
    return true;
}

// ---------------------------------------------------------------- files

void GameSession::loadBoard(const Board& board)
{
    GameState game;
    game.board = board;
    // A bare board keeps the current bag; rack and record come out empty.
    game.bag = state_.bag;
    loadGame(game);
}

void GameSession::loadGame(const GameState& game)
{
    // Their flags are dropped, since Everything is notified at the end.
    dropDuplicate();
    endAutoPlay();
    openStep();
    state_.board = game.board;
    state_.rack = game.rack;
    state_.bag = game.bag;
    state_.record = game.record;
    state_.remaining = remainingLetters(state_.board, language_);
    // The load is one GameLoaded step, so undo gives the previous game back; the loaded game
    // counts as saved.
    closeStep(StepKind::GameLoaded);
    saved_ = state_;
    notify(SessionChange::Everything);
}

void GameSession::importGcg(const GcgGame& game)
{
    dropDuplicate();
    endAutoPlay();
    openStep();
    // Each imported state becomes one GcgImported step, skipping any equal to the current one.
    // With none, a single state with the record on an empty board stands in.
    std::vector<GameState> steps = importSteps(game, state_, language_);
    if (steps.empty())
        steps.push_back({Board{}, {}, state_.bag, remainingLetters(Board{}, language_), game.record});
    for (GameState& step : steps) {
        if (!(step == history_.current()))
            history_.push(StepKind::GcgImported, step);
    }
    // The session ends on the last imported step.
    state_ = history_.current();
    saved_ = state_;
    notify(SessionChange::Everything);
}

// ---------------------------------------------------------------- automatic play

void GameSession::startAutoPlay()
{
    dropDuplicate();
    openStep();
    emptyGame();
    // The automatic game's record has one player.
    state_.record.players.push_back({kAutoPlayNick, {}});
    // A full new bag is drawn from.
    drawBag_.pioche_init(language_);
    state_.bag = drawBag_.tiles();
    mode_ = GameMode::AutoPlay;
    closeStep(StepKind::BoardCleared);
    notify(SessionChange::Everything);
}

void GameSession::drawForTurn()
{
    if (mode_ != GameMode::AutoPlay)
        return;
    openStep();
    drawBag_.restore(state_.bag);
    state_.rack = drawBag_.pioche_lettres(state_.rack);
    state_.bag = drawBag_.tiles();
    // This keeps the next openStep() from amending the draw into the previous step; closeStep() in
    // playMove clears it.
    turnOpen_ = true;
    notify(SessionChange::Rack | SessionChange::Bag);
}

bool GameSession::playTurn(const std::optional<Candidate>& best)
{
    if (mode_ != GameMode::AutoPlay)
        return false;
    // With no candidate, the turn is a pass.
    return playMove(best ? TurnMove::play(*best) : TurnMove::pass());
}

void GameSession::stopAutoPlay() { notify(endAutoPlay()); }

SessionChange GameSession::endAutoPlay()
{
    if (mode_ != GameMode::AutoPlay)
        return SessionChange::None;
    mode_ = GameMode::Free;
    // A turn drawn and not played: the next step keeps its draw.
    turnOpen_ = false;
    return SessionChange::Mode | SessionChange::History;
}

void GameSession::useDrawBag(DrawBag bag)
{
    drawBag_ = std::move(bag);
    // Observers are told only when the tiles differ from the bag shown.
    if (state_.bag == drawBag_.tiles())
        return;
    state_.bag = drawBag_.tiles();
    notify(SessionChange::Bag);
}

// ---------------------------------------------------------------- duplicate games

void GameSession::playDuplicate(std::unique_ptr<DuplicateGame> game)
{
    if (!game)
        return;
    endAutoPlay();
    typing_.reset();
    duplicate_ = std::move(game);
    duplicateStopped_ = false;
    mode_ = GameMode::Duplicate;
    // The free game's record is dropped; the duplicate game supplies its own state.
    state_.record = {};
    showDuplicateTurn();
    // A game just started or resumed has lost nothing yet.
    saved_ = state_;
    notify(SessionChange::Everything);
}

void GameSession::showDuplicateTurn()
{
    // Once the game is over no turn is current, and the rack shows kept().
    const DuplicateTurn* current = duplicate_->over() ? nullptr : duplicate_->current();
    state_.board = duplicate_->board();
    state_.rack = current ? current->rack : duplicate_->kept();
    // The bag is rebuilt from the duplicate game's letters, in its own language.
    state_.bag = bagOf(duplicate_->bagLetters(), duplicate_->language());
    state_.remaining = remainingLetters(state_.board, language_);
    // Undo does not reach into a duplicate game: each turn starts the history again.
    history_.reset(state_);
}

bool GameSession::duplicatePlaying() const
{
    return mode_ == GameMode::Duplicate && duplicate_ && !duplicate_->over() && !duplicateStopped_;
}

std::vector<ProposedTile> GameSession::tilesLaidThisTurn() const
{
    std::vector<ProposedTile> tiles;
    if (!duplicate_)
        return tiles;
    const Board& game = duplicate_->board();
    const Board& shown = state_.board;
    // Every tile shown that the game's board lacks, or holds with another letter or blank flag,
    // counts as laid this turn.
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (shown.isEmpty(x, y))
                continue;
            if (!game.isEmpty(x, y) && game.letter(x, y) == shown.letter(x, y) &&
                game.isBlank(x, y) == shown.isBlank(x, y))
                continue;
            tiles.push_back({x, y, shown.letter(x, y), shown.isBlank(x, y)});
        }
    }
    return tiles;
}

std::optional<DuplicateTurn> GameSession::answerDuplicate(const DuplicateProposal& proposal)
{
    if (!duplicatePlaying())
        return std::nullopt;
    typing_.reset();
    auto turn = duplicate_->propose(proposal);
    if (!turn)
        return std::nullopt;
    showDuplicateTurn();
    notify(SessionChange::Everything);
    return turn;
}

std::optional<DuplicateTurn> GameSession::submitDuplicate()
{
    const std::vector<ProposedTile> tiles = tilesLaidThisTurn();
    // No tile laid is proposed as a pass.
    return answerDuplicate(tiles.empty() ? DuplicateProposal::pass() : DuplicateProposal::laid(tiles));
}

void GameSession::stopDuplicate()
{
    if (!duplicatePlaying())
        return;
    duplicateStopped_ = true;
    notify(SessionChange::Duplicate);
}

void GameSession::leaveDuplicate()
{
    if (!duplicate_)
        return;
    GameRecord tops = duplicateRecord(*duplicate_, Player{"Top", "Top"}, {}, {});
    tops.pragmas.clear();
    state_.board = duplicate_->board();
    state_.rack.clear();
    state_.bag = bagOf(duplicate_->bagLetters(), duplicate_->language());
    state_.remaining = remainingLetters(state_.board, language_);
    state_.record = std::move(tops);
    duplicate_.reset();
    duplicateStopped_ = false;
    mode_ = GameMode::Free;
    typing_.reset();
    // Undo starts again from the board left by the duplicate game.
    history_.reset(state_);
    notify(SessionChange::Everything);
}

SessionChange GameSession::dropDuplicate()
{
    // Returns flags for the caller to merge into its own notify. Unlike leaveDuplicate, the shown
    // state is left as it is.
    if (mode_ != GameMode::Duplicate)
        return SessionChange::None;
    duplicate_.reset();
    duplicateStopped_ = false;
    mode_ = GameMode::Free;
    typing_.reset();
    return SessionChange::Mode | SessionChange::Duplicate;
}

bool GameSession::protects(int x, int y) const
{
    // Only in a duplicate game, and only for squares the game's own board holds.
    return mode_ == GameMode::Duplicate && duplicate_ && onBoard(x, y) && !duplicate_->board().isEmpty(x, y);
}

}  // namespace motrane
