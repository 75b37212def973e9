/*
 * Runs searches on one std::jthread, telling them apart by tickets: each start takes a new ticket
 * and makes it the awaited one. A start while a thread still runs asks it to stop and parks the
 * job in pending_, which ended launches once the old thread reports. Progress and results are
 * posted to this object's thread by queued calls and emitted only while their ticket is still
 * awaited_, so a discarded or superseded search never reaches the window.
 */
#include "app/solver/SearchRunner.h"

#include <QMetaObject>

#include "lexicon/WordLists.h"

namespace motrane {

SearchRunner::SearchRunner(const WordLists& lists, QObject* parent)
    : QObject(parent)
    , search_(lists)
{
}

SearchRunner::~SearchRunner() { cancel(); }

void SearchRunner::start(const Board& board, const SearchRequest& request)
{
    // Tickets start at 1 and only grow, so an old thread's report can never match a newer search.
    const std::uint64_t ticket = nextTicket_++;
    awaited_ = ticket;
    Job job{board, request, ticket};
    if (workerTicket_) {
        // The search before ends first (it was stopped or discarded, or is stopped now).
        worker_.request_stop();
        // A later start made before the thread ends replaces this pending job; only the newest
        // runs.
        pending_ = std::move(job);
        return;
    }
    launch(std::move(job));
}

void SearchRunner::launch(Job job)
{
    // The old thread has already reported here; joining it first keeps the jthread assignment from
    // stopping and joining it implicitly.
    if (worker_.joinable())
        worker_.join();
    workerTicket_ = job.ticket;
    worker_ = std::jthread([this, job = std::move(job)](std::stop_token stop) {
        SearchControl control;
        control.stop = stop;
        control.yieldInterval = interval_;
        const std::uint64_t ticket = job.ticket;
        control.yield = [this, ticket](const SearchProgress& where) {
            // The observer runs on the search thread, not the window's.
            if (observer_)
                observer_(where.done);
            QMetaObject::invokeMethod(
                this, [this, ticket, where] {
                    // Checked on the window's thread when the call is delivered, so progress of a
                    // search dropped meanwhile is ignored.
                    if (awaited_ == ticket)
                        emit progress(where);
                },
                Qt::QueuedConnection);
        };
        SearchResult result = search_.search(job.board, job.request, control);
        QMetaObject::invokeMethod(
            this, [this, ticket, result = std::move(result)]() mutable { ended(ticket, std::move(result)); },
            Qt::QueuedConnection);
    });
}

void SearchRunner::ended(std::uint64_t ticket, SearchResult result)
{
    // A thread that wait() has joined already reports too: nothing is left to do for it.
    if (workerTicket_ != ticket)
        return;
    workerTicket_.reset();
    if (worker_.joinable())
        worker_.join();
    if (pending_) {
        Job next = std::move(*pending_);
        pending_.reset();
        launch(std::move(next));
    }
    // When start replaced this search, awaited_ holds the newer ticket and no finished is emitted
    // for the old result.
    if (awaited_ == ticket) {
        awaited_.reset();
        emit finished(result);
    }
}

void SearchRunner::stop()
{
    if (workerTicket_)
        worker_.request_stop();
}

void SearchRunner::discard()
{
    awaited_.reset();
    pending_.reset();
    if (workerTicket_)
        worker_.request_stop();
}

void SearchRunner::cancel()
{
    discard();
    // Blocks until the thread has left the search.
    if (worker_.joinable())
        worker_.join();
    workerTicket_.reset();
    pending_.reset();
}

void SearchRunner::setPauseObserver(std::function<void(double)> observer, std::chrono::milliseconds interval)
{
    observer_ = std::move(observer);
    interval_ = interval;
}

}  // namespace motrane
