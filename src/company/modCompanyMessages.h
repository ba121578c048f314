#pragma once
// The messages of the company windows: information icon and an empty title,
// failures as "Error " + number + a line break + a blank + the description.

#include <QtCore/QString>

class DbError;

namespace CompanyMessages {
// An empty (not absent) title: the box shows no caption.
QString NoTitle();
int Inform(const QString &text);
void InformError(int number, const QString &description);
void InformError(const DbError &e);
void InformError(const std::exception &e);
}  // namespace CompanyMessages
