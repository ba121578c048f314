#pragma once
// The error box of helpers that report a failure with the information icon
// and no title: "Error ", the number, a line break, a blank and the text.

#include <QtCore/QString>
#include <exception>

// "Error <n>\n <description>" for a database, number or other failure.
QString ErrorBoxText(const std::exception &e);
// Shows that text with the information icon and an empty title.
void ShowInfoError(const std::exception &e);
