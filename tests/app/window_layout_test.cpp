// Every registered window, opened as the user first sees it in an MDI area of
// the two screen sizes the shop's machines have, must fit: its frame inside
// the area, every shown control inside its parent and inside the window (or
// inside the scrolled contents, for a window that scrolls), and no two input
// controls of one container on top of each other. The list of windows comes
// from the registry, so a window is checked the day it lands.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <optional>
#include <ostream>
#include <vector>

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>

#include "app/MDIForm1.h"
#include "app/frmCalender.h"
#include "finals/frmTrial.h"
#include "support/MainWindowTest.h"
#include "common/globals.h"
#include "common/WindowRegistry.h"
#include "support/TestEnv.h"
#include "support/WindowCases.h"
#include "support/WindowLayoutCheck.h"
#include "ui/controls/button/WrappingCheckBox.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

namespace window_layout_test {

using namespace WindowLayoutCheck;
using namespace WindowCases;

// Windows that cannot be opened without a caller's context. Keep it empty
// where possible: a window that needs context should still open bare (empty).
const QStringList kCannotOpenBare = {};

// The entry screens a shop keys all day: they fit the smaller screen whole,
// without scrolling either way.
const QStringList kEntryScreens = {QStringLiteral("frmSale"),       QStringLiteral("frmPurchaseGST"),
                                   QStringLiteral("frmGSTEntry"),   QStringLiteral("frmPayment"),
                                   QStringLiteral("frmQuickPayment"), QStringLiteral("frmBankEntry")};

class WindowLayoutTest : public SweepTest {};

// Every fault of a window as it stands.
QStringList AllFaults(QWidget *window, QMdiArea *area, bool entryScreen)
{
    return LayoutFaults(window, area) + ScrollFaults(window, entryScreen) + CaptionFaults(window) +
           TabCaptionFaults(window) + ReachFaults(window) + HiddenColumnFaults(window) + AmpersandFaults(window);
}

TEST_P(WindowLayoutTest, FitsTheMdiArea)
{
    const Case &c = GetParam();
    const std::string where = c.name.toStdString() + " at " + c.sizeText().toStdString();
    if (kCannotOpenBare.contains(c.name))
        GTEST_SKIP() << c.name.toStdString() << " needs a caller's context to open";
    std::string failure;
    QWidget *window = OpenBare(GetParam().name, failure);
    ASSERT_NE(window, nullptr) << where << " " << failure;
    settle();
    SaveWindowPng(area, QStringLiteral("layout_%1_%2").arg(c.name, c.sizeText()));
    const QStringList faults = AllFaults(window, area, kEntryScreens.contains(c.name));
    EXPECT_TRUE(faults.isEmpty()) << where << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();

    // Maximised, every control is still within reach.
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(sub, nullptr) << where;
    sub->showMaximized();
    settle();
    const QStringList maximised = ReachFaults(window) + HiddenColumnFaults(window);
    EXPECT_TRUE(maximised.isEmpty()) << where << ", maximised:\n  " << maximised.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowLayoutTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return (info.param.name + QLatin1Char('_') + info.param.sizeText()).toStdString();
                         });

// --- Windows in a wider family ---------------------------------------------

// A shop's desktop may draw wider than the family these windows were laid
// out in: a larger size set for the eyes, or a monospace face where
// fontconfig finds no sans face of its own. Windows that once scrolled
// sideways or cut a caption there give way instead, on every page they
// have. Both faces come with a fresh machine's fonts-dejavu-core.
class WiderFamilyTest : public SweepTest {
protected:
    void TearDown() override
    {
        SweepTest::TearDown();
        QApplication::setFont(before);
    }
    const QFont before = QApplication::font();
};

// The buttons that bring a window's other pages.
QStringList PageButtonsOf(const QString &window)
{
    if (window == QLatin1String("frmOptions"))
        return {QStringLiteral("cmdGeneral"), QStringLiteral("cmdStock"), QStringLiteral("cmdPrinting"),
                QStringLiteral("cmdDate"), QStringLiteral("cmdPOS")};
    return {QString()};
}

