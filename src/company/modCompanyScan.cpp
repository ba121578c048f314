#include "company/modCompanyScan.h"

#include <QtCore/QAtomicInteger>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <algorithm>
#include <optional>

#include <dirent.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/ProgramFolder.h"
#include "company/modCompanyPaths.h"
#include "common/ErrorBox.h"
#include "company/CompanyListCache.h"

QString CompanyListRow::gstStatusText() const
{
    if (add12.isEmpty() && add14.isEmpty())
        return {};
    return QStringLiteral("GST Return :  ") + add12 + QStringLiteral("       ,          ") +
           QStringLiteral("AUDIT :  ") + add14;
}

QString CompanyListRow::startText() const
{
    return startDate.isValid() ? startDate.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

namespace CompanyScan {

QStringList WalkFolders(const QString &root, QString *error)
{
    QStringList folders{QDir::cleanPath(root)};
    if (!QFileInfo(root).isDir()) {
        if (error)
            *error = QStringLiteral("Path not found: ") + root;
        return folders;
    }
    qsizetype first = 0;
    while (first < folders.size()) {
        const qsizetype last = folders.size();
        for (qsizetype i = first; i < last; ++i) {
            QDir dir(folders.at(i));
            if (!dir.isReadable()) {
                if (error)
                    *error = QStringLiteral("Permission denied: ") + folders.at(i);
                return folders;
            }
            const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
            for (const QString &s : subs)
                folders << dir.filePath(s);
        }
        first = last;
    }
    return folders;
}

namespace {
// The books' real file, where a link leads: their journal lies beside it.
QString realBooks(const QString &dbFile)
{
    const QString real = QFileInfo(dbFile).canonicalFilePath();
    return real.isEmpty() ? dbFile : real;
}
}  // namespace

bool PrivateCopyOfBooks::JournalBeside(const QString &dbFile)
{
    return QFileInfo(realBooks(dbFile) + QStringLiteral("-journal")).isFile();
}

bool PrivateCopyOfBooks::RefusedForJournal(const QString &dbFile, int errorNumber)
{
    return (errorNumber & 0xff) == SQLITE_READONLY && JournalBeside(dbFile);
}

PrivateCopyOfBooks::PrivateCopyOfBooks(const QString &dbFile)
{
    const QString real = realBooks(dbFile);
    const QString journal = real + QStringLiteral("-journal");
    if (!QFileInfo(journal).isFile())
        return;
    const QString folder = QDir::toNativeSeparators(QFileInfo(real).absolutePath());
    // The working folder is owner-only and removed by the next start when
    // this process is killed: the copy is the books themselves.
    const QString work = ProgramFolder::WorkFolder(QStringLiteral("Books"));
    if (work.isEmpty()) {
        m_why = QStringLiteral("The books in %1 were left in the middle of a save when a program ended. They are whole, "
                               "but can't be read here: their folder can't be written, and %2 to play the "
                               "unfinished save back out of a copy. Open them once on a counter whose login can write "
                               "their folder.")
                    .arg(folder, ProgramFolder::NoWorkFolderText());
        return;
    }
    const QString couldNot =
        QStringLiteral("The books in %1 were left in the middle of a save when a program ended. They are whole, but "
                       "can't be read here: this login can't write their folder, and a copy of them could not be made "
                       "in %2 (the disk may be full). Open them once on a counter whose login can write their folder.")
            .arg(folder, QDir::toNativeSeparators(work));
    m_why = couldNot;
    QTemporaryDir dir(work + QStringLiteral("/copy-XXXXXX"));
    if (!dir.isValid())
        return;
    const QString copy = dir.filePath(QFileInfo(real).fileName());
    // The journal first: a save finished meanwhile elsewhere leaves the
    // books whole and its journal no longer hot, and the copy whole either
    // way (playing the journal back over the books rolled back already is
    // writing the same pages again).
    if (!QFile::copy(journal, copy + QStringLiteral("-journal")))
        return;
    const DbFileHold hold(real);
    if (!hold.copyTo(copy))
        return;
    try {
        Db::PlayBackJournal(copy, 0);
    } catch (const DbError &) {
        return;
    }
    if (QFileInfo::exists(copy + QStringLiteral("-journal")))
        return;
    dir.setAutoRemove(false);
    m_folder = dir.path();
    m_path = copy;
    m_why.clear();
}

PrivateCopyOfBooks::~PrivateCopyOfBooks()
{
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
}

QString RestoreCopyName(const QString &dbFileName)
{
    return QLatin1Char('.') + dbFileName + QStringLiteral(".restoring");
}

bool IsRestoreLeftover(const QString &fileName, const QString &dbFileName)
{
    const QString copy = RestoreCopyName(dbFileName);
    if (fileName == copy)
        return true;
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        if (fileName == copy + QLatin1String(suffix))
            return true;
    // The unpacking's temporary: "." + the copy's name + "." + six characters.
    const QString temp = QLatin1Char('.') + copy + QLatin1Char('.');
    return fileName.size() == temp.size() + 6 && fileName.startsWith(temp);
}

int RemoveRestoreLeftovers(const QString &folder, const QString &dbFileName, qint64 minAgeSeconds)
{
    int removed = 0;
    const QByteArray prefix = QFile::encodeName(RestoreCopyName(dbFileName)).left(2);
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    QStringList found;
    while (const dirent *e = ::readdir(dir)) {
        // Every leftover's name begins with "." and the copy's first letter,
        // or with "..": the folder's other names are not looked at further.
        if (e->d_name[0] != '.' || (e->d_name[1] != prefix.at(1) && e->d_name[1] != '.'))
            continue;
        const QString name = QFile::decodeName(e->d_name);
        if (IsRestoreLeftover(name, dbFileName))
            found << name;
    }
    ::closedir(dir);
    const QDir at(folder);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString &name : std::as_const(found)) {
        const QByteArray path = QFile::encodeName(at.filePath(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (minAgeSeconds > 0 && now - qint64(st.st_mtim.tv_sec) < minAgeSeconds)
            continue;
        if (::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

namespace {
// Whether the folder holds the company file, and (with leftovers given)
// whether a name of the folder may be a restore's leftover: read in the one
// pass over its names.
bool holdsCompanyFile(const QString &folder, bool *leftovers)
{
    // Exact name, letter case included, even where the file system ignores
    // case: the folder's names are compared, not merely the path opened. A
    // link counts when it leads to a file. The folder is read name by name
    // without a look at each of its files: the list walks every folder.
    const QByteArray name = CompanyPaths::kCompanyFileName;
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent *e = ::readdir(dir)) {
        if (name == e->d_name) {
            found = true;
            if (!leftovers || *leftovers)
                break;
        } else if (leftovers && e->d_name[0] == '.' && (e->d_name[1] == name.at(0) || e->d_name[1] == '.') &&
                   e->d_name[2] != 0) {
            *leftovers = true;
            if (found)
                break;
        }
    }
    ::closedir(dir);
    return found;
}
}  // namespace

bool HasCompanyDatabase(const QString &folder)
{
    return holdsCompanyFile(folder, nullptr);
}

bool IsPendingYear(const QString &folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QLatin1String(kPendingYearFile)));
}

namespace {

// The scan's statements run straight on the engine: the query object's
// preparing (of the text in UTF-16), binding and per-cell variants cost
// more than a company file's few rows. Each is finalised when it goes.
class ScanStatement {
public:
    ScanStatement(sqlite3 *db, const char *sql) : m_db(db), m_sql(sql)
    {
        const int rc = sqlite3_prepare_v2(m_db, sql, -1, &m_st, nullptr);
        if (rc != SQLITE_OK)
            throw error(rc);
    }
    ~ScanStatement() { sqlite3_finalize(m_st); }
    ScanStatement(const ScanStatement &) = delete;
    ScanStatement &operator=(const ScanStatement &) = delete;

    void bind(int i, const QString &text)
    {
        const int rc = sqlite3_bind_text16(m_st, i, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            throw error(rc);
    }
    // The next row; false at the end. Throws DbError.
    bool next()
    {
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw error(rc);
    }
    int columns() const { return sqlite3_column_count(m_st); }
    const char *name(int i) const { return sqlite3_column_name(m_st, i); }
    // The cell as the query object gives it: whole numbers, reals, bytes,
    // text, and NULL as a null text.
    QVariant value(int i) const
    {
        switch (sqlite3_column_type(m_st, i)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(m_st, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_st, i);
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_st, i)), sqlite3_column_bytes(m_st, i));
        default:
            return text(i);
        }
    }
    // The cell as text, as the query object's value would read: NULL as a
    // null text.
    QString text(int i) const
    {
        switch (sqlite3_column_type(m_st, i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
        case SQLITE_BLOB:
            return value(i).toString();
        default: {
            const auto *u = static_cast<const QChar *>(sqlite3_column_text16(m_st, i));
            return QString(u, sqlite3_column_bytes16(m_st, i) / qsizetype(sizeof(QChar)));
        }
        }
    }

private:
    // The engine's number and text, as Db's queries report them.
    DbError error(int rc) const
    {
        if ((rc & 0xff) == SQLITE_BUSY)
            return DbError(rc, DbError::busyText());
        return DbError(rc, QString(static_cast<const QChar *>(sqlite3_errmsg16(m_db))) + QStringLiteral(" (") +
                               QLatin1String(m_sql) + QStringLiteral(")"));
    }
    sqlite3 *m_db;
    const char *m_sql;
    sqlite3_stmt *m_st = nullptr;
};

// The list rows of the company file attached as "company": what the file
// holds, without the paths and the texts made from the year.
QList<CompanyListRow> readRows(sqlite3 *db)
{
    QList<CompanyListRow> rows;
    QDate start, end;
    {
        ScanStatement fy(db, "SELECT StartDate, EndDate FROM company.FinancialYear LIMIT 1");
        if (fy.next()) {
            start = DbValue::fromStoredDate(fy.value(0));
            end = DbValue::fromStoredDate(fy.value(1));
        }
    }
    enum Col { Name, City, Gstin, Pan, State, StateCode, Bank, Add12, Add14, Add15, Add16, BedRate, Address, Count };
    static constexpr const char *names[Count] = {"CompanyName", "City", "DutyType", "ITPAN", "EnableSED", "SubName",
                                                 "Stockist", "Add12", "Add14", "Add15", "Add16", "BEDRate", "Address"};
    // The columns listed by name (a star costs every column of the wide
    // table to prepare and read); a file of a layout without one of them is
    // read whole, and what it lacks reads as empty.
    std::optional<ScanStatement> q;
    int at[Count];
    try {
        q.emplace(db, "SELECT CompanyName, City, DutyType, ITPAN, EnableSED, SubName, Stockist, Add12, Add14, Add15, "
                      "Add16, BEDRate, Address FROM company.Company ORDER BY CompanyName");
        for (int i = 0; i < Count; ++i)
            at[i] = i;
    } catch (const DbError &) {
        q.reset();
        q.emplace(db, "SELECT * FROM company.Company ORDER BY CompanyName");
        for (int i = 0; i < Count; ++i) {
            at[i] = -1;
            for (int c = 0; c < q->columns() && at[i] < 0; ++c)
                if (QLatin1String(q->name(c)).compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
                    at[i] = c;
        }
    }
    auto text = [&](Col c) { return at[c] < 0 ? QString() : q->text(at[c]); };
    while (q->next()) {
        CompanyListRow r;
        r.companyName = text(Name);
        r.city = text(City);
        r.address = text(Address);
        r.gstin = text(Gstin);
        r.pan = text(Pan);
        r.state = text(State);
        r.stateCode = text(StateCode);
        r.bank = text(Bank);
        r.add12 = text(Add12);
        r.add14 = text(Add14);
        r.add15 = text(Add15);
        r.add16 = text(Add16);
        r.hiddenId = HiddenIdValue(text(BedRate));
        r.startDate = start;
        r.endDate = end;
        rows << r;
    }
    return rows;
}

// Adds to rows read from a file (or kept from a read) the file, its folder
// and the texts made from the year.
void completeRows(QList<CompanyListRow> &rows, const QString &folder, const QString &file)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    for (CompanyListRow &r : rows) {
        r.dbFile = file;
        r.folder = cleanFolder;
        if (r.startDate.isValid() || r.endDate.isValid())
            r.yearText = r.startDate.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To ") +
                         r.endDate.toString(QStringLiteral("dd-MM-yyyy"));
        if (r.startDate.isValid())
            r.sortYear = r.startDate.toString(QStringLiteral("yyyy"));
    }
}

// Reads one company file through the scan connection, attached in turn.
QList<CompanyListRow> readFile(sqlite3 *scan, const QString &file)
{
    {
        ScanStatement attach(scan, "ATTACH DATABASE ? AS company");
        attach.bind(1, file);
        attach.next();
    }
    auto detach = [&] { ScanStatement(scan, "DETACH DATABASE company").next(); };
    try {
        QList<CompanyListRow> rows = readRows(scan);
        detach();
        return rows;
    } catch (...) {
        try {
            detach();
        } catch (const DbError &) {
        }
        throw;
    }
}

}  // namespace

QList<CompanyListRow> ReadCompanyFiles(const QStringList &folders, QStringList *errors, ReadCounts *counts,
                                       QList<CompanyListRow> *unreadable)
{
    CompanyListCache::Session cache;
    // One read-only connection attaches each file in turn: a connection of
    // its own per file would cost more than reading the file. It is opened
    // only when a file has to be read.
    static QAtomicInteger<int> serial;
    Db scan(QStringLiteral("company-scan-files-%1").arg(serial.fetchAndAddRelaxed(1)));
    sqlite3 *handle = nullptr;
    QList<CompanyListRow> rows;
    for (const QString &f : folders) {
        bool leftovers = false;
        if (!holdsCompanyFile(f, &leftovers) || IsPendingYear(f))
            continue;
        const QString file = CompanyPaths::CompanyFile(f);
        if (leftovers)
            RemoveRestoreLeftovers(f, QLatin1String(CompanyPaths::kCompanyFileName), kRestoreLeftoverAgeSeconds);
        const QString key = QFileInfo(file).absoluteFilePath();
        // Taken before the read: a write after it changes what was taken.
        const CompanyListCache::FileState state = CompanyListCache::Stat(key);
        QList<CompanyListRow> found;
        if (cache.find(key, state, &found)) {
            if (counts)
                ++counts->kept;
        } else {
            try {
                // A journal a save that was killed left beside the books is
                // played back first: the read then finds them whole.
                Db::PlayBackJournal(file, kScanBusyWaitMs);
                if (!handle) {
                    scan.setBusyTimeoutMs(kScanBusyWaitMs);
                    scan.open(QStringLiteral(":memory:"), true, true);
                    // A file read for a few rows is read page by page: a
                    // memory map of each would cost more to set up and undo.
                    scan.exec(QStringLiteral("PRAGMA mmap_size=0"));
                    handle = scan.handle();
                    if (!handle)
                        throw DbError(-1, QStringLiteral("No SQLite handle"));
                }
                found = readFile(handle, file);
                cache.store(key, state, found);
                if (counts)
                    ++counts->read;
            } catch (const DbError &e) {
                // Busy books are whole books that another connection holds
                // just now, and so are books whose only fault is a journal
                // this reader could not play back (the engine refuses to
                // read them without): they keep the rows last read of them,
                // or say so.
                const bool leftMidSave = (e.number() & 0xff) == SQLITE_READONLY;
                if (e.busy() || leftMidSave) {
                    if (cache.lastRead(key, &found)) {
                        completeRows(found, f, file);
                        rows << found;
                        continue;
                    }
                    // Books left in the middle of a save are read from a
                    // private copy with the save played back, their own
                    // journal untouched: the list names their company, and
                    // a reader of the companies (the all-company backup)
                    // takes them as they are.
                    QList<CompanyListRow> read;
                    QString notReadHere;
                    if (leftMidSave && handle) {
                        const PrivateCopyOfBooks copy(file);
                        if (!copy.path().isEmpty()) {
                            try {
                                read = readFile(handle, copy.path());
                            } catch (const DbError &) {
                                read.clear();
                            }
                        }
                        notReadHere = copy.why();
                        completeRows(read, f, file);
                        for (CompanyListRow &r : read)
                            r.leftMidSave = true;
                    }
                    if (!unreadable) {
                        rows << read;
                        if (read.isEmpty() && errors)
                            *errors << (notReadHere.isEmpty() ? ErrorBoxText(e) : notReadHere);
                        continue;
                    }
                    if (read.isEmpty()) {
                        CompanyListRow r;
                        r.companyName = QFileInfo(f).fileName();
                        r.dbFile = file;
                        r.folder = QDir::cleanPath(f);
                        r.notReadHere = notReadHere;
                        read << r;
                    }
                    for (CompanyListRow &r : read) {
                        r.busy = e.busy();
                        r.leftMidSave = !e.busy();
                    }
                    *unreadable << read;
                    continue;
                }
                cache.forget(key);
                if (unreadable) {
                    CompanyListRow r;
                    r.companyName = QFileInfo(f).fileName();
                    r.dbFile = file;
                    r.folder = QDir::cleanPath(f);
                    // The engine's words, without the statement that met them.
                    QString why = e.text();
                    const qsizetype cut = why.indexOf(QStringLiteral(" ("));
                    if (cut > 0)
                        why.truncate(cut);
                    r.unreadable = why;
                    *unreadable << r;
                } else if (errors) {
                    *errors << ErrorBoxText(e);
                }
                continue;
            }
        }
        completeRows(found, f, file);
        rows << found;
    }
    cache.save();
    return rows;
}

QList<CompanyListRow> ScanDataFolder(const QString &root, QStringList *errors)
{
    QString walkError;
    const QStringList folders = WalkFolders(root, &walkError);
    if (!walkError.isEmpty() && errors)
        *errors << walkError;
    return ReadCompanyFiles(folders, errors);
}

double HiddenIdValue(const QString &text)
{
    return Val(text);
}

bool PassesFilter(const CompanyListRow &row, const QString &search, double hiddenId)
{
    if (!search.isEmpty() && !row.companyName.startsWith(search, Qt::CaseInsensitive))
        return false;
    if (hiddenId == 0)
        return row.hiddenId == 0;
    return row.hiddenId == hiddenId;
}

void SortRows(QList<CompanyListRow> &rows, const QString &sortOrder)
{
    auto ci = [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; };
    if (sortOrder == QLatin1String("CompanyName"))
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const CompanyListRow &a, const CompanyListRow &b) { return ci(a.companyName, b.companyName); });
    else if (sortOrder == QLatin1String("Year"))
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const CompanyListRow &a, const CompanyListRow &b) { return ci(b.sortYear, a.sortYear); });
    else if (sortOrder == QLatin1String("Folder"))
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const CompanyListRow &a, const CompanyListRow &b) { return ci(a.folder, b.folder); });
}

