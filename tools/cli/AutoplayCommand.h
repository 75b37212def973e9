#pragma once

namespace motrane::cli {

// motrane-cli autoplay [--dir DIR] --list ODS|SOW|TWL [--seed N]
int runAutoplay(int argc, char** argv);

}  // namespace motrane::cli
