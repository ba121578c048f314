/*
 * Builds ledger rows with a running balance for chosen accounts or groups and stages them for
 * printing. AccountRows and GroupRows follow the same path: openings before the period, the
 * period's postings in one sorted list, a span per account into that list, then appendAccount for
 * each account. The spans are plain indexes, so the list must not be reordered or changed after
 * AccountSpans has run. StageRows passes finished rows to the print pipeline. ZeroBalanceTicks
 * stands apart: it writes fresh balances into the Account table and answers from what is stored
 * there.
 */
#include "books/ContinueLedgerData.h"

#include <QtCore/QVariantList>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <algorithm>
#include <sqlite3.h>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace ContinueLedgerData {

namespace ContinueLedgerDataParts {

// Bound parameters of one IN list stay well under the engine's limit.
constexpr qsizetype kIdsPerQuery = 500;

// A year of lines is read straight through the engine: the general query
// path costs more per line than everything the ledgers do with it.
class PostingStatement {
public:
    // A constructor that throws never reaches the destructor. Nothing is left behind here, because
    // SQLite sets the statement to null when preparing fails. The Db is held by reference and must
    // outlive this object.
    PostingStatement(const Db &db, const QByteArray &sql) : m_db(db), m_h(db.handle())
    {
        sqlite3 *h = m_h;
        if (!h)
            throw DbError(0, QStringLiteral("No database"));
        if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &m_st, nullptr) != SQLITE_OK)
            throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    }
    ~PostingStatement() { sqlite3_finalize(m_st); }
    // The object owns its statement; a copy would finalize the same one twice.
    PostingStatement(const PostingStatement &) = delete;
    PostingStatement &operator=(const PostingStatement &) = delete;
    void bindText(int at, const QString &text)
    {
        const QByteArray b = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the byte array
        // is gone when this method returns. Positions count from 1.
        sqlite3_bind_text(m_st, at, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    void bindId(int at, qint64 id) { sqlite3_bind_int64(m_st, at, id); }
    // Appends every line the statement gives.
    void readInto(QList<Posting> &out)
    {
        // Columns are read by position and must keep the order of the select list in
        // PeriodPostings, from AccountID at 0 to rowid at 11. The loop ends at the first result
        // that is not a row. Anything but SQLITE_DONE is then an error and throws, while the
        // postings already appended stay in the list.
        int rc;
        while ((rc = m_db.step(m_st)) == SQLITE_ROW) {
            Posting p;
            p.accountId = sqlite3_column_int64(m_st, 0);
            // The local name hides the method of the same name, so the call needs "this->".
            const auto &date = this->date();
            p.date = date.first;
            p.dateText = date.second;
            p.voucherId = sqlite3_column_int64(m_st, 2);
            p.tranType = text(3);
            p.accountName = text(4);
            p.otherSide = text(5);
            p.narration = text(6);
            const unsigned char *dc = sqlite3_column_text(m_st, 7);
            // Just the exact text D is a debit. A null or any other text makes the line a credit.
            p.debit = dc && dc[0] == 'D' && dc[1] == 0;
            p.amount = sqlite3_column_double(m_st, 8);
            p.unit = sqlite3_column_double(m_st, 9);
            p.weight = sqlite3_column_double(m_st, 10);
            p.rowId = sqlite3_column_int64(m_st, 11);
            out.push_back(std::move(p));
        }
        if (rc != SQLITE_DONE)
            throw DbError(sqlite3_errcode(m_h), QString::fromUtf8(sqlite3_errmsg(m_h)));
    }

private:
    QString text(int c)
    {
        // The text is fetched before its length, because fetching may convert the value and the
        // length must be that of the converted text. A null column is treated as empty text.
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, c));
        const int n = sqlite3_column_bytes(m_st, c);
        // Kinds and names repeat: equal texts share one string.
        const char *bytes = t ? t : "";
        // The lookup key wraps the engine's buffer without copying, so a repeated text costs no
        // allocation. The key stored on a miss is a real copy, as the buffer does not outlast the
        // next step.
        const auto it = m_texts.constFind(QByteArray::fromRawData(bytes, n));
        if (it != m_texts.cend())
            return *it;
        return *m_texts.insert(QByteArray(bytes, n), QString::fromUtf8(bytes, n));
    }
    // Reading and writing a date costs more than the rest of a line, and a
    // year has few days: each stored date text is read once.
    const QPair<QDate, QString> &date()
    {
        // The returned reference points into m_dates and may not outlast the next insertion;
        // readInto copies both halves before it asks again. The day and its display text are kept
        // together, so neither is worked out twice for the same stored text.
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, 1));
        const int n = sqlite3_column_bytes(m_st, 1);
        const QByteArray key(t ? t : "", n);
        auto it = m_dates.find(key);
        if (it == m_dates.end()) {
            const QDate d = DbValue::fromStoredDate(QString::fromUtf8(key));
            it = m_dates.insert(key, {d, FormatDMY(d)});
        }
        return *it;
    }
    const Db &m_db;
    sqlite3 *m_h;
    sqlite3_stmt *m_st = nullptr;
    // Both caches are keyed by the raw stored bytes and live as long as the statement, so each
    // batch of accounts in PeriodPostings starts with empty ones.
    QHash<QByteArray, QPair<QDate, QString>> m_dates;
    QHash<QByteArray, QString> m_texts;
};

