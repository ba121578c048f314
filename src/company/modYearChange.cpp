#include "company/modYearChange.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QLockFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/ProgramFolder.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "common/globals.h"
#include "company/modCompanyPaths.h"
#include "company/modCompanyScan.h"
#include "company/modOpenCompany.h"

namespace YearChange {

namespace {

// Batches are valued by the stock valuation engine on the closing year's
// file, at the date and position the step names.
QString closingYearValue(const Db &closingYear, qint64 batchId, const QDate &date, const QString &mode,
                         const QString &method)
{
    return GetBatchStockValue(closingYear, QVariant(batchId), date, mode, method);
}

BatchValuer &registeredValuer()
{
    static BatchValuer valuer = closingYearValue;
    return valuer;
}

QString quoted(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QStringList columnsOf(const Db &db, const QString &schema, const QString &table)
{
    QStringList cols;
    QSqlQuery q = db.query(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, quoted(table)));
    while (q.next())
        cols << q.value(1).toString();
    return cols;
}

bool tableIn(const Db &db, const QString &schema, const QString &table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ? "
                                    "COLLATE NOCASE")
                         .arg(schema),
                     {table})
               .toLongLong() > 0;
}

// The columns both tables have, in the new table's order.
QStringList commonColumns(const Db &db, const QString &table)
{
    const QStringList mine = columnsOf(db, QStringLiteral("main"), table);
    QSet<QString> theirs;
    for (const QString &c : columnsOf(db, QStringLiteral("old"), table))
        theirs.insert(c.toLower());
    QStringList both;
    for (const QString &c : mine)
        if (theirs.contains(c.toLower()))
            both << c;
    return both;
}

