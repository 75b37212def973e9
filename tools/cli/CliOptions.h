#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lexicon/Places.h"

namespace motrane::cli {

// Exit statuses shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNegative = 1;
inline constexpr int kExitUsage = 2;

// "--name value" pairs and the remaining positional arguments of one subcommand.
struct CliOptions {
    std::map<std::string, std::string> named;
    std::vector<std::string> positional;

    std::optional<std::string> get(const std::string& name) const;
};

// Parses argv[first..]; `valued` lists the options that take a value. On error returns
// nullopt and writes the reason to `error`.
std::optional<CliOptions> parseOptions(int argc, char** argv, int first, const std::vector<std::string>& valued,
                                       std::string& error);

// The folder holding Dicos/: --dir when given, else the folder of the running executable.
std::filesystem::path programDir(const CliOptions& options);

// The places of the program in programDir(options): its bundled data, and the user's files
// beside it (portable) or in the user's folders (installed), as the windows decide them.
Places places(const CliOptions& options);

// "ODS", "SOW" or "TWL" from --list; nullopt (with a message on stderr) otherwise.
std::optional<std::string> listOption(const CliOptions& options);

// The game number given to --seed, a whole number from 0 to 2^64 - 1; nullopt, with a message on
// stderr naming `command`, for any other text.
std::optional<std::uint64_t> parseSeed(const std::string& text, const char* command);

}  // namespace motrane::cli
