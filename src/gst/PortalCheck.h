#pragma once
// What the GST portal refuses in any return file, checked in one place by
// every writer of one (GSTR-1, GSTR-3B, CMP-08, GSTR-4, GSTR-9 and the
// annexure files) before it writes a byte: the company's own GSTIN (its form
// and check character) and a GST rate that is none of the rates the portal
// takes. A return built on a rate the portal does not know (a 12.5 % slab
// left from an older tax) would be refused or, worse, filed under a wrong
// slab; the refusal names each such rate with the bills that carry it, so the
// shop knows what to mend. Database failures throw DbError.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <stdexcept>

class Db;

namespace PortalCheck {

// Why a return file was not written; the text names what to mend.
class Refused : public std::runtime_error {
public:
    explicit Refused(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

// The GST rates (per cent) the portal takes, lowest first.
const QList<double> &Rates();
bool PortalRate(double rate);

// Empty when the company's GSTIN would pass; else why it would not.
QString OwnGstinProblem(const QString &gstin);

// The tax rows a return file carries, so that each return checks its own
// rows: a purchase at a rate the portal does not list has no bearing on a
// GSTR-1 file, which carries no purchases.
enum class Supplies {
    Outward,  // the sales and the notes and returns to buyers (GSTR-1, its sections)
    Inward,   // the purchases, expense vouchers and notes and returns to suppliers
    All,      // every row of the period (GSTR-3B, CMP-08, GSTR-4, GSTR-9)
};
// One text per rate of the period's tax rows of those supplies (both days
// included) that the portal does not take: "12.5 %: Sale GM/7 of 05-04-2024, ...".
QStringList RateProblems(const Db &db, const QDate &from, const QDate &to, Supplies supplies);
// Both checks: empty when a return file of the period may be written.
QString Problems(const Db &db, const QDate &from, const QDate &to, const QString &gstin, Supplies supplies);
// The refusal of a return file: "The <what> of <from> to <to> was not written,
// as the portal would refuse it." and the problems; empty when none.
QString Refusal(const QString &what, const QDate &from, const QDate &to, const QString &problems);
// Throws Refused when Problems finds anything.
void Require(const QString &what, const Db &db, const QDate &from, const QDate &to, const QString &gstin,
             Supplies supplies);

// How a window reports a return file not written: a refusal as a warning
// naming what to mend, any other failure in the error box.
void ShowFailure(const std::exception &e);
// A list of names for a refusal: the first ten, then how many more.
QString NamesText(QStringList names, const QString &separator = QStringLiteral(", "));

}  // namespace PortalCheck
