/*
 * Joins a page path to the maker's site or to its override.
 */
#include "product_page_address.h"

#include "web_addresses.h"

#include <QtGlobal>

namespace common {

QUrl productPageAddress(const QString& pagePath)
{
    const QString site = qEnvironmentVariable("QUINTMOOR_UPDATE_SITE");
    QUrl address = site.isEmpty() ? QUrl(QStringLiteral("https://") + QString::fromUtf16(kMakerHost)) : QUrl(site);
    // This replaces any path the override carried; a variable set but empty counts as unset.
    address.setPath(pagePath);
    return address;
}

} // namespace common
