/*
 * Gives tests a company database with a single financial year, insert helpers for its tables, and
 * a way to read back the texts a report layout paints. Rows go straight into the tables, and an
 * argument left at its default QVariant is stored as null. Call voucher() before line(), because
 * line() files its row under the id voucher() handed out last. Ledger lines draw their voucher ids
 * from a separate counter, so they are not tied to those vouchers.
 */
#pragma once
// A company with hand-made vouchers, item lines and ledger lines for the sale
// analyses: each helper writes just the columns the analyses read.

#include <cmath>

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "printing/ReportEngine.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "support/TestEnv.h"

class SaleAnalysisFixture : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so without this check the
        // statements below would run on a company that failed to set up.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
    }
    static QString iso(const QDate &d) { return DbValue::toIsoDate(d); }

    // The texts the shipped layout paints on the first page over the staged rows.
    static QStringList renderedTexts(const QString &layoutFile, bool byN1 = true)
    {
        const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/") + layoutFile));
        // The snapshot is taken at this call, so the rows must already be staged in the catalog
        // database.
        const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, byN1));
        Report::PaintLog log;
        Report::RenderPage(doc, 0, 1.0, &log);
        QStringList texts;
        for (const auto &e : log)
            texts << e.text;
        return texts;
    }

    // A posting line of a kind on an account group.
    void ledgerLine(const QString &kind, const QString &dc, const QVariant &groupId, const QDate &date, double amount,
                    qint64 accountId = 0)
    {
        // Amount keeps the value as passed and Amount1 carries the sign: 250 on "C" is stored as
        // 250 and -250.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, DC, Amount, Amount1, TranType, "
                                       "AccountsGroupID) VALUES (?,?,?,?,?,?,?,?)"),
                        {++m_lineVoucher, iso(date), accountId, dc, amount, dc == QLatin1String("D") ? amount : -amount,
                         kind, groupId});
    }
    // A line of the cash account (1), signed, debit positive.
    void cashLine(const QDate &date, double signedAmount)
    {
        // -250 becomes a "C" line of 250, which ledgerLine signs again as -250 in Amount1; zero
        // goes in as a debit.
        ledgerLine(QStringLiteral("Journal"), signedAmount >= 0 ? QStringLiteral("D") : QStringLiteral("C"), 11, date,
                   std::abs(signedAmount), 1);
    }
    qint64 voucher(const QDate &date, const QString &kind, const QVariant &terms, const QVariant &basic,
                   const QVariant &total = QVariant(), const QVariant &qty1 = QVariant(), const QVariant &broker = QVariant())
    {
        // The first id is 1001, and it doubles as VchNo.
        const qint64 id = ++m_voucher;
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, PaymentTerms, "
                                       "BasicAmount, TotalAmount, TotalQty1, BrokerName, VchNo) VALUES (?,?,?,?,?,?,?,?,?)"),
                        {id, iso(date), kind, terms, basic, total, qty1, broker, id});
        return id;
    }
    void item(qint64 id, const QString &name, const QVariant &group = QVariant(), const QVariant &unit = QVariant())
    {
        gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, ItemGroupName, PrimaryUnitName) "
                                       "VALUES (?,?,?,?)"),
                        {id, name, group, unit});
    }
    void line(const QDate &date, const QString &kind, qint64 itemId, const QVariant &qty, const QVariant &basic,
              const QVariant &altQty = QVariant(), const QVariant &companyId = QVariant(),
              const QVariant &subTotal = QVariant())
    {
        // m_voucher is read but not advanced, so consecutive calls put several lines on one
        // voucher.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (TransactionID, VoucherID, EntryDate, TransactionType, ItemID, "
                                       "Qty, AltQty, BasicAmount, ItemCompanyID, SubTotal) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                        {++m_line, m_voucher, iso(date), kind, itemId, qty, altQty, basic, companyId, subTotal});
    }

    // Ledger vouchers start at 50001, far above the 1001 of voucher(), which keeps the two id
    // ranges apart.
    qint64 m_voucher = 1000, m_line = 0, m_lineVoucher = 50000;
};
