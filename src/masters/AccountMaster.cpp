/*
 * Turns the text of the account window's boxes into a row of Account and back, and keeps the
 * copies of the account's name and group in other tables in step with it. One column map drives
 * both directions, so a loaded form can be handed straight back to the save. The save first checks
 * the boxes, then within one transaction settles the group, refuses what must be refused, rewrites
 * the copies and writes the row. When the GSTIN changed, it reads back the stored row to find
 * bills marked the other way. Deletion runs the in-use guard and the tag test inside its own
 * transaction before it removes anything.
 */
#include "masters/AccountMaster.h"

#include "common/AmountText.h"

#include <QtCore/QDate>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/FreezeSettings.h"
#include "common/Gstin.h"
#include "common/InputCredit.h"
#include "common/modDates.h"
#include "common/modFormat.h"

namespace AccountMaster {

namespace {

// Group ids with rules of their own: FindGroup gives all four a fixed under group whatever parent
// is stored, and StateRequired asks for a state under the first two.
constexpr qint64 kSundryDebtors = 16;
constexpr qint64 kSundryCreditors = 17;
constexpr qint64 kStockInHand = 15;
constexpr qint64 kSelfStock = 31;

// Table and column names cannot be bound as SQL parameters, so they are put into the statement
// text. The names passed here come from the fixed lists in this code, not from what a user typed.
QString col(const char *s)
{
    return QString::fromLatin1(s);
}

// A typed date, read as every date box reads it (day first).
QDate typedDate(const QString &text)
{
    return ParseUserDate(text);
}

// NULL stays an empty box instead of becoming 0. Fifteen significant digits hide binary residue,
// so a stored 0.1 + 0.2 shows as 0.3, and trailing zeros go: 1250.50 shows as 1250.5.
QString numberText(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    const double d = v.toDouble();
    return QString::number(d, 'g', 15);
}

// Converts by the column's kind, not by how the text looks. A number box yields the number its
// text begins with, which is why SaveAccount checks the amount boxes before it gets here.
QVariant columnValue(const ColumnMap &c, const QString &text)
{
    switch (c.kind) {
    case Kind::Number:
        return Val(text);
    case Kind::Date: {
        // An empty date is stored as NULL, which LoadAccount can tell from a real day.
        if (text.trimmed().isEmpty())
            return QVariant();
        return DbValue::isoDate(typedDate(text));
    }
    case Kind::Text:
        break;
    }
    return DbValue::text(text);
}

// Lets callers pass over a column that the open database does not have, where naming it would make
// the whole statement fail.
bool hasColumn(const Db &db, const char *table, const char *column)
{
    return db.columnExists(col(table), col(column));
}

}  // namespace

const QList<ColumnMap> &AccountColumns()
{
    // Built once on the first call, so the returned reference stays valid. A new row here is saved
    // and loaded without further code. DC, OpBal1, Amount1, AccountID and Tag must stay out:
    // SaveAccount appends them itself, and a column named twice would break its statement. Several
    // columns hold something other than their name says, so go by the control beside them.
    static const QList<ColumnMap> columns = {
        {"AccountName", "txtAccountName", Kind::Text},
        {"PrintName", "txtPrintName", Kind::Text},
        {"Address", "txtAddress", Kind::Text},
        {"Address2", "txtAddress2", Kind::Text},
        {"City", "txtCity", Kind::Text},
        {"State", "cboState", Kind::Text},
        {"phone", "txtPhone", Kind::Text},
        {"ITPAN", "txtITPAN", Kind::Text},
        {"mobile", "txtMobile", Kind::Text},
        {"AccountsGroupID", "txtAccountsGroupID", Kind::Number},
        {"AccountsGroupName", "cboAccountsGroupName", Kind::Text},
        {"OpBal", "txtOpBal", Kind::Number},
        {"CreditLimit", "txtCreditLimit", Kind::Number},
        {"CreditDaysSale", "txtCreditDaysSale", Kind::Number},
        {"CreditDaysPurchase", "txtCreditDaysPurchase", Kind::Number},
        {"BillLimit", "txtBillLimit", Kind::Number},
        {"PartyType", "cboPartyType", Kind::Text},
        {"email", "txtEmail", Kind::Text},
        {"OT1", "cboBankName", Kind::Text},
        {"OT2", "txtBankAccountNo", Kind::Text},
        {"OT3", "txtChequePrintingName", Kind::Text},
        {"OT21", "txtGSTNo", Kind::Text},
        {"OT22", "txtAdharCardNo", Kind::Text},
        {"OT23", "txtStateCode", Kind::Text},
        {"OT24", "txtPincode", Kind::Text},
        {"HalfYearlyDR", "txtHalfYearlyDR", Kind::Number},
        {"OT11", "cboVA0", Kind::Text},
        {"OT12", "cboVA1", Kind::Text},
        {"OT13", "cboVA2", Kind::Text},
        {"OT14", "cboVA3", Kind::Text},
        {"OT15", "cboVA4", Kind::Text},
        {"OT16", "cboVA5", Kind::Text},
        {"OT17", "cboVA6", Kind::Text},
        {"OT18", "cboVA7", Kind::Text},
        {"OT19", "cboVA8", Kind::Text},
        {"OT26", "cboVA9", Kind::Text},
        {"TDSCategoryName", "txtAuditDt", Kind::Text},
        {"ContactPerson", "txtContactPerson", Kind::Text},
        {"Birthday", "txtBirthday", Kind::Date},
        {"Anniversary", "txtAnniversary", Kind::Date},
        {"OM1", "txtPhoto", Kind::Text},
        {"AnnualDR", "txtAnnualDR", Kind::Number},
        {"UnderGroupID", "txtUnderGroupID", Kind::Number},
        {"UnderGroupName", "txtUnderGroupName", Kind::Text},
        {"ON1", "txtopunit", Kind::Number},
        {"ON2", "txtopweight", Kind::Number},
        {"ON3", "txtUCardNo", Kind::Number},
        {"IFSCCode", "txtIFSCCode", Kind::Text},
        {"Branch", "txtBranch", Kind::Text},
    };
    return columns;
}

const QList<AmountBoxCaption> &AmountBoxes()
{
    // SaveAccount checks the boxes in this order and stops at the first refusal, so the order
    // decides which box is named. A row without a third value takes any number of decimal places.
    static const QList<AmountBoxCaption> boxes = {
        {"txtOpBal", "Op. Bal.", AmountText::kPaise},
        {"txtopunit", "Op. Unit"},
        {"txtopweight", "Op Wt."},
        {"txtAnnualDR", "Depriciation %"},
        {"txtHalfYearlyDR", "Profit Sharing (%)"},
        {"txtCreditLimit", "Credit Limit", AmountText::kPaise},
        {"txtBillLimit", "Bill Limit", AmountText::kPaise},
        {"txtCreditDaysSale", "Credit Days for Sale"},
        {"txtCreditDaysPurchase", "Credit Days for Purchase"},
    };
    return boxes;
}

const QList<CopyColumn> &NameCopies()
{
    // A table appears once for each role in which its rows can carry an account, because each name
    // column follows its own id column: a VAT row may name one account as party and another as
    // account. A new name copy in another table belongs here, or a rename leaves it behind.
    static const QList<CopyColumn> copies = {
        {"Ledger", "AccountName", "AccountID"},
        {"Inventory", "AccountName", "AccountID"},
        {"Transaction1", "AccountName", "AccountID"},
        {"Transaction1", "PartyName", "PartyID"},
        {"Transaction3", "AccountName", "AccountID"},
        {"Transaction3", "PartyName", "PartyID"},
        {"Inventory", "PartyName", "PartyID"},
        {"Inventory", "BrokerName", "BrokerID"},
        {"Voucher", "BrokerName", "BrokerID"},
        {"Voucher", "AccountName", "AccountID"},
        {"Voucher", "PartyName", "PartyID"},
        {"VAT", "AccountName", "AccountID"},
        {"VAT", "PartyName", "PartyID"},
        {"VAT", "TransactionAccountName", "TransactionAccountID"},
        {"Inventory", "TransactionAccountName", "TransactionAccountID"},
        {"Items", "PurchaseAccountName", "PurchaseAccountID"},
        {"Items", "SaleAccountName", "SaleAccountID"},
        {"Bargain", "SellerName", "SellerID"},
        {"Bargain", "BuyerName", "BuyerID"},
        // Bill references and serials carry the name too; they are kept
        // current with the rest so statements and stock lists agree.
        {"Ref", "AccountName", "AccountID"},
        {"Serials", "AccountName", "AccountID"},
        {"Serials", "PartyName", "PartyID"},
    };
    return copies;
}

// If several groups bear the name, the one with the lowest id is taken. The under group is
// returned as text because it goes straight into a form box, where empty stands for none.
std::optional<GroupOfAccount> FindGroup(const Db &db, const QString &groupName)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountsGroupID, AccountsGroupName, UnderGroupID, UnderGroup, DC "
                                          "FROM AccountsGroup WHERE AccountsGroupName = ? "
                                          "ORDER BY AccountsGroupID LIMIT 1"),
                           {groupName});
    if (!q.next())
        return std::nullopt;
    GroupOfAccount g;
    g.groupId = q.value(0).toLongLong();
    const QString ownName = q.value(1).toString();
    const qint64 under = q.value(2).toLongLong();
    g.dc = q.value(4).toString();
    // Tested before the stored parent, so these two groups count as their own under group even if
    // a parent is recorded. A group 40 with parent 16 takes the last branch and also yields 16, so
    // accounts of both share one under group.
    if (g.groupId == kSundryDebtors || g.groupId == kSundryCreditors) {
        g.underGroupId = QString::number(g.groupId);
        g.underGroupName = ownName;
    } else if (g.groupId == kStockInHand || g.groupId == kSelfStock) {
        // The empty id is read through Val in SaveAccount and so reaches the row and the copies as
        // 0.
        g.underGroupId.clear();
        g.underGroupName.clear();
    } else if (under == 0) {
        // A NULL parent also reads as 0 here, so a group without a parent stands as its own under
        // group.
        g.underGroupId = QString::number(g.groupId);
        g.underGroupName = ownName;
    } else {
        g.underGroupId = QString::number(under);
        g.underGroupName = q.value(3).toString();
    }
    return g;
}

