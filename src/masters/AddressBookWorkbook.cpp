/*
 * Moves accounts between the Account table and xlsx workbooks, both ways. An export reads records,
 * turns each into a SheetRow whose index is the sheet column less one, and hands the rows to a
 * writer that puts them under the headers. An import goes through runRows, which opens the
 * workbook, starts one transaction and calls a row function that stores the row, skips it or
 * throws. The column numbers are the shared contract: Headers, accountRow and commonValues must
 * agree on them, or an exported sheet read back would fill the wrong fields.
 */
#include "masters/AddressBookWorkbook.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <cmath>
#include <stdexcept>

#include "common/Db.h"
#include "common/Gstin.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "masters/AccountMaster.h"

namespace AddressBookWorkbook {

// The place in this list is the sheet column: 28 names, ten additional fields (columns 29 to 38)
// and 12 more make 50. accountRow and commonValues address columns by bare number, so a header put
// in the middle shifts the meaning of those behind it; both must then be changed with it.
// failureText also takes its column names from here.
const QStringList &Headers()
{
    static const QStringList h = [] {
        QStringList l{"Account Name", "Group Name", "Op Bal", "D/C (Dr./Cr.)", "Address Line 1", "Address Line 2", "City",
                      "State", "Phone", "Mobile", "Email", "Contact Person", "Birthday", "Anniversary", "Bank Name",
                      "Bank Account No.", "Cheque Printing Name", "Party Type", "VAT No.", "CST No", "ITPAN", "DL No. 1",
                      "DL No. 2", "Bill By Bill", "Credit Limit", "Bill Limit", "Credit Days Sale", "Credit Days Purchase"};
        for (int i = 1; i <= 10; ++i)
            l << QStringLiteral("Additional Field %1").arg(i);
        l << "PrintName" << "GSTNo" << "UCard No." << "My Op. Bal" << "My D/C" << "Aadhar Card No." << "State Code"
          << "Pincode" << "AccountID" << "Area" << "Branch" << "IFSCCode";
        return l;
    }();
    return h;
}

const QStringList &PfmsHeaders()
{
    static const QStringList h{"Vendor Name", "FatherHusband Name", "DOB",      "PAN Number",  "Aadhaar Number", "TAN Number",
                               "TIN Number",  "Service TaxNo",      "Address1", "Address2",    "Address3",       "City",
                               "Country",     "State",              "District", "Pincode",     "Mobile",         "Phone",
                               "Email",       "Bank Name",          "IFSCCode", "Account Number"};
    return h;
}

namespace AddressBookWorkbookParts {

// NULL becomes an invalid value, which writeCell leaves as an empty cell; other values go out as
// their text, so a phone number held as digits is written as text and not as a number.
QVariant textOf(const QVariant &v)
{
    return v.isNull() ? QVariant() : QVariant(v.toString());
}
QVariant numberOf(const QVariant &v)
{
    // An empty text in a number column is no number: an empty cell.
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return QVariant();
    return QVariant(v.toDouble());
}
// Goes through DbValue::fromStoredDate, and a value that gives no valid date becomes an empty
// cell.
QVariant dateOf(const QVariant &v)
{
    const QDate d = DbValue::fromStoredDate(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

// AccountID has to stay first, because AccountRows reads the id as value(0). The rest is looked up
// by name in accountRow, where a column not selected here would give an invalid value and so a
// silently empty cell.
const char *kAccountColumns =
    "AccountID, AccountName, AccountsGroupName, OpBal, DC, Address, Address2, City, State, phone, mobile, email, "
    "ContactPerson, Birthday, Anniversary, OT1, OT2, OT3, PartyType, TINNo, CSTNo, ITPAN, DlNo1, DLNo2, BillByBill, "
    "CreditLimit, BillLimit, CreditDaysSale, CreditDaysPurchase, PrintName, OT21, ON3, OT22, OT23, OT24, OT20, Branch, "
    "IFSCCode, OT11, Amount1";

// Turns one Account record into the 50 cells of its row. Cells not set below stay invalid and so
// empty: the additional fields (columns 29 to 38) and columns 42 and 43. The closing figure counts
// only with BalanceChoice::Closing, where an account without one is taken as 0.
SheetRow accountRow(const QSqlRecord &r, BalanceChoice balance, const std::optional<double> &closing)
{
    SheetRow row(50);
    auto v = [&](const char *c) { return r.value(QString::fromLatin1(c)); };
    row[0] = textOf(v("AccountName"));
    row[1] = textOf(v("AccountsGroupName"));
    const QString dc = v("DC").toString();
    switch (balance) {
    case BalanceChoice::Opening:
        row[2] = numberOf(v("OpBal"));
        row[3] = dc;
        break;
    case BalanceChoice::Closing: {
        // The signed closing is split into amount and side: -750 goes out as 750 and "C", 750 as
        // 750 and "D". A closing of exactly 0 takes the side "C".
        const double c = closing.value_or(0.0);
        row[2] = std::fabs(c);
        row[3] = c > 0 ? QStringLiteral("D") : QStringLiteral("C");
        break;
    }
    case BalanceChoice::None:
        // Without balances the amount is a written 0, not an empty cell, and the stored side still
        // goes out.
        row[2] = 0.0;
        row[3] = dc;
        break;
    }
    const char *texts[] = {"Address", "Address2", "City", "State", "phone", "mobile", "email", "ContactPerson"};
    for (int i = 0; i < 8; ++i)
        row[4 + i] = textOf(v(texts[i]));
    row[12] = dateOf(v("Birthday"));
    row[13] = dateOf(v("Anniversary"));
    const char *texts2[] = {"OT1", "OT2", "OT3", "PartyType", "TINNo", "CSTNo", "ITPAN", "DlNo1", "DLNo2"};
    for (int i = 0; i < 9; ++i)
        row[14 + i] = textOf(v(texts2[i]));
    // Written as the words yesNoCell reads back. A NULL leaves the cell empty, which lets
    // keepStoredBlanks restore the NULL on an overwrite.
    if (!v("BillByBill").isNull())
        row[23] = v("BillByBill").toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    const char *numbers[] = {"CreditLimit", "BillLimit", "CreditDaysSale", "CreditDaysPurchase"};
    for (int i = 0; i < 4; ++i)
        row[24 + i] = numberOf(v(numbers[i]));
    row[38] = textOf(v("PrintName"));
    row[39] = textOf(v("OT21"));
    row[40] = numberOf(v("ON3"));
    row[43] = textOf(v("OT22"));
    row[44] = textOf(v("OT23"));
    row[45] = textOf(v("OT24"));
    // Column 47 is the key ImportOverwrite finds the account by. It goes out as a double, so
    // writeCell makes it a number cell.
    row[46] = v("AccountID").toDouble();
    row[47] = textOf(v("OT20"));
    row[48] = textOf(v("Branch"));
    row[49] = textOf(v("IFSCCode"));
    return row;
}

// Fills the 22 PFMS columns in the order of PfmsHeaders. Columns 6, 8 and 11 (TAN Number, Service
// TaxNo, Address3) get no value and stay empty, and the city serves as both City and District.
SheetRow pfmsRow(const QSqlRecord &r, bool country)
{
    auto t = [&](const char *c) { return textOf(r.value(QString::fromLatin1(c))); };
    SheetRow row(22);
    row[0] = t("AccountName");
    row[1] = t("OT11");
    row[2] = dateOf(r.value(QStringLiteral("Birthday")));
    row[3] = t("ITPAN");
    row[4] = t("OT22");
    row[6] = t("TINNo");
    row[8] = t("Address");
    row[9] = t("Address2");
    row[11] = t("City");
    row[12] = country ? QVariant(QStringLiteral("India")) : QVariant();
    row[13] = t("State");
    row[14] = t("City");
    row[15] = t("OT24");
    row[16] = t("mobile");
    row[17] = t("phone");
    row[18] = t("email");
    row[19] = t("OT1");
    row[20] = t("IFSCCode");
    row[21] = t("OT2");
    return row;
}

// Picks the cell kind from the type of the value, so the row builders decide by type how a cell
// appears. Null, invalid and empty text write no cell at all; the overwrite import relies on that
// to tell a blank from a value.
void writeCell(XlsxBook &book, int row, int column, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        book.number(row, column, v.toDouble());
        break;
    case QMetaType::QDate:
        book.date(row, column, v.toDate());
        break;
    default:
        if (!v.toString().isEmpty())
            book.text(row, column, v.toString());
    }
}

}  // namespace AddressBookWorkbookParts

QList<SheetRow> AccountRows(const Db &db, bool all, const QList<qint64> &ids, BalanceChoice balance)
{
    using namespace AddressBookWorkbookParts;
    QHash<qint64, double> closing;
    // The closing balances are stored, so they are worked out under the
    // write lock: a voucher another counter saves meanwhile either comes
    // before (and is counted) or waits, and is never overwritten by a
    // figure read before it. Any failure stores nothing.
    std::optional<DbTransaction> locked;
    // Only Closing writes to the books, so only then is a transaction opened; the optional keeps
    // it alive past this block until the rows have been read.
    if (balance == BalanceChoice::Closing) {
        locked.emplace(db);
        // Opening plus every line of both books, as the cached balance holds
        // it; stored for the exported accounts.
        const auto balances = ::Balance::OfAllAccounts(db, {::Balance::Opening::Signed, ::Balance::Books::Full, ::Balance::Bound::None});
        QList<QPair<qint64, double>> store;
        // An empty id list means that the balances of all accounts are stored. With ids given, the
        // figures of other accounts still land in closing but are not written back.
        QSet<qint64> wanted(ids.begin(), ids.end());
        for (const auto &[id, b] : balances) {
            closing.insert(id, b);
            if (wanted.isEmpty() || wanted.contains(id))
                store << qMakePair(id, b);
        }
        ::Balance::StoreAmount1(db, store);
    }
    QList<SheetRow> rows;
    const QString sql = QStringLiteral("SELECT %1 FROM Account").arg(QString::fromLatin1(kAccountColumns));
    auto add = [&](QSqlQuery &q) {
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            std::optional<double> c;
            if (closing.contains(id))
                c = closing.value(id);
            rows << accountRow(q.record(), balance, c);
        }
    };
    if (all) {
        QSqlQuery q = db.query(sql + QStringLiteral(" ORDER BY AccountID"));
        add(q);
    } else {
        // One query per id keeps the rows in the order of the ids; an id listed twice gives two
        // rows.
        for (const qint64 id : ids) {
            QSqlQuery q = db.query(sql + QStringLiteral(" WHERE AccountID = ?"), {id});
            add(q);
        }
    }
    // Committed only after the rows have been read, so the sheet and the stored balances come from
    // the same locked state. An exception before this point leaves the transaction uncommitted.
    if (locked)
        locked->commit();
    return rows;
}

// Rows follow the order of the ids, and an id without an account is passed over. SELECT * is
// enough here because pfmsRow reads every field by name.
QList<SheetRow> PfmsRows(const Db &db, const QList<qint64> &ids, bool country)
{
    QList<SheetRow> rows;
    for (const qint64 id : ids) {
        QSqlQuery q = db.query(QStringLiteral("SELECT * FROM Account WHERE AccountID = ?"), {id});
        if (q.next())
            rows << AddressBookWorkbookParts::pfmsRow(q.record(), country);
    }
    return rows;
}

void WriteAccountWorkbook(const QString &path, const QList<SheetRow> &rows)
{
    XlsxBook book(path);
    // The colour numbers carry red in the lowest byte: 255 is full red, 16777215 has all three
    // bytes full and is white.
    XlsxCellStyle red;
    red.fill = true;
    red.fillColour = 255;
    red.fontColourSet = true;
    red.fontColour = 16777215;
    red.bold = true;
    red.border = true;
    const QStringList &h = Headers();
    for (int c = 1; c <= h.size(); ++c)
        book.text(1, c, h.at(c - 1), (c == 1 || c == 2 || c == 18) ? &red : nullptr);
    // Row 1 holds the headers, so rows.at(0) lands in sheet row 2, the row the account imports
    // start from.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            AddressBookWorkbookParts::writeCell(book, r + 2, c + 1, rows.at(r).at(c));
    book.close();
}

// The headers flag governs the look only: with false the header texts still stand in row 1, but
// without colours or borders, and the columns are not fitted.
void WritePfmsWorkbook(const QString &path, const QList<SheetRow> &rows, bool headers)
{
    XlsxBook book(path, QStringLiteral("Sheet1"));
    XlsxCellStyle red, yellow;
    red.fill = yellow.fill = true;
    red.border = yellow.border = true;
    red.fillColour = 255;
    // 65535 is 255 + 255 * 256, full red plus full green, which gives yellow.
    yellow.fillColour = 65535;
    const QStringList &h = PfmsHeaders();
    for (int c = 1; c <= h.size(); ++c) {
        // The red ones are Vendor Name, Address1, City and Country.
        const bool isRed = c == 1 || c == 9 || c == 12 || c == 13;
        book.text(1, c, h.at(c - 1), headers ? (isRed ? &red : &yellow) : nullptr);
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            AddressBookWorkbookParts::writeCell(book, r + 2, c + 1, rows.at(r).at(c));
    if (headers)
        book.fitColumns();
    book.close();
}

// Makes the folder, open to its owner only, before the path is given out, but creates no workbook.
// The same stem gives the same path each time, so callers that need separate files must pass
// different stems.
QString TempWorkbookPath(const QString &stem)
{
    const QString dir = ProgramFolder::path(QStringLiteral("Temp"));
    ProgramFolder::MakeOwnerOnlyDir(dir);
    return dir + QLatin1Char('/') + stem + QStringLiteral(".xlsx");
}

// ---- imports --------------------------------------------------------------

std::optional<QString> ReadSide(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("D") || t == QLatin1String("DR") || t == QLatin1String("DR."))
        return QStringLiteral("D");
    if (t == QLatin1String("C") || t == QLatin1String("CR") || t == QLatin1String("CR."))
        return QStringLiteral("C");
    return std::nullopt;
}

// A failed import tells its error alone, without counts. Otherwise the skipped line appears only
// if rows were passed over.
QString ImportResult::message() const
{
    if (!ok)
        return error;
    QString m = QStringLiteral("%1 records sucessfully fetched").arg(stored);
    if (skipped > 0)
        m += QStringLiteral("\n%1 rows skipped").arg(skipped);
    return m;
}

namespace AddressBookImport {

// The signed opening of an account; older rows may lack OpBal1.
const char *const kSignedOpening = "coalesce(OpBal1, CASE WHEN DC = 'D' THEN coalesce(OpBal,0) ELSE -coalesce(OpBal,0) END)";

// A row that cannot make a sound account: no name or no group.
bool namelessRow(const XlsxReader &x, int r)
{
    return x.text(r, 1).trimmed().isEmpty() || x.text(r, 2).trimmed().isEmpty();
}

// A failure of one row: the whole import is rolled back and this is told.
struct RowFailure : std::runtime_error {
    // Row and column are 1-based, as in the sheet. The reason is kept as a QString beside the
    // runtime_error text so that failureText can use it without converting back.
    RowFailure(int row, int column, const QString &why)
        : std::runtime_error(why.toStdString()), row(row), column(column), why(why)
    {
    }
    int row, column;
    QString why;
};

// Puts the place in front of the reason, as exactly as it is known. Row 5, column 3 of an account
// sheet begins "Row 5, column C (Op Bal):"; the bills sheet has other columns, so there the header
// name is left out. Column 0 means that only the row is known.
QString failureText(int row, int column, const QString &why, bool accountSheet)
{
    // A failure before the first row (the books busy on another computer,
    // no memory left) belongs to no row.
    if (row <= 0)
        return why;
    // Column name, header and reason go in through a single arg call, which replaces its markers
    // in one pass; a "%4" inside text quoted from a cell is therefore not taken for a marker.
    if (column > 0 && accountSheet)
        return QStringLiteral("Row %1, column %2 (%3): %4").arg(row).arg(XlsxColumnName(column), Headers().value(column - 1), why);
    if (column > 0)
        return QStringLiteral("Row %1, column %2: %3").arg(row).arg(XlsxColumnName(column), why);
    return QStringLiteral("Row %1: %2").arg(row).arg(why);
}

// Gives the date in the form the database stores. Text the reader cannot take as a date throws,
// which ends the whole import and not just this row.
QVariant dateCell(const XlsxReader &x, int row, int column)
{
    bool ok = true;
    const QDate d = x.date(row, column, &ok);
    if (!ok)
        throw RowFailure(row, column, QStringLiteral("\"%1\" is not a date").arg(x.text(row, column)));
    return DbValue::isoDate(d);
}

// Gives 1 or 0 for the database. An empty cell is 0, and a number cell is 1 for any value but 0.
// Text must be one of the listed words, so a number 2 gives 1 while a text "2" stops the import.
int yesNoCell(const XlsxReader &x, int row, int column)
{
    const XlsxCell c = x.cell(row, column);
    if (c.isEmpty())
        return 0;
    if (c.kind == XlsxCell::Kind::Bool || c.kind == XlsxCell::Kind::Number)
        return c.number != 0 ? 1 : 0;
    const QString t = c.text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("y") || t == QLatin1String("-1") ||
        t == QLatin1String("1"))
        return 1;
    if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("n") || t == QLatin1String("0"))
        return 0;
    throw RowFailure(row, column, QStringLiteral("\"%1\" is not True or False").arg(c.text));
}

