/*
 * Builds and wires the parts that register windows have in common. Event filters turn Enter on a
 * list and a click on a pop-up's title into actions, and both ways of opening a voucher end in
 * OpenSelectedVoucher, which passes the record on through the global gOpenRecordID. The search
 * pop-up is created hidden; placing, toggling and Esc are separate calls for the window to make.
 * The designer is reached by name through the window registry, so nothing here depends on its
 * class.
 */
#include "ui/controls/register/RegisterWindowHelpers.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"

namespace RegisterWindowHelpers {

namespace register_window_helpers {

// Enter on a list opens its selected voucher; every other key goes on.
class EnterOpens : public QObject {
public:
    // The filter is a child of the list it watches, so it lives exactly as long as m_list is
    // valid.
    explicit EnterOpens(QTreeWidget *list) : QObject(list), m_list(list) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                OpenSelectedVoucher(m_list);
                // The key is used up even when no voucher was opened, so the list does not act on
                // it as well.
                return true;
            }
        }
        return false;
    }

private:
    QTreeWidget *m_list;
};

// A click on a pop-up's title band hides the pop-up.
class ClickHides : public QObject {
public:
    // Owned by the title; since MakePanelTitle makes the title a child of the panel, m_panel
    // outlives the filter.
    ClickHides(QLabel *title, QWidget *panel) : QObject(title), m_title(title), m_panel(panel) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_title && event->type() == QEvent::MouseButtonRelease) {
            m_panel->hide();
            return true;
        }
        return false;
    }

private:
    QLabel *m_title;
    QWidget *m_panel;
};

}  // namespace register_window_helpers

const char *const kRegisterDesigner = "frmDesignMyReport";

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
    // Without a current row there is no item to read, and gOpenRecordID keeps its old value.
    if (list->topLevelItemCount() == 0 || !list->currentItem())
        return false;
    // The number must be set before the next call, which takes no argument.
    gOpenRecordID = static_cast<qint64>(Val(list->currentItem()->text(0)));
    return OpenVoucherForEdit();
}

void OpenVouchersFrom(QTreeWidget *list)
{
    list->installEventFilter(new register_window_helpers::EnterOpens(list));
    // The list as context object ends the connection with the list, so the captured pointer cannot
    // outlast it.
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, list, [list] { OpenSelectedVoucher(list); });
}

QLabel *MakePanelTitle(QWidget *panel, const char *objectName, const QString &text)
{
    auto *l = new QLabel(text, panel);
    l->setObjectName(QString::fromLatin1(objectName));
    l->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; padding:4px;"));
    l->installEventFilter(new register_window_helpers::ClickHides(l, panel));
    return l;
}

SearchPanel MakeSearchPanel(QWidget *window, const char *titleName, const std::array<QStringList, 3> &modes,
                            const std::array<QString, 3> &chosen)
{
    SearchPanel p;
    p.frame = new QFrame(window);
    p.frame->setObjectName(QStringLiteral("fraSearch"));
    p.frame->setFrameShape(QFrame::Box);
    p.frame->setAutoFillBackground(true);
    auto *fl = new QGridLayout(p.frame);
    p.title = MakePanelTitle(p.frame, titleName,
                             QStringLiteral("                      SEARCH OPTIONS                       X"));
    fl->addWidget(p.title, 0, 0, 1, 2);
    // Row 0 holds the title and row 4 the button, so the three pairs take rows 1 to 3.
    for (std::size_t i = 0; i < 3; ++i) {
        // The first pair has no number: cboSearch, then cboSearch1 and cboSearch2.
        const QString suffix = i == 0 ? QString() : QString::number(i);
        p.modes[i] = new QComboBox(p.frame);
        p.modes[i]->setObjectName(QStringLiteral("cboSearch") + suffix);
        p.modes[i]->addItems(modes[i]);
        // The items must be in already: a text that is not among them leaves the first one chosen.
        p.modes[i]->setCurrentText(chosen[i]);
        p.texts[i] = new QLineEdit(p.frame);
        p.texts[i]->setObjectName(QStringLiteral("txtSearch") + suffix);
        fl->addWidget(p.modes[i], int(i) + 1, 0);
        fl->addWidget(p.texts[i], int(i) + 1, 1);
    }
    p.search = new QPushButton(QStringLiteral("&Search"), p.frame);
    p.search->setObjectName(QStringLiteral("cmdSearch1"));
    fl->addWidget(p.search, 4, 1);
    // An explicit hide keeps the panel from appearing together with its window.
    p.frame->hide();
    return p;
}

void PlaceSearchPanel(QWidget *window, QWidget *panel, const QWidget *list)
{
    // At least 425 by 169, but the window has the last word: one 400 wide cuts the panel to 392,
    // and the position below then stays at the left limit of 4.
    const QSize want =
        panel->sizeHint().expandedTo(QSize(6375 / 15, 2535 / 15)).boundedTo(window->size() - QSize(8, 8));
    panel->resize(want);
    // The list's top is counted in its parent's coordinates, so list and panel need parents with
    // the same origin.
    panel->move(qMax(4, window->width() - want.width() - 12), qMax(4, list->geometry().top() + 4));
}

void TogglePanel(QWidget *panel, QWidget *firstBox)
{
    panel->setVisible(!panel->isVisible());
    // Asked again because a panel inside a hidden window stays invisible even after
    // setVisible(true); focus moves only to a panel really on screen.
    if (panel->isVisible()) {
        panel->raise();
        firstBox->setFocus();
    }
}

bool EscapeHidesPanelOrCloses(QWidget *window, QKeyEvent *e, std::initializer_list<QWidget *> panels)
{
    if (e->key() != Qt::Key_Escape)
        return false;
    // One Esc hides one panel, in the order given; the window closes only when none is showing.
    for (QWidget *panel : panels) {
        if (panel->isVisible()) {
            panel->hide();
            return true;
        }
    }
    Windows::Close(window);
    return true;
}

void EnableDesignButton(QPushButton *cmdDesign)
{
    cmdDesign->setEnabled(Windows::IsRegistered(QString::fromLatin1(kRegisterDesigner)));
}

void OpenRegisterDesigner()
{
    const QString designer = QString::fromLatin1(kRegisterDesigner);
    // Checked here as well, since the button's state dates from the last EnableDesignButton call.
    if (!Windows::IsRegistered(designer))
        return;
    // An exception from showing the designer or from the call is reported here instead of passing
    // on into Qt's event handling.
    try {
        Windows::Call(Windows::Show(designer), "DesignRegister");
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

}  // namespace RegisterWindowHelpers