// An unknown state gives no value, while a known state whose code is NULL gives an empty string;
// callers can tell the two apart.
std::optional<QString> StateCodeOf(const Db &db, const QString &stateName)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT StateCode FROM State WHERE StateName = ? LIMIT 1"), {stateName});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<GstinState> StateOfGstin(const Db &db, const QString &gstin)
{
    // The look-up is handed over as a function, so the GSTIN rules need no database of their own.
    // It answers an unknown code with an empty string, and takes the first stored row when a code
    // occurs twice.
    const auto s = Gstin::ProposedState(gstin, [&db](const QString &code) {
        QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(StateName,'') FROM State WHERE StateCode = ? "
                                              "ORDER BY rowid LIMIT 1"),
                               {code});
        return q.next() ? q.value(0).toString() : QString();
    });
    if (!s)
        return std::nullopt;
    return GstinState{s->name, s->code};
}

QStringList GroupNames(const Db &db)
{
    QStringList names;
    // A group whose name is NULL still appears, as an empty entry.
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(AccountsGroupName,'') FROM AccountsGroup "
                                          "WHERE AccountsGroupID NOT IN (2, 3) ORDER BY AccountsGroupName"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QStringList StateNames(const Db &db)
{
    QStringList names;
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(StateName,'') FROM State ORDER BY StateName"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QString ProperCaseName(const QString &name)
{
    // A name without lower-case letters is taken as meant that way, so "ABC LTD" stays and "abc
    // ltd" becomes "Abc Ltd". A single lower-case letter is enough to recase the whole name: "ABC
    // Ltd" becomes "Abc Ltd".
    if (name.toUpper() == name)
        return name;
    QString out = name;
    bool start = true;
    for (QChar &c : out) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // Blanks are kept as they are, and a run of them leaves the flag set. Other marks do
            // not start a word, so "a.b. co" becomes "A.b. Co".
            start = true;
            continue;
        }
        c = start ? c.toUpper() : c.toLower();
        start = false;
    }
    return out;
}

