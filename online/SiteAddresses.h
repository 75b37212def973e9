#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <QString>
#include <QUrl>

namespace motrane {

// Reads one key of the configuration file's online section; nothing when the key is absent.
using SettingReader = std::function<std::optional<std::string>(const std::string& key)>;

// Where the maker's site and each dictionary site live: a scheme, a host and maybe a port, each
// a setting with a default. A value that is not such a plain http or https address keeps the default.
class SiteAddresses {
public:
    static constexpr const char* kSection = "Sites";
    static constexpr const char* kMakerKey = "Motrane";
    static constexpr const char* kMakerDefault = "https://www.motrane.example";

    // Every default.
    SiteAddresses();
    // The defaults, replaced by the settings that `read` finds.
    explicit SiteAddresses(const SettingReader& read);

    // The address of `key` (a site's addressKey or kMakerKey), as "scheme://host[:port]".
    QString address(std::string_view key) const;

    // The maker's version page and installer.
    QUrl versionPage() const;
    QUrl installer() const;

private:
    std::map<std::string, QString, std::less<>> addresses_;
};

// `text` as "scheme://host[:port]" when it is a plain http or https address (a trailing slash
// allowed, nothing else after the host); empty otherwise.
QString plainSiteAddress(const QString& text);

// The page of `word` on a site: `start` (the site's address and path), the word percent-encoded
// whole (every byte of its UTF-8 but ASCII letters and digits), then `end`. Empty when the word
// would still be a step in the site's path ("." or ".." as a path segment, which browsers resolve
// however the dots are written).
QUrl definitionAddress(const QString& start, const QString& word, const QString& end);

}  // namespace motrane
