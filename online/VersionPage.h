#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace motrane {

// The program's own version, which the version page is compared with.
inline constexpr std::string_view kOwnVersion = "6.3.1";

// The version that the first line of the version page names after "version:", when it differs
// from `ownVersion`. Nothing when that line holds no marker, names this very version, or names
// something no version looks like (empty, over 32 characters, or not printable ASCII).
std::optional<std::string> newVersionIn(std::string_view page, std::string_view ownVersion = kOwnVersion);

}  // namespace motrane