bool isEmptyValue(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// The books a ledger or stock line belongs to: 0 main, 1 second, -1 neither.
int booksOf(const QVariant &v)
{
    if (isEmptyValue(v))
        return 0;
    const double d = v.toDouble();
    if (d == 0)
        return 0;
    if (d == 1)
        return 1;
    return -1;
}

QVariant storedDate(const QVariant &v)
{
    if (isEmptyValue(v))
        return QVariant(QMetaType(QMetaType::QString));
    return DbValue::isoDate(DbValue::fromStoredDate(v));
}

void removeTree(const QString &folder)
{
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

// Work folders are hidden in the data folder, which the company list does
// not walk; one lock file in the data folder keeps two copies of the
// program from building, or tidying, there at the same time.
const QLatin1String kYearChangeWorkPrefix(".year-change-");
const QLatin1String kYearChangeLockFile(".year-change.lock");

// The lock of the data folder's changes; a lock left by a killed program
// is taken over (its process is gone), however long ago it was taken.
struct YearChangeLock {
    explicit YearChangeLock(const QString &dataFolder) : file(QDir(dataFolder).filePath(kYearChangeLockFile))
    {
        file.setStaleLockTime(0);
    }
    QLockFile file;
};

// The pending mark a finished year carries until its catalogue row is
// written: the number and the catalogue path it is registered under.
struct YearChangePending {
    qint64 companyId = 0;
    QString cataloguePath;
};

void writePendingMark(const QString &folder, const YearChangePending &pending)
{
    QFile f(QDir(folder).filePath(QLatin1String(CompanyScan::kPendingYearFile)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write((QString::number(pending.companyId) + QLatin1Char('\n') + pending.cataloguePath).toUtf8()) < 0 ||
        !f.flush())
        throw DbError(75, QStringLiteral("Path/File access error: cannot write in ") + folder);
}

bool readPendingMark(const QString &folder, YearChangePending *pending)
{
    QFile f(QDir(folder).filePath(QLatin1String(CompanyScan::kPendingYearFile)));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype cut = text.indexOf(QLatin1Char('\n'));
    bool ok = false;
    pending->companyId = text.left(cut).toLongLong(&ok);
    pending->cataloguePath = cut < 0 ? QString() : text.mid(cut + 1);
    return ok && cut >= 0;
}

// True when the catalogue holds the pending year's row; no value when the
// catalogue cannot be read.
std::optional<bool> pendingRowWritten(const YearChangePending &pending)
{
    try {
        return gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company WHERE CompanyID = ? AND path = ?"),
                                 {pending.companyId, pending.cataloguePath})
                   .toLongLong() > 0;
    } catch (const DbError &) {
        return std::nullopt;
    }
}

// Tidies the data folder while its lock is held.
void tidyInterrupted(const QString &dataFolder)
{
    const QDir data(dataFolder);
    for (const QString &name : data.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString folder = data.filePath(name);
        if (name.startsWith(kYearChangeWorkPrefix)) {
            removeTree(folder);  // a year that was still being built
            continue;
        }
        if (!CompanyScan::IsPendingYear(folder))
            continue;
        YearChangePending pending;
        if (!readPendingMark(folder, &pending))
            continue;  // not a mark this program wrote: left alone
        const std::optional<bool> registered = pendingRowWritten(pending);
        if (!registered)
            continue;  // the catalogue can't tell: left for a later run
        if (*registered)
            QFile::remove(QDir(folder).filePath(QLatin1String(CompanyScan::kPendingYearFile)));
        else
            removeTree(folder);  // moved into place, but never registered
    }
}

}  // namespace

void TidyInterruptedChanges(const QString &dataFolder)
{
    if (!QFileInfo(dataFolder).isDir())
        return;
    YearChangeLock lock(dataFolder);
    if (!lock.file.tryLock(0))
        return;
    tidyInterrupted(dataFolder);
}

void SetBatchStockValuer(BatchValuer valuer)
{
    registeredValuer() = valuer ? std::move(valuer) : BatchValuer(closingYearValue);
}

BatchValuer BatchStockValuer()
{
    return registeredValuer();
}

const QStringList &CopyList()
{
    static const QStringList list{
        QStringLiteral("Company"),        QStringLiteral("Account"),           QStringLiteral("AccountsGroup"),
        QStringLiteral("Users"),          QStringLiteral("UserProfile"),       QStringLiteral("Items"),
        QStringLiteral("Batch"),          QStringLiteral("ItemCompany"),       QStringLiteral("ItemGroup"),
        QStringLiteral("VatSlab"),        QStringLiteral("Unit"),              QStringLiteral("Salt"),
        QStringLiteral("BillSundry"),     QStringLiteral("Market"),            QStringLiteral("StdNarration"),
        QStringLiteral("Process"),        QStringLiteral("RawMaterial"),       QStringLiteral("ByProducts"),
        QStringLiteral("SaleType"),       QStringLiteral("Additional"),        QStringLiteral("PurchaseType"),
        QStringLiteral("Options"),        QStringLiteral("InvoiceType"),       QStringLiteral("City"),
        QStringLiteral("Area"),           QStringLiteral("State"),             QStringLiteral("Material"),
        QStringLiteral("PartyCompanyDiscount"), QStringLiteral("PartyRates"),  QStringLiteral("IFormSetting"),
        QStringLiteral("IFormSettingDetails"),  QStringLiteral("VoucherNumbering"), QStringLiteral("ChequeBook"),
        QStringLiteral("TradingSettings"), QStringLiteral("DiscountSetting"),  QStringLiteral("Feature"),
        QStringLiteral("SalePurchaseSettings"), QStringLiteral("DBInfo")};
    return list;
}

double Sig15(double v)
{
    return Round15(v);
}

double RoundHalfAway(double v, int decimals)
{
    return RoundTo(v, decimals, RoundMode::HalfAwayFromZero);
}

double RoundHalfEven(double v)
{
    return RoundTo(v, 0, RoundMode::HalfEven);
}

void SplitPacks(double packs, double factor, double *whole, double *loose)
{
    const double p = RoundHalfAway(packs, 2);
    const double w = std::floor(p);
    *whole = w;
    *loose = RoundHalfEven(factor * Sig15(p - w));
}

void CarryContext::report(const Progress &p) const
{
    if (request.progress)
        request.progress(p);
}

void CopyTables(const CarryContext &c)
{
    const Db &db = c.newYear;
    for (const QString &table : CopyList()) {
        if (!tableIn(db, QStringLiteral("old"), table))
            continue;  // an older file without the table keeps the template's rows
        if (!tableIn(db, QStringLiteral("main"), table)) {
            const QString sql = db.scalar(QStringLiteral("SELECT sql FROM old.sqlite_master WHERE type = 'table' AND "
                                                         "name = ? COLLATE NOCASE"),
                                          {table})
                                    .toString();
            db.exec(sql);
        }
        const QStringList cols = commonColumns(db, table);
        db.exec(QStringLiteral("DELETE FROM main.%1").arg(quoted(table)));
        if (cols.isEmpty())
            continue;
        QStringList q;
        for (const QString &col : cols)
            q << quoted(col);
        const QString list = q.join(QStringLiteral(", "));
        db.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM old.%1").arg(quoted(table), list));
        if (table == QLatin1String("Company")) {
            Progress p;
            p.step = 9;
            p.message = QStringLiteral("Checking New Masters");
            c.report(p);
            // The new year names the closing year's folder as its previous year.
            db.exec(QStringLiteral("UPDATE main.Company SET OM1 = ?"),
                    {QDir::cleanPath(QFileInfo(c.request.oldFolder).absoluteFilePath())});
        }
    }
}

void CarryBalances(const CarryContext &c)
{
    const Db &db = c.newYear;
    struct Acc {
        qint64 id;
        QString name;
    };
    QList<Acc> chosen;
    {
        QSqlQuery q = db.query(QStringLiteral(
            "SELECT AccountID, AccountName FROM main.Account WHERE AccountsGroupID IS NULL OR AccountsGroupID NOT IN "
            "(22, 23, 24, 25, 26, 27) ORDER BY AccountID"));
        while (q.next())
            chosen.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    }
    // Openings of the closing year, by account.
    struct Opening {
        double main = 0, second = 0;
    };
    QHash<qint64, Opening> openings;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, OpBal, DC, MyOpBal, DC1 FROM old.Account"));
        while (q.next()) {
            Opening o;
            o.main = q.value(2).toString() == QLatin1String("D") ? q.value(1).toDouble() : -q.value(1).toDouble();
            o.second = q.value(4).toString() == QLatin1String("D") ? q.value(3).toDouble() : -q.value(3).toDouble();
            openings.insert(q.value(0).toLongLong(), o);
        }
    }
    // Running balances, one line at a time, each step at 15 significant
    // digits so that lines which cancel leave exactly 0.
    QHash<qint64, double> running[2];
    for (auto it = openings.cbegin(); it != openings.cend(); ++it) {
        running[0].insert(it.key(), Sig15(it->main));
        running[1].insert(it.key(), Sig15(it->second));
    }
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, ON5, DC, Amount FROM old.Ledger ORDER BY rowid"));
        while (q.next()) {
            const int books = booksOf(q.value(1));
            if (books < 0)
                continue;
            const qint64 id = q.value(0).toLongLong();
            const double amount = q.value(3).toDouble();
            double &b = running[books][id];
            b = Sig15(q.value(2).toString() == QLatin1String("D") ? b + amount : b - amount);
        }
    }
    for (int books = 0; books < 2; ++books) {
        Progress start;
        start.step = 11;
        start.barMaximum = static_cast<int>(chosen.size());
        c.report(start);
        int done = 0;
        for (const Acc &a : chosen) {
            Progress p;
            p.step = 11;
            p.message = QStringLiteral("Account Update : ") + a.name;
            p.barValue = ++done;
            c.report(p);
            const double b = running[books].value(a.id, 0.0);
            const QString side = b > 0 ? QStringLiteral("D") : QStringLiteral("C");
            if (books == 0)
                db.exec(QStringLiteral("UPDATE main.Account SET OpBal = ?, DC = ?, OpBal1 = ?, Amount1 = ? WHERE "
                                       "AccountID = ?"),
                        {std::fabs(b), side, b, b, a.id});
            else
                db.exec(QStringLiteral("UPDATE main.Account SET MyOpBal = ?, DC1 = ?, MyOpBal1 = ? WHERE AccountID = ?"),
                        {std::fabs(b), side, b, a.id});
        }
    }
    // Trading and profit-and-loss accounts begin the new year at nothing:
    // their closing-year figures belong to that year's result.
    db.exec(QStringLiteral("UPDATE main.Account SET OpBal = 0, DC = 'C', OpBal1 = 0, Amount1 = 0, MyOpBal = 0, "
                           "DC1 = 'C', MyOpBal1 = 0 WHERE AccountsGroupID IN (22, 23, 24, 25, 26, 27)"));
    Progress end;
    end.step = 11;
    end.hideBar = true;
    c.report(end);
}

