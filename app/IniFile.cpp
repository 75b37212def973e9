#include "app/IniFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <strings.h>

namespace motrane {

namespace {

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool isSectionHeader(const std::string& line, std::string& name)
{
    const std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    name = trim(t.substr(1, t.size() - 2));
    return true;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

bool IniFile::load()
{
    lines_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec))
        return true;
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines_.push_back(line);
    }
    return true;
}

IniFile::Location IniFile::find(const std::string& section, const std::string& key) const
{
    Location where;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        std::string name;
        if (isSectionHeader(lines_[i], name)) {
            if (inSection) {
                where.sectionEnd = i;
                return where;
            }
            inSection = sameName(name, section);
            if (inSection)
                where.sectionLine = i;
            continue;
        }
        if (!inSection)
            continue;
        const auto eq = lines_[i].find('=');
        if (eq != std::string::npos && where.keyLine < 0 && sameName(trim(lines_[i].substr(0, eq)), key))
            where.keyLine = i;
    }
    if (inSection)
        where.sectionEnd = static_cast<int>(lines_.size());
    return where;
}

std::string IniFile::readString(const std::string& section, const std::string& key, const std::string& fallback) const
{
    const Location where = find(section, key);
    if (where.keyLine < 0)
        return fallback;
    const std::string& line = lines_[where.keyLine];
    return trim(line.substr(line.find('=') + 1));
}

int IniFile::readInteger(const std::string& section, const std::string& key, int fallback) const
{
    const std::string text = readString(section, key, "");
    if (text.empty())
        return fallback;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX)
        return fallback;
    return static_cast<int>(value);
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string line = key + "=" + value;
    const Location where = find(section, key);
    if (where.keyLine >= 0) {
        lines_[where.keyLine] = line;
        return;
    }
    if (where.sectionLine < 0) {
        if (!lines_.empty() && !trim(lines_.back()).empty())
            lines_.emplace_back();
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
        return;
    }
    // After the section's last non-empty line, so that blank separators stay between sections.
    int at = where.sectionEnd;
    while (at - 1 > where.sectionLine && trim(lines_[at - 1]).empty())
        --at;
    lines_.insert(lines_.begin() + at, line);
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value)
{
    writeString(section, key, std::to_string(value));
}

bool IniFile::save() const
{
    std::filesystem::path temporary = path_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        for (const std::string& line : lines_)
            out << line << "\r\n";
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path_, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace motrane
