#pragma once
// Company files laid out on disk for the company tests: a folder with a
// company database made from the template, its own Company row and its year.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <ostream>

class LynxGrid;

// Readable test failures for Qt text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace CompanyFixtures {

struct Firm {
    QString name = QStringLiteral("Test Tailors");
    QString city = QStringLiteral("Pune");
    QDate start = QDate(2024, 4, 1);
    QDate end = QDate(2025, 3, 31);
    QVariant hiddenId;  // BEDRate
    QString add12, add14;
};

// Makes <folder>/Razidudiru12.mdb from the template with the firm's rows.
// Gives the database file.
QString MakeCompanyFile(const QString &folder, const Firm &firm = Firm());
// Runs a statement on the company file in the folder.
void Exec(const QString &folder, const QString &sql, const QVariantList &params = {});
QVariant Scalar(const QString &folder, const QString &sql, const QVariantList &params = {});
// The bytes of a file (to prove a file was not changed).
QByteArray FileBytes(const QString &file);
// Double-clicks a row of a list with the mouse, as the user does.
void DoubleClickRow(LynxGrid *grid, int row);

}  // namespace CompanyFixtures
