#pragma once
// The credit and debit notes of GSTR-1: the credit notes and sale returns
// issued to registered parties (cdnr) and to unregistered ones (cdnur), one
// row per tax row of a note with the stored negative amounts shown positive,
// and the register of one kind of note with its amounts as stored and seven
// totals. Each loader is one query joined to the note's Voucher row; it gives
// its complete rows or throws, so the GSTR-1 writers never file half a list.
// A note without its Voucher row lists with empty original-invoice texts.
// Column orders are the contract (the *Col enums).

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

class Db;

namespace Gstr1Notes {

using Rows = QList<QStringList>;

// ---- Notes with registered parties ----
// The tax heads and the reverse-charge switch (hidden in the window) are what
// the return's file writes.
enum CdnrCol {
    CdnrVoucherId, CdnrGstin, CdnrName, CdnrInvoiceNo, CdnrInvoiceDate, CdnrNoteNo, CdnrNoteDate, CdnrDocType,
    CdnrPlace, CdnrValue, CdnrRate, CdnrTaxable, CdnrCess, CdnrPreGst, CdnrIgst, CdnrCgst, CdnrSgst, CdnrRcm,
    CdnrColumnCount
};
QStringList CdnrHeadings();
Rows ListOfCDNR(const Db &db, const QDate &from, const QDate &to);
QStringList CdnrCsvHeadings();  // 14 names, the tenth "Applicable % of Tax Rate"
Rows CdnrCsvRows(const Rows &rows);
QList<QVariantList> CdnrSheetRows(const Rows &rows);  // list columns 1 to 13

// ---- Notes with unregistered parties ----
// The tax heads (hidden in the window) are what the return's file writes.
// The "UR Type." is "B2CL" for a note whose original invoice is a large
// inter-state invoice of these books (Gstr1Sections::B2clNoteTest).
enum CdnurCol {
    CdnurVoucherId, CdnurType, CdnurInvoiceNo, CdnurInvoiceDate, CdnurDocType, CdnurNoteNo, CdnurNoteDate, CdnurPlace,
    CdnurValue, CdnurRate, CdnurTaxable, CdnurCess, CdnurPreGst, CdnurIgst, CdnurCgst, CdnurSgst, CdnurColumnCount
};
QStringList CdnurHeadings();
Rows Lv1Load(const Db &db, const QDate &from, const QDate &to);
QStringList CdnurCsvHeadings();  // 12 names
Rows CdnurCsvRows(const Rows &rows);
QList<QVariantList> CdnurSheetRows(const Rows &rows);  // list columns 1 to 12
// The rows the return files among these notes: those of a type ("B2CL", a
// note against a large invoice); the others are netted in B2C small.
Rows FiledCdnur(const Rows &rows);
// The line that tells of the tax rows of notes left out of the list as
// netted into B2C small: empty for none.
QString NettedNotesText(qsizetype rows);

// ---- The register of credit or debit notes ----
enum RegisterCol {
    RegVoucherId, RegNoteNo, RegDated, RegInvoiceNo, RegInvoiceDate, RegValue, RegIgstRate, RegIgst, RegCgstRate,
    RegCgst, RegSgstRate, RegSgst, RegAddRate, RegAdd, RegTaxable, RegColumnCount
};
enum class NoteKind { Credit, Debit };
// The mode of the register's label: "Details of Debit Notes" is the debit
// register, any other caption the credit one.
NoteKind KindOfCaption(const QString &caption);
QString NoteNoHeading(NoteKind kind);  // "Cr. Note No." / "Dr. Note No."
QStringList RegisterHeadings();
Rows Lvwload(const Db &db, const QDate &from, const QDate &to, NoteKind kind);
struct RegisterTotals {
    QString bills, taxable, igst, cgst, sgst, additional, tax;  // txtV1 .. txtV7
};
// Exact sums rounded once; an empty register shows "0" and "0.00" in txtV7.
RegisterTotals RegisterTotal(const Rows &rows);
// The visible columns, for the register's files.
QStringList RegisterFileHeadings(NoteKind kind);
Rows RegisterFileRows(const Rows &rows);

}  // namespace Gstr1Notes
