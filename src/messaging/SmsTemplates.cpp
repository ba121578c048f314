/*
 * Keeps SMS templates and gateway settings, searches the message log, and gathers people to greet
 * and customers to contact, all from databases the caller passes in. A template is a Material row
 * found by its kind, and the kind decides which fields its text may use. Saving the settings also
 * refreshes three globals, so code reading them sees the new gateway at once. Greetings are filled
 * per account through PartySms::Fill and appended to the SMS queue rather than sent here.
 */
#include "messaging/SmsTemplates.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/SmsQueue.h"
#include "common/globals.h"
#include "company/modCompanyInfo.h"
#include "messaging/PartySms.h"
#include "printing/ReportPrintPipeline.h"

namespace SmsTemplates {

// These names are the MaterialName values that List looks for, letter for letter, and their order
// is the order of its rows.
const QStringList &Kinds()
{
    static const QStringList k = {
        QStringLiteral("Account Master"), QStringLiteral("Cash Receipt"),         QStringLiteral("Bank Receipt"),
        QStringLiteral("Cash Payment"),   QStringLiteral("Bank Payment"),         QStringLiteral("Order Booking"),
        QStringLiteral("Delivery"),       QStringLiteral("Purchase"),             QStringLiteral("Outstanding Receivable"),
        QStringLiteral("Outstanding Payable"), QStringLiteral("Birthday On"),     QStringLiteral("Anniversary On")};
    return k;
}

QList<Row> List(const Db &db)
{
    // One read of every template row, first row of each kind kept.
    QHash<QString, Row> first;
    QSqlQuery q = db.query(QStringLiteral("SELECT MaterialID, MaterialName, OM1, OT1, ON2 FROM Material ORDER BY rowid"));
    while (q.next()) {
        const QString kind = q.value(1).toString();
        // Material rows of other names are passed over. Reading by rowid makes the oldest row of a
        // kind win over later duplicates.
        if (!Kinds().contains(kind) || first.contains(kind))
            continue;
        first.insert(kind, {kind, q.value(2).toString(), q.value(0).toLongLong(), q.value(3).toString(),
                            !q.value(4).isNull() && q.value(4).toDouble() != 0});
    }
    QList<Row> out;
    // The result has one row for each kind, in the order of Kinds. A kind with nothing stored gets
    // a blank row with id 0, which Save takes as "insert", and Remove and SetDefault ignore.
    for (const QString &kind : Kinds())
        out.append(first.value(kind, Row{kind, QString(), 0, QString(), false}));
    return out;
}

SaveResult Save(const Db &db, const QString &kind, qint64 id, const QString &text, const QString &templateId)
{
    SaveResult r;
    // Refused through the result, not an exception, before a transaction starts. Only a truly
    // empty text is refused; spaces pass.
    if (text.isEmpty()) {
        r.refusal = QStringLiteral("Enter Mesaage Templates");
        return r;
    }
    DbTransaction tx(db);
    // An id of 0 or less means the kind has no row yet. Neither statement names ON2: editing a
    // text keeps its default mark, which SetDefault changes.
    if (id <= 0) {
        id = db.NextIdMaxPlusOne(QStringLiteral("Material"), QStringLiteral("MaterialID"));
        db.exec(QStringLiteral("INSERT INTO Material (MaterialID, MaterialName, OM1, OT1) VALUES (?, ?, ?, ?)"),
                {id, kind, text, DbValue::text(templateId)});
    } else {
        db.exec(QStringLiteral("UPDATE Material SET MaterialName = ?, OM1 = ?, OT1 = ? WHERE MaterialID = ?"),
                {kind, text, DbValue::text(templateId), id});
    }
    tx.commit();
    // Handed back so that a caller who passed 0 can use the new id next time and update the row
    // instead of adding a second one.
    r.id = id;
    return r;
}

void Remove(const Db &db, qint64 id)
{
    if (id > 0)
        db.exec(QStringLiteral("DELETE FROM Material WHERE MaterialID = ?"), {id});
}

void SetDefault(const Db &db, qint64 id, bool on)
{
    // The mark lives on the stored row, so a kind whose text was never saved has nothing to mark.
    // The 1 written here is the value PartySms::ReadTemplate tests for.
    if (id > 0)
        db.exec(QStringLiteral("UPDATE Material SET ON2 = ? WHERE MaterialID = ?"), {on ? 1 : 0, id});
}

const QStringList &AccountMasterFields()
{
    // Stored texts carry field names literally, so changing a spelling here does not change
    // templates already saved with the old one.
    static const QStringList f = {
        "Account Name", "Group", "Opening Balance", "Dr./Cr.", "Current Ledger Balance", "My Ledger Balance",
        "Full Ledger Balance", "Address Line 1", "Address Line 2", "City", "State", "Phone", "Mobile", "Email",
        "Contact Person", "Bank Account No.", "Bank Name", "Cheque Printing Name", "Party Type", "VAT No.", "CST No.",
        "PAN No.", "DL No.1", "DL No.2", "Credit Limit", "Bill Limit", "Credit Days Sale", "Credit Days Purchase",
        "Birthday On", "Anniversary On", "Audit Upto", "U.Card No.", "Tarnel App Download Link", "1st Add. Field",
        "2nd Add. Field", "3rd Add. Field", "4th Add. Field", "5th Add. Field", "6th Add. Field", "7th Add. Field",
        "8th Add. Field", "9th Add. Field", "10th Add. Field", "Name of Company", "User Name", "Current Date",
        "Current Time"};
    return f;
}

const QStringList &ReceiptFields()
{
    // Serves the two payment kinds as well as the two receipt kinds, as FieldsOf shows.
    static const QStringList f = {"Date", "Payment Mode", "Receipt No.", "Party Name", "Total Amount", "Discount Amount",
                                  "Receipt Amount", "Remarks", "Cheque No.", "Cheque Date", "Bank Name", "Bank Account No.",
                                  "Current Ledger Balance", "My Ledger Balance", "Full Ledger Balance", "Name of Company",
                                  "User Name", "Current Date", "Current Time"};
    return f;
}

const QStringList &OutstandingFields()
{
    static const QStringList f = {"Date", "Party Name", "Balance as on Date", "Address Line 1", "Address Line 2", "City",
                                  "State", "Phone", "Mobile", "Email", "Contact Person", "Bank Account No.", "Bank Name",
                                  "Cheque Printing Name", "Party Type", "GST No.", "Name of Company", "User Name",
                                  "Current Date", "Current Time"};
    return f;
}

const QStringList &SaleFields()
{
    // "E-Way Distance {KM}" has braces of its own, so Placeholder makes "{E-Way Distance {KM}}".
    // Code that fills it must look for that whole text and not stop at the first closing brace.
    static const QStringList f = {
        "Date", "Terms", "Party Name", "Sale/Purchase Type", "Vch No.", "Bill No.", "Due Date", "Current Ledger Balance",
        "My Ledger Balance", "Full Ledger Balance", "No. of Items", "Total Qty", "Total Alt Qty", "Basic Amount",
        "Discount Amt", "Tax Amt", "Other Charges", "Net Bill Amount", "Item List With Qty", "Item List With Qty & Rate",
        "Item List With Qty, Rate & Net Value", "Customer Name", "Address Line 1", "Address Line 2", "City", "State",
        "Phone", "Mobile", "Email", "Contact Person", "Bank Account No.", "Bank Name", "Cheque Printing Name",
        "Party Type", "GST No.", "PAN No.", "DL No.1", "DL No.2", "Credit Limit", "Bill Limit", "Credit Days Sale",
        "Credit Days Purchase", "Birthday On", "Anniversary On", "1st Add. Field", "2nd Add. Field", "3rd Add. Field",
        "4th Add. Field", "5th Add. Field", "6th Add. Field", "7th Add. Field", "8th Add. Field", "9th Add. Field",
        "10th Add. Field", "E-Way Bill No.", "E-Way Bill Date", "E-Way Sub Type", "E-Way Document Type",
        "E-Way Mode of Transport", "E-Way Distance {KM}", "E-Way Transporter", "E-Way Vehicle No.", "Name of Company",
        "User Name", "Current Date", "Current Time"};
    return f;
}

// Picks the fields a template of the kind may use. Birthday and anniversary texts are about an
// account, so they share the account's list. All kinds of Kinds have a branch; a new kind without
// one would get the empty list at the end.
QStringList FieldsOf(const QString &kind)
{
    if (kind == QLatin1String("Account Master") || kind == QLatin1String("Birthday On") ||
        kind == QLatin1String("Anniversary On"))
        return AccountMasterFields();
    if (kind == QLatin1String("Cash Receipt") || kind == QLatin1String("Bank Receipt") ||
        kind == QLatin1String("Cash Payment") || kind == QLatin1String("Bank Payment"))
        return ReceiptFields();
    if (kind == QLatin1String("Outstanding Receivable") || kind == QLatin1String("Outstanding Payable"))
        return OutstandingFields();
    // Orders, deliveries and purchases are bills: the bill's fields.
    if (kind == QLatin1String("Order Booking") || kind == QLatin1String("Delivery") || kind == QLatin1String("Purchase"))
        return SaleFields();
    return {};
}

QString Placeholder(const QString &field)
{
    return QLatin1Char('{') + field + QLatin1Char('}');
}

// Counts a lone line feed as two characters and a carriage return with line feed also as two.
// "a\nb" gives 3 + 1 - 0 = 4 and "a\r\nb" gives 4 + 1 - 1 = 4, so both forms of the same text
// agree.
int CharacterCount(const QString &text)
{
    // The message box keeps a line break as carriage return and line feed.
    return int(text.size() + text.count(QLatin1Char('\n')) - text.count(QStringLiteral("\r\n")));
}

QString LengthText(const QString &text)
{
    return QLatin1Char(' ') + QString::number(CharacterCount(text));
}

int PartCount(const QString &text)
{
    // Integer division: 100 characters give 1, 200 give 2, and from 1440 on the result stays at
    // 10. The count is CharacterCount's, so line breaks weigh two.
    return qMin(10, 1 + CharacterCount(text) / 160);
}

}  // namespace SmsTemplates

