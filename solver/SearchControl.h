#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

namespace motrane {

// How a caller keeps an eye on a running search: it may ask for a stop, and is called back
// at short intervals so that a window can process its events.
struct SearchControl {
    std::stop_token stop;
    // Called every `yieldInterval` or so with the share of the work done (0..1).
    std::function<void(double done)> yield;
    std::chrono::milliseconds yieldInterval{10};
};

}  // namespace motrane
