// Every registered window, opened as the user first meets it, and the form
// its New button brings: each entry's whole name typed into each of its
// list boxes chooses that entry, whatever entry was current, shut or open
// (the open list left by a click beside it or by Tab, the box then holding
// the name); the beginning two neighbouring entries share, then Down,
// chooses the second; a name no entry begins with leaves the box its entry
// and says so; and a
// box that takes typed text keeps a name typed whole, not a
// longer one that begins with it. Each list opened by a click and left
// untouched, by Esc or by a click beside it, keeps what its box held (none
// stays none); and a click on another box after a name typed into an open
// list takes the name and puts the focus in the box clicked. The windows come from the registry, as the
// layout and keys sweeps take them, so a window is checked the day it lands.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <functional>
#include <vector>

#include "common/BesideTip.h"
#include "common/Facades.h"
#include "common/ListSearch.h"
#include "common/modWindowHelpers.h"
#include "common/WindowRegistry.h"
#include "support/PassTime.h"
#include "support/TestEnv.h"
#include "support/WindowCases.h"
#include "support/WindowLayoutCheck.h"

namespace window_lists_test {

using namespace WindowCases;

class WindowListsTest : public SweepTest {
protected:
    void SetUp() override
    {
        SweepTest::SetUp();
        QApplication::setActiveWindow(host.get());
        // A short double-click time keeps the pauses between clicks short.
        m_doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(120);
    }
    void TearDown() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClick);
        SweepTest::TearDown();
    }
    int m_doubleClick = 400;
};

QString nameOf(const QComboBox *box)
{
    return box->objectName().isEmpty() ? QStringLiteral("a nameless list box") : box->objectName();
}

// The names a box lists that typing may choose: shown, enabled, not empty.
std::vector<std::pair<int, QString>> entriesOf(const QComboBox *box)
{
    std::vector<std::pair<int, QString>> out;
    const QAbstractItemModel *m = box->model();
    for (int r = 0; r < box->count(); ++r) {
        const QModelIndex at = m->index(r, box->modelColumn(), box->rootModelIndex());
        const QString text = box->itemText(r);
        if (!text.trimmed().isEmpty() && (at.flags() & Qt::ItemIsEnabled) && (at.flags() & Qt::ItemIsSelectable))
            out.emplace_back(r, text);
    }
    return out;
}

QStringList textsOf(const QComboBox *box)
{
    QStringList texts;
    for (int r = 0; r < box->count(); ++r)
        texts << box->itemText(r);
    return texts;
}

bool usable(const QComboBox *box)
{
    return box && box->isVisible() && box->isEnabled();
}

