#include "books/ContinueLedgerData.h"

#include <QtCore/QVariantList>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <algorithm>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace ContinueLedgerData {

namespace ContinueLedgerDataParts {

// Bound parameters of one IN list stay well under the engine's limit.
constexpr qsizetype kIdsPerQuery = 500;

// Reading and writing a date costs more than the rest of a line, and a
// year has few days: each stored date text is read once.
struct DateCache {
    QHash<QString, QPair<QDate, QString>> seen;
    const QPair<QDate, QString> &get(const QVariant &stored)
    {
        const QString key = stored.toString();
        auto it = seen.find(key);
        if (it == seen.end()) {
            const QDate d = DbValue::fromStoredDate(stored);
            it = seen.insert(key, {d, FormatDMY(d)});
        }
        return *it;
    }
};

Posting readPosting(const QSqlQuery &q, DateCache &dates)
{
    Posting p;
    p.accountId = q.value(0).toLongLong();
    const auto &date = dates.get(q.value(1));
    p.date = date.first;
    p.dateText = date.second;
    p.voucherId = q.value(2).toLongLong();
    p.tranType = q.value(3).toString();
    p.accountName = q.value(4).toString();
    p.otherSide = q.value(5).toString();
    p.narration = q.value(6).toString();
    p.debit = q.value(7).toString() == QLatin1String("D");
    p.amount = q.value(8).toDouble();
    p.unit = q.value(9).toDouble();
    p.weight = q.value(10).toDouble();
    p.rowId = q.value(11).toLongLong();
    return p;
}

struct AccountHead {
    qint64 id = 0;
    QString name;
    qint64 groupId = 0;
};

// Every account, by name, read once.
QList<AccountHead> accountsByName(const Db &db)
{
    QList<AccountHead> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, AccountsGroupID FROM Account ORDER BY AccountName"));
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong()});
    return out;
}

// The lines of each account, in the order they were read.
QHash<qint64, QList<Posting>> byAccount(const QList<Posting> &postings)
{
    QHash<qint64, QList<Posting>> out;
    for (const Posting &p : postings)
        out[p.accountId].push_back(p);
    return out;
}

Row headed(const QString &name, qint64 id)
{
    Row r;
    r.t16 = QStringLiteral("Account Of ") + name;
    r.t20 = name;
    r.n4 = id;
    return r;
}

// One account: its opening row, then a row per line with the running balance.
void appendAccount(QList<Row> &out, const AccountHead &a, double opening, const QList<Posting> &lines,
                   const Period &period, const QHash<qint64, QString> &items, bool numbered)
{
    Row o = headed(a.name, a.id);
    o.t1 = FormatDMY(period.from);
    o.t3 = QStringLiteral("Opening Balance");
    if (opening > 0)
        o.n2 = opening;
    else
        o.n3 = -opening;
    o.t7 = FormatDrCr(opening, ZeroSide::Credit, false);
    o.n1 = numbered ? 1 : 0;
    out.push_back(o);
    double balance = opening;
    qint64 n = 1;
    for (const Posting &p : lines) {
        Row r = headed(numbered ? p.accountName : a.name, a.id);
        r.t1 = p.dateText;
        r.t2 = p.tranType;
        r.t3 = p.otherSide;
        r.t4 = p.narration;
        if (p.debit) {
            r.n2 = Round2(p.amount);
            balance += p.amount;
        } else {
            r.n3 = Round2(p.amount);
            balance -= p.amount;
        }
        balance = Round15(balance);
        r.t7 = FormatDrCr(balance, ZeroSide::Debit, true);
        r.n7 = p.unit;
        r.n8 = p.weight;
        if (period.itemDetail)
            r.m1 = items.value(p.voucherId);
        r.n1 = numbered ? ++n : 0;
        out.push_back(r);
    }
}

}  // namespace ContinueLedgerDataParts

QHash<qint64, double> OpeningsAt(const Db &db, const QDate &from)
{
    using namespace Balance;
    QHash<qint64, double> out;
    for (const auto &[id, balance] : OfAllAccounts(db, Variant{Opening::BySide, Books::Full, Bound::Before}, from))
        out.insert(id, balance);
    return out;
}

