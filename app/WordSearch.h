#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>

#include "lexicon/LetterValues.h"

class TfMain;

namespace motrane {

class WordFinder;
class WordLists;
struct FinderResult;

// The main window's word search: "Lancer la recherche" reads the query panel, walks the word
// lists in time-budget slices (the window repaints and takes clicks between them) and fills the
// result tabs and the status bar; clicked again it stops the search.
class WordSearch : public QObject {
    Q_OBJECT

public:
    WordSearch(TfMain& window, const WordLists& lists);
    ~WordSearch() override;

    // Starts a search, or stops the one running.
    void btnLancerRechClick();
    // Ends the running state of a search (and asks the search to stop).
    void stop_recherche();
    // Builds the finder's tables for the lists just loaded, so that the first search need not.
    void prepare();
    // A search is walking the word lists (also while a stopped one finishes its current length).
    bool searching() const { return searching_; }
    // How long a search walks the lists before the window repaints and takes clicks again.
    void setYieldInterval(std::chrono::milliseconds interval) { yieldInterval_ = interval; }
    // Writes the totals of the last search again in `language`.
    void retranslate(Language language);

private:
    void runSearch();
    void showProgress(const FinderResult& sofar);

    // The totals of the last search, written again in the language of a language switch.
    struct Totals {
        int count = 0;
        QString best;
        int score = 0;
    };

    TfMain& window_;
    std::unique_ptr<WordFinder> finder_;
    std::optional<Totals> lastTotals_;
    std::stop_source stop_;
    std::chrono::milliseconds yieldInterval_{16};
    bool searching_ = false;
    bool again_ = false;  // a search asked for while a stopped one was finishing
    int shownCount_ = 0;  // the number of words the status bar shows
};

}  // namespace motrane
