/*
 * Lists the orders due for trial or delivery on a day, with the lines of a clicked order and the
 * measurements of a clicked line, and prints the list or queues WhatsApp reminders for the ticked
 * orders. OK and the search boxes take a snapshot of the controls with asked(); Lv1Load reads at
 * once, searchTyped in the background, and both end in showOrders. That method also remembers the
 * heading and day of the rows, which the print uses. Clicks lead from Lv1 to Lv2Load and from Lv2
 * to Lv3Load by keys kept in the rows.
 */
#include "orders/frmTryDateRegister.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/SaveNotice.h"
#include "common/TypedSearch.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "masters/AddressBook.h"
#include "masters/ItemsUi.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "orders/TryRegisterData.h"
#include "printing/ReportPrintPipeline.h"
#include "printing/ReportSending.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmTryDateRegister)

namespace frm_try_date_register {

// Rows are placed by position. Column 0 holds the voucher key and also carries the tick box, so it
// stays visible. Mobile has width 0: it is not seen, but rowOf copies it along for the print and
// the reminders.
const QList<ItemsUi::ListColumn> &orderColumns()
{
    static const QList<ItemsUi::ListColumn> c{
        {"ID", 150},           {"Date", 1400},           {"No.", 1000, false, true}, {"Customer", 3200},
        {"Del. Mode", 1800},   {"Try. Dt.", 1400, false, true}, {"Del. Dt.", 1400, false, true},
        {"Order Amt", 1500, true}, {"Rect Amt", 1500, true}, {"Bal Amt", 1500, true}, {"Mobile", 0}};
    return c;
}

// The click handler of Lv2 reads column 0 for the voucher and column 10 for the TransactionID. A
// column put in before the last one would make it read the wrong cell.
const QList<ItemsUi::ListColumn> &lineColumns()
{
    // The hidden last column keeps the line's TransactionID: the measurements
    // shown are that line's own.
    static const QList<ItemsUi::ListColumn> c{
        {"vId", 0},           {"ItemID", 0},          {"Item", 2000},          {"Desc.", 1500},
        {"Qty", 1000, false, true}, {"Price", 1000, true}, {"Basic", 1200, true}, {"D.%", 0, true},
        {"Dis. Amt", 1200, true}, {"Net Amt", 1500, true}, {"TransactionID", 0}};
    return c;
}

// The order is that of the four values Lv3Load puts together for each row.
const QList<ItemsUi::ListColumn> &measurementColumns()
{
    static const QList<ItemsUi::ListColumn> c{
        {"ID", 0}, {"Parameter's", 2000}, {"Value", 1200, false, true}, {"Style", 1500, false, true}};
    return c;
}

// Makes a data row of a list item again, hidden cells included, so that index c is the same in
// both. A key text that is not a number gives 0.
TryRegister::OrderRow rowOf(const QTreeWidgetItem *it, int columns)
{
    TryRegister::OrderRow r;
    r.voucherId = it->text(0).toLongLong();
    for (int c = 0; c < columns; ++c)
        r.columns << it->text(c);
    return r;
}

// Runs after the messages are queued. A missing program and a failed start give the same message,
// and the start is not tried when the file is missing. The sender gets the wa folder as its
// working directory.
void startReminderSender()
{
    const QString sender = ProgramFolder::path(QStringLiteral("wa/wa1.exe"));
    if (!QFileInfo::exists(sender) || !Companions::StartDetached(sender, {}, ProgramFolder::path(QStringLiteral("wa"))))
        MsgBox::Show(QStringLiteral("The reminders are queued, but the WhatsApp sender wa/wa1.exe could not be started."),
                     MsgBox::vbExclamation, QString());
}

// An installer's step: the sender built with the program goes into wa/
// when the folder has none.
void installReminderSender()
{
    // applicationDirPath() needs the application object, so the step does nothing when there is
    // none yet.
    if (!QCoreApplication::instance())
        return;
    ProgramFolder::InstallCompanion(QCoreApplication::applicationDirPath(), QStringLiteral("wa1.exe"),
                                    QStringLiteral("wa/wa1.exe"));
}
// Exists for its side effect: initialising this constant at load time adds the step to the program
// folder's layout. Its value is not read, hence maybe_unused.
[[maybe_unused]] const bool kReminderSenderInstalled = ProgramFolder::AddLayoutStep(&installReminderSender);

}  // namespace frm_try_date_register

