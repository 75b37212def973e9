// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include "app/solver/Motrane_Soluce.h"

#include <algorithm>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include "app/solver/BoardMarks.h"
#include "app/solver/BoardView.h"
#include "app/solver/CandidateList.h"
#include "app/solver/OwnFont.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/SearchRunner.h"
#include "app/solver/SolverWindowLayout.h"
#include "app/solver/TileHints.h"
#include "lexicon/AtomicFile.h"
#include "lexicon/FileReader.h"
#include "solver/BoardWords.h"
#include "solver/Rack.h"
#include "solver/SavedGame.h"
#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/TextApplier.h"

using motrane::BoardView;
using motrane::Candidate;
using motrane::SolverMessage;
using motrane::makeControl;

namespace {

constexpr int kButtonHeight = 25;
constexpr int kSize = motrane::Board::kSize;
const char* const kCaption = "Motrane 6.3.1 - Soluce";
// A search shorter than this ends before the waiting panel would show.
constexpr int kWaitingPanelDelayMs = 150;
// The pause between two turns of automatic play, so that each move is seen.
constexpr int kTurnPauseMs = 120;

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = makeControl<QPushButton>(parent, name, geometry);
    button->setAutoDefault(false);
    return button;
}

bool onBoard(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }

SolverMessage readFailureMessage(motrane::ReadFailure failure)
{
    switch (failure) {
    case motrane::ReadFailure::Missing:
        return SolverMessage::FileMissing;
    case motrane::ReadFailure::NotRegularFile:
        return SolverMessage::FileNotRegular;
    case motrane::ReadFailure::TooLarge:
        return SolverMessage::FileTooLarge;
    case motrane::ReadFailure::None:
    case motrane::ReadFailure::Unreadable:
        break;
    }
    return SolverMessage::FileUnreadable;
}

}  // namespace

TFormSoluce::TFormSoluce(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , wordLists_(std::make_unique<motrane::WordLists>())
    , runner_(new motrane::SearchRunner(*wordLists_, this))
    , waitingTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("FormSoluce"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A skin may give the window its background.
    setAttribute(Qt::WA_StyledBackground);
    setMinimumSize(kNormalWidth, kHeight);
    setMaximumSize(kWideWidth, kHeight);
    resize(kNormalWidth, kHeight);

    PanelPlateau = makeControl<BoardView>(this, "PanelPlateau", {7, 7, 425, 470});
    GroupBox_pioche = makeControl<motrane::PiocheGroup>(this, "GroupBox_pioche", {7, 483, 252, 120});
    GroupBox_Recherche = makeControl<motrane::SearchGroup>(this, "GroupBox_Recherche", {265, 483, 328, 120});
    GroupBox_resultats = makeControl<motrane::CandidateList>(this, "GroupBox_resultats", {438, 7, 348, 470});
    buildButtons();
    buildStatusArea();
    buildWideArea();

    // The design texts are the French ones.
    motrane::applyTexts(this, motrane::solverWindowTexts(), motrane::Language::French);
    setWindowTitle(QStringLiteral("Motrane - Soluce"));
    showAutoCaption();
    PanelPlateau->fond->setCells([this](int x, int y) { return plateau.plateau(x, y); });
    PanelPlateau->fond->setTileHints([this](int x, int y) {
        return motrane::boardTileHint(plateau.letter(x, y), plateau.isBlank(x, y), motrane::Board::premiumCode(x, y),
                                      language_);
    });
    placeArrow(courX, courY);
    GroupBox_pioche->setWordRoom(kSize + 1 - courX);
    affiche_restantes();
    showBag();

    files_.setMessageBoxes(messages_);
    waitingTimer_->setSingleShot(true);
    waitingTimer_->setInterval(kWaitingPanelDelayMs);
    connectPanels();
}

TFormSoluce::~TFormSoluce() { runner_->cancel(); }

const motrane::WordLists::List* TFormSoluce::AssigneListeMots(int i) const
{
    return wordLists_->AssigneListeMots(i);
}

void TFormSoluce::buildButtons()
{
    // Four buttons as high as the search group, evenly spaced.
    const int top = GroupBox_Recherche->y();
    const int bottom = GroupBox_Recherche->geometry().bottom() + 1;
    const int gap = (bottom - top - 4 * kButtonHeight) / 3;
    auto place = [&](const char* name, int index) {
        return makeButton(this, name, {599, top + index * (kButtonHeight + gap), 187, kButtonHeight});
    };
    Btn_mot_choisi = place("Btn_mot_choisi", 0);
    btn_open = place("btn_open", 1);
    btn_save = place("btn_save", 2);
    Btn_vider = makeButton(this, "Btn_vider", {599, bottom - kButtonHeight, 187, kButtonHeight});
}

void TFormSoluce::buildStatusArea()
{
    ProgressBar = makeControl<QProgressBar>(this, "ProgressBar", {7, 609, kNormalWidth - 16, 12});
    ProgressBar->setTextVisible(false);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);

    StatusBarPioche = makeControl<QStatusBar>(this, "StatusBarPioche", {0, 624, kNormalWidth, 21});
    StatusBarPioche->setSizeGripEnabled(false);
    StatusPanelPioche = motrane::named(new motrane::ElidedLabel(StatusBarPioche), "StatusPanelPioche");
    StatusBarPioche->addWidget(StatusPanelPioche, 1);

    StatusBar = makeControl<QStatusBar>(this, "StatusBar", {0, 645, kNormalWidth, 21});
    // The grip widens the window to the draw bag and automatic play.
    StatusBar->setSizeGripEnabled(true);
    StatusPanel1 = motrane::named(new motrane::ElidedLabel(StatusBar), "StatusPanel1");
    StatusPanel1->setMinimumWidth(260);
    StatusBar->addWidget(StatusPanel1);
    StatusPanel2 = motrane::named(new motrane::ElidedLabel(StatusBar), "StatusPanel2");
    StatusBar->addWidget(StatusPanel2, 1);
}

