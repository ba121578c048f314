#pragma once
// The tax-slab-wise monthly summary: for every GST slab used by a VAT row,
// the taxable value and the tax (IGST, SGST, CGST, special cess and
// additional tax in one figure) of each month of the year and of the whole
// table, within the state (Region "Local") and out of it ("Central"), on a
// "Sale" sheet (sales, sale returns, credit notes) and a "Purchase" sheet
// (purchases, purchase returns, debit notes). Notes and returns are stored
// negative and lower the sums.
//
// A month is taken by its number alone, whatever the year, as a company file
// holds one financial year; a row without a date counts in the totals only.
// Both sheets show the same slabs, in name order, including slabs only the
// other side uses.
//
// Compute gathers every figure with one grouped query per sheet; Write lays
// out the cell map; Generate does both into the program folder's "Temp"
// under a temporary name, renames the finished file and opens it. A failure
// anywhere shows the error box and leaves no file and opens nothing.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <vector>

class Db;

namespace TaxSlabWorkbook {

struct Block {
    double localAmount = 0, localTax = 0, centralAmount = 0, centralTax = 0;
};

struct SlabFigures {
    qint64 slabId = 0;
    QString name;
    std::array<Block, 12> months{};  // April first, March last
    Block total;
};

struct SheetFigures {
    QString name;  // "Sale" or "Purchase"
    std::vector<SlabFigures> slabs;
};

struct Figures {
    bool hasCompany = false;  // rows 2 to 4 are written only then
    QString firmName, gstin;
    QDate fyStart, fyEnd;
    SheetFigures sale, purchase;
};

// The kinds of each sheet.
QStringList SaleKinds();
QStringList PurchaseKinds();

// The index (0 = April ... 11 = March) of a month number 1 to 12.
int MonthIndex(int month);
// "Apr-2024" ... "Mar-2025".
QStringList MonthLabels(const QDate &fyStart, const QDate &fyEnd);

Figures Compute(const Db &db, const QString &firmName, const QString &gstin, const QDate &fyStart,
                const QDate &fyEnd);

// Writes the workbook at the path; throws std::runtime_error. beforeSheet,
// when set, is called with each sheet's name before it is filled.
void Write(const Figures &figures, const QString &path,
           const std::function<void(const QString &sheet)> &beforeSheet = {});

// The menu's command on the open company: computes, writes and opens the
// workbook. Gives its path, or empty text after a failure was shown.
QString Generate(const std::function<void(const QString &sheet)> &beforeSheet = {});

}  // namespace TaxSlabWorkbook