frmTryDateRegister::frmTryDateRegister(QWidget *parent) : QWidget(parent)
{
    // Each search text is tested against every order of the day's kind: it
    // is read once typing pauses, off the window's thread.
    m_search = new TypedSearch(this, [this] { searchTyped(); });
    using namespace frm_try_date_register;
    setObjectName(QStringLiteral("frmTryDateRegister"));
    setWindowTitle(TryRegister::ModeCaption(TryRegister::Mode::TryDate));
    auto *main = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Date As On"), this));
    txtDate = new QLineEdit(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtDate->setMaxLength(10);
    txtDate->setFixedWidth(100);
    // The filter sends the box's keys through dateBoxKey and selects the whole text when the box
    // gets the focus.
    txtDate->installEventFilter(this);
    top->addWidget(txtDate);
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtpDate->setCalendarPopup(true);
    top->addWidget(dtpDate);
    optTryDate = new QRadioButton(QStringLiteral("&Try Date"), this);
    optTryDate->setObjectName(QStringLiteral("optTryDate"));
    // Checked before the toggled signals are connected further down: showMode writes to lblHeader,
    // which is not built yet at this point.
    optTryDate->setChecked(true);
    optDeliveryDate = new QRadioButton(QStringLiteral("&Delivery Date"), this);
    optDeliveryDate->setObjectName(QStringLiteral("optDeliveryDate"));
    top->addWidget(optTryDate);
    top->addWidget(optDeliveryDate);
    // The member pointer is taken by reference, so the call both creates the button and stores it
    // in the class. The order of the calls is the order on screen.
    auto button = [this, top](QPushButton *&b, const char *name, const char *text) {
        b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        top->addWidget(b);
    };
    button(cmdOK, "cmdOK", "&OK");
    button(cmdPrint, "cmdPrint", "&Print");
    button(cmdSMS, "cmdSMS", "&SMS");
    button(cmdClose, "cmdClose", "&Close");
    top->addStretch(1);
    main->addLayout(top);
    lblHeader = RegisterWindowHelpers::MakeHeader(this, TryRegister::ModeCaption(TryRegister::Mode::TryDate));
    main->addWidget(lblHeader);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, orderColumns());
    main->addWidget(Lv1, 3);
    auto *lower = new QHBoxLayout;
    Lv2 = new QTreeWidget(this);
    Lv2->setObjectName(QStringLiteral("Lv2"));
    ItemsUi::SetUpList(Lv2, lineColumns());
    Lv3 = new QTreeWidget(this);
    Lv3->setObjectName(QStringLiteral("Lv3"));
    ItemsUi::SetUpList(Lv3, measurementColumns());
    lower->addWidget(Lv2, 3);
    lower->addWidget(Lv3, 2);
    main->addLayout(lower, 2);

    // The search row under the lists narrows the day's orders; each change
    // of a search text reloads the list.
    auto *search = new QHBoxLayout;
    // Both boxes offer the same fields but start on different ones, so two conditions can be typed
    // without choosing a field first.
    const QStringList &choices = TryRegister::SearchChoices();
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch->addItems(choices);
    cboSearch->setCurrentText(QStringLiteral("OrderNo"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cboSearch1 = new QComboBox(this);
    cboSearch1->setObjectName(QStringLiteral("cboSearch1"));
    cboSearch1->addItems(choices);
    cboSearch1->setCurrentText(QStringLiteral("AccountName"));
    txtSearch1 = new QLineEdit(this);
    txtSearch1->setObjectName(QStringLiteral("txtSearch1"));
    search->addWidget(cboSearch);
    search->addWidget(txtSearch, 1);
    search->addWidget(cboSearch1);
    search->addWidget(txtSearch1, 1);
    main->addLayout(search);

    // The reminder panel, over the lists.
    fraSMS = new QFrame(this);
    fraSMS->setObjectName(QStringLiteral("fraSMS"));
    fraSMS->setFrameShape(QFrame::Box);
    // Without its own background the frame would let the lists beneath show through.
    fraSMS->setAutoFillBackground(true);
    auto *p = new QGridLayout(fraSMS);
    auto *title = new QLabel(QStringLiteral("          SEND SMS TO SELECTED PARTIES          "), fraSMS);
    title->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; padding:4px;"));
    p->addWidget(title, 0, 0, 1, 3);
    lblClose = new QLabel(QStringLiteral("X"), fraSMS);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    // A label has no clicked signal, so its mouse release is caught in eventFilter.
    lblClose->installEventFilter(this);
    p->addWidget(lblClose, 0, 3);
    p->addWidget(new QLabel(QStringLiteral("Send this message to the selected parties"), fraSMS), 1, 0, 1, 2);
    txtMessage = new QPlainTextEdit(fraSMS);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setMinimumHeight(90);
    p->addWidget(txtMessage, 2, 0, 1, 2);
    GridSMS = new QTreeWidget(fraSMS);
    GridSMS->setObjectName(QStringLiteral("GridSMS"));
    GridSMS->setHeaderLabels({QStringLiteral("Select Templates")});
    GridSMS->setMinimumWidth(180);
    p->addWidget(GridSMS, 1, 2, 3, 2);
    auto *counters = new QHBoxLayout;
    counters->addWidget(new QLabel(QStringLiteral("Total Characters"), fraSMS));
    lblLength = new QLabel(fraSMS);
    lblLength->setObjectName(QStringLiteral("lblLength"));
    lblLength->setMinimumWidth(40);
    counters->addWidget(lblLength);
    counters->addWidget(new QLabel(QStringLiteral("No. of SMS"), fraSMS));
    lblSMS = new QLabel(fraSMS);
    lblSMS->setObjectName(QStringLiteral("lblSMS"));
    lblSMS->setMinimumWidth(30);
    counters->addWidget(lblSMS);
    p->addLayout(counters, 3, 0, 1, 2);
    cmdWhatsapp = new QPushButton(QStringLiteral("Whatsapp"), fraSMS);
    cmdWhatsapp->setObjectName(QStringLiteral("cmdWhatsapp"));
    cmdSendSMS = new QPushButton(QStringLiteral("Send SMS"), fraSMS);
    cmdSendSMS->setObjectName(QStringLiteral("cmdSendSMS"));
    p->addWidget(cmdWhatsapp, 4, 0);
    p->addWidget(cmdSendSMS, 4, 1);
    p->addWidget(new QLabel(QStringLiteral("Define a New SMS Template"), fraSMS), 4, 2);
    p->addWidget(new QLabel(QStringLiteral("Select SMS Template to Send"), fraSMS), 4, 3);
    p->addWidget(new QLabel(QStringLiteral("To Enable sending SMS, make sure you have correctly entered SMS API in Options"),
                            fraSMS),
                 5, 0, 1, 4);
    fraSMS->hide();

    connect(cmdOK, &QPushButton::clicked, this, &frmTryDateRegister::Lv1Load);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmTryDateRegister::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // The place is worked out before showing, and raise() puts the panel above the lists, which
    // share its parent.
    connect(cmdSMS, &QPushButton::clicked, this, [this] {
        placePanel();
        fraSMS->show();
        fraSMS->raise();
    });
    connect(cmdWhatsapp, &QPushButton::clicked, this, &frmTryDateRegister::cmdWhatsapp_Click);
    connect(txtMessage, &QPlainTextEdit::textChanged, this, [this] {
        // The count is taken once and both figures follow from it, the number of SMS parts being
        // worked out from the characters.
        const int n = AddressBook::SmsCharacters(txtMessage->toPlainText());
        lblLength->setText(QLatin1Char(' ') + QString::number(n));
        lblSMS->setText(QString::number(AddressBook::SmsParts(n)));
    });
    // A change of choice toggles both buttons, so showMode runs twice. It only reads the state and
    // sets captions, so the second run changes nothing. The orders are not read again until the
    // next load.
    connect(optTryDate, &QRadioButton::toggled, this, [this] { showMode(); });
    connect(optDeliveryDate, &QRadioButton::toggled, this, [this] { showMode(); });
    // A day picked in the calendar shows in the box.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this](const QDate &d) { txtDate->setText(FormatDMY(d)); });
    // The voucher key is read from the clicked row itself, so the lines shown belong to it however
    // the list was filled.
    connect(Lv1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
        if (it)
            Lv2Load(it->text(0).toLongLong());
    });
    // Column 0 gives the voucher and column 10 the line's TransactionID; both are needed to find
    // the measurements of this one line.
    connect(Lv2, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
        if (it)
            Lv3Load(it->text(0).toLongLong(), it->text(10).toLongLong());
    });
    RegisterWindowHelpers::OpenVouchersFrom(Lv1);
    for (QLineEdit *box : {txtSearch, txtSearch1})
        m_search->follow(box);

    resize(1180, 640);
    for (QTreeWidget *l : {Lv1, Lv2, Lv3})
        RegisterWindowHelpers::Stripe(l);
    // The range has to be set first, since maxdaterecord hands the picker's limits to StartDate.
    // The orders are not read by either call.
    datepickaa();
    maxdaterecord();
}