struct AccountHead {
    qint64 id = 0;
    QString name;
    qint64 groupId = 0;
};

// Every account, by name, read once.
QList<AccountHead> accountsByName(const Db &db)
{
    // The name order matters to GroupRows, which keeps it within each group. AccountRows uses the
    // list for lookup only.
    QList<AccountHead> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, AccountsGroupID FROM Account ORDER BY AccountName"));
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong()});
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
void appendAccount(QList<Row> &out, const AccountHead &a, double opening, const QList<Posting> &all, Span span,
                   const Period &period, const QHash<qint64, QString> &items, bool numbered)
{
    Row o = headed(a.name, a.id);
    o.t1 = FormatDMY(period.from);
    o.t3 = QStringLiteral("Opening Balance");
    // The opening fills one of the two amount cells, never both: -250 puts 250 in n3 and leaves n2
    // unset. A zero opening goes to n3, in line with ZeroSide::Credit below.
    if (opening > 0)
        o.n2 = opening;
    else
        o.n3 = -opening;
    o.t7 = FormatDrCr(opening, ZeroSide::Credit, false);
    o.n1 = numbered ? 1 : 0;
    out.push_back(o);
    // The balance runs on the full amounts, while n2 and n3 show them rounded to two places.
    // Round15 is applied at every step, so each line starts from an already rounded balance. With
    // an opening of 100, a debit of 50 and a credit of 180, it goes to 150 and then -30.
    double balance = opening;
    qint64 n = 1;
    // An account without postings has a span of count 0 and gets its opening row alone.
    for (qsizetype i = span.first; i < span.first + span.count; ++i) {
        const Posting &p = all[i];
        // Numbered rows take the name stored on the posting, the others the name from the account
        // list. The opening row uses the account list in both cases.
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
        // The text belongs to the voucher, so each of its lines in this account repeats it. A
        // voucher without items gives an empty text.
        if (period.itemDetail)
            r.m1 = items.value(p.voucherId);
        // The opening row is number 1, so the first line gets 2. Without numbering every row
        // carries 0.
        r.n1 = numbered ? ++n : 0;
        out.push_back(r);
    }
}

}  // namespace ContinueLedgerDataParts

QHash<qint64, double> OpeningsAt(const Db &db, const QDate &from)
{
    using namespace Balance;
    // Bound::Before leaves out the from day, whose lines belong to the period and would otherwise
    // count twice. Callers read an account missing from the result as zero.
    QHash<qint64, double> out;
    for (const auto &[id, balance] : OfAllAccounts(db, Variant{Opening::BySide, Books::Full, Bound::Before}, from))
        out.insert(id, balance);
    return out;
}

