/*
 * Lays out the menu window and turns a chosen row into an action. Each row's text goes into column
 * 0 of the tree and its code into the hidden column 1, where LoadReport reads it back. Enter,
 * caught by eventFilter, and a double-click both lead to LoadReport, which asks the dispatch
 * function for an action and runs it. Esc and the "X" band close the window through
 * Windows::Close.
 */
#include "gst/GstMenuWindow.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/WindowRegistry.h"
#include "common/modWindowHelpers.h"

namespace {
// &H00DFB33E, the bands' colour.
const unsigned int kGstMenuBand = 0xDFB33E;

QLabel *gstMenuBand(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    // A label does not paint its palette's window colour unless this is set; without it the white
    // text would have no band behind it.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, VbColor(kGstMenuBand));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(14);
    l->setFont(f);
    l->setContentsMargins(8, 4, 8, 4);
    return l;
}
}  // namespace

// The rows are read only during construction, while the dispatch function is kept for the window's
// life. It must hold a callable, as LoadReport calls it without a test.
GstMenuWindow::GstMenuWindow(const char *objectName, const QString &caption, const QString &header,
                             const QList<GstReturnMenus::Row> &rows, Dispatch dispatch)
    : m_dispatch(std::move(dispatch))
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    Label10 = gstMenuBand(this, "Label10", header);
    Label9 = gstMenuBand(this, "Label9", QStringLiteral("X"));
    Label9->setCursor(Qt::PointingHandCursor);
    Label9->setToolTip(QStringLiteral("Close"));
    // A QLabel has no clicked signal, so the window watches its mouse events instead.
    Label9->installEventFilter(this);
    top->addWidget(Label10, 1);
    top->addWidget(Label9);
    root->addLayout(top);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setColumnCount(2);
    Lv1->setHeaderHidden(true);
    Lv1->setRootIsDecorated(false);
    Lv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lv1->setSelectionMode(QAbstractItemView::SingleSelection);
    Lv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setBold(true);
    f.setPointSizeF(12.3);
    Lv1->setFont(f);
    // The tree handles key presses itself while it has the focus, so Enter must be caught before
    // it gets there.
    Lv1->installEventFilter(this);
    root->addWidget(Lv1, 1);

    Label1 = gstMenuBand(this, "Label1", QString());
    Label1->setFixedHeight(12);
    root->addWidget(Label1);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();

    l1Load(rows);
    // Column 1 is as wide as the list (the code column never shows): an
    // entry shows whole, a heading's rule of dashes is cut at the right edge
    // of a narrow window instead of calling for a sideways scroll.
    Lv1->setColumnHidden(1, true);
    Lv1->header()->setStretchLastSection(false);
    Lv1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Lv1->setTextElideMode(Qt::ElideNone);
    SetListStripes(Lv1, Picture1, 0xFFFFFF, 0xF3F3ED);
    // The item the signal carries is not used: the mouse press has already made its row current,
    // and LoadReport reads the current row.
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { LoadReport(); });
    // Starts on the second row (index 1) when the list has one.
    if (Lv1->topLevelItemCount() > 1)
        Lv1->setCurrentItem(Lv1->topLevelItem(1));
    resize(980, 640);
}

void GstMenuWindow::l1Load(const QList<GstReturnMenus::Row> &rows)
{
    for (const GstReturnMenus::Row &r : rows) {
        // Passing the tree as parent appends the item and makes the tree its owner.
        auto *item = new QTreeWidgetItem(Lv1);
        item->setText(0, r.text);
        item->setText(1, r.code);
    }
}

// Nothing runs when no row is current, when the row's code reads as 0, or when dispatch knows no
// action for the code.
void GstMenuWindow::LoadReport()
{
    QTreeWidgetItem *item = Lv1->currentItem();
    if (!item)
        return;
    const int code = GstReturnMenus::CodeValue(item->text(1));
    if (code == 0)
        return;
    if (const auto action = m_dispatch(code))
        GstReturnMenus::Run(*action);
}

void GstMenuWindow::keyPressEvent(QKeyEvent *event)
{
    // Qt passes a key press on to the parent when the focused child ignores it, which is how Esc
    // typed in a child arrives here.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool GstMenuWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key, Key_Enter the one on the number pad.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            LoadReport();
            return true;
        }
    }
    // The button is not looked at, so releasing any mouse button on the band closes the window.
    if (watched == Label9 && event->type() == QEvent::MouseButtonRelease) {
        Windows::Close(this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