// An amount the books can hold: a figure no larger than an amount box takes
// either way. A text that is no figure is refused as no amount, a larger
// figure as too large.
double amountCell(const XlsxReader &x, int row, int column)
{
    QString why;
    const std::optional<double> v = x.readAmount(row, column, &why);
    if (!v)
        throw RowFailure(row, column, QStringLiteral("\"%1\" %2").arg(x.text(row, column).left(40), why));
    return *v;
}

// An amount that is never below zero (an opening or a bill, whose side is
// a column of its own; a limit; a count of days), refused as the account
// window refuses it: "-50" with the side D would be stored as a debit of
// -50, a credit the sheet never meant.
double unsignedCell(double value, const XlsxReader &x, int row, int column, const QString &sideColumn = QString())
{
    if (value < 0)
        throw RowFailure(row, column,
                         QStringLiteral("\"%1\" is less than zero: %2")
                             .arg(x.text(row, column).left(40),
                                  sideColumn.isEmpty()
                                      ? QStringLiteral("it is never below zero")
                                      : QStringLiteral("write the amount without a sign and its side (Dr. or Cr.) in "
                                                       "column %1")
                                            .arg(sideColumn)));
    return value;
}

// The account sheets pass emptyIsDebit, so an opening without a side is a debit. The bills pass
// false: an empty side then reaches ReadSide, gives no value and stops the import, because a
// guessed side would move the opening the wrong way.
QString sideCell(const XlsxReader &x, int row, int column, bool emptyIsDebit)
{
    const QString t = x.text(row, column);
    if (t.trimmed().isEmpty() && emptyIsDebit)
        return QStringLiteral("D");
    const auto s = ReadSide(t);
    if (!s)
        throw RowFailure(row, column, QStringLiteral("\"%1\" is not a side (D, Dr, Dr., C, Cr or Cr.)").arg(t));
    return *s;
}

