#include "support/WindowLayoutCheck.h"

#include "common/AppKeys.h"
#include "common/globals.h"
#include "ui/controls/button/ButtonMath.h"
#include "ui/controls/button/FormTab.h"
#include "ui/controls/button/WrappingCheckBox.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

namespace WindowLayoutCheck {

namespace {

// Boxes, lists, grids, buttons, combo, check and radio boxes: the controls a
// user types into or clicks. Scroll areas that only carry other controls
// (a scrolled window, an MDI area) are containers, not inputs.
bool isInputControl(const QWidget *w)
{
    if (qobject_cast<const QScrollArea *>(w) || qobject_cast<const QMdiArea *>(w))
        return false;
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w);  // lists, grids, text boxes of many lines
}

// True when the widget is part of another input control (a combo box's line
// edit, a grid's header): the control as a whole is what is checked.
bool insideInputControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isInputControl(p))
            return true;
    return false;
}

// The contents of a scroll area (its viewport's widget): larger than what
// holds them by design.
bool isScrolledContents(const QWidget *w)
{
    const QWidget *viewport = w->parentWidget();
    const auto *scroll = viewport ? qobject_cast<const QAbstractScrollArea *>(viewport->parentWidget()) : nullptr;
    return scroll && scroll->viewport() == viewport;
}

QString describe(const QWidget *w, const QWidget *window)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QStringLiteral(" '%1'").arg(w->objectName());
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(b->text());
    else if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(l->text().left(40));
    else if (const auto *g = qobject_cast<const QGroupBox *>(w); g && !g->title().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(g->title().trimmed());
    // The nearest named container, so a nameless control can be found.
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (const auto *g = qobject_cast<const QGroupBox *>(p); g && !g->title().isEmpty())
            return text + QStringLiteral(" in \"%1\"").arg(g->title().trimmed());
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return text + QStringLiteral(" in '%1'").arg(p->objectName());
    }
    return text;
}

}  // namespace

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every fault of the window as it stands, one line each.
QStringList LayoutFaults(QWidget *window, QMdiArea *area)
{
    QStringList faults;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (!area->viewport()->rect().contains(sub->geometry()))
            faults << QStringLiteral("the window's frame %1 is larger than the MDI area %2")
                          .arg(rectText(sub->geometry()), rectText(area->viewport()->rect()));
    }
    QHash<QWidget *, QList<QWidget *>> inputsByContainer;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->isWindow() || !w->isVisible() || insideInputControl(w, window))
            continue;
        const bool input = isInputControl(w);
        if (w->width() <= 0 || w->height() <= 0) {
            if (input)
                faults << describe(w, window) + QStringLiteral(" is squashed to nothing");
            continue;
        }
        // A row squeezed below its height cannot be read or clicked, even
        // where it overlaps nothing. A control placed by hand a few pixels
        // lower than its hint is still usable: only a quarter less counts.
        if (input && w->height() * 4 < w->minimumSizeHint().height() * 3)
            faults << QStringLiteral("%1 %2 is squashed below its height %3")
                          .arg(describe(w, window), rectText(w->geometry()))
                          .arg(w->minimumSizeHint().height());
        // Scrolled contents are larger than what shows them by design; what
        // they hold is checked against them.
        if (isScrolledContents(w))
            continue;
        QWidget *parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 %2 is outside its parent %3 %4")
                          .arg(describe(w, window), rectText(w->geometry()), describe(parent, window),
                               rectText(parent->rect()));
        // Inside the window, or inside the scrolled contents that hold it.
        QWidget *root = window;
        for (QWidget *p = parent; p && p != window; p = p->parentWidget())
            if (isScrolledContents(p)) {
                root = p;
                break;
            }
        const QRect inRoot(w->mapTo(root, QPoint(0, 0)), w->size());
        if (!root->rect().contains(inRoot))
            faults << QStringLiteral("%1 %2 is outside the window %3")
                          .arg(describe(w, window), rectText(inRoot), rectText(root->rect()));
        if (input)
            inputsByContainer[parent] << w;
    }
    for (auto it = inputsByContainer.cbegin(); it != inputsByContainer.cend(); ++it) {
        const QList<QWidget *> &inputs = it.value();
        for (int i = 0; i < inputs.size(); ++i)
            for (int j = i + 1; j < inputs.size(); ++j)
                if (inputs[i]->geometry().intersects(inputs[j]->geometry()))
                    faults << QStringLiteral("%1 %2 overlaps %3 %4")
                                  .arg(describe(inputs[i], window), rectText(inputs[i]->geometry()),
                                       describe(inputs[j], window), rectText(inputs[j]->geometry()));
    }
    faults.sort();
    return faults;
}

