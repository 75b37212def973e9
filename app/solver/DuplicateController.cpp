// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include "app/solver/DuplicateController.h"

#include <algorithm>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include "app/ElidedLabel.h"
#include "app/solver/BoardMarks.h"
#include "app/solver/BoardTyping.h"
#include "app/solver/BoardView.h"
#include "app/solver/CandidateList.h"
#include "app/solver/DrawBagGroup.h"
#include "app/solver/DuplicatePanel.h"
#include "app/solver/DuplicateRecordModel.h"
#include "app/solver/GameController.h"
#include "app/solver/GameRecordPanel.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/SearchController.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/SearchRunner.h"
#include "solver/BoardWords.h"
#include "solver/DuplicateRecord.h"
#include "texts/DuplicateTexts.h"

namespace motrane {

namespace {

// Squares are counted from 1 to kSize on both axes, as the loops in tilesLaid and the bounds in
// protects expect.
constexpr int kSize = Board::kSize;
// A game number at random is one a player can read out and type again.
constexpr std::uint32_t kRandomNumbers = 1000000;

}  // namespace

// Each one-second tick of ticker_ takes one second off the turn. The panel's buttons lead to the
// game's actions, and a time picked in the panel is copied into minutes_ at once, so the next
// countdown uses it.
DuplicateController::DuplicateController(TFormSoluce& window, DuplicatePanel& panel, DuplicateRecordModel& record,
                                         QObject* parent)
    : QObject(parent)
    , window_(window)
    , panel_(panel)
    , record_(record)
    , ticker_(new QTimer(this))
{
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, [this] { elapse(1); });
    // The lambda calls start() with no arguments; start is overloaded, so a member pointer alone
    // would not name one version.
    connect(&panel_, &DuplicatePanel::startClicked, this, [this] { start(); });
    connect(&panel_, &DuplicatePanel::backClicked, this, &DuplicateController::back);
    connect(&panel_, &DuplicatePanel::submitClicked, this, &DuplicateController::submit);
    connect(&panel_, &DuplicatePanel::passClicked, this, &DuplicateController::pass);
    connect(&panel_, &DuplicatePanel::stopClicked, this, &DuplicateController::stop);
    // The countdown already running keeps its length; startCountdown reads the new value at the
    // next turn.
    connect(&panel_, &DuplicatePanel::minutesChanged, this, [this](int minutes) { minutes_ = minutes; });
    // Puts the starting value of 3 minutes into the panel's list.
    panel_.setMinutes(minutes_);
}

DuplicateController::~DuplicateController() = default;

// A turn is open only with a game that is neither over nor stopped by the player.
bool DuplicateController::playing() const { return game_ && !game_->over() && !stopped_; }

void DuplicateController::setMinutes(int minutes)
{
    panel_.setMinutes(minutes);
    // The value is read back because the panel falls back to 3 when `minutes` is not one of its
    // choices.
    minutes_ = panel_.minutes();
}

// Surrounding spaces are dropped; only ASCII digits pass, so a sign is refused. toULongLong fails
// past 64 bits, which also gives nullopt. " 042 " gives 42.
std::optional<std::uint64_t> DuplicateController::gameNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong number = trimmed.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<std::uint64_t>(number);
}

void DuplicateController::open()
{
    // The draw bag group hides so the panel takes its place; showPlaying(false) shows the setup
    // controls.
    window_.GroupBox_sac->hide();
    panel_.showPlaying(false);
    panel_.show();
    panel_.Edit_numero->setFocus();
}

bool DuplicateController::start()
{
    const QString text = panel_.Edit_numero->text().trimmed();
    // An empty field picks a number from 0 to 999999.
    if (text.isEmpty())
        return start(QRandomGenerator::global()->bounded(kRandomNumbers));
    const auto number = gameNumber(text);
    // An unreadable number is reported, and the field is focused and selected for retyping; no
    // game is touched.
    if (!number) {
        window_.messages_->inform(&window_, window_.message(SolverMessage::ErrorTitle),
                                  duplicateText::badGameNumber(text, window_.language()),
                                  MessageBoxes::Look::Skinned);
        panel_.Edit_numero->setFocus();
        panel_.Edit_numero->selectAll();
        return false;
    }
    return start(*number);
}

bool DuplicateController::start(std::uint64_t seed)
{
    // The game on the board goes: it is saved first when the player asks.
    if (!window_.FormCloseQuery())
        return false;
    // The old game is dropped only once FormCloseQuery agrees, so a refusal leaves a running game
    // as it was.
    ticker_->stop();
    game_.reset();
    // With no language set, the game is dealt in French.
    const Language language = window_.language() == Language::None ? Language::French : window_.language();
    play(std::make_unique<DuplicateGame>(window_.searchRunner().searchHere(), window_.wordLists(), language, seed));
    return true;
}

