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
