/*
 * Create makes a work folder, marks it, fills a template copy through writeFirm and hands it to
 * PlaceNewCompany, which renames the folder and only then writes the row in gCatalogDb.
 * RemoveStaleWorkFolders tells a running creation from a dead one by two things set up here: the
 * lock WorkFolderInUse holds and the process id in the folder's name. NewCompanyWorkFolder and the
 * pattern in RemoveStaleWorkFolders must therefore change together. Create does not call Check, so
 * the caller runs it first.
 */
#include "company/modCreateCompany.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/UserPassword.h"
#include "common/globals.h"
#include "company/modCompanyDetails.h"
#include "company/modCompanyPaths.h"

namespace CreateCompany {

Refusal Check(const Input &in)
{
    if (in.companyName.isEmpty())
        return {QStringLiteral("Pls Enter CompanyName First"), QStringLiteral("txtCompanyName")};
    if (in.state.isEmpty())
        return {QStringLiteral("Pls Enter State Name"), QStringLiteral("cboState")};
    if (in.stateCode.isEmpty())
        return {QStringLiteral("Pls Enter Proper State Name"), QStringLiteral("txtStateCode")};
    // Blanks alone do not count as a name; the trimming serves this test and leaves in.userName as
    // typed.
    if (in.userName.trimmed().isEmpty())
        return {QStringLiteral("Pls Enter User Name for the Super User"), QStringLiteral("txtUserName")};
    if (in.password.isEmpty())
        return {QStringLiteral("Pls Enter Password for the Super User"), QStringLiteral("txtPassword")};
    // Every book, return and year-end reads the year as twelve months.
    if (!in.startDate.isValid() || in.endDate != YearEnd(in.startDate))
        return {QStringLiteral("A financial year is 12 months long: starting on %1, it closes on %2.")
                    .arg(in.startDate.toString(QStringLiteral("dd-MM-yyyy")),
                         YearEnd(in.startDate).toString(QStringLiteral("dd-MM-yyyy"))),
                QStringLiteral("dtpEndDate")};
    return {};
}

void DefaultYear(const QDate &today, QDate *start, QDate *end)
{
    // January to March belong to the year begun the April before: 15-02-2026 gives y = 2025, while
    // 01-04-2026 gives y = 2026.
    const int y = today.month() >= 4 ? today.year() : today.year() - 1;
    *start = QDate(y, 4, 1);
    *end = YearEnd(*start);
}

QDate YearEnd(const QDate &start)
{
    // Adding the year before taking the day lets the calendar settle leap years: 01-03-2023 goes
    // to 01-03-2024 and then to 29-02-2024.
    return start.addYears(1).addDays(-1);
}

QString ProperCaseName(const QString &name)
{
    // Text with no lower-case letter equals its own upper case, so figures alone and an empty name
    // also return here.
    if (name.toUpper() == name)
        return name;
    QString out = name.toLower();
    bool startOfWord = true;
    for (QChar &c : out) {
        // Only white space begins a new word, and a figure uses up the start of one: "3rd lane"
        // becomes "3rd Lane".
        if (c.isSpace()) {
            startOfWord = true;
        } else if (startOfWord) {
            c = c.toUpper();
            startOfWord = false;
        }
    }
    return out;
}

namespace {

// Columns added to company files by later releases; a copy of an older
// template gets them before the firm's row is written.
void ensureNewerColumns(const Db &db)
{
    // The names are put into the SQL text, since a column name cannot be bound as a value, so they
    // must stay fixed literals.
    static const char *const text[] = {"State", "StateCode", "GSTNo", "Pincode", "Distt", "Area", "InstalledBy",
                                       "InstalledByMobile", "ISDCode", "Country", "Trade", "TradeSpecify",
                                       "Retailer", "Wholesaler", "Distributor", "Manufacturer"};
    for (const char *c : text)
        if (!db.columnExists(QStringLiteral("Company"), QLatin1String(c)))
            db.exec(QStringLiteral("ALTER TABLE Company ADD COLUMN \"%1\" TEXT COLLATE NOCASE").arg(QLatin1String(c)));
    // Kept apart from the list because it is a REAL column, not text. writeFirm's INSERT names it,
    // so it must exist by then.
    if (!db.columnExists(QStringLiteral("Company"), QStringLiteral("CountryIndex")))
        db.exec(QStringLiteral("ALTER TABLE Company ADD COLUMN CountryIndex REAL"));
}

void writeFirm(const Db &db, const Input &in)
{
    const QString country = CompanyDetails::CountryName(in.countryEntry);
    const QString isd = CompanyDetails::CountryIsdCode(in.countryEntry);
    DbTransaction t(db);
    // Rows that came with the template go first, leaving one financial year and one firm in the
    // new file.
    db.exec(QStringLiteral("DELETE FROM FinancialYear"));
    db.exec(QStringLiteral("DELETE FROM Company"));
    db.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES (?, ?)"),
            {DbValue::isoDate(in.startDate), DbValue::isoDate(in.endDate)});
    auto T = [](const QString &s) { return DbValue::text(s); };
    // Values match columns by position, and some column names do not tell their content: SubName
    // takes the state code, EnableSED the state, DutyType the GST number, ExciseType the pincode
    // and Stockist the bank details. The ISD code is stored twice, as a number in OT8 (0 if it is
    // not a whole number) and as text in ADD2.
    db.exec(QStringLiteral(
                "INSERT INTO Company (CompanyName, DealsIn, Address, Address2, City, phone, mobile, email, Website, "
                "TINNo, CSTNo, ITPAN, DlNo1, DLNo2, SubName, EnableSED, DutyType, ExciseType, Distt, InstalledBy, "
                "InstalledByMobile, Stockist, Country, Add1, OM3, Add3, CountryIndex, OT8, ADD2, Add10) VALUES (?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {T(in.companyName), T(in.dealsIn), T(in.address), T(in.address2), T(in.city), T(in.phone), T(in.mobile),
             T(in.email), T(in.website), T(in.tinNo), T(in.cstNo), T(in.itPan), T(in.dlNo1), T(in.dlNo2),
             T(in.stateCode), T(in.state), T(in.gstNo), T(in.pincode), T(in.district), T(in.installedBy),
             T(in.installedByMobile), T(in.bankDetails), country, country, T(in.countryEntry), in.countryIndex,
             in.countryIndex, isd.toLongLong(), isd, T(in.taxSystem)});
    // The super user signs in with what was typed here; no installation-wide default.
    db.exec(QStringLiteral("DELETE FROM Users WHERE UserID = 2"));
    db.exec(QStringLiteral("INSERT INTO Users (UserID, UserName, UserFullName, UserPosition, Password) VALUES (2, ?, ?, "
                           "'SUPER USER', ?)"),
            {in.userName, in.userName, HashUserPassword(in.password)});
    // These updates change rows the template already has and add none; the one on Options has no
    // WHERE and so sets every row.
    db.exec(QStringLiteral("UPDATE Account SET State = ?, OT23 = ? WHERE AccountID = 1"), {T(in.state), T(in.stateCode)});
    db.exec(QStringLiteral("UPDATE Options SET OT24 = 'N', ON13 = 0, BillFooter4 = ?"), {T(in.state)});
    t.commit();
}

}  // namespace