// What the layout faults let pass because the window scrolls: a window that
// only shows its right part after a sideways scroll (an entry screen: after
// any scroll), and a list whose last column is cut off behind a sideways
// scroll bar.
QStringList ScrollFaults(QWidget *window, bool entryScreen)
{
    QStringList faults;
    for (QScrollArea *s : window->findChildren<QScrollArea *>()) {
        if (!s->isVisible() || s->widget() == nullptr)
            continue;
        if (s->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls sideways: %2 px wide in %3 px")
                          .arg(describe(s, window))
                          .arg(s->widget()->width())
                          .arg(s->viewport()->width());
        if (entryScreen && s->verticalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls up and down: %2 px high in %3 px")
                          .arg(describe(s, window))
                          .arg(s->widget()->height())
                          .arg(s->viewport()->height());
    }
    for (QAbstractScrollArea *list : window->findChildren<QAbstractScrollArea *>()) {
        if (qobject_cast<QScrollArea *>(list) || qobject_cast<QMdiArea *>(list) || !list->isVisible()
            || qobject_cast<QPlainTextEdit *>(list) || qobject_cast<QTextEdit *>(list))
            continue;
        if (list->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("the list %1 scrolls sideways: its last column is cut off").arg(describe(list, window));
    }
    faults.sort();
    return faults;
}

namespace {

// Text as it shows: a mnemonic's "&" is not drawn, "&&" draws one "&".
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// Rules drawn with dashes or underscores may be cut by design.
bool isRule(const QString &text)
{
    for (const QChar c : text)
        if (!c.isSpace() && c != QLatin1Char('-') && c != QLatin1Char('=') && c != QLatin1Char('_'))
            return false;
    return true;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// A few pixels of slack: a style's padding may give up a little before a
// letter is actually lost.
constexpr int kSlack = 2;

QString labelCut(const QLabel *l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull() || l->movie() || isRule(l->text()))
        return {};
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rich)
        return {};
    const QString text = l->buddy() ? shownText(l->text()) : l->text();
    const QFontMetrics fm(l->font());
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int indent = l->indent() < 0 ? (l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0)
                                       : l->indent();
    if (l->wordWrap()) {
        const QRect need = fm.boundingRect(QRect(0, 0, std::max(1, room.width() - indent), 100000),
                                           Qt::TextWordWrap, text);
        if (need.height() > room.height() + kSlack || need.width() > room.width() - indent + kSlack)
            return QStringLiteral("needs %1x%2 in %3x%4").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
        return {};
    }
    const int wide = widestLine(fm, text) + indent;
    const int high = fm.height() * int(text.count(QLatin1Char('\n')) + 1);
    if (wide > room.width() + kSlack || fm.height() > room.height() + kSlack + 2 || high > room.height() + fm.height() / 2 + kSlack)
        return QStringLiteral("needs %1x%2 in %3x%4").arg(wide).arg(high).arg(room.width()).arg(room.height());
    return {};
}

QString buttonCut(const QAbstractButton *b)
{
    if (b->text().isEmpty())
        return {};
    if (const auto *lv = qobject_cast<const lvButtons_H *>(b)) {
        // Captions wrap at words inside four pixels of each edge.
        const QFontMetrics fm(lv->CaptionFont());
        const QString text = lvb::CaptionDisplayText(lv->text());
        const int maxW = b->width() - 8, maxH = b->height() - 8;
        const QRect need = fm.boundingRect(QRect(0, 0, std::max(1, maxW), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        if (need.width() > maxW + kSlack || need.height() > maxH + fm.descent() + kSlack)
            return QStringLiteral("needs %1x%2 in %3x%4").arg(need.width()).arg(need.height()).arg(maxW).arg(maxH);
        return {};
    }
    const QFontMetrics fm(b->font());
    if (dynamic_cast<const WrappingCheckBox *>(b)) {
        // A check box that wraps its caption: the lines beside the
        // indicator, broken at words, within its width and height.
        const int room = b->width() - b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) -
                         b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        const QRect need = fm.boundingRect(QRect(0, 0, std::max(1, room), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic,
                                           b->text());
        if (need.width() > room + kSlack || need.height() > b->height() + kSlack)
            return QStringLiteral("needs %1x%2 in %3x%4").arg(need.width()).arg(need.height()).arg(room).arg(b->height());
        return {};
    }
    int need = widestLine(fm, shownText(b->text()));
    if (!b->icon().isNull())
        need += b->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox *>(b))
        need += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    else if (qobject_cast<const QRadioButton *>(b))
        need += b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    else
        need += 4;  // the frame of a push or tool button
    if (need > b->width() + kSlack || fm.height() > b->height() + kSlack)
        return QStringLiteral("needs %1 px in %2x%3").arg(need).arg(b->width()).arg(b->height());
    return {};
}

// Column headings narrower than their caption, in the part of the list
// that shows without scrolling.
QStringList headingCuts(const QAbstractItemView *view, const QHeaderView *header)
{
    QStringList cuts;
    const QAbstractItemModel *m = header->model();
    if (!m)
        return cuts;
    const QFontMetrics fm(header->font());
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
            continue;
        if (header->sectionViewportPosition(i) >= view->viewport()->width())
            continue;
        const QString caption = m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (caption.trimmed().isEmpty() || isRule(caption))
            continue;
        const int need = AppKeys::HeadingTextWidth(header, i) + 4;
        if (need > header->sectionSize(i) + kSlack)
            cuts << QStringLiteral("\"%1\" needs %2 px in %3").arg(caption.simplified()).arg(need).arg(header->sectionSize(i));
    }
    return cuts;
}

QString textOf(const QWidget *w)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    if (!l || !l->pixmap().isNull() || isRule(l->text()))
        return {};
    return l->text().trimmed();
}

// Where a widget's text stands in its parent: for a label, the part its
// text covers (a label is often wider than its words); for a control, all
// of it.
QRect textRect(const QWidget *w)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    if (!l || l->wordWrap())
        return w->geometry();
    const QFontMetrics fm(l->font());
    const QString text = l->text();
    const int wide = std::min(l->width(), widestLine(fm, text) + 2 * l->margin());
    const int high = std::min(l->height(), fm.height() * int(text.count(QLatin1Char('\n')) + 1));
    const QRect c = l->contentsRect();
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int x = c.left(), y = c.top();
    if (a & Qt::AlignRight)
        x = c.right() + 1 - wide;
    else if (a & Qt::AlignHCenter)
        x = c.left() + (c.width() - wide) / 2;
    if (a & Qt::AlignBottom)
        y = c.bottom() + 1 - high;
    else if (a & Qt::AlignVCenter)
        y = c.top() + (c.height() - high) / 2;
    return QRect(QPoint(x, y) + l->pos(), QSize(wide, high));
}

}  // namespace

