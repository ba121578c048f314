#pragma once
// The register's workbook: every listed voucher with all of its item lines,
// one worksheet row per line across 130 fixed columns (voucher, line, batch,
// party and taxes), under the company name, the title and a formatted header
// row. Written by the program through libxlsxwriter in constant-memory mode
// (rows streamed, so a month of lines keeps memory flat) into a file of the
// program folder's Temp, which the caller opens for the user.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace SaleRegisterWorkbook {

constexpr int kColumns = 130;

// The 130 header texts of row 3, in column order.
const QStringList &Headers();

struct Request {
    QString header;       // the register's mode: "ORDER REGISTER" or "PURCHASE REGISTER"
    QDate from, to;       // the period the list was loaded for
    QList<qint64> voucherIds;  // the listed vouchers, in the order of their first lines
    QString companyName;
};

// "<header> FROM dd-MM-yyyy To dd-MM-yyyy", the title of row 2.
QString Title(const Request &request);

// Writes the workbook at path: rows 1 to 3, then from row 4 one row per item
// line of each listed voucher of the header's kind within the period (a
// voucher without lines keeps one row of its own), serial numbers running
// across the vouchers. Gives the number of data rows. Throws DbError or
// std::runtime_error (file not written).
qint64 Write(const Db &db, const QString &path, const Request &request);

// A new file name in the program folder's Temp (made when missing).
QString NewPath();

}  // namespace SaleRegisterWorkbook
