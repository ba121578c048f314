/*
 * Shows the open company's financial year in two date boxes and, once the user confirms, passes
 * the edited dates to CompanyYear::ResetFinancialYear. The constructor builds the controls and
 * then fills them from the FinancialYear table, so the user starts from the stored year. The
 * window does no date checking of its own: a refusal comes back as text, a failure as an
 * exception, and the window stays open in either case.
 */
#include "company/frmResetFinancialYear.h"

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>

#include "common/LoginState.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/modCompanyMessages.h"
#include "company/modCompanyYear.h"

GARNAVO_REGISTER_WINDOW(frmResetFinancialYear)

frmResetFinancialYear::frmResetFinancialYear(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmResetFinancialYear"));
    setWindowTitle(QStringLiteral("Reset Financial Year"));
    resize(420, 180);
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Reset Financial Year of Current Company"), this), 0, 0, 1, 4);
    dtpStartDate = new QDateEdit(this);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpEndDate = new QDateEdit(this);
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    for (auto *d : {dtpStartDate, dtpEndDate}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
    }
    g->addWidget(new QLabel(QStringLiteral("From"), this), 1, 0);
    g->addWidget(dtpStartDate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("To"), this), 1, 2);
    g->addWidget(dtpEndDate, 1, 3);
    cmdCreateCompany = new QPushButton(QStringLiteral("C&hange"), this);
    cmdCreateCompany->setObjectName(QStringLiteral("cmdCreateCompany"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    g->addWidget(cmdCreateCompany, 2, 2);
    g->addWidget(cmdClose, 2, 3);
    connect(cmdCreateCompany, &QPushButton::clicked, this, [this] { Change(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // Pressing Enter in the start date, or leaving it, moves on to the end date. qOverload<>()
    // picks the setFocus without arguments, since QWidget has another that takes a focus reason.
    connect(dtpStartDate, &QDateEdit::editingFinished, dtpEndDate, qOverload<>(&QWidget::setFocus));
    datepickaa();
}

// Each box is set on its own: with no row, a failed read or an invalid stored date, it keeps the
// date it already shows. At construction that is QDateEdit's default.
void frmResetFinancialYear::datepickaa()
{
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear LIMIT 1"));
        if (q.next()) {
            const QDate s = DbValue::fromStoredDate(q.value(0));
            const QDate e = DbValue::fromStoredDate(q.value(1));
            if (s.isValid())
                dtpStartDate->setDate(s);
            if (e.isValid())
                dtpEndDate->setDate(e);
        }
    } catch (const std::exception &) {
    }
}

// Gives true only after the year was reset; a declined question, a refusal and an exception all
// give false. The main window's caption is rebuilt only on success, and only when a main window
// exists and a user name is set.
bool frmResetFinancialYear::Change()
{
    if (MsgBox::Show(QStringLiteral("Do you sure to reset financial year of current company?"),
                     MsgBox::vbYesNo | MsgBox::vbQuestion, CompanyMessages::NoTitle()) != MsgBox::vbYes)
        return false;
    try {
        const QString refusal = CompanyYear::ResetFinancialYear(dtpStartDate->date(), dtpEndDate->date());
        // An empty text means the dates were accepted. Otherwise the text is shown as it stands
        // and the end date gets the focus for correction.
        if (!refusal.isEmpty()) {
            CompanyMessages::Inform(refusal);
            dtpEndDate->setFocus();
            return false;
        }
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
    // The main window's caption names the year too.
    if (gMainWindow && !gUserName.isEmpty())
        gMainWindow->setWindowTitle(LoginLogic::MainCaption(LoginLogic::ProgramName()));
    CompanyMessages::Inform(QStringLiteral("Financial Year has been reset successfully"));
    return true;
}

void frmResetFinancialYear::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
