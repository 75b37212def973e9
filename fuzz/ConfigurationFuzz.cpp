// The configuration reader on any bytes: the values are read as start-up reads them, written
// back as shutdown writes them, and the text read again gives those values; no line other than
// the written keys is lost or moved, and the text is stable from then on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "app/IniFile.h"

namespace {

const char* const kSection = "Fenetre";
const char* const kKeys[] = {"Left", "Top", "Apparence", "Skin", "Langue", "Dicoref", "Dicodef"};

struct Settings {
    int left, top, dicodef;
    std::string apparence, skin, langue, dicoref;
    bool operator==(const Settings&) const = default;
};

Settings readAsStartUp(const motrane::IniFile& ini)
{
    return Settings{ini.readInteger(kSection, "Left", 300),
                    ini.readInteger(kSection, "Top", 200),
                    ini.readInteger(kSection, "Dicodef", -1),
                    ini.readString(kSection, "Apparence", "Standard"),
                    ini.readString(kSection, "Skin", "Cooller"),
                    ini.readString(kSection, "Langue", "francais"),
                    ini.readString(kSection, "Dicoref", "ODS")};
}

void writeAsShutdown(motrane::IniFile& ini, const Settings& s)
{
    ini.writeInteger(kSection, "Left", s.left);
    ini.writeInteger(kSection, "Top", s.top);
    ini.writeString(kSection, "Apparence", s.apparence);
    ini.writeString(kSection, "Skin", s.skin);
    ini.writeString(kSection, "Langue", s.langue);
    ini.writeString(kSection, "Dicoref", s.dicoref);
    ini.writeInteger(kSection, "Dicodef", s.dicodef);
}

std::vector<std::string> linesOf(const motrane::IniFile& ini)
{
    const std::string text = ini.text();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        FUZZ_CHECK(end != std::string::npos);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A line that writing one of our keys may replace: "key=..." with the key in any case.
bool mayBeReplaced(const std::string& line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    std::string name = line.substr(0, eq);
    const std::size_t first = name.find_first_not_of(" \t");
    const std::size_t last = name.find_last_not_of(" \t");
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    for (const char* key : kKeys) {
        const std::string k = key;
        if (name.size() != k.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < k.size() && same; ++i)
            same = (name[i] | 0x20) == (k[i] | 0x20);
        if (same)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    motrane::IniFile ini("Motrane_Conf.ini");
    ini.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> before = linesOf(ini);
    const Settings read = readAsStartUp(ini);
    writeAsShutdown(ini, read);
    FUZZ_CHECK(readAsStartUp(ini) == read);

    // Every line that is not one of our keys is still there, in the same order.
    const std::vector<std::string> after = linesOf(ini);
    std::size_t at = 0;
    for (const std::string& line : before) {
        if (mayBeReplaced(line))
            continue;
        while (at < after.size() && after[at] != line)
            ++at;
        FUZZ_CHECK(at < after.size());
        ++at;
    }

    const std::string text = ini.text();
    motrane::IniFile again("Motrane_Conf.ini");
    again.parse(text);
    FUZZ_CHECK(readAsStartUp(again) == read);
    FUZZ_CHECK(again.text() == text);
    return 0;
}