// Shows the chosen kind of date in the heading and the window title. Inside an MDI area the frame
// around this window has a title of its own, so that one is set too.
void frmTryDateRegister::showMode()
{
    const QString caption =
        TryRegister::ModeCaption(optDeliveryDate->isChecked() ? TryRegister::Mode::DeliveryDate : TryRegister::Mode::TryDate);
    lblHeader->setText(caption);
    setWindowTitle(caption);
    if (parentWidget() && parentWidget()->inherits("QMdiSubWindow"))
        parentWidget()->setWindowTitle(caption);
}

// Limits the picker to the financial year. With more than one row the last one with two valid
// dates decides; a row with a missing or invalid date is passed over.
void frmTryDateRegister::datepickaa()
{
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
        while (q.next()) {
            const QDate s = DbValue::fromStoredDate(q.value(0)), e = DbValue::fromStoredDate(q.value(1));
            if (s.isValid() && e.isValid())
                dtpDate->setDateRange(s, e);
        }
    } catch (...) {
        // The picker keeps its range.
    }
}

void frmTryDateRegister::maxdaterecord()
{
    const QDate start = TryRegister::StartDate(gCompanyDb, dtpDate->minimumDate(), dtpDate->maximumDate(), Clock::today());
    dtpDate->setDate(start);
    // Written here as well because dateChanged stays silent when the start day equals the day
    // already in the picker. The text is read back from the picker, so the box shows the day it
    // really took.
    txtDate->setText(FormatDMY(dtpDate->date()));
}

