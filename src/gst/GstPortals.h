#pragma once
// The government pages the GST menus open: their addresses are settings of
// the installation ([GstPortal] in the settings file), never built in. Only
// an http(s) address with a host is handed to the browser.

#include <QtCore/QString>

namespace GstPortals {

enum class Page { GstHome, EwayBillHome, TaxpayerSearch };

// The page's address from the settings; empty when the setting is empty or
// is no http(s) address with a host.
QString Address(Page page);
// The GST portal's host name ("www.gst.gov.in"), for the menus' row text.
QString GstHost();
// A short name of the page for messages ("GST portal").
QString PageName(Page page);
// Opens the page in the browser; an empty or refused address tells the user
// that the setting is missing and opens nothing. Gives whether it opened.
bool Open(Page page);

}  // namespace GstPortals
