#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

#include "finder/FinderResult.h"

namespace motrane {

// How a caller keeps an eye on a running word search. Every member may be left empty.
struct FinderControl {
    // A stop request ends the search at the end of the length being walked.
    std::stop_token stop;
    // Called every `yieldInterval` or so with the rows found so far, so that a window can show
    // them and process its events.
    std::function<void(const FinderResult& sofar)> yield;
    // Called after the walk of each length's list, before that length's rows are sorted by score.
    std::function<void(int length, const FinderResult& sofar)> lengthDone;
    std::chrono::milliseconds yieldInterval{5};
};

}  // namespace motrane
