#pragma once

#include <string>

namespace motrane::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs motrane-cli with `arguments` (already quoted for the shell) and captures its outputs.
CliRun runCli(const std::string& arguments);

// Quotes one argument for the shell.
std::string shellQuote(const std::string& text);

// The folder of the small test word lists (holds Dicos/).
std::string miniDir();

}  // namespace motrane::test
