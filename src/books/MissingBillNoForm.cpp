/*
 * Builds one window in two variants, picked by the Series value, that lists the numbers absent
 * from a range of sale bills or receipts. The constructor lays out the controls, and those for the
 * sale type exist only in the sale variant. OK passes the two range texts through CheckRange, has
 * MissingBillNumbers search the company database gCompanyDb and puts the result in the list and
 * the count box. In the sale variant the id in the hidden txtSaleTypeID links the chosen name to
 * the search. The key handlers move the focus on Enter, screen what is typed as a number and close
 * the window on Escape.
 */
#include "books/MissingBillNoForm.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "books/MissingBillNumbers.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"

GARNAVO_REGISTER_WINDOW(frmMissingSaleBillNo)
GARNAVO_REGISTER_WINDOW(frmMissingRectNo)

MissingBillNoForm::MissingBillNoForm(Series series) : m_series(series)
{
    const bool sale = series == Series::SaleBills;
    auto *root = new QVBoxLayout(this);
    lblHeader = DayBookWindowParts::Header(this, sale ? QStringLiteral("FIND MISSING SALE BILL")
                                                      : QStringLiteral("FIND MISSING RECEIPT NO."));
    root->addWidget(lblHeader);

    auto *boxes = new QGridLayout;
    // Running grid row, since the sale variant has one line more: the From box lands in row 1 for
    // sale bills and in row 0 for receipts.
    int row = 0;
    if (sale) {
        cboSaleType = new QComboBox(this);
        cboSaleType->setObjectName(QStringLiteral("cboSaleType"));
        cboSaleType->setEditable(true);
        cboSaleType->setMinimumWidth(220);
        cboSaleType->installEventFilter(this);
        boxes->addWidget(new QLabel(QStringLiteral("Select Sale Type"), this), row, 0);
        boxes->addWidget(cboSaleType, row++, 1);
        txtSaleTypeID = new QLineEdit(this);
        txtSaleTypeID->setObjectName(QStringLiteral("txtSaleTypeID"));
        // The box is in no layout and only stores the id. Without the explicit hide it would
        // appear together with its parent window.
        txtSaleTypeID->setVisible(false);
    }
    // Both number boxes share this window's event filter, which tells them apart by pointer.
    auto numberBox = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    txtFromBill = numberBox("txtFromBill");
    txtToBill = numberBox("txtToBill");
    boxes->addWidget(new QLabel(sale ? QStringLiteral("From Bill No.") : QStringLiteral("From Rect No."), this), row, 0);
    boxes->addWidget(txtFromBill, row++, 1);
    boxes->addWidget(new QLabel(sale ? QStringLiteral("To Bill No.") : QStringLiteral("To Rect No."), this), row, 0);
    boxes->addWidget(txtToBill, row++, 1);
    cmdOK = DayBookWindowParts::Button(this, "cmdOK", QStringLiteral("&OK"));
    cmdClose = DayBookWindowParts::Button(this, "cmdClose", QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    boxes->addLayout(buttons, row++, 1);
    // The empty third column takes the spare width, so the boxes stay at the left when the window
    // is widened.
    boxes->setColumnStretch(2, 1);
    root->addLayout(boxes);

    lv1 = new QListWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setViewMode(QListView::IconMode);
    lv1->setFlow(QListView::LeftToRight);
    lv1->setWrapping(true);
    lv1->setResizeMode(QListView::Adjust);
    // Static keeps the user from dragging the numbers out of their grid cells.
    lv1->setMovement(QListView::Static);
    lv1->setGridSize(QSize(80, 24));
    root->addWidget(lv1, 1);

    frmpb = new QFrame(this);
    frmpb->setObjectName(QStringLiteral("frmpb"));
    auto *pb = new QHBoxLayout(frmpb);
    progress = new QProgressBar(frmpb);
    progress->setObjectName(QStringLiteral("progress"));
    pb->addWidget(progress);
    frmpb->setVisible(false);
    root->addWidget(frmpb);

    auto *count = new QHBoxLayout;
    t1 = new QLineEdit(this);
    t1->setObjectName(QStringLiteral("t1"));
    t1->setReadOnly(true);
    t1->setMaximumWidth(120);
    count->addStretch(1);
    count->addWidget(new QLabel(QStringLiteral("Total Missing Bill  :"), this));
    count->addWidget(t1);
    root->addLayout(count);

    connect(cmdOK, &QPushButton::clicked, this, &MissingBillNoForm::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    if (sale) {
        cboAllSaleType();
        // A name typed or chosen takes effect when the box is left.
        connect(cboSaleType->lineEdit(), &QLineEdit::editingFinished, this, &MissingBillNoForm::GetSaleTypeID);
    }
    resize(620, 480);
}

// The two subclasses only choose the series and set the object name and title; the base
// constructor has built all the controls by then.
frmMissingSaleBillNo::frmMissingSaleBillNo() : MissingBillNoForm(Series::SaleBills)
{
    setObjectName(QStringLiteral("frmMissingSaleBillNo"));
    setWindowTitle(QStringLiteral("Missing Bill No."));
}

frmMissingRectNo::frmMissingRectNo() : MissingBillNoForm(Series::Receipts)
{
    setObjectName(QStringLiteral("frmMissingRectNo"));
    setWindowTitle(QStringLiteral("Missing Receipt No."));
}

// Fills the list of names and selects the first one, but stores no id; that is left to
// GetSaleTypeID. If the read fails, the error is shown and the window stays open with an empty
// list.
void MissingBillNoForm::cboAllSaleType()
{
    if (!cboSaleType)
        return;
    cboSaleType->clear();
    try {
        cboSaleType->addItems(MissingBillNumbers::SaleTypes(gCompanyDb));
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
    if (cboSaleType->count() > 0)
        cboSaleType->setCurrentIndex(0);
}

// Looks up the id for the text in the box and keeps it as decimal text in txtSaleTypeID, where
// cmdOK_Click reads it back.
void MissingBillNoForm::GetSaleTypeID()
{
    if (!cboSaleType)
        return;
    try {
        // A name that matches no sale type leaves the id in force.
        if (const auto id = MissingBillNumbers::SaleTypeId(gCompanyDb, cboSaleType->currentText()))
            txtSaleTypeID->setText(QString::number(*id));
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

void MissingBillNoForm::cmdOK_Click()
{
    MissingBillNumbers::Range range;
    // A refused range returns before anything is cleared, so the previous search's list and count
    // stay on screen.
    if (const auto refusal = MissingBillNumbers::CheckRange(txtFromBill->text(), txtToBill->text(), &range)) {
        MsgBox::Show(refusal->text, MsgBox::vbInformation, refusal->title);
        return;
    }
    const bool sale = m_series == Series::SaleBills;
    // Needed even though leaving the box also does the lookup: when the user keeps the preselected
    // first name and never enters the box, nothing else has filled the id yet.
    if (sale)
        GetSaleTypeID();
    frmpb->setVisible(true);
    lv1->clear();
    // Both ends count: 101 to 110 gives 10.
    const qint64 span = range.to - range.from + 1;
    progress->setRange(0, int(span));
    progress->setValue(0);
    // The list and the count are reset before the query, so a failed search leaves an empty list
    // and 0, not the results of an earlier range.
    t1->setText(QStringLiteral("0"));
    QList<qint64> missing;
    try {
        missing = sale ? MissingBillNumbers::MissingSaleBills(gCompanyDb, qint64(Val(txtSaleTypeID->text())), range)
                       : MissingBillNumbers::MissingReceipts(gCompanyDb, range);
    } catch (const std::exception &e) {
        frmpb->setVisible(false);
        ::ShowError(e);
        return;
    }
    // Holds back repainting while the items are added, as there may be many. Updates must be
    // switched on again afterwards, or the list would stay undrawn.
    lv1->setUpdatesEnabled(false);
    for (qint64 n : missing)
        lv1->addItem(QString::number(n) + QLatin1Char(','));
    lv1->setUpdatesEnabled(true);
    progress->setValue(int(span));
    frmpb->setVisible(false);
    t1->setText(QString::number(missing.size()));
    if (sale)
        MsgBox::Show(QStringLiteral("Find %1 Missing Bill No. ").arg(missing.size()), MsgBox::vbInformation,
                     QStringLiteral("Sale Type : ") + cboSaleType->currentText());
    else
        MsgBox::Show(QStringLiteral("Find %1 Missing Rect No. ").arg(missing.size()), MsgBox::vbInformation,
                     QLatin1String(""));
}

// Returning true swallows the key, while false lets the box handle it. Enter leads from the sale
// type to the From box, then to the To box and then to OK. Only key presses are screened here, so
// CheckRange still has to judge the whole text on OK.
bool MissingBillNoForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == cboSaleType && enter) {
            txtFromBill->setFocus();
            return true;
        }
        if (watched == txtFromBill || watched == txtToBill) {
            auto *box = static_cast<QLineEdit *>(watched);
            if (enter) {
                (box == txtFromBill ? static_cast<QWidget *>(txtToBill) : static_cast<QWidget *>(cmdOK))->setFocus();
                return true;
            }
            // Backspace and Escape are named because they can carry a control character as text,
            // which the number test below would weigh as if it were typed. Escape has to get
            // through so that it can reach keyPressEvent. Keys without text, such as the arrows,
            // add nothing to test.
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Escape || k->text().isEmpty())
                return false;
            // A character stays only while the text with it at the end still
            // reads as a number.
            double ignored;
            // With "12" in the box, "3" gives "123" and passes, while "x" gives "12x" and is
            // swallowed.
            if (!TryParseNumber(box->text() + k->text(), &ignored))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused control leaves unhandled. Escape closes the window the same
// way as the Close button.
void MissingBillNoForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
