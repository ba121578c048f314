/*
 * Writes test rows straight into the books with SQL and collects the texts a printed layout
 * paints. A test usually clears the tables with EmptyBooks, then adds accounts, vouchers and
 * ledger lines, which are tied together only by the ids the caller passes. The Add functions write
 * to the database they are given, while RenderedTexts reads gCatalogDb, so the print's rows must
 * be staged there in between.
 */
#pragma once
// Small books for the day book and cash book tests: ledger lines, vouchers,
// item lines and charges written straight into the company database.

#include <QtCore/QDate>
#include <QtCore/QString>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "printing/ReportEngine.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace DayBookFixture {

// Filled by position in braces, so the order of the fields matters to callers. The text pointers
// are borrowed and must last until AddLine returns.
struct LedgerLine {
    qint64 voucherId;
    QDate date;
    qint64 accountId;
    const char *accountName;
    const char *dc;
    double amount;
    const char *tranType = "Payment";
    int books = 0;  // ON5
    // Left null, this and otherSide are stored as SQL NULL, not as empty text.
    const char *narration = nullptr;
    const char *otherSide = nullptr;
};

inline void AddLine(const Db &db, const LedgerLine &l)
{
    // Only an exact "D" counts as positive: 250 with "C" gives -250, and so does 250 with "d".
    // Amount keeps the figure as passed; Amount1 takes the signed one.
    const double signedAmount = QString::fromLatin1(l.dc) == QLatin1String("D") ? l.amount : -l.amount;
    db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, DC, Amount, Amount1, TranType, "
                           "ON5, OM6, OT5) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
            {l.voucherId, DbValue::isoDate(l.date), l.accountId, QString::fromUtf8(l.accountName), QString::fromLatin1(l.dc),
             l.amount, signedAmount, QString::fromLatin1(l.tranType), l.books,
             l.narration ? QVariant(QString::fromUtf8(l.narration)) : QVariant(),
             l.otherSide ? QVariant(QString::fromUtf8(l.otherSide)) : QVariant()});
}

// Adds no ledger lines; those need AddLine with the same id. Omitted texts are stored empty, not
// NULL.
inline void AddVoucher(const Db &db, qint64 id, const QDate &date, const char *kind, double vchNo = 0, double total = 0,
                       qint64 saleTypeId = 0, const char *party = "", const char *billNo = "")
{
    db.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, VchNo, TotalAmount, SaleTypeID, "
                           "PartyName, PurchaseBillNo) VALUES (?,?,?,?,?,?,?,?)"),
            {id, DbValue::isoDate(date), QString::fromLatin1(kind), vchNo, total, saleTypeId, QString::fromUtf8(party),
             QString::fromUtf8(billNo)});
}

inline void AddAccount(const Db &db, qint64 id, const char *name, qint64 group, double opBal1 = 0)
{
    db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal1) VALUES (?,?,?,?)"),
            {id, QString::fromUtf8(name), group, opBal1});
}

inline void EmptyBooks(const Db &db)
{
    // A table name can't be bound as a parameter, so it is put into the statement's text.
    for (const char *t : {"Ledger", "Voucher", "Inventory", "BillSundryTransaction"})
        db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    // Accounts stay, but an opening balance given to AddAccount before this call is lost.
    db.exec(QStringLiteral("UPDATE Account SET OpBal1 = 0"));
}

// The texts painted on the pages of a shipped layout over the staged rows,
// and the number of pages.
inline QStringList RenderedTexts(const QString &layoutFile, size_t *pages = nullptr)
{
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/") + layoutFile));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    if (pages)
        *pages = doc.pages.size();
    QStringList texts;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        Report::PaintLog log;
        // Painted only to fill the log, page by page, so the texts come out in page order.
        Report::RenderPage(doc, i, 1.0, &log);
        for (const auto &e : log)
            texts << e.text;
    }
    return texts;
}

}  // namespace DayBookFixture