// The box given the focus as a click gives it (no list opens by itself),
// a search typed before ended by the focus leaving it.
void focusByClick(QComboBox *box, QWidget *elsewhere)
{
    if (elsewhere)
        elsewhere->setFocus(Qt::OtherFocusReason);
    else
        box->clearFocus();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

// A click beside an open list, as the window system brings it: the press
// goes to the list's frame, which shuts the list, and then to the box
// clicked (or, with none, to a spot of the window beside the list).
void clickBeside(QComboBox *box, QWidget *elsewhere)
{
    QWidget *popup = QApplication::activePopupWidget();
    const QPoint global = elsewhere ? elsewhere->mapToGlobal(elsewhere->rect().center())
                                    : box->window()->mapToGlobal(QPoint(1, 1));
    if (popup)
        QTest::mousePress(popup, Qt::LeftButton, {}, popup->mapFromGlobal(global));
    QApplication::processEvents();
    if (elsewhere && elsewhere->isVisible())
        QTest::mouseClick(elsewhere, Qt::LeftButton, {}, elsewhere->rect().center());
    QApplication::processEvents();
}

// Any list a window opened as the focus moved on, shut.
void shutLists()
{
    for (int i = 0; i < 5 && CloseOpenPickList(); ++i)
        QApplication::processEvents();
    QApplication::processEvents();
}

// The typed whole names, and the shared beginnings then Down, in a list box
// that takes no typed text, shut and open.
QStringList ListBoxFaults(QComboBox *box, QWidget *elsewhere)
{
    QStringList faults;
    const QString where = nameOf(box);
    const auto entries = entriesOf(box);
    const QStringList texts = textsOf(box);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!usable(box))
            break;
        const auto &[row, name] = entries[i];
        // The current entry is the one chosen (a search that starts after
        // it went to the next) and, open, the one before it.
        box->setCurrentIndex(row);
        focusByClick(box, elsewhere);
        if (!usable(box))
            break;
        QTest::keyClicks(box, name);
        if (box && box->currentText() != name)
            faults << QStringLiteral("%1: \"%2\" typed chooses \"%3\"").arg(where, name, box->currentText());
        if (!usable(box))
            break;
        box->setCurrentIndex(entries[(i + entries.size() - 1) % entries.size()].first);
        focusByClick(box, elsewhere);
        if (!usable(box))
            break;
        box->showPopup();
        QApplication::processEvents();
        QAbstractItemView *view = box->view();
        if (view->isVisible()) {
            QTest::keyClicks(view, name);
            if (view->currentIndex().row() != row)
                faults << QStringLiteral("%1, its list open: \"%2\" typed stands on \"%3\"")
                              .arg(where, name, view->currentIndex().data().toString());
            // Left by a click beside the list, or by Tab: the box holds the
            // name.
            const bool byTab = i % 2 == 1;
            if (byTab)
                QTest::keyClick(view, Qt::Key_Tab);
            else
                clickBeside(box, elsewhere);
            shutLists();
            if (box && box->currentText() != name)
                faults << QStringLiteral("%1, its list open: \"%2\" typed, left by %3, holds \"%4\"")
                              .arg(where, name, byTab ? QStringLiteral("Tab") : QStringLiteral("a click"),
                                   box->currentText());
        }
    }
    // A name no entry begins with chooses nothing: the box keeps its entry,
    // and the tip says so.
    if (usable(box) && !entries.empty()) {
        const QString none = QStringLiteral("~ no such entry");
        const QString kept = entries.front().second;
        box->setCurrentIndex(entries.front().first);
        focusByClick(box, elsewhere);
        if (usable(box)) {
            QTest::keyClicks(box, none);
            if (box && box->currentText() != kept)
                faults << QStringLiteral("%1: \"%2\" typed leaves \"%3\"").arg(where, none, box->currentText());
            else if (box && BesideTip::Text() != ListSearch::NoEntryMessage(none, kept))
                faults << QStringLiteral("%1: \"%2\" typed says nothing").arg(where, none);
            BesideTip::Hide();
        }
    }
    // A beginning two neighbours share, then Down, chooses the second.
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        if (!usable(box))
            break;
        const QString &a = entries[i].second, &b = entries[i + 1].second;
        if (entries[i + 1].first != entries[i].first + 1)
            continue;
        qsizetype n = 0;
        while (n < a.size() && n < b.size() && a.at(n).toCaseFolded() == b.at(n).toCaseFolded())
            ++n;
        const QString shared = a.left(n);
        if (shared.trimmed().isEmpty() || ListSearch::Find(texts, shared) != entries[i].first)
            continue;
        box->setCurrentIndex(entries[i + 1].first);
        focusByClick(box, elsewhere);
        if (!usable(box))
            break;
        QTest::keyClicks(box, shared);
        if (!usable(box))
            break;
        QTest::keyClick(box, Qt::Key_Down);
        if (box && box->currentText() != b)
            faults << QStringLiteral("%1: \"%2\" typed, then Down, chooses \"%3\"").arg(where, shared, box->currentText());
    }
    return faults;
}

// A box that takes typed text keeps a name of its list typed whole once
// the focus leaves it.
QStringList TypingBoxFaults(QComboBox *box, QWidget *elsewhere)
{
    QStringList faults;
    const QString where = nameOf(box);
    for (const auto &[row, name] : entriesOf(box)) {
        if (!usable(box) || !box->lineEdit() || box->lineEdit()->isReadOnly())
            break;
        focusByClick(box, elsewhere);
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(box->lineEdit(), name);
        if (!usable(box))
            break;
        if (elsewhere)
            elsewhere->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (box && box->currentText() != name)
            faults << QStringLiteral("%1: \"%2\" typed is left as \"%3\"").arg(where, name, box->currentText());
    }
    return faults;
}

// The window's list boxes, and a box to take the focus between them: the
// window's first shown text box that is not a list's.
struct ListBoxesOf {
    QPointer<QWidget> elsewhere;
    QList<QPointer<QComboBox>> boxes;
};

ListBoxesOf listBoxesOf(QWidget *window)
{
    ListBoxesOf out;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->isVisible() && e->isEnabled() && !qobject_cast<QComboBox *>(e->parentWidget())) {
            out.elsewhere = e;
            break;
        }
    for (QComboBox *b : window->findChildren<QComboBox *>())
        out.boxes << b;
    return out;
}

