#include "gst/frmGSTSummary.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/GstSummaryOutputs.h"
#include "gst/ReturnFiles.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmGSTSummary)

namespace frmGSTSummaryParts {

// The list's column widths in twips (hidden columns 0).
const int kWidths[9] = {4000, 2000, 1700, 1700, 1700, 1700, 1900, 0, 0};

PeriodVariant summaryPeriod()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = false;
    v.toCopiesOnLeave = false;
    v.enterInPickers = true;
    return v;
}

QLineEdit *totalBox(QWidget *parent, int index, bool blue)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QStringLiteral("txtV%1").arg(index + 1));
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight);
    b->setStyleSheet(blue ? QStringLiteral("background-color:#3EB3DF; color:#FFFFFF; font-weight:bold;")
                          : QStringLiteral("background-color:#808080; color:#FFFFFF; font-weight:bold;"));
    return b;
}

}  // namespace frmGSTSummaryParts

frmGSTSummary::frmGSTSummary(QWidget *parent) : QWidget(parent)
{
    using namespace frmGSTSummaryParts;
    setObjectName(QStringLiteral("frmGSTSummary"));
    setWindowTitle(QStringLiteral("GST SUMMARY     "));
    auto *main = new QVBoxLayout(this);

    auto *strip = new QHBoxLayout;
    lblHeader = RegisterWindowHelpers::MakeHeader(this, QStringLiteral("GST SUMMARY"));
    strip->addWidget(lblHeader);
    period = new PeriodPanel(summaryPeriod(), this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    period->lblFromDate->setText(QStringLiteral("From : "));
    period->lblToDate->setText(QStringLiteral("To : "));
    strip->addWidget(period);
    cmdOK = period->cmdOK;
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    strip->addWidget(cmdClose, 0, Qt::AlignBottom);
    strip->addWidget(cmdPrint, 0, Qt::AlignBottom);
    strip->addStretch(1);
    main->addLayout(strip);

    auto *middle = new QHBoxLayout;
    lv1 = new QTreeWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setRootIsDecorated(false);
    lv1->setUniformRowHeights(true);
    lv1->setTextElideMode(Qt::ElideNone);
    lv1->setHeaderLabels(GstSummary::Headers());
    QFont listFont(QStringLiteral("Calibri"));
    listFont.setPointSize(12);
    lv1->setFont(listFont);
    for (int c = 0; c < 9; ++c) {
        if (kWidths[c] == 0)
            lv1->setColumnHidden(c, true);
        else
            lv1->setColumnWidth(c, kWidths[c] / 15);
        if (c >= 1 && c <= 6)
            lv1->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    middle->addWidget(lv1, 1);

    fraPrint = new QFrame(this);
    fraPrint->setObjectName(QStringLiteral("fraPrint"));
    fraPrint->setFrameShape(QFrame::StyledPanel);
    // The formats run in one row under the list: the panel takes a line of
    // height, never the width the list's captions need.
    auto *panel = new QHBoxLayout(fraPrint);
    panel->setContentsMargins(6, 2, 6, 2);
    auto *title = panel;
    lblHeader2 = new QLabel(QStringLiteral("Printing Format's"), fraPrint);
    lblHeader2->setObjectName(QStringLiteral("lblHeader2"));
    lblHeader2->setStyleSheet(QStringLiteral("font-weight:bold;"));
    cmdClosePanel = new QPushButton(QStringLiteral("X"), fraPrint);
    cmdClosePanel->setObjectName(QStringLiteral("cmdClosePanel"));
    cmdClosePanel->setFixedWidth(28);
    cmdClosePanel->setToolTip(QStringLiteral("Hide the panel (Esc)"));
    title->addWidget(lblHeader2);
    const char *captions[5] = {"&Print", "&Generate Excel File", "&Open File Location", "Send &Email To Tax Consultant",
                               "&Generate PDF File"};
    for (int i = 0; i < 5; ++i) {
        cmdExcel[i] = new QPushButton(QLatin1String(captions[i]), fraPrint);
        cmdExcel[i]->setObjectName(QStringLiteral("cmdExcel%1").arg(i));
        panel->addWidget(cmdExcel[i]);
        connect(cmdExcel[i], &QPushButton::clicked, this, [this, i] { cmdExcel_Click(i); });
    }
    // The mail hand-over needs the mail window.
    if (!Windows::IsRegistered(QStringLiteral("frmEmail"))) {
        cmdExcel[3]->setEnabled(false);
        cmdExcel[3]->setToolTip(QStringLiteral("The mail window is not part of this installation."));
    }
    panel->addStretch(1);
    panel->addWidget(cmdClosePanel);
    auto *hiddenFrame = new QFrame(fraPrint);
    hiddenFrame->hide();
    txtPathName = new QLineEdit(hiddenFrame);
    txtPathName->setObjectName(QStringLiteral("txtPathName"));
    fraPrint->hide();
    main->addLayout(middle, 1);
    main->addWidget(fraPrint);

    auto *totals = new QGridLayout;
    const char *labels[6] = {"Total Purchase Amount", "Total Input GST + Cess", "Total Sale Amount", "Total Output GST + Cess",
                             "Balance Tax To be Paid", "Input Tax Credit (If any)"};
    for (int i = 0; i < 6; ++i) {
        totals->addWidget(new QLabel(QLatin1String(labels[i]), this), 0, i);
        txtV[i] = totalBox(this, i, i % 2 == 1);
        totals->addWidget(txtV[i], 1, i);
    }
    main->addLayout(totals);

    connect(cmdOK, &QPushButton::clicked, this, &frmGSTSummary::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmGSTSummary::cmdPrint_Click);
    connect(cmdClosePanel, &QPushButton::clicked, fraPrint, &QWidget::hide);

    resize(1120, 600);
    RegisterWindowHelpers::Stripe(lv1);
    period->setUp();
}

void frmGSTSummary::cmdOK_Click()
{
    GstSummary::Result r;
    try {
        r = GstSummary::Compute(gCompanyDb, period->dtpFromDate->date(), period->dtpToDate->date());
    } catch (const std::exception &e) {
        // The list and boxes keep the last summary.
        ShowInfoError(e);
        return;
    }
    lv1->clear();
    const QColor header(128, 0, 0);
    QList<QTreeWidgetItem *> items;
    for (const GstSummary::Row &row : r.rows) {
        auto *item = new QTreeWidgetItem(row.cells);
        for (int c = 1; c <= 6; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (row.red())
            item->setForeground(0, header);
        items << item;
    }
    lv1->addTopLevelItems(items);
    for (int i = 0; i < 6; ++i)
        txtV[i]->setText(r.boxes[i]);
    m_result = std::move(r);
    RegisterWindowHelpers::Stripe(lv1);
}

GstSummary::Result frmGSTSummary::shown() const
{
    if (m_result)
        return *m_result;
    GstSummary::Result empty;
    empty.from = period->dtpFromDate->date();
    empty.to = period->dtpToDate->date();
    return empty;
}

void frmGSTSummary::cmdPrint_Click()
{
    // The files are named after the period on screen, not the pickers' (which
    // may have moved since the last OK).
    const QString folder = GstSummaryOutputs::OutputFolder(gCompanyNameText, gFYCode, shown().to);
    QString error;
    if (!GstSummaryOutputs::MakeOutputFolder(folder, &error))
        MsgBox::Show(error + QStringLiteral("\rThe workbook and the PDF cannot be saved there."), MsgBox::vbExclamation, QString());
    txtPathName->setText(folder + QLatin1Char('/'));
    fraPrint->show();
    cmdExcel[0]->setFocus();
}

QString frmGSTSummary::outputFile(const char *extension) const
{
    QString folder = txtPathName->text();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QLatin1Char('/') +
           GstSummaryOutputs::FileStem(gCompanyGSTIN, gCompanyNameText, shown().to, Clock::today()) +
           QLatin1String(extension);
}

void frmGSTSummary::GetExportToExcel()
{
    const QString path = outputFile(".xlsx");
    try {
        GstSummaryOutputs::WriteWorkbook(path, shown());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    ReturnFiles::TellWritten(path);
}

void frmGSTSummary::GetGenratePDFFile()
{
    const QString path = outputFile(".pdf");
    GstSummaryOutputs::WritePdf(path, gCatalogDb, gCompanyDb, shown());
    m_pdfPath = path;
}

void frmGSTSummary::handToMail()
{
    if (!Windows::IsRegistered(QStringLiteral("frmEmail")))
        return;
    const GstSummaryOutputs::MailFields m = GstSummaryOutputs::Mail(gCompanyDb, shown(), m_pdfPath);
    QWidget *mail = Windows::Show(QStringLiteral("frmEmail"));
    if (!mail)
        return;
    if (m.addressRead)
        Windows::SetControlText(mail, QStringLiteral("txtToEmail"), m.to);
    Windows::SetControlText(mail, QStringLiteral("txtSubject"), m.subject);
    Windows::SetControlText(mail, QStringLiteral("txtAttachment"), m.attachment);
    Windows::SetControlText(mail, QStringLiteral("txtEntryType"), m.entryType);
}

void frmGSTSummary::cmdExcel_Click(int index)
{
    try {
        switch (index) {
        case 0: {
            GstSummaryOutputs::Stage(gCatalogDb, gCompanyDb, shown());
            ReportPrintPipeline::HandOver h;
            h.layout = GstSummaryOutputs::LayoutName();
            h.zoom = 115;
            ReportPrintPipeline::Show(h);
            break;
        }
        case 1:
            GetExportToExcel();
            break;
        case 2:
            UrlOpener::Open(QFileInfo(outputFile(".pdf")).absolutePath());
            break;
        case 3:
            GetGenratePDFFile();
            handToMail();
            break;
        case 4:
            GetGenratePDFFile();
            ReturnFiles::TellWritten(m_pdfPath);
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        MsgBox::Show(ErrorBoxText(e), MsgBox::vbOKOnly, QString());
    }
}

void frmGSTSummary::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (fraPrint->isVisible())
            fraPrint->hide();
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