QString PanFromGstin(const QString &gstin)
{
    // Positions count from 0, so "27ABCDE1234F1Z5" gives "ABCDE1234F". A shorter text gives what
    // is left after its second character, and one of two characters or fewer gives an empty PAN;
    // the form is not checked here.
    return gstin.mid(2, 10);
}

GstinRule OnGstinLeft(const QString &typed, const QString &companyStateCode)
{
    GstinRule r;
    // Cleaned and upper-cased first, because the party type and the PAN are both worked out from
    // this text and the PAN is cut by position.
    r.gstin = Gstin::Of(typed).toUpper();
    r.partyType = !Gstin::Registered(r.gstin) ? QStringLiteral("Un-Registered Person") : QStringLiteral("GST Dealer");
    // Comes after the choice above so that it overrides it, with or without a GSTIN.
    if (companyStateCode.isEmpty())
        r.partyType = QStringLiteral("N.A.");
    r.pan = PanFromGstin(r.gstin);
    return r;
}

bool GstinWellFormed(const QString &gstin)
{
    return Gstin::WellFormed(gstin);
}

// True means that a needed state is missing, not merely that one is needed: with a state filled in
// the answer is false. An account in group 40 under 17, with an empty country and an empty state,
// gives true.
bool StateRequired(qint64 groupId, qint64 underGroupId, const QString &companyCountry, const QString &state)
{
    const bool party = groupId == kSundryDebtors || groupId == kSundryCreditors || underGroupId == kSundryDebtors ||
                       underGroupId == kSundryCreditors;
    const bool indian = companyCountry.isEmpty() || companyCountry.compare(QStringLiteral("India"), Qt::CaseInsensitive) == 0;
    return party && indian && state.isEmpty();
}