QList<Posting> PeriodPostings(const Db &db, const QList<qint64> &accountIds, const QDate &from, const QDate &to)
{
    static const QString columns = QStringLiteral(
        "SELECT AccountID, EntryDate, VoucherID, TranType, AccountName, OT5, OM6, DC, coalesce(Amount, 0), "
        "coalesce(unit, 0), coalesce(Weight, 0), rowid FROM Ledger WHERE EntryDate BETWEEN ? AND ? ");
    // The engine would sort a year of lines through a temporary tree; read in
    // table order and sort here (account, date, voucher, key).
    const auto sorted = [](QList<Posting> &lines) {
        std::sort(lines.begin(), lines.end(), [](const Posting &a, const Posting &b) {
            if (a.accountId != b.accountId)
                return a.accountId < b.accountId;
            if (a.date != b.date)
                return a.date < b.date;
            if (a.voucherId != b.voucherId)
                return a.voucherId < b.voucherId;
            return a.rowId < b.rowId;
        });
    };
    QList<Posting> out;
    ContinueLedgerDataParts::DateCache dates;
    const QVariant f = DbValue::isoDate(from), t = DbValue::isoDate(to);
    if (accountIds.isEmpty()) {
        QSqlQuery q = db.query(columns, {f, t});
        while (q.next())
            out.push_back(ContinueLedgerDataParts::readPosting(q, dates));
        sorted(out);
        return out;
    }
    QList<qint64> ids = accountIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (qsizetype start = 0; start < ids.size(); start += ContinueLedgerDataParts::kIdsPerQuery) {
        const qsizetype n = std::min(ContinueLedgerDataParts::kIdsPerQuery, ids.size() - start);
        QVariantList params{f, t};
        QStringList marks;
        for (qsizetype i = 0; i < n; ++i) {
            params << ids[start + i];
            marks << QStringLiteral("?");
        }
        QSqlQuery q = db.query(columns + QStringLiteral("AND AccountID IN (%1)").arg(marks.join(QLatin1Char(','))), params);
        while (q.next())
            out.push_back(ContinueLedgerDataParts::readPosting(q, dates));
    }
    sorted(out);
    return out;
}

QString ItemDetailLine(const QString &item, double qty, double altQty, const QString &per, double price, double subtotal)
{
    return item + QStringLiteral("  ") + PlainNumber(qty) + QStringLiteral(" (") + PlainNumber(altQty) + QStringLiteral(") ") +
           per + QStringLiteral(" @ ") + PlainNumber(price) + QStringLiteral(" = ") + Format2(subtotal) + QChar(13);
}

QHash<qint64, QString> ItemDetails(const Db &db, const QDate &from, const QDate &to)
{
    QHash<qint64, QString> out;
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, ItemName, coalesce(Qty, 0), coalesce(AltQty, 0), Per, coalesce(SelectedPrice, 0), "
                       "coalesce(SubTotal, 0) FROM Inventory WHERE VoucherID IN "
                       "(SELECT VoucherID FROM Ledger WHERE EntryDate BETWEEN ? AND ?) ORDER BY VoucherID, rowid"),
        {DbValue::isoDate(from), DbValue::isoDate(to)});
    while (q.next()) {
        QString &text = out[q.value(0).toLongLong()];
        // Each line goes in front of the ones before it.
        text.prepend(ItemDetailLine(q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toString(),
                                    q.value(5).toDouble(), q.value(6).toDouble()));
    }
    return out;
}