void CarryStock(const CarryContext &c)
{
    const Db &db = c.newYear;
    QString method;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT ItemValuationPrice FROM old.Options"));
        while (q.next())
            method = q.value(0).toString();
    }
    const BatchValuer valuer = c.request.valuer ? c.request.valuer : registeredValuer();
    // A line counts for its batch by the one rule the valuation uses: the
    // purchase and sale writers name no batch, and such a line is its
    // item's first batch's (else the new year would open with the value of
    // bought stock but not its quantity).
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT b.BatchID, b.ItemName, b.ConversionFactor, b.OpStockQty, m.Qty FROM old.Batch b LEFT JOIN "
        "(SELECT %1 AS LineBatch, sum(iv.RDFRate) AS Qty FROM old.Inventory iv WHERE (iv.SupplierID IS NULL OR "
        "iv.SupplierID = 0 OR iv.SupplierID = '') AND coalesce(iv.TransactionType, '') NOT IN ('Purchase Order', "
        "'Sale Order', 'Clear Sale Challan', 'Clear Sale Order', 'Clear Purchase Challan', 'Clear Purchase Order', "
        "'Clear Purchase Return Challan') GROUP BY 1) m ON m.LineBatch = b.BatchID ORDER BY b.BatchID")
                               .arg(ItemBatches::LineBatchSql(QStringLiteral("iv"), QStringLiteral("old"))));
    while (q.next()) {
        const qint64 batchId = q.value(0).toLongLong();
        Progress p;
        p.step = 12;
        p.message = QStringLiteral("Items Update : ") + q.value(1).toString();
        c.report(p);
        double f = q.value(2).toDouble();
        if (f == 0)
            f = 1;
        const double o = q.value(3).toDouble();
        const double s = q.value(4).toDouble();
        double qty, whole, loose;
        QString valueText;
        if (f == 1) {
            qty = Sig15(s + o);
            whole = qty;
            loose = 0;
            if (valuer)
                valueText = valuer(c.oldYear, batchId, c.request.oldLastDate, QString(), method);
        } else {
            const double l = Sig15(s + Sig15(f * o));
            qty = Sig15(l / f);
            SplitPacks(qty, f, &whole, &loose);
            if (valuer)
                valueText = valuer(c.oldYear, batchId, c.request.newStart, QStringLiteral("from"), method);
        }
        const double value = RoundHalfAway(valueText.trimmed().toDouble(), 2);
        db.exec(QStringLiteral("UPDATE main.Batch SET OpStock = ?, OpStockQty = ?, ON1 = ?, ON2 = ?, OpStockValue = ? "
                               "WHERE BatchID = ?"),
                {qty, qty, whole, loose, value, batchId});
    }
    QSqlQuery sums = db.query(QStringLiteral("SELECT ItemID, coalesce(sum(OpStock), 0), coalesce(sum(OpStockValue), 0) "
                                             "FROM main.Batch GROUP BY ItemID ORDER BY ItemID"));
    while (sums.next())
        db.exec(QStringLiteral("UPDATE main.Items SET OpStock = ?, OpStockQty = ?, OpStockValue = ? WHERE ItemID = ?"),
                {sums.value(1).toDouble(), sums.value(1).toDouble(), sums.value(2).toDouble(), sums.value(0)});
    Progress end;
    end.step = 12;
    end.hideBar = true;
    c.report(end);
}

