// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include "app/solver/Motrane_Soluce.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include "app/ScreenPlace.h"
#include "app/solver/BoardMarks.h"
#include "app/solver/AutoPlayer.h"
#include "app/solver/BoardTyping.h"
#include "app/solver/BoardView.h"
#include "app/solver/CandidateList.h"
#include "app/solver/DrawBagGroup.h"
#include "app/solver/DuplicateController.h"
#include "app/solver/DuplicatePanel.h"
#include "app/solver/DuplicateRecordModel.h"
#include "app/solver/GameController.h"
#include "app/solver/GameRecordPanel.h"
#include "app/solver/OwnFont.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/SearchController.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/SearchRunner.h"
#include "app/solver/SolverStatusArea.h"
#include "app/solver/SolverWindowControls.h"
#include "app/solver/SolverWindowLayout.h"
#include "app/solver/TileHints.h"
#include "solver/BoardWords.h"
#include "solver/GcgReader.h"
#include "solver/MoveEntry.h"
#include "solver/Rack.h"
#include "solver/SavedGame.h"
#include "texts/DuplicateTexts.h"
#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/TextApplier.h"

using motrane::BoardView;
using motrane::Candidate;
using motrane::SolverMessage;

namespace {

// Board coordinates run from 1 to kSize in showLoadedGame's loops.
constexpr int kSize = motrane::Board::kSize;
// Set as the title by retranslate only; the constructor sets a shorter title, which stays until
// the first retranslation.
const char* const kCaption = "Motrane 6.3.1 - Soluce";
}  // namespace

