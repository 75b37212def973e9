/*
 * Keeps one address per site key: the maker's and every definition site of French and English
 * start at their defaults, and a configured value replaces a default only when plainSiteAddress
 * accepts it. The maker's address is the base of the version page and the installer.
 * definitionAddress builds a word's page and refuses one whose path the dots of the word would
 * change.
 */
#include "online/SiteAddresses.h"

#include "lexicon/LetterValues.h"
#include "online/DefinitionSites.h"

namespace motrane {

SiteAddresses::SiteAddresses()
{
    // emplace keeps the first value of a key, so a key shared by several sites keeps the first
    // default met.
    addresses_.emplace(kMakerKey, QString::fromLatin1(kMakerDefault));
    for (Language language : {Language::French, Language::English})
        for (const DefinitionSite& site : definitionSites(language))
            addresses_.emplace(site.addressKey, QString::fromLatin1(site.defaultAddress));
}

SiteAddresses::SiteAddresses(const SettingReader& read) : SiteAddresses()
{
    for (auto& [key, address] : addresses_) {
        const std::optional<std::string> value = read(key);
        if (!value)
            continue;
        // A value that is not a plain http or https address comes back empty and leaves the
        // default.
        const QString plain = plainSiteAddress(QString::fromStdString(*value));
        if (!plain.isEmpty())
            address = plain;
    }
}

QString SiteAddresses::address(std::string_view key) const
{
    const auto found = addresses_.find(key);
    // An unknown key gives an empty string.
    return found == addresses_.end() ? QString() : found->second;
}

QUrl SiteAddresses::versionPage() const
{
    return QUrl(address(kMakerKey) + QStringLiteral("/motrane/sendversion.php"), QUrl::StrictMode);
}

QUrl SiteAddresses::installer() const
{
    return QUrl(address(kMakerKey) + QStringLiteral("/telechargement/MotraneInstall.exe"), QUrl::StrictMode);
}

QString plainSiteAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    if (url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    if (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        return {};
    return url.adjusted(QUrl::RemovePath).toString(QUrl::FullyEncoded);
}

QUrl definitionAddress(const QString& start, const QString& word, const QString& end)
{
    // The third argument forces "-", ".", "_" and "~" to be encoded too, so only ASCII letters and
    // digits stay as they are; "." becomes %2E.
    const QByteArray encoded = QUrl::toPercentEncoding(word, QByteArray(), QByteArrayLiteral("-._~"));
    const QUrl url = QUrl::fromEncoded(start.toUtf8() + encoded + end.toUtf8(), QUrl::StrictMode);
    // Any address whose path changes once dot segments are normalised is refused.
    if (url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded) != url.path(QUrl::FullyEncoded))
        return {};
    return url;
}

}  // namespace motrane
