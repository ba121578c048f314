#pragma once
// The two tables of the GST annexure ANX-1 and their files. B2B: the tax
// lines of the sales, returns and credit notes of registered parties, one
// row per voucher, HSN code and rate set, with the party's GSTIN, name and
// place of supply joined from its account. B2C: the same kinds of buyers
// without a GSTIN summed by place of supply and rate set. Each load is one
// grouped query (dates bound as ISO values) giving rows of texts as the
// windows show them ("0.00" amounts, plain rates, "27-Maharashtra"); the
// totals, CSV lines and workbook rows are plain functions of those rows, so
// the windows and tests share them. A load gives all its rows or throws.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

class Db;

namespace Anx1Tables {

using Rows = QList<QStringList>;

// The voucher kinds of the outward tables.
const QStringList &SaleSideKinds();

// ---- B2B ----
enum B2bCol {
    B2bGstin, B2bName, B2bDocType, B2bInvoiceNo, B2bDate, B2bBillAmount, B2bPlace, B2bHsn, B2bRate, B2bTaxable,
    B2bIgstRate, B2bIgst, B2bCgstRate, B2bCgst, B2bSgstRate, B2bSgst, B2bCess, B2bVoucherId, B2bColumnCount
};
QStringList B2bHeadings();
QList<int> B2bWidths();  // twips, 0 hides
Rows B2bLoad(const Db &db, const QDate &from, const QDate &to);

// txtV1 .. txtV7. Indian grouping but for the cess, which stays "0.00"
// ("0" for no rows). A voucher's bill amount counts once however many rows
// it has.
QStringList B2bTotals(const Rows &rows);
QStringList B2bTotalLabels();

QStringList B2bCsvHeadings();
Rows B2bCsvRows(const Rows &rows);
// Workbook columns A to L, rows without an invoice date left out.
QStringList B2bSheetHeadings();
QList<QVariantList> B2bSheetRows(const Rows &rows);

// ---- B2C ----
enum B2cCol {
    B2cBlank, B2cPlace, B2cDiffTax, B2cIgstSection, B2cRate, B2cTaxable, B2cIgst, B2cCgst, B2cSgst, B2cCess,
    B2cColumnCount
};
QStringList B2cHeadings();
QList<int> B2cWidths();
Rows B2cLoad(const Db &db, const QDate &from, const QDate &to);

// txtV1 .. txtV6, all in Indian grouping; the tax total leaves out the cess.
QStringList B2cTotals(const Rows &rows);
QStringList B2cTotalLabels();

QStringList B2cCsvHeadings();
Rows B2cCsvRows(const Rows &rows);
// Workbook columns A to E, rows without a place of supply left out.
QStringList B2cSheetHeadings();
QList<QVariantList> B2cSheetRows(const Rows &rows);

// A cell as a spreadsheet takes it when the text is typed in: a number for
// text that reads wholly as one ("1180.00", "-236"), else the text.
QVariant TypedEntry(const QString &text);

}  // namespace Anx1Tables
