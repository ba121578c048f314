#pragma once
// The error box of helpers that report a failure with the information icon
// and no title: "Error ", the number, a line break, a blank and the text.

#include <QtCore/QString>
#include <exception>

// "Error <n>\n <description>": the one form of every error box.
QString ErrorText(int number, const QString &description);
// That text for a database, number or other failure.
QString ErrorBoxText(const std::exception &e);
// Shows that text with the information icon and an empty title.
void ShowInfoError(const std::exception &e);

// A web service's or the mail server's failure as the user sees it: its
// text alone, which names the service and what went wrong (an "Error 0"
// above it says nothing), with the exclamation icon; a Cancel of the user's
// own is no error: its text with the information icon. A WebError reaches
// the user this way through ShowError, ShowInfoError and ErrorBoxText too.
void ShowWebFailure(const QString &text, bool cancelled);
// The icon of that box, for a caller that shows it later.
int WebFailureStyle(bool cancelled);
