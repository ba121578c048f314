/*
 * Builds the button row, fills grids and gives a master window its frame behaviour. The frame
 * behaviour comes from an event filter set on the window itself, which closes it on Esc and places
 * it once, at its first show event.
 */
#include "masters/MasterWindowParts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

#include "ui/grid/LynxGrid.h"

#include <algorithm>

namespace MasterWindowParts {

namespace {

class MasterFrameFilter : public QObject {
public:
    // The window is the filter's parent, so Qt deletes the filter together with the window.
    MasterFrameFilter(QWidget *window, int share) : QObject(window), m_window(window), m_share(share) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            m_window->close();
            return true;
        }
        if (event->type() == QEvent::Show && !m_placed) {
            // Set before placing, so a window the user has moved stays there when it is hidden and
            // shown again.
            m_placed = true;
            place();
        }
        return false;
    }

private:
    void place()
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(m_window->parentWidget());
        if (!sub || !sub->mdiArea() || m_share <= 0)
            return;
        // With a viewport 1000 wide and a frame 400 wide, 600 is free: share 2 gives x = 300,
        // share 3 gives 200. A frame larger than the viewport would give a negative position and
        // is held at 0.
        const QSize free = sub->mdiArea()->viewport()->size() - sub->size();
        sub->move(std::max(0, free.width() / m_share), std::max(0, free.height() / m_share));
    }

    QWidget *m_window;
    int m_share;
    bool m_placed = false;
};

}  // namespace

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QHBoxLayout *ButtonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

void FillGrid(LynxGrid *grid, const QList<QStringList> &rows)
{
    grid->setRedraw(false);
    grid->Clear();
    for (const QStringList &cells : rows) {
        // value(0) gives an empty text for a row without cells, where an index would be out of
        // range.
        const int n = grid->AddItem(cells.value(0));
        for (int c = 1; c < cells.size(); ++c)
            grid->setCellText(n, c, cells[c]);
    }
    grid->setRedraw(true);
    grid->Refresh();
    grid->ColForceFit();
}

void InstallMasterFrame(QWidget *window, int share)
{
    window->installEventFilter(new MasterFrameFilter(window, share));
}

}  // namespace MasterWindowParts