namespace {

// This computer's name as a part of a file name: letters and figures.
QString computerPart()
{
    // Anything but ASCII letters and figures becomes "_", so "shop-pc.1" gives "shop_pc_1". No
    // hyphen is left, because hyphens separate the parts of a work folder's name.
    QString out;
    for (const QChar c : QSysInfo::machineHostName())
        out += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("computer") : out.left(64);
}

// The latest change of the folder or of anything directly in it.
QDateTime lastTouched(const QFileInfo &folder)
{
    // A folder's own time moves when entries are added or removed, not when a file in it is
    // written, so both are looked at.
    QDateTime latest = folder.lastModified();
    for (const QFileInfo &e : QDir(folder.absoluteFilePath())
                                  .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        latest = std::max(latest, e.lastModified());
    return latest;
}

}  // namespace

QString NewCompanyWorkFolder(const QString &dataFolder)
{
    // The arg calls apply to the literal only, so a "%1" in the data folder's path is left alone.
    // QTemporaryDir later replaces the six X's.
    return dataFolder + QStringLiteral("/.new-company-%1-%2-XXXXXX").arg(computerPart()).arg(::getpid());
}

WorkFolderInUse::WorkFolderInUse(const QString &folder)
{
    const QByteArray mark = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kWorkFolderMark));
    // O_CLOEXEC keeps the descriptor out of programs started from this one, which could otherwise
    // hold the lock longer than this object. If the open fails, the work goes on unmarked and the
    // process id in the name protects the folder.
    m_fd = ::open(mark.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return;
    // A lock of the open file itself (not of the process), so that no other
    // descriptor of this program lets it go.
    struct flock lock {};
    // The zeroed l_start and l_len cover the whole file, even an empty one, and the F_OFD commands
    // require l_pid to be 0.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(m_fd, F_OFD_SETLK, &lock) != 0) {
        ::close(m_fd);
        // Keeps the destructor from closing the descriptor a second time.
        m_fd = -1;
    }
}

