#pragma once

#include <QUrl>

class QNetworkReply;
class QNetworkRequest;

namespace motrane {

// Redirects that stay on the site asked: the same scheme, host and port. A request prepared by
// askBeforeRedirects() follows no redirect until followRedirectsWithinSite() is set on its reply.
void askBeforeRedirects(QNetworkRequest& request);

// Lets `reply` follow a redirect only within the scheme, host and port of `site`; any other
// redirect aborts it, so that it fails as an unanswered request does.
void followRedirectsWithinSite(QNetworkReply* reply, const QUrl& site);

// True when `to` is on the same scheme, host and port as `site`.
bool sameSite(const QUrl& site, const QUrl& to);

}  // namespace motrane
