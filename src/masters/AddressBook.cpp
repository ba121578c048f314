#include "masters/AddressBook.h"

#include <QtSql/QSqlQuery>
#include <sqlite3.h>
#include <QtWidgets/QWidget>
#include <cmath>
#include <stdexcept>

#include "company/modCompanyInfo.h"
#include "common/Db.h"
#include "common/HttpClient.h"
#include "common/SmsQueue.h"
#include "common/WindowRegistry.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "masters/MastersUi.h"

namespace AddressBook {

namespace AddressBookSearch {

struct Field {
    const char *choice;
    const char *column;  // empty: the row adds no condition
    bool missingIsZero;
};

// Row 1's own rules; rows 2 and 3 differ only for "BankName".
const QList<Field> &fields()
{
    static const QList<Field> f = {
        {"AccountName", "AccountName", false}, {"Address", "Address", false},   {"Adhar Card No.", "OT22", true},
        {"Area", "OT20", true},                {"BankName", "OT1", false},      {"BrokerName", "PayeeName", false},
        {"City", "City", true},                {"Contact Person", "ContactPerson", false},
        {"DL No. 1", "DlNo1", true},           {"Group", "AccountsGroupName", false},
        {"GST No.", "OT21", true},             {"Mobile", "mobile", true},      {"PAN No.", "ITPAN", true},
        {"Phone", "", false},                  {"State", "State", true},        {"State Code", "OT23", true},
    };
    return f;
}

bool hasPatternCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            return true;
    return false;
}

// One row's condition and its parameters; empty when the row adds none.
QString condition(int row, const SearchTerm &term, QVariantList *params)
{
    const Field *field = nullptr;
    for (const Field &f : fields())
        if (term.field == QLatin1String(f.choice))
            field = &f;
    if (!field || QLatin1String(field->column).isEmpty())
        return {};
    const QString column = QString::fromLatin1(field->column);
    const bool zero = field->missingIsZero || (row > 1 && term.field == QLatin1String("BankName"));
    // NULL and empty text are both a missing value.
    const QString value = zero ? QStringLiteral("coalesce(nullif(%1,''),'0')").arg(column) : column;
    if (term.text.isEmpty()) {
        // "*" matches every value: only a missing value that never matches drops out.
        return zero ? QString() : QStringLiteral("coalesce(%1,'') <> ''").arg(column);
    }
    const QString present = zero ? QString() : QStringLiteral("coalesce(%1,'') <> '' AND ").arg(column);
    return present + StartsWithCondition(value, term.text, params);
}

}  // namespace AddressBookSearch

QString StartsWithCondition(const QString &valueExpr, const QString &typed, QVariantList *params)
{
    if (!AddressBookSearch::hasPatternCharacter(typed)) {
        // A plain prefix: the engine's LIKE (its case rule) is much faster
        // than the pattern function and means the same here.
        *params << DbPattern::likeLiteral(typed) + QLatin1Char('%');
        return QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(valueExpr);
    }
    *params << typed + QLatin1Char('*');
    return QStringLiteral("ACCESSLIKE(?, %1)").arg(valueExpr);
}

QStringList SearchFields(int row)
{
    QStringList out;
    for (const auto &f : AddressBookSearch::fields()) {
        const QString c = QString::fromLatin1(f.choice);
        if (row > 1 && (c == QLatin1String("BrokerName") || c == QLatin1String("Contact Person")))
            continue;
        out << c;
    }
    out.sort();
    return out;
}

namespace AddressBookSearch {
// Format2 for an amount that is a whole number of paise (all but a few):
// far from any half, so the rounding rule cannot matter and the digits are
// written straight. The list formats every account's balance on every
// keystroke; anything else goes through Format2.
QString amountText(double v)
{
    const double x = v * 100.0;
    if (std::fabs(x) < 1e15) {
        const double r = std::round(x);
        if (std::fabs(x - r) < 1e-6) {
            const qint64 paise = static_cast<qint64>(r);
            const qint64 a = paise < 0 ? -paise : paise;
            QString out = QString::number(a / 100) + QLatin1Char('.');
            const int p = static_cast<int>(a % 100);
            out += QLatin1Char(static_cast<char>('0' + p / 10));
            out += QLatin1Char(static_cast<char>('0' + p % 10));
            return (paise < 0 ? QStringLiteral("-") : QString()) + out;
        }
    }
    return Format2(v);
}
}  // namespace AddressBookSearch

QString OpeningBalanceText(const QVariant &opBal, const QVariant &dc)
{
    const double v = opBal.isNull() ? 0.0 : opBal.toDouble();
    return AddressBookSearch::amountText(v) + QLatin1Char(' ') + dc.toString() + QStringLiteral("r.");
}