// The group of column 2, found by its whole name (letter case aside) or made.
AccountMaster::GroupOfAccount groupOf(const Db &db, const QString &name, QString *storedName)
{
    // The stored spelling is handed back, not that of the sheet, so that the group name copied
    // into Account matches AccountsGroup: "sundry debtors" in the sheet yields a stored "Sundry
    // Debtors".
    if (auto g = AccountMaster::FindGroup(db, name)) {
        *storedName = db.scalar(QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = ?"), {g->groupId})
                          .toString();
        return *g;
    }
    // The new group is a top one (UnderGroupID 0). It is made inside the import's transaction, so
    // it goes away again if this row or a later one fails. FindGroup then reads it back, and both
    // paths return the same kind of result.
    const qint64 id = db.NextIdMaxPlusOne(QStringLiteral("AccountsGroup"), QStringLiteral("AccountsGroupID"));
    db.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, PrimaryGroup, UnderGroupID, "
                           "UnderGroup, DC, Tag, OT1) VALUES (?, ?, 'N', 0, 'N.A.', 'D', 'Y', 'ANNEXURE')"),
            {id, name});
    *storedName = name;
    return *AccountMaster::FindGroup(db, name);
}

// The columns both account imports take from a row, by the cell rules.
struct RowValues {
    // The three lists run in step: entry i of each belongs to the same column. Filling them only
    // through add keeps them so, and the SQL built from columns and values depends on it.
    QStringList columns;
    QVariantList values;
    // The sheet columns each value is read from (none: not from the sheet).
    QList<QList<int>> cells;
    double opBal1 = 0;
    void add(const char *c, const QVariant &v, std::initializer_list<int> from = {})
    {
        columns << QString::fromLatin1(c);
        values << v;
        cells << QList<int>(from);
    }
};

