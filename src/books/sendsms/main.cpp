// The SMS sender "SendSMS.exe" as this installation ships it: started after
// messages were queued, it works off the queue of the program folder's
// SMS.mdb once (each row's request asked of the gateway, accepted rows
// deleted, the rest kept) and exits. A real sender may be put in its place.
#include <QtCore/QCoreApplication>
#include <cstdio>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/SmsQueue.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        Db queue(QStringLiteral("sendsms-queue"));
        queue.open(ProgramFolder::path(QStringLiteral("SMS.mdb")));
        const SmsQueue::SendReport r = SmsQueue::SendQueued(queue);
        std::fprintf(stdout, "%d sent, %d kept\n", r.sent, r.failed);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