void CarryBillReferences(const CarryContext &c)
{
    const Db &db = c.newYear;
    // Settled totals per bill and side (sides compared as the engine does).
    QHash<qint64, double> settledD, settledC;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT RefID, upper(DC), sum(RefAmount) FROM old.Ref WHERE Method = "
                                              "'Adjustment' AND DC IN ('D', 'C') GROUP BY RefID, upper(DC)"));
        while (q.next()) {
            auto &map = q.value(1).toString() == QLatin1String("D") ? settledD : settledC;
            map.insert(q.value(0).toLongLong(), q.value(2).toDouble());
        }
    }
    qint64 nextId = -1;
    {
        const QVariant minId = db.scalar(QStringLiteral("SELECT min(RefID) FROM main.Ref"));
        if (!minId.isNull())
            nextId = minId.toLongLong() - 1;
    }
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT RefID, RefNo, TransactionType, AccountID, AccountName, OT1, AccountsGroupID, AccountsGroupName, "
        "UnderGroupID, UnderGroupName, RefAmount, DC, DueDate, EntryDate, \"Date\" FROM old.Ref WHERE Method = "
        "'New Ref' ORDER BY AccountID, RefID"));
    while (q.next()) {
        Progress p;
        p.step = 13;
        p.message = QStringLiteral("Bill By Bill Account Update : ") + q.value(4).toString();
        c.report(p);
        const bool debit = q.value(11).toString() == QLatin1String("D");
        const double amount = RoundHalfAway(q.value(10).toDouble(), 2);
        const qint64 refId = q.value(0).toLongLong();
        const double settled = Sig15(debit ? settledC.value(refId, 0.0) : settledD.value(refId, 0.0));
        const double open = Sig15(amount - settled);
        if (open == 0)
            continue;
        const QString side = (open > 0) == debit ? QStringLiteral("D") : QStringLiteral("C");
        const QVariant entry = isEmptyValue(q.value(13)) ? storedDate(q.value(14)) : storedDate(q.value(13));
        db.exec(QStringLiteral("INSERT INTO main.Ref (RefID, RefNo, VoucherID, VchNo, TransactionType, AccountID, "
                               "AccountName, Method, RefAmount, DC, DueDate, EntryDate, OT1, AccountsGroupID, "
                               "AccountsGroupName, UnderGroupID, UnderGroupName) VALUES (?, ?, 0, 0, ?, ?, ?, 'New Ref', "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {nextId, q.value(1), q.value(2), q.value(3), q.value(4), std::fabs(open), side, storedDate(q.value(12)),
                 entry, q.value(5), q.value(6), q.value(7), q.value(8), q.value(9)});
        Progress done;
        done.step = 13;
        done.refId = nextId;
        c.report(done);
        --nextId;
    }
}