namespace SmsSettings {

Settings Read(const Db &db)
{
    Settings s;
    QSqlQuery q = db.query(QStringLiteral("SELECT OM1, OT9, OT10, OT11, SmsToOwner FROM Options ORDER BY rowid LIMIT 1"));
    // Without an Options row the Settings defaults are returned, with no error.
    if (q.next()) {
        // OM1 is stored in the form CompanyInfo::Protect makes, so it has to pass through
        // Unprotect here. The other columns are stored plainly; a change to one side of this pair
        // needs the same change in Save.
        s.part1 = CompanyInfo::Unprotect(q.value(0).toString());
        s.part2 = q.value(1).toString();
        s.part3 = q.value(2).toString();
        s.ownerMobile = q.value(3).toString();
        s.sendOwner = q.value(4).toInt() != 0;
    }
    return s;
}

void Save(const Db &db, const Settings &s)
{
    DbTransaction tx(db);
    // Has no WHERE, so all rows of Options are written, and Read, which takes the first by rowid,
    // finds these values.
    db.exec(QStringLiteral("UPDATE Options SET OM1 = ?, OT9 = ?, OT10 = ?, OT11 = ?, SmsToOwner = ?"),
            {CompanyInfo::Protect(s.part1), DbValue::text(s.part2), DbValue::text(s.part3), DbValue::text(s.ownerMobile),
             s.sendOwner ? 1 : 0});
    tx.commit();
    // Set after the commit, so a failed save leaves the running program on its former gateway. The
    // owner's number and switch have no global here and are read through Read.
    gSmsGatewayUrl = s.part1;
    gSmsMobileParam = s.part2;
    gSmsMessageParam = s.part3;
}

// Fills the same three globals as Save, from the stored row. When Options is empty they receive
// the defaults of Settings, replacing whatever they held.
void LoadGlobals(const Db &db)
{
    const Settings s = Read(db);
    gSmsGatewayUrl = s.part1;
    gSmsMobileParam = s.part2;
    gSmsMessageParam = s.part3;
}

}  // namespace SmsSettings