// An empty id list means every account, not none. A caller for whom an empty choice means no rows
// must return before calling, as AccountRows and GroupRows do.
QList<Posting> PeriodPostings(const Db &db, const QList<qint64> &accountIds, const QDate &from, const QDate &to)
{
    // "+": the date index is no way in. Through it every line would cost a
    // look-up of its row; the table is read in its own order instead (or
    // through the account index when accounts are named).
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("+EntryDate"), from, to);
    const QByteArray columns =
        "SELECT AccountID, EntryDate, VoucherID, TranType, AccountName, OT5, OM6, DC, coalesce(Amount, 0), "
        "coalesce(unit, 0), coalesce(Weight, 0), rowid FROM Ledger WHERE " +
        days.condition.toLatin1() + ' ';
    QList<Posting> out;
    // The condition takes two values, first and last day, bound at positions 1 and 2 in either
    // branch. The account ids therefore start at 3.
    const QString f = days.values.at(0).toString(), t = days.values.at(1).toString();
    if (accountIds.isEmpty()) {
        ContinueLedgerDataParts::PostingStatement st(db, columns);
        st.bindText(1, f);
        st.bindText(2, t);
        st.readInto(out);
    } else {
        // Sorting and dropping duplicates matters across batches: an id that fell into two of them
        // would have its lines read twice and its balance doubled up.
        QList<qint64> ids = accountIds;
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        // For example, 1200 distinct ids are read in three statements of 500, 500 and 200.
        for (qsizetype start = 0; start < ids.size(); start += ContinueLedgerDataParts::kIdsPerQuery) {
            const qsizetype n = std::min(ContinueLedgerDataParts::kIdsPerQuery, ids.size() - start);
            QByteArray sql = columns + "AND AccountID IN (";
            for (qsizetype i = 0; i < n; ++i)
                sql += i ? ",?" : "?";
            sql += ")";
            ContinueLedgerDataParts::PostingStatement st(db, sql);
            st.bindText(1, f);
            st.bindText(2, t);
            for (qsizetype i = 0; i < n; ++i)
                st.bindId(int(i) + 3, ids[start + i]);
            st.readInto(out);
        }
    }
    // The engine would sort a year of lines through a temporary tree; they
    // are read in table order and sorted here (account, date, voucher, key).
    std::sort(out.begin(), out.end(), [](const Posting &a, const Posting &b) {
        if (a.accountId != b.accountId)
            return a.accountId < b.accountId;
        if (a.date != b.date)
            return a.date < b.date;
        if (a.voucherId != b.voucherId)
            return a.voucherId < b.voucherId;
        return a.rowId < b.rowId;
    });
    return out;
}

QHash<qint64, Span> AccountSpans(const QList<Posting> &sorted)
{
    // Expects the lines of an account side by side. Accounts 7, 7, 9 give 7 the span first 0,
    // count 2, and 9 the span first 2, count 1. A count of zero marks the first visit to an
    // account.
    QHash<qint64, Span> out;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        Span &s = out[sorted[i].accountId];
        if (s.count == 0)
            s.first = i;
        ++s.count;
    }
    return out;
}

QString ItemDetailLine(const QString &item, double qty, double altQty, const QString &per, double price, double subtotal)
{
    // Each line ends with its own carriage return, so ItemDetails can join lines without adding a
    // separator.
    return item + QStringLiteral("  ") + PlainNumber(qty) + QStringLiteral(" (") + PlainNumber(altQty) + QStringLiteral(") ") +
           per + QStringLiteral(" @ ") + PlainNumber(price) + QStringLiteral(" = ") + Format2(subtotal) + QChar(13);
}

