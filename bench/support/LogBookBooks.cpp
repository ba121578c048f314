#include "support/LogBookBooks.h"

#include <QtCore/QDir>

#include "common/Db.h"
#include "common/globals.h"

namespace {
void logBookBenchYear(const QDate &start)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES (?, ?)"),
                    {DbValue::isoDate(start), DbValue::isoDate(start.addYears(1).addDays(-1))});
    DbTransaction t(gCompanyDb);
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET VatAmount = round(TotalAmount * 0.05, 2), PaymentTerms = 'Credit', "
                                   "BrokerName = 'Agent' WHERE TransactionType = 'Sale'"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO BillSundryTransaction (VoucherID, BillSundryType, BillSundryName, OnValue, Percentage, Amount) "
        "SELECT VoucherID, '+', 'Freight', TotalAmount, 1, round(TotalAmount * 0.01, 2) FROM Voucher WHERE TransactionType = 'Sale' "
        "UNION ALL SELECT VoucherID, '-', 'Discount', TotalAmount, 2, round(TotalAmount * 0.02, 2) FROM Voucher "
        "WHERE TransactionType = 'Sale'"));
    t.commit();
    gCompanyDb.exec(QStringLiteral("ANALYZE"));
    // A company file at rest has its write-ahead log folded in; reads then
    // come from the file alone, as they do for the user.
    gCompanyDb.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // Timed with the file in the system's cache, as after a first look.
    gCompanyDb.scalar(QStringLiteral("SELECT SUM(LENGTH(OM6)) + COUNT(*) FROM Ledger"));
}
}  // namespace

LogBookYears OpenLogBookYears(const QString &folder)
{
    LogBookYears y;
    y.previousFolder = folder + QStringLiteral("/prev");
    QDir().mkpath(y.previousFolder);
    BooksPlan plan = MillionLinePlan();
    plan.yearStart = QDate(2024, 4, 1);
    plan.seed = 7;
    y.previous = OpenGeneratedCompany(y.previousFolder, plan);
    logBookBenchYear(plan.yearStart);
    gCompanyDb.close();
    plan = MillionLinePlan();
    y.current = OpenGeneratedCompany(folder, plan);
    logBookBenchYear(plan.yearStart);
    return y;
}
