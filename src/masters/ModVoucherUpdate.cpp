/*
 * Reopens a stored account in the account master window. LoadAccountForEdit turns the hand-over
 * globals into an account id, shows the window and passes the id to FillAccountWindow. That
 * function has AccountBoxesForEdit read the whole record into pairs of box name and text before it
 * touches any widget, so a missing record or a failed query leaves the window as it was. The
 * globals must be set before the loader runs; the callback registered at the end does this for
 * callers that hold only an id.
 */
#include "masters/ModVoucherUpdate.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QPixmap>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/VoucherOpeners.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "company/UserRights.h"
#include "masters/frmAccounts.h"

namespace ModVoucherUpdate {

qint64 RecordIdValue(const QString &text)
{
    const double v = Val(text);
    // Written as a negated range so that NaN, for which both comparisons are false, also gives 0.
    // The limit lies below 2^53 (about 9.007e15), so every whole number inside it is exact in a
    // double and the cast cannot overflow.
    if (!(v > -9.0e15 && v < 9.0e15))
        return 0;
    // The cast cuts the fraction towards zero: 12.7 gives 12 and -3.9 gives -3.
    return static_cast<qint64>(v);
}

bool LooksUpByName(const QString &context, const QString &loaderWord)
{
    return context == loaderWord;
}

std::optional<qint64> FindAccountForEdit(const Db &db, const QString &context, const QString &name, qint64 id)
{
    // The name is bound and compared with "=", not LIKE, which is what keeps wildcard characters
    // plain. If several rows match, the lowest AccountID wins, whereas FindMasterForEdit takes the
    // highest.
    QSqlQuery q = LooksUpByName(context, kAccountNameWord)
                      ? db.query(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ? ORDER BY AccountID LIMIT 1"), {name})
                      : db.query(QStringLiteral("SELECT AccountID FROM Account WHERE AccountID = ?"), {id});
    if (q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

QString ShortDateText(const QDate &date)
{
    if (!date.isValid())
        return {};
    // Two year digits read back as 1930..2029; outside that the year is
    // written whole so that saving the update keeps the date.
    if (date.year() >= 1930 && date.year() <= 2029)
        return FormatShortDate(date);
    // The month letters are cut out of the short form so that both forms spell the month alike. 5
    // March 1925 gives "05-", "Mar" and "1925", joined as "05-Mar-1925"; "05-Mar-25" would read
    // back as 2025.
    return date.toString(QStringLiteral("dd-")) + FormatShortDate(date).mid(3, 3) + QLatin1Char('-') + QString::number(date.year());
}

std::optional<AccountBoxes> AccountBoxesForEdit(const Db &db, qint64 accountId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM Account WHERE AccountID = ?"), {accountId});
    if (!q.next())
        return std::nullopt;
    const QSqlRecord rec = q.record();
    // The rules differ mainly in what a NULL becomes: Text and Number leave the box empty,
    // NumberZero writes "0", Side gives "Cr." and Party "N.A.".
    enum Rule { Text, Number, NumberZero, Side, Party, Date };
    struct Map {
        const char *column, *box;
        Rule rule;
    };
    // Pairs each column with the object name of its box; the two names are often unrelated, as
    // with TDSCategoryName and txtAuditDt. The row order is the order in which FillAccountWindow
    // writes the boxes. A column without a row here is not shown, and its box keeps what Clean
    // left in it.
    static const Map maps[] = {
        {"AccountID", "txtAccountID", NumberZero},
        {"AccountName", "txtAccountName", Text},
        {"PrintName", "txtPrintName", Text},
        {"Address", "txtAddress", Text},
        {"Address2", "txtAddress2", Text},
        {"City", "txtCity", Text},
        {"State", "cboState", Text},
        {"phone", "txtPhone", Text},
        {"ITPAN", "txtITPAN", Text},
        {"mobile", "txtMobile", Text},
        {"AccountsGroupID", "txtAccountsGroupID", Number},
        {"AccountsGroupName", "cboAccountsGroupName", Text},
        {"OpBal", "txtOpBal", Number},
        {"Amount1", "txtAmount1", NumberZero},
        {"DC", "cboDC", Side},
        {"Tag", "txtTag", Text},
        {"CreditLimit", "txtCreditLimit", Number},
        {"CreditDaysSale", "txtCreditDaysSale", Number},
        {"CreditDaysPurchase", "txtCreditDaysPurchase", Number},
        {"BillLimit", "txtBillLimit", Number},
        {"PartyType", "cboPartyType", Party},
        {"email", "txtEmail", Text},
        {"OT1", "cboBankName", Text},
        {"OT2", "txtBankAccountNo", Text},
        {"OT3", "txtChequePrintingName", Text},
        {"OT23", "txtStateCode", Text},
        {"OT24", "txtPincode", Text},
        {"OT21", "txtGSTNo", Text},
        {"OT22", "txtAdharCardNo", Text},
        {"HalfYearlyDR", "txtHalfYearlyDR", NumberZero},
        {"TDSCategoryName", "txtAuditDt", Text},
        {"ContactPerson", "txtContactPerson", Text},
        {"Birthday", "txtBirthday", Date},
        {"Anniversary", "txtAnniversary", Date},
        {"OM1", "txtPhoto", Text},
        {"AnnualDR", "txtAnnualDR", Number},
        {"UnderGroupID", "txtUnderGroupID", NumberZero},
        {"UnderGroupName", "txtUnderGroupName", Text},
        {"ON1", "txtopunit", NumberZero},
        {"ON2", "txtopweight", NumberZero},
        {"ON3", "txtUCardNo", NumberZero},
        {"IFSCCode", "txtIFSCCode", Text},
        {"Branch", "txtBranch", Text},
        {"OT11", "cboVA0", Text},
        {"OT12", "cboVA1", Text},
        {"OT13", "cboVA2", Text},
        {"OT14", "cboVA3", Text},
        {"OT15", "cboVA4", Text},
        {"OT16", "cboVA5", Text},
        {"OT17", "cboVA6", Text},
        {"OT18", "cboVA7", Text},
        {"OT19", "cboVA8", Text},
        {"OT26", "cboVA9", Text},
    };
    AccountBoxes boxes;
    for (const Map &m : maps) {
        // QSqlRecord gives an invalid value for a column name the record does not have, and that
        // counts as null, so such a column is shown like a NULL.
        const QVariant v = rec.value(QString::fromLatin1(m.column));
        QString text;
        switch (m.rule) {
        case Text:
            text = v.isNull() ? QString() : v.toString();
            break;
        case Number:
            text = v.isNull() ? QString() : PlainNumber(v.toDouble());
            break;
        case NumberZero:
            text = v.isNull() ? QStringLiteral("0") : PlainNumber(v.toDouble());
            break;
        case Side:
            text = (!v.isNull() && v.toString() == QLatin1String("D")) ? QStringLiteral("Dr.") : QStringLiteral("Cr.");
            break;
        case Party:
            text = (v.isNull() || v.toString() == QLatin1String("0")) ? QStringLiteral("N.A.") : v.toString();
            break;
        case Date:
            text = ShortDateText(DbValue::fromStoredDate(v));
            break;
        }
        boxes << qMakePair(QString::fromLatin1(m.box), text);
    }
    return boxes;
}

bool FillAccountWindow(frmAccounts *w, const Db &db, qint64 accountId)
{
    std::optional<AccountBoxes> boxes;
    // A failed read is treated like a missing record: boxes stays empty and the check below
    // returns before Clean can wipe the window.
    try {
        boxes = AccountBoxesForEdit(db, accountId);
    } catch (...) {
    }
    if (!boxes || !w)
        return false;
    // What the loader leaves in the boxes is the record as stored.
    const auto settled = qScopeGuard([w] { Windows::SettleForm(w); });
    // Nothing of a record shown before carries over: the lock and colour of a
    // built-in name, its photo, a hidden Save.
    w->Clean();
    w->cmdAdd->show();
    for (const auto &[box, text] : *boxes) {
        if (box == QLatin1String("cboAccountsGroupName")) {
            // The group box's own reactions run on leaving it; the loader
            // shows the sections itself below.
            QSignalBlocker b(w->cboAccountsGroupName);
            w->cboAccountsGroupName->setCurrentText(text);
        } else if (box == QLatin1String("cboPartyType")) {
            const int i = w->cboPartyType->findText(text);
            // findText gives -1 for a stored type that is not in the list; the first entry is then
            // selected instead of leaving the box without a choice.
            w->cboPartyType->setCurrentIndex(i < 0 ? 0 : i);
        } else {
            Windows::SetControlText(w, box, text);
        }
    }
    // Reads the path back from the box, so it has to follow the loop. A file that cannot be loaded
    // gives a null pixmap, and the picture stays as Clean left it.
    if (!w->txtPhoto->text().isEmpty()) {
        QPixmap pic(w->txtPhoto->text());
        if (!pic.isNull())
            w->imgPhoto->setPixmap(pic.scaled(w->imgPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Tag "N" marks a built-in account: both name boxes become read-only and the account name
    // turns red. For any other tag the same lines set them editable and black.
    const bool builtIn = w->txtTag->text() == QLatin1String("N");
    w->txtAccountName->setReadOnly(builtIn);
    w->txtPrintName->setReadOnly(builtIn);
    QPalette p = w->txtAccountName->palette();
    p.setColor(QPalette::Text, builtIn ? QColor(255, 0, 0) : QColor(Qt::black));
    w->txtAccountName->setPalette(p);
    w->cmdAdd->setText(QStringLiteral("&Update"));
    // Update is offered only when the record has an account name.
    w->cmdAdd->setVisible(!w->txtAccountName->text().isEmpty());
    w->cmdDelete->setEnabled(true);
    // Has to come after the loop, since the group name was set with its signals blocked and
    // nothing has reacted to it yet.
    w->GetGroupSection();
    // The settled guard fires on leaving the function, so SettleForm also covers what
    // GetGroupSection changed.
    return true;
}

void LoadAccountForEdit()
{
    // The rights check comes first, so a refused user causes neither a query nor a window.
    if (!UserRights::CanOpenWindow(QStringLiteral("frmAccounts")))
        return;
    std::optional<qint64> id;
    try {
        id = FindAccountForEdit(gCompanyDb, gOpenContext, gOpenRecordName, gOpenRecordID);
    } catch (...) {
        // A lookup that cannot run finds nothing.
    }
    // Must be asked before Show, after which the window would be found in either case.
    const bool wasOpen = Windows::Find(QStringLiteral("frmAccounts")) != nullptr;
    auto *w = static_cast<frmAccounts *>(Windows::Show(QStringLiteral("frmAccounts")));
    if (!w)
        return;
    if (id && FillAccountWindow(w, gCompanyDb, *id))
        return;
    // Nothing found: a window this call opened stays a new record with Delete
    // off; an open window stays as it was.
    if (!wasOpen)
        w->cmdDelete->setEnabled(false);
}

}  // namespace ModVoucherUpdate

namespace ModVoucherUpdate {
namespace account_loader_key {
// Lower folders (the maintenance tools) reach the account master by id
// through the reopening registry, under this key.
[[maybe_unused]] const bool registered = (VoucherOpeners::RegisterLoader(QStringLiteral("Account Master"),
                                                                          [](qint64 id) {
                                                                              // An empty context is not the name word, so the
                                                                              // lookup goes by id. A "Ledger" left from an earlier
                                                                              // request would instead search for whatever
                                                                              // gOpenRecordName still holds.
                                                                              gOpenContext.clear();
                                                                              gOpenRecordID = id;
                                                                              LoadAccountForEdit();
                                                                          }),
                                          true);
}  // namespace account_loader_key
}  // namespace ModVoucherUpdate
