#include "online/PageSource.h"

#include <memory>

#include "lexicon/AtomicFile.h"
#include "online/WebBrowser.h"

namespace motrane {

bool savePageSource(WebBrowser* browser, const std::filesystem::path& file, std::function<void(bool saved)> saved)
{
    auto target = std::make_shared<AtomicFile>(file);
    if (!target->open())
        return false;
    if (!browser) {
        target->abort();
        return true;
    }
    // The temporary file lives as long as the request: a source that never comes drops it.
    browser->pageSource([target, saved = std::move(saved)](const QString& html) {
        const QByteArray bytes = html.toUtf8();
        const bool written = target->write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                             && target->commit();
        if (!written)
            target->abort();
        if (saved)
            saved(written);
    });
    return true;
}

}  // namespace motrane