QString FormatTwoOrThree(double value)
{
    QString s = FormatFixed(value, 3);
    if (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s;
}

QString PeriodLine(const QDate &from, const QDate &to)
{
    return QStringLiteral("From ") + FormatDMY(from) + QStringLiteral("To ") + FormatDMY(to);
}

QList<Row> AccountRows(const Db &db, const QList<qint64> &accountIds, const Period &period)
{
    using namespace ContinueLedgerDataParts;
    QList<Row> out;
    if (accountIds.isEmpty())
        return out;
    QHash<qint64, AccountHead> heads;
    for (const AccountHead &a : accountsByName(db))
        heads.insert(a.id, a);
    const QHash<qint64, double> openings = OpeningsAt(db, period.from);
    const auto lines = byAccount(PeriodPostings(db, accountIds, period.from, period.to));
    const QHash<qint64, QString> items = period.itemDetail ? ItemDetails(db, period.from, period.to) : QHash<qint64, QString>();
    for (qint64 id : accountIds) {
        const auto it = heads.constFind(id);
        if (it == heads.cend())
            continue;
        appendAccount(out, *it, openings.value(id), lines.value(id), period, items, true);
    }
    return out;
}

QList<Row> GroupRows(const Db &db, const QList<qint64> &groupIds, const Period &period)
{
    using namespace ContinueLedgerDataParts;
    QList<Row> out;
    if (groupIds.isEmpty())
        return out;
    QHash<qint64, QList<AccountHead>> members;  // by name within a group
    QList<qint64> accountIds;
    for (const AccountHead &a : accountsByName(db)) {
        if (groupIds.contains(a.groupId)) {
            members[a.groupId].push_back(a);
            accountIds.push_back(a.id);
        }
    }
    if (accountIds.isEmpty())
        return out;
    const QHash<qint64, double> openings = OpeningsAt(db, period.from);
    const auto lines = byAccount(PeriodPostings(db, accountIds, period.from, period.to));
    const QHash<qint64, QString> items = period.itemDetail ? ItemDetails(db, period.from, period.to) : QHash<qint64, QString>();
    for (qint64 g : groupIds)
        for (const AccountHead &a : members.value(g))
            appendAccount(out, a, openings.value(a.id), lines.value(a.id), period, items, false);
    return out;
}

void StageRows(const Db &catalog, const Db &company, const QList<Row> &rows, const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> staged;
    staged.reserve(rows.size());
    auto number = [](const std::optional<double> &v) { return v ? QVariant(*v) : QVariant(); };
    for (const Row &r : rows) {
        ReportPrintPipeline::StageRow s;
        s.values = {{QStringLiteral("t1"), r.t1},        {QStringLiteral("t2"), r.t2},      {QStringLiteral("t3"), r.t3},
                    {QStringLiteral("t4"), r.t4},        {QStringLiteral("N2"), number(r.n2)}, {QStringLiteral("N3"), number(r.n3)},
                    {QStringLiteral("T7"), r.t7},        {QStringLiteral("N7"), number(r.n7)}, {QStringLiteral("N8"), number(r.n8)},
                    {QStringLiteral("M1"), r.m1},        {QStringLiteral("T16"), r.t16},    {QStringLiteral("T20"), r.t20},
                    {QStringLiteral("N1"), r.n1},        {QStringLiteral("N4"), r.n4}};
        staged.push_back(std::move(s));
    }
    ReportPrintPipeline::StageHeader header;
    header.period = PeriodLine(from, to);
    header.extra = {{QStringLiteral("t23"), QStringLiteral("Date")},      {QStringLiteral("T24"), QStringLiteral("Type")},
                    {QStringLiteral("T25"), QStringLiteral("Account")},   {QStringLiteral("T26"), QStringLiteral("Dr. Amount")},
                    {QStringLiteral("T27"), QStringLiteral("CR.Amount")}, {QStringLiteral("T28"), QStringLiteral("Balance")}};
    ReportPrintPipeline::Stage(catalog, &company, staged, header);
}

QList<std::optional<bool>> ZeroBalanceTicks(const Db &db, ListKind kind, const QList<qint64> &ids, const QDate &day)
{
    using namespace Balance;
    const auto balances = OfAllAccounts(db, Variant{Opening::BySide, Books::Main, Bound::OnOrBefore}, day);
    {
        // All or nothing: ticks read from a half-rewritten table would mix
        // today's balances with older ones.
        DbTransaction tx(db);
        QSqlQuery upd(db.database());
        if (!upd.prepare(QStringLiteral("UPDATE Account SET Amount1 = ? WHERE AccountID = ?")))
            throw DbError(0, QStringLiteral("The balances cannot be written"));
        for (const auto &[id, balance] : balances) {
            upd.bindValue(0, balance);
            upd.bindValue(1, id);
            if (!upd.exec())
                throw DbError(0, upd.lastError().text());
        }
        tx.commit();
    }
    QHash<qint64, double> stored;
    QHash<qint64, bool> groupNonZero;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(Amount1, 0), AccountsGroupID FROM Account"));
    while (q.next()) {
        const double b = q.value(1).toDouble();
        stored.insert(q.value(0).toLongLong(), b);
        bool &g = groupNonZero[q.value(2).toLongLong()];
        g = g || b != 0;
    }
    QList<std::optional<bool>> out;
    out.reserve(ids.size());
    for (qint64 id : ids) {
        if (kind == ListKind::Groups) {
            const auto g = groupNonZero.constFind(id);
            out.push_back(g == groupNonZero.cend() ? std::optional<bool>(false) : std::optional<bool>(*g));
        } else {
            const auto a = stored.constFind(id);
            out.push_back(a == stored.cend() ? std::nullopt : std::optional<bool>(*a != 0));
        }
    }
    return out;
}

QString LayoutName(bool newPagePerAccount)
{
    return newPagePerAccount ? QStringLiteral("LedgerContinous1.rpt") : QStringLiteral("LedgerContinous.rpt");
}

}  // namespace ContinueLedgerData