TEST_P(WiderFamilyTest, EveryPageShowsWhole)
{
    const Case &c = GetParam();
    struct Face {
        const char *family;
        double larger;  // points above the desktop's size
    };
    for (const Face face : {Face{"DejaVu Sans", 1}, Face{"DejaVu Sans Mono", 0}}) {
        const std::string where = std::string(face.family) + " at " + std::to_string(before.pointSizeF() + face.larger) + " pt";
        QFont wide(QString::fromLatin1(face.family));
        wide.setPointSizeF(before.pointSizeF() + face.larger);
        // Where a machine lacks the face, fontconfig gives another in its
        // place, which is not the width meant here.
        if (QFontInfo(wide).family() != wide.family())
            continue;
        QApplication::setFont(wide);
        std::string failure;
        QWidget *window = OpenBare(c.name, failure);
        ASSERT_NE(window, nullptr) << where << " " << failure;
        settle();
        for (const QString &page : PageButtonsOf(c.name)) {
            if (!page.isEmpty()) {
                auto *button = window->findChild<QAbstractButton *>(page);
                ASSERT_NE(button, nullptr) << page.toStdString();
                button->click();
                settle();
            }
            SaveWindowPng(area, QStringLiteral("wider_%1%2_%3_%4")
                                    .arg(c.name, page.isEmpty() ? QString() : QLatin1Char('_') + page, c.sizeText(),
                                         QString::fromLatin1(face.family).remove(QLatin1Char(' '))));
            const QStringList faults = AllFaults(window, area, kEntryScreens.contains(c.name));
            EXPECT_TRUE(faults.isEmpty()) << where << " " << page.toStdString() << ":\n  "
                                          << faults.join(QStringLiteral("\n  ")).toStdString();
        }
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::vector<Case> WiderFamilyCases()
{
    std::vector<Case> cases;
    for (const char *name : {"frmBankReconciliation", "frmColorPicker", "frmCreateCompany", "frmOptions", "frmSaleGridRegister"})
        for (const QSize &size : kAreaSizes)
            cases.push_back({QString::fromLatin1(name), size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, WiderFamilyTest, ::testing::ValuesIn(WiderFamilyCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return (info.param.name + QLatin1Char('_') + info.param.sizeText()).toStdString();
                         });

// --- How the registry fits a window into the area -------------------------

// A form of many rows in a layout, taller and wider than the area, with a
// panel that opens later.
class frmLayoutProbeTall : public QWidget {
public:
    frmLayoutProbeTall()
    {
        resize(1500, 1200);
        auto *grid = new QGridLayout(this);
        for (int i = 0; i < 40; ++i) {
            grid->addWidget(new QLabel(QStringLiteral("Row %1").arg(i), this), i, 0);
            auto *box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("txtRow%1").arg(i));
            box->setMinimumWidth(1200);
            grid->addWidget(box, i, 1);
        }
        panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("fraLater"));
        grid->addWidget(panel, 40, 0, 1, 2);
        panel->hide();
        hiddenBox = new QLineEdit(this);  // a mode box outside the layout
        hiddenBox->setObjectName(QStringLiteral("txtTranType"));
        hiddenBox->hide();
    }
    QFrame *panel = nullptr;
    QLineEdit *hiddenBox = nullptr;
};

// A window placed by hand, wider than the area.
class frmLayoutProbePlaced : public QWidget {
public:
    frmLayoutProbePlaced()
    {
        resize(1600, 300);
        for (int i = 0; i < 4; ++i) {
            auto *b = new QPushButton(QStringLiteral("Button %1").arg(i), this);
            b->setObjectName(QStringLiteral("cmd%1").arg(i));
            b->setGeometry(10 + i * 390, 250, 380, 30);
        }
    }
};

// A window that sets a size smaller than its rows need.
class frmLayoutProbeSquashed : public QWidget {
public:
    frmLayoutProbeSquashed()
    {
        resize(300, 60);
        auto *v = new QVBoxLayout(this);
        for (int i = 0; i < 9; ++i) {
            auto *box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("txtRow%1").arg(i));
            v->addWidget(box);
        }
    }
};

// A list whose columns are far wider than the window shows.
class frmLayoutProbeWideList : public QWidget {
public:
    frmLayoutProbeWideList()
    {
        resize(600, 300);
        auto *v = new QVBoxLayout(this);
        auto *list = new QTreeWidget(this);
        list->setObjectName(QStringLiteral("lvWide"));
        // Too many columns to narrow into sight.
        list->setColumnCount(30);
        for (int c = 0; c < 30; ++c)
            list->setColumnWidth(c, 200);
        new QTreeWidgetItem(list, QStringList{QStringLiteral("a"), QStringLiteral("b")});
        v->addWidget(list);
    }
};

using WindowFitTest = ProgramFolderTest;

TEST_F(WindowFitTest, ScrollingSidewaysOrACutOffListColumnIsAFault)
{
    Windows::Register(QStringLiteral("frmLayoutProbePlaced"), [] { return new frmLayoutProbePlaced; });
    Windows::Register(QStringLiteral("frmLayoutProbeTall"), [] { return new frmLayoutProbeTall; });
    Windows::Register(QStringLiteral("frmLayoutProbeWideList"), [] { return new frmLayoutProbeWideList; });
    Windows::Register(QStringLiteral("frmLayoutProbeSquashed"), [] { return new frmLayoutProbeSquashed; });
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    Windows::SetMdiArea(&area);
    struct Probe {
        const char *name;
        bool entryScreen;
        const char *fault;  // a fault line contains it; nullptr: no fault
    };
    const Probe probes[] = {
        {"frmLayoutProbePlaced", false, "scrolls sideways"},
        {"frmLayoutProbeTall", true, "scrolls up and down"},
        {"frmLayoutProbeWideList", false, "the list QTreeWidget 'lvWide' scrolls sideways"},
        {"frmLayoutProbeSquashed", true, nullptr},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(p.name);
        QWidget *w = Windows::Show(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        settle();
        const QStringList faults = ScrollFaults(w, p.entryScreen);
        if (!p.fault)
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
        else
            EXPECT_TRUE(faults.join(QStringLiteral("\n")).contains(QLatin1String(p.fault)))
                << faults.join(QStringLiteral("\n")).toStdString();
    }
    Windows::CloseAll();
    Windows::SetMdiArea(nullptr);
}

TEST_F(WindowFitTest, LargeWindowsOpenAtTheAreasSizeAndScrollWhatCannotShrink)
{
    Windows::Register(QStringLiteral("frmLayoutProbeTall"), [] { return new frmLayoutProbeTall; });
    Windows::Register(QStringLiteral("frmLayoutProbePlaced"), [] { return new frmLayoutProbePlaced; });
    Windows::Register(QStringLiteral("frmLayoutProbeSquashed"), [] { return new frmLayoutProbeSquashed; });
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    Windows::SetMdiArea(&area);
    for (const char *name : {"frmLayoutProbeTall", "frmLayoutProbePlaced", "frmLayoutProbeSquashed"}) {
        SCOPED_TRACE(name);
        QWidget *w = Windows::Show(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        settle();
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(sub, nullptr) << "the window stays the widget of its MDI frame";
        EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry())) << rectText(sub->geometry()).toStdString();
        const QStringList faults = LayoutFaults(w, &area);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
        SaveWindowPng(&area, QStringLiteral("layout_probe_%1").arg(QLatin1String(name)));
    }

    // The tall form fills the area, and scrolls; its controls are still its
    // own, the panel that opens later and the mode box stay closed.
    auto *tall = static_cast<frmLayoutProbeTall *>(Windows::Find(QStringLiteral("frmLayoutProbeTall")));
    auto *tallSub = qobject_cast<QMdiSubWindow *>(tall->parentWidget());
    EXPECT_EQ(tallSub->size(), area.viewport()->size());
    auto *scroll = tall->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(tall->panel->isVisible());
    EXPECT_FALSE(tall->hiddenBox->isVisible());
    EXPECT_EQ(tall->findChild<QLineEdit *>(QStringLiteral("txtTranType")), tall->hiddenBox);
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(tall->findChild<QLineEdit *>(QStringLiteral("txtRow%1").arg(i))->isVisible()) << i;
    // The last row gets into sight when it takes the focus, as Enter moves it.
    QLineEdit *last = tall->findChild<QLineEdit *>(QStringLiteral("txtRow39"));
    Windows::Show(QStringLiteral("frmLayoutProbeTall"));
    QApplication::setActiveWindow(&area);
    last->setFocus();
    settle();
    const QRect lastInView(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(scroll->viewport()->rect().intersects(lastInView)) << rectText(lastInView).toStdString();
    // The panel opened later shows inside the scrolled contents.
    tall->panel->show();
    EXPECT_TRUE(tall->panel->isVisible());

    // A window placed by hand keeps its children where it put them.
    QWidget *placed = Windows::Find(QStringLiteral("frmLayoutProbePlaced"));
    EXPECT_LE(placed->parentWidget()->width(), area.viewport()->width());
    EXPECT_EQ(placed->findChild<QPushButton *>(QStringLiteral("cmd3"))->geometry(), QRect(1180, 250, 380, 30));
    EXPECT_TRUE(placed->findChild<QPushButton *>(QStringLiteral("cmd3"))->isVisible());

    // A window smaller than its rows need grows to keep each row's height.
    QWidget *squashed = Windows::Find(QStringLiteral("frmLayoutProbeSquashed"));
    EXPECT_GE(squashed->height(), squashed->minimumSizeHint().height());
    EXPECT_EQ(squashed->findChild<QScrollArea *>(), nullptr) << "a window that fits needs no scrolling";

    Windows::CloseAll();
    Windows::SetMdiArea(nullptr);
}

// Captions of every kind, placed by hand: some too small for their text.
class frmLayoutProbeCaptions : public QWidget {
public:
    frmLayoutProbeCaptions()
    {
        resize(700, 400);
        auto place = [](QWidget *w, const char *name, QRect r) {
            w->setObjectName(QString::fromLatin1(name));
            w->setGeometry(r);
        };
        place(new QLabel(QStringLiteral("GST No. : 27AAPFU0939F1ZV"), this), "lblCut", {10, 10, 60, 20});
        place(new QLabel(QStringLiteral("Balance :"), this), "lblWhole", {10, 40, 120, 20});
        auto *wrapped = new QLabel(QStringLiteral("Stock received for sale on behalf of principal"), this);
        wrapped->setWordWrap(true);
        place(wrapped, "lblWrapped", {10, 70, 150, 20});
        place(new QPushButton(QStringLiteral("Export the &Workbook"), this), "cmdCut", {10, 100, 50, 26});
        place(new QPushButton(QStringLiteral("&OK"), this), "cmdWhole", {70, 100, 80, 26});
        // A check box that wraps: too low for its lines, and high enough.
        const QString option = QStringLiteral("Set &Focus on date after each quick and bank entry");
        place(new WrappingCheckBox(option, this), "chkWrappedCut", {300, 10, 150, 20});
        place(new WrappingCheckBox(option, this), "chkWrappedWhole", {300, 40, 150, 90});
        place(new QLabel(QStringLiteral("GST No.: UNREGI"), this), "lblLeft", {10, 140, 140, 20});
        place(new QLabel(QStringLiteral("Mobile : 98200"), this), "lblRight", {60, 140, 140, 20});
        list = new QTreeWidget(this);
        place(list, "lvHeadings", {10, 170, 600, 200});
        list->setHeaderLabels({QStringLiteral("GSTIN of Supplier"), QStringLiteral("Taxable Amt")});
    }
    QTreeWidget *list = nullptr;
};

TEST_F(WindowFitTest, CutCaptionsAreFaults)
{
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    Windows::SetMdiArea(&area);
    Windows::Register(QStringLiteral("frmLayoutProbeCaptions"), [] { return new frmLayoutProbeCaptions; });
    auto *w = static_cast<frmLayoutProbeCaptions *>(Windows::Show(QStringLiteral("frmLayoutProbeCaptions")));
    ASSERT_NE(w, nullptr);
    settle();
    // A heading narrowed after the list was fitted.
    w->list->header()->resizeSection(0, 40);
    const QString faults = CaptionFaults(w).join(QLatin1Char('\n'));
    for (const char *expected : {"'lblCut' is cut", "'lblWrapped' is cut", "'cmdCut' is cut", "'chkWrappedCut' is cut",
                                 "'lblLeft' runs into QLabel 'lblRight'", "the heading \"GSTIN of Supplier\""})
        EXPECT_TRUE(faults.contains(QLatin1String(expected))) << expected << " in:\n" << faults.toStdString();
    for (const char *whole : {"lblWhole", "cmdWhole", "chkWrappedWhole", "Taxable Amt"})
        EXPECT_FALSE(faults.contains(QLatin1String(whole))) << whole << " in:\n" << faults.toStdString();
    Windows::CloseAll();
    Windows::SetMdiArea(nullptr);
}

// A list of more headings than one line holds, and a grid fitted in its
// window's constructor, before it has its place on screen.
class frmLayoutProbeHeadings : public QWidget {
public:
    frmLayoutProbeHeadings()
    {
        resize(640, 400);
        auto *v = new QVBoxLayout(this);
        list = new QTreeWidget(this);
        list->setObjectName(QStringLiteral("lvMany"));
        list->setHeaderLabels({QStringLiteral("GSTIN of Supplier"), QStringLiteral("Note/Vch No."),
                               QStringLiteral("Note/Vch Dt."), QStringLiteral("Orig/Inv No."),
                               QStringLiteral("Orig/Inv Dt."), QStringLiteral("Supply Type"),
                               QStringLiteral("Taxable Amt"), QStringLiteral("ITC IGST"), QStringLiteral("ITC CGST"),
                               QStringLiteral("ITC SGST")});
        v->addWidget(list, 1);
        grid = new LynxGrid(this);
        grid->setObjectName(QStringLiteral("Grid"));
        for (const char *caption : {"Section", "Nature of Supplies", "Taxable Amt", "Central Tax", "State Tax",
                                    "Integrated Tax", "Cess"})
            grid->AddColumn(QString::fromLatin1(caption), caption[0] == 'N' ? 9000 : 500);
        grid->ColForceFit();
        v->addWidget(grid, 1);
    }
    QTreeWidget *list = nullptr;
    LynxGrid *grid = nullptr;
};

TEST_F(WindowFitTest, HeadingsShowWholeWrappingOntoMoreLinesWhenOneCannotHoldThem)
{
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    Windows::SetMdiArea(&area);
    Windows::Register(QStringLiteral("frmLayoutProbeHeadings"), [] { return new frmLayoutProbeHeadings; });
    auto *w = static_cast<frmLayoutProbeHeadings *>(Windows::Show(QStringLiteral("frmLayoutProbeHeadings")));
    ASSERT_NE(w, nullptr);
    settle();
    SaveWindowPng(&area, QStringLiteral("layout_probe_headings"));
    const QStringList faults = CaptionFaults(w) + LayoutFaults(w, &area) + ScrollFaults(w, false);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The list's headings took a second line rather than a sideways scroll.
    EXPECT_GE(w->list->header()->height(), 2 * w->list->header()->fontMetrics().lineSpacing());
    // The grid's columns fill the grid as it stands, not the size it had
    // when it was fitted in the constructor, and every heading is whole.
    int used = 0;
    for (int c = 0; c < w->grid->Cols(); ++c) {
        EXPECT_GE(w->grid->ColumnWidthPx(c), w->grid->HeadingNeedPx(c)) << w->grid->ColHeading(c).toStdString();
        used += w->grid->ColumnWidthPx(c);
    }
    EXPECT_NEAR(used, w->grid->viewport()->width() - 1 - w->grid->RowNumberWidth(), 1);
    Windows::CloseAll();
    Windows::SetMdiArea(nullptr);
}

// A window that needs more than 900 pixels across.
class frmLayoutProbeWide : public QWidget {
public:
    frmLayoutProbeWide()
    {
        resize(1000, 300);
        auto *h = new QHBoxLayout(this);
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtWide"));
        box->setMinimumWidth(900);
        h->addWidget(box);
    }
};

TEST_F(WindowFitTest, AWindowCutToTheAreaGrowsWhenTheAreaDoes)
{
    Windows::Register(QStringLiteral("frmLayoutProbeWide"), [] { return new frmLayoutProbeWide; });
    // A 1024-pixel screen with the side bar still shown while the window
    // opens; the side bar then gives way.
    QMdiArea area;
    area.resize(852, 721);
    area.show();
    Windows::SetMdiArea(&area);
    QWidget *w = Windows::Show(QStringLiteral("frmLayoutProbeWide"));
    ASSERT_NE(w, nullptr);
    settle();
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_LE(sub->width(), 852);
    EXPECT_FALSE(ScrollFaults(w, false).isEmpty()) << "cut to the narrow area, it scrolls";
    area.resize(1024, 721);
    settle();
    EXPECT_EQ(w->width(), 1000);
    EXPECT_TRUE(ScrollFaults(w, false).isEmpty()) << ScrollFaults(w, false).join(QLatin1Char('\n')).toStdString();
    // A window the user has sized keeps that size.
    sub->resize(700, 300);
    area.resize(1100, 721);
    settle();
    EXPECT_EQ(sub->size(), QSize(700, 300));
    Windows::CloseAll();
    Windows::SetMdiArea(nullptr);
}

// A form of notes that wrap: on one line each they fit the area, wrapped
// at the window's width they are far taller than it.
class frmLayoutProbeWrapped : public QWidget {
public:
    frmLayoutProbeWrapped()
    {
        resize(600, 500);
        auto *v = new QVBoxLayout(this);
        for (int i = 0; i < 24; ++i) {
            auto *note = new QLabel(QStringLiteral("%1. Cloth the customer leaves for stitching is held against the "
                                                   "order, measured, cut and fitted, and goes back with the garment "
                                                   "on the day of delivery, whatever is left of it folded inside.")
                                        .arg(i + 1),
                                    this);
            note->setObjectName(QStringLiteral("lblNote%1").arg(i));
            note->setWordWrap(true);
            v->addWidget(note);
        }
    }
};

TEST_F(WindowFitTest, AWindowWhoseWrappedLinesAreTallerThanTheAreaScrollsUpAndDown)
{
    Windows::Register(QStringLiteral("frmLayoutProbeWrapped"), [] { return new frmLayoutProbeWrapped; });
    QMdiArea area;
    area.resize(1024, 721);
    area.show();
    Windows::SetMdiArea(&area);
    QWidget *w = Windows::Show(QStringLiteral("frmLayoutProbeWrapped"));
    ASSERT_NE(w, nullptr);
    settle();
    ASSERT_LE(w->minimumSizeHint().height(), area.viewport()->height()) << "on one line each the notes fit";
    auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("windowScrollArea"));
    ASSERT_NE(scroll, nullptr) << "wrapped, the notes need more than the area's height";
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    const QStringList faults = LayoutFaults(w, &area) + ScrollFaults(w, false) + CaptionFaults(w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    SaveWindowPng(&area, QStringLiteral("layout_probe_frmLayoutProbeWrapped"));
    Windows::CloseAll();
    Windows::SetMdiArea(nullptr);
}

// A button made before the window's first box, in a window wider than the
// area: the window opens scrolling, with the focus still in its box.
class frmLayoutProbeWideButtonFirst : public QWidget {
public:
    frmLayoutProbeWideButtonFirst()
    {
        auto *h = new QHBoxLayout(this);
        auto *apply = new QPushButton(QStringLiteral("&Apply"), this);
        apply->setObjectName(QStringLiteral("cmdApply"));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtWide"));
        box->setMinimumWidth(1200);
        h->addWidget(apply);
        h->addWidget(box);
    }
};

TEST_F(WindowFitTest, AWindowThatOpensScrollingKeepsTheFocusInItsFirstBox)
{
    Windows::Register(QStringLiteral("frmLayoutProbeWideButtonFirst"), [] { return new frmLayoutProbeWideButtonFirst; });
    QMainWindow host;
    QMdiArea area(&host);
    host.setCentralWidget(&area);
    host.resize(1024, 768);
    host.show();
    QApplication::setActiveWindow(&host);
    Windows::SetMdiArea(&area);
    QWidget *w = Windows::Show(QStringLiteral("frmLayoutProbeWideButtonFirst"));
    ASSERT_NE(w, nullptr);
    settle();
    ASSERT_NE(w->findChild<QScrollArea *>(QStringLiteral("windowScrollArea")), nullptr) << "wider than the area, it scrolls";
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("txtWide"));
    Windows::CloseAll();
    Windows::SetMdiArea(nullptr);
    host.takeCentralWidget();
}

TEST_F(WindowFitTest, TheAreasCheckedAreTheMainWindowsOnBothScreens)
{
    gScreenSize = QStringLiteral("1024x768");
    gShowSideBar = QStringLiteral("Y");
    for (const QSize &area : kAreaSizes) {
        const bool narrow = area.width() < 1100;
        const QSize screen(narrow ? 1024 : 1366, 768);
        SCOPED_TRACE(screen.width());
        gScreenSize = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        MDIForm1 frame;
        frame.resize(screen);
        frame.show();
        frame.MnuItemEnable();
        frame.PicSideBar->show();
        // A window other than the home panel takes the front.
        const std::optional<bool> bar = frmCalender::SideBarOnActivation(gScreenSize, gShowSideBar, false);
        if (bar)
            frame.PicSideBar->setVisible(*bar);
        settle();
        EXPECT_EQ(frame.mdiArea()->viewport()->size(), AreaOf(area));
        // The sweeps lay every window out in an area of that size.
        AreaHost host(area);
        EXPECT_EQ(host.area->size(), frame.mdiArea()->viewport()->size());
    }
    gScreenSize.clear();
    gShowSideBar.clear();
}

TEST_F(WindowFitTest, MainWindowOpensMaximisedOnItsScreen)
{
    MDIForm1 frame;
    frame.ShowMaximisedOnStartScreen();
    QApplication::processEvents();
    EXPECT_TRUE(frame.isMaximized());
    QScreen *screen = frame.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(frame.frameGeometry().size(), screen->availableGeometry().size());
}

}  // namespace window_layout_test