// A click at a widget's place, given to the window it is shown in as the
// window system gives it: an open list takes it first, shuts and hands a
// press beside it on to what lies under it.
void pressAt(QWidget *w, QEvent::Type type)
{
    const QPoint global = w->mapToGlobal(w->rect().center());
    QWidget *receiver = QApplication::activePopupWidget();
    if (!receiver)
        receiver = w->window();
    QWindow *window = receiver->windowHandle();
    if (!window)
        return;
    const QPoint at = window->mapFromGlobal(global);
    if (type == QEvent::MouseButtonPress)
        QTest::mousePress(window, Qt::LeftButton, {}, at);
    else
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void clickAt(QWidget *w)
{
    QPointer<QWidget> alive(w);
    pressAt(w, QEvent::MouseButtonPress);
    if (alive && alive->isVisible())
        pressAt(w, QEvent::MouseButtonRelease);
}

// A text box of the window the open list leaves uncovered, to click beside
// the list: the one given when it is, else the first that is.
QWidget *uncoveredBox(QWidget *window, QWidget *preferred)
{
    QWidget *popup = QApplication::activePopupWidget();
    const auto uncovered = [popup](QWidget *w) {
        if (!w || !w->isVisible() || !w->isEnabled() || !w->visibleRegion().boundingRect().contains(w->rect().center()))
            return false;
        return !popup || !popup->frameGeometry().contains(w->mapToGlobal(w->rect().center()));
    };
    if (uncovered(preferred))
        return preferred;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()) && !e->isReadOnly() && uncovered(e))
            return e;
    return nullptr;
}

// The box's list opened by a click on the box, as the user opens it (a box
// that fills its list as the click comes fills it); none when no list opens.
bool openByClick(QComboBox *box, QWidget *elsewhere)
{
    if (elsewhere)
        elsewhere->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    PassTime(QApplication::doubleClickInterval() + 50);
    QPointer<QComboBox> alive(box);
    clickAt(box);
    return alive && usable(alive) && alive->view()->isVisible();
}

// A list opened and left untouched, by Esc or by a click beside it, keeps
// what the box held: the entry the window showed it with (none stays none),
// then the box's last entry set on it.
QStringList UntouchedFaults(const QPointer<QComboBox> &box, const QPointer<QWidget> &elsewhere)
{
    QStringList faults;
    const QString where = nameOf(box);
    std::vector<int> starts{box->currentIndex(), -2};
    for (const int start : starts) {
        for (const bool byEsc : {true, false}) {
            if (!usable(box))
                return faults;
            // The second round: the box's last entry set on it.
            const auto entries = entriesOf(box);
            const int row = start == -2 ? (entries.empty() ? starts.front() : entries.back().first) : start;
            if (start == -2 && (box->isEditable() || row == starts.front()))
                break;
            if (box->currentIndex() != row)
                box->setCurrentIndex(row);
            const QString held = box->currentText();
            if (!openByClick(box, elsewhere)) {
                shutLists();
                break;
            }
            QWidget *beside = byEsc ? nullptr : uncoveredBox(box->window(), elsewhere);
            if (byEsc)
                QTest::keyClick(box->view(), Qt::Key_Escape);
            else if (beside)
                clickAt(beside);
            else
                clickBeside(box, nullptr);
            shutLists();
            if (box && box->currentText() != held)
                faults << QStringLiteral("%1 holding \"%2\": its list opened and left by %3, it holds \"%4\"")
                              .arg(where, held, byEsc ? QStringLiteral("Esc") : QStringLiteral("a click beside it"),
                                   box->currentText());
        }
    }
    return faults;
}

// The faults check finds in each shown list box of the window.
using BoxCheck = std::function<QStringList(const QPointer<QComboBox> &, const QPointer<QWidget> &elsewhere)>;
QStringList EachBoxFaults(QWidget *window, const BoxCheck &check)
{
    QStringList faults;
    QPointer<QWidget> alive(window);
    const ListBoxesOf lists = listBoxesOf(window);
    for (const QPointer<QComboBox> &box : lists.boxes) {
        if (!alive)
            break;
        if (usable(box))
            faults += check(box, lists.elsewhere);
    }
    return faults;
}

QStringList LeftUntouchedFaults(QWidget *window)
{
    return EachBoxFaults(window, UntouchedFaults);
}

// An entry typed into an open list, then a click on another box: the list
// shuts taking the entry, and the focus is in the box clicked, so what is
// typed next goes there.
QStringList ClickAfterAChoiceFaults(QWidget *window)
{
    QStringList faults;
    QPointer<QWidget> alive(window);
    const ListBoxesOf lists = listBoxesOf(window);
    const QPointer<QWidget> elsewhere = lists.elsewhere;
    if (!elsewhere)
        return faults;
    for (const QPointer<QComboBox> &box : lists.boxes) {
        if (!alive || !elsewhere || !elsewhere->isVisible())
            break;
        if (!usable(box) || box->isEditable())
            continue;
        if (!openByClick(box, elsewhere)) {
            shutLists();
            continue;
        }
        const auto entries = entriesOf(box);
        const QString name = entries.empty() ? QString() : entries.back().second;
        if (entries.size() < 2 || box->currentText() == name) {
            shutLists();
            continue;
        }
        QTest::keyClicks(box->view(), name);
        const QPointer<QWidget> target = uncoveredBox(box->window(), elsewhere);
        if (!target) {
            shutLists();
            continue;
        }
        clickAt(target);
        if (!box || !target)
            continue;
        if (box->currentText() != name)
            faults << QStringLiteral("%1, its list open: \"%2\" typed, then a click on %3, holds \"%4\"")
                          .arg(nameOf(box), name, target->objectName(), box->currentText());
        QWidget *focus = QApplication::focusWidget();
        if (focus != target)
            faults << QStringLiteral("%1, its list open: \"%2\" typed, then a click on %3: the focus is in %4")
                          .arg(nameOf(box), name, target->objectName(),
                               focus ? focus->objectName() + QLatin1Char(' ') + QLatin1String(focus->metaObject()->className())
                                     : QStringLiteral("nothing"));
        shutLists();
    }
    return faults;
}

