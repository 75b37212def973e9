#pragma once

#include <string>

#include <QObject>
#include <QString>

#include "texts/SolverMessages.h"

class QTimer;
class TFormSoluce;

namespace motrane {

class AutoPlayer;
class SearchRunner;
class SolverStatusArea;
struct SearchProgress;
struct SearchResult;

// The move search of the solver window, from its start to its end: the search group's button, the
// progress bar and the status line (the phase, the moves found so far and the best one) while it
// runs, the waiting panel once it has run a moment, then the candidate list and the summary. A search whose board or rack
// changed is dropped. The window keeps the state it shows (stop, scoremax, best_mot); automatic
// play hears of each search's end.
class SearchController : public QObject {
    Q_OBJECT

public:
    SearchController(TFormSoluce& window, SearchRunner& runner, AutoPlayer& autoPlayer, SolverStatusArea& status,
                     QObject* parent = nullptr);

    // "Chercher" once the rack can be searched: a search starts, or the running one is asked to
    // end early and shows what it found.
    void startOrStop();
    // Starts the search of the window's rack on its board, the list emptied and the preview put back.
    void start();
    // A search whose board or rack changed: its result is dropped and the window is idle again.
    void abandon();
    // The window shows no search running.
    void showIdle();
    // The candidate list and the search's status texts emptied.
    void clearResults();

private:
    void showProgress(const SearchProgress& where);
    void finished(const SearchResult& result);
    // " Mots trouvés: n", then the best score and word once a move is found.
    QString foundSummary(int found, int points, const std::string& word) const;
    QString message(SolverMessage id) const;

    TFormSoluce& window_;
    SearchRunner& runner_;
    AutoPlayer& auto_;
    SolverStatusArea& status_;
    QTimer* waitingTimer_;
};

}  // namespace motrane
