#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

#include "solver/SearchProgress.h"

namespace motrane {

// How a caller keeps an eye on a running search: it may ask for a stop, and is called back
// at short intervals so that a window can process its events and show where the search stands.
struct SearchControl {
    std::stop_token stop;
    // Called every `yieldInterval` or so, on the searching thread.
    std::function<void(const SearchProgress& progress)> yield;
    std::chrono::milliseconds yieldInterval{10};
};

}  // namespace motrane
