/*
 * Reads a page's address from the settings, checks it and opens it in the browser. Address,
 * GstHost and Open all take the setting through webAddress, so a text that fails its test counts
 * the same as an empty setting. Nothing is cached: a changed setting counts at the next call.
 */
#include "gst/GstPortals.h"

#include <QtCore/QUrl>

#include "common/Facades.h"
#include "common/Settings.h"

namespace GstPortals {

namespace {

QString settingOf(Page page)
{
    switch (page) {
    case Page::GstHome:
        return Settings::text(QStringLiteral("GstPortal/GstPortal")).trimmed();
    case Page::EwayBillHome:
        return Settings::text(QStringLiteral("GstPortal/EwayBillPortal")).trimmed();
    case Page::TaxpayerSearch:
        return Settings::text(QStringLiteral("GstPortal/TaxpayerServices")).trimmed();
    }
    // Reached only by a value outside the enum, which then counts as not set.
    return QString();
}

QUrl webAddress(const QString &text)
{
    // Strict mode refuses malformed text instead of repairing it. A bare host name without "http"
    // parses as a path, has no host and is refused.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

}  // namespace

QString Address(Page page)
{
    QUrl url = webAddress(settingOf(page));
    if (url.isEmpty())
        return QString();
    if (page == Page::TaxpayerSearch) {
        // The search page lies on the services host, whatever path the setting carries.
        url.setPath(QStringLiteral("/services/searchtp"));
        // What the setting carries behind its path goes too: an ending of "/a?x=1#top" becomes
        // just "/services/searchtp".
        url.setQuery(QString());
        url.setFragment(QString());
    }
    return url.toString();
}

QString GstHost()
{
    // A refused or empty setting gives an empty host name.
    return webAddress(settingOf(Page::GstHome)).host();
}

QString PageName(Page page)
{
    switch (page) {
    case Page::GstHome:
        return QStringLiteral("GST portal");
    case Page::EwayBillHome:
        return QStringLiteral("e-way bill portal");
    case Page::TaxpayerSearch:
        return QStringLiteral("GST number search page");
    }
    return QString();
}

bool Open(Page page)
{
    const QString address = Address(page);
    // The opener is not called for an empty address; its own refusal ends in the same message.
    if (address.isEmpty() || !UrlOpener::Open(address)) {
        MsgBox::Show(QStringLiteral("The address of the %1 is not set in the program's settings.").arg(PageName(page)),
                     MsgBox::vbInformation);
        return false;
    }
    return true;
}

}  // namespace GstPortals