// runner_ is given *wordLists_, so the word lists must exist before it.
TFormSoluce::TFormSoluce(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , wordLists_(std::make_unique<motrane::WordLists>())
    , runner_(new motrane::SearchRunner(*wordLists_, this))
    , game_(new motrane::GameController(this))
    , auto_(new motrane::AutoPlayer(*this, this))
{
    setObjectName(QStringLiteral("FormSoluce"));
    // Closing must not destroy the window: closeEvent only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A skin may give the window its background.
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(kWidth, kHeight);

    status_ = motrane::SolverWindowControls::make(*this);
    duplicate_ = new motrane::DuplicateController(*this, *GroupBox_duplicate,
                                                  *new motrane::DuplicateRecordModel(this), this);
    // search_ comes after status_, runner_ and auto_, because it takes all three.
    search_ = new motrane::SearchController(*this, *runner_, *auto_, *status_, this);

    // The design texts are the French ones.
    motrane::applyTexts(this, motrane::solverWindowTexts(), motrane::Language::French);
    motrane::applyTexts(this, motrane::duplicateText::panelTexts(), motrane::Language::French);
    setWindowTitle(QStringLiteral("Motrane - Soluce"));
    showAutoCaption();
    // The board view gets callbacks rather than copies: they read plateau and language_ each time
    // they are called, so later changes to either are seen without setting anything again.
    PanelPlateau->fond->setCells([this](int x, int y) { return plateau.plateau(x, y); });
    PanelPlateau->fond->setTileHints([this](int x, int y) {
        return motrane::boardTileHint(plateau.letter(x, y), plateau.isBlank(x, y), motrane::Board::premiumCode(x, y),
                                      language_);
    });
    typing_ = new motrane::BoardTyping({plateau, restantes_, courX, courY, horizontal, old_mot}, *PanelPlateau,
                                       *GroupBox_pioche, this);
    typing_->home();
    affiche_restantes();
    showBag();

    // The empty start board is marked as saved, and reset makes the current state the first step
    // of the history.
    files_.setMessageBoxes(messages_);
    markSaved();
    game_->reset(gameState());
    // Runs last, once every object it connects exists.
    connectPanels();
}

// A running search uses the word lists; it is cancelled before the window's members are destroyed.
TFormSoluce::~TFormSoluce() { runner_->cancel(); }

const motrane::WordLists::List* TFormSoluce::AssigneListeMots(int i) const
{
    return wordLists_->AssigneListeMots(i);
}

void TFormSoluce::connectPanels()
{
    using motrane::CandidateList;
    using motrane::PiocheGroup;
    using motrane::SearchGroup;
    connect(PanelPlateau, &BoardView::squareClicked, this, [this](int x, int y) { fondMouseDown(x, y); });
    connect(PanelPlateau, &BoardView::tilePressed, this, &TFormSoluce::PSMouseDown);
    connect(PanelPlateau, &BoardView::arrowClicked, this, &TFormSoluce::flecheClick);

    connect(GroupBox_pioche, &PiocheGroup::rackChanged, this, &TFormSoluce::Edit_piocheChange);
    connect(GroupBox_pioche, &PiocheGroup::searchRequested, this, &TFormSoluce::Btn_chercherClick);
    connect(GroupBox_pioche, &PiocheGroup::wordChanged, this, &TFormSoluce::Edit_motChange);
    connect(GroupBox_pioche, &PiocheGroup::arrowKey, typing_, &motrane::BoardTyping::arrowKey);
    // A change of the definition field runs the word field's handler too: the word is laid again.
    connect(GroupBox_pioche, &PiocheGroup::definitionWordChanged, this, &TFormSoluce::Edit_motChange);
    connect(GroupBox_pioche, &PiocheGroup::switchDirection, this, &TFormSoluce::flecheClick);
    connect(GroupBox_pioche, &PiocheGroup::wordConfirmed, this, &TFormSoluce::Edit_motConfirm);
    connect(GroupBox_pioche, &PiocheGroup::definitionRequested, this, &TFormSoluce::DefinitionClick);

    connect(GroupBox_Recherche, &SearchGroup::searchClicked, this, &TFormSoluce::Btn_chercherClick);

    connect(GroupBox_resultats, &CandidateList::rowSelected, this, &TFormSoluce::ListViewSelectItem);
    connect(GroupBox_resultats, &CandidateList::selectionCleared, this, &TFormSoluce::RangeLettres);
    connect(GroupBox_resultats, &CandidateList::rowActivated, this, &TFormSoluce::Btn_mot_choisiClick);
    connect(GroupBox_resultats, &CandidateList::definitionRequested, this, &TFormSoluce::DefinitionClick);
    // During automatic play the waiting panel's button stops the game; it never starts a search.
    connect(GroupBox_resultats, &CandidateList::stopClicked, this, [this] {
        // With joue_auto set, btn_autoClick ends the game instead of starting one.
        if (joue_auto)
            btn_autoClick();
        else if (runner_->searching())
            Btn_chercherClick();
    });

    connect(Btn_mot_choisi, &QPushButton::clicked, this, &TFormSoluce::Btn_mot_choisiClick);
    connect(btn_open, &QPushButton::clicked, this, &TFormSoluce::btn_openClick);
    connect(btn_save, &QPushButton::clicked, this, &TFormSoluce::btn_saveClick);
    connect(Btn_vider, &QPushButton::clicked, this, &TFormSoluce::Btn_viderClick);
    connect(btn_tirage, &QPushButton::clicked, this, &TFormSoluce::pioche_lettres);
    connect(btn_auto, &QPushButton::clicked, this, &TFormSoluce::btn_autoClick);
    connect(GroupBox_sac->btn_duplicate, &QPushButton::clicked, duplicate_, &motrane::DuplicateController::open);
    // The shortcuts do what their buttons do, and nothing while the buttons are disabled.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, btn_save, &QPushButton::click);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, btn_open, &QPushButton::click);

    using motrane::GameRecordPanel;
    connect(GroupBox_partie, &GameRecordPanel::undoClicked, this, &TFormSoluce::btn_annulerClick);
    connect(GroupBox_partie, &GameRecordPanel::redoClicked, this, &TFormSoluce::btn_retablirClick);
    connect(GroupBox_partie, &GameRecordPanel::entryActivated, this, &TFormSoluce::ListViewPartieDblClick);
    connect(GroupBox_partie->ExporterGcg, &QAction::triggered, this, &TFormSoluce::ExporterGcgClick);
    connect(GroupBox_partie->ImporterGcg, &QAction::triggered, this, &TFormSoluce::ImporterGcgClick);
    connect(game_, &motrane::GameController::changed, this, &TFormSoluce::showGame);
    // Each automatic turn's points are added to score and shown on the bag group at once.
    connect(auto_, &motrane::AutoPlayer::scored, this, [this](int points) {
        score += points;
        GroupBox_sac->showScore(score, language_);
    });
    connect(auto_, &motrane::AutoPlayer::ended, this, &TFormSoluce::endAutoPlay);

    using motrane::BoardTyping;
    // Any tile laid by typing makes the game unsaved.
    connect(typing_, &BoardTyping::tileLaid, this, [this] { PartieSauvee = false; });
    connect(typing_, &BoardTyping::remainingChanged, this, &TFormSoluce::affiche_restantes);
    // Choosing a new start square ends word typing in the history and drops any preview.
    connect(typing_, &BoardTyping::startSquareChosen, this, [this] {
        game_->endTyping();
        RangeLettres();
    });
    connect(typing_, &BoardTyping::wordLaid, this, [this] {
        boardChanged();
        game_->typed(gameState());
    });
    // A tile click is one undoable step: the rack before it is handed to game_, then the step
    // records the state after it.
    connect(typing_, &BoardTyping::tileClicked, this, [this](motrane::StepKind kind) {
        game_->keepRack(pioche.toStdString());
        RangeLettres();
        boardChanged();
        game_->step(kind, gameState());
    });
    connect(typing_, &BoardTyping::noArrow, this, [this] { inform(message(SolverMessage::NoArrow)); });
}

QString TFormSoluce::message(SolverMessage id) const
{
    return QString::fromUtf8(motrane::solverMessage(id, language_));
}

// The Plain look has no title; the other looks use the error title.
void TFormSoluce::inform(const QString& text, motrane::MessageBoxes::Look look)
{
    messages_->inform(this, look == motrane::MessageBoxes::Look::Plain ? QString() : message(SolverMessage::ErrorTitle),
                      text, look);
}

void TFormSoluce::retranslate(motrane::Language language)
{
    // Language::None leaves everything as it is.
    if (language == motrane::Language::None)
        return;
    // Worked out before language_ is overwritten; it decides whether the history starts again.
    const bool changed = language != language_;
    language_ = language;
    files_.setLanguage(language);
    motrane::applyTexts(this, motrane::solverWindowTexts(), language);
    motrane::applyTexts(this, motrane::duplicateText::panelTexts(), language);
    duplicate_->retranslate();
    setWindowTitle(QString::fromLatin1(kCaption));
    GroupBox_resultats->setLanguage(language);
    GroupBox_partie->setLanguage(language);
    GroupBox_Recherche->showSearching(!stop && runner_->searching(), language);
    showAutoCaption();
    PanelPlateau->layOutRack(pioche, language);
    if (changed) {
        // The letters of another language: the steps kept hold the other set, so the history
        // starts again here, the game on the board kept.
        countRemainingLetters();
        game_->reset(gameState());
    }
    affiche_restantes();
    showGame();
}

// ---------------------------------------------------------------- the board

void TFormSoluce::affiche_restantes()
{
    // The status line shows the summary text; the list shows one item per remaining letter, so
    // repeated letters appear as separate items.
    const QString text = QString::fromStdString(restantes_.affiche_restantes(language_));
    StatusPanelPioche->setText(text);
    ListBoxPioche->clear();
    for (char letter : restantes_.letters())
        ListBoxPioche->addItem(QString(QChar(letter)));
}

// Any board change makes the results and any running search stale, so both are dropped before the
// board is redrawn and its words are checked.
void TFormSoluce::boardChanged()
{
    search_->abandon();
    search_->clearResults();
    PanelPlateau->fond->refresh();
    markRefusedWords();
    // A tile laid or taken off under the arrow changes how the arrow is drawn.
    typing_->refreshArrow();
}

void TFormSoluce::markRefusedWords()
{
    // With no word list loaded every word would be refused: mark none.
    std::vector<motrane::BoardWord> refused;
    if (wordLists_->totalWords() > 0) {
        // A word is refused when no loaded list contains it; setRefused replaces the earlier
        // marks, so an empty vector clears them.
        for (motrane::BoardWord& word : motrane::boardWords(plateau)) {
            if (!wordLists_->contains(word.word))
                refused.push_back(std::move(word));
        }
    }
    PanelPlateau->marks->setRefused(std::move(refused));
}

void TFormSoluce::fondMouseDown(int x, int y) { typing_->fondMouseDown(x, y); }
void TFormSoluce::flecheClick() { typing_->flecheClick(); }
void TFormSoluce::Edit_motChange() { typing_->Edit_motChange(); }
void TFormSoluce::Btn_placerClick() { typing_->Btn_placerClick(); }
void TFormSoluce::PSMouseDown(int x, int y, Qt::MouseButton button)
{
    // Presses on squares that duplicate_ protects are ignored.
    if (!duplicate_->protects(x, y))
        typing_->PSMouseDown(x, y, button);
}

void TFormSoluce::Edit_motConfirm()
{
    // In a duplicate game, confirming submits the player's answer instead of confirming a typed
    // word.
    if (duplicate_->playing()) {
        duplicate_->submit();
        return;
    }
    // Only a word that is being typed can be confirmed.
    if (!game_->typing())
        return;
    const motrane::ConfirmedWord confirmed = game_->confirmWord(gameState(), language_, *wordLists_);
    // When the word makes a move, the rack left after it replaces the rack field.
    if (confirmed.move) {
        GroupBox_pioche->setRack(QString::fromStdString(confirmed.rack));
        typing_->wordPlayed();
    }
    StatusPanel1->setText(confirmed.status);
}

void TFormSoluce::Btn_viderClick()
{
    // The rack goes to game_ before clearBoard empties it.
    game_->keepRack(pioche.toStdString());
    clearBoard();
    // The game goes, record and all, as one step that undo brings back.
    game_->step(motrane::StepKind::BoardCleared, gameState({}));
}

// Resets the board, rack, cursor, definitions and remaining letters, then marks the empty board as
// saved. It records no step, so each caller adds its own.
void TFormSoluce::clearBoard()
{
    game_->endTyping();
    GroupBox_pioche->setRack(QString());
    PanelPlateau->clearRack();
    plateau.plateau_init();
    typing_->home();
    GroupBox_pioche->Edit_def->clear();
    GroupBox_resultats->Edit_def2->clear();
    RangeLettres();
    restantes_.restantes_init(language_);
    affiche_restantes();
    boardChanged();
    markSaved();
}

// ---------------------------------------------------------------- the rack and the bag

void TFormSoluce::Edit_piocheChange()
{
    // The rack is compared upper-cased: typing "abc" and then "ABC" changes nothing below.
    pioche = GroupBox_pioche->rack().toUpper();
    // An unchanged rack keeps the preview, the layout and the results.
    if (pioche == pioche_avant)
        return;
    pioche_avant = pioche;
    preview_.clear();
    PanelPlateau->marks->setOutlines({});
    PanelPlateau->layOutRack(pioche, language_);
    search_->abandon();
    search_->clearResults();
}

void TFormSoluce::pioche_lettres()
{
    game_->keepRack(pioche.toStdString());
    drawTiles();
    game_->step(motrane::StepKind::RackDrawn, gameState());
}

void TFormSoluce::drawTiles()
{
    // Draws onto the current rack, and the result replaces the rack field.
    const std::string drawn = drawBag_.pioche_lettres(pioche.toStdString());
    GroupBox_pioche->setRack(QString::fromStdString(drawn));
    showBag();
}

void TFormSoluce::showBag() { GroupBox_sac->showBag(drawBag_.tiles()); }

// Forgets any preview: its outlines, preview_ and the definition of the selected result are
// cleared.
void TFormSoluce::RangeLettres()
{
    PanelPlateau->RangeLettres();
    PanelPlateau->marks->setOutlines({});
    preview_.clear();
    GroupBox_resultats->Edit_def2->clear();
}

// ---------------------------------------------------------------- the search and the list

void TFormSoluce::Btn_chercherClick()
{
    // A duplicate game is played without the search's help.
    if (duplicate_->shown())
        return;
    // A rack that canSearch refuses shows a message and puts the focus back in the rack field.
    if (!motrane::Rack(pioche.toStdString()).canSearch()) {
        inform(message(SolverMessage::NoLetters));
        GroupBox_pioche->Edit_pioche->setFocus();
        return;
    }
    // Starts a search or stops the one that is running.
    search_->startOrStop();
}

void TFormSoluce::stopAll()
{
    // Ends automatic play first, then cancels the search; the idle look is shown only if a search
    // was actually running.
    if (joue_auto)
        endAutoPlay(false);
    const bool searching = runner_->searching();
    runner_->cancel();
    if (searching)
        search_->showIdle();
}

// Selecting a result ends typing and shows the move as a preview: rack tiles are laid on their
// squares with value hints, and the words the move forms are outlined.
void TFormSoluce::ListViewSelectItem(const Candidate& row)
{
    game_->endTyping();
    PanelPlateau->hideArrows();
    old_mot.clear();
    GroupBox_pioche->clearWordQuietly();
    RangeLettres();
    const auto tiles = motrane::previewTiles(plateau, pioche.toStdString(), row);
    // When the row gives no tiles on this board and rack, nothing is previewed and preview_ stays
    // empty.
    if (!tiles)
        return;
    for (const motrane::PlacedTile& tile : *tiles) {
        const QString hint =
            motrane::tileValueHint(tile.letter, tile.blank, motrane::Board::premiumCode(tile.x, tile.y), language_);
        PanelPlateau->previewTile(tile.rackIndex, tile.x, tile.y, QChar(tile.letter), hint);
    }
    // A non-empty preview_ is what lets Btn_mot_choisiClick play the selected row.
    preview_ = *tiles;
    PanelPlateau->marks->setOutlines(motrane::wordsFormed(plateau, row, *tiles));
    GroupBox_resultats->Edit_def2->setText(QString::fromStdString(row.word));
}

void TFormSoluce::Btn_mot_choisiClick()
{
    const auto row = GroupBox_resultats->selectedRow();
    if (!row)
        return;
    if (preview_.empty()) {
        // A board click has put the previewed tiles back on the rack: none lies on the board to be
        // played. The list and the arrows go as after a move, and nothing is laid.
        search_->clearResults();
        PanelPlateau->hideArrows();
        return;
    }
    playRow(*row, motrane::StepKind::MovePlayed);
}

// The tiles, the rack left and the record entry are all worked out from the board as it is before
// anything changes; if any of them fails, nothing is touched and false is returned.
bool TFormSoluce::playRow(const Candidate& row, motrane::StepKind kind)
{
    const std::string rack = pioche.toStdString();
    const auto tiles = motrane::previewTiles(plateau, rack, row);
    // place_lettres works on a copy, only to get the rack that is left; the real board gets its
    // tiles through CreerPion below.
    motrane::Board played = plateau;
    const auto left = motrane::place_lettres(played, rack, row);
    auto entry = motrane::entryForCandidate(plateau, rack, row);
    if (!tiles || !left || !entry)
        return false;
    mot = QString::fromStdString(row.word);
    game_->endTyping();
    // The rack from before the move goes to game_ before the step is recorded.
    game_->keepRack(rack);
    for (const motrane::PlacedTile& tile : *tiles)
        typing_->CreerPion(tile.x, tile.y, tile.letter, tile.blank);
    RangeLettres();
    GroupBox_pioche->setRack(QString::fromStdString(*left));
    pioche_avant = pioche;
    PanelPlateau->hideArrows();
    boardChanged();
    // Automatic turns get the automatic player's nick in the record.
    game_->step(kind, gameState(recordWith(std::move(*entry), kind == motrane::StepKind::AutomaticTurn)));
    return true;
}

motrane::GameRecord TFormSoluce::recordWith(motrane::RecordEntry entry, bool automatic) const
{
    return game_->recordWith(std::move(entry), motrane::GameController::playerNick(automatic, language_));
}

// ---------------------------------------------------------------- automatic play

void TFormSoluce::btn_autoClick()
{
    // Pressed during automatic play, the button ends the game.
    if (joue_auto) {
        // The turn under way still plays the best row its search found.
        endAutoPlay(false);
        if (runner_->searching())
            runner_->stop();
        return;
    }
    // Starting asks first about an unsaved game; a cancel leaves everything as it was.
    if (!FormCloseQuery())
        return;
    stop = false;
    score = 0;
    GroupBox_sac->showScore(0, language_);
    game_->keepRack(pioche.toStdString());
    clearBoard();
    drawBag_.pioche_init();
    showBag();
    motrane::GameRecord record;
    // The new game is recorded as a BoardCleared step with a one-player record for the automatic
    // player.
    record.players.push_back({motrane::GameController::playerNick(true, language_), {}});
    game_->step(motrane::StepKind::BoardCleared, gameState(std::move(record)));
    joue_auto = true;
    showAutoCaption();
    // The game controls stay disabled until endAutoPlay.
    setGameControlsEnabled(false);
    auto_->start();
}

// An unsearchable rack sets scoremax to 0, clears the results and returns false; otherwise a
// search starts and true is returned.
bool TFormSoluce::searchRack()
{
    if (!motrane::Rack(pioche.toStdString()).canSearch()) {
        scoremax = 0;
        search_->clearResults();
        return false;
    }
    search_->start();
    return true;
}

// False when no row is selected or the selected row cannot be placed.
bool TFormSoluce::playBestRow()
{
    const auto row = GroupBox_resultats->selectedRow();
    return row && playRow(*row, motrane::StepKind::AutomaticTurn);
}

// A pass records the rack and leaves the board as it is.
void TFormSoluce::passTurn()
{
    motrane::RecordEntry pass;
    pass.kind = motrane::MoveKind::Pass;
    pass.rack = motrane::recordRack(pioche.toStdString());
    game_->step(motrane::StepKind::AutomaticTurn, gameState(recordWith(std::move(pass), true)));
}

void TFormSoluce::endAutoPlay(bool finished)
{
    // Read before joue_auto is cleared: the final-score box shows only when a game that was
    // running finishes, not on a repeated call.
    const bool wasPlaying = joue_auto;
    auto_->stop();
    stop = true;
    joue_auto = false;
    // Once a game has ended, the auto caption becomes Again.
    autoPlayedOnce_ = true;
    showAutoCaption();
    setGameControlsEnabled(true);
    if (!runner_->searching())
        GroupBox_Recherche->showSearching(false, language_);
    showGame();
    if (finished && wasPlaying) {
        // The two arg calls fill the message's placeholders with the score, then the record's last
        // turn.
        const QString end = message(SolverMessage::FinalScore).arg(score).arg(game_->current().record.lastTurn());
        inform(message(SolverMessage::GameOver) + QLatin1Char('\n') + end, motrane::MessageBoxes::Look::Plain);
    }
}

void TFormSoluce::setGameControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Btn_mot_choisi, btn_open, btn_save, Btn_vider,
                                                            GroupBox_pioche, GroupBox_Recherche, PanelPlateau,
                                                            btn_tirage, GroupBox_partie->btn_gcg})
        control->setEnabled(enabled);
    // showGame follows, so undo and redo take the new state into account.
    showGame();
}