// A changed account passes its own id, otherwise saving it under its unchanged name would be
// refused as a duplicate. A new account passes 0, which excludes no account numbered from 1 up.
std::optional<qint64> AccountNamed(const Db &db, const QString &name, qint64 exceptId)
{
    // Exact comparison; the column's collation ignores letter case.
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ? AND AccountID <> ? LIMIT 1"),
                           {name, exceptId});
    if (q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

namespace {

void rewriteCopies(const Db &db, qint64 id, const QString &name, qint64 groupId, qint64 underId,
                   const QString &underName, const QString &groupName)
{
    // Ledger and Ref hold the group copies as well; one statement each, and
    // only rows that differ are written (a rename of a busy account touches
    // its lines once, a save without a change touches nothing).
    for (const char *table : {"Ledger", "Ref"}) {
        // A database without the table has no copies to rewrite there.
        if (!db.tableExists(col(table)))
            continue;
        // Only Ledger gets its name in this statement. Ref gets the group columns here and its
        // name in the loop over NameCopies below.
        const bool withName = QLatin1String(table) == QLatin1String("Ledger");
        // IS NOT also compares NULL, so a row whose copy was never filled is updated; with <> it
        // would be passed over. COLLATE BINARY makes a change of letter case count: from "abc" to
        // "ABC" is no difference under a collation that ignores case, and the copy would keep the
        // old spelling.
        QString sql = QStringLiteral("UPDATE %1 SET UnderGroupID = ?, UnderGroupName = ?, AccountsGroupID = ?, "
                                     "AccountsGroupName = ?%2 WHERE AccountID = ? AND (UnderGroupID IS NOT ? OR "
                                     "UnderGroupName IS NOT ? COLLATE BINARY OR AccountsGroupID IS NOT ? OR "
                                     "AccountsGroupName IS NOT ? COLLATE BINARY%3)")
                          .arg(col(table), withName ? QStringLiteral(", AccountName = ?") : QString(),
                               withName ? QStringLiteral(" OR AccountName IS NOT ? COLLATE BINARY") : QString());
        // The placeholders are filled by position: first the new values, then the account id, then
        // the same values again for the comparison. The list must follow the SQL text, with the
        // name last in both halves.
        QVariantList p{underId, DbValue::text(underName), groupId, DbValue::text(groupName)};
        if (withName)
            p << DbValue::text(name);
        p << id << underId << DbValue::text(underName) << groupId << DbValue::text(groupName);
        if (withName)
            p << DbValue::text(name);
        db.exec(sql, p);
    }
    for (const CopyColumn &c : NameCopies()) {
        if (QLatin1String(c.table) == QLatin1String("Ledger"))
            continue;  // done above with its group columns
        // Both the name column and its id column must exist; without the id there is no telling
        // whose rows they are.
        if (!hasColumn(db, c.table, c.column) || !hasColumn(db, c.table, c.key))
            continue;
        db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 IS NOT ? COLLATE BINARY")
                    .arg(col(c.table), col(c.column), col(c.key)),
                {DbValue::text(name), id, DbValue::text(name)});
    }
}

}  // namespace

// Leaves the Account row itself alone; the caller writes that, and should pass the same values
// here so that row and copies agree.
void RewriteCopies(const Db &db, qint64 accountId, const QString &name, qint64 groupId, qint64 underGroupId,
                   const QString &underGroupName, const QString &groupName)
{
    rewriteCopies(db, accountId, name, groupId, underGroupId, underGroupName, groupName);
}