// Captions shown cut: a label, button or group box too small for its text,
// a list heading narrower than its caption.
namespace {

// A tab bar's captions cut: a tab narrower than its text and its padding
// (the bar elides or clips it), or a tab lying beyond the bar's end.
QStringList tabCuts(const QTabBar *bar)
{
    QStringList cuts;
    const QFontMetrics fm(bar->font());
    const int pad = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).trimmed().isEmpty())
            continue;
        const QRect r = bar->tabRect(i);
        int need = fm.horizontalAdvance(shownText(bar->tabText(i))) + pad;
        if (!bar->tabIcon(i).isNull())
            need += bar->iconSize().width() + 4;
        if (need > r.width() + kSlack)
            cuts << QStringLiteral("\"%1\" needs %2 px in %3").arg(bar->tabText(i)).arg(need).arg(r.width());
        else if (r.right() > bar->width() + kSlack || r.left() < -kSlack)
            cuts << QStringLiteral("\"%1\" lies beyond the bar's end").arg(bar->tabText(i));
    }
    return cuts;
}

}  // namespace

QStringList TabCaptionFaults(QWidget *window)
{
    QStringList faults;
    if (window->windowTitle().trimmed().isEmpty())
        return faults;
    // The window's tab in the main window's strip, when it has one; else a
    // tab as the strip lays out a window's tab while it has room.
    const QString caption = FormTab::Caption(window->windowTitle());
    lvButtons_H *tab = nullptr;
    if (gMainWindow)
        for (lvButtons_H *b : gMainWindow->findChildren<lvButtons_H *>())
            if (b->objectName().startsWith(QLatin1String("cmdOpenForms(")) && b->isVisible() && b->Caption() == caption)
                tab = b;
    // Measured in the active look, the larger font, as the tab shows while
    // its window is in front.
    lvButtons_H probe(QStringLiteral("probe"), nullptr);
    FormTab::SetActive(&probe, true);
    probe.setCaption(caption);
    probe.resize(tab ? tab->width() : FormTab::Width(window->windowTitle()), FormTab::kHeight);
    if (const QString cut = buttonCut(&probe); !cut.isEmpty())
        faults << QStringLiteral("its tab \"%1\" in the main window is cut: %2").arg(window->windowTitle(), cut);
    return faults;
}

