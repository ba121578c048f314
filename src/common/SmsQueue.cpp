/*
 * Turns messages into gateway requests, stores them as rows of Printing and later asks the gateway
 * for each. Append and SendQueued meet only in that table: one writes M1 through
 * SecretText::Protect, the other reads it back through Unprotect in row order. Loading the program
 * also registers the step that installs the sender.
 */
#include "common/SmsQueue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/ProgramFolder.h"
#include "common/SecretText.h"
#include "common/globals.h"

namespace SmsQueue {

Gateway CurrentGateway()
{
    return Gateway{gSmsGatewayUrl, gSmsMobileParam, gSmsMessageParam};
}

QString RequestUrl(const Gateway &g, const QString &mobile, const QString &message)
{
    // Joined without separators, so the gateway's texts must bring their own: with "?to=" and
    // "&msg=", number 98 and message "Hi" add "?to=98&msg=Hi" to the address.
    return g.url + g.mobileParam + Http::Encode(mobile) + g.messageParam + Http::Encode(message);
}

int Append(const Db &smsDb, const Gateway &gateway, const QList<Message> &messages)
{
    if (!smsDb.isOpen())
        throw DbError(0, QStringLiteral("The SMS database (SMS.mdb) is not open."));
    DbTransaction tx(smsDb);
    for (const Message &m : messages)
        smsDb.exec(QStringLiteral("INSERT INTO Printing (M1, M3, M4) VALUES (?, ?, ?)"),
                   {SecretText::Protect(RequestUrl(gateway, m.mobile, m.text)), DbValue::text(m.mobile), DbValue::text(m.note)});
    tx.commit();
    return int(messages.size());
}

SendReport SendQueued(const Db &smsDb, int timeoutSeconds)
{
    SendReport report;
    // The whole queue is read before the first request, so the deletes below don't disturb a
    // running SELECT.
    QList<QPair<qint64, QString>> rows;
    QSqlQuery q = smsDb.query(QStringLiteral("SELECT rowid, coalesce(M1, '') FROM Printing ORDER BY rowid"));
    while (q.next())
        rows.append({q.value(0).toLongLong(), SecretText::Unprotect(q.value(1).toString())});
    for (const auto &[rowId, request] : rows) {
        // A value Unprotect can't open comes back empty, has no scheme and so counts as failed;
        // its row stays.
        const QString scheme = QUrl(request.trimmed()).scheme().toLower();
        bool accepted = false;
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            accepted = Http::Get(request.trimmed(), timeoutSeconds).ok;
        if (!accepted) {
            ++report.failed;
            continue;
        }
        // Deleted right after its own request, so a run that breaks off later doesn't leave
        // accepted rows to be sent twice.
        smsDb.exec(QStringLiteral("DELETE FROM Printing WHERE rowid = ?"), {rowId});
        ++report.sent;
    }
    return report;
}

QString ReplyExcerpt(const QByteArray &reply)
{
    // Decoding only what can be kept: a reply may be megabytes long.
    const QString head = QString::fromUtf8(reply.left(4 * kReplyKeptChars));
    // A UTF-8 character takes at most four bytes, so 4000 bytes are enough for 1000 characters. A
    // reply of 1200 ASCII bytes keeps its first 1000 and gains " ... (1200 bytes in all)".
    if (head.size() <= kReplyKeptChars && reply.size() <= 4 * kReplyKeptChars)
        return head;
    return head.left(kReplyKeptChars) + QStringLiteral(" ... (%1 bytes in all)").arg(reply.size());
}

QString SenderPath()
{
    return ProgramFolder::path(QStringLiteral("SendSMS.exe"));
}

bool StartSender()
{
    const QString sender = SenderPath();
    if (!QFileInfo::exists(sender) && !Facades::testMode())
        return false;
    return Companions::StartDetached(sender, {}, ProgramFolder::root());
}

}  // namespace SmsQueue

namespace sms_queue_install {
// An installer's step: the sender built with the program goes into the
// program folder when the folder has none.
void installSender()
{
    if (!QCoreApplication::instance())
        return;
    ProgramFolder::InstallCompanion(QCoreApplication::applicationDirPath(), QStringLiteral("SendSMS.exe"),
                                    QStringLiteral("SendSMS.exe"));
}
// Initialising this constant is what registers the step, while the program loads and before main
// runs.
[[maybe_unused]] const bool kSenderInstalled = ProgramFolder::AddLayoutStep(&installSender);
}  // namespace sms_queue_install
