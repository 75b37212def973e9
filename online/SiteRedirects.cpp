/*
 * Prepares requests so that Qt asks before following each redirect, at most five times, and
 * answers each redirect of a reply. A redirect that keeps the site's scheme, host and port and
 * carries no user info is allowed; any other aborts the reply.
 */
#include "online/SiteRedirects.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace motrane {

namespace {
// A site that moves its page once or twice is served; a loop is not.
constexpr int kMostRedirects = 5;
}  // namespace

void askBeforeRedirects(QNetworkRequest& request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMostRedirects);
}

bool sameSite(const QUrl& site, const QUrl& to)
{
    const int defaultPort = site.scheme() == QLatin1String("https") ? 443 : 80;
    return to.isValid() && to.scheme() == site.scheme() && to.host().compare(site.host(), Qt::CaseInsensitive) == 0 &&
           to.port(defaultPort) == site.port(defaultPort) && to.userInfo().isEmpty();
}

void followRedirectsWithinSite(QNetworkReply* reply, const QUrl& site)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, site](const QUrl& to) {
        if (sameSite(site, to))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
}

}  // namespace motrane