QStringList CaptionFaults(QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->isWindow() || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        QString cut;
        if (const auto *l = qobject_cast<const QLabel *>(w))
            cut = labelCut(l);
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !insideInputControl(w, window))
            cut = buttonCut(b);
        else if (const auto *g = qobject_cast<const QGroupBox *>(w); g && !g->title().trimmed().isEmpty()) {
            const int need = QFontMetrics(g->font()).horizontalAdvance(shownText(g->title())) + 12;
            if (need > g->width() + kSlack)
                cut = QStringLiteral("its title needs %1 px in %2").arg(need).arg(g->width());
        } else if (auto *grid = qobject_cast<LynxGrid *>(w); grid && grid->ColumnHeaders()) {
            for (int c = 0; c < grid->Cols(); ++c) {
                if (!grid->ColVisible(c) || grid->ColumnWidthPx(c) <= 0 ||
                    grid->ColumnLeftPx(c) + grid->RowNumberWidth() >= grid->viewport()->width())
                    continue;
                const int need = grid->HeadingNeedPx(c);
                if (need > grid->ColumnWidthPx(c) + kSlack)
                    faults << QStringLiteral("%1: the heading \"%2\" needs %3 px in %4")
                                  .arg(describe(w, window), grid->ColHeading(c).simplified())
                                  .arg(need)
                                  .arg(grid->ColumnWidthPx(c));
            }
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (const QString &c : tabCuts(bar))
                faults << QStringLiteral("%1: the tab %2").arg(describe(w, window), c);
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            QHeaderView *header = nullptr;
            if (auto *tree = qobject_cast<QTreeView *>(view); tree && !tree->isHeaderHidden())
                header = tree->header();
            else if (auto *table = qobject_cast<QTableView *>(view); table && table->horizontalHeader()->isVisible())
                header = table->horizontalHeader();
            if (header)
                for (const QString &c : headingCuts(view, header))
                    faults << QStringLiteral("%1: the heading %2").arg(describe(w, window), c);
        }
        if (!cut.isEmpty())
            faults << QStringLiteral("%1 is cut: %2").arg(describe(w, window), cut);
    }
    // Captions that run into each other: a label's text under another
    // label or a control of the same container.
    QHash<QWidget *, QList<QWidget *>> byContainer;
    for (QWidget *w : all)
        if (!w->isWindow() && w->isVisible() && w->width() > 0 && w->height() > 0 && !insideInputControl(w, window) &&
            (isInputControl(w) || (qobject_cast<QLabel *>(w) && !textOf(w).isEmpty())))
            byContainer[w->parentWidget()] << w;
    for (const QList<QWidget *> &ws : std::as_const(byContainer))
        for (int i = 0; i < ws.size(); ++i)
            for (int j = i + 1; j < ws.size(); ++j) {
                QWidget *a = ws[i], *b = ws[j];
                if (!qobject_cast<QLabel *>(a) && !qobject_cast<QLabel *>(b))
                    continue;  // two controls: the layout faults say it
                const QRect both = textRect(a).intersected(textRect(b));
                if (both.width() > kSlack && both.height() > kSlack)
                    faults << QStringLiteral("%1 runs into %2").arg(describe(a, window), describe(b, window));
            }
    faults.sort();
    return faults;
}

namespace {

// The scroll area whose viewport `w` is, or null.
QAbstractScrollArea *scrollAreaOfViewport(QWidget *w)
{
    auto *s = w ? qobject_cast<QAbstractScrollArea *>(w->parentWidget()) : nullptr;
    return s && s->viewport() == w ? s : nullptr;
}

}  // namespace

