/*
 * Gathers the limits for a run of dated expense entries, shows the generated rows and saves them
 * for the chosen account. Generate fills m_rows and showRows mirrors them into Lv1 in the same
 * order; Save hands m_rows, not the list on screen, to the store. The 0 key in the list therefore
 * has to take a row out of both. Keyboard work runs through one event filter that steps the focus
 * on Enter, checks the date boxes and closes the window on Escape. Clean empties the list after a
 * save, which leaves nothing to save twice.
 */
#include "vouchers/frmAutoExpVoucher.h"

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "masters/ModVoucherUpdate.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/period/PeriodPanel.h"
#include "vouchers/PlainVoucherUi.h"

GARNAVO_REGISTER_WINDOW(frmAutoExpVoucher)

frmAutoExpVoucher::frmAutoExpVoucher()
{
    setObjectName(QStringLiteral("frmAutoExpVoucher"));
    setWindowTitle(QStringLiteral("AUTO EXP. VOUCHER"));
    auto *root = new QVBoxLayout(this);
    lblHeader = PlainVoucherUi::HeaderLabel(this, QStringLiteral("AUTO EXP. VOUCHER "));
    root->addWidget(lblHeader);

    auto *g = new QGridLayout;
    auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto label = [this](const QString &t) { return new QLabel(t, this); };
    cboAccountName = new QComboBox(this);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setMinimumWidth(220);
    cmdNewAccount = new QPushButton(QStringLiteral("&New"), this);
    cmdNewAccount->setObjectName(QStringLiteral("cmdEdit0"));
    cmdEditAccount = new QPushButton(QStringLiteral("&Edit"), this);
    cmdEditAccount->setObjectName(QStringLiteral("cmdEdit1"));
    txtFromDate = box("txtFromDate");
    txtToDate = box("txtToDate");
    dtpFromDate = new QDateEdit(this);
    dtpFromDate->setObjectName(QStringLiteral("dtpFromDate"));
    dtpToDate = new QDateEdit(this);
    dtpToDate->setObjectName(QStringLiteral("dtpToDate"));
    for (QDateEdit *d : {dtpFromDate, dtpToDate}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
    }
    for (QLineEdit *e : {txtFromDate, txtToDate})
        e->setFixedWidth(100);
    cboDC = new QComboBox(this);
    cboDC->setObjectName(QStringLiteral("cboDC"));
    cboDC->addItems({QStringLiteral("C"), QStringLiteral("D")});
    txtTotalAmt = box("txtTotalAmt");
    txtMinAmt = box("txtMinAmt");
    txtMaxAmt = box("txtMaxAmt");
    txtFactor = box("txtFactor");
    txtMinDay = box("txtMinDay");
    txtMaxDay = box("txtMaxDay");
    chkAllowSunday = new QCheckBox(QStringLiteral("Allow Sunday Entry"), this);
    chkAllowSunday->setObjectName(QStringLiteral("chkAllowSunday"));
    txtNarration = box("txtNarration");
    cboTranType = new QComboBox(this);
    cboTranType->setObjectName(QStringLiteral("cboTranType"));
    cboTranType->addItems({QStringLiteral("Journal"), QStringLiteral("Payment"), QStringLiteral("Receipt")});
    txtAccountID = box("txtAccountID");
    txtVoucherID = box("txtVoucherID");
    // The two id boxes are working state, not entry fields; GETAccountID leaves the id of the
    // account on show in txtAccountID.
    txtAccountID->setVisible(false);
    txtVoucherID->setVisible(false);

    g->addWidget(label(QStringLiteral("Account Name")), 0, 0);
    g->addWidget(cboAccountName, 0, 1, 1, 3);
    g->addWidget(cmdNewAccount, 0, 4);
    g->addWidget(cmdEditAccount, 0, 5);
    g->addWidget(label(QStringLiteral("Start Date  :")), 1, 0);
    g->addWidget(txtFromDate, 1, 1);
    g->addWidget(dtpFromDate, 1, 2);
    g->addWidget(label(QStringLiteral("End Date  :")), 1, 3);
    g->addWidget(txtToDate, 1, 4);
    g->addWidget(dtpToDate, 1, 5);
    g->addWidget(label(QStringLiteral("Debit / Credit Entry  :")), 2, 0);
    g->addWidget(cboDC, 2, 1);
    g->addWidget(label(QStringLiteral("Total Amount :")), 2, 3);
    g->addWidget(txtTotalAmt, 2, 4);
    g->addWidget(label(QStringLiteral("Minimum Amount :")), 3, 0);
    g->addWidget(txtMinAmt, 3, 1);
    g->addWidget(label(QStringLiteral("Maximum Amount :")), 3, 3);
    g->addWidget(txtMaxAmt, 3, 4);
    g->addWidget(label(QStringLiteral("M.Factor")), 4, 0);
    g->addWidget(txtFactor, 4, 1);
    g->addWidget(label(QStringLiteral("Mode :")), 4, 3);
    g->addWidget(cboTranType, 4, 4);
    g->addWidget(label(QStringLiteral("Day Difference Between  Entries Minimum :")), 5, 0);
    g->addWidget(txtMinDay, 5, 1);
    g->addWidget(label(QStringLiteral("Maximum :")), 5, 3);
    g->addWidget(txtMaxDay, 5, 4);
    g->addWidget(chkAllowSunday, 6, 1);
    g->addWidget(label(QStringLiteral("Narration : ")), 7, 0);
    g->addWidget(txtNarration, 7, 1, 1, 5);
    root->addLayout(g);

    auto *lt = new QLabel(QStringLiteral("List of Entries Date Wise"), this);
    root->addWidget(lt);
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setColumnCount(5);
    Lv1->setHeaderLabels({QStringLiteral("VoucherID"), QStringLiteral("S.N"), QStringLiteral("Date"),
                          QStringLiteral("Narration"), QStringLiteral("Amount")});
    // Column 0 is hidden but still counts: showRows puts an empty text there, so the serial number
    // stays column 1 and the amount column 4.
    Lv1->setColumnHidden(0, true);
    Lv1->setColumnWidth(1, 60);
    Lv1->setColumnWidth(2, 110);
    Lv1->setColumnWidth(3, 380);
    Lv1->headerItem()->setTextAlignment(4, Qt::AlignRight);
    root->addWidget(Lv1, 1);
    SetListStripes(Lv1, nullptr, 0xFFFFFF, 0xF3F3ED);

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const char *name, const QString &text) {
        return PlainVoucherUi::RowButton(this, buttons, name, text);
    };
    cmdGenerate = button("cmdGenerate", QStringLiteral("&Generate"));
    buttons->addStretch(1);
    cmdSave = button("cmdSave", QStringLiteral("&Save"));
    cmdPrint = button("cmdPrint", QStringLiteral("&Print"));
    // The window has no print of its own.
    cmdPrint->setEnabled(false);
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    root->addLayout(buttons);

    connect(cmdGenerate, &QPushButton::clicked, this, &frmAutoExpVoucher::Generate);
    connect(cmdSave, &QPushButton::clicked, this, &frmAutoExpVoucher::Save);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdNewAccount, &QPushButton::clicked, this, &frmAutoExpVoucher::newAccount);
    // LoadAccountForEdit takes no arguments, so the kind of record and its name are left in the
    // two globals before the call.
    connect(cmdEditAccount, &QPushButton::clicked, this, [this] {
        gOpenContext = QStringLiteral("Ledger");
        gOpenRecordName = cboAccountName->currentText();
        ModVoucherUpdate::LoadAccountForEdit();
    });
    // The link runs from picker to box only. A date typed in the box reaches its picker when Enter
    // is pressed, in eventFilter.
    connect(dtpFromDate, &QDateEdit::dateChanged, this, [this](const QDate &d) { txtFromDate->setText(FormatDMY(d)); });
    connect(dtpToDate, &QDateEdit::dateChanged, this, [this](const QDate &d) { txtToDate->setText(FormatDMY(d)); });

    // The search goes down through all levels, so inner parts such as the pickers' own line edits
    // are watched as well. A widget created after this loop would miss the Enter, Escape and
    // colour handling.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // Attached after the window's own filter on purpose: Qt calls the filter installed last first,
    // so an amount box judges a key before the window does.
    AmountBox::Attach(txtTotalAmt, QStringLiteral("Total Amount"), AmountText::Sign::NotNegative);
    AmountBox::Attach(txtMinAmt, QStringLiteral("Minimum Amount"), AmountText::Sign::NotNegative);
    AmountBox::Attach(txtMaxAmt, QStringLiteral("Maximum Amount"), AmountText::Sign::NotNegative);
    AmountBox::Attach(txtFactor, QStringLiteral("M.Factor"), AmountText::Sign::NotNegative);

    txtFactor->setText(QStringLiteral("1"));
    txtMinDay->setText(QStringLiteral("1"));
    txtMaxDay->setText(QStringLiteral("2"));
    cboTranType->setCurrentIndex(0);
    cboDC->setCurrentText(QStringLiteral("D"));
    // Only the button's state is set here; Save asks for the Add right again itself, since it can
    // also be invoked without the button.
    UserRights::GetUserPositionAdd(UserRights::kAccountVoucher, cmdSave);
    LoadAllAccount();
    // Runs after the picker signals are connected, so the dates set here also pass through them
    // into the text boxes.
    datepickaa();
    resize(900, 620);
}