void CarrySerials(const CarryContext &c)
{
    const Db &db = c.newYear;
    static const QStringList copied{
        QStringLiteral("SerialID"), QStringLiteral("SerialNo"), QStringLiteral("TransactionType"),
        QStringLiteral("VchNo"), QStringLiteral("SaleTypeID"), QStringLiteral("SaleTypeName"),
        QStringLiteral("AccountID"), QStringLiteral("AccountName"), QStringLiteral("ItemId"),
        QStringLiteral("ItemName"), QStringLiteral("Price"), QStringLiteral("PartyID"), QStringLiteral("PartyName"),
        QStringLiteral("OT1"), QStringLiteral("OT2"), QStringLiteral("OT3"), QStringLiteral("OT4"),
        QStringLiteral("OT5"), QStringLiteral("OT6"), QStringLiteral("OT7"), QStringLiteral("Qty"),
        QStringLiteral("Free"), QStringLiteral("TransactionID"), QStringLiteral("ON10"),
        QStringLiteral("ItemCompanyID"), QStringLiteral("ItemCompanyName"), QStringLiteral("EntryDate")};
    QStringList cols;
    const QStringList both = commonColumns(db, QStringLiteral("Serials"));
    for (const QString &col : copied)
        if (both.contains(col, Qt::CaseInsensitive))
            cols << quoted(col);
    const QString list = cols.join(QStringLiteral(", "));
    // One pass gives each serial its stock and its first movement: the old year's file has no
    // index on SerialID, so a lookup per serial would read the whole table each time.
    QHash<qint64, double> stock;
    QHash<qint64, qint64> firstRow;
    {
        QSqlQuery q = db.query(QStringLiteral(
            "SELECT SerialID, coalesce(sum(Qty1), 0), min(rowid) FROM old.Serials GROUP BY SerialID"));
        while (q.next()) {
            stock.insert(q.value(0).toLongLong(), q.value(1).toDouble());
            if (!q.value(0).isNull())
                firstRow.insert(q.value(0).toLongLong(), q.value(2).toLongLong());
        }
    }
    QSqlQuery pairs = db.query(QStringLiteral(
        "SELECT SerialID, SerialNo FROM old.Serials GROUP BY SerialID, SerialNo ORDER BY SerialID"));
    while (pairs.next()) {
        const qint64 id = pairs.value(0).toLongLong();
        const double total = Sig15(stock.value(id, 0.0));
        if (total <= 0)
            continue;
        if (!firstRow.contains(id))
            continue;
        const qint64 first = firstRow.value(id);
        // The carried unit keeps its first movement's details and holds the
        // stock the serial had at the year's end.
        db.exec(QStringLiteral("INSERT INTO main.Serials (VoucherID, Qty1, %1) SELECT 0, ?, %1 FROM old.Serials "
                               "WHERE rowid = ?")
                    .arg(list),
                {total, first});
    }
}

