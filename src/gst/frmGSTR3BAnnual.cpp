/*
 * Builds a two-sided window and runs one job from each side. The left button computes the year
 * from the company database, writes it as an .xlsx under Temp and hands it to the user; the right
 * one checks the length of the GSTIN, then lists the status rows fetched for it. Both jobs read
 * company and year from the program's globals when clicked, and neither needs the other to have
 * run. Exceptions of the workbook job end in an error box and an empty path, while the status job
 * learns of a failure from the result it gets back.
 */
#include "gst/frmGSTR3BAnnual.h"

#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "gst/Gstr3bAnnual.h"
#include "gst/Gstr3bStatement.h"
#include "gst/Gstr3bStatus.h"
#include "gst/SectionFiles.h"

GARNAVO_REGISTER_WINDOW(frmGSTR3BAnnual)

frmGSTR3BAnnual::frmGSTR3BAnnual()
{
    setObjectName(QStringLiteral("frmGSTR3BAnnual"));
    setWindowTitle(QStringLiteral("GSTR-1"));
    auto *root = new QGridLayout(this);
    // Hands the label back so that making, styling and storing it fit in one expression; grow is
    // added to the current point size, and 0 changes the weight alone.
    auto bold = [](QLabel *l, int grow = 0) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + grow);
        l->setFont(f);
        return l;
    };

    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("fraMonth"));
    left->setFrameShape(QFrame::StyledPanel);
    auto *ll = new QVBoxLayout(left);
    lblHeader = bold(new QLabel(QStringLiteral("CREATE GSTR-3B ANNUAL SUMMARY"), this), 2);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    // The caption is composed once here, whereas the two actions read the year globals afresh at
    // each run.
    lblFinancial = bold(new QLabel(QStringLiteral("Financial Year : ") + gFYStartYear + QStringLiteral(" - ") + gFYEndYear, left));
    lblFinancial->setObjectName(QStringLiteral("lblFinancial"));
    cmdGenerateJSON = new QPushButton(QStringLiteral("Create GSTR-3B Annual Summary Excel File"), left);
    cmdGenerateJSON->setObjectName(QStringLiteral("cmdGenerateJSON"));
    Label2 = new QLabel(QStringLiteral("Step of rewrite books to be taken only under guidance of technical engineer. if you "
                                       "are not sure about the outcome of this step, then do not proceed with this."),
                        left);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    ll->addWidget(lblFinancial);
    ll->addWidget(cmdGenerateJSON);
    ll->addWidget(Label2);
    ll->addStretch(1);

    lblHeader1 = bold(new QLabel(QStringLiteral("GST-3B Return Filling Status "), this), 2);
    lblHeader1->setObjectName(QStringLiteral("lblHeader1"));
    cmdShow = new QPushButton(QStringLiteral("&Show"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    LvStatus = new QTreeWidget(this);
    LvStatus->setObjectName(QStringLiteral("LvStatus"));
    LvStatus->setRootIsDecorated(false);
    LvStatus->setHeaderLabels(Gstr3b::StatusHeadings());
    LvStatus->setColumnWidth(0, 176);
    LvStatus->setColumnWidth(1, 182);
    LvStatus->setColumnWidth(2, 188);
    // Column 4 carries the key of each status row: out of sight, but still readable from the
    // item's text.
    LvStatus->setColumnHidden(4, true);
    SetListStripes(LvStatus, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    root->addWidget(lblHeader, 0, 0);
    // The frame spans rows 1 and 2, so its lower end lies level with the Close button.
    root->addWidget(left, 1, 0, 2, 1);
    root->addWidget(lblHeader1, 0, 1);
    root->addWidget(cmdShow, 0, 2);
    root->addWidget(LvStatus, 1, 1, 1, 2);
    root->addWidget(cmdClose, 2, 2);
    root->setColumnStretch(1, 1);
    root->setRowStretch(1, 1);
    // The two headings stand side by side in large type: a wide gap keeps
    // them from reading as one line.
    root->setHorizontalSpacing(3 * lblHeader->fontMetrics().averageCharWidth());

    connect(cmdGenerateJSON, &QPushButton::clicked, this, &frmGSTR3BAnnual::GetGenerateExcelFile);
    connect(cmdShow, &QPushButton::clicked, this, &frmGSTR3BAnnual::cmdShow_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    resize(900, 480);
}

QString frmGSTR3BAnnual::GetGenerateExcelFile()
{
    const QString folder = ProgramFolder::path(QStringLiteral("Temp"));
    // With years "2023" and "2024" the name ends in "2023-2024.xlsx". The same company and year
    // give the same path, so a second run aims at the file of the first.
    const QString path = QDir(folder).filePath(QStringLiteral("GSTR-3B Summary ") + Gstr3b::SafeNamePart(gCompanyGSTIN) +
                                               QLatin1Char(' ') + gFYStartYear + QLatin1Char('-') + gFYEndYear +
                                               QStringLiteral(".xlsx"));
    try {
        // Figures and header are read before the folder is touched, so an exception from either
        // leaves no new folder or workbook behind.
        const Gstr3bAnnual::Summary summary = Gstr3bAnnual::Compute(gCompanyDb);
        const Gstr3bAnnual::Header header = Gstr3bAnnual::ReadHeader(gCompanyDb, gCompanyName, gCompanyGSTIN, gFYStart, gFYEnd);
        // MakeFolder answers with a bool; throwing turns that into the same error box and empty
        // result as the other failures.
        if (!Gstr3b::MakeFolder(folder))
            throw std::runtime_error(QStringLiteral("The folder %1 could not be made.").arg(folder).toStdString());
        Gstr3bAnnual::WriteWorkbook(path, header, summary);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return {};
    }
    // Reached only when WriteWorkbook came back without throwing, so a failed run opens nothing.
    SectionFiles::OpenForUser(path);
    return path;
}

void frmGSTR3BAnnual::cmdShow_Click()
{
    // Length is the whole test: 14 characters stop here with the message, 15 go on to the
    // provider.
    if (gCompanyGSTIN.isEmpty() || gCompanyGSTIN.size() != 15) {
        MsgBox::Show(QStringLiteral("GST No. is not Valid"), MsgBox::vbInformation, QStringLiteral(""));
        return;
    }
    GetGST3BStatus();
}

void frmGSTR3BAnnual::GetGST3BStatus()
{
    // Emptied before the fetch, so rows of an earlier run never mix with the new ones, even when
    // the fetch fails.
    LvStatus->clear();
    const Gstr3b::StatusFill fill = Gstr3b::FetchStatus(gCompanyGSTIN, gFYStartYear, gFYEndYear);
    // Passing the list as parent appends the item and gives the tree ownership. The order of the
    // five texts must follow the column order, with the key last in the hidden column.
    for (const Gstr3b::StatusRow &r : fill.rows)
        new QTreeWidgetItem(LvStatus, {r.period, r.status, r.filedOn, r.arn, r.key});
    // Tested after the rows are in, so whatever arrived before a failure stays visible beside the
    // message.
    if (!fill.ok)
        ShowWebFailure(fill.error, fill.cancelled);
}

// Esc is consumed here; other keys go on to QWidget, whose default handling ignores them and lets
// them travel to a parent.
void frmGSTR3BAnnual::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