namespace window_layout_test {

// --- Reach, hidden columns and ampersands ---------------------------------

// A form whose frame is set shorter than its rows by the window itself (as
// a height rule of its own might), unless it keeps the rows' height.
class frmLayoutProbeCut : public QWidget {
public:
    explicit frmLayoutProbeCut(bool keepRows) : m_keepRows(keepRows)
    {
        auto *v = new QVBoxLayout(this);
        for (int i = 0; i < 16; ++i) {
            auto *box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("txtRow%1").arg(i));
            v->addWidget(box);
        }
        auto *save = new QPushButton(QStringLiteral("&Save"), this);
        save->setObjectName(QStringLiteral("cmdSave"));
        v->addWidget(save);
    }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        QMetaObject::invokeMethod(this, [this] {
            auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
            if (!sub || sub->isMaximized())
                return;
            const int around = sub->height() - height();
            const int target = m_keepRows ? std::max(200, minimumSizeHint().height() + around) : 200;
            if (sub->height() != target)
                sub->resize(sub->width(), target);
        }, Qt::QueuedConnection);
    }

private:
    bool m_keepRows;
};

// A scroll area that holds more than it shows, its bars either off or
// shown as needed.
class frmLayoutProbeScroll : public QWidget {
public:
    explicit frmLayoutProbeScroll(bool barsOff)
    {
        resize(500, 400);
        auto *v = new QVBoxLayout(this);
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("scrPanel"));
        if (barsOff) {
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        auto *contents = new QWidget;
        contents->setMinimumSize(400, 1200);
        auto *button = new QPushButton(QStringLiteral("&Apply"), contents);
        button->setObjectName(QStringLiteral("cmdApply"));
        button->setGeometry(20, 1100, 100, 28);
        scroll->setWidget(contents);
        v->addWidget(scroll);
    }
};