WorkFolderInUse::~WorkFolderInUse()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {

// None also stands for a mark that cannot be opened or queried; the caller then goes by process id
// or age.
enum class Mark { None, Held, Free };

// Whether a work folder's mark is there and held by a running process.
Mark markOf(const QString &folder)
{
    const QByteArray mark = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kWorkFolderMark));
    struct stat st {};
    // Only a regular file counts: opening a pipe of that name for reading could wait without end.
    if (::lstat(mark.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return Mark::None;
    const int fd = ::open(mark.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Mark::None;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_OFD_GETLK takes no lock. It sets l_type to F_UNLCK when a write lock would be granted, and
    // otherwise describes the lock in the way.
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    ::close(fd);
    if (!asked)
        return Mark::None;
    return lock.l_type == F_UNLCK ? Mark::Free : Mark::Held;
}

}  // namespace

int RemoveStaleWorkFolders(const QString &dataFolder)
{
    // Both ".new-company-shop_pc_1-4321-a8Kd2Q" and the shorter ".new-company-a8Kd2Q" match; the
    // shorter one leaves both captures empty.
    static const QRegularExpression work(QStringLiteral("^\\.new-company-(?:(\\w+)-(\\d+)-)?[A-Za-z0-9]{6}$"));
    const QString here = computerPart();
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-kForeignWorkFolderAgeSeconds);
    int removed = 0;
    for (const QFileInfo &e : QDir(dataFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = work.match(e.fileName());
        if (!m.hasMatch() || e.isSymLink())
            continue;
        // computerPart never returns an empty text, so a folder without a computer name is never
        // taken as ours.
        const bool ours = m.captured(1) == here;
        const Mark mark = markOf(e.absoluteFilePath());
        if (mark == Mark::Held)
            continue;
        // Ours stays only if it has no mark and its process runs; with a free mark it goes at
        // once, even if the id is in use again. Any other folder is judged by age: touched 3 hours
        // ago it stays, 25 hours ago it goes.
        if (ours ? mark == Mark::None && ProgramFolder::ProcessRuns(m.captured(2).toLongLong()) : lastTouched(e) > oldest)
            continue;
        // A folder only partly removed is not counted, and a later run can try it again.
        if (QDir(e.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

Result PlaceNewCompany(QTemporaryDir &work, const QString &dataPathText, const Input &in)
{
    const QString dataFolder = CompanyPaths::ResolveDataFolder(dataPathText);
    const qint64 id = CompanyPaths::NextFreeCompanyId(dataFolder);
    const QString folder = CompanyPaths::CompanyFolder(dataFolder, id);
    // The company's folder holds no mark of the work; until the rename the
    // running process's id in the folder's name keeps it.
    QFile::remove(work.path() + QLatin1Char('/') + QLatin1String(kWorkFolderMark));
    // Until this rename succeeds, the QTemporaryDir still owns the folder and clears it away on a
    // throw.
    if (QFileInfo::exists(folder) || !QDir().rename(work.path(), folder))
        throw DbError(75, QStringLiteral("Path/File access error: cannot make the folder ") + folder);
    // The old path no longer exists, and from here the catch block below does the cleaning up.
    work.setAutoRemove(false);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Result r;
    r.companyId = id;
    r.folder = folder;
    // Built from the path text as given, not from the resolved folder; this is the form the
    // catalogue stores.
    r.cataloguePath = CompanyPaths::CatalogueFolder(dataPathText, id);
    try {
        DbTransaction t(gCatalogDb);
        auto T = [](const QString &s) { return DbValue::text(s); };
        gCatalogDb.exec(QStringLiteral("INSERT INTO Company (CompanyID, CompanyName, DealsIn, Address, Address2, City, "
                                       "phone, mobile, email, Website, TINNo, CSTNo, ITPAN, path, StartDate, EndDate) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {id, T(in.companyName), T(in.dealsIn), T(in.address), T(in.address2), T(in.city), T(in.phone),
                         T(in.mobile), T(in.email), T(in.website), T(in.tinNo), T(in.cstNo), T(in.itPan),
                         r.cataloguePath, DbValue::isoDate(in.startDate), DbValue::isoDate(in.endDate)});
        t.commit();
    } catch (...) {
        // Without its row the company would be a folder the catalogue does not know, so the folder
        // goes before the error is passed on.
        QDir(folder).removeRecursively();
        throw;
    }
    return r;
}

Result Create(const Input &in, const QString &dataPathText)
{
    const QString dataFolder = CompanyPaths::ResolveDataFolder(dataPathText);
    if (!QFileInfo(dataFolder).isDir())
        throw DbError(76, QStringLiteral("Path not found: ") + dataFolder);
    const QString templateFile = ProgramFolder::path(QLatin1String(CompanyPaths::kTemplateFile));
    if (!QFileInfo(templateFile).isFile())
        throw DbError(3024, QStringLiteral("Could not find file '%1'.").arg(templateFile));
    // Runs before this creation has a folder of its own, so it only meets those of others.
    RemoveStaleWorkFolders(dataFolder);
    QTemporaryDir work(NewCompanyWorkFolder(dataFolder));
    if (!work.isValid())
        throw DbError(75, QStringLiteral("Path/File access error: cannot make a folder in ") + dataFolder);
    // Declared after work and so destroyed before it: on a failure the lock is let go first, then
    // the folder is removed.
    const WorkFolderInUse inUse(work.path());
    const QString file = CompanyPaths::CompanyFile(work.path());
    if (!QFile::copy(templateFile, file))
        throw DbError(75, QStringLiteral("Path/File access error: cannot copy the company template"));
    // QFile::copy carries over the template's permissions, which may be read-only, while the steps
    // below write to the file.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The connection lives in this block only, so that it is gone before the folder is
        // renamed.
        Db db(QStringLiteral("create-company"));
        db.open(file);
        // A copy of the template is new books: they are told from the
        // template's other copies by an identity of their own.
        db.giveNewIdentity();
        // Must come before writeFirm, whose INSERT names several of these columns.
        ensureNewerColumns(db);
        writeFirm(db, in);
    }
    const Result r = PlaceNewCompany(work, dataPathText, in);
    // The new company is opened from the list like any other, so no
    // connection of this program holds its file meanwhile: until then it can
    // be restored, copied or changed from the company list.
    ClearCompanyState();
    return r;
}

}  // namespace CreateCompany