void TFormSoluce::showAutoCaption()
{
    using Caption = motrane::DrawBagGroup::AutoCaption;
    // Running while automatic play goes on, Again after any game has ended, First before that.
    GroupBox_sac->showAutoCaption(joue_auto ? Caption::Running : autoPlayedOnce_ ? Caption::Again : Caption::First,
                                  language_);
}

// ---------------------------------------------------------------- saved games

void TFormSoluce::btn_saveClick()
{
    // During a duplicate game the game itself is saved, to be resumed later.
    const bool saved = duplicate_->game() ? duplicate_->save() : files_.saveBoard(plateau);
    // Only a successful save marks the game as saved.
    if (saved)
        markSaved();
}

// Writes to the given file without a dialog.
bool TFormSoluce::saveGame(const QString& file)
{
    if (!files_.writeBoard(plateau, file))
        return false;
    markSaved();
    return true;
}

void TFormSoluce::btn_openClick()
{
    // The file is chosen and read before the game on the board is put at stake: a cancelled
    // dialog or a refused file leaves the game as it was, unsaved if it was.
    const QString chosen = files_.dialogs().chooseOpenFile(motrane::GameFileKind::Motrane);
    if (chosen.isEmpty())
        return;
    // A duplicate game file goes to duplicate_ and skips the unsaved-game question here.
    if (motrane::GameFileDialogs::kindOf(chosen) == motrane::GameFileKind::Duplicate) {
        duplicate_->resume(chosen);
        return;
    }
    const auto loaded = files_.readBoard(chosen);
    // The file is read first and the question asked second, so a refused file never raises the
    // save question.
    if (!loaded || !FormCloseQuery())
        return;
    showLoadedGame(*loaded);
}

