/*
 * Lists the logins of a period, one grid row each with user, date, login and logout times and
 * sale. OK reads the name box and the two dates, loads the rows through TimelineData and refills
 * the grid; Print exports what the grid then holds. The name box shows its hint as real text, so
 * the event filter and cmdOK_Click must both recognise kSearchPlaceholder for the hint not to act
 * as a search.
 */
#include "company/frmUserDetails.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "company/TimelineData.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmUserDetails)

const QString frmUserDetails::kSearchPlaceholder = QStringLiteral("SEARCH USER NAME");

frmUserDetails::frmUserDetails(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUserDetails"));
    setWindowTitle(QStringLiteral("LOGIN SUMMARY"));
    resize(900, 520);
    auto *main = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("LOGIN SUMMARY"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    lblHeader->setFont(hf);
    main->addWidget(lblHeader);

    auto *bar = new QHBoxLayout;
    txtSearch = new QLineEdit(kSearchPlaceholder, this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setMinimumWidth(200);
    bar->addWidget(txtSearch);
    auto makeDate = [&](QDateEdit *&d, const char *name, const QString &label) {
        bar->addWidget(new QLabel(label, this));
        // Both dates start at today, so OK without further input lists today's logins.
        d = new QDateEdit(Clock::today(), this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        bar->addWidget(d);
    };
    makeDate(dtpFromDate, "dtpFromDate", QStringLiteral("From Date"));
    makeDate(dtpToDate, "dtpToDate", QStringLiteral("To Date"));
    auto makeButton = [&](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    makeButton(cmdOK, "cmdOK", QStringLiteral("&OK"));
    bar->addStretch(1);
    makeButton(cmdPrint, "cmdPrint", QStringLiteral("&Print"));
    makeButton(cmdClose, "cmdClose", QStringLiteral("&Close"));
    main->addLayout(bar);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    main->addWidget(Grid, 1);
    Grid->setRedraw(false);
    // The order of these five columns must match the order of the cells joined in cmdOK_Click.
    Grid->AddColumn(QStringLiteral("User Name"), 3650, 4);
    Grid->AddColumn(QStringLiteral("Dt."), 2700, 5);
    Grid->AddColumn(QStringLiteral("Log In"), 2700, 5);
    Grid->AddColumn(QStringLiteral("Log Out"), 2700, 5);
    Grid->AddColumn(QStringLiteral("Sale"), 2700, 6);
    Grid->setRedraw(true);
    Grid->ColForceFit();

    // The casts give the list a single element type; the three pointers differ in type, and the
    // loop could not deduce one without them.
    for (QWidget *w : {static_cast<QWidget *>(txtSearch), static_cast<QWidget *>(dtpFromDate),
                       static_cast<QWidget *>(dtpToDate)})
        w->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmUserDetails::cmdOK_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmUserDetails::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

// Loads the logins of the chosen period and name and replaces the grid's rows with them.
void frmUserDetails::cmdOK_Click()
{
    const QString typed = txtSearch->text();
    // The untouched hint counts as no name and becomes an empty pattern, while a typed "ra" is
    // passed on as it stands.
    const QString pattern = typed == kSearchPlaceholder ? QString() : typed;
    std::vector<TimelineData::LoginRow> rows;
    // The query runs before the grid is cleared, so an error leaves the earlier list in place.
    try {
        rows = TimelineData::Logins(gCompanyDb, dtpFromDate->date(), dtpToDate->date(), pattern);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    Grid->setRedraw(false);
    Grid->Clear();
    for (const auto &r : rows) {
        // replace changes the string in place and the row is const, so it works on a copy. Tabs
        // separate the cells in AddItem, and one inside a name would shift the times and the sale
        // to the right.
        QString name = r.userName;
        const QStringList cells{name.replace(QLatin1Char('\t'), QLatin1Char(' ')), FormatDMY(r.loginAt.date()),
                                TimelineData::LongTime(r.loginAt), TimelineData::LongTime(r.logOut),
                                PlainNumber(r.sale)};
        Grid->AddItem(cells.join(QLatin1Char('\t')));
    }
    Grid->setRedraw(true);
    Grid->Refresh();
    Grid->ColForceFit();
}

void frmUserDetails::cmdPrint_Click()
{
    Grid->ExportGrid(QStringLiteral("User Detail"));
}

// Handles the hint in the name box and the way Enter moves through the fields.
bool frmUserDetails::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the box empties it, whether it held the hint or an earlier name, and leaving it
    // empty brings the hint back. These focus events are not consumed, because the line edit needs
    // them itself for its cursor.
    if (watched == txtSearch) {
        if (event->type() == QEvent::FocusIn)
            txtSearch->clear();
        else if (event->type() == QEvent::FocusOut && txtSearch->text().isEmpty())
            txtSearch->setText(kSearchPlaceholder);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves the focus and loads nothing: from the name box or the To date it goes to
            // OK, and from the From date to the To date.
            if (watched == txtSearch || watched == dtpToDate) {
                cmdOK->setFocus();
                return true;
            }
            if (watched == dtpFromDate) {
                dtpToDate->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