// An export writes a NULL or empty stored value as an empty cell, so an
// overwrite from such a cell gives the stored value back instead of the
// cell's reading ('' , 0, "N.A.", "D"): export then overwrite changes nothing.
void keepStoredBlanks(const Db &db, const XlsxReader &x, int r, qint64 id, RowValues &v)
{
    // Must run before the UPDATE, while the row still holds its old values. The column list is
    // that of v, so old.value(i) belongs to v.values[i].
    QSqlQuery old = db.query(QStringLiteral("SELECT %1 FROM Account WHERE AccountID = ?").arg(v.columns.join(QLatin1Char(','))), {id});
    if (!old.next())
        return;
    for (int i = 0; i < v.columns.size(); ++i) {
        // A value without sheet cells is set by the code and is never put back.
        if (v.cells.at(i).isEmpty())
            continue;
        const QVariant stored = old.value(i);
        // Only a stored NULL or empty text is kept. A stored "Delhi" with an empty cell is
        // cleared, so emptying a cell does empty the field.
        if (!stored.isNull() && !(stored.typeId() == QMetaType::QString && stored.toString().isEmpty()))
            continue;
        // With several source cells all must be empty: OpBal1 comes from columns 3 and 4, and a
        // figure in either makes the new value count. For a stored NULL CreditLimit and an empty
        // cell, the 0 from commonValues becomes NULL again.
        bool allEmpty = true;
        for (const int c : v.cells.at(i))
            allEmpty = allEmpty && x.cell(r, c).isEmpty();
        if (allEmpty)
            v.values[i] = stored.isNull() ? QVariant() : stored;
    }
}

