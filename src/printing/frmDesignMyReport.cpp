#include "printing/frmDesignMyReport.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/ModVoucherUpdate.h"
#include "printing/ModVoucherUpdateDesign.h"
#include "printing/ReportDesigns.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmDesignMyReport)

namespace {
const QString kDesignSave = QStringLiteral("&Save Report Design");
}  // namespace

frmDesignMyReport::frmDesignMyReport()
{
    setObjectName(QStringLiteral("frmDesignMyReport"));
    setWindowTitle(QStringLiteral("DESIGN REPORTS"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("DESIGN REPORTS"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    outer->addWidget(lblHeader);

    auto *body = new QHBoxLayout;
    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setRowCheckBoxes(true);
    Grid->AddColumn(QStringLiteral("Show This Column"), 2800);
    Grid->AddColumn(QString(), 1000);
    Grid->setMinimumWidth(260);
    body->addWidget(Grid, 2);

    auto *right = new QVBoxLayout;
    fraList = new QFrame(this);
    fraList->setObjectName(QStringLiteral("fraList"));
    auto *lv = new QVBoxLayout(fraList);
    lv->setContentsMargins(0, 0, 0, 0);
    Grid2 = new LynxGrid(fraList);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    Grid2->AddColumn(QStringLiteral("ID"), 600);
    Grid2->AddColumn(QStringLiteral("ReportName"), 2800);
    Grid2->AddColumn(QStringLiteral("Format"), 2400);
    Grid2->AddColumn(QStringLiteral("Edit"), 700);
    Grid2->AddColumn(QStringLiteral("Delete"), 700);
    lv->addWidget(Grid2);
    right->addWidget(fraList, 1);

    fraSave = new QFrame(this);
    fraSave->setObjectName(QStringLiteral("fraSave"));
    auto *sv = new QGridLayout(fraSave);
    sv->setContentsMargins(0, 0, 0, 0);
    cboTransactionType = new QComboBox(fraSave);
    cboTransactionType->setObjectName(QStringLiteral("cboTransactionType"));
    txtReportName = new QLineEdit(fraSave);
    txtReportName->setObjectName(QStringLiteral("txtReportName"));
    txtPath = new QLineEdit(fraSave);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtReportID = new QLineEdit(fraSave);
    txtReportID->setObjectName(QStringLiteral("txtReportID"));
    txtReportID->hide();
    txtFormat = new QLineEdit(fraSave);
    txtFormat->setObjectName(QStringLiteral("txtFormat"));
    txtFormat->hide();
    Grid1 = new LynxGrid(fraSave);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->AddColumn(QStringLiteral("Original Column"), 2200, 4, 0, QString(), QString(), 4, false, 0, true, true);
    Grid1->AddColumn(QStringLiteral("Write it as"), 2200);
    Grid1->AddColumn(QStringLiteral("Column Width"), 1200);
    Grid1->AddColumn(QStringLiteral("Alignment"), 1200);
    Grid1->AddColumn(QString(), 900);
    Grid1->setAllowEdit(true);
    cmdSaveReport = new QPushButton(kDesignSave, fraSave);
    cmdSaveReport->setObjectName(QStringLiteral("cmdSaveReport"));
    sv->addWidget(new QLabel(QStringLiteral("Select Report To Customize"), fraSave), 0, 0);
    sv->addWidget(cboTransactionType, 0, 1);
    sv->addWidget(new QLabel(QStringLiteral("Unique Report Name"), fraSave), 1, 0);
    sv->addWidget(txtReportName, 1, 1);
    sv->addWidget(new QLabel(QStringLiteral("RPT File"), fraSave), 2, 0);
    sv->addWidget(txtPath, 2, 1);
    sv->addWidget(Grid1, 3, 0, 1, 2);
    sv->addWidget(cmdSaveReport, 4, 1, Qt::AlignRight);
    sv->setRowStretch(3, 1);
    right->addWidget(fraSave, 1);
    fraSave->hide();
    body->addLayout(right, 3);
    outer->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdNew = new QPushButton(QStringLiteral("&New Design"), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    connect(cmdSaveReport, &QPushButton::clicked, this, &frmDesignMyReport::cmdSaveReport_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmDesignMyReport::cmdNew_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid, &LynxGrid::RowCheckChanged, this, &frmDesignMyReport::pickerTicked);
    connect(Grid2, &LynxGrid::CellClick, this, [this](int row, int col, int &) { listClicked(row, col); });

    GridLoadRegister();
    LoadAllCboSaleRegister();
    GetLoadAllList();
    resize(980, 600);
}

void frmDesignMyReport::fillPicker(const QList<QPair<QString, QString>> &columns)
{
    const QSignalBlocker quiet(Grid);
    Grid->setRedraw(false);
    Grid->Clear();
    for (const auto &c : columns) {
        const int row = Grid->AddItem(c.first);
        Grid->setCellText(row, 1, c.second);
    }
    Grid->setRedraw(true);
    Grid->ColForceFit();
}

void frmDesignMyReport::GridLoadRegister()
{
    fillPicker(ReportDesigns::RegisterCatalogue());
}

void frmDesignMyReport::GridLoadStockReport()
{
    fillPicker(ReportDesigns::StockReportCatalogue());
}

void frmDesignMyReport::LoadAllCboSaleRegister()
{
    cboTransactionType->clear();
    cboTransactionType->addItems(ReportDesigns::RegisterKinds());
    cboTransactionType->setCurrentIndex(0);
}

void frmDesignMyReport::GetLoadAllList()
{
    try {
        const QList<ReportDesigns::DesignListRow> rows =
            gReportDesignDb.isOpen() ? ReportDesigns::ListDesigns(gReportDesignDb) : QList<ReportDesigns::DesignListRow>();
        Grid2->setRedraw(false);
        Grid2->Clear();
        for (const ReportDesigns::DesignListRow &r : rows) {
            const int row = Grid2->AddItem(QString::number(r.id));
            Grid2->setCellText(row, 1, r.name);
            Grid2->setCellText(row, 2, r.file);
            Grid2->setCellText(row, 3, QStringLiteral("Edit"));
            Grid2->setCellText(row, 4, QStringLiteral("Delete"));
        }
        Grid2->setRedraw(true);
        Grid2->ColForceFit();
    } catch (const std::exception &e) {
        Grid2->setRedraw(true);
        ShowError(e);
    }
}

void frmDesignMyReport::cmdNew_Click()
{
    GridLoadRegister();
    LoadAllCboSaleRegister();
    Grid1->setRedraw(false);
    Grid1->Clear();
    Grid1->setRedraw(true);
    txtReportName->clear();
    txtPath->clear();
    txtReportID->clear();
    txtFormat->setText(ReportDesigns::kRegisterFormat);
    cmdSaveReport->setText(kDesignSave);
    fraList->hide();
    fraSave->show();
}

// Ticking a column in the picker adds it to the chosen columns with its
// catalogue name as caption; unticking removes it.
void frmDesignMyReport::pickerTicked(int row)
{
    const QString name = Grid->CellText(row, 0);
    if (Grid->RowChecked(row)) {
        const int r = Grid1->AddItem(name);
        Grid1->setCellText(r, 1, name);
        Grid1->setCellText(r, 2, QStringLiteral("1000"));
        Grid1->setCellText(r, 3, QStringLiteral("Left"));
        Grid1->setCellText(r, 4, Grid->CellText(row, 1));
        return;
    }
    for (int r = Grid1->ItemCount() - 1; r >= 0; --r)
        if (Grid1->CellText(r, 0) == name)
            Grid1->RemoveItem(r);
}

void frmDesignMyReport::listClicked(int row, int col)
{
    if (Grid2->ItemCount() == 0 || col != 3)
        return;
    gOpenRecordID = ModVoucherUpdate::RecordIdValue(Grid2->CellText(row, 0));
    ModVoucherUpdate::LoadReportDesignForEdit();
}

void frmDesignMyReport::cmdSaveReport_Click()
{
    ReportDesigns::Design d;
    const bool update = cmdSaveReport->text() != kDesignSave;
    d.id = static_cast<qint64>(Val(txtReportID->text()));
    d.name = txtReportName->text();
    d.path = txtPath->text();
    d.kind = cboTransactionType->currentText();
    d.format = txtFormat->text().isEmpty() ? ReportDesigns::kRegisterFormat : txtFormat->text();
    for (int r = 0; r < Grid1->ItemCount(); ++r)
        d.columns.append({Grid1->CellText(r, 0), Grid1->CellText(r, 1), Grid1->CellText(r, 2), Grid1->CellText(r, 3),
                          Grid1->CellText(r, 4)});
    try {
        const ReportDesigns::SaveResult res = ReportDesigns::SaveDesign(gReportDesignDb, d, update);
        if (!res.ok) {
            MsgBox::Show(res.message, MsgBox::vbInformation, QString());
            return;
        }
        txtReportID->setText(QString::number(res.id));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    cmdSaveReport->setText(kDesignSave);
    MsgBox::Show(QStringLiteral("Repot Saved, Will be aaded to menu when you reopen the company"), MsgBox::vbInformation,
                 QString());
    {
        const QSignalBlocker quiet(Grid);
        for (int r = 0; r < Grid->ItemCount(); ++r)
            Grid->setRowChecked(r, false);
    }
    fraSave->hide();
    fraList->show();
    GetLoadAllList();
}