bool DuplicateController::save()
{
    // With no game there is nothing to write.
    if (!game_)
        return false;
    return window_.files_.saveDuplicate(*game_, window_.dicoref_);
}

bool DuplicateController::resume(const QString& file)
{
    // The file is read and played again before the game on the board is put at stake; the
    // search it is played with is the window's, which no search may use meanwhile.
    window_.stopAll();
    // The file is read before FormCloseQuery, so an unreadable file returns false and leaves the
    // board as it is.
    auto game = window_.files_.readDuplicate(file, window_.dicoref_, window_.searchRunner().searchHere(),
                                             window_.wordLists());
    if (!game || !window_.FormCloseQuery())
        return false;
    ticker_->stop();
    play(std::move(game));
    // The board is the file's: the game counts as saved until its next turn.
    window_.markSaved();
    return true;
}

// Shows `game` from where it stands: its record, its board and rack, and the countdown of the
// turn being played, or its summary when it is over.
void DuplicateController::play(std::unique_ptr<DuplicateGame> game)
{
    game_ = std::move(game);
    stopped_ = false;
    // The panel's number field shows this game's number, so it can be read out and typed again
    // later.
    panel_.Edit_numero->setText(QString::number(game_->seed()));
    shown_ = true;
    open();
    window_.clearBoard();
    window_.search().clearResults();
    record_.setTurns(game_->turns());
    window_.GroupBox_partie->showDuplicate(&record_);
    spreadRecord();
    // Controls that would change the board outside the game are disabled for as long as it shows.
    lock(true);
    panel_.lbl_resultat->clear();
    // A game resumed tells how its last answered turn went, as it did when it was played.
    const auto& turns = game_->turns();
    // Searches from the end for the latest answered turn; a game with no answer yet leaves the
    // result empty.
    const auto last = std::find_if(turns.rbegin(), turns.rend(), [](const DuplicateTurn& t) { return t.answered; });
    if (last != turns.rend())
        panel_.lbl_resultat->setText(resultText(*last));
    panel_.showPlaying(true);
    // No answered turn is passed, so nothing is outlined and typing starts at its home square.
    showTurn(nullptr, game_->board());
    // A game loaded already over goes straight to its summary, with the reason it ended.
    if (game_->over())
        finish(false);
    else
        startCountdown();
}

void DuplicateController::submit()
{
    if (!playing())
        return;
    // Submitting with nothing laid counts as a pass, and so does a time-out on an empty board.
    const std::vector<ProposedTile> tiles = tilesLaid();
    answer(tiles.empty() ? DuplicateProposal::pass() : DuplicateProposal::laid(tiles));
}

void DuplicateController::pass()
{
    if (playing())
        answer(DuplicateProposal::pass());
}

void DuplicateController::elapse(int seconds)
{
    // No counting with no limit, when no turn is open, or once the count has reached zero.
    if (!playing() || minutes_ <= 0 || secondsLeft_ <= 0)
        return;
    secondsLeft_ -= seconds;
    panel_.showCountdown(secondsLeft_, true);
    if (secondsLeft_ > 0)
        return;
    ticker_->stop();
    // What lies on the board is proposed; answer writes the result to the status bar first.
    submit();
    // The status bar then gets the time-up notice put before that result.
    window_.StatusPanel2->setText(duplicateText::timeUp(window_.language()) + QStringLiteral("  ") +
                                  panel_.lbl_resultat->text());
}

void DuplicateController::stop()
{
    if (!playing())
        return;
    // The dialog's title is the caption of the duplicate button in the window's language.
    const QString title = QString::fromUtf8(
        textOf(duplicateText::panelTexts(), "btn_duplicate", ControlText::Kind::Caption, window_.language()));
    // The countdown runs on while the question is asked: the game may have moved on meanwhile.
    if (!window_.messages_->ask(&window_, title, duplicateText::stopQuestion(window_.language())) || !playing())
        return;
    // stopped_ is set before finish, so playing() is false and showFigures shows the game-over
    // title.
    stopped_ = true;
    finish(true);
}

