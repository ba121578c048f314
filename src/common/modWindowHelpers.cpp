#include "common/modWindowHelpers.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMultiHash>
#include <QtSql/QSqlQuery>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiSubWindow>
#include <QtGui/QKeySequence>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <stdexcept>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"
#include "common/globals.h"

bool CloseOpenPickList()
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    // A drop-down list's pop-up is a child of its box; the box closes it so
    // that its own state follows.
    for (QWidget *p = popup->parentWidget(); p; p = p->parentWidget())
        if (auto *box = qobject_cast<QComboBox *>(p)) {
            box->hidePopup();
            return true;
        }
    popup->close();
    return true;
}

bool AskCancelEntry()
{
    return MsgBox::Show(QStringLiteral("Do You Want to Cancel Entry?"),
                        MsgBox::vbYesNo | MsgBox::vbQuestion | MsgBox::vbDefaultButton2) == MsgBox::vbYes;
}

QColor VbColor(unsigned int bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

void SetFocusColor(QWidget *textBox, bool hasFocus)
{
    if (!textBox)
        return;
    QPalette pal = textBox->palette();
    pal.setColor(QPalette::Base, hasFocus ? QColor(255, 255, 255) : QColor(243, 247, 254));
    textBox->setPalette(pal);
}

void SelectAllText(QWidget *textBox)
{
    if (auto *le = qobject_cast<QLineEdit *>(textBox)) {
        le->selectAll();
        // The press that brought the focus goes on to the box and puts its
        // caret where it fell, undoing the selection.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            QPointer<QLineEdit> held = le;
            QTimer::singleShot(0, le, [held] {
                if (held && held->hasFocus())
                    held->selectAll();
            });
        }
    }
    else if (auto *te = qobject_cast<QTextEdit *>(textBox))
        te->selectAll();
    else if (auto *pe = qobject_cast<QPlainTextEdit *>(textBox))
        pe->selectAll();
}

void SetListStripes(QAbstractItemView *list, QWidget *pictureBox, const QColor &colour1, const QColor &colour2)
{
    Q_UNUSED(pictureBox);
    if (!list)
        return;
    // Icon and plain list modes are not row views: no stripes there.
    if (auto *lv = qobject_cast<QListView *>(list); lv && lv->viewMode() == QListView::IconMode) {
        list->setAlternatingRowColors(false);
        list->viewport()->update();
        return;
    }
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, colour1);
    pal.setColor(QPalette::AlternateBase, colour2);
    list->setPalette(pal);
    list->setAlternatingRowColors(true);
    list->viewport()->update();
}

void WriteListWorkbook(const QString &path, const QStringList &headings, const QList<QStringList> &rows, ListCells cells)
{
    XlsxBook book(path);
    XlsxCellStyle date;
    date.numFormat = "dd-mmm-yy";
    // Row 2 stays empty; the items follow from row 3, over as many sheets
    // as they need, each under the headings.
    XlsxListSheets sheets(book, 2, [&](XlsxBook &b) {
        for (int i = 0; i < headings.size(); ++i)
            b.text(1, i + 1, headings.at(i));
    });
    for (int k = 0; k < rows.size(); ++k) {
        const int row = sheets.next();
        for (int j = 0; j < rows.at(k).size(); ++j) {
            const QString &text = rows.at(k).at(j);
            if (cells == ListCells::Text) {
                book.text(row, j + 1, text);
                continue;
            }
            const QDate d = text.size() == 10 ? QDate::fromString(text, QStringLiteral("dd-MM-yyyy")) : QDate();
            if (d.isValid())
                book.date(row, j + 1, d, date);
            else
                book.entry(row, j + 1, text);
        }
    }
    book.close();
}

QString ExportRowsToExcel(const QStringList &headings, const QList<QStringList> &rows, ListCells cells)
{
    try {
        const QString path = ProgramFolder::NewTempFile(QStringLiteral("List"));
        WriteListWorkbook(path, headings, rows, cells);
        UrlOpener::Open(path);
        return path;
    } catch (const std::exception &e) {
        ShowError(e);
        return QString();
    }
}

QString ExportListToExcel(QAbstractItemView *list, ListCells cells)
{
    if (!list || !list->model())
        return QString();
    const QAbstractItemModel *m = list->model();
    QStringList headings;
    for (int c = 0; c < m->columnCount(); ++c)
        headings << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QList<QStringList> rows;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m->columnCount(); ++c)
            row << m->index(r, c).data(Qt::DisplayRole).toString();
        rows << row;
    }
    return ExportRowsToExcel(headings, rows, cells);
}

// ---- Colour theme ----

namespace {

int component(const QVariant &v, bool nullIsZero)
{
    if (v.isNull() || v.toString().trimmed().isEmpty()) {
        if (nullIsZero)
            return 0;
        throw std::runtime_error("Invalid use of Null");
    }
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error("Type mismatch");
    return qBound(0, qRound(d), 255);
}

QWidget *findNamed(QWidget *window, const QStringList &names)
{
    for (const QString &n : names)
        if (auto *w = window->findChild<QWidget *>(n))
            return w;
    return nullptr;
}

void setBack(QWidget *w, const QColor &c)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void setText(QWidget *w, const QColor &c, bool bold)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

}  // namespace