void TFormSoluce::buildWideArea()
{
    Memo1 = makeControl<QPlainTextEdit>(this, "Memo1", {827, 7, 260, 262});
    motrane::setOwnFont(Memo1, motrane::fixedPitchFont(9));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setReadOnly(true);
    lbl_lettres = makeControl<QLabel>(this, "lbl_lettres", {835, 280, 60, 16});
    pioche_memo = makeControl<QPlainTextEdit>(this, "pioche_memo", {835, 298, 56, 280});
    motrane::setOwnFont(pioche_memo, motrane::fixedPitchFont(9));
    pioche_memo->setReadOnly(true);
    btn_tirage = makeButton(this, "btn_tirage", {900, 298, 150, kButtonHeight});
    btn_auto = makeButton(this, "btn_auto", {900, 330, 150, kButtonHeight});
    // Above the progress bar, which runs under the whole width.
    lbl_score = makeControl<QLabel>(this, "lbl_score", {835, 586, 200, 16});
    lbl_score->setText(QString::fromUtf8(motrane::solverMessage(SolverMessage::Score, language_)).trimmed());
    ListBoxPioche = makeControl<QListWidget>(this, "ListBoxPioche", {1060, 298, 30, 100});
    ListBoxPioche->hide();
}

void TFormSoluce::connectPanels()
{
    using motrane::CandidateList;
    using motrane::PiocheGroup;
    using motrane::SearchGroup;
    using motrane::SearchRunner;
    connect(PanelPlateau, &BoardView::squareClicked, this, [this](int x, int y) { fondMouseDown(x, y); });
    connect(PanelPlateau, &BoardView::tilePressed, this, &TFormSoluce::PSMouseDown);
    connect(PanelPlateau, &BoardView::arrowClicked, this, &TFormSoluce::flecheClick);

    connect(GroupBox_pioche, &PiocheGroup::rackChanged, this, &TFormSoluce::Edit_piocheChange);
    connect(GroupBox_pioche, &PiocheGroup::searchRequested, this, &TFormSoluce::Btn_chercherClick);
    connect(GroupBox_pioche, &PiocheGroup::wordChanged, this, &TFormSoluce::Edit_motChange);
    connect(GroupBox_pioche, &PiocheGroup::arrowKey, this, &TFormSoluce::arrowKey);
    connect(GroupBox_pioche, &PiocheGroup::switchDirection, this, &TFormSoluce::flecheClick);
    connect(GroupBox_pioche, &PiocheGroup::definitionRequested, this, &TFormSoluce::DefinitionClick);

    connect(GroupBox_Recherche, &SearchGroup::searchClicked, this, &TFormSoluce::Btn_chercherClick);

    connect(GroupBox_resultats, &CandidateList::rowSelected, this, &TFormSoluce::ListViewSelectItem);
    connect(GroupBox_resultats, &CandidateList::selectionCleared, this, &TFormSoluce::RangeLettres);
    connect(GroupBox_resultats, &CandidateList::rowActivated, this, &TFormSoluce::Btn_mot_choisiClick);
    connect(GroupBox_resultats, &CandidateList::definitionRequested, this, &TFormSoluce::DefinitionClick);
    // During automatic play the waiting panel's button stops the game; it never starts a search.
    connect(GroupBox_resultats, &CandidateList::stopClicked, this, [this] {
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
    // The shortcuts do what their buttons do, and nothing while the buttons are disabled.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, btn_save, &QPushButton::click);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, btn_open, &QPushButton::click);

    connect(runner_, &SearchRunner::finished, this, &TFormSoluce::searchFinished);
    connect(runner_, &SearchRunner::progress, this,
            [this](double done) { ProgressBar->setValue(static_cast<int>(done * ProgressBar->maximum())); });
    connect(waitingTimer_, &QTimer::timeout, this, [this] {
        if (runner_->searching())
            GroupBox_resultats->showWaiting(true);
    });
}

QString TFormSoluce::message(SolverMessage id) const
{
    return QString::fromUtf8(motrane::solverMessage(id, language_));
}

void TFormSoluce::inform(const QString& text, motrane::MessageBoxes::Look look)
{
    messages_->inform(this, look == motrane::MessageBoxes::Look::Plain ? QString() : message(SolverMessage::ErrorTitle),
                      text, look);
}

void TFormSoluce::retranslate(motrane::Language language)
{
    if (language == motrane::Language::None)
        return;
    language_ = language;
    files_.setLanguage(language);
    motrane::applyTexts(this, motrane::solverWindowTexts(), language);
    setWindowTitle(QString::fromLatin1(kCaption));
    GroupBox_resultats->setLanguage(language);
    GroupBox_Recherche->showSearching(!stop && runner_->searching(), language);
    showAutoCaption();
    PanelPlateau->layOutRack(pioche, language);
    affiche_restantes();
}

// ---------------------------------------------------------------- the board

void TFormSoluce::CreerPion(int x, int y, char letter, bool joker)
{
    plateau.poser(x, y, letter, joker);
    PartieSauvee = false;
    restantes_.retire_restante(joker ? '?' : letter);
    affiche_restantes();
}

bool TFormSoluce::retirePion(int x, int y)
{
    const bool blank = plateau.isBlank(x, y);
    restantes_.rendre(blank ? '?' : plateau.letter(x, y));
    plateau.vide_case(x, y);
    return blank;
}

void TFormSoluce::affiche_restantes()
{
    const QString text = QString::fromStdString(restantes_.affiche_restantes(language_));
    StatusPanelPioche->setText(text);
    ListBoxPioche->clear();
    for (char letter : restantes_.letters())
        ListBoxPioche->addItem(QString(QChar(letter)));
}

void TFormSoluce::boardChanged()
{
    abandonSearch();
    clearResults();
    PanelPlateau->fond->refresh();
    markRefusedWords();
    // A tile laid or taken off under the arrow changes how the arrow is drawn.
    if (PanelPlateau->arrowShown())
        placeArrow(arrowX_, arrowY_);
}

void TFormSoluce::markRefusedWords()
{
    // With no word list loaded every word would be refused: mark none.
    std::vector<motrane::BoardWord> refused;
    if (wordLists_->totalWords() > 0) {
        for (motrane::BoardWord& word : motrane::boardWords(plateau)) {
            if (!wordLists_->contains(word.word))
                refused.push_back(std::move(word));
        }
    }
    PanelPlateau->marks->setRefused(std::move(refused));
}

void TFormSoluce::placeArrow(int x, int y)
{
    arrowX_ = x;
    arrowY_ = y;
    PanelPlateau->showArrow(x, y, horizontal, !plateau.isEmpty(x, y));
}

void TFormSoluce::setStartCell(int x, int y)
{
    courX = x;
    courY = y;
    placeArrow(x, y);
    GroupBox_pioche->setWordRoom(kSize + 1 - (horizontal ? courX : courY));
    old_mot.clear();
    GroupBox_pioche->clearWordQuietly();
    GroupBox_pioche->Edit_mot->setFocus();
    RangeLettres();
}

void TFormSoluce::fondMouseDown(int x, int y)
{
    if (!onBoard(x, y))
        return;
    setStartCell(x, y);
}

void TFormSoluce::flecheClick()
{
    // From the square the arrow stands on, which may lie after the word just typed.
    const bool shown = PanelPlateau->arrowShown();
    const int x = shown ? arrowX_ : courX;
    const int y = shown ? arrowY_ : courY;
    horizontal = !horizontal;
    setStartCell(x, y);
}

void TFormSoluce::arrowKey(int dx, int dy)
{
    const bool shown = PanelPlateau->arrowShown();
    const int x = shown ? arrowX_ + dx : courX;
    const int y = shown ? arrowY_ + dy : courY;
    setStartCell(std::clamp(x, 1, kSize), std::clamp(y, 1, kSize));
}

void TFormSoluce::Edit_motChange()
{
    if (PanelPlateau->arrowShown()) {
        Btn_placerClick();
        return;
    }
    // No arrow after a preview or a move played: nothing is laid until a square is chosen.
    if (GroupBox_pioche->word().isEmpty())
        return;
    GroupBox_pioche->clearWordQuietly();
    inform(message(SolverMessage::NoArrow));
}

void TFormSoluce::Btn_placerClick()
{
    clearResults();
    const QString word = GroupBox_pioche->word().toUpper();
    const int dx = horizontal ? 1 : 0;
    const int dy = horizontal ? 0 : 1;

    // The word laid before comes off, square by square; a blank it had stays a blank on its square.
    std::array<bool, kSize + 1> wasBlank{};
    int x = courX;
    int y = courY;
    for (int i = 0; i < old_mot.size() && onBoard(x, y); ++i, x += dx, y += dy) {
        if (!plateau.isEmpty(x, y))
            wasBlank[static_cast<std::size_t>(i)] = retirePion(x, y);
    }
    affiche_restantes();

    x = courX;
    y = courY;
    QString laid;
    for (const QChar c : word) {
        const std::size_t i = static_cast<std::size_t>(laid.size());
        // A tile the word runs over is replaced by the typed letter.
        if (!plateau.isEmpty(x, y))
            wasBlank[i] = retirePion(x, y);
        CreerPion(x, y, c.toLatin1(), wasBlank[i]);
        laid += c;
        if (!onBoard(x + dx, y + dy))
            break;
        x += dx;
        y += dy;
        placeArrow(x, y);
    }
    old_mot = laid;
    if (word.isEmpty())
        placeArrow(courX, courY);
    boardChanged();
}

void TFormSoluce::PSMouseDown(int x, int y, Qt::MouseButton button)
{
    const char letter = plateau.letter(x, y);
    const bool blank = plateau.isBlank(x, y);
    plateau.vide_case(x, y);
    if (button == Qt::RightButton)
        CreerPion(x, y, letter, !blank);
    restantes_.rendre(blank ? '?' : letter);
    affiche_restantes();
    old_mot.clear();
    GroupBox_pioche->clearWordQuietly();
    RangeLettres();
    boardChanged();
}

void TFormSoluce::Btn_viderClick()
{
    GroupBox_pioche->setRack(QString());
    PanelPlateau->clearRack();
    plateau.plateau_init();
    PartieSauvee = true;
    courX = 8;
    courY = 8;
    horizontal = true;
    placeArrow(courX, courY);
    GroupBox_pioche->setWordRoom(kSize + 1 - courX);
    old_mot.clear();
    GroupBox_pioche->clearWordQuietly();
    GroupBox_pioche->Edit_def->clear();
    GroupBox_resultats->Edit_def2->clear();
    RangeLettres();
    restantes_.restantes_init(language_);
    affiche_restantes();
    boardChanged();
}

// ---------------------------------------------------------------- the rack and the bag

void TFormSoluce::Edit_piocheChange()
{
    pioche = GroupBox_pioche->rack().toUpper();
    if (pioche == pioche_avant)
        return;
    pioche_avant = pioche;
    preview_.clear();
    PanelPlateau->marks->setOutlines({});
    PanelPlateau->layOutRack(pioche, language_);
    abandonSearch();
    clearResults();
}

void TFormSoluce::pioche_lettres()
{
    const std::string drawn = drawBag_.pioche_lettres(pioche.toStdString());
    GroupBox_pioche->setRack(QString::fromStdString(drawn));
    showBag();
}

void TFormSoluce::showBag()
{
    QStringList names;
    for (const std::string& name : drawBag_.tiles())
        names << QString::fromStdString(name);
    pioche_memo->setPlainText(names.join(QLatin1Char('\n')));
}

void TFormSoluce::RangeLettres()
{
    PanelPlateau->RangeLettres();
    PanelPlateau->marks->setOutlines({});
    preview_.clear();
    GroupBox_resultats->Edit_def2->clear();
}

// ---------------------------------------------------------------- the search and the list

void TFormSoluce::clearResults()
{
    GroupBox_resultats->clear();
    StatusPanel1->clear();
    StatusPanel2->clear();
}

void TFormSoluce::Btn_chercherClick()
{
    if (!motrane::Rack(pioche.toStdString()).canSearch()) {
        inform(message(SolverMessage::NoLetters));
        GroupBox_pioche->Edit_pioche->setFocus();
        return;
    }
    if (!stop && !joue_auto) {
        // The button says "Arrêter": the search ends early and shows what it found.
        stop = true;
        GroupBox_Recherche->showSearching(false, language_);
        runner_->stop();
        return;
    }
    startSearch();
}

void TFormSoluce::startSearch()
{
    RangeLettres();
    clearResults();
    scoremax = 0;
    best_mot.clear();
    StatusPanel2->setText(message(SolverMessage::WordsFound) + QLatin1Char('0'));
    stop = false;
    GroupBox_Recherche->showSearching(true, language_);
    ProgressBar->setValue(0);
    const motrane::SearchRequest request{pioche.toStdString(), GroupBox_Recherche->lengthChoice(),
                                         language_ == motrane::Language::None ? motrane::Language::French : language_};
    runner_->start(plateau, request);
    waitingTimer_->start();
}

void TFormSoluce::searchFinished(const motrane::SearchResult& result)
{
    waitingTimer_->stop();
    ProgressBar->setValue(0);
    StatusPanel1->setText(message(SolverMessage::SearchComplete));
    if (!joue_auto) {
        GroupBox_Recherche->showSearching(false, language_);
        stop = true;
    }
    scoremax = result.scoremax;
    best_mot = result.best_mot;
    const int rows = static_cast<int>(result.rows.size());
    QString summary = message(SolverMessage::WordsFound) + QString::number(rows);
    if (rows > 0) {
        summary += message(SolverMessage::BestScore) + QString::number(scoremax) + message(SolverMessage::BestWord) +
                   QString::fromStdString(best_mot);
    }
    StatusPanel2->setText(summary);
    GroupBox_resultats->showSearchResult(result.rows);
    GroupBox_resultats->showWaiting(false);
    if (autoTurnRunning_)
        finishAutoTurn();
}

void TFormSoluce::abandonSearch()
{
    if (!runner_->searching())
        return;
    runner_->discard();
    showSearchIdle();
    if (autoTurnRunning_) {
        autoTurnRunning_ = false;
        endAutoPlay(false);
    }
}

void TFormSoluce::showSearchIdle()
{
    waitingTimer_->stop();
    stop = true;
    GroupBox_Recherche->showSearching(false, language_);
    GroupBox_resultats->showWaiting(false);
    ProgressBar->setValue(0);
}

void TFormSoluce::stopAll()
{
    if (joue_auto)
        endAutoPlay(false);
    autoTurnRunning_ = false;
    const bool searching = runner_->searching();
    runner_->cancel();
    if (searching)
        showSearchIdle();
}

void TFormSoluce::ListViewSelectItem(const Candidate& row)
{
    PanelPlateau->hideArrows();
    old_mot.clear();
    GroupBox_pioche->clearWordQuietly();
    RangeLettres();
    const auto tiles = motrane::previewTiles(plateau, pioche.toStdString(), row);
    if (!tiles)
        return;
    for (const motrane::PlacedTile& tile : *tiles) {
        const QString hint =
            motrane::tileValueHint(tile.letter, tile.blank, motrane::Board::premiumCode(tile.x, tile.y), language_);
        PanelPlateau->previewTile(tile.rackIndex, tile.x, tile.y, QChar(tile.letter), hint);
    }
    preview_ = *tiles;
    PanelPlateau->marks->setOutlines(motrane::wordsFormed(plateau, row, *tiles));
    GroupBox_resultats->Edit_def2->setText(QString::fromStdString(row.word));
}

void TFormSoluce::Btn_mot_choisiClick()
{
    const auto row = GroupBox_resultats->selectedRow();
    if (!row)
        return;
    mot = QString::fromStdString(row->word);
    const std::string rack = pioche.toStdString();
    const auto tiles = motrane::previewTiles(plateau, rack, *row);
    motrane::Board played = plateau;
    const auto left = motrane::place_lettres(played, rack, *row);
    if (!tiles || !left)
        return;
    for (const motrane::PlacedTile& tile : *tiles)
        CreerPion(tile.x, tile.y, tile.letter, tile.blank);
    RangeLettres();
    GroupBox_pioche->setRack(QString::fromStdString(*left));
    pioche_avant = pioche;
    PanelPlateau->hideArrows();
    boardChanged();
}

// ---------------------------------------------------------------- automatic play

void TFormSoluce::btn_autoClick()
{
    if (joue_auto) {
        // The turn under way still plays the best row its search found.
        endAutoPlay(false);
        if (runner_->searching())
            runner_->stop();
        return;
    }
    if (!FormCloseQuery())
        return;
    stop = false;
    score = 0;
    lbl_score->setText(message(SolverMessage::Score) + QLatin1Char('0'));
    Btn_viderClick();
    drawBag_.pioche_init();
    showBag();
    joue_auto = true;
    showAutoCaption();
    setGameControlsEnabled(false);
    autoTurn();
}

void TFormSoluce::autoTurn()
{
    if (!joue_auto)
        return;
    pioche_lettres();
    if (!motrane::Rack(pioche.toStdString()).canSearch()) {
        // Blanks alone: no search, nothing played, nothing scored.
        scoremax = 0;
        clearResults();
        finishAutoTurn();
        return;
    }
    autoTurnRunning_ = true;
    startSearch();
}

void TFormSoluce::finishAutoTurn()
{
    autoTurnRunning_ = false;
    const bool moved = GroupBox_resultats->selectedRow().has_value();
    Btn_mot_choisiClick();
    score += scoremax;
    lbl_score->setText(message(SolverMessage::Score) + QString::number(score));
    if (drawBag_.empty()) {
        endAutoPlay(true);
        return;
    }
    if (!joue_auto)
        return;
    // Nothing played with tiles still in the bag: every later turn would search the same full
    // rack on the same board again, so the game is over.
    if (!moved) {
        endAutoPlay(true);
        return;
    }
    QTimer::singleShot(kTurnPauseMs, this, &TFormSoluce::autoTurn);
}

void TFormSoluce::endAutoPlay(bool finished)
{
    const bool wasPlaying = joue_auto;
    stop = true;
    joue_auto = false;
    autoPlayedOnce_ = true;
    showAutoCaption();
    setGameControlsEnabled(true);
    if (!runner_->searching())
        GroupBox_Recherche->showSearching(false, language_);
    if (finished && wasPlaying)
        inform(message(SolverMessage::GameOver), motrane::MessageBoxes::Look::Plain);
}

void TFormSoluce::setGameControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Btn_mot_choisi, btn_open, btn_save, Btn_vider,
                                                            GroupBox_pioche, GroupBox_Recherche, PanelPlateau,
                                                            btn_tirage})
        control->setEnabled(enabled);
}

