#include "app/WebLink.h"

#include <QtCore/QUrl>

#include "common/Facades.h"

namespace WebLink {

bool IsWebLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool Open(const QString &link)
{
    if (!IsWebLink(link))
        return false;
    return UrlOpener::Open(link.trimmed());
}

}  // namespace WebLink
