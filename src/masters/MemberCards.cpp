/*
 * Lists, saves, loads and deletes member cards, which are rows of the Account table marked OT40 =
 * 'Member', and stages their labels for printing. Saving and deleting check and write within one
 * transaction, and report a refusal through the result they return. StageCards works across two
 * databases: it reads members and company from one and refills the Cake table in the other,
 * throwing when a record is missing. Dates pass through DbValue on the way in and out, and an
 * unreadable one is shown as empty text.
 */
#include "masters/MemberCards.h"

#include "common/AmountText.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtSql/QSqlQuery>
#include <stdexcept>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/ProgramFolder.h"
#include "masters/AccountMaster.h"
#include "masters/AddressBook.h"

namespace MemberCards {

namespace MemberCardsParts {

// ON10 as the text the list and the search read ("7", not "7.0").
const char *kNumberText =
    "CASE WHEN ON10 IS NULL THEN '0' WHEN ON10 = CAST(ON10 AS INTEGER) THEN CAST(CAST(ON10 AS INTEGER) AS TEXT) "
    "ELSE CAST(ON10 AS TEXT) END";

QString dmy(const QVariant &stored)
{
    const QDate d = DbValue::fromStoredDate(stored);
    return d.isValid() ? FormatDMY(d) : QString();
}

// Null becomes an empty text, which keeps "nothing entered" apart from a stored 0.
QString plain(const QVariant &v)
{
    return v.isNull() ? QString() : PlainNumber(v.toDouble());
}

}  // namespace MemberCardsParts

QList<ListRow> LoadMembers(const Db &db, const Search &s)
{
    using namespace MemberCardsParts;
    // Conditions and their bound values grow together: each filled search term adds one condition
    // and appends its values to params, so the placeholders keep their order. With no term filled,
    // all members are listed.
    QStringList where{QStringLiteral("AccountsGroupID = 16"), QStringLiteral("OT40 = 'Member'")};
    QVariantList params;
    // An empty or null field is compared as "0". Without this a null would fail the comparison and
    // the member would drop out of the list.
    const QPair<QString, QString> terms[] = {
        {QStringLiteral("coalesce(nullif(AccountName,''),'0')"), s.name},
        {QStringLiteral("coalesce(nullif(mobile,''),'0')"), s.mobile},
        {QStringLiteral("coalesce(nullif(DlNo1,''),'0')"), s.card},
        {QStringLiteral("coalesce(nullif(City,''),'0')"), s.city},
        {QString::fromLatin1(kNumberText), s.number},
    };
    for (const auto &[expr, text] : terms)
        if (!text.isEmpty())  // "*" alone matches every value, a missing one as "0"
            where << AddressBook::StartsWithCondition(QLatin1Char('(') + expr + QLatin1Char(')'), text, &params);
    // Sorts on the number itself and not on its text, so 9 comes before 10. Members with the same
    // number follow in order of AccountID.
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, %1, DlNo1, AccountName, City, mobile, OD1, OD2 FROM Account "
                                          "WHERE %2 ORDER BY coalesce(ON10,0), AccountID")
                               .arg(QString::fromLatin1(kNumberText), where.join(QStringLiteral(" AND "))),
                           params);
    QList<ListRow> rows;
    while (q.next()) {
        ListRow r;
        r.id = q.value(0).toLongLong();
        r.number = q.value(1).toString();
        r.card = q.value(2).toString();
        r.name = q.value(3).toString();
        r.city = q.value(4).toString();
        r.mobile = q.value(5).toString();
        r.validFrom = dmy(q.value(6));
        r.validUpto = dmy(q.value(7));
        rows << r;
    }
    return rows;
}

qint64 NextMembershipNumber(const Db &db)
{
    // Takes the highest number plus one, so gaps are not refilled: with 1, 2 and 5 in use the next
    // is 6. A fraction is cut off first, so 41.5 gives 42. Without any numbered member the maximum
    // is null and counting starts at 1.
    const QVariant v = db.scalar(QStringLiteral("SELECT max(ON10) FROM Account WHERE OT40 = 'Member'"));
    return v.isNull() ? 1 : static_cast<qint64>(v.toDouble()) + 1;
}

