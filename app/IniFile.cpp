/*
 * Keeps an INI file as its plain list of lines rather than a parsed model, so reads search those
 * lines, writes edit them in place, and everything else survives a round trip. load() or parse()
 * fills the lines. find() locates a section's header, the first matching key inside it and the
 * section's end, and the read and write methods build on that location. save() writes text() back
 * whole. Section and key names match without regard to ASCII case.
 */
#include "app/IniFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "lexicon/AtomicFile.h"
#include "lexicon/FileReader.h"

namespace motrane {

namespace {

std::string_view trim(std::string_view s)
{
    // Only spaces and tabs count as blanks, and a line of nothing but blanks trims to empty.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Names compare without regard to ASCII case, byte for byte: a NUL byte is a byte like another.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, so the bytes of non-ASCII letters must match exactly.
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

bool isSectionHeader(std::string_view line, std::string_view& name)
{
    const std::string_view t = trim(line);
    // "[]" still counts as a header and gives an empty name, while "[ x ]" gives "x".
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
    const FileContents contents = readFileCarefully(path_, kConfigurationByteLimit);
    // A missing file is a success with no lines, so the first save() creates it.
    if (contents.failure == ReadFailure::Missing)
        return true;
    if (!contents.ok())
        return false;
    parse(contents.bytes);
    return true;
}

void IniFile::parse(std::string_view text)
{
    lines_.clear();
    std::size_t start = 0;
    // Empty text gives no lines. A final LF adds no empty line after it: "a\n" gives one line, and
    // "a\n\nb" gives three.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only one trailing CR is removed; a CR anywhere else stays in the line.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

std::string IniFile::text() const
{
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        // Every line gets CR LF, the last one too, so parse() followed by text() turns LF endings
        // into CR LF and adds a break to a file that ends without one.
        text += "\r\n";
    }
    return text;
}

IniFile::Location IniFile::find(const std::string& section, const std::string& key) const
{
    Location where;
    bool inSection = false;
    // The first section with a matching name wins, and the scan stops at the next header, so a
    // later section of the same name is never searched.
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        std::string_view name;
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
        const std::string_view line = lines_[i];
        const auto eq = line.find('=');
        // Lines without "=" never match; once a key is found, later lines with the same key are
        // ignored, but the scan goes on to find the section's end.
        if (eq != std::string_view::npos && where.keyLine < 0 && sameName(trim(line.substr(0, eq)), key))
            where.keyLine = i;
    }
    // A matching section that runs to the end of the file ends at lines_.size().
    if (inSection)
        where.sectionEnd = static_cast<int>(lines_.size());
    return where;
}

std::string IniFile::readString(const std::string& section, const std::string& key, const std::string& fallback) const
{
    const Location where = find(section, key);
    if (where.keyLine < 0)
        return fallback;
    const std::string_view line = lines_[where.keyLine];
    // The value is everything after the first "=", trimmed: "a = b=c" reads as "b=c".
    return std::string(trim(line.substr(line.find('=') + 1)));
}

int IniFile::readInteger(const std::string& section, const std::string& key, int fallback) const
{
    // An empty value falls back just as a missing key does.
    const std::string text = readString(section, key, "");
    if (text.empty())
        return fallback;
    // errno is cleared first because strtol only sets it on failure, for example ERANGE.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The number must take the whole value: a NUL byte inside it is no end of the text.
    if (errno != 0 || end == text.c_str() || end != text.c_str() + text.size() || value < INT_MIN ||
        value > INT_MAX)
        return fallback;
    return static_cast<int>(value);
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value)
{
    // The key is written as this call spells it, so replacing an existing line also replaces that
    // line's letter case.
    const std::string line = key + "=" + value;
    const Location where = find(section, key);
    if (where.keyLine >= 0) {
        lines_[where.keyLine] = line;
        return;
    }
    // A new section goes at the end of the file, after one blank line unless the file is empty or
    // already ends in a blank line.
    if (where.sectionLine < 0) {
        if (!lines_.empty() && !trim(lines_.back()).empty())
            lines_.emplace_back();
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
        return;
    }
    // After the section's last non-empty line, so that blank separators stay between sections.
    int at = where.sectionEnd;
    // Example: header at 0, key at 1, blank at 2, next header at 3. sectionEnd is 3, at steps back
    // to 2, and the new line lands at 2, keeping the blank before the next header.
    while (at - 1 > where.sectionLine && trim(lines_[at - 1]).empty())
        --at;
    lines_.insert(lines_.begin() + at, line);
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value)
{
    // std::to_string gives plain decimal digits, which readInteger reads back exactly.
    writeString(section, key, std::to_string(value));
}

bool IniFile::save() const
{
    std::string error;
    // The writer's error text is dropped, so the caller learns only whether the write succeeded.
    return writeFileAtomically(path_, text(), error);
}

}  // namespace motrane
