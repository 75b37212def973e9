/*
 * Gives the subcommands their shared command-line handling. parseOptions splits argv into named
 * options and positionals. Helpers turn those into the program folder, the data places, the word
 * list name and a game seed. listOption and parseSeed print their own stderr messages and return
 * nullopt, so callers only return the usage status.
 */
#include "CliOptions.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <system_error>

namespace motrane::cli {

std::optional<std::string> CliOptions::get(const std::string& name) const
{
    auto it = named.find(name);
    if (it == named.end())
        return std::nullopt;
    return it->second;
}

std::optional<CliOptions> parseOptions(int argc, char** argv, int first, const std::vector<std::string>& valued,
                                       std::string& error)
{
    CliOptions options;
    for (int i = first; i < argc; ++i) {
        std::string arg = argv[i];
        // Only arguments starting with -- and longer than two characters are options, so a bare --
        // and single-dash arguments stay positional. Both --name=value and --name value work.
        // Every listed option takes a value, so the next argument is consumed even if it starts
        // with --.
        if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            std::string name = arg.substr(2);
            std::string value;
            const auto eq = name.find('=');
            const bool inlineValue = eq != std::string::npos;
            if (inlineValue) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
            if (std::find(valued.begin(), valued.end(), name) == valued.end()) {
                error = "unknown option --" + name;
                return std::nullopt;
            }
            if (!inlineValue) {
                if (i + 1 >= argc) {
                    error = "option --" + name + " needs a value";
                    return std::nullopt;
                }
                value = argv[++i];
            }
            // A repeated option keeps its last value.
            options.named[name] = value;
        } else {
            options.positional.push_back(arg);
        }
    }
    return options;
}

std::filesystem::path programDir(const CliOptions& options)
{
    if (auto dir = options.get("dir"))
        return *dir;
    std::error_code ec;
    // /proc/self/exe exists on Linux; when it cannot be read, the current folder is used instead.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path();
    return exe.parent_path();
}

Places places(const CliOptions& options) { return Places::decide(programDir(options)); }

std::optional<std::string> listOption(const CliOptions& options)
{
    auto list = options.get("list");
    if (!list) {
        std::cerr << "motrane-cli: --list ODS|SOW|TWL is required\n";
        return std::nullopt;
    }
    if (*list != "ODS" && *list != "SOW" && *list != "TWL") {
        std::cerr << "motrane-cli: unknown word list '" << *list << "' (expected ODS, SOW or TWL)\n";
        return std::nullopt;
    }
    return list;
}

std::optional<std::uint64_t> parseSeed(const std::string& text, const char* command)
{
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars refuses any sign for an unsigned type, and it refuses leading spaces and values
    // above 2^64-1. The end check refuses trailing text such as "12x". Example: "007" gives 7.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        std::cerr << "motrane-cli " << command << ": --seed takes a whole number from 0 to 18446744073709551615, not '"
                  << text << "'\n";
        return std::nullopt;
    }
    return value;
}

}  // namespace motrane::cli
