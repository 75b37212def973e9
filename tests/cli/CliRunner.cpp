/*
 * Runs the command-line program through the shell, sending stdout and stderr to files named after
 * this process, then reads them back. The helpers quote arguments for the shell and split outputs
 * into lines and tab fields.
 */
#include "CliRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace motrane::test {

namespace {
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

std::string shellQuote(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        // Inside single quotes only the quote itself is special, so it closes the quote, adds an
        // escaped quote and reopens: it's becomes 'it'\''s'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        out.push_back(line.substr(start, tab - start));
    // The text after the last tab is always a field: "a\tb\t" gives "a", "b" and "".
    out.push_back(line.substr(start));
    return out;
}

std::string miniDir() { return std::string(MOTRANE_TEST_DATA) + "/mini"; }

CliRun runCli(const std::string& arguments, const std::string& environment)
{
    const std::string base = "/tmp/motrane-cli-test-" + std::to_string(::getpid());
    const std::string outPath = base + ".out", errPath = base + ".err";
    const std::string command = (environment.empty() ? std::string() : "env " + environment + " ") +
                                std::string(MOTRANE_CLI) + " " + arguments + " >" + outPath + " 2>" + errPath +
                                " </dev/null";
    CliRun run;
    const int raw = std::system(command.c_str());
    // A run ended by a signal gets status -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

}  // namespace motrane::test
