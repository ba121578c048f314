/*
 * Turns the current row of a list into an opened voucher. OpenVouchersFrom ties both the Enter
 * key, through an event filter, and the double-click signal to OpenSelectedVoucher. That function
 * must put the row's id into the global gOpenRecordID before it calls OpenVoucherForEdit, which is
 * passed no id.
 */
#include "orders/RegisterWindowHelpers.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>

#include "common/VoucherOpeners.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"

namespace RegisterWindowHelpers {

namespace register_window_helpers {

// Enter on a list opens its selected voucher; every other key goes on.
class EnterOpens : public QObject {
public:
    // The list is also the filter's parent and deletes it, so nobody else has to own it.
    explicit EnterOpens(QTreeWidget *list) : QObject(list), m_list(list) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                OpenSelectedVoucher(m_list);
                // True ends the key press here even when no voucher was opened.
                return true;
            }
        }
        return false;
    }

private:
    QTreeWidget *m_list;
};

}  // namespace register_window_helpers

QLabel *MakeHeader(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    l->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; font-size:14pt; padding:4px;"));
    return l;
}

void Stripe(QTreeWidget *list)
{
    SetListStripes(list, nullptr, 0xFFFFFFu, 0xF3F3EDu);
}

bool OpenSelectedVoucher(QTreeWidget *list)
{
    if (list->topLevelItemCount() == 0 || !list->currentItem())
        return false;
    gOpenRecordID = static_cast<qint64>(Val(list->currentItem()->text(0)));
    return OpenVoucherForEdit();
}

void OpenVouchersFrom(QTreeWidget *list)
{
    // Call this once per list: a second call would add another double-click connection.
    list->installEventFilter(new register_window_helpers::EnterOpens(list));
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, list, [list] { OpenSelectedVoucher(list); });
}

}  // namespace RegisterWindowHelpers
