#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include <QObject>

#include "solver/Board.h"
#include "solver/MoveSearch.h"
#include "solver/SearchProgress.h"
#include "solver/SearchRequest.h"
#include "solver/SearchResult.h"

namespace motrane {

class WordLists;

// Runs the move search on a thread of its own, so that the window stays live and its stop button
// works; the result comes back on the window's thread. One search runs at a time: a search asked
// for while another still ends waits for it.
class SearchRunner : public QObject {
    Q_OBJECT

public:
    explicit SearchRunner(const WordLists& lists, QObject* parent = nullptr);
    ~SearchRunner() override;

    // Searches `board` for `request`; finished() brings the result unless it is discarded first.
    void start(const Board& board, const SearchRequest& request);
    // Asks the running search to end early; it still brings the rows found until then.
    void stop();
    // Ends the running search early and drops its result: nothing comes back.
    void discard();
    // Discards any search and waits until its thread has ended (before the word lists change).
    void cancel();
    // The search itself, for work on the window's thread (a duplicate game's turns): a search
    // running is cancelled first. The caller starts none here while it uses it.
    MoveSearch& searchHere()
    {
        cancel();
        return search_;
    }
    // A search was started and its result has not come back or been discarded.
    bool searching() const { return awaited_.has_value(); }
    // The search thread has not reported its end yet (its result may be one that is dropped).
    bool threadRunning() const { return workerTicket_.has_value(); }

    // The largest index image read or written (see MoveSearch); to be set while no search runs.
    void setImageByteLimit(std::uintmax_t bytes) { search_.setImageByteLimit(bytes); }

    // For tests: `observer` runs on the search thread at each pause of the search, which pauses
    // every `interval` of work.
    void setPauseObserver(std::function<void(double done)> observer, std::chrono::milliseconds interval);

signals:
    // Where the awaited search stands, at its pauses.
    void progress(const motrane::SearchProgress& progress);
    void finished(const motrane::SearchResult& result);

private:
    struct Job {
        Board board;
        SearchRequest request;
        std::uint64_t ticket;
    };
    void launch(Job job);
    void ended(std::uint64_t ticket, SearchResult result);

    MoveSearch search_;
    std::jthread worker_;
    std::optional<std::uint64_t> workerTicket_;  // the search the thread runs, until it is joined
    std::optional<Job> pending_;
    std::optional<std::uint64_t> awaited_;  // the ticket of the search whose result is wanted
    std::uint64_t nextTicket_ = 1;
    std::function<void(double)> observer_;
    std::chrono::milliseconds interval_{20};
};

}  // namespace motrane
