#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace motrane {

// A Windows-style INI file read and written key by key. Lines it does not understand are kept
// as they are, so that writing a key never loses the rest of the file.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    // Reads the file through the careful reader; a missing file reads as empty. False, with no
    // line kept, when it exists but cannot be read whole (a folder, a device, over 1 MiB, an I/O error).
    bool load();

    // Takes `text` as the file's content: lines end at LF or CR LF.
    void parse(std::string_view text);
    // The file's content as save() writes it: every line ended by CR LF.
    std::string text() const;

    std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // A missing key, or a value that is not a whole decimal number in int range, reads as `fallback`.
    int readInteger(const std::string& section, const std::string& key, int fallback) const;

    // Replaces the key's line or adds it at the end of its section (adding the section if needed).
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);

    // Replaces the file whole through the atomic writer (synced, permissions and symbolic links
    // kept), so a failed write never leaves a half-written file behind. False when it could not be written.
    bool save() const;

    const std::filesystem::path& path() const { return path_; }

private:
    struct Location {
        int sectionLine = -1;  // header line of the section, -1 if absent
        int keyLine = -1;      // line of the key, -1 if absent
        int sectionEnd = -1;   // one past the last line that belongs to the section
    };
    Location find(const std::string& section, const std::string& key) const;

    std::filesystem::path path_;
    std::vector<std::string> lines_;
};

}  // namespace motrane