// Each refusal comes before the first write, so a refused save leaves the database as it was. From
// the group look-up on, the working copy f counts and not form, because only f holds the cleaned
// GSTIN and the settled group ids.
SaveResult SaveAccount(const Db &db, const AccountForm &form, bool isNew)
{
    SaveResult r;
    const QString name = form.value(QStringLiteral("txtAccountName"));
    // Blanks alone count as no name, but the name itself is stored as typed, blanks included.
    if (name.trimmed().isEmpty()) {
        r.message = QStringLiteral("Fill Up Account Name");
        return r;
    }
    // A new account uses 0, so that the duplicate check leaves no account out.
    const qint64 ownId = isNew ? 0 : static_cast<qint64>(Val(form.value(QStringLiteral("txtAccountID"))));
    if (!isNew && ownId <= 0) {
        r.message = QStringLiteral("No account is open for modification");
        return r;
    }

    // A box's text that is no amount is refused, never read as the number it
    // begins with (an opening of "1,25,000" as 1), a figure below zero is
    // refused naming its box (an opening's side is the Dr./Cr. box: "-50"
    // Dr. would be stored as a debit of -50), and money with more than paise
    // is refused, never stored with a figure no window shows. A figure an
    // account already holds with more places (an earlier release took any,
    // and a year's closing carries them on) is no new figure: an account
    // reopened and saved again keeps it. One below zero an earlier release
    // stored opens as it was and is refused until the shop puts it right.
    std::optional<AccountForm> stored;
    for (const AmountBoxCaption &b : AmountBoxes()) {
        const QString text = form.value(QLatin1String(b.control));
        r.message = AmountText::Refusal({{QLatin1String(b.caption), text, b.sign, b.places}});
        // Reached with a refusal in hand, while the text is still an amount of the permitted sign:
        // what is left to object to is the number of decimal places. Only then is the stored
        // figure worth comparing, so an ordinary save does not load the account here.
        if (!r.message.isEmpty() && !isNew && AmountText::IsAmount(text, b.sign)) {
            if (!stored)
                stored = LoadAccount(db, ownId);
            // Compared as numbers, not as text: with 100.125 stored, "100.125" and "100.1250" both
            // pass, while "100.126" stays refused.
            if (stored && Val(text) == Val(stored->value(QLatin1String(b.control))))
                r.message.clear();
        }
        if (!r.message.isEmpty()) {
            r.focus = QLatin1String(b.control);
            return r;
        }
    }

    // Opened before the name check, so that the check, the new id and the writes belong to one
    // transaction.
    DbTransaction tx(db);
    if (AccountNamed(db, name, ownId)) {
        r.message = QStringLiteral("Master Already Exits");
        return r;
    }

    // The group first, so that the row and every copy carry the same group.
    AccountForm f = form;
    // A GSTIN of blanks is none: the user typed nothing that names a
    // registration, and a real one is kept without the blanks around it.
    const QString gstinBox = QStringLiteral("txtGSTNo");
    f[gstinBox] = Gstin::Of(f.value(gstinBox));
    // When no group has the name, the ids that came with the form stay as they are.
    if (const auto g = FindGroup(db, f.value(QStringLiteral("cboAccountsGroupName")))) {
        f[QStringLiteral("txtAccountsGroupID")] = QString::number(g->groupId);
        f[QStringLiteral("txtUnderGroupID")] = g->underGroupId;
        f[QStringLiteral("txtUnderGroupName")] = g->underGroupName;
    }
    // Read after the look-up, since these two go into the copies while the row takes the same
    // boxes through the column map. Reading them earlier could give the copies the previous group.
    const qint64 groupId = static_cast<qint64>(Val(f.value(QStringLiteral("txtAccountsGroupID"))));
    const qint64 underId = static_cast<qint64>(Val(f.value(QStringLiteral("txtUnderGroupID"))));

    const double opBal = Val(f.value(QStringLiteral("txtOpBal")));
    // Anything other than "Dr." counts as credit, an empty box included.
    const bool debit = f.value(QStringLiteral("cboDC")) == QLatin1String("Dr.");
    const QString dc = debit ? QStringLiteral("D") : QStringLiteral("C");
    // The opening is kept twice: OpBal without a sign beside DC, and OpBal1 signed with debit
    // positive. An opening of 500 Cr. is stored as OpBal 500, DC "C" and OpBal1 -500.
    const double opBal1 = debit ? opBal : -opBal;

    QStringList columns;
    QVariantList values;
    // The two lists grow together; a value belongs to the column at the same position, so nothing
    // may be added to one without the other.
    for (const ColumnMap &c : AccountColumns()) {
        columns << col(c.column);
        values << columnValue(c, f.value(col(c.control)));
    }
    columns << QStringLiteral("DC") << QStringLiteral("OpBal1");
    values << dc << opBal1;

    // Openings locked by the freeze settings stay as they are: a new account
    // starts at zero, a changed one keeps its stored opening.
    const bool openingsFrozen = FreezeSettings::AccountOpeningsFrozen(db);
    if (isNew) {
        if (openingsFrozen && opBal1 != 0) {
            r.message = FreezeSettings::AccountOpeningsRefusal();
            return r;
        }
        r.accountId = db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
        // Tag "Y" is what later lets CheckDeletable release the account. Amount1 starts as the
        // signed opening because a new account has no postings yet.
        columns << QStringLiteral("AccountID") << QStringLiteral("Tag") << QStringLiteral("Amount1");
        values << r.accountId << QStringLiteral("Y") << opBal1;
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        db.exec(QStringLiteral("INSERT INTO Account (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                values);
    } else {
        r.accountId = ownId;
        // Read before the UPDATE overwrites them: the old opening serves the freeze check and the
        // shift of the balance, the old GSTIN tells whether bills need looking at.
        QSqlQuery old = db.query(QStringLiteral("SELECT coalesce(OpBal1,0), coalesce(Amount1,0), coalesce(OT21,'') "
                                                "FROM Account WHERE AccountID = ?"),
                                 {ownId});
        if (!old.next()) {
            r.message = QStringLiteral("This account no longer exists");
            return r;
        }
        const double oldOpBal1 = old.value(0).toDouble();
        const double oldAmount1 = old.value(1).toDouble();
        const QString oldGstin = Gstin::Of(old.value(2).toString());
        // Ends the read before the same row is written.
        old.finish();
        // Both sides are rounded so that residue in the last binary digits is not taken for a
        // changed opening.
        if (openingsFrozen && Round15(opBal1) != Round15(oldOpBal1)) {
            r.message = FreezeSettings::AccountOpeningsRefusal();
            return r;
        }
        // The first write of a change. It must also come before the search for differently marked
        // bills, which finds VAT rows by the account's new name.
        rewriteCopies(db, ownId, name, groupId, underId, f.value(QStringLiteral("txtUnderGroupName")),
                      f.value(QStringLiteral("cboAccountsGroupName")));
        // The cached balance moves with the opening, so it stays opening plus
        // postings without waiting for a recomputation.
        columns << QStringLiteral("Amount1");
        // With an old opening of 1000, a balance of 1500 and a new opening of 400 Cr., this gives
        // 1500 + (-400 - 1000) = 100, which is the new opening of -400 plus the 500 of postings.
        values << oldAmount1 + (opBal1 - oldOpBal1);
        QStringList sets;
        for (const QString &c : columns)
            sets << c + QStringLiteral(" = ?");
        // The id goes last because its placeholder stands after all those of the SET list.
        values << ownId;
        db.exec(QStringLiteral("UPDATE Account SET %1 WHERE AccountID = ?").arg(sets.join(QLatin1Char(','))), values);
        // Each bill keeps the mark it was saved with; a GSTIN added, changed
        // or taken off leaves the earlier bills as they were, so the save
        // names those that the master now reads otherwise.
        if (oldGstin.compare(f.value(gstinBox), Qt::CaseInsensitive) != 0) {
            // Works only after the UPDATE, since the function reads the name and GSTIN from the
            // stored row. Being inside the transaction, it sees the values just written.
            r.marksDiffer = BillsMarkedOtherwise(db, ownId);
            r.marksNotice = MarksNotice(r.marksDiffer, Gstin::Registered(f.value(gstinBox)));
        }
    }
    tx.commit();
    r.ok = true;
    return r;
}

// Rows that carry another party's id are left out even if the name matches; a row with id 0 or
// NULL is accepted on the name alone. Tax amounts are added without their signs, so a bill with
// +18 and -18 is still a taxed bill, while one without tax is dropped.
QList<MarkedBill> BillsMarkedOtherwise(const Db &db, qint64 accountId)
{
    QSqlQuery a = db.query(QStringLiteral("SELECT coalesce(AccountName,''), coalesce(OT21,'') FROM Account WHERE AccountID = ?"),
                           {accountId});
    if (!a.next())
        return {};
    const QString name = a.value(0).toString();
    // Judged by the stored GSTIN, so a caller that has only changed a form gets the answer for the
    // old one.
    const bool registered = Gstin::Registered(a.value(1).toString());
    a.finish();
    // The party's tax rows by its name copy (an index), its id where stored;
    // a bill counts once, by its first row's mark.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, min(TransactionType), min(EntryDate), max(coalesce(PurchaseBillNo,'')), "
                       "max(VchNo), min(coalesce(InputTaxCredit,'')), min(coalesce(TaxationType,'')) "
                       "FROM VAT WHERE PartyName = ? AND TransactionType IN ('Purchase','Purchase Return','Debit Note',"
                       "'Exp. Voucher') AND (coalesce(PartyID, 0) IN (0, ?)) GROUP BY VoucherID "
                       "HAVING sum(abs(coalesce(IGSTAmount,0)) + abs(coalesce(CGSTAmount,0)) + abs(coalesce(SGSTAmount,0)) "
                       "+ abs(coalesce(AdditionalTaxAmount,0))) <> 0 ORDER BY min(EntryDate), VoucherID"),
        {name, accountId});
    QList<MarkedBill> out;
    while (q.next()) {
        if (InputCredit::ReverseCharge(q.value(6).toString()))
            continue;
        MarkedBill b;
        b.voucherId = q.value(0).toLongLong();
        b.kind = q.value(1).toString();
        b.date = DbValue::fromStoredDate(q.value(2));
        b.billNo = q.value(3).toString().trimmed();
        // Falls back to the voucher number, written through numberText so that a whole number
        // shows without decimals.
        if (b.billNo.isEmpty())
            b.billNo = numberText(q.value(4));
        b.markedRegistered = !InputCredit::FromUnregistered(q.value(5).toString());
        // Only a disagreement is reported: a bill marked registered is listed once the party has
        // no GSTIN, and an unregistered one once it has.
        if (b.markedRegistered != registered)
            out << b;
    }
    return out;
}