// A grid with a key column of no width between two shown ones, and captions
// with ampersands drawn right and wrong.
class frmLayoutProbeMarks : public QWidget {
public:
    frmLayoutProbeMarks()
    {
        resize(640, 360);
        setWindowTitle(QStringLiteral("PROFIT && LOSS"));
        auto *v = new QVBoxLayout(this);
        auto *plain = new QLabel(QStringLiteral("PROFIT && LOSS"), this);
        plain->setObjectName(QStringLiteral("lblPlain"));
        v->addWidget(plain);
        auto *fine = new QLabel(QStringLiteral("Profit & Loss"), this);
        fine->setObjectName(QStringLiteral("lblFine"));
        v->addWidget(fine);
        auto *lone = new QPushButton(QStringLiteral("Profit & Loss"), this);
        lone->setObjectName(QStringLiteral("cmdLone"));
        v->addWidget(lone);
        auto *doubled = new QPushButton(QStringLiteral("Profit && &Loss"), this);
        doubled->setObjectName(QStringLiteral("cmdDoubled"));
        v->addWidget(doubled);
        grid = new LynxGrid(this);
        grid->setObjectName(QStringLiteral("Grid"));
        grid->AddColumn(QStringLiteral("Account Head"), 7400);
        grid->AddColumn(QStringLiteral("AccountID"), 0);
        grid->AddColumn(QStringLiteral("Dr. Amt."), 2270);
        grid->AddItem(QStringLiteral("Cash"));
        grid->setCellText(0, 1, QStringLiteral("902"));
        v->addWidget(grid, 1);
    }
    LynxGrid *grid = nullptr;
};

