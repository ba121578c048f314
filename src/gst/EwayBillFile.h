#pragma once
// The e-way bill file of one saved bill for the portal's bulk upload, and
// the checks a bill passes before it is written.
//
// The checks list every gap of the bill, its party, its lines and the
// company in one message. A text column is a gap only when it holds the
// empty text: one that was never written passes, as the books have always
// done (no screen writes the sub type or the document type).
//
// The file is one line of compact JSON ending in CR LF, version "1.0.0421",
// with "billLists" holding the one bill. Texts are always quoted and every
// character outside printable ASCII is a \u escape, so the single-byte file
// loses nothing. Pincode and distance are the numbers their texts begin
// with ("50 KM" gives 50), so the file stays valid JSON whatever was typed.
// Local bills (party and company state numbers agree) carry CGST and SGST
// rates, in "0.000" form when the SGST rate has a fraction; others IGST.

#include <QtCore/QString>

class Db;

namespace EwayBillFile {

// The message of the checks ("Invoice No : " ..., one line per gap), or an
// empty text when the bill passes or no voucher has the id. Throws DbError.
QString Validation(const Db &company, qint64 voucherId);
inline QString ValidationTitle() { return QStringLiteral("E-Way Bill Data Validation"); }

struct File {
    QString name;  // "ewb_<bill number>_0000.json", no separators
    QByteArray text;
};
// Throws DbError, or std::runtime_error when the voucher is missing.
File Build(const Db &company, qint64 voucherId, const QString &companyStateCode);

// The file name of a bill number: blanks removed, "/" and "\" made "_".
QString FileName(const QString &billNo);

// Writes the file into the folder (made when missing) whole: a temporary
// file, then renamed over an earlier one. Gives the full path; throws
// std::runtime_error when it cannot be written.
QString Write(const File &f, const QString &folder);

// The question asked after the file is written.
QString CreatedQuestion(const QString &fileName, const QString &folderShown);

}  // namespace EwayBillFile