QString MarksNotice(const QList<MarkedBill> &bills, bool registeredNow)
{
    if (bills.isEmpty())
        return {};
    // Keeps the message to a readable length: 23 bills give 20 lines and "and 3 more", while
    // exactly 20 give no closing line.
    constexpr int kNamed = 20;
    QStringList lines;
    for (int i = 0; i < bills.size() && i < kNamed; ++i) {
        const MarkedBill &b = bills.at(i);
        lines << QStringLiteral("    %1 %2 of %3").arg(b.kind, b.billNo, b.date.toString(QStringLiteral("dd-MM-yyyy")));
    }
    if (bills.size() > kNamed)
        lines << QStringLiteral("    and %1 more").arg(bills.size() - kNamed);
    const QString count = bills.size() == 1 ? QStringLiteral("1 saved bill of this party was")
                                            : QStringLiteral("%1 saved bills of this party were").arg(bills.size());
    // One flag can speak for the whole list because BillsMarkedOtherwise returns only bills whose
    // mark is the opposite of the party's present standing.
    if (registeredNow)
        return count +
               QStringLiteral(" taken while the party had no GSTIN: a supplier without one issues no tax invoice, so "
                              "the tax on such a bill is no input tax credit. GSTR-3B leaves it out of table 4 and "
                              "GSTR-2 reads it \"Ineligible\".\n") +
               lines.join(QLatin1Char('\n')) +
               QStringLiteral("\nWhere a bill's invoice did carry the GSTIN, open the bill and save it again: it then "
                              "counts as input tax credit.");
    return count +
           QStringLiteral(" taken while the party had a GSTIN, and its tax counts as input tax credit.\n") +
           lines.join(QLatin1Char('\n')) +
           QStringLiteral("\nThe party has no GSTIN now: a supplier without one issues no tax invoice, so the tax "
                          "on such a bill is no input tax credit. Where a bill's invoice did not carry a GSTIN, open "
                          "the bill and save it again: GSTR-3B then leaves it out of table 4 and GSTR-2 reads it "
                          "\"Ineligible\".");
}