QString YearCode(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    return start.toString(QStringLiteral("yy")) + end.toString(QStringLiteral("yy"));
}

namespace {

// The detail panel's read of a company file; *leftMidSave set (and nothing
// read) when the engine refuses the file for a journal it can't play back.
CompanyDetail readDetail(const QString &file, bool *leftMidSave)
{
    CompanyDetail d;
    static QAtomicInteger<int> serial;
    Db db(QStringLiteral("company-detail-%1").arg(serial.fetchAndAddRelaxed(1)));
    db.setBusyTimeoutMs(kScanBusyWaitMs);
    try {
        db.open(file, false, true);
    } catch (const DbError &) {
        return d;
    }
    try {
        QSqlQuery fy = db.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear LIMIT 1"));
        if (fy.next()) {
            d.fyCode = YearCode(DbValue::fromStoredDate(fy.value(0)), DbValue::fromStoredDate(fy.value(1)));
            d.yearRead = !d.fyCode.isEmpty();
        }
    } catch (const DbError &e) {
        if (e.busy())
            return d;  // books held elsewhere: the rest would wait as long
        if (leftMidSave && PrivateCopyOfBooks::RefusedForJournal(file, e.number())) {
            *leftMidSave = true;
            return d;
        }
    }
    try {
        QSqlQuery v = db.query(
            QStringLiteral("SELECT EntryDate, TotalAmount FROM Voucher ORDER BY VoucherID DESC LIMIT 1"));
        d.lastEntry = QStringLiteral("Last Entry Date :   ");
        if (v.next()) {
            const QDate when = DbValue::fromStoredDate(v.value(0));
            d.lastEntry += when.toString(QStringLiteral("dd-MMM-yy")) + QStringLiteral(" , Amt :  ") +
                           QString::number(v.value(1).toDouble(), 'f', 2);
        }
        d.voucherRead = true;
    } catch (const DbError &e) {
        if (e.busy())
            return d;  // books held elsewhere: the rest would wait as long
    }
    try {
        QSqlQuery c = db.query(QStringLiteral("SELECT Add16 FROM Company LIMIT 1"));
        if (c.next()) {
            d.advocate = c.value(0).isNull() ? QString() : c.value(0).toString();
            d.companyRead = true;
        }
    } catch (const DbError &) {
    }
    return d;
}

}  // namespace