QStringList TypingFaults(QWidget *window)
{
    return EachBoxFaults(window, [](const QPointer<QComboBox> &box, const QPointer<QWidget> &elsewhere) {
        if (box->count() == 0)
            return QStringList();
        return box->isEditable() ? TypingBoxFaults(box, elsewhere) : ListBoxFaults(box, elsewhere);
    });
}

// Each list opened lies under its box or over it, within the screen's height,
// never on the box itself nor on both sides of it, and shows no more rows
// at once than the box asks: a click on the box under or over the list's
// far end reaches that box, not a row.
QStringList PlacementFaults(QWidget *window)
{
    return EachBoxFaults(window, [](const QPointer<QComboBox> &box, const QPointer<QWidget> &) {
        QStringList faults;
        if (!usable(box) || box->count() == 0)
            return faults;
        box->showPopup();
        QApplication::processEvents();
        QWidget *popup = box->view()->window();
        if (box && popup && popup->isVisible() && popup != box->window()) {
            const QRect list = popup->frameGeometry();
            const QRect at(box->mapToGlobal(QPoint(0, 0)), box->size());
            const QRect screen = box->screen()->availableGeometry();
            const int rowHeight = box->view()->sizeHintForRow(0);
            const int rowsShown = rowHeight > 0 ? box->view()->viewport()->height() / rowHeight : 0;
            if (list.intersects(at))
                faults << QStringLiteral("%1: its open list (%2,%3 %4x%5) lies on the box (%6,%7 %8x%9)")
                              .arg(nameOf(box))
                              .arg(list.x())
                              .arg(list.y())
                              .arg(list.width())
                              .arg(list.height())
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height());
            else if (list.top() < screen.top() || list.bottom() > screen.bottom())
                faults << QStringLiteral("%1: its open list (%2,%3 %4x%5) runs off the screen (%6x%7)")
                              .arg(nameOf(box))
                              .arg(list.x())
                              .arg(list.y())
                              .arg(list.width())
                              .arg(list.height())
                              .arg(screen.width())
                              .arg(screen.height());
            if (rowsShown > box->maxVisibleItems())
                faults << QStringLiteral("%1: its open list shows %2 rows at once").arg(nameOf(box)).arg(rowsShown);
        }
        shutLists();
        return faults;
    });
}

TEST_P(WindowListsTest, AnOpenListLiesBesideItsBox)
{
    const Case &c = GetParam();
    MsgBox::Quiet quiet;
    checkWindowAndNewForm(c.name.toStdString(), PlacementFaults);
}

TEST_P(WindowListsTest, AListLeftUntouchedKeepsWhatTheBoxHeld)
{
    const Case &c = GetParam();
    MsgBox::Quiet quiet;
    checkWindowAndNewForm(c.name.toStdString(), LeftUntouchedFaults);
}

TEST_P(WindowListsTest, AClickOnAnotherBoxAfterAChoiceInAnOpenListGoesThere)
{
    const Case &c = GetParam();
    MsgBox::Quiet quiet;
    checkWindowAndNewForm(c.name.toStdString(), ClickAfterAChoiceFaults);
}

TEST_P(WindowListsTest, ANameTypedIsTheNameChosen)
{
    const Case &c = GetParam();
    // The windows' answers to what a typed choice makes them ask.
    MsgBox::Quiet quiet;
    checkWindowAndNewForm(c.name.toStdString(), TypingFaults, QStringLiteral("lists_") + c.name);
}

// Typing does not depend on the screen: the wider area only.
std::vector<Case> OneSizeCases()
{
    std::vector<Case> cases;
    for (const QString &name : WindowNames())
        cases.push_back({name, kAreaSizes[1]});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowListsTest, ::testing::ValuesIn(OneSizeCases()),
                         [](const ::testing::TestParamInfo<Case> &info) { return info.param.name.toStdString(); });

}  // namespace window_lists_test