QColor DefaultShortcutColour(int n)
{
    return (n == 0 || n == 20 || n == 22 || n == 23) ? QColor(0, 64, 128) : QColor(0, 0, 0);
}

ColorTheme ReadColorTheme(const Db &catalogDb)
{
    ColorTheme t;
    t.background = QColor(243, 240, 240);
    QSqlQuery q = catalogDb.query(QStringLiteral("SELECT ON11, OM10, OM11, OM12, OM13, OM14, OM15, ON10 FROM Path"));
    if (!q.next())
        return t;
    if (q.value(0).toInt() != 1)
        return t;
    t.custom = true;
    t.background = QColor(component(q.value(1), false), component(q.value(2), false), component(q.value(3), false));
    t.text = QColor(component(q.value(4), true), component(q.value(5), true), component(q.value(6), true));
    t.bold = q.value(7).toInt() == 1;
    return t;
}

void ApplyColorThemeTo(QWidget *window, const Db &catalogDb)
{
    if (!window)
        return;
    try {
        const ColorTheme t = ReadColorTheme(catalogDb);
        setBack(findNamed(window, {QStringLiteral("PicSideBar")}), t.background);
        setBack(findNamed(window, {QStringLiteral("lbl1_0"), QStringLiteral("lbl1")}), t.background);
        setBack(findNamed(window, {QStringLiteral("lblTime")}), t.background);
        for (int n = 0; n < 24; ++n) {
            QWidget *l = findNamed(window, {QStringLiteral("lblShortcut_%1").arg(n), QStringLiteral("lblShortcut(%1)").arg(n)});
            setText(l, t.custom ? t.text : DefaultShortcutColour(n), t.custom && t.bold);
        }
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void ApplyColorTheme()
{
    ApplyColorThemeTo(gMainWindow, gCatalogDb);
}

void SelectTabButton(QWidget *selected, QWidget *other)
{
    if (selected)
        selected->setStyleSheet(QStringLiteral("background:#3E79A6; color:white;"));
    if (other)
        other->setStyleSheet(QStringLiteral("background:#FEFFF2; color:#3E79A6;"));
}

namespace window_helpers_drop {

// Opens the box's list when the keyboard walk reaches the box, once the
// focus change has settled and only while the box still has the focus and
// no other list is open (a list opened while another one closes would keep
// the whole program's input). Enter or Tab in the open list takes the entry
// and goes on as Enter in the box would, so the open list costs no extra
// key; Shift+Tab takes it and steps back; Esc closes the list only.
// The window a control is in: an MDI child's own widget, or the top.
QWidget *WindowScopeOf(QWidget *control)
{
    for (QWidget *p = control; p; p = p->parentWidget())
        if (p->parentWidget() && qobject_cast<QMdiSubWindow *>(p->parentWidget()))
            return p;
    return control->window();
}

// Set while FocusWithoutList gives the box the focus.
const char *const kQuietFocus = "garnavoQuietFocus";

class DropOnFocus : public QObject {
public:
    DropOnFocus(QComboBox *box, double widthFactor, std::function<bool()> mayOpen)
        : QObject(box), m_box(box), m_view(box->view()), m_factor(widthFactor), m_mayOpen(std::move(mayOpen))
    {
        box->installEventFilter(this);
        m_view->installEventFilter(this);
        boxes().insert(box, this);
        watchFocusOrigins();
    }
    ~DropOnFocus() override { boxes().remove(m_box, this); }

    static bool Drops(const QWidget *w) { return boxes().contains(w); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // The focus a window opens with is not the walk's.
            const bool opening = m_box->property("openingFocus").toBool();
            m_box->setProperty("openingFocus", QVariant());
            if (!opening && reason != Qt::PopupFocusReason && reason != Qt::MouseFocusReason &&
                reason != Qt::ActiveWindowFocusReason && !m_box->property(kQuietFocus).toBool())
                QTimer::singleShot(0, m_box, [this] { open(); });
        } else if (watched == m_view && event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Escape) {
                m_box->hidePopup();
                return true;
            }
            // An access key closes the list and presses what it shows, as
            // it does while the list is closed.
            const bool letter = (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) || (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9);
            if (letter && (k->modifiers() & Qt::AltModifier) && !(k->modifiers() & Qt::ControlModifier)) {
                m_box->hidePopup();
                PressAccessKey(m_box, k->key());
                return true;
            }
            const bool back = k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab || back) {
                const QModelIndex picked = m_view->currentIndex();
                if (picked.isValid())
                    m_box->setCurrentIndex(picked.row());
                m_box->hidePopup();
                QKeyEvent next(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Return,
                               back ? Qt::ShiftModifier : Qt::NoModifier);
                QApplication::sendEvent(m_box, &next);
                return true;
            }
        }
        return false;
    }

private:
    // The boxes that drop their lists, each with its rule.
    static QMultiHash<const QWidget *, DropOnFocus *> &boxes()
    {
        static QMultiHash<const QWidget *, DropOnFocus *> all;
        return all;
    }
    // The walk comes to a box from another control of its window; the
    // focus that comes with the window (an MDI window given the front
    // back, a dialog closing) comes from nowhere or from another window,
    // whatever reason it carries. Told before the list would open, by one
    // handler of the program's focus changes for all the boxes.
    static void watchFocusOrigins()
    {
        static QPointer<QObject> watcher;
        if (watcher || !qApp)
            return;
        watcher = new QObject(qApp);
        connect(qApp, &QApplication::focusChanged, watcher, [](QWidget *old, QWidget *now) {
            if (!now)
                return;
            const auto rules = boxes().equal_range(now);
            for (auto r = rules.first; r != rules.second; ++r)
                (*r)->m_cameWithWindow = !old || WindowScopeOf(old) != WindowScopeOf(now);
        });
    }
    void open()
    {
        if (m_cameWithWindow || !m_box->isVisible() || !m_box->isEnabled() || !m_box->hasFocus() || m_box->count() == 0 ||
            QApplication::activePopupWidget() || (m_mayOpen && !m_mayOpen()))
            return;
        if (m_factor > 1.0)
            m_view->setMinimumWidth(static_cast<int>(m_box->width() * m_factor));
        m_box->showPopup();
    }
    QComboBox *m_box;
    QAbstractItemView *m_view;  // taken once: asking the box for it while its list is made recurses
    double m_factor;
    std::function<bool()> m_mayOpen;
    bool m_cameWithWindow = false;  // the last focus came from outside the box's window
};

}  // namespace window_helpers_drop

