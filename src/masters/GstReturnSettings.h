#pragma once
// GST return settings in the one-row Options1 table: whether the returns ask
// to freeze the books (OT1), the tax consultant (OT2, a Salesman name or
// " ----N.A----") and the consultant's e-mail copied at apply time (OT3).
// ON3 belongs to the bill print dialog and is never written here.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace GstReturnSettings {

inline const QString kNoConsultant = QStringLiteral(" ----N.A----");

// " ----N.A----" followed by the consultants' names in order.
QStringList ConsultantChoices(const Db &db);

struct Stored {
    bool askFreeze = false;  // ticked unless OT1 is "N" or empty
    QString consultant;
    QString email;
};
std::optional<Stored> Read(const Db &db);

// The e-mail of the first consultant of this name (no case); empty for
// " ----N.A----", an unknown name or a consultant without one.
QString EmailOf(const Db &db, const QString &consultant);

// Stores the three settings in one transaction; a table without its row gets
// the row. Gives the e-mail stored.
QString Apply(const Db &db, bool askFreeze, const QString &consultant);

}  // namespace GstReturnSettings