TEST_F(WindowFitTest, ControlsOutOfReachHiddenColumnsShownAndAmpersandsDrawnWrongAreFaults)
{
    Windows::Register(QStringLiteral("frmLayoutProbeCut"), [] { return new frmLayoutProbeCut(false); });
    Windows::Register(QStringLiteral("frmLayoutProbeKept"), [] { return new frmLayoutProbeCut(true); });
    Windows::Register(QStringLiteral("frmLayoutProbeBarsOff"), [] { return new frmLayoutProbeScroll(true); });
    Windows::Register(QStringLiteral("frmLayoutProbeBars"), [] { return new frmLayoutProbeScroll(false); });
    Windows::Register(QStringLiteral("frmLayoutProbeMarks"), [] { return new frmLayoutProbeMarks; });
    QMdiArea area;
    area.resize(1024, 721);
    area.show();
    Windows::SetMdiArea(&area);
    struct Probe {
        const char *name;
        const char *fault;  // a fault line contains it; nullptr: none
    };
    for (const Probe &p : {Probe{"frmLayoutProbeCut", "'cmdSave' can't be reached"}, Probe{"frmLayoutProbeKept", nullptr},
                           Probe{"frmLayoutProbeBarsOff", "'cmdApply' in 'scrPanel' can't be reached"},
                           Probe{"frmLayoutProbeBars", nullptr}}) {
        SCOPED_TRACE(p.name);
        QWidget *w = Windows::Show(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        settle();
        SaveWindowPng(&area, QStringLiteral("layout_probe_%1").arg(QLatin1String(p.name)));
        const QString faults = ReachFaults(w).join(QLatin1Char('\n'));
        if (p.fault)
            EXPECT_TRUE(faults.contains(QLatin1String(p.fault))) << faults.toStdString();
        else
            EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
        Windows::Close(w);
        settle();
    }

    auto *marks = static_cast<frmLayoutProbeMarks *>(Windows::Show(QStringLiteral("frmLayoutProbeMarks")));
    ASSERT_NE(marks, nullptr);
    settle();
    EXPECT_TRUE(HiddenColumnFaults(marks).isEmpty()) << HiddenColumnFaults(marks).join(QLatin1Char('\n')).toStdString();
    // A fault as a fit that gave the key column its heading's width left it.
    marks->grid->setColWidth(1, 0);
    marks->grid->ColForceFit();
    EXPECT_EQ(marks->grid->ColumnWidthPx(1), 0);
    const QString amps = AmpersandFaults(marks).join(QLatin1Char('\n'));
    for (const char *expected : {"the window's title \"PROFIT && LOSS\" shows its \"&&\" twice",
                                 "'lblPlain' \"PROFIT && LOSS\" shows its \"&&\" twice", "'cmdLone' \"Profit & Loss\" shows as"})
        EXPECT_TRUE(amps.contains(QLatin1String(expected))) << expected << " in:\n" << amps.toStdString();
    for (const char *fine : {"lblFine", "cmdDoubled"})
        EXPECT_FALSE(amps.contains(QLatin1String(fine))) << fine << " in:\n" << amps.toStdString();
    EXPECT_EQ(MnemonicShownText(QStringLiteral("Profit && &Loss")), QStringLiteral("Profit & Loss"));
    Windows::CloseAll();
    Windows::SetMdiArea(nullptr);
}

}  // namespace window_layout_test

