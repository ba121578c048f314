/*
 * Shows the freeze settings of the open company database and writes them back. The constructor
 * builds a box for each setting, with a date picker beside the four that have a date, and then
 * calls Lv1Load to fill them. Apply gathers the whole window into one FreezeSettings::Row, stores
 * it and loads again, so the window ends up showing what is stored. Both directions use
 * gCompanyDb, and a failure is shown in a message box instead of leaving the method as an
 * exception.
 */
#include "company/frmFreezeData.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/FreezeSettings.h"
#include "common/HeadingFont.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmFreezeData)

frmFreezeData::frmFreezeData(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFreezeData"));
    setWindowTitle(QStringLiteral("FREEZE DATA"));
    auto *v = new QVBoxLayout(this);
    lblClose = new QPushButton(QStringLiteral("X"), this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setFlat(true);
    lblClose->setToolTip(QStringLiteral("Close"));
    lblClose->setFixedWidth(32);
    auto *title = new QHBoxLayout;
    auto *titleText = new QLabel(QStringLiteral("FREEZE DATA"), this);
    SetHeadingFont(titleText);
    title->addWidget(titleText, 1);
    title->addWidget(lblClose);
    v->addLayout(title);

    auto *g = new QGridLayout;
    auto check = [this](const char *name, const QString &caption) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    // The four pickers share one format and one range, so a date reads the same way in every row
    // of the window.
    auto picker = [this](const char *name) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        // Any date is accepted: a date after the year's end freezes the year.
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setMaximumDate(QDate(9999, 12, 31));
        return d;
    };
    // The doubled ampersand is shown as a single one; a lone one would turn the next character
    // into a keyboard shortcut.
    chkSaleEntries = check("chkSaleEntries", QStringLiteral("Freeze Sale && Prch Entries Upto :"));
    dtpSaleDate = picker("dtpSaleDate");
    chkAccounts = check("chkAccounts", QStringLiteral("Freeze All Accounts Opening Balances"));
    chkItems = check("chkItems", QStringLiteral("Freeze Item Opening Balances"));
    chkPymntEntries = check("chkPymntEntries", QStringLiteral("Freeze Payment && Receipts  Entries Upto :"));
    dtpPymntDate = picker("dtpPymntDate");
    chkBankEntries = check("chkBankEntries", QStringLiteral("Freeze Bank Entries Upto Date :"));
    dtpBankDate = picker("dtpBankDate");
    chkJrnlEntries = check("chkJrnlEntries", QStringLiteral("Freeze Journal Entries Upto Date :"));
    dtpJrnlDate = picker("dtpJrnlDate");
    g->addWidget(chkSaleEntries, 0, 0);
    g->addWidget(dtpSaleDate, 0, 1);
    g->addWidget(chkAccounts, 1, 0, 1, 2);
    g->addWidget(chkItems, 2, 0, 1, 2);
    g->addWidget(chkPymntEntries, 3, 0);
    g->addWidget(dtpPymntDate, 3, 1);
    g->addWidget(chkBankEntries, 4, 0);
    g->addWidget(dtpBankDate, 4, 1);
    g->addWidget(chkJrnlEntries, 5, 0);
    g->addWidget(dtpJrnlDate, 5, 1);
    v->addLayout(g);

    Label2 = new QLabel(QStringLiteral("After Freezing the data You will not be able to modify any transaction upto "
                                       "freeze date.  So be sure before proceeding"),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color: #b00000;"));
    v->addWidget(Label2);
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdApply);
    v->addLayout(buttons);

    connect(cmdApply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(lblClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    resize(520, 300);
    // Must stay after the widgets are created, because loading writes through their pointers.
    Lv1Load();
}

void frmFreezeData::Lv1Load()
{
    try {
        // The whole row is read before any control is touched, so a failed read leaves the window
        // as it was.
        const FreezeSettings::Row r = FreezeSettings::Read(gCompanyDb);
        chkSaleEntries->setChecked(r.sale);
        chkPymntEntries->setChecked(r.payment);
        chkBankEntries->setChecked(r.bank);
        chkJrnlEntries->setChecked(r.journal);
        chkAccounts->setChecked(r.accounts);
        chkItems->setChecked(r.items);
        // Pairs each picker with its stored date. An invalid date is skipped and the picker keeps
        // the date it already shows, which in a newly built window is Qt's default of 1 January
        // 2000.
        const QPair<QDateEdit *, QDate> dates[] = {
            {dtpSaleDate, r.saleDate}, {dtpPymntDate, r.paymentDate}, {dtpBankDate, r.bankDate}, {dtpJrnlDate, r.journalDate}};
        for (const auto &[picker, date] : dates)
            if (date.isValid())
                picker->setDate(date);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

bool frmFreezeData::Apply()
{
    // Takes every control, ticked or not: a picker's date goes into the row even when its box is
    // off, and the flag tells whether that freeze is on.
    FreezeSettings::Row r;
    r.sale = chkSaleEntries->isChecked();
    r.saleDate = dtpSaleDate->date();
    r.payment = chkPymntEntries->isChecked();
    r.paymentDate = dtpPymntDate->date();
    r.bank = chkBankEntries->isChecked();
    r.bankDate = dtpBankDate->date();
    r.journal = chkJrnlEntries->isChecked();
    r.journalDate = dtpJrnlDate->date();
    r.accounts = chkAccounts->isChecked();
    r.items = chkItems->isChecked();
    try {
        FreezeSettings::Apply(gCompanyDb, r);
    } catch (const std::exception &e) {
        // The standard error box, without an icon in this window.
        MsgBox::Show(ErrorBoxText(e), MsgBox::vbOKOnly);
        // Returns before the reload, so the user's unsaved choices stay in the window and can be
        // applied again.
        return false;
    }
    MsgBox::Show(QStringLiteral("Data Freeze Settings applied"), MsgBox::vbInformation);
    // Replaces the entered values with the stored ones. If this reload fails it shows its own
    // error, and the method still returns true because the settings were stored.
    Lv1Load();
    return true;
}

void frmFreezeData::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    // Other keys go on to the base class, which keeps Qt's normal key handling.
    QWidget::keyPressEvent(event);
}