// Loads without asking about the game on the board.
bool TFormSoluce::loadGame(const QString& file)
{
    const auto loaded = files_.readBoard(file);
    if (!loaded)
        return false;
    showLoadedGame(*loaded);
    return true;
}

void TFormSoluce::showLoadedGame(const motrane::Board& loaded)
{
    game_->keepRack(pioche.toStdString());
    clearBoard();
    // Tiles are laid one by one through typing_ onto the board cleared above, rather than the
    // board being copied.
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (!loaded.isEmpty(x, y))
                typing_->CreerPion(x, y, loaded.letter(x, y), loaded.isBlank(x, y));
        }
    }
    // The memo is worked out from plateau once all the tiles are laid.
    showMemo(motrane::SavedGame::affiche_memo(plateau));
    boardChanged();
    markSaved();
    // Loading is one step with an empty record: the loaded board has no moves.
    game_->step(motrane::StepKind::GameLoaded, gameState({}));
}

// ---------------------------------------------------------------- the game's steps

motrane::GameState TFormSoluce::gameState() const { return gameState(game_->current().record); }

// A snapshot of the board, rack, bag, remaining letters and the given record; the form without
// arguments uses the current record.
motrane::GameState TFormSoluce::gameState(motrane::GameRecord record) const
{
    return {plateau, pioche.toStdString(), drawBag_.tiles(), restantes_.letters(), std::move(record)};
}

