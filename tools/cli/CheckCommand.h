#pragma once

namespace motrane::cli {

inline constexpr const char* kCheckUsage = "usage: motrane-cli check [--dir DIR] --list ODS|SOW|TWL WORD\n";

// motrane-cli check: is WORD in the word list? (exit status 0 or 1)
int runCheck(int argc, char** argv);

}  // namespace motrane::cli
