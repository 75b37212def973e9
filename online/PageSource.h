#pragma once

#include <filesystem>
#include <functional>

namespace motrane {

class WebBrowser;

// Writes the HTML source of the page `browser` shows into `file`, whole or not at all: the bytes
// (UTF-8) go through the atomic writer, so a failure leaves any file already there as it was.
// False when the file cannot be made at all; then nothing more happens. Otherwise the source is
// asked for, and `saved` is told on the window's thread whether it was written. Without a
// browser there is no source: the file is left alone and `saved` is never called.
bool savePageSource(WebBrowser* browser, const std::filesystem::path& file, std::function<void(bool saved)> saved);

}  // namespace motrane
