#pragma once

#include <QString>
#include <QUrl>

namespace common {

// The product page on the maker's site, https by default. The environment
// variable QUINTMOOR_UPDATE_SITE (scheme, host and optional port, such as
// http://127.0.0.1:8080) puts a test or staging site in the maker's place;
// the page's path stays.
QUrl productPageAddress(const QString& pagePath);

} // namespace common