// Every shown input control must lie where the user can get at it: inside
// each container up to the window, and inside a scroll area's contents no
// farther than its scroll bars reach. A control placed below a window cut
// shorter than its rows, or beyond a scroll area that cannot scroll there,
// can be neither seen nor clicked.
QStringList ReachFaults(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible() || !isInputControl(w) || insideInputControl(w, window))
            continue;
        QRect r = w->rect();
        QWidget *c = w;
        QString why;
        // Squeezed to less than half its height (a layout given less room
        // than its rows need), a control is a line that can't be read or hit.
        const int least = w->minimumSizeHint().height();
        if (least > 0 && w->height() * 2 < least)
            why = QStringLiteral("it is squeezed to %1 px of the %2 it needs").arg(w->height()).arg(least);
        while (why.isEmpty() && c != window && c->parentWidget()) {
            QWidget *p = c->parentWidget();
            if (QAbstractScrollArea *s = scrollAreaOfViewport(p)) {
                // c is the scrolled contents: what the bars can bring into
                // the viewport is the viewport's size plus their ranges.
                const QScrollBar *h = s->horizontalScrollBar(), *v = s->verticalScrollBar();
                const int hRange = s->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : h->maximum() - h->minimum();
                const int vRange = s->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : v->maximum() - v->minimum();
                const QRect reach(0, 0, s->viewport()->width() + hRange, s->viewport()->height() + vRange);
                if (!reach.contains(r)) {
                    why = QStringLiteral("%1 in the scrolled contents, which scroll only to %2")
                              .arg(rectText(r), rectText(reach));
                    break;
                }
                r = s->rect();
                c = s;
                continue;
            }
            const QRect inP = r.translated(c->pos());
            if (!p->rect().contains(inP)) {
                why = QStringLiteral("%1 lies outside %2 %3").arg(rectText(inP), describe(p, window), rectText(p->rect()));
                break;
            }
            r = inP;
            c = p;
        }
        if (!why.isEmpty())
            faults << QStringLiteral("%1 can't be reached: %2").arg(describe(w, window), why);
    }
    faults.sort();
    return faults;
}

// A grid column given no width is a key kept beside the shown ones: it must
// show no pixel of itself (nor its ids) after any fit.
QStringList HiddenColumnFaults(QWidget *window)
{
    QStringList faults;
    for (LynxGrid *grid : window->findChildren<LynxGrid *>()) {
        if (!grid->isVisible())
            continue;
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->ColVisible(c) && grid->ColHasNoWidth(c) && grid->ColumnWidthPx(c) > 0)
                faults << QStringLiteral("%1: the hidden column %2 \"%3\" shows %4 px")
                              .arg(describe(grid, window))
                              .arg(c)
                              .arg(grid->ColHeading(c))
                              .arg(grid->ColumnWidthPx(c));
    }
    faults.sort();
    return faults;
}

QString MnemonicShownText(const QString &caption)
{
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
            shown += caption[++i];
    }
    return shown;
}

namespace {

// What is wrong with the ampersands of a caption drawn with access keys:
// a lone "&" before a blank (or at the end) draws an underlined gap
// where the "&" was meant.
QString mnemonicFault(const QString &caption)
{
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (i + 1 >= caption.size() || caption[i + 1].isSpace())
            return QStringLiteral("\"%1\" shows as \"%2\": a lone \"&\" before a blank is drawn as an underline")
                .arg(caption, MnemonicShownText(caption));
    }
    return {};
}

// A caption drawn as it stands must not show a doubled ampersand.
QString literalFault(const QString &caption)
{
    if (caption.contains(QLatin1String("&&")))
        return QStringLiteral("\"%1\" shows its \"&&\" twice").arg(caption);
    return {};
}

}  // namespace

// "&&" in a caption is one "&" on screen: labels without a buddy and window
// titles draw their text as it stands; buttons, group boxes and labels with
// a buddy draw access keys.
QStringList AmpersandFaults(QWidget *window)
{
    QStringList faults;
    if (const QString f = literalFault(window->windowTitle()); !f.isEmpty())
        faults << QStringLiteral("the window's title ") + f;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible())
            continue;
        QString f;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            const bool rich = l->textFormat() == Qt::RichText ||
                              (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (rich)
                continue;
            f = l->buddy() ? mnemonicFault(l->text()) : literalFault(l->text());
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            if (!insideInputControl(w, window))
                f = mnemonicFault(b->text());
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            f = mnemonicFault(g->title());
        }
        if (!f.isEmpty())
            faults << describe(w, window) + QLatin1Char(' ') + f;
    }
    faults.sort();
    return faults;
}

}  // namespace WindowLayoutCheck

// --- Keys and clicks --------------------------------------------------------