std::optional<qint64> CardHolder(const Db &db, const QString &card)
{
    // Accounts without a card all look alike here, so an empty card number has no holder.
    if (card.isEmpty())
        return std::nullopt;
    // Searches all accounts, not only those marked as members. If several carry the card, the
    // lowest AccountID is returned.
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID FROM Account WHERE DlNo1 = ? ORDER BY AccountID LIMIT 1"), {card});
    if (q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

// Reads only day and month from the typed text and takes the year from the financial year. The
// start year is tried first, then the end year: for 2023 and 2024, "15.5" gives 15 May 2023, while
// "29-2" does not exist in 2023 and gives 29 February 2024. No value is returned when neither year
// has the day.
std::optional<QDate> CompleteValidFrom(const QString &typed, int fyStartYear, int fyEndYear)
{
    QString t = typed.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    // A year may be typed as a third part, but its capture is not used. Dots were turned into
    // dashes above, so "15.5.23" matches too.
    static const QRegularExpression dayMonth(QStringLiteral("^(\\d{1,2})[-/ ](\\d{1,2})(?:[-/ ](\\d{1,4}))?$"));
    const QRegularExpressionMatch m = dayMonth.match(t);
    int day = 0, month = 0;
    if (m.hasMatch()) {
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
    } else {
        // Text of another shape goes through the general date reader, and again only its day and
        // month are kept.
        const QDate d = ParseUserDate(t);
        if (!d.isValid())
            return std::nullopt;
        day = d.day();
        month = d.month();
    }
    const QDate start(fyStartYear, month, day);
    if (start.isValid())
        return start;
    const QDate end(fyEndYear, month, day);
    if (end.isValid())
        return end;
    return std::nullopt;
}

QDate ProposedValidUpto(const QDate &validFrom)
{
    // Adds a fixed 366 days and not a calendar year: 1 April 2023 gives 1 April 2024, because 29
    // February lies between, but 1 April 2024 gives 2 April 2025. An invalid date stays invalid.
    return validFrom.addDays(366);
}

// Tells three cases apart: blank text gives an invalid date with ok true, readable text a valid
// date with ok true, and unreadable text an invalid date with ok false. A caller must look at ok
// and not just at the date; ok must not be null.
QDate ReadCardDate(const QString &typed, bool *ok)
{
    *ok = true;
    if (typed.trimmed().isEmpty())
        return {};
    const QDate d = ParseUserDate(typed);
    *ok = d.isValid();
    return d;
}

// Checks the card, then inserts or updates its account row in one transaction. Each refusal
// returns before the commit, and r.ok becomes true only after it, so a caller may rely on ok
// alone. For a new member accountId in the result is the id just drawn.
SaveResult SaveMember(const Db &db, const Card &c, bool isNew, const QString &companyStateCode)
{
    SaveResult r;
    // Fills the shared result and returns a copy of it, so each check can refuse in one statement;
    // focus names the box the user should return to.
    auto refuse = [&](const QString &text, int style, const QString &title, const QString &focus) {
        r.message = text;
        r.style = style;
        r.title = title;
        r.focus = focus;
        return r;
    };
    constexpr int kInfo = 64, kCritical = 16;
    if (c.name.isEmpty())
        return refuse(QStringLiteral("Fill Up Member Name"), kInfo, QString(), QStringLiteral("txtAccountName"));
    // A discount that is no amount is refused, never read as the number it
    // begins with.
    const QString notAmount =
        AmountText::Refusal({{QStringLiteral("Spl. Discount [%]"), c.discount, AmountText::Sign::NotNegative}});
    if (!notAmount.isEmpty())
        return refuse(notAmount, kInfo, QString(), QStringLiteral("txtDiscountRate"));
    // The write lock first: a card another counter saves meanwhile is seen.
    DbTransaction tx(db);
    // An empty card number has no holder and passes this test, so it reaches the message of its
    // own just below.
    if (isNew && CardHolder(db, c.cardNo))
        return refuse(QStringLiteral("Card Already Exits"), kCritical, QString(), QStringLiteral("txtAccountName"));
    if (c.cardNo.isEmpty())
        return refuse(QStringLiteral("Enter Card No."), kInfo, QStringLiteral("Can't leave blank information"), QStringLiteral("txtDLNo1"));
    if (c.membershipNo.isEmpty())
        return refuse(QStringLiteral("Enter Membership No."), kInfo, QStringLiteral("Can't leave blank information"),
                      QStringLiteral("txtON10"));
    if (!isNew && c.accountId <= 0)
        return refuse(QStringLiteral("No member is open for modification"), kInfo, QString(), QStringLiteral("txtAccountName"));

    QSqlQuery g = db.query(QStringLiteral("SELECT coalesce(AccountsGroupID,0), coalesce(AccountsGroupName,'') FROM AccountsGroup "
                                          "WHERE AccountsGroupID = ?"),
                           {kMembersGroup});
    // The account stores the group's name beside its id, so both are read from the group's row
    // here and written to the group and the under-group columns alike.
    qint64 groupId = 0;
    QString groupName;
    if (g.next()) {
        groupId = g.value(0).toLongLong();
        groupName = g.value(1).toString();
    }
    // Ends the read before the writes below begin on the same connection.
    g.finish();
    // Card "C12" with name "NAME" is stored as "C12-NAME". PrintName keeps the bare name, and
    // LoadCard reads that one back, so saving a card repeatedly does not pile up prefixes.
    const QString accountName = c.cardNo + QLatin1Char('-') + c.name;
    const QList<QPair<QString, QVariant>> values = {
        {QStringLiteral("AccountName"), accountName},
        {QStringLiteral("PrintName"), c.name},
        {QStringLiteral("Address"), DbValue::text(c.address)},
        {QStringLiteral("City"), DbValue::text(c.city)},
        {QStringLiteral("mobile"), DbValue::text(c.mobile)},
        {QStringLiteral("AccountsGroupID"), groupId},
        {QStringLiteral("AccountsGroupName"), groupName},
        {QStringLiteral("UnderGroupID"), groupId},
        {QStringLiteral("UnderGroupName"), groupName},
        {QStringLiteral("DC"), QStringLiteral("D")},
        {QStringLiteral("DlNo1"), c.cardNo},
        {QStringLiteral("BillByBill"), 0},
        {QStringLiteral("PartyType"), QStringLiteral("N.A.")},
        {QStringLiteral("OT23"), DbValue::text(companyStateCode)},
        {QStringLiteral("OD1"), DbValue::isoDate(c.validFrom)},
        {QStringLiteral("OD2"), DbValue::isoDate(c.validUpto)},
        {QStringLiteral("Birthday"), DbValue::isoDate(c.birthday)},
        {QStringLiteral("Anniversary"), DbValue::isoDate(c.anniversary)},
        {QStringLiteral("OM1"), DbValue::text(c.photo)},
        {QStringLiteral("ON10"), Val(c.membershipNo)},
        {QStringLiteral("ON5"), 1},
        {QStringLiteral("DiscountRate"), Val(c.discount)},
        {QStringLiteral("OT39"), DbValue::text(c.title)},
        {QStringLiteral("OT40"), QStringLiteral("Member")},
    };
    // Names and values are split in one pass, so the placeholders of either statement below match
    // the order of params.
    QStringList columns;
    QVariantList params;
    for (const auto &[col, v] : values) {
        columns << col;
        params << v;
    }
    if (isNew) {
        // The id is drawn inside the transaction, after the lock, so that two counters saving at
        // once do not get the same one.
        r.accountId = db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
        // These four columns are written for a new account only; an update leaves what they hold
        // untouched.
        columns << QStringLiteral("AccountID") << QStringLiteral("Tag") << QStringLiteral("State") << QStringLiteral("Amount1");
        params << r.accountId << QStringLiteral("Y") << QVariant() << 0.0;
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        db.exec(QStringLiteral("INSERT INTO Account (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                params);
    } else {
        r.accountId = c.accountId;
        // SELECT 1 yields a value only if the row is there, so an invalid result means the member
        // was deleted since the card was opened. Without this test the update would change no row
        // and still report success.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM Account WHERE AccountID = ?"), {c.accountId}).isValid())
            return refuse(QStringLiteral("This member no longer exists"), kInfo, QString(), QStringLiteral("txtAccountName"));
        // A changed card number changes the account name as well, so the copies are rewritten on
        // each update, in the same transaction as the account itself.
        AccountMaster::RewriteCopies(db, c.accountId, accountName, groupId, groupId, groupName, groupName);
        QStringList sets;
        for (const QString &col : columns)
            sets << col + QStringLiteral(" = ?");
        // The id goes last, because its placeholder in the WHERE clause follows those of all the
        // columns.
        params << c.accountId;
        db.exec(QStringLiteral("UPDATE Account SET %1 WHERE AccountID = ?").arg(sets.join(QLatin1Char(','))), params);
    }
    tx.commit();
    r.ok = true;
    return r;
}

// Fills a card for editing from any account id, without testing the member mark. No value is
// returned when the id is unknown, so callers must check before using the card.
std::optional<Card> LoadCard(const Db &db, qint64 accountId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, PrintName, Address, City, mobile, DlNo1, OD1, OD2, Birthday, "
                                          "Anniversary, OM1, ON10, DiscountRate, OT39 FROM Account WHERE AccountID = ?"),
                           {accountId});
    if (!q.next())
        return std::nullopt;
    Card c;
    c.accountId = q.value(0).toLongLong();
    c.name = q.value(1).toString();
    c.address = q.value(2).toString();
    c.city = q.value(3).toString();
    c.mobile = q.value(4).toString();
    c.cardNo = q.value(5).toString();
    c.validFrom = DbValue::fromStoredDate(q.value(6));
    c.validUpto = DbValue::fromStoredDate(q.value(7));
    c.birthday = DbValue::fromStoredDate(q.value(8));
    c.anniversary = DbValue::fromStoredDate(q.value(9));
    c.photo = q.value(10).toString();
    // A missing number is read as "0", as the list shows it. An empty text here would make
    // SaveMember refuse the card when it is saved again.
    c.membershipNo = q.value(11).isNull() ? QStringLiteral("0") : PlainNumber(q.value(11).toDouble());
    c.discount = MemberCardsParts::plain(q.value(12));
    c.title = q.value(13).toString();
    return c;
}

// An empty message means the account may be deleted; DeleteMember relies on this and stops on any
// text.
DeleteResult CheckDeletable(const Db &db, qint64 accountId)
{
    DeleteResult r;
    const AccountMaster::InUse use = AccountMaster::AccountInUse(db, accountId);
    if (use.used)
        r.message = use.message;
    return r;
}

DeleteResult DeleteMember(const Db &db, qint64 accountId)
{
    DbTransaction tx(db);
    // The check is repeated inside the transaction, so a use recorded after an earlier
    // CheckDeletable call still stops the deletion.
    DeleteResult r = CheckDeletable(db, accountId);
    if (!r.message.isEmpty())
        return r;
    db.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = ?"), {accountId});
    tx.commit();
    r.deleted = true;
    return r;
}

// Fills the labels by fixed position: 0 to 3 plain texts, 4 and 5 birthday and anniversary, 6 the
// last sale, 7 and 8 the validity dates, 9 the month's sales and 11 the total. Position 10 is not
// written here. An unknown id gives no value.
std::optional<Summary> LoadSummary(const Db &db, qint64 accountId, const QDate &today)
{
    using namespace MemberCardsParts;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountName, DlNo1, City, mobile, Birthday, Anniversary, OD1, OD2 FROM Account "
                                          "WHERE AccountID = ?"),
                           {accountId});
    if (!q.next())
        return std::nullopt;
    Summary s;
    for (int i = 0; i < 4; ++i)
        s.labels[i] = q.value(i).toString();
    for (int i = 4; i < 6; ++i) {
        const QDate d = DbValue::fromStoredDate(q.value(i));
        s.labels[i] = d.isValid() ? FormatShortDate(d) : QString();
    }
    s.labels[7] = dmy(q.value(6));
    s.labels[8] = dmy(q.value(7));
    q.finish();
    // Without any sale the maximum is null and the label stays empty.
    s.labels[6] = dmy(db.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher WHERE PartyID = ? AND TransactionType = 'Sale'"),
                                {accountId}));
    // One company file holds one financial year, so the month alone picks
    // this year's month.
    const double month = db.scalar(QStringLiteral("SELECT coalesce(sum(TotalAmount),0) FROM Voucher WHERE PartyID = ? AND "
                                                  "TransactionType = 'Sale' AND CAST(strftime('%m', EntryDate) AS INTEGER) = ?"),
                                   {accountId, today.month()})
                             .toDouble();
    const double total = db.scalar(QStringLiteral("SELECT coalesce(sum(TotalAmount),0) FROM Voucher WHERE PartyID = ? AND "
                                                  "TransactionType = 'Sale'"),
                                   {accountId})
                             .toDouble();
    s.labels[9] = QStringLiteral("  ") + Format2(month);
    s.labels[11] = QStringLiteral("  ") + Format2(total);
    return s;
}

