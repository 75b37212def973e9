#pragma once

namespace motrane::cli {

inline constexpr const char* kGcgUsage = "usage: motrane-cli gcg FILE [--list ODS|SOW|TWL]\n";

// motrane-cli gcg: replays a GCG game file and compares its scores with ours (exit status 0 when
// all agree, 1 when some differ, 2 when the file cannot be read).
int runGcg(int argc, char** argv);

}  // namespace motrane::cli
