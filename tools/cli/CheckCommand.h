#pragma once

namespace motrane::cli {

// motrane-cli check [--dir DIR] --list ODS|SOW|TWL WORD
int runCheck(int argc, char** argv);

}  // namespace motrane::cli