// Replaces the staged labels with one row for each ticked id and returns their count. An id ticked
// twice gives two rows, and an empty list leaves the table empty and returns 0.
int StageCards(const Db &companyDb, const Db &labelDb, const QList<qint64> &tickedIds)
{
    using namespace MemberCardsParts;
    QVariantList company;
    {
        QSqlQuery q = companyDb.query(QStringLiteral("SELECT CompanyName, Address, Address2, City, phone, mobile, email, DutyType "
                                                     "FROM Company LIMIT 1"));
        // The company is read before the table is touched, so this failure leaves the earlier
        // labels in place.
        if (!q.next())
            throw std::runtime_error("The company's own details are missing.");
        for (int i = 0; i < 8; ++i)
            company << q.value(i).toString();
    }
    DbTransaction tx(labelDb);
    labelDb.exec(QStringLiteral("DELETE FROM Cake"));
    int n = 0;
    for (const qint64 id : tickedIds) {
        QSqlQuery a = companyDb.query(QStringLiteral("SELECT coalesce(DlNo1,''), OD1, AccountName, coalesce(OM1,''), "
                                                     "coalesce(Address,''), coalesce(Address2,''), coalesce(City,''), "
                                                     "coalesce(phone,''), coalesce(mobile,''), OD2, Birthday, Anniversary, "
                                                     "coalesce(DiscountRate,0), coalesce(ON10,0), coalesce(OT39,'') "
                                                     "FROM Account WHERE AccountID = ?"),
                                      {id});
        // Thrown before the commit, so one vanished member stops the whole batch rather than
        // leaving a gap in it.
        if (!a.next())
            throw std::runtime_error(QStringLiteral("The member %1 no longer exists.").arg(id).toStdString());
        // The order must follow the column list of the INSERT: 15 member values and then the 8
        // company values make up its 23 columns. Dates are staged as ready text, not as stored
        // values.
        QVariantList v{a.value(0), dmy(a.value(1)), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6), a.value(7),
                       a.value(8), dmy(a.value(9)), dmy(a.value(10)), dmy(a.value(11)), a.value(12), a.value(13), a.value(14)};
        // Appends the company's values one by one, not the list as a single value.
        v << company;
        labelDb.exec(QStringLiteral("INSERT INTO Cake (t1, t2, t3, FileName, t4, T5, T7, T8, t9, T13, T17, t18, ON1, ON2, T20, "
                                    "c1, c2, c3, c4, c5, c6, c7, c8) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                     v);
        ++n;
    }
    tx.commit();
    return n;
}

}  // namespace MemberCards
