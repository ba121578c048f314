/*
 * Takes a company folder and a new date range, passes them to YearChange::ChangeFinancialYear and
 * shows its progress. The constructor reads the data path; HandOver then has to fill the folder
 * and the three dates, because ChangeYear reads its whole request back from the controls. The
 * boxes in the hidden frame act as storage between these steps. m_running is set for the length of
 * the run, during which the progress callback lets events through, and it keeps a second start,
 * the Close button and Escape out.
 */
#include "company/frmChangeFinancialYear.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmCompanyList.h"
#include "company/modCompanyMessages.h"
#include "company/modCompanyPaths.h"
#include "company/modYearChange.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmChangeFinancialYear)

namespace {
QLineEdit *readOnlyBox(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

// Until HandOver sets a date, a new picker holds Qt's default of 01-01-2000, not an empty value,
// so an unfilled window still yields valid-looking dates.
QDateEdit *datePicker(QWidget *parent, const QString &name)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}
}  // namespace

frmChangeFinancialYear::frmChangeFinancialYear(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChangeFinancialYear"));
    setWindowTitle(QStringLiteral("Change Financial Year"));
    resize(560, 420);
    auto *outer = new QVBoxLayout(this);
    auto *head = new QLabel(QStringLiteral("Change Financial Year"), this);
    head->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = head->font();
    hf.setPointSize(hf.pointSize() + 5);
    hf.setBold(true);
    head->setFont(hf);
    head->setStyleSheet(QStringLiteral("color: white; background: #1f4e79; padding: 6px;"));
    outer->addWidget(head);

    auto *current = new QGroupBox(QStringLiteral("Current Company Details"), this);
    auto *cl = new QGridLayout(current);
    txtCompanyName = readOnlyBox(current, QStringLiteral("txtCompanyName"));
    txtFY = readOnlyBox(current, QStringLiteral("txtFY"));
    txtCompany = readOnlyBox(current, QStringLiteral("txtCompany"));
    cl->addWidget(new QLabel(QStringLiteral("Company Name"), current), 0, 0);
    cl->addWidget(txtCompanyName, 0, 1);
    cl->addWidget(new QLabel(QStringLiteral("Financial Year Info:"), current), 1, 0);
    cl->addWidget(txtFY, 1, 1);
    cl->addWidget(new QLabel(QStringLiteral("Database Located at"), current), 2, 0);
    cl->addWidget(txtCompany, 2, 1);
    outer->addWidget(current);

    auto *range = new QGroupBox(QStringLiteral("New Financial Year Date Range"), this);
    auto *rl = new QHBoxLayout(range);
    dtpStartDate = datePicker(range, QStringLiteral("dtpStartDate"));
    dtpEndDate = datePicker(range, QStringLiteral("dtpEndDate"));
    rl->addWidget(new QLabel(QStringLiteral("Start From"), range));
    rl->addWidget(dtpStartDate);
    rl->addWidget(new QLabel(QStringLiteral("End On"), range));
    rl->addWidget(dtpEndDate);
    outer->addWidget(range);

    // Hiding the frame hides its children, yet they keep their values: ChangeYear reads txtPath
    // and dtpLastDate from here, and the progress callback writes txtCompanyID and txtRefID.
    fra = new QFrame(this);
    fra->setObjectName(QStringLiteral("fra"));
    auto *hl = new QHBoxLayout(fra);
    txtPath = new QLineEdit(fra);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtCompanyID = new QLineEdit(fra);
    txtCompanyID->setObjectName(QStringLiteral("txtCompanyID"));
    txtRefID = new QLineEdit(fra);
    txtRefID->setObjectName(QStringLiteral("txtRefID"));
    dtpLastDate = datePicker(fra, QStringLiteral("dtpLastDate"));
    hl->addWidget(txtPath);
    hl->addWidget(txtCompanyID);
    hl->addWidget(txtRefID);
    hl->addWidget(dtpLastDate);
    fra->hide();
    outer->addWidget(fra);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    outer->addWidget(lblMessage);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar stays hidden until a progress report brings a maximum.
    ProgressBar1->hide();
    outer->addWidget(ProgressBar1);
    outer->addStretch(1);

    auto *buttons = new QHBoxLayout;
    cmdCreateCompany = new QPushButton(QStringLiteral("C&hange Financial Year"), this);
    cmdCreateCompany->setObjectName(QStringLiteral("cmdCreateCompany"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(cmdCreateCompany);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    connect(cmdCreateCompany, &QPushButton::clicked, this, [this] { ChangeYear(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (!m_running)
            Windows::Close(this);
    });
    GetPathLoad();
}

void frmChangeFinancialYear::GetPathLoad()
{
    // A DbError is passed over without a message and leaves txtPath empty; the window opens all
    // the same.
    try {
        const CompanyPaths::PathRow row = CompanyPaths::ReadPathRow();
        txtPath->setText(row.defaultPath);
    } catch (const DbError &) {
    }
}

void frmChangeFinancialYear::HandOver(const QString &companyName, const QString &folder, const QDate &start,
                                      const QDate &end)
{
    txtCompanyName->setText(companyName);
    txtCompany->setText(folder);
    // For display only, for example "From : 01-04-2023 To 31-03-2024"; ChangeYear takes its dates
    // from the pickers and never parses this text.
    txtFY->setText(QStringLiteral("From : ") + start.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To ") +
                   end.toString(QStringLiteral("dd-MM-yyyy")));
    // A year from 01-04-2023 to 31-03-2024 proposes 01-04-2024 to 31-03-2025, while dtpLastDate
    // keeps 31-03-2024, the end of the old year. addYears turns 29 February into 28 February when
    // the target year has no such day.
    dtpStartDate->setDate(start.addYears(1));
    dtpEndDate->setDate(end.addYears(1));
    dtpLastDate->setDate(end);
}

bool frmChangeFinancialYear::ChangeYear()
{
    if (m_running)
        return false;
    m_running = true;
    YearChange::Request req;
    req.oldFolder = txtCompany->text();
    req.dataPathText = txtPath->text();
    // Read from the pickers at this moment, so dates the user changed after HandOver are the ones
    // that count.
    req.newStart = dtpStartDate->date();
    req.newEnd = dtpEndDate->date();
    req.oldLastDate = dtpLastDate->date();
    // Each field of a report has a value meaning "no change": a null message, a negative maximum
    // or bar value, zero ids. An empty message that is not null does clear the label.
    req.progress = [this](const YearChange::Progress &p) {
        if (!p.message.isNull())
            lblMessage->setText(p.message);
        if (p.barMaximum >= 0) {
            // QProgressBar shows an endless busy bar when minimum and maximum are both 0, so a
            // step with 0 items gets a maximum of 1 and stands at 0.
            ProgressBar1->setMaximum(qMax(1, p.barMaximum));
            ProgressBar1->setValue(0);
            ProgressBar1->setVisible(true);
        }
        // Comes after the maximum, which resets the bar to 0, so one report may carry both:
        // maximum 40 with value 5 ends at 5 of 40.
        if (p.barValue >= 0)
            ProgressBar1->setValue(p.barValue);
        if (p.hideBar)
            ProgressBar1->hide();
        if (p.companyId > 0)
            txtCompanyID->setText(QString::number(p.companyId));
        if (p.refId != 0)
            txtRefID->setText(QString::number(p.refId));
        // The change runs inside this call, so label and bar would not repaint until its end
        // without this. User input is held back, so clicks and keys are not handled in the middle
        // of the run by this call.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    YearChange::Result result;
    try {
        result = YearChange::ChangeFinancialYear(req);
    } catch (const std::exception &e) {
        // Cleared on the failure path too; otherwise the window could neither be closed nor try
        // again.
        m_running = false;
        // A DbError supplies its own number and text; another exception is shown with number 0 and
        // its what() text, as in "Error 0" followed by "disk full".
        const auto *db = dynamic_cast<const DbError *>(&e);
        CompanyMessages::Inform(QStringLiteral("Error %1\r %2 \r\n\rPlease Contact Your Programvendor")
                                    .arg(db ? db->number() : 0)
                                    .arg(db ? db->text() : QString::fromStdString(e.what())));
        return false;
    }
    m_running = false;
    CompanyMessages::Inform(QStringLiteral("Financial Year Changed Sucessfully"));
    Windows::Close(this);
    // An open company list is loaded again after the change and its grid takes the focus.
    if (auto *list = Windows::Find<frmCompanyList>()) {
        list->GetLoadAllCompany();
        list->Lv1->setFocus();
    }
    return true;
}

void frmChangeFinancialYear::keyPressEvent(QKeyEvent *event)
{
    // During a run Escape falls through to the base class, which does not close the window.
    if (event->key() == Qt::Key_Escape && !m_running) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