namespace SmsLog {

QList<Line> Load(const Db &smsDb, const QDate &from, const QDate &to, const Search &search)
{
    QString where = QStringLiteral("FromDate BETWEEN ? AND ?");
    QVariantList params{DbValue::isoDate(from), DbValue::isoDate(to)};
    // Typed search text is matched literally, without regard to case.
    const QPair<const char *, QString> filters[] = {{"M3", search.mobile}, {"M4", search.text}, {"M2", search.result}};
    // The column names come from the fixed table above and may be put into the SQL directly, while
    // the typed text is bound. An empty box adds no condition; filled boxes must all match.
    // Condition and parameter are added together so that their order stays the same.
    for (const auto &[column, text] : filters) {
        if (text.isEmpty())
            continue;
        where += QStringLiteral(" AND coalesce(%1, '') LIKE ? ESCAPE '\\'").arg(QLatin1String(column));
        params << QLatin1Char('%') + DbPattern::likeLiteral(text) + QLatin1Char('%');
    }
    // ToDate holds the time of day as text, as PartySms::SendAndLog writes it, and not the end of
    // a period. M3 is the mobile, M4 the message and M2 the gateway's reply.
    QSqlQuery q = smsDb.query(QStringLiteral("SELECT FromDate, ToDate, M3, M4, M2 FROM Printing1 WHERE %1 ORDER BY FromDate")
                                  .arg(where),
                              params);
    QList<Line> out;
    while (q.next())
        out.append({DbValue::fromStoredDate(q.value(0)), q.value(1).toString(), q.value(2).toString(),
                    q.value(3).toString(), q.value(4).toString()});
    return out;
}

}  // namespace SmsLog