namespace WindowLayoutCheck {

namespace {

// A control that underlines a letter: the letter's key, the control Alt and
// the letter reach (the one the shortcut is grabbed by) and the control it
// presses or moves to.
struct Claim {
    int key = 0;
    QWidget *owner = nullptr;
    QWidget *target = nullptr;
    QString caption;
};

int mnemonicKey(const QString &caption)
{
    const QKeySequence seq = QKeySequence::mnemonic(caption);
    return seq.isEmpty() ? 0 : int(seq[0].key());
}

QString keyName(int key)
{
    return QStringLiteral("Alt+") + QKeySequence(key).toString();
}

QList<Claim> accessKeyClaims(QWidget *window)
{
    QList<Claim> claims;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible())
            continue;
        auto claim = [&](const QString &caption, QWidget *target) {
            if (const int key = mnemonicKey(caption))
                claims.push_back({key, w, target, caption});
        };
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (!insideInputControl(w, window))
                claim(b->text(), b);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->buddy())
                claim(l->text(), l->buddy());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            claim(g->title(), g);
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i))
                    claim(t->tabText(i), t);
        }
    }
    return claims;
}

// Takes every shortcut event the keys give: who it reaches is recorded,
// and nothing it would press is run.
class ShortcutCatcher : public QObject {
public:
    ShortcutCatcher() { qApp->installEventFilter(this); }
    ~ShortcutCatcher() override { qApp->removeEventFilter(this); }
    QList<QObject *> reached;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        reached << watched;
        return true;
    }
};

// The widget inside the window that the keys start from: the window's own
// focus, else its first control that takes the focus.
QWidget *keyStart(QWidget *window)
{
    // A list the window dropped as its box took the focus is closed first
    // (its own keys are another check's).
    while (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        QApplication::processEvents();
    }
    QWidget *f = QApplication::focusWidget();
    if (f && (f == window || window->isAncestorOf(f)))
        return f;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            return w;
        }
    window->setFocus(Qt::OtherFocusReason);
    return window;
}

}  // namespace

QStringList AccessKeyFaults(QWidget *window)
{
    QStringList faults;
    const QList<Claim> claims = accessKeyClaims(window);
    QMap<int, QList<Claim>> byKey;
    for (const Claim &c : claims)
        byKey[c.key] << c;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it->size() < 2)
            continue;
        QStringList who;
        for (const Claim &c : *it)
            who << QStringLiteral("\"%1\"").arg(c.caption);
        QString used;
        for (auto k = byKey.cbegin(); k != byKey.cend(); ++k)
            used += QKeySequence(k.key()).toString();
        faults << QStringLiteral("%1 is claimed by %2 (the window's letters: %3)")
                      .arg(keyName(it.key()), who.join(QStringLiteral(", ")), used);
    }
    // A label's letter moves to its box: the box must be there to take it.
    for (const Claim &c : claims)
        if (qobject_cast<QLabel *>(c.owner) &&
            (!c.target->isVisible() || !c.target->isEnabled() || c.target->focusPolicy() == Qt::NoFocus))
            faults << QStringLiteral("%1 of \"%2\" moves to %3, which cannot take the focus")
                          .arg(keyName(c.key), c.caption, describe(c.target, window));
    // A label without a box draws its text as it stands.
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->buddy() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const QString t = QString(l->text()).replace(QLatin1String("&&"), QString());
        for (int i = 0; i + 1 < t.size(); ++i)
            if (t[i] == QLatin1Char('&') && t[i + 1].isLetterOrNumber()) {
                faults << describe(l, window) + QStringLiteral(" shows \"%1\" with its \"&\": no box takes its letter")
                                                    .arg(l->text());
                break;
            }
    }

    // Each letter, pressed as often as it is claimed and once more, reaches
    // its own control and nothing else.
    QPointer<QWidget> alive(window);
    for (auto it = byKey.cbegin(); it != byKey.cend() && alive; ++it) {
        QSet<QObject *> owners;
        QStringList captions;
        for (const Claim &c : *it) {
            if (c.owner->isEnabled() && c.target->isEnabled())
                owners << c.owner;
            captions << QStringLiteral("\"%1\"").arg(c.caption);
        }
        if (owners.isEmpty())
            continue;
        ShortcutCatcher catcher;
        for (int press = 0; press <= it->size() && alive; ++press) {
            QWidget *from = keyStart(window);
            QTest::keyClick(from, Qt::Key(it.key()), Qt::AltModifier);
            QApplication::processEvents();
        }
        if (!alive)
            break;
        const QString what = keyName(it.key()) + QStringLiteral(" (") + captions.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (catcher.reached.isEmpty()) {
            faults << what + QStringLiteral(" does nothing");
            continue;
        }
        QSet<QObject *> reached(catcher.reached.cbegin(), catcher.reached.cend());
        for (QObject *o : reached)
            if (!owners.contains(o)) {
                auto *w = qobject_cast<QWidget *>(o);
                faults << what + QStringLiteral(" goes to ") + (w ? describe(w, window) : QString::fromLatin1(o->metaObject()->className()));
            }
        if (owners.size() == 1 && !reached.contains(*owners.cbegin()))
            faults << what + QStringLiteral(" never reaches its control");
    }
    faults.sort();
    return faults;
}