void TFormSoluce::showAutoCaption()
{
    const SolverMessage caption = joue_auto          ? SolverMessage::AutoPlayRunning
                                  : autoPlayedOnce_ ? SolverMessage::AutoPlayAgain
                                                    : SolverMessage::AutoPlayFirst;
    btn_auto->setText(message(caption));
}

// ---------------------------------------------------------------- saved games

void TFormSoluce::btn_saveClick()
{
    const QString chosen = files_.chooseSaveFile(motrane::GameFileKind::Motrane);
    if (!chosen.isEmpty())
        saveGame(chosen);
}

bool TFormSoluce::saveGame(const QString& file)
{
    const std::string text = motrane::SavedGame::affiche_memo(plateau);
    showMemo(text);
    const std::filesystem::path target = motrane::SavedGame::withExtension(file.toStdString());
    std::string error;
    if (!motrane::writeFileAtomically(target, text, error)) {
        inform(message(SolverMessage::SaveFailed).arg(QString::fromStdString(target.string())));
        return false;
    }
    PartieSauvee = true;
    files_.remember(QString::fromStdString(target.string()));
    return true;
}

void TFormSoluce::btn_openClick()
{
    // The file is chosen and read before the game on the board is put at stake: a cancelled
    // dialog or a refused file leaves the game as it was, unsaved if it was.
    const QString chosen = files_.chooseOpenFile(motrane::GameFileKind::Motrane);
    if (chosen.isEmpty())
        return;
    const auto loaded = readGame(chosen);
    if (!loaded || !FormCloseQuery())
        return;
    showLoadedGame(*loaded, chosen);
}