QList<ListRow> LoadAccounts(const Db &db, const QList<SearchTerm> &terms)
{
    QStringList where;
    QVariantList params;
    for (int i = 0; i < terms.size() && i < 3; ++i) {
        const QString c = AddressBookSearch::condition(i + 1, terms.at(i), &params);
        if (!c.isEmpty())
            where << QLatin1Char('(') + c + QLatin1Char(')');
    }
    QString sql = QStringLiteral("SELECT AccountID, AccountName, AccountsGroupName, City, mobile, OpBal, DC FROM Account");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY AccountName, AccountID");
    // The list reloads on every keystroke over every account: the rows are
    // read straight from the engine, without a variant per value.
    sqlite3 *h = db.handle();
    sqlite3_stmt *st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (!h || sqlite3_prepare_v2(h, text.constData(), static_cast<int>(text.size()), &st, nullptr) != SQLITE_OK)
        throw DbError(h ? sqlite3_errcode(h) : 0, h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("No database"));
    struct Finalizer {
        sqlite3_stmt *s;
        ~Finalizer() { sqlite3_finalize(s); }
    } finalizer{st};
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray p = params.at(i).toString().toUtf8();
        sqlite3_bind_text(st, i + 1, p.constData(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    }
    auto str = [st](int c) {
        const auto *u = static_cast<const char16_t *>(sqlite3_column_text16(st, c));
        return u ? QString::fromUtf16(u, sqlite3_column_bytes16(st, c) / 2) : QString();
    };
    QList<ListRow> rows;
    int rc;
    while ((rc = db.step(st)) == SQLITE_ROW) {
        ListRow r;
        r.id = sqlite3_column_int64(st, 0);
        r.name = str(1);
        r.group = str(2);
        r.city = str(3);
        r.mobile = str(4);
        const QVariant opBal = sqlite3_column_type(st, 5) == SQLITE_NULL ? QVariant() : QVariant(sqlite3_column_double(st, 5));
        r.opBal = OpeningBalanceText(opBal, str(6));
        rows.append(std::move(r));
    }
    if (rc != SQLITE_DONE)
        throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    return rows;
}

std::optional<Details> LoadDetails(const Db &db, qint64 accountId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountName, AccountsGroupName, OT21, ITPAN, City, phone, mobile, OT3, email, "
                                          "OT1, OT2, ON2, ON1 FROM Account WHERE AccountID = ?"),
                           {accountId});
    if (!q.next())
        return std::nullopt;
    auto t = [&](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
    auto n = [&](int i) { return q.value(i).isNull() ? QString() : PlainNumber(q.value(i).toDouble()); };
    Details d;
    d.accountName = t(0);
    d.groupName = t(1);
    d.gstNo = t(2);
    d.pan = t(3);
    d.city = t(4);
    d.phone = t(5);
    d.mobile = t(6);
    d.contactPerson = t(7);
    d.email = t(8);
    d.accountNo = t(9);
    d.bankDetail = t(10);
    d.totalDebit = n(11);
    d.totalCredit = n(12);
    return d;
}

// ---- SMS ------------------------------------------------------------------

int SmsCharacters(const QString &message)
{
    QString m = message;
    m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return static_cast<int>(m.size() + m.count(QLatin1Char('\n')));
}

int SmsParts(int characters)
{
    return std::min(10, characters / 160 + 1);
}

Recipients BuildRecipients(const QStringList &tickedMobiles, int limit)
{
    Recipients r;
    bool full = false;
    for (const QString &raw : tickedMobiles) {
        const QString m = raw.trimmed();
        if (m.isEmpty())
            continue;
        const qsizetype needed = r.list.isEmpty() ? m.size() : r.list.size() + 1 + m.size();
        if (full || needed > limit) {
            full = true;
            ++r.leftOut;
            continue;
        }
        if (!r.list.isEmpty())
            r.list += QLatin1Char(',');
        r.list += m;
        ++r.count;
    }
    return r;
}

QList<Gateway> ReadGateways(const Db &db)
{
    QList<Gateway> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(OM1,''), coalesce(OT9,''), coalesce(OT10,'') FROM Options"));
    while (q.next())
        // The request's first part holds the gateway login and is stored protected.
        out << Gateway{CompanyInfo::Unprotect(q.value(0).toString()), q.value(1).toString(), q.value(2).toString()};
    return out;
}

namespace AddressBookSms {
bool blank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
// The stored prefix followed by the encoded value, the two trimmed together
// as one text, as the gateway expects "mobile=98..." without stray blanks.
QString piece(const QString &prefix, const QString &value)
{
    const QString whole = prefix + value;
    qsizetype start = 0, end = whole.size();
    while (start < end && blank(whole[start]))
        ++start;
    while (end > start && blank(whole[end - 1]))
        --end;
    const qsizetype cut = std::clamp(static_cast<qsizetype>(prefix.size()), start, end);
    return whole.mid(start, cut - start) + Http::Encode(whole.mid(cut, end - cut));
}
}  // namespace AddressBookSms