// The reverse of the save's conversion, over the same column map. SaveAccount also calls it to
// compare a refused figure with the stored one, so the number format here must read back to the
// same value.
std::optional<AccountForm> LoadAccount(const Db &db, qint64 accountId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM Account WHERE AccountID = ?"), {accountId});
    if (!q.next())
        return std::nullopt;
    const QSqlRecord rec = q.record();
    AccountForm f;
    for (const ColumnMap &c : AccountColumns()) {
        // A column the table does not have gives an invalid value here, which the number and text
        // branches turn into an empty box.
        const QVariant v = rec.value(col(c.column));
        switch (c.kind) {
        case Kind::Number:
            f[col(c.control)] = numberText(v);
            break;
        case Kind::Date: {
            const QDate d = DbValue::fromStoredDate(v);
            // Written day first, as typedDate reads it, so an untouched date survives a save. A
            // date that cannot be read becomes an empty box, which a save stores as NULL.
            f[col(c.control)] = d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
            break;
        }
        case Kind::Text:
            f[col(c.control)] = v.isNull() ? QString() : v.toString();
            break;
        }
    }
    // SaveAccount finds the row to change by this box, so it must travel with the form.
    f[QStringLiteral("txtAccountID")] = QString::number(accountId);
    f[QStringLiteral("txtTag")] = rec.value(QStringLiteral("Tag")).toString();
    // For display: SaveAccount reads neither this box nor the tag, and works out the new balance
    // from the stored one.
    f[QStringLiteral("txtAmount1")] = numberText(rec.value(QStringLiteral("Amount1")));
    // Any stored mark other than "D" shows as credit, matching how the save reads the box.
    f[QStringLiteral("cboDC")] = rec.value(QStringLiteral("DC")).toString() == QLatin1String("D") ? QStringLiteral("Dr.")
                                                                                                  : QStringLiteral("Cr.");
    return f;
}

QString AccountNameOf(const Db &db, qint64 accountId)
{
    // A missing account and an account whose name is NULL both come out as an empty string.
    return db.scalar(QStringLiteral("SELECT coalesce(AccountName,'') FROM Account WHERE AccountID = ?"), {accountId}).toString();
}