CompanyDetail ReadCompanyDetail(const QString &folder)
{
    const QString file = CompanyPaths::CompanyFile(folder);
    bool leftMidSave = false;
    const CompanyDetail d = readDetail(file, &leftMidSave);
    if (!leftMidSave)
        return d;
    // Books left in the middle of a save, in a folder this login can't
    // write: read from a private copy with the save played back, as the
    // list reads them.
    const PrivateCopyOfBooks copy(file);
    return copy.path().isEmpty() ? d : readDetail(copy.path(), nullptr);
}

QStringList ReadAdvocates(const QString &folder)
{
    Db db(QStringLiteral("company-advocates"));
    db.open(CompanyPaths::CompanyFile(folder), false, true);
    QStringList names;
    QSqlQuery q = db.query(QStringLiteral("SELECT SalesmanName FROM Salesman ORDER BY SalesmanName"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

CompanyStatus ReadCompanyStatus(const QString &folder)
{
    Db db(QStringLiteral("company-status"));
    db.open(CompanyPaths::CompanyFile(folder), false, true);
    CompanyStatus s;
    QSqlQuery q = db.query(QStringLiteral("SELECT Add12, Add14, Add15, Add16 FROM Company LIMIT 1"));
    if (q.next()) {
        s.returnTime = q.value(0).toString();
        s.audit = q.value(1).toString();
        s.auditStatus = q.value(2).toString();
        s.advocate = q.value(3).toString();
    }
    return s;
}

void WriteCompanyStatus(const QString &folder, const CompanyStatus &status)
{
    Db db(QStringLiteral("company-status-write"));
    db.open(CompanyPaths::CompanyFile(folder));
    DbTransaction t(db);
    db.exec(QStringLiteral("UPDATE Company SET Add12 = ?, Add14 = ?, Add15 = ?, Add16 = ?"),
            {DbValue::text(status.returnTime), DbValue::text(status.audit), DbValue::text(status.auditStatus),
             DbValue::text(status.advocate)});
    t.commit();
}

void ReadFinancialYear(const QString &folder, QDate *start, QDate *end)
{
    Db db(QStringLiteral("company-year"));
    db.open(CompanyPaths::CompanyFile(folder), false, true);
    QSqlQuery q = db.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear LIMIT 1"));
    if (!q.next())
        throw DbError(3021, QStringLiteral("No current record."));
    *start = DbValue::fromStoredDate(q.value(0));
    *end = DbValue::fromStoredDate(q.value(1));
}

}  // namespace CompanyScan
