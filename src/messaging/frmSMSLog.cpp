/*
 * Shows the sent SMS of a period in a grid and exports that grid on request. The constructor wires
 * the period panel's accepted signal and Enter in each of the three search boxes to GridLoad.
 * GridLoad reads the dates and the search texts afresh from the controls, loads the matching lines
 * from gSmsDb and refills the grid. A failed load leaves the rows shown before untouched.
 */
#include "messaging/frmSMSLog.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "messaging/SmsTemplates.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmSMSLog)

frmSMSLog::frmSMSLog(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSMSLog"));
    setWindowTitle(QStringLiteral("SMS LOG"));
    auto *v = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("SMS LOG"), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(header);
    v->addWidget(header);
    auto *row = new QHBoxLayout;
    PeriodVariant pv;
    pv.opening = PeriodVariant::Default::MaxDateRecord;
    period = new PeriodPanel(pv, this);
    // The panel's text boxes are hidden because the period is read from its two date pickers
    // alone.
    period->txtFromDate->hide();
    period->txtToDate->hide();
    // These three point at controls that belong to the period panel; they are kept for short
    // access and must not be deleted here.
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK = period->cmdOK;
    row->addWidget(period);
    auto *search = new QGridLayout;
    const char *names[] = {"txtSearch", "txtSearch1", "txtSearch2"};
    const char *captions[] = {"Send To", "SMS Content", "Result"};
    // Addresses of the member pointers, so that the loop can set the members themselves. The three
    // arrays run in parallel: index 1 gives txtSearch1, its name and the caption "SMS Content".
    QLineEdit **boxes[] = {&txtSearch, &txtSearch1, &txtSearch2};
    for (int i = 0; i < 3; ++i) {
        search->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), 0, i);
        *boxes[i] = new QLineEdit(this);
        (*boxes[i])->setObjectName(QString::fromLatin1(names[i]));
        search->addWidget(*boxes[i], 1, i);
        connect(*boxes[i], &QLineEdit::returnPressed, this, &frmSMSLog::GridLoad);
    }
    row->addLayout(search, 1);
    cmdPrint = new QPushButton(QStringLiteral("Excel"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    buttons->addStretch(1);
    row->addLayout(buttons);
    v->addLayout(row);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // Drawing is off while the columns are set up, and ColForceFit comes after the last of them,
    // since it needs the whole set to fit.
    Grid->setRedraw(false);
    // The order of the columns is fixed by GridLoad, which writes its cells by number, 0 for the
    // date up to 4 for the result.
    Grid->AddColumn(QStringLiteral("Date"), 1300);
    Grid->AddColumn(QStringLiteral("Time"), 1200);
    Grid->AddColumn(QStringLiteral("Send To"), 1500);
    Grid->AddColumn(QStringLiteral("SMS Content"), 5000);
    Grid->AddColumn(QStringLiteral("Result"), 3000);
    Grid->setRowCheckBoxes(true);
    Grid->setMinRowHeight(20);
    Grid->setThemeStyle(2);
    Grid->setRedraw(true);
    Grid->ColForceFit();
    v->addWidget(Grid, 1);

    connect(period, &PeriodPanel::accepted, this, &frmSMSLog::GridLoad);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { Grid->ExportGrid(QStringLiteral("SMSLOG")); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    resize(900, 520);
    // Comes last, so that the grid and the connection to GridLoad already exist when the panel
    // sets its dates.
    period->setUp();
}

// Reloads the whole grid for the current period and search texts; nothing is kept from the earlier
// load.
void frmSMSLog::GridLoad()
{
    // The log lives in a database of its own, which may be absent while the rest of the program
    // runs, so this is told as a message and not as an error.
    if (!gSmsDb.isOpen()) {
        MsgBox::Show(QStringLiteral("The SMS database (SMS.mdb) was not found: no SMS log to show."), MsgBox::vbInformation);
        return;
    }
    // Loaded completely before the grid is cleared: an exception leaves the method with the old
    // rows still in place.
    QList<SmsLog::Line> lines;
    try {
        lines = SmsLog::Load(gSmsDb, dtpFromDate->date(), dtpToDate->date(),
                             {txtSearch->text(), txtSearch1->text(), txtSearch2->text()});
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    Grid->setRedraw(false);
    Grid->Clear();
    for (const auto &l : lines) {
        // AddItem fills column 0 with the date and returns the number of the new row, which the
        // other four cells need.
        const int r = Grid->AddItem(FormatDMY(l.date));
        Grid->setCellText(r, 1, l.time);
        Grid->setCellText(r, 2, l.mobile);
        Grid->setCellText(r, 3, l.text);
        Grid->setCellText(r, 4, l.result);
    }
    // Has to follow the loop on each path that turned drawing off; the early returns above come
    // before that point.
    Grid->setRedraw(true);
    Grid->ColForceFit();
}

void frmSMSLog::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window from wherever the key isn't used up by a child control; other keys
    // go on to QWidget.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