Result ChangeFinancialYear(const Request &request)
{
    auto report = [&](const Progress &p) {
        if (request.progress)
            request.progress(p);
    };
    Progress p1;
    p1.step = 1;
    report(p1);
    const QString dataFolder = CompanyPaths::ResolveDataFolder(request.dataPathText);
    if (!QFileInfo(dataFolder).isDir())
        throw DbError(76, QStringLiteral("Path not found: ") + dataFolder);
    const QString oldFile = CompanyPaths::CompanyFile(request.oldFolder);
    if (request.oldFolder.isEmpty() || !QFileInfo(oldFile).isFile())
        throw DbError(3024, QStringLiteral("Could not find file '%1'.").arg(oldFile));
    const QString templateFile = ProgramFolder::path(QLatin1String(CompanyPaths::kTemplateFile));
    if (!QFileInfo(templateFile).isFile())
        throw DbError(3024, QStringLiteral("Could not find file '%1'.").arg(templateFile));

    // One change at a time in a data folder; what a killed run left behind
    // goes first, so that its number and folder are free again.
    YearChangeLock lock(dataFolder);
    if (!lock.file.tryLock(0))
        throw DbError(75, (lock.file.error() == QLockFile::LockFailedError
                               ? QStringLiteral("Path/File access error: another change of financial year is running in ")
                               : QStringLiteral("Path/File access error: cannot write in ")) +
                              dataFolder);
    tidyInterrupted(dataFolder);

    // Steps 1-2: the number, free in the catalogue and in the data path.
    const qint64 id = CompanyPaths::NextFreeCompanyId(dataFolder);
    Progress p2;
    p2.step = 2;
    p2.companyId = id;
    report(p2);

    // Steps 3-4: the new year is built in a hidden folder of the data path,
    // which the company list does not walk, and moved into place at the end.
    QTemporaryDir work(dataFolder + QLatin1Char('/') + kYearChangeWorkPrefix + QStringLiteral("XXXXXX"));
    if (!work.isValid())
        throw DbError(75, QStringLiteral("Path/File access error: cannot make a folder in ") + dataFolder);
    const QString newFile = CompanyPaths::CompanyFile(work.path());
    if (!QFile::copy(templateFile, newFile))
        throw DbError(75, QStringLiteral("Path/File access error: cannot copy the company template"));
    QFile::setPermissions(newFile, QFile::ReadOwner | QFile::WriteOwner);

    // Step 5: what the catalogue row takes from the closing year.
    QVariantList catalogueValues;
    {
        Db oldRead(QStringLiteral("year-change-old-company"));
        oldRead.open(oldFile, false, true);
        QSqlQuery q = oldRead.query(QStringLiteral(
            "SELECT CompanyName, Address, Address2, City, phone, mobile, email, Website FROM Company LIMIT 1"));
        const bool found = q.next();
        for (int i = 0; i < 8; ++i)
            catalogueValues << DbValue::text(found && !q.value(i).isNull() ? q.value(i).toString() : QString());
    }

    {
        Db newYear(QStringLiteral("year-change-new"));
        Db oldYear(QStringLiteral("year-change-old"));
        newYear.open(newFile);
        // A copy of the template is new books: they are told from the
        // template's other copies by an identity of their own.
        newYear.giveNewIdentity();
        oldYear.open(oldFile, false, true);
        Progress p6;
        p6.step = 6;
        p6.message = QStringLiteral("Switching to New Financial Year");
        report(p6);
        Progress p8;
        p8.step = 8;
        p8.message = QStringLiteral("Checking Database");
        report(p8);
        OpenCompany::RunSchemaUpgrade(newYear);
        newYear.exec(QStringLiteral("ATTACH DATABASE ? AS old"), {oldFile});
        CarryContext c{newYear, oldYear, request};
        {
            DbTransaction t(newYear);
            // Step 7: the new year's dates, stored as dates.
            if (newYear.exec(QStringLiteral("UPDATE main.FinancialYear SET StartDate = ?, EndDate = ?"),
                             {DbValue::isoDate(request.newStart), DbValue::isoDate(request.newEnd)}) == 0)
                newYear.exec(QStringLiteral("INSERT INTO main.FinancialYear (StartDate, EndDate) VALUES (?, ?)"),
                             {DbValue::isoDate(request.newStart), DbValue::isoDate(request.newEnd)});
            CopyTables(c);  // steps 8-9
            Progress p10;
            p10.step = 10;
            p10.message = QStringLiteral("Checking New Masters");
            report(p10);
            CarryBalances(c);        // step 11
            CarryStock(c);           // step 12
            CarryBillReferences(c);  // step 13
            Progress p14;
            p14.step = 14;
            report(p14);
            CarrySerials(c);  // step 14
            t.commit();
        }
        newYear.exec(QStringLiteral("DETACH DATABASE old"));
    }

    // Step 15: move the finished year into place still marked pending, then
    // register it, then take the mark away.
    Result result;
    result.companyId = id;
    result.folder = CompanyPaths::CompanyFolder(dataFolder, id);
    result.cataloguePath = CompanyPaths::CatalogueFolder(request.dataPathText, id);
    const QString &folder = result.folder;
    writePendingMark(work.path(), {id, result.cataloguePath});
    if (QFileInfo::exists(folder))
        throw DbError(75, QStringLiteral("Path/File access error: the folder already exists: ") + folder);
    if (!QDir().rename(work.path(), folder))
        throw DbError(75, QStringLiteral("Path/File access error: cannot make the folder ") + folder);
    work.setAutoRemove(false);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only failures are cleaned up here; a kill leaves the folder pending
    // for the next run to tidy away.
    try {
        if (request.checkpoint)
            request.checkpoint(Checkpoint::FolderMoved);
        Progress p15;
        p15.step = 15;
        report(p15);
        DbTransaction t(gCatalogDb);
        QVariantList values{id};
        values << catalogueValues;
        values << result.cataloguePath << DbValue::isoDate(request.newStart) << DbValue::isoDate(request.newEnd);
        gCatalogDb.exec(QStringLiteral("INSERT INTO Company (CompanyID, CompanyName, Address, Address2, City, phone, "
                                       "mobile, email, Website, path, StartDate, EndDate) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?, ?, ?)"),
                        values);
        t.commit();
    } catch (const std::exception &) {
        removeTree(folder);
        throw;
    }
    // The row is written: the year is made. A mark that can't be taken away
    // now is finished by the next run.
    if (request.checkpoint)
        request.checkpoint(Checkpoint::RowWritten);
    QFile::remove(QDir(folder).filePath(QLatin1String(CompanyScan::kPendingYearFile)));
    // After the change no company is open: the new year is opened from the list.
    ClearCompanyState();
    return result;
}

}  // namespace YearChange
