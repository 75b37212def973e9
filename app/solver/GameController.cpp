/*
 * Keeps the solver window's game as a history of whole states and turns each change the window
 * reports into one step of it. A word typed at the arrow is pushed as a step on its first letter
 * and amended on each later letter. typing_ and typingBase_ mark that run, and step, undo, redo,
 * reset and a successful jump each end it. confirmWord compares the board before the run with the
 * board now to judge the move, then writes it into the record of that same step. Calls that change
 * what is shown emit changed().
 */
#include "app/solver/GameController.h"

#include <QStringList>

#include "solver/MoveEntry.h"
#include "solver/RemainingLetters.h"
#include "texts/SolverMessages.h"

namespace motrane {

namespace {

// Names a step kind for the undo and redo tips; Start has no name of its own and falls back to the
// word-typed one after the switch.
SolverMessage stepName(StepKind kind)
{
    switch (kind) {
    case StepKind::TileLaid:
        return SolverMessage::StepTileLaid;
    case StepKind::TileRemoved:
        return SolverMessage::StepTileRemoved;
    case StepKind::BlankSwitched:
        return SolverMessage::StepBlankSwitched;
    case StepKind::WordTyped:
        return SolverMessage::StepWordTyped;
    case StepKind::MovePlayed:
        return SolverMessage::StepMovePlayed;
    case StepKind::AutomaticTurn:
        return SolverMessage::StepAutomaticTurn;
    case StepKind::RackDrawn:
        return SolverMessage::StepRackDrawn;
    case StepKind::BoardCleared:
        return SolverMessage::StepBoardCleared;
    case StepKind::GameLoaded:
        return SolverMessage::StepGameLoaded;
    case StepKind::GcgImported:
        return SolverMessage::StepGcgImported;
    case StepKind::Start:
        break;
    }
    return SolverMessage::StepWordTyped;
}

// Why tiles typed on the board are no move.
SolverMessage problemText(HandMoveProblem problem)
{
    // NotOnRack and None share the fallback text; confirmWord only asks for a text once the
    // problem is not None.
    switch (problem) {
    case HandMoveProblem::NoNewTile:
        return SolverMessage::NoNewTile;
    case HandMoveProblem::TileChanged:
        return SolverMessage::TileChanged;
    case HandMoveProblem::NotInOneLine:
        return SolverMessage::NotInOneLine;
    case HandMoveProblem::Gap:
        return SolverMessage::GapInMove;
    case HandMoveProblem::NotConnected:
        return SolverMessage::NotConnected;
    case HandMoveProblem::NoWord:
        return SolverMessage::NoWordFormed;
    case HandMoveProblem::TooManyTiles:
        return SolverMessage::TooManyTiles;
    case HandMoveProblem::NotOnRack:
    case HandMoveProblem::None:
        break;
    }
    return SolverMessage::NotOnRack;
}

// With nothing to take back or bring back, the tip is the plain `nothing` text; otherwise
// `pattern` gets the step kind's name in its %1.
QString tip(bool possible, StepKind kind, SolverMessage pattern, SolverMessage nothing, Language language)
{
    if (!possible)
        return QString::fromUtf8(solverMessage(nothing, language));
    return QString::fromUtf8(solverMessage(pattern, language))
        .arg(QString::fromUtf8(solverMessage(stepName(kind), language)));
}

}  // namespace

GameController::GameController(QObject* parent)
    : QObject(parent)
{
}

// Ends any typing run first, so the next letter starts a fresh step instead of amending the new
// start.
void GameController::reset(GameState state)
{
    typing_ = false;
    typingBase_.reset();
    history_.reset(std::move(state));
    emit changed();
}

// Writes a rack changed without a step of its own into the current state in place, so undo returns
// to it; an unchanged rack touches nothing, and no signal is sent either way.
void GameController::keepRack(const std::string& rack)
{
    if (history_.current().rack == rack)
        return;
    GameState kept = history_.current();
    kept.rack = rack;
    history_.amend(std::move(kept));
}

// The typing run ends even when the state proves equal to the current one and nothing is pushed.
void GameController::step(StepKind kind, GameState state)
{
    typing_ = false;
    typingBase_.reset();
    if (state == history_.current())
        return;
    history_.push(kind, std::move(state));
    emit changed();
}

// The rack goes into the current state before the first import step, so undoing the whole import
// gives it back.
void GameController::importGame(const GcgGame& game, const GameState& before, Language language)
{
    keepRack(before.rack);
    std::vector<GameState> steps = importSteps(game, before, language);
    // A game with no move still makes one step: an empty board, the bag of `before`, the letters
    // remaining on an empty board and the game's record.
    if (steps.empty())
        steps.push_back({Board{}, {}, before.bag, remainingLetters(Board{}, language), game.record});
    // Each state goes through step(), so one equal to the state before it adds nothing.
    for (GameState& state : steps)
        step(StepKind::GcgImported, std::move(state));
}

// The first letter saves the rack, keeps the current state as the base confirmWord compares
// against, and pushes the word as a new step; each later letter amends that step, so the whole
// word undoes at once.
void GameController::typed(GameState state)
{
    if (!typing_) {
        keepRack(state.rack);
        typing_ = true;
        typingBase_ = history_.current();
        history_.push(StepKind::WordTyped, std::move(state));
    } else {
        history_.amend(std::move(state));
    }
    emit changed();
}

ConfirmedWord GameController::confirmWord(GameState now, Language language, const WordLists& lists)
{
    ConfirmedWord result;
    result.rack = now.rack;
    // With no typing run there is no base board: the result says no move, keeps the rack and has
    // an empty status.
    if (!typing_ || !typingBase_)
        return result;
    auto text = [language](SolverMessage id) { return QString::fromUtf8(solverMessage(id, language)); };
    // Language::None is scored as French.
    HandMove move = entryForHandMove(typingBase_->board, now.board, now.rack,
                                     language == Language::None ? Language::French : language, lists);
    // A refused move leaves the history and the typing run as they are, so the word can be
    // corrected and Enter pressed again.
    if (move.problem != HandMoveProblem::None) {
        result.status = text(SolverMessage::NoMove).arg(text(problemText(move.problem)));
        return result;
    }
    result.move = true;
    result.status = text(SolverMessage::MoveRecorded).arg(QString::fromStdString(move.entry.word)).arg(move.entry.points);
    // Words the lists do not know are named after the status but do not stop the move.
    if (!move.unknownWords.empty()) {
        QStringList unknown;
        for (const std::string& word : move.unknownWords)
            unknown << QString::fromStdString(word);
        result.status += text(SolverMessage::UnknownWords).arg(unknown.join(QStringLiteral(", ")));
    }
    // An empty rack means none was given, so it stays empty instead of taking rackAfter.
    if (!now.rack.empty())
        result.rack = move.rackAfter;
    now.rack = result.rack;
    // The move is recorded for the player at the board and amends the word's own step, so word and
    // record entry undo together.
    now.record = recordWith(std::move(move.entry), playerNick(false, language));
    history_.amend(std::move(now));
    typing_ = false;
    typingBase_.reset();
    emit changed();
    return result;
}

std::string GameController::playerNick(bool automatic, Language language)
{
    if (automatic)
        return "Motrane";
    // A game played before any language is chosen is the French one's.
    return solverMessage(SolverMessage::PlayerNick, language == Language::English ? Language::English : Language::French);
}

// Starts from the full letter set of `language` and takes off one letter per occupied square, a
// blank as '?', over the board's coordinates 1 to kSize.
std::string GameController::remainingLetters(const Board& board, Language language)
{
    RemainingLetters letters(language);
    for (int y = 1; y <= Board::kSize; ++y) {
        for (int x = 1; x <= Board::kSize; ++x) {
            if (!board.isEmpty(x, y))
                letters.retire_restante(board.isBlank(x, y) ? '?' : board.letter(x, y));
        }
    }
    return letters.letters();
}

// Ends any typing run even at the start of the history, where nullopt comes back and no signal is
// sent.
std::optional<GameState> GameController::undo()
{
    typing_ = false;
    typingBase_.reset();
    if (!history_.canUndo())
        return std::nullopt;
    GameState state = history_.undo();
    emit changed();
    return state;
}

std::optional<GameState> GameController::redo()
{
    typing_ = false;
    typingBase_.reset();
    if (!history_.canRedo())
        return std::nullopt;
    GameState state = history_.redo();
    emit changed();
    return state;
}

// An entry with no step returns before the typing run is touched.
std::optional<GameState> GameController::goToEntry(std::size_t entry)
{
    const auto step = history_.stepAfterEntry(entry);
    if (!step)
        return std::nullopt;
    typing_ = false;
    typingBase_.reset();
    GameState state = history_.goTo(*step);
    emit changed();
    return state;
}

// The entry's player follows the last play, pass or exchange, wrapping round the player list;
// other kinds are skipped, and with none found player 0 plays. For example, with two players and
// the last play by player 1, (1 + 1) % 2 gives player 0.
GameRecord GameController::recordWith(RecordEntry entry, const std::string& nick) const
{
    GameRecord record = history_.current().record;
    // A record with no player gets `nick`, so the modulo below never divides by zero.
    if (record.players.empty())
        record.players.push_back({nick, {}});
    entry.player = 0;
    const auto& entries = record.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->kind == MoveKind::Play || it->kind == MoveKind::Pass || it->kind == MoveKind::Exchange) {
            entry.player = (it->player + 1) % static_cast<int>(record.players.size());
            break;
        }
    }
    record.add(std::move(entry));
    return record;
}

// undoKind only names a step when canUndo holds; otherwise tip() ignores it.
QString GameController::undoTip(Language language) const
{
    return tip(canUndo(), history_.undoKind(), SolverMessage::UndoTip, SolverMessage::NothingToUndo, language);
}

QString GameController::redoTip(Language language) const
{
    return tip(canRedo(), history_.redoKind(), SolverMessage::RedoTip, SolverMessage::NothingToRedo, language);
}

}  // namespace motrane
