/*
 * Takes the twelve month-end closing stock figures and saves them together. The constructor makes
 * one box a month, laid out by financial year but stored by calendar month, with month m at
 * m_boxes[m - 1] and in its named pointer. Lv1Load fills the boxes from the company database;
 * cmdUpdate_Click sends their texts back and, when they are refused, looks for the box to correct
 * and moves the focus there.
 */
#include "finals/frmClosingStock.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "finals/FinalAccounts.h"

GARNAVO_REGISTER_WINDOW(frmClosingStock)

frmClosingStock::frmClosingStock()
{
    setObjectName(QStringLiteral("frmClosingStock"));
    setWindowTitle(QStringLiteral("CLOSING STOCK VALUES"));
    auto *root = new QVBoxLayout(this);
    lblHeader = DayBookWindowParts::Header(this, QStringLiteral("CLOSING STOCK ENTRY FORM"));
    root->addWidget(lblHeader);

    auto *frame = new QGroupBox(QStringLiteral("Closing Stock at the end of"), this);
    fraClosingStockInformation = new QFrame(frame);
    fraClosingStockInformation->setObjectName(QStringLiteral("fraClosingStockInformation"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(fraClosingStockInformation);
    auto *grid = new QGridLayout(fraClosingStockInformation);
    // Calendar order, so that month - 1 finds the window's own pointer for the box made in the
    // loop. Reordering this list would put a box under another month's name.
    QLineEdit **named[12] = {&txtJanuary, &txtFebruary, &txtMarch,     &txtApril,   &txtMay,      &txtJune,
                             &txtJuly,    &txtAugust,   &txtSeptember, &txtOctober, &txtNovember, &txtDecember};
    QWidget *previous = nullptr;
    // April to September on the left, October to March on the right.
    for (int k = 0; k < 12; ++k) {
        // Turns the screen position into a calendar month: k = 0 gives 4 (April), k = 8 gives 11 %
        // 12 + 1 = 12 (December), k = 9 gives 12 % 12 + 1 = 1 (January) and k = 11 gives 3
        // (March).
        const int month = (k + 3) % 12 + 1;
        const QString name = FinalAccounts::MonthName(month);
        auto *box = new QLineEdit(fraClosingStockInformation);
        box->setObjectName(QStringLiteral("txt") + name);
        box->setAlignment(Qt::AlignRight);
        box->setMinimumWidth(140);
        box->installEventFilter(this);
        *named[month - 1] = box;
        m_boxes[size_t(month - 1)] = box;
        // k = 5 (September) ends the left half at row 5, column 0; k = 6 (October) starts the
        // right half at row 0, column 2. The box goes one column after its label.
        const int row = k % 6, column = k < 6 ? 0 : 2;
        grid->addWidget(new QLabel(name, fraClosingStockInformation), row, column);
        grid->addWidget(box, row, column + 1);
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    root->addWidget(frame);

    auto *bottom = new QHBoxLayout;
    lblAutofill = new QLabel(QStringLiteral("Get Closing Stock Figures Automatically"), this);
    lblAutofill->setObjectName(QStringLiteral("lblAutofill"));
    cmdUpdate = new QPushButton(QStringLiteral("&Update"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(lblAutofill, 1);
    bottom->addWidget(cmdUpdate);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);
    setTabOrder(previous, cmdUpdate);
    setTabOrder(cmdUpdate, cmdClose);

    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // Comes after the loop because it writes through m_boxes, which holds null pointers until
    // then.
    Lv1Load();
    txtApril->setFocus();
}

QLineEdit *frmClosingStock::monthBox(int month) const
{
    return month >= 1 && month <= 12 ? m_boxes[size_t(month - 1)] : nullptr;
}

void frmClosingStock::Lv1Load()
{
    try {
        const FinalAccounts::MonthFigures figures = FinalAccounts::ReadClosingStockValues(gCompanyDb);
        // A month without a stored figure leaves its box as it is, so a repeated load does not
        // clear text typed there.
        for (int m = 1; m <= 12; ++m)
            if (figures[size_t(m - 1)])
                m_boxes[size_t(m - 1)]->setText(PlainNumber(*figures[size_t(m - 1)]));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

bool frmClosingStock::cmdUpdate_Click()
{
    FinalAccounts::MonthTexts texts;
    for (int m = 1; m <= 12; ++m)
        texts[size_t(m - 1)] = m_boxes[size_t(m - 1)]->text();
    try {
        const QString refusal = FinalAccounts::UpdateClosingStockValues(gCompanyDb, texts);
        if (!refusal.isEmpty()) {
            MsgBox::Show(refusal, MsgBox::vbInformation);
            for (int m = 1; m <= 12; ++m) {
                double v = 0;
                // Looks for the first month, from January on, whose text does not parse and whose
                // name is in the refusal. If April and June are both bad and the refusal names
                // June, April is passed over. When no month meets both tests this loop moves no
                // focus.
                if (!FinalAccounts::ParseClosingStockFigure(texts[size_t(m - 1)], &v) &&
                    refusal.contains(FinalAccounts::MonthName(m))) {
                    m_boxes[size_t(m - 1)]->setFocus();
                    break;
                }
            }
            return false;
        }
        MsgBox::Show(QStringLiteral("Closing Stock Values Updated"), MsgBox::vbInformation, QStringLiteral(""));
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

void frmClosingStock::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmClosingStock::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            // Queued so that it runs after the mouse press that gave the focus, which would
            // otherwise set the cursor and drop the selection.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter moves on as Tab does: March hands over to Update.
                focusNextChild();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
