// The state box completes what is typed to a state of its list, and a state
// typed whole stays that state, though a longer name begins with it.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "ui/controls/statebox/StateBox.h"

namespace state_box_test {

TEST(StateBox, ATypedStateIsCompletedAndAWholeOneKept)
{
    // The list as the State table gives it by code, and by name.
    const QStringList byCode = {"Maharashtra", "Andhra Pradesh (Old)", "Karnataka", "Andhra Pradesh", "Assam"};
    const QStringList byName = {"Andhra Pradesh", "Andhra Pradesh (Old)", "Assam", "Karnataka", "Maharashtra"};
    const struct {
        const QStringList *states;
        const char *typed;
        const char *shown;     // while typing: the typed letters and the proposed rest
        const char *proposed;  // the rest proposed, selected
        const char *taken;     // after Tab
    } cases[] = {
        {&byCode, "Andhra Pradesh", "Andhra Pradesh", "", "Andhra Pradesh"},
        {&byName, "Andhra Pradesh", "Andhra Pradesh", "", "Andhra Pradesh"},
        {&byCode, "andhra pradesh", "Andhra Pradesh", "", "Andhra Pradesh"},  // in the list's spelling
        {&byCode, "Andhra", "Andhra Pradesh (Old)", " Pradesh (Old)", "Andhra Pradesh (Old)"},
        {&byName, "Andhra", "Andhra Pradesh", " Pradesh", "Andhra Pradesh"},
        {&byCode, "Andhra Pradesh (", "Andhra Pradesh (Old)", "Old)", "Andhra Pradesh (Old)"},
        {&byCode, "kar", "Karnataka", "nataka", "Karnataka"},  // in the list's spelling
        {&byCode, "Goa", "Goa", "", "Goa"},  // not in the list: kept as typed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new StateBox(&window);
        box->addItems(*c.states);
        box->setStateText(QString());
        auto *next = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        QTest::keyClicks(box->lineEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(box->lineEdit()->text().toStdString(), c.shown);
        EXPECT_EQ(box->lineEdit()->selectedText().toStdString(), c.proposed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(box->currentText().toStdString(), c.taken);
    }
}

// In a box narrower than the states' names (the address forms' column),
// the open list shows each name whole, as wide as the longest.
TEST(StateBox, TheOpenListShowsEveryNameWhole)
{
    const QStringList states = {"Andhra Pradesh", "Dadra and Nagar Haveli and Daman and Diu", "Goa",
                                "Andaman and Nicobar Islands", "Jammu and Kashmir", "Karnataka", "Kerala",
                                "Maharashtra", "Other Territory", "Puducherry", "Tamil Nadu", "Uttar Pradesh",
                                "West Bengal", "Lakshadweep", "Madhya Pradesh", "Arunachal Pradesh"};
    QWidget window;
    auto *box = new StateBox(&window);
    box->addItems(states);
    box->setGeometry(10, 10, 120, 24);
    window.resize(600, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    box->showPopup();
    QAbstractItemView *list = box->view();
    ASSERT_TRUE(list->isVisible());
    for (int i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(states.at(i).toStdString());
        const QModelIndex at = box->model()->index(i, 0);
        EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(at).width());
    }
    box->hidePopup();
}

}  // namespace state_box_test