// Reads and checks one account row and gathers its columns for an INSERT or UPDATE. It can already
// write, since an unknown group, and with findCityArea an unknown city or area, is created here;
// callers therefore sort out the rows to skip before calling it. Any cell that breaks a rule
// throws RowFailure.
RowValues commonValues(const Db &db, const XlsxReader &x, int r, const QString &name, bool findCityArea)
{
    RowValues v;
    QString groupName;
    const auto g = groupOf(db, x.text(r, 2), &groupName);
    v.add("AccountName", name);
    // ImportOverwrite reads these four group columns by their distance from AccountsGroupID, so
    // they must stay together and in this order.
    v.add("AccountsGroupID", g.groupId);
    v.add("AccountsGroupName", groupName, {2});
    v.add("UnderGroupID", g.underGroupId.isEmpty() ? QVariant(0) : QVariant(g.underGroupId.toLongLong()));
    v.add("UnderGroupName", g.underGroupName);
    const double opBal = unsignedCell(amountCell(x, r, 3), x, r, 3, XlsxColumnName(4));
    const QString side = sideCell(x, r, 4, true);
    // The opening is held twice: as amount and side, and as one signed figure with debit positive.
    // 500 with "Cr" gives OpBal 500, DC "C" and OpBal1 -500.
    v.opBal1 = side == QLatin1String("D") ? opBal : -opBal;
    v.add("OpBal", opBal, {3});
    v.add("DC", side, {4});
    v.add("OpBal1", v.opBal1, {3, 4});
    v.add("Address", x.text(r, 5), {5});
    v.add("Address2", x.text(r, 6), {6});
    QString city = x.text(r, 7);
    const QString area = x.text(r, 48);
    // The city comes before the area because a new area is stored with the id and name of its
    // city; with no city both are NULL. A name found gives its stored spelling, from the lowest id
    // if several bear it. An overwrite passes false and takes city and area as the sheet has them,
    // creating neither.
    if (findCityArea) {
        // Cities and areas are found by their whole name; a nameless one is
        // never made.
        QVariant cityId;
        if (!city.isEmpty()) {
            QSqlQuery q = db.query(QStringLiteral("SELECT CityID, CityName FROM City WHERE CityName = ? ORDER BY CityID LIMIT 1"), {city});
            if (q.next()) {
                cityId = q.value(0);
                city = q.value(1).toString();
            } else {
                cityId = db.NextIdMaxPlusOne(QStringLiteral("City"), QStringLiteral("CityID"));
                db.exec(QStringLiteral("INSERT INTO City (CityID, CityName, StateName, StateCode, OT1) VALUES (?, ?, ?, 'N.A.', '')"),
                        {cityId, city, x.text(r, 8)});
            }
        }
        QString areaName = area;
        if (!area.isEmpty()) {
            QSqlQuery q = db.query(QStringLiteral("SELECT AreaName FROM Area WHERE AreaName = ? ORDER BY AreaID LIMIT 1"), {area});
            if (q.next()) {
                areaName = q.value(0).toString();
            } else {
                const qint64 id = db.NextIdMaxPlusOne(QStringLiteral("Area"), QStringLiteral("AreaID"));
                db.exec(QStringLiteral("INSERT INTO Area (AreaID, AreaName, CityID, CityName) VALUES (?, ?, ?, ?)"),
                        {id, area, cityId, cityId.isValid() ? QVariant(city) : QVariant()});
            }
        }
        v.add("OT20", areaName, {48});
    } else {
        v.add("OT20", area, {48});
    }
    v.add("City", city, {7});
    v.add("State", x.text(r, 8), {8});
    v.add("phone", x.text(r, 9), {9});
    v.add("mobile", x.text(r, 10), {10});
    v.add("email", x.text(r, 11), {11});
    v.add("ContactPerson", x.text(r, 12), {12});
    v.add("Birthday", dateCell(x, r, 13), {13});
    v.add("Anniversary", dateCell(x, r, 14), {14});
    v.add("OT1", x.text(r, 15), {15});
    v.add("OT2", x.text(r, 16), {16});
    v.add("OT3", x.text(r, 17), {17});
    const QString party = x.text(r, 18);
    v.add("PartyType", party.isEmpty() ? QStringLiteral("N.A.") : party, {18});
    v.add("TINNo", x.text(r, 19), {19});
    v.add("CSTNo", x.text(r, 20), {20});
    v.add("ITPAN", x.text(r, 21), {21});
    v.add("DlNo1", x.text(r, 22), {22});
    v.add("DLNo2", x.text(r, 23), {23});
    v.add("BillByBill", yesNoCell(x, r, 24), {24});
    v.add("CreditLimit", unsignedCell(amountCell(x, r, 25), x, r, 25), {25});
    v.add("BillLimit", unsignedCell(amountCell(x, r, 26), x, r, 26), {26});
    v.add("CreditDaysSale", unsignedCell(x.number(r, 27), x, r, 27), {27});
    v.add("CreditDaysPurchase", unsignedCell(x.number(r, 28), x, r, 28), {28});
    v.add("PrintName", x.text(r, 39), {39});
    v.add("OT21", Gstin::Of(x.text(r, 40)), {40});
    v.add("ON3", x.number(r, 41), {41});
    v.add("OT22", x.text(r, 44), {44});
    v.add("OT23", x.text(r, 45), {45});
    v.add("OT24", x.text(r, 46), {46});
    v.add("Branch", x.text(r, 49), {49});
    v.add("IFSCCode", x.text(r, 50), {50});
    return v;
}

