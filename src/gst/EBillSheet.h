#pragma once
// The E-Bill: a bill's item lines in a sheet that a customer's program of the
// same kind takes into a purchase entry. The sheet has 43 headed columns and
// one row per line in saved order; it is an .xlsx workbook under the ".xls"
// name the exchange service expects, named after the moment it is written
// ("ddMMyyyyHHmmss"). It is uploaded (multipart, field "myfile") and then
// registered with a short JSON text; the service answers with the E-Bill ID.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace EBillSheet {

// The sheet's name without extension at a moment: day, month, year, hour
// (00-23), minute, second.
QString SheetName(const QDateTime &at);

// Writes the bill's sheet whole (a temporary file renamed into place): the
// bill workbook's 43 columns with the three price columns "0". Throws
// std::runtime_error / DbError.
void Write(const Db &company, qint64 voucherId, const QString &path);

// The registration post's body: "mydata=" and the compact JSON naming the
// sheet ("pt" with ".xls", "filename" without).
QByteArray PostBody(const QString &sheetName);

// The address of a service setting with the path appended: a bare host is
// reached over https, "http://" in the setting keeps plain http.
QString ServiceAddress(const QString &setting, const QString &path);

// True when a reply can be an E-Bill ID: one line of at most 64 characters,
// not empty, without markup.
bool IsEBillId(const QString &reply);

QString ResultText(const QString &id, const QDateTime &at);

}  // namespace EBillSheet
