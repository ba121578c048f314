#include "app/frmCalculator.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>

#include "app/CalculatorEval.h"
#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmCalculator)

frmCalculator::frmCalculator()
{
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(QStringLiteral("Calculator"));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QStringLiteral("Calculator"), this);
    title->setStyleSheet(QStringLiteral("background:#256BAB;color:white;font-weight:bold;padding:4px;"));
    g->addWidget(title, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Expression    :   @"), this), 1, 0);
    txtType = new QLineEdit(this);
    txtType->setObjectName(QStringLiteral("txtType"));
    txtType->setMinimumWidth(793);
    g->addWidget(txtType, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Show Result    = "), this), 2, 0);
    txtResult = new QLineEdit(this);
    txtResult->setObjectName(QStringLiteral("txtResult"));
    txtResult->setMaximumWidth(233);
    g->addWidget(txtResult, 2, 1, Qt::AlignLeft);
    auto *band = new QLabel(this);
    band->setStyleSheet(QStringLiteral("background:#256BAB;"));
    band->setFixedHeight(17);
    g->addWidget(band, 3, 0, 1, 2);
    txtType->installEventFilter(this);
}

void frmCalculator::Evaluate()
{
    if (const auto v = CalculatorEval::Evaluate(txtType->text()))
        txtResult->setText(CalculatorEval::FormatValue(*v));
}

void frmCalculator::moveBy(int dx, int dy)
{
    QWidget *frame = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    if (dx < 0 && frame->x() <= 1)  // 20 twips from the left of the inside area
        return;
    frame->move(frame->x() + dx, frame->y() + dy);
}

bool frmCalculator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtType && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Evaluate();
            return true;
        case Qt::Key_Down:
            moveBy(0, 3);  // 50 twips
            return true;
        case Qt::Key_Up:
            moveBy(0, -3);
            return true;
        case Qt::Key_Left:
            moveBy(-3, 0);
            return true;
        case Qt::Key_Right:
            moveBy(3, 0);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCalculator::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