void TFormSoluce::showState(const motrane::GameState& state)
{
    // Drops any preview before the snapshot replaces the board.
    RangeLettres();
    plateau = state.board;
    restantes_.restore(state.remaining);
    affiche_restantes();
    drawBag_.restore(state.bag);
    showBag();
    GroupBox_pioche->setRack(QString::fromStdString(state.rack));
    typing_->restart();
    // The score is player 0's total, or 0 for an empty record.
    score = state.record.empty() ? 0 : state.record.totalOf(0);
    if (state.record.players.size() > 1) {
        // A game of several players, imported: each one's total, in the record's order.
        std::vector<int> totals;
        for (std::size_t p = 0; p < state.record.players.size(); ++p)
            totals.push_back(state.record.totalOf(static_cast<int>(p)));
        GroupBox_sac->showScores(totals, language_);
    } else {
        GroupBox_sac->showScore(score, language_);
    }
    // Saved only if the restored board equals the last board marked as saved; undoing past the
    // saved board makes the game unsaved.
    PartieSauvee = savedBoard_ && *savedBoard_ == plateau;
    boardChanged();
}

void TFormSoluce::showGame()
{
    GroupBox_partie->showRecord(game_->recordInView(), game_->played());
    // A duplicate game is fair or not at all: nothing of it is undone.
    const bool free = !joue_auto && !duplicate_->shown();
    GroupBox_partie->showUndoRedo(free && game_->canUndo(), free && game_->canRedo(),
                                  game_->undoTip(language_), game_->redoTip(language_));
}

