/*
 * Takes the user from a chosen period to a written GSTR-1 workbook. The Generate button makes the
 * period's folder, may ask to freeze entries and then lays the format panel over the period
 * buttons. A format button goes through cmdExcel_Click and a short Get method into run, which
 * settles the name, asks about replacing a file and writes it. The pickers are the shared state:
 * the folder and the period are read from them afresh at each step, while FreezeOption is read
 * once in the constructor.
 */
#include "gst/frmGSTExcelWorkbook.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr3bExport.h"
#include "gst/PortalCheck.h"
#include "gst/ReturnFiles.h"
#include "gst/ReturnWidgets.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmGSTExcelWorkbook)

namespace frm_gst_excel_workbook_detail {

void whiteLabel(QLabel *l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

}  // namespace frm_gst_excel_workbook_detail

frmGSTExcelWorkbook::frmGSTExcelWorkbook()
    : Gstr1PeriodWindow(QStringLiteral("frmGSTExcelWorkbook"), QStringLiteral("CREATE GSTR-1 IN EXCEL"),
                        QStringLiteral("CREATE GSTR-1 IN EXCEL FORMAT"),
                        QStringLiteral("&Generate Excel Work File"))
{
    using namespace frm_gst_excel_workbook_detail;
    cmdClose = new QPushButton(QStringLiteral("&Close"), m_top);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_top->layout()->addWidget(cmdClose);

    // The format panel lies over the period buttons when shown.
    fraPrint = new QFrame(fraMonth->parentWidget());
    fraPrint->setObjectName(QStringLiteral("fraPrint"));
    fraPrint->setFrameShape(QFrame::Box);
    // A child widget leaves its background unpainted by default, so without this the Window colour
    // set below would not cover what lies underneath.
    fraPrint->setAutoFillBackground(true);
    QPalette pp = fraPrint->palette();
    pp.setColor(QPalette::Window, VbColor(0xFBDCA8));
    fraPrint->setPalette(pp);
    auto *pl = new QVBoxLayout(fraPrint);
    // The whole label is the closing control, not just the "X" at its end; the 20 spaces only set
    // the two apart.
    lblHeader2 = new ReturnWidgets::ClickLabel(
        QStringLiteral("Printing Format's") + QString(20, QLatin1Char(' ')) + QStringLiteral("X"), fraPrint,
        [this] { showFormats(false); });
    lblHeader2->setObjectName(QStringLiteral("lblHeader2"));
    lblHeader2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHeader2->setAutoFillBackground(true);
    QPalette hp = lblHeader2->palette();
    hp.setColor(QPalette::Window, VbColor(0xA6793E));
    lblHeader2->setPalette(hp);
    whiteLabel(lblHeader2);
    pl->addWidget(lblHeader2);
    // Letters of their own: while the panel shows, the period buttons it
    // covers are hidden, and the window's Close and Generate stay in sight.
    const char *captions[5] = {"&Excel File Version 1.8", "Generate File For &Smart - GST Portal",
                               "Generate File For Com&putax Portal", "Generate Govt &Template 1.8",
                               "Generate &IFF Format"};
    // The position in captions is the number cmdExcel_Click switches on: "Generate &IFF Format" is
    // at 4 and ends in GetIFFExcelFormat. Reordering the captions without the switch would tie
    // buttons to the wrong writer. The lambda takes i by value because the loop variable is gone
    // by the time of a click.
    for (int i = 0; i < 5; ++i) {
        cmdExcel[i] = new QPushButton(QString::fromLatin1(captions[i]), fraPrint);
        cmdExcel[i]->setObjectName(QStringLiteral("cmdExcel%1").arg(i));
        pl->addWidget(cmdExcel[i]);
        connect(cmdExcel[i], &QPushButton::clicked, this, [this, i] { cmdExcel_Click(i); });
    }
    // No writer serves the Smart - GST portal.
    cmdExcel[1]->setEnabled(false);
    fraPrint->hide();

    auto *links = new QGridLayout;
    auto *l5 = new QLabel(QStringLiteral("Excel File Download From"), this);
    l5->setObjectName(QStringLiteral("Label5"));
    whiteLabel(l5);
    lblLink = new QLabel(this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    whiteLabel(lblLink);
    ReturnWidgets::ShowTemplateLink(l5, lblLink);
    // The real folder the workbooks go to, not a Windows-style hint.
    auto *l6 = new QLabel(ReturnFiles::FolderLine(ProgramFolder::root(), gCompanyNameText, gFYCode), this);
    l6->setObjectName(QStringLiteral("Label6"));
    whiteLabel(l6);
    QLabel *l7 = makeNotice(QStringLiteral("Label7"));
    links->addWidget(l5, 0, 0);
    links->addWidget(lblLink, 1, 0);
    links->addWidget(l6, 2, 0);
    links->addWidget(l7, 0, 1, 3, 1);
    links->setColumnStretch(0, 1);
    links->setColumnStretch(1, 1);
    body()->addLayout(links);
    lbLockBooks = new QLabel(this);
    lbLockBooks->setObjectName(QStringLiteral("lbLockBooks"));
    whiteLabel(lbLockBooks);
    body()->addWidget(lbLockBooks);

    connect(cmdGenerateJSON, &QPushButton::clicked, this, &frmGSTExcelWorkbook::cmdGenerateJSON_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });

    // cmdGenerateJSON_Click compares this with "Y" exactly. It is not read again in this class, so
    // a setting changed while the window is open has no effect until the window is built anew.
    FreezeOption = Gstr1Filing::FreezeQuestionOn(gCompanyDb) ? QStringLiteral("Y") : QString();
    loadPeriod();
    // Has to come after lbLockBooks is created, since this call writes its text.
    datepickaa();
    resize(1016, 560);
    txtFromDate->setFocus();
}

void frmGSTExcelWorkbook::datepickaa()
{
    period->datepickaa();
    try {
        lbLockBooks->setText(Gstr1Filing::LockBooksText(gCompanyDb));
    } catch (const std::exception &) {
        lbLockBooks->clear();  // the line stays empty when the row can't be read
    }
}

QString frmGSTExcelWorkbook::GetCreateFolder()
{
    try {
        // The closing slash lets run put the file name straight after the folder.
        txtPathName =
            ReturnFiles::MakePeriodFolder(ProgramFolder::root(), gCompanyNameText, gFYCode, dtpToDate->date()) +
            QLatin1Char('/');
    } catch (const std::exception &e) {
        // Cleared so that the folder of an earlier run is not given back after a failure; callers
        // take an empty result as the sign to stop.
        txtPathName.clear();
        ::ShowError(e);
    }
    return txtPathName;
}

void frmGSTExcelWorkbook::cmdGenerateJSON_Click()
{
    // Without a folder there is nowhere to write, so neither the freeze question nor the panel
    // appears. The message was already shown by GetCreateFolder.
    if (GetCreateFolder().isEmpty())
        return;
    if (FreezeOption == QLatin1String("Y")) {
        // Held in a local so that the date named in the question is the date the freeze uses.
        const QDate to = dtpToDate->date();
        if (MsgBox::Show(Gstr1Filing::FreezeQuestion(to), MsgBox::vbYesNo | MsgBox::vbQuestion,
                         QStringLiteral("Freeze Data Upto To Date")) == MsgBox::vbYes) {
            // A freeze that fails is reported but does not stop the export: the panel still opens
            // afterwards.
            try {
                Gstr1Filing::FreezeUpTo(gCompanyDb, to);
            } catch (const std::exception &e) {
                ::ShowError(e);
            }
            // Runs after success and failure alike, so the lock-books line is read again from the
            // database rather than assumed.
            datepickaa();
        }
    }
    // Over the period buttons, never shorter than its six rows need (the
    // buttons' panel alone squashes them).
    QRect at = fraMonth->geometry();
    // Takes the larger height: with period buttons 120 high and a panel needing 190 it becomes
    // 190, while buttons 240 high keep 240.
    at.setHeight(std::max(at.height(), fraPrint->sizeHint().height()));
    // The panel is in no layout, so it is placed by hand at each showing. It has the same parent
    // as fraMonth, which is why that widget's geometry can be used unconverted.
    fraPrint->setGeometry(at);
    showFormats(true);
    cmdExcel[0]->setFocus();
}

void frmGSTExcelWorkbook::showFormats(bool shown)
{
    // The period buttons under the panel are hidden with it shown, so that
    // their letters (D&ec, &Sep) are not the panel's; their room is kept.
    QSizePolicy keep = fraMonth->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    fraMonth->setSizePolicy(keep);
    // Must be read before the visibility changes, because hiding a widget that holds the focus
    // takes the focus away from it. With no focused widget the answer is false.
    const bool focusInPanel = fraPrint->isAncestorOf(QApplication::focusWidget());
    fraMonth->setVisible(!shown);
    fraPrint->setVisible(shown);
    if (shown)
        fraPrint->raise();
    else if (focusInPanel)
        cmdGenerateJSON->setFocus();  // back where the panel was asked for
}

void frmGSTExcelWorkbook::cmdExcel_Click(int index)
{
    // Number 1 has no case, in line with its disabled button, and falls to the default, which does
    // nothing.
    switch (index) {
    case 0: GetGovExcelFormat(); break;
    case 2: GetCompuTaxExcelFormat(); break;
    case 3: GetGovTemplateFormat(); break;
    case 4: GetIFFExcelFormat(); break;
    default: break;
    }
}

QString frmGSTExcelWorkbook::GetGovExcelFormat()
{
    return run(int(Gstr1Filing::TemplateSet::Government), 0);
}

QString frmGSTExcelWorkbook::GetGovTemplateFormat()
{
    // Uses the same template set as GetGovExcelFormat; only the button number differs, and run
    // uses that number for nothing but the file name.
    return run(int(Gstr1Filing::TemplateSet::Government), 3);
}

QString frmGSTExcelWorkbook::GetIFFExcelFormat()
{
    return run(int(Gstr1Filing::TemplateSet::Iff), 4);
}

QString frmGSTExcelWorkbook::GetCompuTaxExcelFormat()
{
    return run(int(Gstr1Filing::TemplateSet::CompuTax), 2);
}

QString frmGSTExcelWorkbook::run(int set, int button)
{
    // The year's bounds are taken from the pickers' limits, not from a query, so a change to those
    // limits also changes what the workbook writer is told.
    Gstr1Filing::WorkbookPeriod p;
    p.from = dtpFromDate->date();
    p.to = dtpToDate->date();
    p.yearStart = dtpFromDate->minimumDate();
    p.yearEnd = dtpToDate->maximumDate();
    // The folder is made again here even after Generate, because the Get methods can be called
    // without it and the to-date may have changed since.
    const QString folder = GetCreateFolder();
    if (folder.isEmpty())
        return {};
    const QString name = Gstr1Filing::WorkbookName(button, gCompanyGSTIN, gCompanyNameText, p.to);
    const QString path = folder + name;
    // Asked before anything is written; a refusal gives the same empty result as a failure.
    if (!Gstr3b::MayReplaceFile(folder, name))
        return {};
    try {
        Gstr1Filing::WriteGstr1Workbook(gCompanyDb, p, static_cast<Gstr1Filing::TemplateSet>(set), path);
    } catch (const std::exception &e) {
        PortalCheck::ShowFailure(e);
        return {};
    }
    // Reached only when the writer did not throw, so the user is never told of a file that failed.
    ReturnFiles::TellWritten(path);
    return path;
}

void frmGSTExcelWorkbook::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (fraPrint->isVisible())
            showFormats(false);
        else
            Windows::Close(this);
        // Returns without the base class, so one Escape takes one step: the first hides the panel,
        // the next closes the window.
        return;
    }
    Gstr1PeriodWindow::keyPressEvent(event);
}
