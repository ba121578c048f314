// The WhatsApp sender wa.exe as built with the program: installed into the
// program folder's wa/ by the layout's step, started after a message is
// queued, and, run for real, listing what it was handed.

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "printing/ReportSending.h"
#include "support/TestEnv.h"

namespace whatsapp_sender_test {

class WhatsAppSenderTest : public ProgramFolderTest {};

TEST_F(WhatsAppSenderTest, TheBuiltSenderIsInstalledStartedAndListsTheQueue)
{
    const QString installed = ProgramFolder::path(QStringLiteral("wa/wa.exe"));
    QFile::remove(installed);
    ASSERT_TRUE(ReportSending::InstallWhatsAppSender(QStringLiteral(GARNAVO_BUILT_PROGRAM_DIR)));
    ASSERT_TRUE(QFileInfo(installed).isExecutable());
    // A sender already in place (a real one put there) is never replaced.
    const qint64 size = QFileInfo(installed).size();
    ASSERT_TRUE(ReportSending::InstallWhatsAppSender(QStringLiteral(GARNAVO_BUILT_PROGRAM_DIR)));
    EXPECT_EQ(QFileInfo(installed).size(), size);
    // Nothing to install from: no sender.
    QFile::remove(installed);
    EXPECT_FALSE(ReportSending::InstallWhatsAppSender(m_dir->path()));
    ASSERT_TRUE(ReportSending::InstallWhatsAppSender(QStringLiteral(GARNAVO_BUILT_PROGRAM_DIR)));

    const QString pdf = ProgramFolder::path(QStringLiteral("PDFs/bill_9800000002.pdf"));
    MsgBox::History().clear();
    Companions::History().clear();
    ReportSending::QueueAndStartSender(QStringLiteral("919800000002"), QStringLiteral("Bill No. 17 Amount = 1180"), pdf);
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    ASSERT_EQ(Companions::History().size(), 1u);
    EXPECT_EQ(Companions::History()[0].program, installed);
    EXPECT_EQ(Companions::History()[0].workingDirectory, ProgramFolder::path(QStringLiteral("wa")));

    // Started for real, as the program would start it.
    QProcess sender;
    sender.setWorkingDirectory(ProgramFolder::path(QStringLiteral("wa")));
    sender.start(installed, {});
    ASSERT_TRUE(sender.waitForFinished(30000)) << sender.errorString().toStdString();
    EXPECT_EQ(sender.exitCode(), 0) << sender.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(sender.readAllStandardOutput());
    EXPECT_EQ(out, QStringLiteral("919800000002\tBill No. 17 Amount = 1180\t%1\n1 messages queued\n").arg(pdf));
}

}  // namespace whatsapp_sender_test