void TFormSoluce::btn_annulerClick()
{
    // A rack typed since the last step comes back with redo, unless keeping it would forget the
    // steps redo brings back.
    if (!game_->canRedo())
        game_->keepRack(pioche.toStdString());
    if (const auto state = game_->undo())
        showState(*state);
}

void TFormSoluce::btn_retablirClick()
{
    if (const auto state = game_->redo())
        showState(*state);
}

void TFormSoluce::ListViewPartieDblClick(int entry)
{
    // Ignored during automatic or duplicate play.
    if (joue_auto || duplicate_->shown() || entry < 0)
        return;
    if (!game_->canRedo())
        game_->keepRack(pioche.toStdString());
    // goToEntry returns nothing when the entry cannot be reached, and then nothing changes.
    if (const auto state = game_->goToEntry(static_cast<std::size_t>(entry)))
        showState(*state);
}

void TFormSoluce::ExporterGcgClick()
{
    // A duplicate game shown: the tops as the moves, the player's answers as their notes.
    motrane::GameRecord record = duplicate_->shown() ? duplicate_->record({}) : game_->current().record;
    // Without a lexicon in the record, dicoref_ is used, with two short names written out in full;
    // any other value is used as it is.
    if (record.lexicon.empty())
        record.lexicon = dicoref_ == "SOW" ? "SOWPODS" : dicoref_ == "TWL" ? "TWL06" : dicoref_;
    files_.exportGcg(record);
}