namespace window_layout_test {

// The purchase type window in the real main window on both screens, opened
// from the masters and from the purchase screen's series "+": its Save,
// Delete, List and Close are within reach, also maximised. Its height rule
// (the main window's height less its bars) used to cut it below its rows.
using RealWindowFitTest = CompanyTest;

TEST_F(RealWindowFitTest, PurchaseTypeButtonsAreWithinReachOnBothScreens)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768)}) {
        for (const bool fromPurchase : {false, true}) {
            SCOPED_TRACE(std::to_string(screen.width()) + (fromPurchase ? " from the purchase screen" : " from the masters"));
            gScreenSize = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
            std::unique_ptr<MDIForm1> main = OpenMainWindow(screen);
            settle();
            if (fromPurchase) {
                QWidget *purchase = Windows::Show(QStringLiteral("frmPurchaseGST"));
                ASSERT_NE(purchase, nullptr);
                settle();
                auto *plus = purchase->findChild<QAbstractButton *>(QStringLiteral("cmdEdit2"));
                ASSERT_NE(plus, nullptr);
                plus->click();
            } else {
                Windows::Show(QStringLiteral("frmPurchaseType"));
            }
            settle();
            QWidget *w = Windows::Find(QStringLiteral("frmPurchaseType"));
            ASSERT_NE(w, nullptr);
            auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
            ASSERT_NE(sub, nullptr);
            SaveWindowPng(main.get(), QStringLiteral("layout_purchase_type_%1%2").arg(screen.width()).arg(fromPurchase ? "_purchase" : ""));
            for (const bool maximised : {false, true}) {
                SCOPED_TRACE(maximised ? "maximised" : "as opened");
                if (maximised) {
                    sub->showMaximized();
                    settle();
                    SaveWindowPng(main.get(), QStringLiteral("layout_purchase_type_%1_maximised").arg(screen.width()));
                }
                EXPECT_TRUE(main->mdiArea()->viewport()->rect().contains(sub->geometry())) << rectText(sub->geometry()).toStdString();
                const QStringList faults = ReachFaults(w) + LayoutFaults(w, main->mdiArea());
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                for (const char *name : {"cmdNew", "cmdDelete", "cmdList", "cmdClose"})
                    ASSERT_NE(w->findChild<QPushButton *>(QLatin1String(name)), nullptr) << name;
            }
            Windows::CloseAll();
            settle();
            main.reset();
        }
    }
    gScreenSize.clear();
}