QHash<qint64, QString> ItemDetails(const Db &db, const QDate &from, const QDate &to)
{
    QHash<qint64, QString> out;
    // Vouchers are chosen by their ledger dates. The IN subquery returns each inventory row once,
    // where a join would repeat it for every ledger line of the voucher.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, ItemName, coalesce(Qty, 0), coalesce(AltQty, 0), Per, coalesce(SelectedPrice, 0), "
                       "coalesce(SubTotal, 0) FROM Inventory WHERE VoucherID IN "
                       "(SELECT VoucherID FROM Ledger WHERE %1) ORDER BY VoucherID, rowid")
            .arg(days.condition),
        days.values);
    while (q.next()) {
        // Items stored as A, then B, come out with B first.
        QString &text = out[q.value(0).toLongLong()];
        // Each line goes in front of the ones before it.
        text.prepend(ItemDetailLine(q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toString(),
                                    q.value(5).toDouble(), q.value(6).toDouble()));
    }
    return out;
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
    // Accounts, openings, postings and items are each loaded once for the whole selection; the
    // loop below just looks things up. Rows follow the order of accountIds, and an id with no
    // account is skipped.
    QHash<qint64, AccountHead> heads;
    for (const AccountHead &a : accountsByName(db))
        heads.insert(a.id, a);
    const QHash<qint64, double> openings = OpeningsAt(db, period.from);
    const QList<Posting> lines = PeriodPostings(db, accountIds, period.from, period.to);
    const QHash<qint64, Span> spans = AccountSpans(lines);
    const QHash<qint64, QString> items = period.itemDetail ? ItemDetails(db, period.from, period.to) : QHash<qint64, QString>();
    for (qint64 id : accountIds) {
        const auto it = heads.constFind(id);
        if (it == heads.cend())
            continue;
        appendAccount(out, *it, openings.value(id), lines, spans.value(id), period, items, true);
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
    // Groups without accounts must stop here, since an empty list would make PeriodPostings read
    // the whole ledger for the period.
    if (accountIds.isEmpty())
        return out;
    const QHash<qint64, double> openings = OpeningsAt(db, period.from);
    const QList<Posting> lines = PeriodPostings(db, accountIds, period.from, period.to);
    const QHash<qint64, Span> spans = AccountSpans(lines);
    const QHash<qint64, QString> items = period.itemDetail ? ItemDetails(db, period.from, period.to) : QHash<qint64, QString>();
    // Groups come in the order asked for, their accounts by name.
    for (qint64 g : groupIds)
        for (const AccountHead &a : members.value(g))
            appendAccount(out, a, openings.value(a.id), lines, spans.value(a.id), period, items, false);
    return out;
}

void StageRows(const Db &catalog, const Db &company, const QList<Row> &rows, const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> staged;
    staged.reserve(rows.size());
    // An unset amount is staged as a null value, not as 0, so an empty debit or credit cell stays
    // distinct from a real zero.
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

// The answers match ids one to one, true meaning a balance that is not zero. An unknown account
// gives no answer, whereas a group without accounts gives false. The call also overwrites
// Account.Amount1.
QList<std::optional<bool>> ZeroBalanceTicks(const Db &db, ListKind kind, const QList<qint64> &ids, const QDate &day)
{
    using namespace Balance;
    const auto balances = OfAllAccounts(db, Variant{Opening::BySide, Books::Main, Bound::OnOrBefore}, day);
    {
        // All or nothing: ticks read from a half-rewritten table would mix
        // today's balances with older ones.
        DbTransaction tx(db);
        // The statement is prepared once and run for each account; Qt counts these positions from
        // 0.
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
        // A group is non-zero as soon as one account directly in it is. Balances are not netted:
        // accounts at 100 and -100 still make the group non-zero.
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
    // The choice affects the layout name alone; neither the row builders nor StageRows take this
    // flag.
    return newPagePerAccount ? QStringLiteral("LedgerContinous1.rpt") : QStringLiteral("LedgerContinous.rpt");
}

}  // namespace ContinueLedgerData