namespace Birthdays {

namespace {

// The greeting day of a stored date in a year; 29 February falls on the
// 28th in a common year.
QDate greetingDay(const QDate &stored, int year)
{
    // Only month and day are taken, so the year of birth or marriage plays no part.
    QDate d(year, stored.month(), stored.day());
    if (!d.isValid() && stored.month() == 2 && stored.day() == 29)
        d = QDate(year, 2, 28);
    return d;
}

// Shared by both lists. The SQL must select eight columns in this order: id, name, the date to
// match, group, address, city, mobile, phone. The period is tested here and not in the SQL,
// because it compares the day within a year and not the stored date; the order of the query is
// kept.
QList<Person> readPeople(const Db &db, const QString &sql, const QDate &from, const QDate &to)
{
    QSqlQuery q = db.query(sql);
    QList<Person> out;
    while (q.next()) {
        Person p;
        p.accountId = q.value(0).toLongLong();
        p.name = q.value(1).toString();
        p.date = DbValue::fromStoredDate(q.value(2));
        p.group = q.value(3).toString();
        p.address = q.value(4).toString();
        p.city = q.value(5).toString();
        p.mobile = q.value(6).toString();
        p.phone = q.value(7).toString();
        if (p.date.isValid() && Matches(from, to, p.date))
            out.append(p);
    }
    return out;
}

}  // namespace

// Tells whether the yearly return of a stored date falls within a period, both ends included. The
// ends may come in either order, and an invalid date among the three gives false.
bool Matches(const QDate &from, const QDate &to, const QDate &stored)
{
    if (!stored.isValid() || !from.isValid() || !to.isValid())
        return false;
    const QDate a = qMin(from, to), b = qMax(from, to);
    if (a.year() == b.year()) {
        const QDate d = greetingDay(stored, a.year());
        return d >= a && d <= b;
    }
    // 10 March to 10 March of the next year already holds each day of the calendar. Returning here
    // also means that below the two ends lie in neighbouring years, less than a year apart.
    if (a.addYears(1) <= b)
        return true;  // a year or more: every day
    // Across a year end: the rest of the first year, then the start of the next.
    const QDate first = greetingDay(stored, a.year()), second = greetingDay(stored, b.year());
    // For 20 December to 10 January, 25 December passes the first test and 5 January the second,
    // while 1 February fails both: it is before 20 December in the first year and after 10 January
    // in the next.
    return first >= a || second <= b;
}

// Limited to accounts in groups 16 and 17 and the groups directly under them, the same choice as
// ReminderBook::Contacts. AnniversaryList has no such limit and takes accounts of any group.
QList<Person> BirthdayList(const Db &db, const QDate &from, const QDate &to)
{
    return readPeople(db,
                      QStringLiteral("SELECT AccountID, AccountName, Birthday, AccountsGroupName, Address, City, mobile, phone "
                                     "FROM Account WHERE coalesce(Birthday, '') <> '' AND (AccountsGroupID IN (16, 17) "
                                     "OR AccountsGroupID IN (SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (16, 17))) "
                                     "ORDER BY AccountName, AccountID"),
                      from, to);
}

QList<Person> AnniversaryList(const Db &db, const QDate &from, const QDate &to)
{
    return readPeople(db,
                      QStringLiteral("SELECT AccountID, AccountName, Anniversary, AccountsGroupName, Address, City, mobile, phone "
                                     "FROM Account WHERE coalesce(Anniversary, '') <> '' ORDER BY AccountName, AccountID"),
                      from, to);
}

void Stage(const Db &catalog, const Db &company, const QList<Person> &people, bool anniversaries, const QDate &from,
           const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> rows;
    for (const Person &p : people) {
        // The stored date is printed with its own year, not the day it falls on in the period.
        const QString date = FormatDMY(p.date);
        // The anniversary list stages date, group and city, and both numbers.
        if (anniversaries)
            rows.append({{{QStringLiteral("t1"), p.name}, {QStringLiteral("t2"), date}, {QStringLiteral("t3"), p.group},
                          {QStringLiteral("T5"), p.city}, {QStringLiteral("T6"), p.mobile}, {QStringLiteral("T7"), p.phone}}});
        else
            rows.append({{{QStringLiteral("t1"), p.name}, {QStringLiteral("t2"), date}, {QStringLiteral("t3"), p.group},
                          {QStringLiteral("t4"), p.address}, {QStringLiteral("T5"), p.city}, {QStringLiteral("T6"), p.mobile},
                          {QStringLiteral("T7"), p.phone}}});
    }
    ReportPrintPipeline::StageHeader header;
    // The period is part of the heading here, whereas the reminder list puts it in the header's
    // separate period field.
    header.heading = (anniversaries ? QStringLiteral("ANNIVERSARY LIST OF STUDENT FROM ")
                                    : QStringLiteral("BIRTHDAY LIST OF STUDENT FROM ")) +
                     FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
}

QStringList GreetingTemplates(const Db &db)
{
    // Gives the bare texts of both kinds in one list, without saying which kind a text belongs to.
    // The default mark is not looked at, and empty texts are kept.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT OM1 FROM Material WHERE MaterialName IN ('Birthday On', 'Anniversary On') ORDER BY rowid"));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

namespace {

// One account's values as text, ready to go into a greeting, so that the database read and the
// filling stay separate.
struct GreetingAccount {
    QString name, birthday, phone, address, address2, city, email, mobile;
};

// An empty optional means that no account has the id, which sets it apart from an account whose
// fields are all blank.
std::optional<GreetingAccount> readGreetingAccount(const Db &db, qint64 accountId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountName, Birthday, phone, Address, Address2, City, email, mobile "
                                          "FROM Account WHERE AccountID = ?"),
                           {accountId});
    if (!q.next())
        return std::nullopt;
    GreetingAccount a;
    a.name = q.value(0).toString();
    const QDate birthday = DbValue::fromStoredDate(q.value(1));
    a.birthday = FormatDMY(birthday);
    a.phone = q.value(2).toString();
    a.address = q.value(3).toString();
    a.address2 = q.value(4).toString();
    a.city = q.value(5).toString();
    a.email = q.value(6).toString();
    // Trimmed so that a mobile of nothing but spaces counts as empty when QueueGreetings decides
    // whom to leave out.
    a.mobile = q.value(7).toString().trimmed();
    return a;
}

// Used by both FillGreeting and QueueGreetings, so the two fill a template alike. "{Contact No.}"
// takes the phone, not the mobile the message goes to. Placeholders that are not listed here stay
// in the text as typed.
QString fillFor(const GreetingAccount &a, const QString &text, const QString &companyName, const QDate &today)
{
    return PartySms::Fill(text, {{QStringLiteral("{Student Name}"), a.name},
                                 {QStringLiteral("{Date of Birth}"), a.birthday},
                                 {QStringLiteral("{Address Line 1}"), a.address},
                                 {QStringLiteral("{Address Line 2}"), a.address2},
                                 {QStringLiteral("{City}"), a.city},
                                 {QStringLiteral("{Contact No.}"), a.phone},
                                 {QStringLiteral("{Email}"), a.email},
                                 {QStringLiteral("{Name of Organization}"), companyName},
                                 {QStringLiteral("{Current Date}"), FormatDMY(today)}});
}

}  // namespace