InUse AccountInUse(const Db &db, qint64 accountId)
{
    // One table to search: a row counts when any of the key columns holds the id and the further
    // condition, if given, also holds.
    struct Guard {
        const char *table;
        QList<const char *> keys;
        const char *use;
        const char *extra;  // further condition
    };
    // The search stops at the first hit, so the order decides which use the message names: an
    // account with both vouchers and items is reported under Transaction. For Ref, a NULL RefID
    // reads as 0 and therefore counts as a use. A new table that stores account ids needs a row
    // here, or its accounts could be deleted from under it.
    static const QList<Guard> guards = {
        {"Voucher", {"AccountID", "BrokerID", "PartyID"}, "Transaction", ""},
        {"Ledger", {"AccountID"}, "Ledger", ""},
        {"Inventory", {"AccountID", "PartyID", "BrokerID", "TransactionAccountID"}, "Inventory", ""},
        {"VAT", {"AccountID", "PartyID", "TransactionAccountID"}, "Tax Entries", ""},
        {"Transaction1", {"AccountID", "PartyID"}, "Order Details", ""},
        {"Transaction3", {"AccountID", "PartyID"}, "Order Details", ""},
        {"Ref", {"AccountID"}, "Bill Reference", " AND NOT coalesce(RefID,0) < 0"},
        {"Bargain", {"SellerID", "BuyerID"}, "Bargain", ""},
        {"Items", {"SaleAccountID", "PurchaseAccountID"}, "Items", ""},
        {"SaleType", {"AccountID"}, "Sale Type", ""},
        {"PurchaseType", {"AccountID"}, "Purchase Type", ""},
        {"BillSundry", {"AccountID"}, "Bill Sundry", ""},
        {"Serials", {"AccountID", "PartyID"}, "Serials", ""},
    };
    for (const Guard &g : guards) {
        if (!db.tableExists(col(g.table)))
            continue;
        QStringList conds;
        QVariantList params;
        for (const char *k : g.keys) {
            // Keys the table does not have are skipped, and the remaining ones still guard.
            if (!hasColumn(db, g.table, k))
                continue;
            conds << col(k) + QStringLiteral(" = ?");
            params << accountId;
        }
        // Without a key column the brackets in the WHERE clause would be empty, which is no valid
        // SQL.
        if (conds.isEmpty())
            continue;
        // The brackets hold the OR terms together; without them the further condition would bind
        // to the last key alone.
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE (%2)%3 LIMIT 1")
                                .arg(col(g.table), conds.join(QStringLiteral(" OR ")), col(g.extra));
        if (db.scalar(sql, params).isValid())
            return {true, QStringLiteral("This Master has been use in %1 Can't be Deleted").arg(col(g.use))};
    }
    return {};
}

DeleteResult CheckDeletable(const Db &db, qint64 accountId)
{
    DeleteResult r;
    // A NULL tag reads as an empty string, so an invalid result can only mean that no such account
    // exists. That case returns NotDeletable with no message.
    const QVariant tag = db.scalar(QStringLiteral("SELECT coalesce(Tag,'') FROM Account WHERE AccountID = ?"), {accountId});
    if (!tag.isValid())
        return r;
    // Asked before the tag is looked at, so a pre-defined account that is in use is reported as in
    // use.
    const InUse use = AccountInUse(db, accountId);
    if (use.used) {
        r.outcome = DeleteOutcome::InUse;
        r.message = use.message;
        return r;
    }
    if (tag.toString() == QLatin1String("N")) {
        r.outcome = DeleteOutcome::PreDefined;
        r.message = QStringLiteral("This is pre-defined master and you can not delete if");
    } else if (tag.toString().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0) {
        r.outcome = DeleteOutcome::Deletable;
    }
    // An account with some other tag, or none, arrives here still NotDeletable and without a
    // message, so a caller must go by the outcome and not by the text.
    return r;
}

DeleteResult DeleteAccount(const Db &db, qint64 accountId)
{
    DbTransaction tx(db);
    // Repeated here even if the caller has already asked, because a posting may have been saved in
    // between.
    DeleteResult r = CheckDeletable(db, accountId);
    if (r.outcome != DeleteOutcome::Deletable)
        return r;
    db.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = ?"), {accountId});
    // These are the references the in-use guard passes over. Left behind, they would point at an
    // account that is gone and could attach to a later one given the same id.
    db.exec(QStringLiteral("DELETE FROM Ref WHERE AccountID = ? AND RefID < 0"), {accountId});
    tx.commit();
    // Set after the commit, so Deleted is reported only once the removal stands.
    r.outcome = DeleteOutcome::Deleted;
    return r;
}

}  // namespace AccountMaster