void TFormSoluce::ImporterGcgClick()
{
    // The file is read and replayed whole before the game on the board is put at stake.
    const auto imported = files_.chooseGcg(dicoref_);
    if (imported && FormCloseQuery())
        showImportedGame(*imported);
}

bool TFormSoluce::importGame(const QString& file)
{
    const auto imported = files_.readGcg(file, dicoref_);
    if (imported)
        showImportedGame(*imported);
    return imported.has_value();
}

void TFormSoluce::showImportedGame(const motrane::GcgGame& imported)
{
    // The state before is taken before clearBoard wipes it, and is handed to importGame.
    const motrane::GameState before = gameState();
    clearBoard();
    game_->importGame(imported, before, language_);
    showState(game_->current());
    markSaved();
    // Differences found while reading are reported after the game is shown.
    files_.tellGcgDifferences(imported);
}

void TFormSoluce::markSaved()
{
    PartieSauvee = true;
    // savedBoard_ is the board showState compares against to tell whether a restored state is
    // saved.
    savedBoard_ = plateau;
}

void TFormSoluce::countRemainingLetters()
{
    // Recounted from the letters on the board, in the current language.
    restantes_.restore(motrane::GameController::remainingLetters(plateau, language_));
}

void TFormSoluce::showMemo(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    // Carriage returns are removed and one trailing newline is dropped, so the memo does not end
    // on an empty line.
    lines.remove(QLatin1Char('\r'));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    Memo1->setPlainText(lines);
}