void DuplicateController::back()
{
    const bool wasShown = shown_;
    ticker_->stop();
    if (wasShown) {
        // The tops played stay on the board, as a game of the window whose moves are the tops.
        GameRecord tops = record({});
        tops.pragmas.clear();
        for (std::size_t i = 0; i < tops.size(); ++i)
            tops.setNote(i, {});
        GameState state = window_.gameState(std::move(tops));
        // The board shows with an empty rack, and the window's game takes this state as its own.
        state.rack.clear();
        window_.showState(state);
        window_.game_->reset(state);
    }
    // The rest reverses play: the game record panel comes back, widths are restored, controls are
    // unlocked and the bag shows again.
    game_.reset();
    stopped_ = false;
    shown_ = false;
    window_.GroupBox_partie->showGameRecord();
    narrowRecord();
    lock(false);
    panel_.showPlaying(false);
    panel_.hide();
    window_.GroupBox_sac->show();
    window_.showGame();
}

void DuplicateController::abandon()
{
    // The panel may be open with no game started yet; back closes it in that case too.
    if (shown_ || panel_.isVisible())
        back();
}

bool DuplicateController::protects(int x, int y) const
{
    // False off the board, with no game, or on a square the game has left empty.
    return shown_ && game_ && x >= 1 && x <= kSize && y >= 1 && y <= kSize && !game_->board().isEmpty(x, y);
}

GameRecord DuplicateController::record(const std::string& lexicon) const
{
    if (!game_)
        return {};
    const Language language = window_.language();
    // Each move's note is the answer, its points and the verdict: "MOT H4 24 - " followed by the
    // top-found text, for instance.
    GameRecord record = duplicateRecord(*game_, Player{"Top", "Top"}, lexicon, [&](const DuplicateTurn& turn) {
        QString note = record_.answerText(turn) + QLatin1Char(' ') + QString::number(turn.verdict.points);
        note += QStringLiteral(" - ") + (turn.topFound() ? duplicateText::topFound(language)
                                                          : duplicateText::verdict(turn.verdict, language));
        return note.toStdString();
    });
    const QString summary = summaryText();
    if (!summary.isEmpty())
        record.pragmas.push_back({"note", summary.toStdString()});
    return record;
}

void DuplicateController::spreadRecord()
{
    if (!shown_)
        return;
    QWidget* results = window_.GroupBox_resultats;
    QWidget* record = window_.GroupBox_partie;
    // The record's place is saved only while the results still show or none is kept, so later
    // calls never take the already widened place as the normal one.
    if (results->isVisible() || recordPlace_.isNull())
        recordPlace_ = record->geometry();
    // The record keeps its right edge and stretches left to the results' x: results at 400 and
    // record from 600 to 899 give a record from 400, 500 wide.
    record->setGeometry(results->x(), recordPlace_.y(), recordPlace_.right() + 1 - results->x(), recordPlace_.height());
    results->hide();
}

void DuplicateController::narrowRecord()
{
    // The saved place is restored, then forgotten, so the next spread takes a fresh one.
    if (!recordPlace_.isNull())
        window_.GroupBox_partie->setGeometry(recordPlace_);
    recordPlace_ = QRect();
    window_.GroupBox_resultats->show();
}

void DuplicateController::retranslate()
{
    panel_.setLanguage(window_.language());
    record_.setLanguage(window_.language());
    // showFigures reads game_, so it runs only when a game exists.
    if (game_)
        showFigures();
}

// ---------------------------------------------------------------- a turn

std::vector<ProposedTile> DuplicateController::tilesLaid() const
{
    // What differs between the window's board and the game's: the tiles laid this turn, and a
    // game tile typed over with another letter (refused: its square is taken).
    std::vector<ProposedTile> tiles;
    // Called only from submit while a turn is open, so game_ is set.
    const Board& game = game_->board();
    const Board& shown = window_.plateau;
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (shown.isEmpty(x, y))
                continue;
            // A game tile with the same letter and blank flag is not new. One typed over with a
            // different letter or flag is sent on, for propose to judge.
            if (!game.isEmpty(x, y) && game.letter(x, y) == shown.letter(x, y) &&
                game.isBlank(x, y) == shown.isBlank(x, y))
                continue;
            tiles.push_back({x, y, shown.letter(x, y), shown.isBlank(x, y)});
        }
    }
    return tiles;
}

void DuplicateController::answer(const DuplicateProposal& proposal)
{
    // The ticker stops first, so no tick lands while the proposal is judged.
    ticker_->stop();
    // The board before the move is copied, since propose changes the game's board; showTurn needs
    // it to outline the words the top formed.
    const Board before = game_->board();
    const auto turn = game_->propose(proposal);
    // When propose gives no turn, nothing is redrawn.
    if (!turn)
        return;
    record_.setTurns(game_->turns());
    window_.GroupBox_partie->showDuplicate(&record_);
    const QString result = resultText(*turn);
    panel_.lbl_resultat->setText(result);
    showTurn(&*turn, before);
    window_.StatusPanel2->setText(result);
    if (game_->over())
        finish(false);
    else
        startCountdown();
}