// The GST voucher as a note, with the boxes of the invoice it corrects
// shown under its header, fits both screens whole, as the entry screens do,
// with every box within reach and no caption cut.
TEST_F(RealWindowFitTest, TheGstVoucherAsANoteFitsBothScreens)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        gScreenSize = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        std::unique_ptr<MDIForm1> main = OpenMainWindow(screen);
        settle();
        QWidget *w = Windows::Show(QStringLiteral("frmGSTEntry"));
        ASSERT_NE(w, nullptr);
        settle();
        auto *kind = w->findChild<QComboBox *>(QStringLiteral("cboEntry"));
        ASSERT_NE(kind, nullptr);
        kind->setCurrentIndex(kind->findText(QStringLiteral("Credit Note")));
        settle();
        auto *boxes = w->findChild<QWidget *>(QStringLiteral("fraOriginalInvoice"));
        ASSERT_NE(boxes, nullptr);
        EXPECT_TRUE(boxes->isVisible());
        SaveWindowPng(main.get(), QStringLiteral("layout_gst_voucher_credit_note_%1").arg(screen.width()));
        const QStringList faults = AllFaults(w, main->mdiArea(), true);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        Windows::CloseAll();
        settle();
        main.reset();
    }
    gScreenSize.clear();
}

// With many windows open the strip's tabs grow narrow: each shows its title
// whole or shortened within the tab, never clipped at its edges, and no two
// tabs read alike (the voucher list and the voucher, the reconciliation and
// the bank entry), on both screens.
TEST_F(RealWindowFitTest, TabsOfManyOpenWindowsAreToldApart)
{
    const char *menus[] = {"mnuGSTVoucher", "mnuPurchase", "mnuDelivery", "mnuPayment", "mnubankentry",
                           "mnuQuickPayment", "mnuAB(13)", "mnuLedger", "mnudaybook", "mnuSaleRegister",
                           "mnutrailbalnce", "mnuoutstadinh"};
    const char *windows[] = {"frmGSTEntry", "frmPurchaseGST", "frmBankReconciliation"};
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        std::unique_ptr<MDIForm1> main = OpenMainWindow(screen);
        QMainWindow *previousMain = gMainWindow;
        gMainWindow = main.get();
        settle();
        for (const char *m : menus)
            EXPECT_TRUE(main->RunMenuCommand(QString::fromLatin1(m))) << m;
        // Twelve tabs keep each title's first word readable, and tell
        // apart the titles that share it.
        settle();
        main->RefreshFormTabs();
        ASSERT_EQ(main->VisibleTabCount(), 12);
        QStringList twelve;
        for (int i = 0; i < main->VisibleTabCount(); ++i) {
            const QString title = main->cmdOpenForms[i]->toolTip();
            const QString caption = QString(main->cmdOpenForms[i]->Caption()).replace(QStringLiteral("&&"), QStringLiteral("&"));
            EXPECT_TRUE(caption.startsWith(title.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty)))
                << title.toStdString() << " shown as " << caption.toStdString();
            EXPECT_FALSE(twelve.contains(caption)) << caption.toStdString();
            twelve << caption;
        }
        SaveWindowPng(main.get(), QStringLiteral("layout_twelve_tabs_%1").arg(screen.width()));
        for (const char *w : windows)
            EXPECT_NE(Windows::Show(QString::fromLatin1(w)), nullptr) << w;
        settle();
        main->RefreshFormTabs();
        ASSERT_GE(main->VisibleTabCount(), 12);
        QStringList shown;
        for (int i = 0; i < main->VisibleTabCount(); ++i) {
            lvButtons_H *tab = main->cmdOpenForms[i];
            const QString title = tab->toolTip();
            const QString caption = QString(tab->Caption()).replace(QStringLiteral("&&"), QStringLiteral("&"));
            shown << caption;
            const QFontMetrics fm(tab->CaptionFont());
            EXPECT_LE(fm.horizontalAdvance(caption) + 8, tab->width()) << "the tab of " << title.toStdString()
                                                                        << " shows " << caption.toStdString();
            if (caption != title) {
                EXPECT_TRUE(caption.contains(QChar(0x2026))) << title.toStdString() << " shown as " << caption.toStdString();
                EXPECT_TRUE(title.startsWith(caption.section(QChar(0x2026), 0, 0)) &&
                            title.endsWith(caption.section(QChar(0x2026), 1)))
                    << title.toStdString() << " shown as " << caption.toStdString();
            }
        }
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown.count(shown[i]), 1) << "two tabs read " << shown[i].toStdString() << ": "
                                                << shown.join(QStringLiteral(" | ")).toStdString();
        SaveWindowPng(main.get(), QStringLiteral("layout_many_tabs_%1").arg(screen.width()));
        gMainWindow = previousMain;
        Windows::CloseAll();
        settle();
        main.reset();
    }
}

