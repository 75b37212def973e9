#pragma once

#include <string>
#include <vector>

namespace motrane::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs motrane-cli with `arguments` (already quoted for the shell) and captures its outputs.
// `environment` (for env(1), already quoted) changes its environment: "-u XDG_DATA_HOME HOME=/x".
CliRun runCli(const std::string& arguments, const std::string& environment = {});

// Quotes one argument for the shell.
std::string shellQuote(const std::string& text);

// The lines of an output, without their line ends.
std::vector<std::string> lines(const std::string& text);

// The fields of one output line, split at tabs.
std::vector<std::string> fields(const std::string& line);

// The folder of the small test word lists (holds Dicos/).
std::string miniDir();

}  // namespace motrane::test