namespace {
class OpenLineKeys : public QObject {
public:
    OpenLineKeys(QTreeWidget *list, std::function<void(int)> open) : QObject(list), m_list(list), m_open(std::move(open)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        const bool opens = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space ||
                           k->key() == Qt::Key_F2;
        if (!opens || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || k->isAutoRepeat())
            return false;
        QTreeWidgetItem *item = m_list->currentItem();
        if (!item)
            return false;
        m_open(m_list->indexOfTopLevelItem(item));
        return true;
    }

private:
    QTreeWidget *m_list;
    std::function<void(int)> m_open;
};
}  // namespace

void OpenLineOnKeysAndDoubleClick(QTreeWidget *list, std::function<void(int row)> open)
{
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, list,
                     [list, open](QTreeWidgetItem *item) { open(list->indexOfTopLevelItem(item)); });
    list->installEventFilter(new OpenLineKeys(list, open));
}

namespace {
void layoutOrder(QLayout *layout, QList<QWidget *> &out);

void itemOrder(QLayoutItem *item, QList<QWidget *> &out)
{
    if (QLayout *l = item->layout()) {
        layoutOrder(l, out);
        return;
    }
    QWidget *w = item->widget();
    if (!w)
        return;
    if (w->focusPolicy() & Qt::TabFocus)
        out << w;
    if (w->layout() && !qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QComboBox *>(w))
        layoutOrder(w->layout(), out);
}

void layoutOrder(QLayout *layout, QList<QWidget *> &out)
{
    QList<std::pair<std::pair<int, int>, QLayoutItem *>> items;
    auto *grid = qobject_cast<QGridLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        int row = 0, column = i, rowSpan = 1, columnSpan = 1;
        if (grid)
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        items.push_back({{row, column}, layout->itemAt(i)});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &i : items)
        itemOrder(i.second, out);
}
}  // namespace

void TabOrderFollowsLayout(QWidget *window)
{
    if (!window->layout())
        return;
    QList<QWidget *> order;
    layoutOrder(window->layout(), order);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool PressAccessKey(QWidget *from, int key)
{
    if (!from)
        return false;
    QWidget *scope = window_helpers_drop::WindowScopeOf(from);
    const QKeySequence wanted(int(Qt::AltModifier) | key);
    for (QWidget *w : scope->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->isWindow())
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && QKeySequence::mnemonic(b->text()) == wanted) {
            b->setFocus(Qt::ShortcutFocusReason);
            b->click();
            return true;
        }
        if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy() && l->buddy()->isEnabled() &&
                                                  QKeySequence::mnemonic(l->text()) == wanted) {
            l->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}

void DropListOnFocus(QComboBox *box, double widthFactor, std::function<bool()> mayOpen)
{
    if (box)
        new window_helpers_drop::DropOnFocus(box, widthFactor, std::move(mayOpen));
}

bool DropsListOnFocus(const QWidget *box)
{
    return window_helpers_drop::DropOnFocus::Drops(box);
}

void FocusWithoutList(QComboBox *box)
{
    if (!box)
        return;
    // The focus event comes within setFocus when the window is active; in
    // a window not active it comes with the window, which opens no list.
    box->setProperty(window_helpers_drop::kQuietFocus, true);
    box->setFocus();
    box->setProperty(window_helpers_drop::kQuietFocus, QVariant());
}
