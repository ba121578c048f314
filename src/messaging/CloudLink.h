#pragma once
// The company's link to the maker's mobile and cloud companion service and
// the hand-off of a synchronisation run to the companion program, with the
// three requests of the mobile companion window, the feedback request and the
// WhatsApp click-to-chat link.
//
// The link lives in DBInfo of the company file (every row written, the last
// row read wins); the app password is stored protected. The parameters of a
// run go into the one Printing3 row of DBInfo.mdb, which "Kelvo Synch.exe" in
// the program folder reads when it is started. Service addresses come from
// settings and must be https: the app password and the company's details
// ride in their queries (plain http is accepted only to this computer).

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariant>

class Db;

namespace CloudLink {

struct State {
    QString id;        // KelvoID, empty when not linked
    QString password;  // KelvoPassword read back in clear
    bool companyOpen = false;   // ON7
    bool companyClose = false;  // ON8
    QString status;    // "Last Synch Date on : ..." or empty
    bool linked() const { return !id.isEmpty(); }
};
State Read(const Db &company);
// "Last Synch Date on : " and the date (with its time when it has one).
QString StatusText(const QVariant &od1);
// Stores the id and the protected password in every DBInfo row (one transaction).
void StoreLink(const Db &company, const QString &id, const QString &password);
// Empties the id and password; the two switches stay.
void ClearLink(const Db &company);
// "Company Open" (ON7) or "Company Close" (ON8) of every row.
void SetSyncOnOpen(const Db &company, bool on);
void SetSyncOnClose(const Db &company, bool on);

// The number a typed id begins with, blanks ignored (" 0042" gives 42); 0
// when it does not begin with one.
qint64 NumericId(const QString &typed);

// One run's parameters, written as text into Printing3.
struct RunParameters {
    qint64 id = 0;
    // The id as the company stores it, written as it is when set (the start
    // on close); else id is written as a plain number.
    QString storedId;
    QString yearStart;  // "dd-MM-yyyy", empty without a year row
    QString folder;     // the company's folder, no trailing separator
    bool ledgers = true, stock = true, reminders = true, userActivity = true;
};
// The first FinancialYear row's start as "dd-MM-yyyy" (empty without one).
QString YearStartText(const Db &company);
// Replaces Printing3's rows by the one parameter row, in one transaction.
void WriteRunParameters(const Db &dbInfo, const RunParameters &p);

// The companion program and its start (no arguments, not waited for).
QString CompanionPath();
// False when the program is missing or does not start.
bool StartCompanion();

// The start on close of a company: when a DBInfo row asks for it (ON8 1 and
// an id whose number is not 0), the whole parameter row of the company being
// left (its id as stored, folder, year start, all four choices on) is
// written and the companion started. Gives true when a run was handed over; throws DbError
// or std::runtime_error (companion missing) when it could not be.
bool StartOnClose(const Db &company, const Db &dbInfo, const QString &companyFolder);

// A service base address from a setting, "https://host" without a final
// "/". Empty, with *error set, when the setting is empty or not https.
QString ServiceBase(const QString &settingKey, QString *error);

// The companion service's requests. Each throws WebError on a failure (no
// connection, a time-out, an answer that is not 2xx).
struct CompanyFields {
    bool found = false;
    QString name, city, phone, mobile, email;
};
CompanyFields ReadCompany(const Db &company);
// The dealer text: mobile, Product and Company of the first Develop row
// joined by ",".
QString DealerText(const Db &package);
// The fixed body value of the settings and delete requests.
QByteArray RecordText();
QString IdCheckUrl(const QString &base, const QString &typedId);
struct SettingsQuery {
    QString id, password;
    CompanyFields company;
    QString fy, gstin, dealer;
};
QString SettingsUrl(const QString &base, const SettingsQuery &q);
QString DeleteUrl(const QString &base, qint64 numericId);
// False when the service answers exactly "null".
bool CheckId(const QString &base, const QString &typedId);
void SendSettings(const QString &base, const SettingsQuery &q);
void SendDelete(const QString &base, qint64 numericId);

// The feedback request: sixteen keys in their order.
struct Feedback {
    QString providerName, mobile, city, remarks;
    int rating = 0;
    QString companyName, companyAddress, companyCity, companyState, companyMobile, companyPhone, companyEmail;
    QString partnerCode, partnerDetail, partnerMobile;
};
QString FeedbackUrl(const QString &base, const Feedback &f);
// The service's answer, shown as the feedback id.
QString SendFeedback(const QString &base, const Feedback &f);

// The WhatsApp click-to-chat link of a number and a text; the fixed footer
// follows the text.
QString WhatsAppFooter();
QString WhatsAppLink(const QString &host, const QString &number, const QString &text);

}  // namespace CloudLink
