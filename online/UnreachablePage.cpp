/*
 * Builds a small standalone HTML page saying a site cannot be reached, naming its host, with the
 * port when one is given, and then the full address. Every text placed in the page is
 * HTML-escaped.
 */
#include "online/UnreachablePage.h"

#include "texts/OnlineTexts.h"

namespace motrane {

QString unreachablePage(const QUrl& url, Language language)
{
    namespace texts = online_texts;
    // port() is -1 when the address gives none, and then the host stands alone.
    const QString site = url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
    const QString what = inLanguage(texts::kSiteUnreachable, language).arg(site).toHtmlEscaped();
    const QString address = url.toDisplayString().toHtmlEscaped();
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body style=\"font-family: sans-serif; margin: 2em; color: #202020; background: #ffffff\">"
                          "<p style=\"font-size: 120%\"><b>%1</b></p><p>%2<br><code>%3</code></p></body></html>")
        .arg(what, inLanguage(texts::kUnreachableAddress, language).toHtmlEscaped(), address);
}

}  // namespace motrane
