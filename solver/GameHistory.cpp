#include "solver/GameHistory.h"

#include <algorithm>

namespace motrane {

namespace {
// Whether `longer` holds every entry of `shorter`, in order, and maybe more after them.
bool extends(const GameRecord& longer, const GameRecord& shorter)
{
    const auto& a = longer.entries();
    const auto& b = shorter.entries();
    return a.size() >= b.size() && std::equal(b.begin(), b.end(), a.begin());
}
}  // namespace

GameHistory::GameHistory(GameState start, std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1))
{
    reset(std::move(start));
}

void GameHistory::reset(GameState start)
{
    steps_.clear();
    steps_.push_back(Step{StepKind::Start, std::move(start)});
    current_ = 0;
}

void GameHistory::push(StepKind kind, GameState after)
{
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, steps_.end());
    steps_.push_back(Step{kind, std::move(after)});
    // The start counts as a state kept but not as a step.
    while (steps_.size() > capacity_ + 1)
        steps_.pop_front();
    current_ = steps_.size() - 1;
}

void GameHistory::amend(GameState after)
{
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, steps_.end());
    steps_[current_].state = std::move(after);
}

StepKind GameHistory::undoKind() const { return canUndo() ? steps_[current_].kind : StepKind::Start; }

StepKind GameHistory::redoKind() const { return canRedo() ? steps_[current_ + 1].kind : StepKind::Start; }

const GameState& GameHistory::undo()
{
    if (canUndo())
        --current_;
    return current();
}

const GameState& GameHistory::redo()
{
    if (canRedo())
        ++current_;
    return current();
}

const GameState& GameHistory::goTo(std::size_t index)
{
    if (index < steps_.size())
        current_ = index;
    return current();
}

std::size_t GameHistory::viewEnd() const
{
    std::size_t end = current_;
    while (end + 1 < steps_.size() && extends(steps_[end + 1].state.record, steps_[end].state.record))
        ++end;
    return end;
}

const GameRecord& GameHistory::recordInView() const { return steps_[viewEnd()].state.record; }

std::optional<std::size_t> GameHistory::stepAfterEntry(std::size_t entry) const
{
    std::size_t step = viewEnd();
    if (steps_[step].state.record.size() <= entry)
        return std::nullopt;
    // Back through the steps that still hold the entry, as long as each extends the one before.
    while (step > 0 && steps_[step - 1].state.record.size() > entry &&
           extends(steps_[step].state.record, steps_[step - 1].state.record))
        --step;
    // The oldest step kept may hold the entry from before the history's start.
    if (step == 0 && steps_[0].state.record.size() > entry)
        return std::nullopt;
    return step;
}

}  // namespace motrane
