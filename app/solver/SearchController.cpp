// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include "app/solver/SearchController.h"

#include <QProgressBar>
#include <QTimer>

#include "app/ElidedLabel.h"
#include "app/solver/AutoPlayer.h"
#include "app/solver/CandidateList.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/SearchRunner.h"
#include "app/solver/SolverStatusArea.h"
#include "solver/SearchProgress.h"

namespace motrane {

namespace {
// A search shorter than this ends before the waiting panel would show.
constexpr int kWaitingPanelDelayMs = 150;
}  // namespace

SearchController::SearchController(TFormSoluce& window, SearchRunner& runner, AutoPlayer& autoPlayer,
                                   SolverStatusArea& status, QObject* parent)
    : QObject(parent)
    , window_(window)
    , runner_(runner)
    , auto_(autoPlayer)
    , status_(status)
    , waitingTimer_(new QTimer(this))
{
    // start() arms this single-shot timer, and finished() and showIdle() stop it. When it fires it
    // shows the waiting panel only if the runner still searches, so a search that ends within 150
    // ms never shows it.
    waitingTimer_->setSingleShot(true);
    waitingTimer_->setInterval(kWaitingPanelDelayMs);
    connect(&runner_, &SearchRunner::finished, this, &SearchController::finished);
    connect(&runner_, &SearchRunner::progress, this, &SearchController::showProgress);
    connect(waitingTimer_, &QTimer::timeout, this, [this] {
        if (runner_.searching())
            window_.GroupBox_resultats->showWaiting(true);
    });
}

void SearchController::startOrStop()
{
    // A press stops the search only when a search runs and automatic play does not; every other
    // press starts a new search.
    if (!window_.stop && !window_.joue_auto) {
        // The button says "Arrêter": the search ends early and shows what it found.
        window_.stop = true;
        window_.GroupBox_Recherche->showSearching(false, window_.language());
        runner_.stop();
        return;
    }
    start();
}

void SearchController::start()
{
    const Language language = window_.language();
    // The rack tiles go back to the rack before the list is cleared, so no row stays previewed on
    // the board.
    window_.RangeLettres();
    clearResults();
    // The best score and word are reset, so the status and automatic play never see those of the
    // previous search.
    window_.scoremax = 0;
    window_.best_mot.clear();
    status_.StatusPanel2->setText(message(SolverMessage::WordsFound) + QLatin1Char('0'));
    window_.stop = false;
    window_.GroupBox_Recherche->showSearching(true, language);
    status_.ProgressBar->setValue(0);
    // The request is built from the rack text, the length choice and the language, and a language
    // of None is searched as French.
    const SearchRequest request{window_.pioche.toStdString(), window_.GroupBox_Recherche->lengthChoice(),
                                language == Language::None ? Language::French : language};
    runner_.start(window_.plateau, request);
    waitingTimer_->start();
}

void SearchController::finished(const SearchResult& result)
{
    const Language language = window_.language();
    waitingTimer_->stop();
    status_.ProgressBar->setValue(0);
    status_.StatusPanel1->setText(message(SolverMessage::SearchComplete) +
                                  (result.indexNotKept ? message(SolverMessage::IndexNotKept) : QString()));
    // During automatic play the search button and the stop flag stay as they are; the automatic
    // turn is told of the end below.
    if (!window_.joue_auto) {
        window_.GroupBox_Recherche->showSearching(false, language);
        window_.stop = true;
    }
    window_.scoremax = result.scoremax;
    window_.best_mot = result.best_mot;
    status_.StatusPanel2->setText(foundSummary(result.found, window_.scoremax, window_.best_mot));
    window_.GroupBox_resultats->showSearchResult(result.rows);
    window_.GroupBox_resultats->showWaiting(false);
    // Only a turn that automatic play is running hears the result, given the best score, and only
    // after the list shows the rows.
    if (auto_.turnRunning())
        auto_.searchEnded(window_.scoremax);
}

void SearchController::showProgress(const SearchProgress& where)
{
    QProgressBar* bar = status_.ProgressBar;
    // `done` is scaled by the bar's maximum: with done at 0.25 and a maximum of 100, the bar shows
    // 25.
    bar->setValue(static_cast<int>(where.done * bar->maximum()));
    // The phase picks the message, and the word length being searched fills its placeholder.
    const SolverMessage phase = where.phase == SearchPhase::CrossingWords ? SolverMessage::SearchingCrossing
                                                                           : SolverMessage::SearchingWhole;
    status_.StatusPanel1->setText(message(phase).arg(where.length));
    status_.StatusPanel2->setText(foundSummary(where.found, where.scoremax, where.best_mot));
}

QString SearchController::foundSummary(int found, int points, const std::string& word) const
{
    // With 0 words found the summary ends at "0"; with 3 found it goes on with the best points and
    // the word that first reached them.
    QString summary = message(SolverMessage::WordsFound) + QString::number(found);
    if (found > 0) {
        summary += message(SolverMessage::BestScore) + QString::number(points) + message(SolverMessage::BestWord) +
                   QString::fromStdString(word);
    }
    return summary;
}

QString SearchController::message(SolverMessage id) const
{
    return QString::fromUtf8(solverMessage(id, window_.language()));
}

void SearchController::abandon()
{
    // With no search running, nothing changes. Otherwise the runner discards the search, the
    // window goes back to idle and automatic play is told its turn was abandoned.
    if (!runner_.searching())
        return;
    runner_.discard();
    showIdle();
    auto_.turnAbandoned();
}

void SearchController::showIdle()
{
    // Puts the controls back as finished() does, but shows no result and leaves the candidate list
    // as it is.
    waitingTimer_->stop();
    window_.stop = true;
    window_.GroupBox_Recherche->showSearching(false, window_.language());
    window_.GroupBox_resultats->showWaiting(false);
    status_.ProgressBar->setValue(0);
}

void SearchController::clearResults()
{
    // Empties the candidate list and the status bar's search texts.
    window_.GroupBox_resultats->clear();
    status_.clearSearchTexts();
}

}  // namespace motrane