// Limits both pickers to the bounds of the company's year and proposes the whole year, first day
// to last. Without bounds the pickers keep their range and date.
void frmAutoExpVoucher::datepickaa()
{
    if (const auto bounds = EntryDatePolicy::YearBounds(gCompanyDb)) {
        const auto [s, e] = *bounds;
        // The range comes before the date, because a picker accepts only dates inside its current
        // range.
        dtpFromDate->setDateRange(s, e);
        dtpToDate->setDateRange(s, e);
        dtpFromDate->setDate(s);
        dtpToDate->setDate(e);
    }
    // Written outright, because dateChanged is not emitted when a picker already held the date and
    // the box would then stay empty.
    txtFromDate->setText(FormatDMY(dtpFromDate->date()));
    txtToDate->setText(FormatDMY(dtpToDate->date()));
}

// Fills the account list anew and picks its first name; an earlier choice is not kept. After a
// failed read the error is shown and the list stays empty.
void frmAutoExpVoucher::LoadAllAccount()
{
    cboAccountName->clear();
    try {
        cboAccountName->addItems(PlainVouchers::ExpenseAccounts(gCompanyDb));
    } catch (const std::exception &e) {
        ShowError(e);
    }
    if (cboAccountName->count() > 0)
        cboAccountName->setCurrentIndex(0);
}