// Takes the values by copy, because it adds the columns a new account needs beyond the sheet. The
// question marks are counted from the final column list, so the adds must come before them.
void insertAccount(const Db &db, qint64 id, RowValues v)
{
    v.add("AccountID", id);
    v.add("Tag", QStringLiteral("Y"));
    v.add("OT7", QStringLiteral("N.A"));
    v.add("OT9", QString());
    v.add("AnnualDR", 0.0);
    // No postings yet: the cached balance is the opening.
    v.add("Amount1", v.opBal1);
    QStringList marks;
    for (int i = 0; i < v.columns.size(); ++i)
        marks << QStringLiteral("?");
    db.exec(QStringLiteral("INSERT INTO Account (%1) VALUES (%2)").arg(v.columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            v.values);
}

// Reads the workbook once and runs rowFn over its rows in one transaction;
// lastRowFn gives the last row to take from the workbook read.
template <class LastRowFn, class RowFn>
ImportResult runRows(const Db &db, const QString &path, int firstRow, LastRowFn lastRowFn, bool accountSheet, RowFn rowFn)
{
    ImportResult res;
    int lastRow = 0;
    int current = 0;
    try {
        // The workbook is opened and its last row found before the transaction starts, so an
        // unreadable file never holds up the books.
        const XlsxReader x(path);
        lastRow = lastRowFn(x);
        res.lastRow = lastRow;
        DbTransaction tx(db);
        for (int r = firstRow; r <= lastRow; ++r) {
            // Kept outside the try block so that the handlers for database and other errors can
            // name the row being worked on. It is still 0 if the failure comes before the first
            // row, and failureText then names none.
            current = r;
            if (!x.rowHasCells(r))
                continue;  // rows past the data are neither stored nor skipped
            if (rowFn(x, r))
                ++res.stored;
            else
                ++res.skipped;
        }
        tx.commit();
        res.ok = true;
    } catch (const RowFailure &f) {
        res = ImportResult{};
        res.lastRow = lastRow;
        res.error = failureText(f.row, f.column, f.why, accountSheet) + QStringLiteral("\nNothing was imported.");
    } catch (const XlsxError &e) {
        res = ImportResult{};
        res.error = e.text();
    } catch (const DbError &e) {
        res = ImportResult{};
        res.error = failureText(current, 0, e.text(), accountSheet) + QStringLiteral("\nNothing was imported.");
    } catch (const std::exception &e) {
        res = ImportResult{};
        res.error = failureText(current, 0, QString::fromStdString(e.what()), accountSheet) + QStringLiteral("\nNothing was imported.");
    }
    return res;
}

}  // namespace AddressBookImport

