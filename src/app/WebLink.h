#pragma once
// Links that come from data or from the maker's service (dealer pages, help
// videos) are opened in the browser only when they are web links.

#include <QtCore/QString>

namespace WebLink {
bool IsWebLink(const QString &link);
// Opens an http(s) link; anything else is refused silently (false).
bool Open(const QString &link);
}