QString FillGreeting(const Db &db, const QString &templateText, qint64 accountId, const QString &companyName, bool *found)
{
    const auto a = readGreetingAccount(db, accountId);
    // found may be null. Callers who need to tell a missing account from a text without
    // placeholders must pass it, since the template comes back unchanged in both cases.
    if (found)
        *found = a.has_value();
    if (!a)
        return templateText;
    return fillFor(*a, templateText, companyName, Clock::today());
}

SendResult QueueGreetings(const Db &company, const Db &smsDb, const QString &templateText, const QList<qint64> &accountIds,
                          const QString &companyName)
{
    SendResult r;
    QList<SmsQueue::Message> messages;
    // Read once, so all messages of one run carry the same date even if it passes midnight.
    const QDate today = Clock::today();
    // Every account is read before anything is queued, so a failure queues nothing.
    for (const qint64 id : accountIds) {
        const auto a = readGreetingAccount(company, id);
        // An unknown account and one without a mobile are counted alike. Five ids with one of each
        // give leftOut 2 and three messages. An id listed twice is handled twice.
        if (!a || a->mobile.isEmpty()) {
            ++r.leftOut;
            continue;
        }
        const QString text = fillFor(*a, templateText, companyName, today);
        messages.append({a->mobile, text, text});
    }
    // With nobody to greet the queue is not touched and queued keeps its initial value. Otherwise
    // all messages go over in a single call, with the gateway that is current at that moment.
    if (!messages.isEmpty())
        r.queued = SmsQueue::Append(smsDb, SmsQueue::CurrentGateway(), messages);
    return r;
}

}  // namespace Birthdays

