#include "printing/frmBarcodeLabels.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtGui/QShortcut>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <stdexcept>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/BarcodeDrawer.h"
#include "printing/BarcodePrint.h"
#include "common/AmountText.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmDailyPurchase1)

namespace frmBarcodeLabelsParts {

const QString kFilePrefix = QStringLiteral("RPT File :");

QLineEdit *box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPushButton *button(QWidget *parent, const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel *label(QWidget *parent, const QString &caption, const char *name = nullptr)
{
    auto *l = new QLabel(caption, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QFrame *panel(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->hide();
    return f;
}

// A title label with an "X" that closes its panel on a click.
QLabel *closeTitle(QWidget *parent, const QString &caption, const char *name)
{
    auto *l = label(parent, QStringLiteral("   ") + caption + QStringLiteral("      X"), name);
    l->setStyleSheet(QStringLiteral("background:#1F3B73; color:white; font-weight:bold; padding:2px;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace frmBarcodeLabelsParts

frmDailyPurchase1::frmDailyPurchase1()
{
    using namespace frmBarcodeLabelsParts;
    setObjectName(QStringLiteral("frmDailyPurchase1"));
    setWindowTitle(QStringLiteral("PRINT BARCODE LABELS"));
    resize(1000, 660);
    auto *root = new QVBoxLayout(this);

    lblHeader = label(this, QStringLiteral("PRINT BARCODE LABELS"), "lblHeader");
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    root->addWidget(lblHeader);

    // The item filter row.
    auto *items = new QGridLayout;
    txtSearch = box(this, "txtSearch");
    txtSearch1 = box(this, "txtSearch1");
    txtSearch2 = box(this, "txtSearch2");
    txtSearch3 = box(this, "txtSearch3");
    txtSearch4 = box(this, "txtSearch4");
    txtSearch5 = box(this, "txtSearch5");
    txtSearch6 = box(this, "txtSearch6");
    const QStringList captions{QStringLiteral("Item Name"),          QStringLiteral("Co."),        QStringLiteral("Group"),
                               QStringLiteral("Barcode (Range)"),    QStringLiteral("MRP (Range)"),
                               QStringLiteral("Sale Price (Range)"), QStringLiteral("Bill No.")};
    const QList<QLineEdit *> row{txtSearch, txtSearch1, txtSearch2, txtSearch3, txtSearch4, txtSearch5, txtSearch6};
    for (int i = 0; i < row.size(); ++i) {
        items->addWidget(label(this, captions.at(i)), 0, i);
        items->addWidget(row.at(i), 1, i);
        items->setColumnStretch(i, i == 0 ? 3 : 1);
    }
    cmdSearch = button(this, QStringLiteral("Para"), "cmdSearch");
    cmdSearch2 = button(this, QStringLiteral("Items"), "cmdSearch2");
    cmdSearch->setToolTip(QStringLiteral("Batch parameters"));
    cmdSearch2->setToolTip(QStringLiteral("Select Items"));
    items->addWidget(cmdSearch, 1, 7);
    items->addWidget(cmdSearch2, 1, 8);
    root->addLayout(items);

    // Source, period, count and the grid beside the pop-up panels.
    auto *sourceRow = new QHBoxLayout;
    QLabel *printCaption = label(this, QStringLiteral("&2. Print"));
    sourceRow->addWidget(printCaption);
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    printCaption->setBuddy(cboSearch);
    cboSearch->addItems(BarcodeLabels::SourceCaptions());
    sourceRow->addWidget(cboSearch);
    period = new PeriodPanel(this);
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK = period->cmdOK;
    lblFromDate = period->findChild<QLabel *>(QStringLiteral("Label19"));
    lblToDate = period->findChild<QLabel *>(QStringLiteral("Label20"));
    sourceRow->addWidget(period);
    lblCount = label(this, QString(), "lblCount");
    lblCount->setMinimumWidth(110);
    sourceRow->addWidget(lblCount);
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    sourceRow->addWidget(chkSelectAll);
    sourceRow->addStretch(1);
    root->addLayout(sourceRow);
    // Why a load listed nothing: shown only then.
    lblHint = label(this, QString(), "lblHint");
    lblHint->setWordWrap(true);
    lblHint->setStyleSheet(QStringLiteral("color:#800000;"));
    lblHint->hide();
    root->addWidget(lblHint);

    auto *middle = new QHBoxLayout;
    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    middle->addWidget(Grid, 1);

    auto *side = new QVBoxLayout;
    // Batch parameters.
    fraSearch = panel(this, "fraSearch");
    {
        auto *g = new QGridLayout(fraSearch);
        lblClose2 = label(fraSearch, QStringLiteral("X"), "lblClose2");
        lblClose2->setCursor(Qt::PointingHandCursor);
        g->addWidget(lblClose2, 0, 1, Qt::AlignRight);
        txtSearch7 = box(fraSearch, "txtSearch7");
        txtSearch8 = box(fraSearch, "txtSearch8");
        txtSearch9 = box(fraSearch, "txtSearch9");
        txtSearch10 = box(fraSearch, "txtSearch10");
        txtSearch11 = box(fraSearch, "txtSearch11");
        const QList<QLineEdit *> params{txtSearch7, txtSearch8, txtSearch9, txtSearch10, txtSearch11};
        for (int i = 0; i < 5; ++i) {
            lblParameter[i] = label(fraSearch, QStringLiteral("Para 1"));
            lblParameter[i]->setObjectName(QStringLiteral("lblParameter%1").arg(i));
            g->addWidget(lblParameter[i], i + 1, 0);
            g->addWidget(params.at(i), i + 1, 1);
        }
        cmdSearch1 = button(fraSearch, QStringLiteral("&Search"), "cmdSearch1");
        g->addWidget(cmdSearch1, 6, 1);
    }
    side->addWidget(fraSearch);
    // Item choice.
    fraSelectAccounts = panel(this, "fraSelectAccounts");
    {
        auto *v = new QVBoxLayout(fraSelectAccounts);
        lblClose1 = closeTitle(fraSelectAccounts, QStringLiteral("Select Items"), "lblClose1");
        v->addWidget(lblClose1);
        Lv2 = new QTreeWidget(fraSelectAccounts);
        Lv2->setObjectName(QStringLiteral("Lv2"));
        Lv2->setRootIsDecorated(false);
        Lv2->setHeaderLabels({QStringLiteral("ItemName"), QStringLiteral("ID")});
        Lv2->setColumnWidth(0, 200);
        Lv2->setMinimumHeight(200);
        v->addWidget(Lv2, 1);
        auto *h = new QHBoxLayout;
        lblSelectAll = label(fraSelectAccounts, QStringLiteral("Select All"), "lblSelectAll");
        lblSelectAll->setCursor(Qt::PointingHandCursor);
        lblSelectAll->setStyleSheet(QStringLiteral("color:#1F3B73; text-decoration:underline;"));
        h->addWidget(lblSelectAll);
        h->addStretch(1);
        cmdContinue = button(fraSelectAccounts, QStringLiteral("&Search"), "cmdContinue");
        h->addWidget(cmdContinue);
        v->addLayout(h);
    }
    side->addWidget(fraSelectAccounts, 1);
    // Print options.
    fraPrint = panel(this, "fraPrint");
    {
        auto *v = new QVBoxLayout(fraPrint);
        Label12 = closeTitle(fraPrint, QStringLiteral("PRINT BARCODE OPTIONS"), "Label12");
        v->addWidget(Label12);
        v->addWidget(label(fraPrint, QStringLiteral("Select Formats :")));
        cboFormat = new QComboBox(fraPrint);
        cboFormat->setObjectName(QStringLiteral("cboFormat"));
        v->addWidget(cboFormat);
        lblReportFileName = label(fraPrint, QStringLiteral("Report File: "), "lblReportFileName");
        lblReportFileName->setWordWrap(true);
        lblReportFileName->setMaximumWidth(280);
        v->addWidget(lblReportFileName);
        cmdPreview = button(fraPrint, QStringLiteral("Pre&view Barcode Labels"), "cmdPreview");
        v->addWidget(cmdPreview);
        auto *h = new QHBoxLayout;
        cmdEdit[0] = button(fraPrint, QStringLiteral("Design"), "cmdEdit0");
        cmdEdit[1] = button(fraPrint, QStringLiteral("Edit File"), "cmdEdit1");
        h->addWidget(cmdEdit[0]);
        h->addWidget(cmdEdit[1]);
        v->addLayout(h);
    }
    side->addWidget(fraPrint);
    side->addStretch(0);
    middle->addLayout(side);
    root->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(label(this, QStringLiteral("No of Barcodes to Keep Blank")));
    txtBlank = box(this, "txtBlank");
    txtBlank->setMaximumWidth(80);
    bottom->addWidget(txtBlank);
    picBarcodeImage = label(this, QString(), "picBarcodeImage");
    picBarcodeImage->setFixedSize(BarcodeDrawer::kPictureWidth, BarcodeDrawer::kPictureHeight);
    bottom->addWidget(picBarcodeImage);
    bottom->addStretch(1);
    cmdMyPrint = button(this, QStringLiteral("&Print"), "cmdMyPrint");
    cmdClose = button(this, QStringLiteral("&Close"), "cmdClose");
    bottom->addWidget(cmdMyPrint);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);

    // Grid: ten columns, a tick box per row, only "Qty" editable.
    Grid->setRedraw(false);
    const QStringList cols = BarcodeLabels::ColumnCaptions();
    const int widths[] = {4000, 1200, 900, 900, 900, 0, 1400, 1400, 1400, 1400};
    const int aligns[] = {4, 4, 5, 6, 6, 6, 4, 4, 4, 4};
    for (int i = 0; i < cols.size(); ++i) {
        const bool locked = i != BarcodeLabels::ColQty && i != BarcodeLabels::ColTax && i < BarcodeLabels::ColBatchId;
        const bool visible = i < BarcodeLabels::ColBatchId;
        Grid->AddColumn(cols.at(i), float(widths[i]), aligns[i], 0, QString(), QString(), 4, false, 0, visible, locked);
    }
    Grid->setRowCheckBoxes(true);
    Grid->setAllowEdit(true);
    Grid->setAllowColumnSort(true);
    Grid->setShowRowNumbers(true);
    Grid->setThemeStyle(5);
    Grid->setRedraw(true);
    // The grid has no width of its own before the window shows: the columns
    // are fitted whenever its width is known or changes.
    Grid->setKeepColumnsFitted(true);

    // Wiring.
    connect(cmdOK, &QPushButton::clicked, this, &frmDailyPurchase1::cmdOK_Click);
    connect(cmdSearch1, &QPushButton::clicked, this, &frmDailyPurchase1::cmdSearch1_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmDailyPurchase1::cmdContinue_Click);
    connect(cmdMyPrint, &QPushButton::clicked, this, &frmDailyPurchase1::cmdMyPrint_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmDailyPurchase1::cmdPreview_Click);
    connect(cmdEdit[0], &QPushButton::clicked, this, [this] { cmdEdit_Click(0); });
    connect(cmdEdit[1], &QPushButton::clicked, this, [this] { cmdEdit_Click(1); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { fraSearch->setVisible(fraSearch->isHidden()); });
    connect(cmdSearch2, &QPushButton::clicked, this, [this] {
        if (fraSelectAccounts->isVisible()) {
            fraSelectAccounts->hide();
        } else {
            fraSelectAccounts->show();
            LvLoadAllItem();
        }
    });
    connect(chkSelectAll, &QCheckBox::clicked, this, &frmDailyPurchase1::chkSelectAll_Click);
    connect(cboFormat, &QComboBox::currentTextChanged, this, &frmDailyPurchase1::Getformatlocation);
    connect(Grid, &LynxGrid::RowCheckChanged, this, &frmDailyPurchase1::GetTotalCount);
    connect(Grid, &LynxGrid::KeyDown, this, [this](int &, int &) { GetTotalCount(); });
    // The edit is stored after this event: count once it is in the cell too.
    // A "Qty" written that the print refuses is told beside the cell, which
    // keeps the text once its editor goes.
    connect(Grid, &LynxGrid::AfterEdit, this, [this](int, int col, QString &text, bool &) {
        if (col == BarcodeLabels::ColQty)
            if (const QString why = AmountText::Refusal({BarcodeLabels::QtyRule(text)}); !why.isEmpty())
                AmountBox::TellAt(Grid->viewport(), Grid->editBox()->geometry(), why);
        GetTotalCount();
        QTimer::singleShot(0, this, &frmDailyPurchase1::GetTotalCount);
    });
    // A "Qty" being typed tells at once what the print refuses, as an amount
    // box with the count's rule does.
    connect(Grid->editBox(), &QLineEdit::textEdited, this, [this](const QString &t) {
        if (Grid->Col() != BarcodeLabels::ColQty)
            return;
        if (const QString why = AmountBox::EditRefusal(t, BarcodeLabels::QtyRule()); !why.isEmpty())
            AmountBox::Tell(Grid->editBox(), why);
    });
    AmountBox::Attach(txtBlank, BarcodePrint::BlankRule());
    for (QWidget *w : std::initializer_list<QWidget *>{cboSearch, txtSearch, txtSearch1, txtSearch2, txtSearch3, txtSearch4,
                                                       txtSearch5, lblClose1, lblClose2, Label12, lblSelectAll, cboFormat})
        w->installEventFilter(this);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Windows::Close(this); });

    // Set-up.
    cboSearch->setCurrentIndex(0);
    GetBatchField();
    loadformat();
    period->datepickaa();
    period->maxdaterecord();
}

BarcodeLabels::Source frmDailyPurchase1::source() const
{
    const int i = cboSearch->currentIndex();
    return static_cast<BarcodeLabels::Source>(i < 0 ? 0 : i);
}

BarcodeLabels::LabelFilter frmDailyPurchase1::filter() const
{
    BarcodeLabels::LabelFilter f;
    f.itemName = txtSearch->text();
    f.company = txtSearch1->text();
    f.group = txtSearch2->text();
    f.barcode = txtSearch3->text();
    f.mrp = txtSearch4->text();
    f.salePrice = txtSearch5->text();
    f.billNo = txtSearch6->text();
    f.batchNo = txtSearch7->text();
    f.params = {txtSearch8->text(), txtSearch9->text(), txtSearch10->text(), txtSearch11->text()};
    f.from = period->fromDate();
    f.to = period->toDate();
    for (const QString &id : SelectedItemIDs.split(QLatin1Char(','), Qt::SkipEmptyParts))
        f.selectedItemIds << id.toLongLong();
    return f;
}

void frmDailyPurchase1::LoadGrid()
{
    const BarcodeLabels::LabelFilter f = filter();
    if (!BarcodeLabels::ParseBarcodeRule(f.barcode)) {
        MsgBox::Show(QStringLiteral("Enter Valid Barcode Range"), MsgBox::vbInformation, QStringLiteral("e.g 1000-10005"));
        txtSearch3->setFocus();
        return;
    }
    QList<BarcodeLabels::LabelRow> rows;
    try {
        rows = BarcodeLabels::LoadLabelRows(gCompanyDb, source(), f);
    } catch (const std::exception &e) {
        ShowError(e);  // the old rows stay
        return;
    }
    fillGrid(rows);
    // Rows come in as the Select All box stands, so the count follows the
    // list instead of staying at the last count until the box is clicked.
    if (chkSelectAll->isChecked())
        for (int r = 0; r < Grid->ItemCount(); ++r)
            Grid->setRowChecked(r, true);
    QString hint;
    if (rows.isEmpty()) {
        try {
            hint = BarcodeLabels::EmptyListHint(gCompanyDb, f);
        } catch (const std::exception &) {
            // no hint beats a second message
        }
    }
    lblHint->setText(hint);
    lblHint->setVisible(!hint.isEmpty());
    GetTotalCount();
}

void frmDailyPurchase1::fillGrid(const QList<BarcodeLabels::LabelRow> &rows)
{
    Grid->setRedraw(false);
    Grid->Clear();
    for (const auto &r : rows) {
        const int at = Grid->AddItem(r.cells[0]);
        for (int c = 1; c < BarcodeLabels::ColumnCount; ++c)
            Grid->setCellText(at, c, r.cells[static_cast<size_t>(c)]);
    }
    Grid->setRedraw(true);
    Grid->Refresh();
    Grid->ColForceFit();
}

void frmDailyPurchase1::GetBatchField()
{
    BarcodeLabels::ParameterFields p;
    try {
        p = BarcodeLabels::ReadParameterFields(gCompanyDb);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    ParameterFieldCount = p.defined ? p.count : 0;
    const QList<QLineEdit *> boxes{txtSearch7, txtSearch8, txtSearch9, txtSearch10, txtSearch11};
    for (int i = 0; i < 5; ++i) {
        lblParameter[i]->setVisible(p.defined);
        if (p.defined)
            lblParameter[i]->setText(p.captions[static_cast<size_t>(i)]);
        if (ParameterFieldCount >= 1 && ParameterFieldCount <= 5)
            boxes.at(i)->setVisible(i < ParameterFieldCount);
    }
    cmdSearch->setVisible(ParameterFieldCount != 0);
}

void frmDailyPurchase1::GetTotalCount()
{
    QStringList ticked;
    for (int r = 0; r < Grid->ItemCount(); ++r)
        if (Grid->RowChecked(r))
            ticked << Grid->CellText(r, BarcodeLabels::ColQty);
    lblCount->setText(BarcodeLabels::LabelCountText(BarcodeLabels::LabelCount(ticked)));
}

void frmDailyPurchase1::LvLoadAllItem()
{
    Lv2->clear();
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT ItemName, ItemID FROM Items ORDER BY ItemName"));
        while (q.next()) {
            auto *it = new QTreeWidgetItem(Lv2, {q.value(0).toString(), q.value(1).toString()});
            it->setCheckState(0, Qt::Unchecked);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmDailyPurchase1::loadformat()
{
    cboFormat->blockSignals(true);
    cboFormat->clear();
    try {
        for (const auto &f : BarcodePrint::LabelFormats(gCatalogDb))
            cboFormat->addItem(f.name);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    cboFormat->setCurrentIndex(cboFormat->count() > 0 ? 0 : -1);
    cboFormat->blockSignals(false);
    Getformatlocation();
}

void frmDailyPurchase1::Getformatlocation()
{
    try {
        const QString file = BarcodePrint::FormatLayoutFile(gCatalogDb, cboFormat->currentText());
        if (!file.isEmpty())
            lblReportFileName->setText(frmBarcodeLabelsParts::kFilePrefix + file);
    } catch (...) {
        // the label keeps its text
    }
}

void frmDailyPurchase1::cmdOK_Click()
{
    SelectedItemIDs.clear();
    LoadGrid();
}

void frmDailyPurchase1::cmdSearch1_Click()
{
    LoadGrid();
}

void frmDailyPurchase1::cmdContinue_Click()
{
    QStringList ids;
    for (int i = 0; i < Lv2->topLevelItemCount(); ++i)
        if (Lv2->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << Lv2->topLevelItem(i)->text(1);
    SelectedItemIDs = ids.join(QLatin1Char(','));
    LoadGrid();
    fraSelectAccounts->hide();
}

void frmDailyPurchase1::chkSelectAll_Click()
{
    const bool on = chkSelectAll->isChecked();
    for (int r = 0; r < Grid->ItemCount(); ++r)
        Grid->setRowChecked(r, on);
    GetTotalCount();
}

void frmDailyPurchase1::cmdMyPrint_Click()
{
    BarcodePrint::PrintRun run;
    run.blankText = txtBlank->text();
    run.companyName = gCompanyName;
    run.barFolder = ProgramFolder::path(QStringLiteral("Bar"));
    QList<int> gridRows;  // the grid row of each ticked row
    for (int r = 0; r < Grid->ItemCount(); ++r) {
        if (!Grid->RowChecked(r))
            continue;
        BarcodeLabels::LabelRow row;
        for (int c = 0; c < BarcodeLabels::ColumnCount; ++c)
            row.cells[static_cast<size_t>(c)] = Grid->CellText(r, c);
        run.ticked << row;
        gridRows << r;
    }
    // A count the print can't take is named, with the cursor put back in
    // its box or its cell; nothing is printed.
    if (const std::optional<BarcodePrint::PrintRefusal> refused = BarcodePrint::RefusedPrint(run)) {
        MsgBox::Show(refused->message, MsgBox::vbInformation, QString());
        if (refused->row < 0) {
            txtBlank->setFocus();
        } else {
            const int r = gridRows.at(refused->row);
            Grid->setRow(r);
            Grid->setCol(BarcodeLabels::ColQty);
            Grid->setFocus();
            Grid->ForceCellEdit(r, BarcodeLabels::ColQty);
        }
        return;
    }
    try {
        BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb, run);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    if (!run.ticked.isEmpty())
        picBarcodeImage->setPixmap(QPixmap::fromImage(BarcodeDrawer::BarcodePicture(run.ticked.last().cells[BarcodeLabels::ColBarcode])));
    gPrintFormatType = QStringLiteral("Barcode");
    fraPrint->show();
    cboFormat->setFocus();
}

void frmDailyPurchase1::cmdPreview_Click()
{
    BarcodePrint::PreviewLabels(gCatalogDb, gLabelDb, cboFormat->currentText());
}

void frmDailyPurchase1::cmdEdit_Click(int index)
{
    if (index == 0) {
        if (QWidget *w = Windows::Show(QStringLiteral("frmDesign")))
            if (auto *kind = w->findChild<QComboBox *>(QStringLiteral("cboTransactionType")))
                kind->setCurrentText(QStringLiteral("Barcode"));
    } else if (index == 1) {
        // Only a layout inside Reports/ is opened.
        const QString file = BarcodePrint::FormatLayoutFile(gCatalogDb, cboFormat->currentText());
        if (!file.isEmpty() && QFileInfo(file).isFile())
            UrlOpener::Open(file);
    }
}

void frmDailyPurchase1::cboSearch_Enter()
{
    using D = BarcodeLabels::DateParts;
    const D parts = BarcodeLabels::DatePartsFor(cboSearch->currentText());
    if (parts == D::Unchanged)
        return;
    const bool from = parts == D::Both;
    const bool to = parts != D::None;
    for (QWidget *w : std::initializer_list<QWidget *>{lblFromDate, txtFromDate, dtpFromDate})
        if (w)
            w->setVisible(from);
    for (QWidget *w : std::initializer_list<QWidget *>{lblToDate, txtToDate, dtpToDate})
        if (w)
            w->setVisible(to);
    if (parts == D::None)
        cmdOK->setFocus();
    else if (parts == D::Both)
        txtFromDate->setFocus();
    else
        txtToDate->setFocus();
}

bool frmDailyPurchase1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblClose1) {
            fraSelectAccounts->hide();
            return true;
        }
        if (watched == lblClose2) {
            fraSearch->hide();
            return true;
        }
        if (watched == Label12) {
            fraPrint->hide();
            return true;
        }
        if (watched == lblSelectAll) {
            for (int i = 0; i < Lv2->topLevelItemCount(); ++i)
                Lv2->topLevelItem(i)->setCheckState(0, Qt::Checked);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && watched == cboSearch) {
            cboSearch_Enter();
            return true;
        }
        if (enter && watched == cboFormat) {
            Getformatlocation();
            cmdPreview->setFocus();
            return true;
        }
        const QList<QLineEdit *> row{txtSearch, txtSearch1, txtSearch2, txtSearch3, txtSearch4, txtSearch5, txtSearch6};
        const int at = static_cast<int>(row.indexOf(qobject_cast<QLineEdit *>(watched)));
        if (enter && at >= 0 && at < row.size() - 1) {
            row.at(at + 1)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmDailyPurchase1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
