#pragma once

namespace motrane::cli {

inline constexpr const char* kAutoplayUsage = "usage: motrane-cli autoplay [--dir DIR] --list ODS|SOW|TWL [--seed N]\n";

// motrane-cli autoplay: a game played alone from the draw bag.
int runAutoplay(int argc, char** argv);

}  // namespace motrane::cli
