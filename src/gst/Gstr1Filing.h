#pragma once
// The GSTR-1 return as the shop files it: the portal's JSON upload file and
// the return workbook (government, IFF or CompuTax set), both for a month,
// a quarter or typed dates, plus what their two windows share (the period
// buttons, the lock-books line, the freeze question, names and folders).
//
// Every section comes from the loader its window shows (Gstr1Sections,
// Gstr1Notes, HsnSummaries) called with the filing options, so what a shop
// checks on screen is what it files: the rows of B2B, B2C large and the
// notes of registered parties are grouped here into documents with one item
// per rate, in the order the window lists them.
//
// The JSON file follows the layout the portal's offline tool takes today:
// amounts rounded to two decimals, item numbers rate x 100 + 1, tax heads by
// the place of supply against the company's state, credit notes of
// registered parties in "cdnr", inter-state invoices to unregistered parties
// above the limit in "b2cl", nil-rated rows only in "nil", and from the
// return of May 2025 on the HSN summary split into "hsn_b2b" and "hsn_b2c".
// Where the portal would refuse the file (a GSTIN, a document number, an HSN
// code, heads that contradict the place of supply) the run stops with a
// Refusal naming what to mend (a code with the bills that carry it), and no
// file is written. BuildGstr1Json gathers every such finding while it builds
// and refuses in one place, before anything is written.

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <stdexcept>

#include "common/JsonValue.h"

class Db;

namespace Gstr1Filing {

// Why the portal would refuse the return; the text names what to mend.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

// ---- Period and the windows' shared lines ----

struct Period {
    QDate from, to;
};
// The period of a button: 0 to 11 the months April to March, 12 to 15 the
// quarters; April to December in the start year, January to March in the
// end year (February's own last day).
Period ButtonPeriod(int index, int fyStartYear, int fyEndYear);
// "Financial Year : 2024 - 2025".
QString FinancialYearText(const QString &fyStartYear, const QString &fyEndYear);
// "Lock Books Upto : 30-06-2024" when the FinancialYear row's switch is "Y"
// (upper case), the label alone for a Null date, else empty text.
QString LockBooksText(const QVariant &switchValue, const QVariant &dateValue);
QString LockBooksText(const Db &db);

// ---- Freeze question ----

// Whether the generate button asks to freeze: Options1.OT1 exactly "Y" (the
// last row read; no row or an error: no question).
bool FreezeQuestionOn(const Db &db);
QString FreezeQuestion(const QDate &to);
// Freezes sales and purchases up to the later of the stored freeze (when
// its switch is "Y") and the date, in one transaction, and refreshes
// gFreezeSaleDate; gives the date stored. Throws DbError with nothing changed.
QDate FreezeUpTo(const Db &db, const QDate &to);

// ---- Checks of the portal ----

// 15 characters, digits and capital letters, with the mod-36 check digit.
bool ValidGstin(const QString &gstin);
// The check character of the first 14 characters of a GSTIN (a null
// character when one of them is no digit or capital letter).
QChar GstinCheckCharacter(const QString &first14);
// 1 to 16 letters, digits, "-" and "/".
bool ValidDocumentNumber(const QString &number);
// The number at the start of a list text: blanks skipped, a sign, digits
// with one "." as the point; "," and anything else end it; none gives 0.
double ColumnNumber(const QString &text);

// ---- JSON ----

// "MMyyyy" of the period's last day: a quarter files as its last month.
QString ReturnPeriod(const QDate &to);
// rate x 100 + 1: 18 gives 1801, 0 gives 1, 0.25 gives 26, 12.5 gives 1251.
qint64 ItemNumber(double rate);
// Whether the return of the period files its HSN summary in two halves.
bool SplitHsn(const QDate &to);
// The document of the period for the company of gCompanyGSTIN. Throws
// Refusal or DbError.
JsonValue BuildGstr1Json(const Db &db, const QDate &from, const QDate &to);
// The file's bytes: one-blank indentation, CR LF lines, CR LF after the
// last brace, strings always quoted.
QByteArray Gstr1JsonText(const JsonValue &document);
// "GSTR1_<GSTIN>_<company>_<MMM>[ To <MMM>]-<yyyy of the period's last day>.json";
// the company without "/" and with any character a file name cannot keep as
// "_". The day the file is made does not name it.
QString JsonFileName(const QString &gstin, const QString &companyName, const QDate &from, const QDate &to,
                     const QDate &today);
// Builds the document and writes it whole into <programFolder>/JSON (made
// owner-only when missing); gives the file's path. Throws Refusal, DbError
// or std::runtime_error.
QString WriteGstr1JsonFile(const QString &programFolder, const Db &db, const QDate &from, const QDate &to,
                           const QDate &today);
// The closing question of a written file.
QString JsonWrittenQuestion(const QString &path, const QString &programFolder);

// ---- Workbook ----

enum class TemplateSet { Government, Iff, CompuTax };
struct WorkbookPeriod {
    QDate from, to;
    QDate yearStart, yearEnd;  // the pickers' bounds, for the "Main" sheet
};
// The company part of folder and file names.
QString CompanyPart(const QString &companyNameText);
// The workbook of a format button (0 to 4; 1, the Smart - GST portal, has
// none): "GSTR1_", "GSTR1_Govt_", "GSTR1_Computax_" or "GSTR1_IFF_" before
// the name of ReturnFiles, so no two buttons write one file.
QString WorkbookName(int button, const QString &gstin, const QString &companyNameText, const QDate &to);
// Sheet names of a set, in order ("Main" first for the government and IFF sets).
QStringList SheetNames(TemplateSet set, const QDate &to);
// Writes the set's workbook at path, whole (a temporary file, then renamed
// over a file of that name). Throws DbError or std::runtime_error.
// Throws PortalCheck::Refused, with nothing written, where the portal would
// refuse any return file of the period.
void WriteGstr1Workbook(const Db &db, const WorkbookPeriod &period, TemplateSet set, const QString &path);

}  // namespace Gstr1Filing