// What the controls said at the moment of asking, held as copies. A background search finishes
// later, when the user may have changed the day, kind or texts; the rows are then still labelled
// with what they were read for.
struct frmTryDateRegister::Asked {
    TryRegister::Mode mode;
    QDate day;
    QList<TryRegister::Search> searches;
    QString header;
};

// Reads widgets, so it belongs on the window's thread, before a background read starts. The values
// are placed by position and have to follow the order of Asked's fields.
frmTryDateRegister::Asked frmTryDateRegister::asked() const
{
    return {optDeliveryDate->isChecked() ? TryRegister::Mode::DeliveryDate : TryRegister::Mode::TryDate,
            dtpDate->date(),
            {{cboSearch->currentText(), txtSearch->text()}, {cboSearch1->currentText(), txtSearch1->text()}},
            lblHeader->text()};
}

void frmTryDateRegister::Lv1Load()
{
    // What is read now answers the text typed: a search still to come or
    // under way has nothing more to say.
    m_search->now();
    const Asked a = asked();
    try {
        // LoadOrders finishes before showOrders is entered and clears the list, so a failed read
        // leaves the former rows, with the heading and day remembered for them.
        showOrders(a, TryRegister::LoadOrders(gCompanyDb, a.mode, a.day, a.searches));
    } catch (const std::exception &e) {
        ShowInfoError(e);
        for (QTreeWidget *l : {Lv1, Lv2, Lv3})
            RegisterWindowHelpers::Stripe(l);
    }
}

