#pragma once

namespace motrane::cli {

inline constexpr const char* kAutoplayUsage =
    "usage: motrane-cli autoplay [--dir DIR] --list ODS|SOW|TWL [--seed N] [--gcg FILE]\n";

// motrane-cli autoplay: a game played alone from the draw bag; --gcg also writes it as a GCG file.
int runAutoplay(int argc, char** argv);

}  // namespace motrane::cli