QStringList HintTextFaults(QWidget *window)
{
    static const QRegularExpression hint(QStringLiteral("^(Enter|Type|Search|Select|Write)\\b.*[A-Za-z]"));
    QStringList faults;
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        if (!e->isVisible() || e->isReadOnly())
            continue;
        if (hint.match(e->text()).hasMatch())
            faults << describe(e, window) + QStringLiteral(" holds the hint \"%1\" as its text").arg(e->text());
    }
    faults.sort();
    return faults;
}

QStringList ListClickFaults(QWidget *window)
{
    QStringList faults;
    QPointer<QWidget> alive(window);
    for (QPointer<QComboBox> box : window->findChildren<QComboBox *>()) {
        if (!alive)
            break;
        if (!box || !box->isVisible() || !box->isEnabled() || insideInputControl(box, window) || box->count() < 2)
            continue;
        // The list opened as the mouse opens it: a click on its arrow.
        const QPoint arrow(box->width() - 6, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow);
        QApplication::processEvents();
        if (!box)
            continue;
        QAbstractItemView *view = box->view();
        if (!view->isVisible()) {
            faults << describe(box, window) + QStringLiteral(" opens no list on a click");
            continue;
        }
        const int rows = view->model()->rowCount(box->rootModelIndex());
        int row = -1;
        for (int r = rows - 1; r >= 0; --r) {
            const QModelIndex at = view->model()->index(r, box->modelColumn(), box->rootModelIndex());
            if (r != box->currentIndex() && (at.flags() & Qt::ItemIsEnabled) && (at.flags() & Qt::ItemIsSelectable) &&
                !at.data().toString().isEmpty()) {
                row = r;
                break;
            }
        }
        if (row < 0) {
            box->hidePopup();
            continue;
        }
        const QModelIndex at = view->model()->index(row, box->modelColumn(), box->rootModelIndex());
        const QString want = at.data().toString();
        view->scrollTo(at);
        QApplication::processEvents();
        const QPoint centre = view->visualRect(at).intersected(view->viewport()->rect()).center();
        QTest::qWait(5);  // past the opening's block of a release
        // The mouse goes onto the row, then clicks it.
        QTest::mouseMove(view->viewport(), centre);
        QApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QApplication::processEvents();
        if (!box || !alive)
            continue;
        if (view->isVisible()) {
            box->hidePopup();
            faults << describe(box, window) + QStringLiteral(": the list stays open after a click on \"%1\"").arg(want);
        } else if (box->currentText() != want) {
            faults << describe(box, window) +
                          QStringLiteral(": a click on \"%1\" leaves \"%2\"").arg(want, box->currentText());
        }
        QApplication::processEvents();
    }
    faults.sort();
    return faults;
}

}  // namespace WindowLayoutCheck

// --- The way through a window by Tab ------------------------------------------

namespace WindowLayoutCheck {

namespace {

bool isBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w);
}

// The shown controls of the window that Tab stops at, in the window's Tab
// order.
QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy() || insideInputControl(w, window) || stops.contains(w))
            continue;
        stops << w;
        if (stops.size() > 2000)
            break;
    }
    return stops;
}

// Where each control comes in reading order among the others: row by row
// (controls side by side share a row when they overlap in height), or
// column by column.
QHash<QWidget *, int> readingOrder(const QList<QWidget *> &controls, QWidget *window, bool byRows)
{
    struct At {
        QWidget *w;
        QRect r;
    };
    QList<At> all;
    for (QWidget *w : controls)
        all.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    const auto lineOf = [byRows](const QRect &r) { return byRows ? std::pair(r.top(), r.bottom()) : std::pair(r.left(), r.right()); };
    const auto along = [byRows](const QRect &r) { return byRows ? r.left() : r.top(); };
    std::stable_sort(all.begin(), all.end(), [&](const At &a, const At &b) { return lineOf(a.r).first < lineOf(b.r).first; });
    // Lines: a control joins the line while it overlaps the line's first
    // control by half its own extent.
    QList<QList<At>> lines;
    for (const At &a : all) {
        if (!lines.isEmpty()) {
            const auto first = lineOf(lines.last().first().r);
            const auto mine = lineOf(a.r);
            const int overlap = std::min(first.second, mine.second) - std::max(first.first, mine.first);
            if (overlap * 2 >= mine.second - mine.first) {
                lines.last() << a;
                continue;
            }
        }
        lines.push_back({a});
    }
    QHash<QWidget *, int> order;
    int n = 0;
    for (QList<At> &line : lines) {
        std::stable_sort(line.begin(), line.end(), [&](const At &a, const At &b) { return along(a.r) < along(b.r); });
        for (const At &a : line)
            order.insert(a.w, n++);
    }
    return order;
}

}  // namespace

