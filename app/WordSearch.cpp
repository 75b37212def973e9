/*
 * Runs word searches from the main window's query. btnLancerRechClick starts a search or stops the
 * running one. runSearch calls WordFinder::search and waits for its result, pumping the event loop
 * in the yield callback so the window stays live and a click can request a stop through a
 * std::stop_source. window_.stop is true while no search runs. searching_ and again_ handle a
 * click that comes after a stop but before the search has returned.
 */
#include "app/WordSearch.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

#include "app/Motrane_main.h"
#include "app/finder/QueryPanel.h"
#include "app/finder/ResultTabs.h"
#include "app/finder/WordCheckGroup.h"
#include "finder/WordFinder.h"
#include "texts/FinderTexts.h"

namespace motrane {

namespace {

QString wordText(const std::string& word)
{
    // Words are bytes, read as Latin-1 characters.
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

}  // namespace

WordSearch::WordSearch(TfMain& window, const WordLists& lists)
    : QObject(&window), window_(window), finder_(std::make_unique<WordFinder>(lists))
{
}

WordSearch::~WordSearch() = default;

void WordSearch::prepare() { finder_->prepare(); }

void WordSearch::btnLancerRechClick()
{
    // stop false means a search is running: this click stops it.
    if (!window_.stop) {
        stop_recherche();
        return;
    }
    if (searching_) {
        // A stopped search is still finishing its length: start again once it has.
        again_ = true;
        return;
    }
    QueryPanel* query = window_.query;
    const Language lang = window_.language();
    const bool compact = window_.Onglets1->isChecked();
    // An empty query starts nothing: it asks for letters, focuses the letter edit and stays idle.
    if (query->isEmpty()) {
        window_.StatusBar1->setText(finderText::enterLetters(lang));
        if (compact)
            window_.PageControl3->setCurrentIndex(0);
        query->Edit2->setFocus();
        window_.stop = true;
        return;
    }
    if (compact)
        window_.PageControl3->setCurrentIndex(5);
    window_.results->clear();

    window_.stop = false;
    query->btnLancerRech->setText(finderText::stopCaption(lang));
    query->btnLancerRech->setToolTip(finderText::stopHint(lang));
    query->btnLancerRech->setFocus();
    query->setGroupsEnabled(false);
    window_.wordCheck->setEnabled(false);
    window_.Langue1->setEnabled(false);
    // Repainted now, because the search keeps control until it returns.
    window_.StatusBar1->repaint();
    runSearch();
}

void WordSearch::runSearch()
{
    const Language lang = window_.language();
    searching_ = true;
    // A fresh stop source for each search, so an earlier stop request does not end this one.
    stop_ = std::stop_source();
    // Reset so that the first progress report writes the status panels.
    shownCount_ = 0;
    FinderControl control;
    control.stop = stop_.get_token();
    control.yieldInterval = yieldInterval_;
    // Called every yieldInterval_; processEvents lets clicks, including a stop or a new start, run
    // inside the search.
    control.yield = [this](const FinderResult& sofar) {
        showProgress(sofar);
        QCoreApplication::processEvents();
    };
    // After each word length, the rows just shown are sorted by score.
    control.lengthDone = [this](int, const FinderResult& sofar) {
        showProgress(sofar);
        window_.results->sortLatestByScore();
    };
    const FinderQuery asked = window_.query->query(lang);
    window_.results->setQuery(asked);
    const FinderResult result = finder_->search(asked, control);

    window_.StatusBar1->setText(finderText::searchComplete(lang));
    lastTotals_ = Totals{result.compteurtot, wordText(result.bestWord), result.bestScore};
    retranslate(lang);
    window_.StatusBar1->repaint();
    // Restores the start button and the controls. Asking the finished search to stop has no effect
    // on it.
    stop_recherche();
    window_.results->showFirstTab();
    window_.stop = true;
    searching_ = false;
    window_.Langue1->setEnabled(true);

    // A close asked for meanwhile comes first; otherwise a search asked for meanwhile starts.
    // A refused close drops that search too, so that none is left pending for a later search.
    const bool again = std::exchange(again_, false);
    // Queued, so the new search starts after this one has fully returned, not nested inside it.
    if (!window_.closeIfAsked() && again)
        QMetaObject::invokeMethod(this, &WordSearch::btnLancerRechClick, Qt::QueuedConnection);
}

void WordSearch::showProgress(const FinderResult& sofar)
{
    window_.results->showRows(sofar);
    // The status panels change only when words were found since they were last written.
    if (sofar.compteurtot == shownCount_)
        return;
    shownCount_ = sofar.compteurtot;
    const Language lang = window_.language();
    window_.StatusBar1->setText(finderText::searching(sofar.lastLength, lang));
    window_.StatusBar2->setText(finderText::totals(sofar.compteurtot, wordText(sofar.bestWord), sofar.bestScore, lang));
}

void WordSearch::stop_recherche()
{
    stop_.request_stop();
    window_.stop = true;
    const Language lang = window_.language();
    QueryPanel* query = window_.query;
    query->btnLancerRech->setText(finderText::startCaption(lang));
    query->btnLancerRech->setToolTip(finderText::startHint(lang));
    query->setGroupsEnabled(true);
    window_.wordCheck->setEnabled(true);
    window_.PageControl3->setEnabled(true);
}

void WordSearch::retranslate(Language language)
{
    // The totals of the last search are a result, not a typed value: they speak the new language.
    if (lastTotals_)
        window_.StatusBar2->setText(finderText::totals(lastTotals_->count, lastTotals_->best, lastTotals_->score, language));
}

}  // namespace motrane
