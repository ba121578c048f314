// Backups and mail on large books: the generator's company file (about a
// million ledger lines over 2,000 accounts) archived while it stays open,
// leaving a company without a backup (every window of the company closed and
// the company list shown), the search of 200 company folders at several
// depths, and a mail with a 20 MB attachment built.
#include "support/BenchMain.h"
#include "support/BooksGenerator.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <memory>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/SmtpMailSender.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "messaging/AllCompanyBackup.h"
#include "messaging/BackupArchive.h"
#include "messaging/frmAutoBackup.h"

namespace backup_bench {

namespace {

struct BigBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    BigBooks()
    {
        BooksPlan plan = MillionLinePlan();
        plan.parties = 1980;  // 2,000 accounts with the expense accounts
        summary = OpenGeneratedCompany(dir.path(), plan);
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
        gCompanyName = gCompanyNameText = QStringLiteral("Om Fashions");
        gFYCode = QStringLiteral("2526");
        gCompanyPath = dir.path();
        // The report designs start-up makes, which the backup carries.
        ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::path(QStringLiteral("Customize")));
        ProgramFolder::CopyWholeFile(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")),
                                     BackupArchive::DesignsFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
    ~BigBooks()
    {
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gCompanyDb.close();
        gCatalogDb.close();
    }
};
std::unique_ptr<BigBooks> g_books;
BigBooks &books()
{
    if (!g_books)
        g_books = std::make_unique<BigBooks>();
    return *g_books;
}

// The company file archived into the backup folder with the shop's report
// designs and read back, as "&Backup" does (the stamp included).
void ArchiveCompanyFile(benchmark::State &state)
{
    BigBooks &b = books();
    const QString folder = b.dir.path() + QStringLiteral("/Backup/Om_Fashions_2526");
    int n = 0;
    qint64 archiveBytes = 0;
    for (auto _ : state) {
        const QString base = BackupArchive::BaseName(gCompanyName, gFYCode, QDateTime(QDate(2025, 6, 5), QTime(9, 7, ++n % 60)));
        const QString archive = BackupArchive::Make(gCompanyDb.path(), base, folder, {}, BackupArchive::DesignsFile());
        BackupArchive::StampLastBackup(gCatalogDb, QDateTime::currentDateTime());
        state.PauseTiming();
        archiveBytes = QFileInfo(archive).size();
        QFile::remove(archive);
        state.ResumeTiming();
    }
    state.counters["db_MB"] = double(QFileInfo(gCompanyDb.path()).size()) / (1 << 20);
    state.counters["zip_MB"] = double(archiveBytes) / (1 << 20);
    state.counters["ledger_lines"] = double(b.summary.ledgerLines);
    state.counters["vouchers"] = double(b.summary.vouchers);
}
BENCHMARK(ArchiveCompanyFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// "X" in the backup window with ten windows of the company open: every
// window closed and the company list shown.
void LeaveWithoutBackup(benchmark::State &state)
{
    books();
    MDIForm1 main;
    main.resize(1366, 768);
    main.show();
    for (auto _ : state) {
        state.PauseTiming();
        main.MnuItemEnable();
        Windows::Close(QStringLiteral("frmCompanyList"));
        for (const char *name : {"frmWriteDiary", "frmWhatsapp", "frmFeedbackRating", "frmEmail", "frmBackupEmail"})
            Windows::Show(QLatin1String(name));
        auto *w = Windows::Show<frmAutoBackup>();
        QApplication::processEvents();
        state.ResumeTiming();
        w->LeaveWithoutBackup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        if (!Windows::Find(QStringLiteral("frmCompanyList")) || Windows::Find(QStringLiteral("frmWriteDiary")))
            state.SkipWithError("the company was not left");
    }
    Windows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(LeaveWithoutBackup)->Unit(benchmark::kMillisecond)->Iterations(10);

// 200 company folders, a quarter of them two levels deeper, searched and
// each company file read.
void SearchCompanyFolders(benchmark::State &state)
{
    BigBooks &b = books();
    const QString root = b.dir.path() + QStringLiteral("/Many");
    static bool made = false;
    if (!made) {
        made = true;
        const QString templ = ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb"));
        for (int i = 1; i <= 200; ++i) {
            const QString folder = root + (i % 4 == 0 ? QStringLiteral("/Old/%1/Data %2").arg(i % 7).arg(i) : QStringLiteral("/Data %1").arg(i));
            QDir().mkpath(folder);
            QFile::copy(templ, folder + QStringLiteral("/Razidudiru12.mdb"));
            Db db(QStringLiteral("bench-many"));
            db.open(folder + QStringLiteral("/Razidudiru12.mdb"));
            db.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, Address) VALUES (?, 'Surat', 'Ring Road')"),
                    {QStringLiteral("Shop %1").arg(i)});
            db.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        }
    }
    for (auto _ : state) {
        const AllCompanyBackup::Found f = AllCompanyBackup::Search(root);
        if (f.entries.size() != 200)
            state.SkipWithError("not every company was found");
    }
    state.counters["folders"] = 200;
}
BENCHMARK(SearchCompanyFolders)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A backup mail with a 20 MB archive attached: the message and its MIME text.
void BuildMailWith20MbAttachment(benchmark::State &state)
{
    BigBooks &b = books();
    const QString file = b.dir.path() + QStringLiteral("/attachment.zip");
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, 'x');
        for (int i = 0; i < 20; ++i) {
            chunk[i] = char(i);
            f.write(chunk);
        }
    }
    SmtpMailSender::Mail mail;
    mail.receiver = QStringLiteral("shop@example.com");
    mail.displayName = QStringLiteral("BACKUP");
    mail.subject = QStringLiteral("Backup Date : 05-06-2025");
    mail.html = true;
    mail.body = SmtpMailSender::MailTable(QStringLiteral("Online Data Backup From garnavo"), {}, QString());
    mail.attachments << file;
    qint64 bytes = 0;
    for (auto _ : state) {
        const Smtp::Message m = SmtpMailSender::Build(mail, {QStringLiteral("shop@example.com"), QStringLiteral("pw"), QStringLiteral("Om")});
        const QByteArray mime = Smtp::BuildMime(m);
        bytes = mime.size();
        benchmark::DoNotOptimize(mime.constData());
    }
    state.counters["mime_MB"] = double(bytes) / (1 << 20);
}
BENCHMARK(BuildMailWith20MbAttachment)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] { g_books.reset(); });

}  // namespace backup_bench
