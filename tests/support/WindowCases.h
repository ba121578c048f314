#pragma once
// The windows a sweep over the program opens, as the layout test and the
// keys test take them: every registered window, in the MDI area of each of
// the two screens the shops have, inside a main window of the screen's size.

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/MDIForm1.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "support/WindowLayoutCheck.h"
#include "support/PassTime.h"

namespace WindowCases {

// The MDI areas every window must fit: the main window's on the two screens
// the shops have, 1024x768 (where the shortcut side bar gives way to any
// window but the home panel) and 1366x768 (where it stays).
// The sizes name the cases; the height a window gets is the one the main
// window's menu and status bars leave in this machine's fonts (AreaOf).
inline const QSize kAreaSizes[] = {QSize(1024, 721), QSize(1194, 721)};

// The MDI area of the case named by nominal: its width, and the height of
// the main window's area on a 768-pixel screen, measured once.
inline QSize AreaOf(const QSize &nominal)
{
    static const int height = [] {
        MDIForm1 frame;
        frame.resize(1024, 768);
        frame.show();
        frame.MnuItemEnable();
        QApplication::processEvents();
        return frame.mdiArea()->viewport()->height();
    }();
    return QSize(nominal.width(), height);
}

// Lets deferred first loads (timers of a few milliseconds) run.
inline void settle()
{
    PassTime(50);
}

inline QStringList WindowNames()
{
    QStringList names = Windows::RegisteredNames();
    names.sort();
    return names;
}

struct Case {
    QString name;
    QSize size;
    QString sizeText() const { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }
};
inline void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name.toStdString() << " at " << c.sizeText().toStdString();
}

// Every registered window at each area size.
inline std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const QString &name : WindowNames())
        for (const QSize &size : kAreaSizes)
            cases.push_back({name, size});
    return cases;
}

// The main window around the area, as windows read it (gMainWindow): the
// screen's size, the area where the main window's bars leave it.
class AreaHost : public QMainWindow {
public:
    explicit AreaHost(const QSize &areaSize)
    {
        const bool narrow = areaSize.width() < 1100;
        resize(narrow ? 1024 : 1366, 768);
        auto *centre = new QWidget(this);
        setCentralWidget(centre);
        area = new QMdiArea(centre);
        area->setGeometry(QRect(QPoint(0, 0), AreaOf(areaSize)));
    }
    QMdiArea *area = nullptr;
};

// The window's New button, where it has one.
inline QAbstractButton *NewButtonOf(QWidget *window)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() &&
            WindowLayoutCheck::MnemonicShownText(b->text()).trimmed().compare(QLatin1String("New"), Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

// The named window opened bare; null, with what failed in failure.
inline QWidget *OpenBare(const QString &name, std::string &failure)
{
    try {
        if (QWidget *w = Windows::Show(name))
            return w;
        failure = "opens nothing";
    } catch (const std::exception &e) {
        failure = std::string("cannot be opened bare: ") + e.what();
    }
    return nullptr;
}

// The window in front of an area.
inline QWidget *FrontOf(QMdiArea *area)
{
    QMdiSubWindow *sub = area ? area->activeSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

// The named window opened bare, then the form its New button brings (where
// it has one) in front of area, each checked by faultsOf; with png, a
// picture of each is saved under that name.
inline void CheckWindowAndNewForm(const QString &name, QMdiArea *area, const std::string &where,
                                  const std::function<QStringList(QWidget *)> &faultsOf, const QString &png = {})
{
    std::string failure;
    QWidget *window = OpenBare(name, failure);
    ASSERT_NE(window, nullptr) << where << " " << failure;
    settle();
    QPointer<QWidget> alive(window);
    // The New button is found first: the checks press other controls.
    QPointer<QAbstractButton> makeNew = NewButtonOf(window);
    if (!png.isEmpty())
        SaveWindowPng(window, png);
    const QStringList faults = faultsOf(window);
    EXPECT_TRUE(faults.isEmpty()) << where << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    if (!alive || !makeNew || !makeNew->isVisible() || !makeNew->isEnabled())
        return;
    makeNew->click();
    settle();
    QWidget *form = FrontOf(area);
    ASSERT_NE(form, nullptr) << where << ", New";
    if (!png.isEmpty())
        SaveWindowPng(form, png + QStringLiteral("_new"));
    const QStringList formFaults = faultsOf(form);
    EXPECT_TRUE(formFaults.isEmpty()) << where << ", after New (" << form->objectName().toStdString() << "):\n  "
                                      << formFaults.join(QStringLiteral("\n  ")).toStdString();
}

// A sweep's fixture: a company's books and, around the MDI area of the
// case's size, the main window the windows read.
class SweepTest : public CompanyTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        host = std::make_unique<AreaHost>(GetParam().size);
        host->show();
        area = host->area;
        previousMain = gMainWindow;
        gMainWindow = host.get();
        Windows::SetMdiArea(area);
    }
    void TearDown() override
    {
        Windows::CloseAll();
        QApplication::processEvents();
        Windows::SetMdiArea(nullptr);
        gMainWindow = previousMain;
        host.reset();
        CompanyTest::TearDown();
    }
    void checkWindowAndNewForm(const std::string &where, const std::function<QStringList(QWidget *)> &faultsOf,
                               const QString &png = {})
    {
        CheckWindowAndNewForm(GetParam().name, area, where, faultsOf, png);
    }
    std::unique_ptr<AreaHost> host;
    QMdiArea *area = nullptr;
    QMainWindow *previousMain = nullptr;
};

}  // namespace WindowCases