bool TFormSoluce::FormCloseQuery()
{
    // Nothing may change the board while the question is asked: a running game or search ends.
    stopAll();
    if (!PartieSauvee) {
        const motrane::MessageBoxes::Answer answer = files_.askToSave();
        if (answer == motrane::MessageBoxes::Answer::Cancel)
            return false;
        if (answer == motrane::MessageBoxes::Answer::Yes)
            btn_saveClick();
        else
            markSaved();
        // If the player chose Yes but the save failed or was cancelled, PartieSauvee stays false
        // and the caller must not go on.
        if (!PartieSauvee)
            return false;
    }
    // Whatever replaces the game replaces a duplicate game too.
    duplicate_->abandon();
    return true;
}

void TFormSoluce::DefinitionClick(const QString& word)
{
    // Words shorter than 2 or longer than 15 characters are ignored.
    if (word.size() < 2 || word.size() > 15)
        return;
    emit definitionRequested(word);
}

// ---------------------------------------------------------------- the window

void TFormSoluce::FormShow()
{
    GroupBox_Recherche->disableLengthInputs();
    GroupBox_pioche->Edit_pioche->setFocus();
    // Each show marks the board as saved and recounts the remaining letters from it.
    markSaved();
    countRemainingLetters();
    affiche_restantes();
    markRefusedWords();
}

void TFormSoluce::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimizing; only
    // shows the program asks for redo the layout and FormShow.
    if (!event->spontaneous()) {
        SkinResize();
        // Centred on the screen the first time; later it opens where the player left it.
        if (!shownOnce_)
            motrane::centreOnScreen(this);
        shownOnce_ = true;
        FormShow();
    }
}

void TFormSoluce::SkinResize()
{
    motrane::SolverWindowLayout::arrangeForSkin(this);
    // After the skin layout, the duplicate record is spread again to fit it.
    duplicate_->spreadRecord();
}

void TFormSoluce::closeEvent(QCloseEvent* event)
{
    // A cancel in the save question keeps the window open.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // The window lives as long as the program: closing only hides it.
    hide();
    event->accept();
}

void TFormSoluce::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The window is disabled while the word lists are refilled: nothing may read them then.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        stopAll();
        duplicate_->abandon();
    }
}

void TFormSoluce::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The status area follows the window's width.
    status_->fitWidth(width());
}