bool TFormSoluce::loadGame(const QString& file)
{
    const auto loaded = readGame(file);
    if (!loaded)
        return false;
    showLoadedGame(*loaded, file);
    return true;
}

std::optional<motrane::Board> TFormSoluce::readGame(const QString& file)
{
    const motrane::FileContents contents = motrane::readFileCarefully(file.toStdString(), motrane::kSavedGameByteLimit);
    if (!contents.ok()) {
        inform(message(readFailureMessage(contents.failure)).arg(file));
        return std::nullopt;
    }
    motrane::SavedGameError fault;
    auto loaded = motrane::SavedGame::read(contents.bytes, fault);
    if (!loaded)
        inform(message(SolverMessage::FileNotAGame).arg(file).arg(fault.line).arg(fault.column));
    return loaded;
}

void TFormSoluce::showLoadedGame(const motrane::Board& loaded, const QString& file)
{
    Btn_viderClick();
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (!loaded.isEmpty(x, y))
                CreerPion(x, y, loaded.letter(x, y), loaded.isBlank(x, y));
        }
    }
    showMemo(motrane::SavedGame::affiche_memo(plateau));
    boardChanged();
    PartieSauvee = true;
    files_.remember(file);
}

void TFormSoluce::showMemo(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    lines.remove(QLatin1Char('\r'));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    Memo1->setPlainText(lines);
}