namespace FarmerBook {

// Gives one line for each distinct combination of numbers, name, village, PAN and Aadhaar, with
// the latest entry date among its vouchers. A customer whose vouchers differ in one of these, say
// a PAN on one and none on another, therefore appears more than once. For sales, ChasisNo and
// Engineno are read in place of the two address columns.
QList<Line> Load(const Db &db)
{
    QList<Line> out;
    // Orders keep the customer's details (PAN and Aadhaar in Address1 and
    // Address2); sales may carry them too.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT FarmerName, VillageName, ContactNo1, ContactNo2, max(EntryDate), "
        "CASE WHEN TransactionType = 'Order' THEN Address1 ELSE ChasisNo END AS pan, "
        "CASE WHEN TransactionType = 'Order' THEN Address2 ELSE Engineno END AS aadhaar "
        "FROM Voucher WHERE TransactionType IN ('Sale', 'Order') "
        "AND (coalesce(ContactNo1, '') <> '' OR coalesce(ContactNo2, '') <> '') "
        "GROUP BY ContactNo1, ContactNo2, FarmerName, VillageName, pan, aadhaar "
        "ORDER BY VillageName, FarmerName"));
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    DbValue::fromStoredDate(q.value(4)), q.value(5).toString(), q.value(6).toString()});
    // Quick sales keep the customer in other columns: CashDetails2 goes where the name goes,
    // CashDetails3 where the village goes and CashDetails1 where the first number goes. They are
    // appended after the lines above, so each part is sorted by itself and not the list as a
    // whole. A quick sale that also has a ContactNo1 or ContactNo2 shows up in both parts.
    QSqlQuery quick = db.query(QStringLiteral(
        "SELECT CashDetails2, CashDetails3, CashDetails1, max(EntryDate) FROM Voucher "
        "WHERE TransactionType = 'Sale' AND SubType = 'Quick' AND coalesce(CashDetails1, '') <> '' "
        "GROUP BY CashDetails1, CashDetails2, CashDetails3 ORDER BY CashDetails1, CashDetails2"));
    // The empty texts fill the second number, PAN and Aadhaar, which this query does not read.
    while (quick.next())
        out.append({quick.value(0).toString(), quick.value(1).toString(), quick.value(2).toString(), QString(),
                    DbValue::fromStoredDate(quick.value(3)), QString(), QString()});
    return out;
}

}  // namespace FarmerBook
