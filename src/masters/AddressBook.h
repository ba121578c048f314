#pragma once
// The address book's rules as plain functions over the company database: the
// three-row account search with its per-field treatment of missing values,
// the opening balance text of the list, the details of one account, the SMS
// recipients, part counter and gateway request, and the address-label rows.
// The window gathers its boxes and ticks and calls these; the workbook
// exports and imports live in AddressBookWorkbook.h.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <optional>

class Db;

namespace AddressBook {

// ---- search ---------------------------------------------------------------

// The field choices of search row 1, 2 or 3, sorted as the boxes show them.
QStringList SearchFields(int row);

struct SearchTerm {
    QString field;  // a field choice ("AccountName", "City", ...)
    QString text;   // the typed text; its wildcards keep their meaning
};

struct ListRow {
    qint64 id = 0;
    QString name, group, city, mobile;
    QString opBal;  // "1500.00 Dr."
};

// Every account whose fields start with the typed texts of the three rows
// (row r = terms[r-1]), in name order. A missing value (NULL or empty) never
// matches for some fields and reads as "0" for others; "Phone" adds no
// condition. Throws DbError.
QList<ListRow> LoadAccounts(const Db &db, const QList<SearchTerm> &terms);

// An SQL condition: the value expression starts with the typed text, whose
// wildcards (*, ?, #, [..]) keep their meaning; letter case aside. The text
// goes in as a parameter.
QString StartsWithCondition(const QString &valueExpr, const QString &typed, QVariantList *params);

// The list's opening balance: OpBal (0 when missing) as "0.00", a blank,
// the side letter and "r.": 1500 on "D" -> "1500.00 Dr.".
QString OpeningBalanceText(const QVariant &opBal, const QVariant &dc);

// ---- details --------------------------------------------------------------

struct Details {
    QString accountName, groupName, gstNo, pan, city, phone, mobile, contactPerson, email, accountNo, bankDetail,
        totalDebit, totalCredit;
};
// The details panel of one account; no value when no account has the id.
std::optional<Details> LoadDetails(const Db &db, qint64 accountId);

// ---- SMS ------------------------------------------------------------------

// Characters of a message as the counter shows them: a line break counts as
// two (carriage return and line feed).
int SmsCharacters(const QString &message);
// SMS parts: one up to 159 characters and one more per further 160, at most 10.
int SmsParts(int characters);

// The recipient list: the non-empty mobiles of the ticked rows, in list
// order, joined by ","; a number that would pass the limit is left out whole
// (never cut), and so is every one after it.
struct Recipients {
    QString list;
    int count = 0;    // numbers in the list
    int leftOut = 0;  // ticked numbers that did not fit
};
constexpr int kRecipientLimit = 12500;
Recipients BuildRecipients(const QStringList &tickedMobiles, int limit = kRecipientLimit);

// The gateway parts of one Options row.
struct Gateway {
    QString part1;  // OM1, the start of the gateway URL (holds its login)
    QString part2;  // OT9, the text before the numbers
    QString part3;  // OT10, the text before the message
};
QList<Gateway> ReadGateways(const Db &db);

// The request URL: part 1 trimmed, "&", part 2 with the numbers, "&", part 3
// with the message; the second and third pieces trimmed as wholes, the
// numbers and the message percent-encoded, the parts kept as stored.
QString SmsUrl(const Gateway &g, const QString &numbers, const QString &message);

struct SmsSend {
    bool ok = false;
    QString reply;  // the gateway's answer body
    QString error;  // why it failed
};
// One GET per gateway; the result of each, in order. The URL is never logged.
QList<SmsSend> SendSms(const Db &db, const QString &numbers, const QString &message);
// The message shown for a failed send.
QString SmsErrorText(const QString &description);

// ---- labels ---------------------------------------------------------------

// "Y" when the catalogue has a label format (Design rows of kind "Labels")
// or its Design table cannot be read, else "N".
QString LabelsFormatFlag(const Db &catalogDb);
// Stages one Printing row per ticked account id, in order, with the
// company header; in one transaction. Throws DbError or std::runtime_error
// (an id without an account): nothing is then staged.
int StageLabels(const Db &companyDb, const QList<qint64> &tickedIds);

// ---- the ledger of a period -----------------------------------------------

// What the period panel hands to the ledger window.
struct LedgerRequest {
    qint64 accountId = 0;
    QString accountName;
    QString groupName;
    QString entryType = QStringLiteral("N.A");
    QDate from, to;
};
// Whether a ledger window is installed.
bool LedgerAvailable();
// Shows the ledger window and has it load the account for the period.
void OpenLedger(const LedgerRequest &request);

}  // namespace AddressBook
