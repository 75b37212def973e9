#pragma once

#include <QString>
#include <QUrl>

#include "lexicon/LetterValues.h"

namespace motrane {

// The page the embedded browser shows, in the interface language, in place of its own error page
// when the site of `url` cannot be reached: what happened, the site, and the address asked for.
QString unreachablePage(const QUrl& url, Language language);

}  // namespace motrane
