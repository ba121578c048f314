/*
 * Builds the audit trail window: date pickers, a filter panel that starts hidden, and a grid where
 * each login is a header row followed by its actions. The constructor lays out widgets and
 * columns, fills the filter lists from the company database and sets the dates; rows load when OK
 * or the panel's Search runs Lv1Load. Lv1Load stores one ordinal as row data on a header and its
 * actions, and Grid_Click folds a login by that number. A hidden column carries the voucher id
 * that Grid_CellButtonClick hands to the tracking window.
 */
#include "company/frmTimeline.h"

#include <QtCore/QMetaObject>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "company/TimelineData.h"
#include "company/UserRights.h"
#include "ui/grid/GridImageList.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmTimeline)

const QString frmTimeline::kAnyEntry = QStringLiteral("---Entry---");
const QString frmTimeline::kAnyUser = QStringLiteral("---Select User---");
const QString frmTimeline::kAnyAction = QStringLiteral("---Action Taken---");

namespace {

// Positions count from 0 in the order of the constructor's AddColumn calls, which is also the
// order in which Lv1Load joins its cells. A column inserted before Track shifts both numbers and
// must be matched in all three places.
constexpr int kTrackColumn = 7;
constexpr int kVoucherIdColumn = 8;
constexpr OleColor kHeaderBack = 0x80000016;  // system colour: 3D light
constexpr OleColor kDetailBack = 0xFFFFFF;

// Row images: 1 a login whose actions are hidden, 2 one whose actions show.
QPixmap rowImage(bool expanded)
{
    QPixmap pm(16, 16);
    // A new QPixmap holds undefined pixels, so it is filled before the box is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 90, 130), 1));
    p.setBrush(QColor(235, 240, 250));
    // The half-pixel offset lets the one-pixel pen cover whole pixels, which keeps the border
    // sharp under antialiasing.
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.setPen(QPen(QColor(30, 50, 90), 1.6));
    p.drawLine(QPointF(5, 8), QPointF(11, 8));
    // The upright stroke turns the minus into a plus, so a plus marks a login whose actions are
    // hidden.
    if (!expanded)
        p.drawLine(QPointF(8, 5), QPointF(8, 11));
    return pm;
}

// The grid splits a row's text into cells at tabs, so a tab inside a value would push every later
// cell one column to the right. "Cash<TAB>sale" therefore goes in as "Cash sale". The argument is
// a copy, and the caller's string stays as it was.
QString cellText(QString s)
{
    return s.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// Turns the placeholder entry into an empty string, so that its caption is not passed on as a
// value to search for. The test is on the text, not the index, so it needs the same constant that
// filled the list.
QString filterText(const QComboBox *box, const QString &placeholder)
{
    const QString t = box->currentText();
    return t == placeholder ? QString() : t;
}

}  // namespace

frmTimeline::frmTimeline(QWidget *parent) : QWidget(parent), ImageList1(std::make_unique<GridImageList>(16, 16))
{
    setObjectName(QStringLiteral("frmTimeline"));
    setWindowTitle(QStringLiteral("TIMELINE"));
    resize(1000, 600);
    auto *main = new QVBoxLayout(this);

    lblHeader = new QLabel(QStringLiteral("TIMELINE (Audit Trail)"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    lblHeader->setFont(hf);
    main->addWidget(lblHeader);

    auto *period = new QHBoxLayout;
    // Takes the member pointer by reference and sets it, so the pickers exist only after these
    // calls. The event filter installed here is what lets Enter move on from a date.
    auto makeDate = [&](QDateEdit *&d, const char *name, const QString &label) {
        period->addWidget(new QLabel(label, this));
        d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        d->installEventFilter(this);
        period->addWidget(d);
    };
    makeDate(dtpFromDate, "dtpFromDate", QStringLiteral("From"));
    makeDate(dtpToDate, "dtpToDate", QStringLiteral("To"));
    auto makeButton = [&](QPushButton *&b, const char *name, const QString &caption, QWidget *owner,
                          QBoxLayout *lay) {
        b = new QPushButton(caption, owner);
        b->setObjectName(QString::fromLatin1(name));
        lay->addWidget(b);
    };
    makeButton(cmdOK, "cmdOK", QStringLiteral("&OK"), this, period);
    period->addStretch(1);
    makeButton(cmdSearch, "cmdSearch", QStringLiteral("&Search"), this, period);
    makeButton(cmdExcel, "cmdExcel", QStringLiteral("&Excel"), this, period);
    makeButton(cmdClose, "cmdClose", QStringLiteral("&Close"), this, period);
    main->addLayout(period);

    fraSearch = new QGroupBox(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    auto *sg = new QGridLayout(fraSearch);
    // Each field takes two layout columns, its label at col * 2 and the widget at col * 2 + 1.
    // Action, with col 2, has its label in column 4 and its box in column 5, which leaves column 6
    // free for the closing X.
    auto addField = [&](QWidget *w, const char *name, const QString &label, int row, int col) {
        w->setObjectName(QString::fromLatin1(name));
        sg->addWidget(new QLabel(label, fraSearch), row, col * 2);
        sg->addWidget(w, row, col * 2 + 1);
    };
    cboTransactionType = new QComboBox(fraSearch);
    cboUserName = new QComboBox(fraSearch);
    cboActionTaken = new QComboBox(fraSearch);
    txtSearch = new QLineEdit(fraSearch);
    txtSearch5 = new QLineEdit(fraSearch);
    txtSearch4 = new QLineEdit(fraSearch);
    txtSearch1 = new QLineEdit(fraSearch);
    addField(cboTransactionType, "cboTransactionType", QStringLiteral("Entry"), 0, 0);
    addField(cboUserName, "cboUserName", QStringLiteral("User Name"), 0, 1);
    addField(cboActionTaken, "cboActionTaken", QStringLiteral("Action"), 0, 2);
    addField(txtSearch, "txtSearch", QStringLiteral("Value"), 1, 0);
    addField(txtSearch5, "txtSearch5", QStringLiteral("Machine Name"), 1, 1);
    addField(txtSearch4, "txtSearch4", QStringLiteral("Description"), 1, 2);
    addField(txtSearch1, "txtSearch1", QStringLiteral("No."), 2, 0);
    cmdSearch1 = new QPushButton(QStringLiteral("Searc&h"), fraSearch);
    cmdSearch1->setObjectName(QStringLiteral("cmdSearch1"));
    sg->addWidget(cmdSearch1, 2, 3);
    // A QLabel has no clicked signal, so this label and the X below are watched through
    // eventFilter, which acts on the mouse release.
    lblClearTimeline = new QLabel(QStringLiteral("<u>Clear Timeline</u>"), fraSearch);
    lblClearTimeline->setObjectName(QStringLiteral("lblClearTimeline"));
    lblClearTimeline->setCursor(Qt::PointingHandCursor);
    lblClearTimeline->installEventFilter(this);
    sg->addWidget(lblClearTimeline, 2, 5);
    lblClose1 = new QLabel(QStringLiteral("X"), fraSearch);
    lblClose1->setObjectName(QStringLiteral("lblClose1"));
    lblClose1->setCursor(Qt::PointingHandCursor);
    lblClose1->installEventFilter(this);
    sg->addWidget(lblClose1, 0, 6, Qt::AlignRight | Qt::AlignTop);
    main->addWidget(fraSearch);
    fraSearch->hide();
    // Clearing the trail is the super user's alone.
    lblClearTimeline->setVisible(UserRights::IsSuperUser());

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    main->addWidget(Grid, 1);

    // The order fixes the image numbers, which count from 1: the plus becomes 1 and the minus 2.
    // Lv1Load and Grid_Click rely on these numbers.
    ImageList1->Add(rowImage(false));
    ImageList1->Add(rowImage(true));

    // Both buttons run the same load, so OK applies the panel's filters as well as the dates.
    connect(cmdOK, &QPushButton::clicked, this, &frmTimeline::Lv1Load);
    connect(cmdSearch1, &QPushButton::clicked, this, &frmTimeline::Lv1Load);
    connect(cmdExcel, &QPushButton::clicked, this, &frmTimeline::cmdExcel_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmTimeline::cmdSearch_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Grid, &LynxGrid::Click, this, &frmTimeline::Grid_Click);
    connect(Grid, &LynxGrid::CellButtonClick, this, &frmTimeline::Grid_CellButtonClick);

    // Opening.
    Grid->setRedraw(false);
    Grid->AddColumn(QStringLiteral("Date"), 1600, 5);
    Grid->AddColumn(QStringLiteral("Time"), 1600, 5);
    Grid->AddColumn(QStringLiteral("Entry"), 1800, 5);
    Grid->AddColumn(QStringLiteral("Action"), 2000, 5);
    Grid->AddColumn(QStringLiteral("Vch No."), 1300, 5);
    Grid->AddColumn(QStringLiteral("Description"), 4200, 4, LynxGrid::dtText, QString(), QString(), 4, true);
    Grid->AddColumn(QStringLiteral("Value"), 2000, 6, LynxGrid::dtNumber, QStringLiteral("0.00"));
    Grid->AddColumn(QStringLiteral("Track"), 1000, 5, LynxGrid::dtButton);
    // Zero width and not visible: the column only carries the id that Grid_CellButtonClick reads
    // back.
    Grid->AddColumn(QStringLiteral("VoucherID"), 0, 4, LynxGrid::dtText, QString(), QString(), 4, false, 0, false);
    Grid->setRedraw(true);
    Grid->setMinVerticalOffset(4);
    Grid->setThemeStyle(2);
    Grid->ColForceFit();

    LoadAllTransactionType();
    LoadAllUserName();
    LoadAllActionTaken();
    datepickaa();
    maxdaterecord();
}

// Defaulted here and not in the header, because the unique_ptr needs the complete GridImageList
// type to delete it and the header only declares that class.
frmTimeline::~frmTimeline() = default;

// Limits both pickers to the financial year. With no row, an unreadable date or a start after the
// end, no limit is set.
void frmTimeline::datepickaa()
{
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear LIMIT 1"));
        if (q.next()) {
            const QDate start = DbValue::fromStoredDate(q.value(0));
            const QDate end = DbValue::fromStoredDate(q.value(1));
            if (start.isValid() && end.isValid() && start <= end)
                for (QDateEdit *d : {dtpFromDate, dtpToDate})
                    d->setDateRange(start, end);
        }
    } catch (const std::exception &) {
        // The pickers stay unbounded.
    }
}

// Sets both pickers to today. QDateEdit moves a date outside its range to the nearest limit, so
// with a year ending 31-03-2024 and today 10-06-2024 both show 31-03-2024.
void frmTimeline::maxdaterecord()
{
    dtpFromDate->setDate(Clock::today());
    dtpToDate->setDate(Clock::today());
}

namespace {
// Rebuilds one filter list with the placeholder first, which also drops the user's earlier choice.
// If the query fails, the error is shown and the placeholder stays as the sole entry, so the
// window still works without that filter.
void fillList(QComboBox *box, const QString &placeholder, const QString &column)
{
    box->clear();
    box->addItem(placeholder);
    try {
        box->addItems(TimelineData::DistinctValues(gCompanyDb, column));
    } catch (const std::exception &e) {
        ShowError(e);
    }
    box->setCurrentIndex(0);
}
}  // namespace

void frmTimeline::LoadAllTransactionType()
{
    fillList(cboTransactionType, kAnyEntry, QStringLiteral("TransactionType"));
}

void frmTimeline::LoadAllUserName()
{
    fillList(cboUserName, kAnyUser, QStringLiteral("UserName"));
}

void frmTimeline::LoadAllActionTaken()
{
    fillList(cboActionTaken, kAnyAction, QStringLiteral("ActionTaken"));
}

// Reads the dates and all filters, loads the matching logins and rebuilds the grid from them. The
// filter fields are read whether or not the panel is visible.
void frmTimeline::Lv1Load()
{
    TimelineData::Filters f;
    f.from = dtpFromDate->date();
    f.to = dtpToDate->date();
    f.entry = filterText(cboTransactionType, kAnyEntry);
    f.user = filterText(cboUserName, kAnyUser);
    f.action = filterText(cboActionTaken, kAnyAction);
    f.value = txtSearch->text();
    f.machine = txtSearch5->text();
    f.description = txtSearch4->text();
    f.number = txtSearch1->text();
    std::vector<TimelineData::LoginGroup> groups;
    // The data is fetched before the grid is touched, so a failed load leaves the rows of the
    // previous one on screen.
    try {
        groups = TimelineData::Load(gCompanyDb, f);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    Grid->setRedraw(false);
    Grid->Clear();
    Grid->setImageList(ImageList1.get());
    // Numbers the logins from 1 within this load and ties actions to their header. With two
    // actions under the first login and one under the second, the rows carry 1, 1, 1, 2, 2.
    int ordinal = 0;
    for (const auto &g : groups) {
        ++ordinal;
        const QString header = cellText(g.userName) + QLatin1Char('\t') + FormatDMY(g.loginAt.date()) +
                               QLatin1Char('\t') + TimelineData::LongTime(g.loginAt) + QLatin1Char('\t') +
                               TimelineData::LongTime(g.logOut);
        const int h = Grid->AddItem(header, -1, false, false, false, true, ordinal);
        Grid->setRowGroupHeader(h, 1);
        // Actions are added visible, so the header starts with the minus image, and the first
        // click on it hides them.
        Grid->setRowImage(h, 2);
        Grid->setRowBackColor(h, kHeaderBack);
        for (const auto &a : g.actions) {
            // One cell per column in AddColumn order. The empty string stands under the Track
            // button, and the voucher id must come last to land in the hidden column.
            const QStringList cells{FormatDMY(a.entryDate),
                                    cellText(a.entryTime),
                                    cellText(a.transactionType),
                                    cellText(a.actionTaken),
                                    cellText(a.vchNo),
                                    cellText(a.description),
                                    Format2(Val(a.totalAmount)),
                                    QString(),
                                    QString::number(a.voucherId)};
            const int r = Grid->AddItem(cells.join(QLatin1Char('\t')), -1, false, false, false, true, ordinal);
            Grid->setRowBackColor(r, kDetailBack);
        }
    }
    Grid->setRedraw(true);
    Grid->Refresh();
    Grid->ColForceFit();
}

// Folds or unfolds the login whose header was clicked; a click on an action row does nothing. The
// header's image is the sole record of the state: 1 means hidden, so the click shows the actions,
// and any other value hides them.
void frmTimeline::Grid_Click()
{
    try {
        if (Grid->Rows() == 0 || Grid->Row() < 0 || !Grid->RowGroupHeader(Grid->Row()))
            return;
        const int header = Grid->Row();
        const int login = Grid->RowData(header);
        const bool show = Grid->RowImage(header).toInt() == 1;
        Grid->setRedraw(false);
        // Scans the whole grid and matches by row data, so the actions need not stand directly
        // below their header. Headers carry the same number and are skipped, or the login would
        // hide its own header.
        for (int r = 0; r < Grid->Rows(); ++r)
            if (!Grid->RowGroupHeader(r) && Grid->RowData(r) == login)
                Grid->setRowVisible(r, show);
        // Must change together with the rows' visibility, since the next click decides by this
        // image.
        Grid->setRowImage(header, show ? 2 : 1);
        Grid->setRedraw(true);
    } catch (const std::exception &e) {
        // Redraw may still be off when the exception arrives, and the grid would then stay frozen.
        Grid->setRedraw(true);
        ShowError(e);
    }
}

// Opens the tracking window for the voucher of the current row. It works from the grid's current
// cell and leaves the signal's arguments unused.
void frmTimeline::Grid_CellButtonClick(int, int)
{
    try {
        if (Grid->Col() != kTrackColumn || Grid->Rows() == 0)
            return;
        // Text that is not a number converts to 0. A login header fills just its first cells, so
        // its id is empty and it stops at the test below, as does an action stored with voucher id
        // 0.
        const qint64 voucherId = Grid->CellText(Grid->Row(), kVoucherIdColumn).toLongLong();
        if (voucherId == 0)
            return;
        // The tracking window belongs to the order book; it is reached by name.
        if (!Windows::IsRegistered(QStringLiteral("frmTracking"))) {
            MsgBox::Show(QStringLiteral("The voucher tracking window is not available."), MsgBox::vbInformation);
            return;
        }
        QWidget *w = Windows::Show(QStringLiteral("frmTracking"));
        // invokeMethod finds the slot by name and argument type and returns false when none fits.
        // The second call then offers the same id as a QVariant, for a window that declares
        // Lv1Load that way.
        if (!QMetaObject::invokeMethod(w, "Lv1Load", Q_ARG(qint64, voucherId)))
            QMetaObject::invokeMethod(w, "Lv1Load", Q_ARG(QVariant, QVariant(voucherId)));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmTimeline::cmdExcel_Click()
{
    Grid->ExportGrid(QStringLiteral("TimeLine"));
}

// Shows or hides the filter panel. Hiding it clears nothing, so the filters set there still apply
// to the next load.
void frmTimeline::cmdSearch_Click()
{
    fraSearch->setVisible(!fraSearch->isVisible());
}

// Asks for the access code and clears the recorded trail. The right is checked again here because
// this is a public slot and can be reached without the label, which is hidden from other users.
void frmTimeline::lblClearTimeline_Click()
{
    if (!UserRights::IsSuperUser()) {
        MsgBox::Show(QStringLiteral("Only the super user can clear the timeline."), MsgBox::vbInformation);
        return;
    }
    const QString typed = InputBox::Show(
        QStringLiteral("Enter the access code as password if you are sure to clear\rthis timeline"),
        QStringLiteral("Enter Password to Clear"), QString());
    try {
        // Any result other than Cleared ends here without a message and leaves the grid and the
        // lists as they are.
        if (TimelineData::Clear(gCompanyDb, gUserPosition, typed) != TimelineData::ClearResult::Cleared)
            return;
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Timeline Cleared"), MsgBox::vbInformation, QString());
    Grid->Clear();
    Grid->setRedraw(true);
    // The lists hold values taken from the recorded entries, so they are read again after the
    // clearing. This also sets each filter back to its placeholder.
    LoadAllTransactionType();
    LoadAllUserName();
    LoadAllActionTaken();
}

// Escape works in two steps: it first hides an open filter panel, and closes the window when the
// panel is already hidden.
void frmTimeline::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        if (fraSearch->isVisible())
            fraSearch->hide();
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Gives the two labels their click and lets Enter walk from the From date to the To date and then
// to OK. Returning true stops the event there; everything else goes on to the base class.
bool frmTimeline::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblClose1) {
            fraSearch->hide();
            return true;
        }
        if (watched == lblClearTimeline) {
            lblClearTimeline_Click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == dtpFromDate) {
                dtpToDate->setFocus();
                return true;
            }
            if (watched == dtpToDate) {
                cmdOK->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