// The reading function works off the window's thread. It is therefore given the database path and
// uses the connection passed in, as a Qt database connection may only be used in the thread that
// made it. It touches just its copy of the snapshot and no widget; the rows go to showOrders.
void frmTryDateRegister::searchTyped()
{
    const Asked a = asked();
    m_search->readList(
        gCompanyDb.path(), [a](const Db &db) { return TryRegister::LoadOrders(db, a.mode, a.day, a.searches); },
        [this, a](const QList<TryRegister::OrderRow> &rows) { showOrders(a, rows); },
        [](const std::exception &e) { ShowInfoError(e); });
}

bool frmTryDateRegister::Searching() const
{
    return m_search->searching();
}

// The common end of OK and a typed search. The heading and day come from the snapshot and not from
// the controls, so they fit the rows even if the controls have moved on.
void frmTryDateRegister::showOrders(const Asked &a, const QList<TryRegister::OrderRow> &rows)
{
    using namespace frm_try_date_register;
    Lv1->clear();
    for (const TryRegister::OrderRow &r : rows) {
        ItemsUi::AddListRow(Lv1, orderColumns(), r.columns);
        // The row just added is the last one. It gets its tick box here, unticked, so ticks set
        // earlier do not outlast a reload or a search.
        QTreeWidgetItem *it = Lv1->topLevelItem(Lv1->topLevelItemCount() - 1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
    }
    m_loadedHeader = a.header;
    m_loadedDate = a.day;
    for (QTreeWidget *l : {Lv1, Lv2, Lv3})
        RegisterWindowHelpers::Stripe(l);
}

// Reads the lines before clearing Lv2, so an error leaves the former lines standing. The stripes
// are drawn again either way.
void frmTryDateRegister::Lv2Load(qint64 voucherId)
{
    try {
        const auto lines = TryRegister::LoadStitchLines(gCompanyDb, voucherId);
        Lv2->clear();
        for (const TryRegister::LineRow &l : lines)
            ItemsUi::AddListRow(Lv2, frm_try_date_register::lineColumns(), l.columns);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    for (QTreeWidget *l : {Lv1, Lv2, Lv3})
        RegisterWindowHelpers::Stripe(l);
}

// The voucher and TransactionID together name one line, which keeps two lines with the same item
// apart. As in Lv2Load, the list is cleared only after the read has succeeded.
void frmTryDateRegister::Lv3Load(qint64 voucherId, qint64 transactionId)
{
    try {
        const auto rows = TryRegister::LoadLineMeasurements(gCompanyDb, voucherId, transactionId);
        Lv3->clear();
        for (const TryRegister::MeasurementRow &m : rows)
            ItemsUi::AddListRow(Lv3, frm_try_date_register::measurementColumns(), {m.itemId, m.parameter, m.value, m.style});
    } catch (const std::exception &e) {
        ShowError(e);
    }
    for (QTreeWidget *l : {Lv1, Lv2, Lv3})
        RegisterWindowHelpers::Stripe(l);
}

// Prints every row in the list, ticked or not, without reading the orders again.
void frmTryDateRegister::cmdPrint_Click()
{
    try {
        QList<TryRegister::OrderRow> rows;
        for (int i = 0; i < Lv1->topLevelItemCount(); ++i)
            rows << frm_try_date_register::rowOf(Lv1->topLevelItem(i), Lv1->columnCount());
        // The heading and day are those of the last load: rows read for the try date keep that
        // heading when Delivery Date is chosen afterwards without OK. Before a first load both are
        // unset, and the label and the picker stand in.
        TryRegister::StagePrint(gCatalogDb, gCompanyDb, rows, m_loadedHeader.isEmpty() ? lblHeader->text() : m_loadedHeader,
                                m_loadedDate.isValid() ? m_loadedDate : dtpDate->date());
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("TryRegister.rpt");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Queues a reminder for the ticked orders only, with the panel's text as the message. The sender's
// start is tied to the application object and not to this window, so closing the window within the
// second of waiting does not cancel it.
void frmTryDateRegister::cmdWhatsapp_Click()
{
    try {
        QList<TryRegister::OrderRow> ticked;
        for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = Lv1->topLevelItem(i);
            if (it->checkState(0) == Qt::Checked)
                ticked << frm_try_date_register::rowOf(it, Lv1->columnCount());
        }
        QList<ReportSending::QueuedMessage> queued;
        // The messages come from BuildReminders, which gets the ticked rows, the text and the
        // country code; the queue takes each number and message as it returns them.
        for (const TryRegister::Reminder &r :
             TryRegister::BuildReminders(ticked, txtMessage->toPlainText(), gCompanyISDCode))
            queued << ReportSending::QueuedMessage{r.number, r.message, QStringLiteral("")};
        ReportSending::QueueWhatsApp(queued);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        // Leaves before the timer is set, so the sender is not started when queueing failed.
        return;
    }
    // The sender reads the queue once the rows are surely there; the screen
    // does not wait for it.
    QTimer::singleShot(1000, QCoreApplication::instance(), &frm_try_date_register::startReminderSender);
}

void frmTryDateRegister::placePanel()
{
    // At least 640 wide, but always 8 less than the window in both directions. In a window 1180
    // wide, a panel 640 wide lands at x = 1180 - 640 - 8 = 532. In one 500 wide it shrinks to 492,
    // which gives x = 0, and the lower limit makes that 4. The top edge stays just below the
    // heading.
    const QSize want = fraSMS->sizeHint().expandedTo(QSize(640, 0)).boundedTo(size() - QSize(8, 8));
    fraSMS->resize(want);
    fraSMS->move(qMax(4, width() - want.width() - 8), qMax(4, lblHeader->geometry().bottom() + 4));
}

// The panel is in no layout, so it has to be sized and moved by hand whenever the window changes.
void frmTryDateRegister::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placePanel();
}

// Checks a key for the date box before the box sees it, and completes the typed date on Enter.
bool frmTryDateRegister::dateBoxKey(QKeyEvent *k)
{
    // Gives true when the key is used up here.
    QChar ch;
    // Enter and Backspace are turned into the character codes 13 and 8, and a letter into its
    // capital, for the test below. Escape and keys without text skip the test: Escape goes on
    // towards keyPressEvent, which closes the window, and the arrows work in the box as usual.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        ch = QChar(13);
    else if (k->key() == Qt::Key_Backspace)
        ch = QChar(8);
    else if (k->key() == Qt::Key_Escape)
        return false;
    else if (!k->text().isEmpty())
        ch = k->text().at(0).toUpper();
    else
        return false;  // arrows, Home, Delete
    // A refused character is used up here and never reaches the box.
    if (!PeriodDates::KeyAllowed(ch))
        return true;
    // Other allowed keys go on to the box, which does the typing; only Enter is handled further.
    if (ch.unicode() != 13)
        return false;
    // The picker's limits and the years of the financial year are handed over for completing the
    // date. A year text that is not a number counts as 0.
    const TryRegister::DateEntry e = TryRegister::CompleteDate(txtDate->text(), dtpDate->minimumDate(), dtpDate->maximumDate(),
                                                               gFYStartYear.toInt(), gFYEndYear.toInt());
    // The typed text stays in the box to be corrected, and the focus returns to it after the
    // message.
    if (!e.valid) {
        MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation, QLatin1String(""));
        txtDate->setFocus();
        return true;
    }
    // Enter carries the typed day into the picker, and the picker's day is the one asked() reads.
    // The test is needed because setDate would move a day outside the range to the nearest limit.
    if (e.date >= dtpDate->minimumDate() && e.date <= dtpDate->maximumDate())
        dtpDate->setDate(e.date);
    // Comes after setDate, whose dateChanged signal writes its own text into the box; this way the
    // completed text has the last word.
    txtDate->setText(e.boxText);
    cmdOK->setFocus();
    return true;
}

// Serves the date box and the panel's X. Selecting the text on focus does not use up the event, so
// the box still gets its focus; a key is held back only when dateBoxKey says so.
bool frmTryDateRegister::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDate) {
        if (event->type() == QEvent::FocusIn)
            SelectAllText(txtDate);
        else if (event->type() == QEvent::KeyPress && dateBoxKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    if (watched == lblClose && event->type() == QEvent::MouseButtonRelease) {
        fraSMS->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Escape closes the whole window, also while the reminder panel is open.
void frmTryDateRegister::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
