#pragma once
// The company files earlier releases made, for the tests that open, restore
// and upgrade yesterday's books: the company layout's script as each release
// had it, taken from the history into tests/support/old_layouts (named by the
// day and commit of the release), and a file made by one with a shop's rows.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

struct OldLayout {
    QString name;    // "20261219_1748_8d09195"
    QString script;  // the layout's whole text
};
// Every layout kept, oldest first.
QList<OldLayout> OldCompanyLayouts();
// The layout of the release a commit names, kept apart from those
// (release_<date>_<time>_<commit>.sql.z) for the tests of what that release
// wrote; empty, with a test failure, when none is kept.
OldLayout ReleaseLayout(const QString &commit);
// The rows a release's own engine wrote into a company file of its layout
// (books_<date>_<time>_<commit>.sql.z: its saves' rows, as `sqlite3 .mode
// insert` gives them, each table emptied first), for the tests of what that
// release left in the books; empty, with a test failure, when none is kept.
QString ReleaseBooksRows(const QString &commit);
// A report layout file as the release before laid it out in Reports/
// (git show <commit>:src/.../<name>, kept in old_layouts/reports); empty,
// with a test failure, when none of that name is kept.
QByteArray OldReportLayout(const QString &fileName);

// Makes a company file by the layout's script, as the release made it, with
// the company's row, the year 1-Apr-2025 to 31-Mar-2026 and, for each of the
// accounts 1 to 6, linesPerAccount ledger lines over the year's days (their
// amounts in paise, some of them on one day), saved and closed.
void MakeOldCompanyFile(const OldLayout &layout, const QString &file, const QString &companyName,
                        const QString &gstin, int linesPerAccount = 40);

// Makes a company file as the release a commit names left it: its layout
// (ReleaseLayout) as MakeOldCompanyFile makes it, without ledger lines of its
// own, and the rows that release's engine wrote (ReleaseBooksRows); closed.
void MakeReleaseBooks(const QString &commit, const QString &file);
// Makes those books at file and opens them in db in place of what it held:
// the company a test's windows and engines then read.
void OpenReleaseBooks(const QString &commit, const QString &file, Db &db);

// The tables of a database, as named in it, in order of name.
QStringList TablesOf(const Db &db);
// The tables of today's company layout, as TablesOf names them.
QStringList CompanyLayoutTables();

// Where the ledger's stored sums of a company file differ from its lines:
// each account's month (its lines, amount and sums by side) and the running
// sums at each day of the month; empty when they agree.
QStringList LedgerSumsMismatches(const Db &db);