bool TFormSoluce::FormCloseQuery()
{
    // Nothing may change the board while the question is asked: a running game or search ends.
    stopAll();
    if (PartieSauvee)
        return true;
    switch (messages_->askOrCancel(this, message(SolverMessage::UnsavedTitle), message(SolverMessage::UnsavedQuestion))) {
    case motrane::MessageBoxes::Answer::Yes:
        btn_saveClick();
        return PartieSauvee;
    case motrane::MessageBoxes::Answer::No:
        PartieSauvee = true;
        return true;
    case motrane::MessageBoxes::Answer::Cancel:
        break;
    }
    return false;
}

void TFormSoluce::DefinitionClick(const QString& word)
{
    if (word.size() < 2 || word.size() > 15)
        return;
    emit definitionRequested(word);
}

// ---------------------------------------------------------------- the window

void TFormSoluce::FormShow()
{
    GroupBox_Recherche->disableLengthInputs();
    GroupBox_pioche->Edit_pioche->setFocus();
    PartieSauvee = true;
    // The remaining letters start again from the full set, less the tiles on the board.
    restantes_.restantes_init(language_);
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (!plateau.isEmpty(x, y))
                restantes_.retire_restante(plateau.isBlank(x, y) ? '?' : plateau.letter(x, y));
        }
    }
    affiche_restantes();
    markRefusedWords();
}

void TFormSoluce::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        SkinResize();
        FormShow();
    }
}

void TFormSoluce::SkinResize() { motrane::SolverWindowLayout::arrangeForSkin(this); }

void TFormSoluce::closeEvent(QCloseEvent* event)
{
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
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopAll();
}

void TFormSoluce::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ProgressBar->resize(width() - 16, ProgressBar->height());
    StatusBarPioche->resize(width(), StatusBarPioche->height());
    StatusBar->resize(width(), StatusBar->height());
}
