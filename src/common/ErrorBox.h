#pragma once
// The error box of helpers that report a failure with the information icon
// and no title: "Error ", the number, a line break, a blank and the text.

#include <QtCore/QString>
#include <exception>

// "Error <n>\n <description>": the one form of every error box. A failure
// without a number (0) is its description alone: a message has no number 0.
QString ErrorText(int number, const QString &description);
// "Info No.: <n>\n<description>", the information form of the print windows,
// with the engine's number of a database failure; the description alone for
// any other failure.
QString InfoText(const std::exception &e);
// The text as a message box shows it: a heading of number 0 ("Error 0",
// "Info No.: 0") on a line of its own says nothing and is left out, whoever
// wrote it. Every message box passes here.
QString WithoutNumberZero(const QString &text);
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
