/*
 * Reads the version page's first line and returns the version named after the marker, but only
 * when it differs from this program's and looks like a version.
 */
#include "online/VersionPage.h"

#include <algorithm>

namespace motrane {

namespace {

constexpr std::string_view kMarker = "version:";
constexpr std::size_t kLongestVersion = 32;

}  // namespace

std::optional<std::string> newVersionIn(std::string_view page, std::string_view ownVersion)
{
    // With no line break the whole page counts as the first line.
    const std::string_view firstLine = page.substr(0, page.find_first_of("\r\n"));
    const std::size_t marker = firstLine.find(kMarker);
    if (marker == std::string_view::npos)
        return std::nullopt;
    // The version is everything after the marker, untrimmed: "version: 6.3.1" gives " 6.3.1",
    // which differs from "6.3.1" and is returned.
    const std::string_view version = firstLine.substr(marker + kMarker.size());
    // The comparison comes before the checks, so a matching version ends things without them.
    if (version == ownVersion)
        return std::nullopt;
    // An error page or stray bytes must never become a menu caption.
    const bool printable = std::all_of(version.begin(), version.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (version.empty() || version.size() > kLongestVersion || !printable)
        return std::nullopt;
    return std::string(version);
}

}  // namespace motrane