QStringList TabOrderFaults(QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> stops = tabStops(window);
    // Controls of one panel, taken in their Tab order: a step that jumps
    // past the next control of the panel to one further on and comes back
    // next ("to the last box and back") is a detour in both reading orders.
    QHash<QWidget *, QList<QWidget *>> byPanel;
    for (QWidget *w : stops)
        byPanel[w->parentWidget()] << w;
    for (auto it = byPanel.cbegin(); it != byPanel.cend(); ++it) {
        const QList<QWidget *> &chain = *it;
        if (chain.size() < 3)
            continue;
        const QHash<QWidget *, int> rows = readingOrder(chain, window, true);
        const QHash<QWidget *, int> columns = readingOrder(chain, window, false);
        for (int i = 1; i + 1 < chain.size(); ++i) {
            QWidget *a = chain[i - 1], *b = chain[i], *c = chain[i + 1];
            const auto detour = [&](const QHash<QWidget *, int> &at) {
                return at[a] < at[c] && at[c] < at[b] && at[b] - at[c] >= 2;
            };
            if (detour(rows) && detour(columns))
                faults << QStringLiteral("Tab goes from %1 to %2, far on, and back to %3")
                              .arg(describe(a, window), describe(b, window), describe(c, window));
        }
    }
    faults.sort();
    return faults;
}

QStringList MultiLineTabFaults(QWidget *window)
{
    QStringList faults;
    QPointer<QWidget> alive(window);
    for (QPointer<QWidget> box : window->findChildren<QWidget *>()) {
        if (!alive)
            break;
        auto *plain = qobject_cast<QPlainTextEdit *>(box.data());
        auto *rich = qobject_cast<QTextEdit *>(box.data());
        if ((!plain && !rich) || !box->isVisible() || !box->isEnabled() || !(box->focusPolicy() & Qt::TabFocus))
            continue;
        const auto text = [&] { return plain ? plain->toPlainText() : rich->toPlainText(); };
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != box)
            continue;
        const QString before = text();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        if (!box || !alive)
            continue;
        if (text() != before)
            faults << describe(box, window) + QStringLiteral(": Tab types into it");
        if (QApplication::focusWidget() == box)
            faults << describe(box, window) + QStringLiteral(": Tab does not leave it");
    }
    faults.sort();
    return faults;
}

QStringList FirstFocusFaults(QWidget *form)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !(focus == form || form->isAncestorOf(focus)))
        focus = form->focusWidget();
    // A box, or a list the form opens on, is where the user starts; a
    // button, a scroll area that only carries the form's controls, a
    // control hidden or disabled, or nothing is not. A form holding no
    // focus takes none of its keys: its underlined letters act only while
    // the focus is inside it.
    const bool usable = focus && focus != form && focus->isVisible() && focus->isEnabled();
    const bool carrier = qobject_cast<QScrollArea *>(focus) != nullptr;
    if (usable && !qobject_cast<QAbstractButton *>(focus) && !carrier)
        return {};
    const QString held = !focus || focus == form ? QStringLiteral("nothing")
                         : usable               ? describe(focus, form)
                                                : describe(focus, form) + QStringLiteral(", hidden or disabled");
    const QList<QWidget *> stops = tabStops(form);
    for (QWidget *w : stops)
        if (isBox(w) && !(qobject_cast<QLineEdit *>(w) && static_cast<QLineEdit *>(w)->isReadOnly()))
            return {QStringLiteral("opens with the focus on %1, not in a box (the first: %2)").arg(held, describe(w, form))};
    // With no box to type in, the list where Enter opens a row.
    for (QWidget *w : stops)
        if (qobject_cast<QAbstractScrollArea *>(w) && !qobject_cast<QScrollArea *>(w) && !isBox(w))
            return {QStringLiteral("opens with the focus on %1, not in its list %2").arg(held, describe(w, form))};
    if (!usable && !stops.isEmpty())
        return {QStringLiteral("opens with the focus on %1, not in the form (the first control: %2)")
                    .arg(held, describe(stops.front(), form))};
    return {};
}

}  // namespace WindowLayoutCheck
