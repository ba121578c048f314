#pragma once
// The SMS queue that the companion SendSMS.exe works off: table Printing of
// SMS.mdb, one row per message, M1 the whole gateway request (the gateway
// address, its mobile text, the percent-encoded number, its message text and
// the percent-encoded message), M3 the number and M4 a text of the sender's.
// Every screen that queues messages appends through Append, so nobody's
// unsent rows are ever deleted by another sender. SendQueued is what the
// shipped stand-in sender runs: it asks the gateway for each row and deletes
// only the rows the gateway accepted. The request carries the gateway's
// login, so M1 is stored protected as the other logins are (SecretText, with
// the program folder's key that the sender shares); a row written in clear
// by an older release is still sent. It is never logged or shown.

#include <QtCore/QList>
#include <QtCore/QString>

class Db;

namespace SmsQueue {

struct Gateway {
    QString url, mobileParam, messageParam;
};
// The gateway of the open company's options (the login-state globals).
Gateway CurrentGateway();

// The request of one message: url, mobile text, encoded number, message
// text, encoded message.
QString RequestUrl(const Gateway &gateway, const QString &mobile, const QString &message);

struct Message {
    QString mobile;   // M3, and the number of the request
    QString text;     // the filled message
    QString note;     // M4
};

// Appends one row per message in one transaction and gives the number of
// rows written. Throws DbError (nothing written) when the queue can't be
// written, among them an SMS database that is not open, and
// std::runtime_error (nothing written) when the key for the requests can't
// be made.
int Append(const Db &smsDb, const Gateway &gateway, const QList<Message> &messages);

struct SendReport {
    int sent = 0;    // accepted by the gateway (2xx), deleted from the queue
    int failed = 0;  // kept for a later run
};
// Works off the queue as it stands: a GET of each row's M1 (http or https
// only, with a timeout); a row whose request was answered 2xx is deleted,
// every other row stays. Rows queued meanwhile wait for the next run.
SendReport SendQueued(const Db &smsDb, int timeoutSeconds = 20);

// The part of a gateway's reply that is kept in the SMS log and shown: its
// first kReplyKeptChars characters (a reply is a short status; a longer one
// is cut, and says so).
inline constexpr int kReplyKeptChars = 1000;
QString ReplyExcerpt(const QByteArray &reply);

// The sender program in the program folder.
QString SenderPath();
// Starts the sender (not waited for); false when it is missing
// or could not be started.
bool StartSender();

}  // namespace SmsQueue