// Looks the shown name up and keeps its id in the hidden box. A name that is not found leaves the
// box as it was; the save itself goes by the account's name, not by this id.
void frmAutoExpVoucher::GETAccountID()
{
    try {
        if (const auto acc = VoucherStore::ReadAccountByName(gCompanyDb, cboAccountName->currentText()))
            txtAccountID->setText(QString::number(acc->id));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Makes one list item for each element of m_rows, in the same order. The 0 key in eventFilter
// relies on this, as it uses the list position as the index into m_rows.
void frmAutoExpVoucher::showRows()
{
    Lv1->clear();
    QList<QTreeWidgetItem *> items;
    for (const PlainVouchers::AutoExpRow &r : m_rows) {
        auto *it = new QTreeWidgetItem({QString(), r.sn, r.date, r.narration, r.amount});
        it->setTextAlignment(1, Qt::AlignCenter);
        it->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    // Handed over in one call, so the tree takes the whole run at once instead of row by row.
    Lv1->addTopLevelItems(items);
}

// Replaces the earlier run with a new one. The boxes go in as typed text, so an input that
// GenerateEntries rejects comes back as a VoucherError, shown as plain information; other
// exceptions go to the error display.
void frmAutoExpVoucher::Generate()
{
    // List and rows are dropped before generating, so a failed run leaves nothing behind that Save
    // could still write.
    Lv1->clear();
    m_rows.clear();
    PlainVouchers::AutoExpInput in;
    // While gFYStart holds no valid date, the lower bound of the first picker stands in for it;
    // datepickaa sets that bound to the first day of the year it reads.
    in.yearStart = gFYStart.isValid() ? gFYStart : dtpFromDate->minimumDate();
    in.endDate = dtpToDate->date();
    in.minAmt = txtMinAmt->text();
    in.maxAmt = txtMaxAmt->text();
    in.factor = txtFactor->text();
    in.maxDay = txtMaxDay->text();
    in.narration = txtNarration->text();
    try {
        // The random source is a member and not made here, so a seed() call before the click
        // decides what the rows are drawn from.
        m_rows = PlainVouchers::GenerateEntries(in, m_random);
    } catch (const VoucherStore::VoucherError &e) {
        MsgBox::Show(e.text(), MsgBox::vbInformation, QString());
        return;
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    showRows();
}

// Writes the kept rows in one call and clears the window only when that succeeded. The two counts
// are used for the closing message.
void frmAutoExpVoucher::Save()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Add))
        return;
    GETAccountID();
    int written = 0, zero = 0;
    try {
        written = PlainVouchers::SaveEntries(gCompanyDb, m_rows, cboAccountName->currentText(), cboDC->currentText(),
                                             &zero);
    } catch (const VoucherStore::VoucherError &e) {
        MsgBox::Show(e.text(), MsgBox::vbInformation, QString());
        return;
    } catch (const std::exception &e) {
        // Nothing was written: the list stays for another try.
        ShowError(e);
        return;
    }
    // With no entry written there is no message and nothing is cleared, so the boxes and list stay
    // as they were.
    if (written == 0)
        return;
    MsgBox::Show(PlainVouchers::SavedMessage(written, zero), MsgBox::vbInformation);
    // Comes last, since it empties m_rows: a second click on Save would otherwise offer the same
    // rows again.
    Clean();
}

// Empties the two amount limits together with the list and its rows. Account, dates, factor and
// narration stay, ready for another run.
void frmAutoExpVoucher::Clean()
{
    txtMinAmt->clear();
    txtMaxAmt->clear();
    Lv1->clear();
    m_rows.clear();
}

// Opens the account window and marks it with AUTOEXP as the place the call came from. When no
// window comes back there is nothing to mark.
void frmAutoExpVoucher::newAccount()
{
    if (QWidget *m = Windows::Show(QStringLiteral("frmAccounts")))
        Windows::SetControlText(m, QStringLiteral("txtEntryFocus"), QStringLiteral("AUTOEXP"));
}

// Catches Escape when the key reaches the window itself; from a child control the event filter has
// already dealt with it.
void frmAutoExpVoucher::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returning true swallows the key, false lets the control handle it as usual. Focus events are
// returned as false, because the control still has to do its own focus work.
bool frmAutoExpVoucher::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    // This is the path Enter follows. A control outside it, such as cboTranType or a picker, has
    // no next stop and keeps its own handling of Enter.
    const QList<QWidget *> order{cboAccountName, txtFromDate, txtToDate, cboDC,     txtTotalAmt, txtMinAmt,
                                 txtMaxAmt,      txtFactor,   txtMinDay, txtMaxDay, chkAllowSunday, txtNarration,
                                 cmdGenerate};
    const bool dateBox = w == txtFromDate || w == txtToDate;
    // Limits colouring and selecting to the entry boxes of the path; the line edits inside the
    // pickers are line edits too but are not in the list.
    const bool textBox = qobject_cast<QLineEdit *>(w) && order.contains(w);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Escape) {
            Windows::Close(this);
            return true;
        }
        if (w == cboAccountName && k->key() == Qt::Key_F3) {
            newAccount();
            return true;
        }
        // Takes the current row out of the coming save. The 0 is swallowed even when no row is
        // current.
        if (w == Lv1 && k->key() == Qt::Key_0) {
            if (QTreeWidgetItem *it = Lv1->currentItem()) {
                // The position has to be read before the item is deleted, as deleting removes it
                // from the tree. With the third row current it is 2, so m_rows[2] goes too and
                // list and rows stay in step.
                const int row = Lv1->indexOfTopLevelItem(it);
                delete it;
                if (row >= 0 && row < int(m_rows.size()))
                    m_rows.erase(m_rows.begin() + row);
            }
            return true;
        }
        // Only characters from code 32 up are tested, so control keys such as Backspace (8) and
        // Tab (9) still work in a date box.
        if (dateBox && !k->text().isEmpty() && k->text().at(0).unicode() >= 32 && !PeriodDates::KeyAllowed(k->text().at(0)))
            return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (dateBox) {
                QDateEdit *picker = w == txtFromDate ? dtpFromDate : dtpToDate;
                auto *box = static_cast<QLineEdit *>(w);
                const PeriodDates::Completion c =
                    PeriodDates::Complete(box->text(), false, picker->minimumDate(), picker->maximumDate(),
                                          picker->date(), int(Val(gFYStartYear)), int(Val(gFYEndYear)));
                // A date that can't be completed keeps the focus in its box, since the key ends
                // here and the step to the next control is not reached.
                if (!c.valid) {
                    MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation);
                    return true;
                }
                // The picker goes first, because its dateChanged writes the box; the completed
                // text is put in afterwards and so has the last word. An empty boxText falls back
                // to the picker's date.
                if (c.pickerDate.isValid())
                    picker->setDate(c.pickerDate);
                box->setText(c.boxText.isEmpty() ? FormatDMY(picker->date()) : c.boxText);
            }
            // For cmdGenerate, the last stop, there is no next control, so Enter drops through to
            // the button.
            const int i = order.indexOf(w);
            if (i >= 0 && i + 1 < order.size()) {
                order[i + 1]->setFocus();
                return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
        if (textBox) {
            PlainVoucherUi::BoxColour(w, 0xC0E0FF);
            // The factor box is coloured like the others, but its text is not selected on entry.
            if (w != txtFactor)
                SelectAllText(w);
        }
        return false;
    case QEvent::FocusOut:
        if (textBox)
            PlainVoucherUi::BoxColour(w, 0xF3F3ED);
        // Keeps the hidden id in step when the account was picked with the mouse or left with Tab.
        if (w == cboAccountName)
            GETAccountID();
        return false;
    default:
        return false;
    }
}
