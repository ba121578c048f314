/*
 * Turns the chosen period into a GSTR-1 JSON file through Gstr1Filing and reports the outcome in
 * message boxes. The base window brings the date fields and the generate button, and the
 * constructor adds a close button and a notice. GetGenerateJSon serves the button and can also be
 * invoked by name, its return value telling the caller whether a file was written.
 */
#include "gst/frmGSTJSON.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/Gstr1Filing.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmGSTJSON)

frmGSTJSON::frmGSTJSON()
    : Gstr1PeriodWindow(QStringLiteral("frmGSTJSON"), QStringLiteral("GSTR-1"),
                        QStringLiteral("CREATE GSTR-1 IN JSON FORMAT"), QStringLiteral("&Generate JSON File"))
{
    // A second pointer to the label of the base, not a new widget: the object name set next
    // replaces the one that label had.
    lblHeader = lblHeading;
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), m_top);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_top->layout()->addWidget(cmdClose);
    Label2 = makeNotice(QStringLiteral("Label2"));
    body()->addWidget(Label2);

    connect(cmdGenerateJSON, &QPushButton::clicked, this, [this] { GetGenerateJSon(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    loadPeriod();
    resize(900, 300);
    txtFromDate->setFocus();
}

QString frmGSTJSON::GetGenerateJSon()
{
    const QDate from = dtpFromDate->date(), to = dtpToDate->date();
    QString path;
    try {
        path = Gstr1Filing::WriteGstr1JsonFile(ProgramFolder::root(), gCompanyDb, from, to, Clock::today());
    } catch (const Gstr1Filing::Refusal &r) {
        // Refusal is caught ahead of std::exception so that its own text is shown as a warning,
        // while other failures go to ShowError.
        MsgBox::Show(r.text(), MsgBox::vbExclamation);
        return {};
    } catch (const std::exception &e) {
        ::ShowError(e);
        return {};
    }
    // The answer decides only whether the file is opened; the path is returned after No as well.
    if (MsgBox::Show(Gstr1Filing::JsonWrittenQuestion(path, ProgramFolder::root()),
                     MsgBox::vbYesNo | MsgBox::vbQuestion) == MsgBox::vbYes)
        UrlOpener::Open(path);
    return path;
}

void frmGSTJSON::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    Gstr1PeriodWindow::keyPressEvent(event);
}