ImportResult ImportNewAccounts(const Db &db, const QString &path, int lastRow)
{
    using namespace AddressBookImport;
    return runRows(db, path, 2, [lastRow](const XlsxReader &) { return lastRow; }, true, [&](const XlsxReader &x, int r) {
        const QString name = x.text(r, 1);
        // Both skip tests come before commonValues, so a skipped row leaves no new group, city or
        // area behind.
        if (namelessRow(x, r))
            return false;
        // A name another account (or an earlier row) bears is not imported twice.
        if (AccountMaster::AccountNamed(db, name))
            return false;
        RowValues v = commonValues(db, x, r, name, true);
        // The next id is asked for anew on each row, after the earlier inserts: with a highest
        // AccountID of 40, two new rows get 41 and 42.
        insertAccount(db, db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID")), v);
        return true;
    });
}

ImportResult ImportOverwrite(const Db &db, const QString &path, int lastRow)
{
    using namespace AddressBookImport;
    return runRows(db, path, 2, [lastRow](const XlsxReader &) { return lastRow; }, true, [&](const XlsxReader &x, int r) {
        const QString name = x.text(r, 1);
        if (namelessRow(x, r))
            return false;
        const double idValue = x.number(r, 47);
        // Written as !(idValue >= 1) so that a NaN is refused too. 12.5 fails the floor test, and
        // the upper limit stays below 2^53 (about 9.007e15), up to which a double holds every
        // whole number exactly. Such rows are skipped before anything is written.
        if (!(idValue >= 1) || idValue != std::floor(idValue) || idValue > 9.0e15)
            return false;
        const qint64 id = static_cast<qint64>(idValue);
        if (AccountMaster::AccountNamed(db, name, id))
            return false;
        RowValues v = commonValues(db, x, r, name, false);
        QSqlQuery old = db.query(QStringLiteral("SELECT %1, Amount1 FROM Account WHERE AccountID = ?")
                                     .arg(QLatin1String(kSignedOpening)),
                                 {id});
        // An id no account has is not an error: the row becomes a new account under the id of the
        // sheet.
        if (!old.next()) {
            insertAccount(db, id, v);
            return true;
        }
        // The old figures are copied out first, since a finished query no longer gives its values.
        const double oldOpBal1 = old.value(0).toDouble();
        const bool noAmount1 = old.value(1).isNull();
        const double oldAmount1 = old.value(1).toDouble();
        old.finish();
        keepStoredBlanks(db, x, r, id, v);
        // Updated in place: columns the workbook does not carry (the second
        // books' opening, the photo, the additional fields, Tag) stay.
        if (v.opBal1 != oldOpBal1 || !noAmount1)
            v.add("Amount1", Round15(oldAmount1 + (v.opBal1 - oldOpBal1)));
        QStringList sets;
        for (const QString &c : v.columns)
            sets << c + QStringLiteral(" = ?");
        QVariantList values = v.values;
        // The id goes last, for the question mark of the WHERE clause behind those of the SET
        // list.
        values << id;
        db.exec(QStringLiteral("UPDATE Account SET %1 WHERE AccountID = ?").arg(sets.join(QLatin1Char(','))), values);
        // From the place of AccountsGroupID, +1 is the group name, +2 the UnderGroupID and +3 the
        // UnderGroupName, as commonValues adds them. A column put between them would send wrong
        // values to RewriteCopies without any error.
        const int gi = static_cast<int>(v.columns.indexOf(QStringLiteral("AccountsGroupID")));
        AccountMaster::RewriteCopies(db, id, name, v.values.at(gi).toLongLong(), v.values.at(gi + 2).toLongLong(),
                                     v.values.at(gi + 3).toString(), v.values.at(gi + 1).toString());
        return true;
    });
}

ImportResult ImportBills(const Db &db, const QString &path)
{
    using namespace AddressBookImport;
    // The bills run down to the first row without a party name.
    const auto lastBill = [](const XlsxReader &x) {
        // Names in rows 1 to 4 and none in row 5 give 4, even if row 6 has a name again. An empty
        // first cell gives 0, and the import then ends well with nothing stored.
        int lastRow = 0;
        while (!x.text(lastRow + 1, 1).isEmpty())
            ++lastRow;
        return lastRow;
    };
    // Starts at row 1: the bills sheet has no header row to pass over. A party name no account
    // bears is skipped before its other cells are checked, so a bad date there stops nothing.
    return runRows(db, path, 1, lastBill, false, [&](const XlsxReader &x, int r) {
        // Read afresh for every bill, because an earlier row may have moved the same account: its
        // second bill builds on the opening the first one left. If several accounts bear the name,
        // the lowest AccountID gets the bill.
        QSqlQuery a = db.query(QStringLiteral("SELECT AccountID, AccountName, %1, DC, coalesce(Amount1,0) "
                                              "FROM Account WHERE AccountName = ? ORDER BY AccountID LIMIT 1")
                                   .arg(QLatin1String(kSignedOpening)),
                               {x.text(r, 1)});
        if (!a.next())
            return false;
        const qint64 id = a.value(0).toLongLong();
        const QString name = a.value(1).toString();
        const double opBal1 = a.value(2).toDouble();
        const QString oldDc = a.value(3).toString();
        const double amount1 = a.value(4).toDouble();
        a.finish();
        const QString side = sideCell(x, r, 8, false);
        const double amount = unsignedCell(amountCell(x, r, 7), x, r, 7, XlsxColumnName(8));
        const QVariant entry = dateCell(x, r, 5);
        const QVariant due = dateCell(x, r, 6);
        // Counts only the ids from the base up. With no imported bill yet max gives NULL, read as
        // 0, and the first bill gets the base itself; the next gets the base plus 1.
        const qint64 last = db.scalar(QStringLiteral("SELECT max(RefID) FROM Ref WHERE RefID >= ?"), {kImportedRefBase}).toLongLong();
        const qint64 refId = std::max(last + 1, kImportedRefBase);
        db.exec(QStringLiteral("INSERT INTO Ref (RefID, RefNo, VoucherID, VchNo, TransactionType, AccountID, AccountName, "
                               "Method, RefAmount, DC, DueDate, OT1, OT2, EntryDate) "
                               "VALUES (?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, 'Account', ?)"),
                {refId, x.text(r, 2), id, name, x.text(r, 3), amount, side, due, x.text(r, 4), entry});
        // The opening moves by the bill; its side, the unsigned amount and
        // the cached balance follow the signed opening.
        const double move = side == QLatin1String("D") ? amount : -amount;
        const double newOpBal1 = Round15(opBal1 + move);
        // Opening 100 debit with a bill of 250 credit gives -150, stored as 150 and "C", and a
        // cached balance of 400 becomes 150. When the bill brings the opening to exactly 0, the
        // sign tells no side, so the old one stays.
        const QString dc = newOpBal1 > 0 ? QStringLiteral("D") : newOpBal1 < 0 ? QStringLiteral("C") : oldDc;
        db.exec(QStringLiteral("UPDATE Account SET OpBal = ?, DC = ?, OpBal1 = ?, Amount1 = ? WHERE AccountID = ?"),
                {std::fabs(newOpBal1), dc, newOpBal1, Round15(amount1 + move), id});
        return true;
    });
}

}  // namespace AddressBookWorkbook
