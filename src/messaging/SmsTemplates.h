#pragma once
// The SMS side of the shop as plain functions: the twelve kinds of message
// template (Material rows of the company database, one per kind: OM1 the
// text with {fields}, OT1 the gateway's template id, ON2 1 to send by
// default), the dynamic fields each kind offers, the character and part
// counts of a message, the gateway settings (three request parts kept in
// Options; the request's first part holds the gateway login and is stored protected), the SMS
// log query over Printing1 of SMS.mdb, the birthday and anniversary lists
// with their day-and-month match, the greetings queued through the SMS
// queue, and the farmer book's customer queries. Database failures come back
// as DbError; writes run in one transaction.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace SmsTemplates {

// The twelve kinds in list order.
const QStringList &Kinds();

struct Row {
    QString kind;
    QString text;
    qint64 id = 0;  // 0: the kind has no template
    QString templateId;
    bool byDefault = false;
};
// One row per kind, in kind order; the first stored row of a kind.
QList<Row> List(const Db &db);

// Saves the kind's template: a new row under the largest id plus one when id
// is 0, else the row of that id rewritten (its flag kept). An empty text is
// refused with "Enter Mesaage Templates" (no value: saved). Gives the id.
struct SaveResult {
    qint64 id = 0;
    QString refusal;
};
SaveResult Save(const Db &db, const QString &kind, qint64 id, const QString &text, const QString &templateId);
// Deletes the row of the id (nothing for 0).
void Remove(const Db &db, qint64 id);
// Sets the send-by-default flag of the row of the id (nothing for 0).
void SetDefault(const Db &db, qint64 id, bool on);

// The dynamic fields the editor offers for a kind.
QStringList FieldsOf(const QString &kind);
const QStringList &AccountMasterFields();
const QStringList &ReceiptFields();
const QStringList &OutstandingFields();
const QStringList &SaleFields();
// A field as a placeholder: "{" + field + "}".
QString Placeholder(const QString &field);

// Characters as the message box counts them: a line break counts two.
int CharacterCount(const QString &text);
// " " + the count.
QString LengthText(const QString &text);
// 1 + count / 160, at most 10.
int PartCount(const QString &text);

}  // namespace SmsTemplates

namespace SmsSettings {

struct Settings {
    QString part1, part2, part3, ownerMobile;
    bool sendOwner = false;
};
// The stored settings, the first request part readable (an older clear value reads as is).
Settings Read(const Db &db);
// Stores them (the first request part protected) and puts the parts into the login-state
// globals, so every sender uses them at once. Throws DbError.
void Save(const Db &db, const Settings &s);
// The gateway parts a login loads into its globals.
void LoadGlobals(const Db &db);

}  // namespace SmsSettings

namespace SmsLog {

struct Line {
    QDate date;
    QString time, mobile, text, result;
};
struct Search {
    QString mobile, text, result;  // literal, letter case ignored; empty: any
};
// The rows of Printing1 logged from..to, in FromDate order. Throws DbError.
QList<Line> Load(const Db &smsDb, const QDate &from, const QDate &to, const Search &search = {});

}  // namespace SmsLog

namespace Birthdays {

// Whether a stored greeting date falls in the period by day and month. A
// period within one year: the day in that year between the two dates (either
// order). Across a year end: each day from the first to the last date. A
// year or more: every day. 29 February counts as 28 February in a common year.
bool Matches(const QDate &from, const QDate &to, const QDate &stored);

struct Person {
    qint64 accountId = 0;
    QString name, group, address, city, mobile, phone;
    QDate date;  // the stored birthday or anniversary
};
// Birthdays: accounts of groups 16 and 17 and the groups directly under
// them; anniversaries: any account. In name order, matched by the period.
QList<Person> BirthdayList(const Db &db, const QDate &from, const QDate &to);
QList<Person> AnniversaryList(const Db &db, const QDate &from, const QDate &to);

// Stages the shown list for "Birthday Students" with the period it was
// loaded for. Throws DbError.
void Stage(const Db &catalog, const Db &company, const QList<Person> &people, bool anniversaries, const QDate &from,
           const QDate &to);

// The greeting templates (both kinds, all flags), texts in stored order.
QStringList GreetingTemplates(const Db &db);

// The message for one account: placeholders filled by exact text, every
// occurrence.
QString FillGreeting(const Db &db, const QString &templateText, qint64 accountId, const QString &companyName,
                     bool *found = nullptr);

struct SendResult {
    int queued = 0;
    int leftOut = 0;  // gone accounts and accounts without a mobile
};
// Reads every ticked account first, then appends one queue row per person
// in one transaction (others' unsent rows stay). Throws DbError (no row).
SendResult QueueGreetings(const Db &company, const Db &smsDb, const QString &templateText, const QList<qint64> &accountIds,
                          const QString &companyName);

}  // namespace Birthdays

namespace FarmerBook {

struct Line {
    QString name, village, contact1, contact2;
    QDate lastSale;
    QString pan, aadhaar;
};
// The customers of sales and orders (one line per set of details with its
// latest date, by village then name), then those of quick sales.
QList<Line> Load(const Db &db);

}  // namespace FarmerBook