QString DuplicateController::resultText(const DuplicateTurn& turn) const
{
    // The top is written as its letters and square, e.g. "MOT H4", with its points passed on
    // apart.
    const QString top = turn.top ? QString::fromStdString(turn.topLaid) + QLatin1Char(' ') +
                                       DuplicateRecordModel::position(*turn.top)
                                 : QString();
    return duplicateText::turnResult(turn.number, turn.verdict, top, turn.top ? turn.top->points : 0, turn.topFound(),
                                     window_.language());
}

void DuplicateController::showTurn(const DuplicateTurn* answered, const Board& before)
{
    // Once the game is over there is no current turn, so the rack shows empty.
    const DuplicateTurn* current = game_->over() ? nullptr : game_->current();
    GameState state;
    state.board = game_->board();
    state.rack = current ? current->rack : std::string();
    state.bag = window_.drawBag_.tiles();
    state.remaining = GameController::remainingLetters(state.board, window_.language());
    window_.showState(state);
    // The typing starts afresh each turn; undo does not reach into a duplicate game.
    window_.game_->reset(window_.gameState({}));
    // After a turn with a top, typing moves as after a word played and the top's words are
    // outlined against the board before it; otherwise typing goes home.
    if (answered && answered->top) {
        window_.typing_->wordPlayed();
        window_.PanelPlateau->marks->setOutlines(wordsFormed(before, *answered->top, answered->topTiles));
    } else {
        window_.typing_->home();
    }
    showFigures();
    // The status bar repeats the turn title just set by showFigures.
    window_.StatusPanel1->setText(panel_.lbl_tour->text());
}

void DuplicateController::showFigures()
{
    const Language language = window_.language();
    const DuplicateTurn* current = game_->current();
    const DuplicateSummary summary = game_->summary();
    // The turn title while a turn is open; otherwise the game-over title.
    if (playing() && current)
        panel_.lbl_tour->setText(duplicateText::turnTitle(game_->seed(), current->number, language));
    else
        panel_.lbl_tour->setText(duplicateText::gameOverTitle(game_->seed(), language));
    panel_.lbl_totaux->setText(duplicateText::totals(summary.playerTotal, summary.topTotal, summary.permille(), language));
    panel_.lbl_totaux->setToolTip(summaryText());
}

void DuplicateController::startCountdown()
{
    // Three minutes give 180 seconds. With 0 minutes the countdown is hidden and the ticker never
    // starts, so elapse does nothing.
    secondsLeft_ = minutes_ * 60;
    panel_.showCountdown(secondsLeft_, minutes_ > 0);
    if (minutes_ > 0)
        ticker_->start();
}

QString DuplicateController::summaryText() const
{
    if (!game_)
        return {};
    const DuplicateSummary summary = game_->summary();
    return duplicateText::summary(summary.playerTotal, summary.topTotal, summary.permille(), summary.topsFound,
                                  summary.turns, window_.language());
}

void DuplicateController::finish(bool stopped)
{
    ticker_->stop();
    // Zeroing the seconds keeps a late tick from counting again.
    secondsLeft_ = 0;
    panel_.showCountdown(0, false);
    panel_.showPlaying(false);
    showFigures();
    const Language language = window_.language();
    const DuplicateSummary summary = game_->summary();
    panel_.lbl_resultat->setText(duplicateText::gameOverTitle(game_->seed(), language) + QStringLiteral(" – ") +
                                 duplicateText::totals(summary.playerTotal, summary.topTotal, summary.permille(),
                                                       language));
    QString text = duplicateText::gameOverTitle(game_->seed(), language);
    if (!stopped) {
        // A stopped game gives no reason for its end; otherwise the reason is either no move left
        // or no rack.
        text += QLatin1Char('\n') + (game_->end() == DuplicateGame::End::NoMove ? duplicateText::gameOverNoMove(language)
                                                                                 : duplicateText::gameOverNoRack(language));
    }
    text += QStringLiteral("\n\n") + summaryText();
    window_.messages_->inform(&window_, panel_.title().trimmed(), text, MessageBoxes::Look::Skinned);
}

void DuplicateController::lock(bool locked)
{
    // These controls are disabled while the game shows; the bag's field is only made read-only.
    for (QWidget* control : std::initializer_list<QWidget*>{window_.Btn_mot_choisi, window_.Btn_vider,
                                                            window_.GroupBox_Recherche, window_.GroupBox_resultats})
        control->setEnabled(!locked);
    window_.GroupBox_partie->ImporterGcg->setEnabled(!locked);
    window_.GroupBox_pioche->Edit_pioche->setReadOnly(locked);
}

}  // namespace motrane