QString SmsUrl(const Gateway &g, const QString &numbers, const QString &message)
{
    QString msg = message;
    msg.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return g.part1.trimmed() + QLatin1Char('&') + AddressBookSms::piece(g.part2, numbers) + QLatin1Char('&') +
           AddressBookSms::piece(g.part3, msg);
}

QString SmsErrorText(const QString &description)
{
    return QStringLiteral("Sorry there is some error while sending sms\r\n") + description;
}

QList<SmsSend> SendSms(const Db &db, const QString &numbers, const QString &message)
{
    QList<SmsSend> out;
    for (const Gateway &g : ReadGateways(db)) {
        SmsSend s;
        const QString url = SmsUrl(g, numbers, message);
        if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
            !url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
            s.error = QStringLiteral("The SMS gateway is not set in Options.");
            out << s;
            continue;
        }
        const Http::Response r = Http::Get(url);
        s.ok = r.ok;
        if (r.ok)
            s.reply = SmsQueue::ReplyExcerpt(r.body);
        else
            s.error = r.error.isEmpty() ? QStringLiteral("The gateway answered %1.").arg(r.status) : r.error;
        out << s;
    }
    return out;
}

// ---- labels ---------------------------------------------------------------

QString LabelsFormatFlag(const Db &catalogDb)
{
    try {
        const QVariant n = catalogDb.scalar(QStringLiteral("SELECT count(*) FROM Design WHERE TransactionType = 'Labels'"));
        return n.toLongLong() > 0 ? QStringLiteral("Y") : QStringLiteral("N");
    } catch (...) {
        return QStringLiteral("Y");
    }
}

int StageLabels(const Db &companyDb, const QList<qint64> &tickedIds)
{
    QList<MastersUi::PrintRow> rows;
    for (const qint64 id : tickedIds) {
        QSqlQuery a = companyDb.query(QStringLiteral("SELECT AccountName, Address, Address2, City, phone, mobile, OT21, "
                                                     "AccountsGroupName, State, OT24, OT22, OT23 FROM Account WHERE AccountID = ?"),
                                      {id});
        if (!a.next())
            throw std::runtime_error(QStringLiteral("The account %1 no longer exists.").arg(id).toStdString());
        auto text = [&a](int i) { return QVariant(a.value(i).toString()); };
        rows << MastersUi::PrintRow{{{QStringLiteral("t2"), text(0)},
                                     {QStringLiteral("t3"), text(1)},
                                     {QStringLiteral("t4"), text(2)},
                                     {QStringLiteral("T5"), text(3)},
                                     {QStringLiteral("T6"), text(4)},
                                     {QStringLiteral("T7"), text(5)},
                                     {QStringLiteral("T8"), text(6)},
                                     {QStringLiteral("t9"), a.value(7)},
                                     {QStringLiteral("t10"), text(8)},
                                     {QStringLiteral("T11"), text(9)},
                                     {QStringLiteral("T12"), text(6)},
                                     {QStringLiteral("T13"), text(10)},
                                     {QStringLiteral("T14"), text(11)}}};
    }
    MastersUi::StagePrinting(rows);
    return static_cast<int>(rows.size());
}

// ---- ledger -----------------------------------------------------------------

bool LedgerAvailable()
{
    return Windows::IsRegistered(QStringLiteral("frmLedger"));
}

void OpenLedger(const LedgerRequest &r)
{
    if (!LedgerAvailable())
        return;
    QWidget *ledger = Windows::Show(QStringLiteral("frmLedger"));
    const QString from = FormatDMY(r.from), to = FormatDMY(r.to);
    Windows::SetControlText(ledger, QStringLiteral("txtAccountName"), r.accountName);
    Windows::SetControlText(ledger, QStringLiteral("txtAccountID"), QString::number(r.accountId));
    Windows::SetControlText(ledger, QStringLiteral("lblGroupName"), r.groupName);
    Windows::SetControlText(ledger, QStringLiteral("lblHeader"), QStringLiteral("LEDGER : ") + r.accountName);
    Windows::SetControlText(ledger, QStringLiteral("lblDate"), from + QStringLiteral(" To : ") + to);
    Windows::SetControlText(ledger, QStringLiteral("txtEntryType"), r.entryType);
    Windows::SetControlText(ledger, QStringLiteral("dtpFromDate"), from);
    Windows::SetControlText(ledger, QStringLiteral("dtpToDate"), to);
    Windows::Call(ledger, "load");
}

}  // namespace AddressBook