// A window's own tab in the main window's strip shows its title whole while
// the strip has room ("Restore My Data" was cut to "Restore My"), on both
// screens, alone and beside other windows; a tab of a window's own tab bar
// narrower than its caption is a fault, a whole one is not.
TEST_F(RealWindowFitTest, TabCaptionsShowWhole)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        std::unique_ptr<MDIForm1> main = OpenMainWindow(screen);
        QMainWindow *previousMain = gMainWindow;
        gMainWindow = main.get();
        settle();
        for (const char *name : {"frmRestore", "frmBankReconciliation", "frmPayment"}) {
            QWidget *w = Windows::Show(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            settle();
            main->RefreshFormTabs();
            const QStringList faults = TabCaptionFaults(w);
            EXPECT_TRUE(faults.isEmpty()) << name << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
        }
        // Each tab as wide as its title needs, beside one another.
        int right = 0;
        for (int i = 0; i < main->VisibleTabCount(); ++i) {
            EXPECT_EQ(main->cmdOpenForms[i]->x(), right) << i;
            right += main->cmdOpenForms[i]->width();
        }
        SaveWindowPng(main.get(), QStringLiteral("layout_form_tabs_%1").arg(screen.width()));
        gMainWindow = previousMain;
        Windows::CloseAll();
        settle();
        main.reset();
    }

    QWidget probe;
    probe.resize(400, 200);
    auto *tabs = new QTabWidget(&probe);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setGeometry(0, 0, 400, 200);
    tabs->tabBar()->setElideMode(Qt::ElideRight);
    tabs->addTab(new QWidget, QStringLiteral("Restore My Data"));
    tabs->addTab(new QWidget, QStringLiteral("Backups"));
    probe.show();
    settle();
    EXPECT_TRUE(CaptionFaults(&probe).join(QLatin1Char('\n')).isEmpty()) << CaptionFaults(&probe).join(QLatin1Char('\n')).toStdString();
    tabs->setGeometry(0, 0, 90, 200);
    tabs->tabBar()->setUsesScrollButtons(false);
    settle();
    const QString cut = CaptionFaults(&probe).join(QLatin1Char('\n'));
    EXPECT_TRUE(cut.contains(QLatin1String("the tab \"Restore My Data\""))) << cut.toStdString();
}

// The trial balance's key columns ("AccountID", in the grouped view also
// "Group" and "GroupName") have no width: none of them shows, whatever the
// width the grids are fitted to, loaded again or not. Widths whose fit
// rounded such a column up to a pixel used to widen it to its heading.
TEST_F(RealWindowFitTest, TrialBalanceKeyColumnsStayHiddenAtEveryWidth)
{
    for (const QSize areaSize : kAreaSizes) {
        SCOPED_TRACE(areaSize.width());
        QMdiArea area;
        area.resize(areaSize);
        area.show();
        Windows::SetMdiArea(&area);
        auto *w = qobject_cast<frmTrial *>(Windows::Show(QStringLiteral("frmTrial")));
        ASSERT_NE(w, nullptr);
        settle();
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        for (QFrame *view : {w->fraClosingAlphabetical, w->fraClosingGrouped, w->fraOpeningAlphabetical, w->fraOpeningGrouped}) {
            w->views->setCurrentWidget(view);
            for (const bool reload : {false, true}) {
                if (reload)
                    w->GetButtonValue();
                for (int width = 520; width <= areaSize.width(); width += 3) {
                    sub->resize(width, sub->height());
                    QApplication::processEvents();
                    const QStringList faults = HiddenColumnFaults(w);
                    ASSERT_TRUE(faults.isEmpty()) << view->objectName().toStdString() << " at " << width << ":\n"
                                                  << faults.join(QLatin1Char('\n')).toStdString();
                }
            }
        }
        SaveWindowPng(&area, QStringLiteral("layout_trial_key_columns_%1").arg(areaSize.width()));
        Windows::CloseAll();
        settle();
        Windows::SetMdiArea(nullptr);
    }
}

}  // namespace window_layout_test
