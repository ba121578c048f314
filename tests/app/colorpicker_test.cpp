/*
 * Checks the colour picker's arithmetic without a window, then drives the window through one long
 * session of picking, snapping to web-safe levels, saving and reading back the Path row. In that
 * session the steps build on each other: the red, green and blue texts read after the second pick
 * are what the later queries and the side bar are compared with.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "app/MDIForm1.h"
#include "app/frmColorPicker.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/Db.h"
#include "support/TestEnv.h"

namespace {

TEST(ColorThemePicker, WebSafeLevelsAndHexDigits)
{
    // The pairs stand on both sides of each switch point: 76 still gives 51 and 77 gives 102.
    // Plain rounding to the nearest level would not pass, since 26 is one nearer to 51 yet must
    // give 0.
    const std::pair<int, int> cases[] = {{0, 0}, {26, 0}, {27, 51}, {76, 51}, {77, 102}, {127, 102}, {128, 153},
                                         {178, 153}, {179, 204}, {229, 204}, {230, 255}, {255, 255}};
    for (const auto &c : cases)
        EXPECT_EQ(frmColorPicker::WebSafe(c.first), c.second) << c.first;
    EXPECT_EQ(frmColorPicker::HexByte(5), QStringLiteral("05"));
    // 171 is 10 * 16 + 11, so the digits are A and B, in capitals.
    EXPECT_EQ(frmColorPicker::HexByte(171), QStringLiteral("AB"));
    // The strip runs red, blue, green and back to red, in thirds of 85 steps.
    EXPECT_EQ(frmColorPicker::SliderColour(0), QColor(255, 0, 0));
    EXPECT_EQ(frmColorPicker::SliderColour(85), QColor(0, 0, 255));
    EXPECT_EQ(frmColorPicker::SliderColour(170), QColor(0, 255, 0));
    EXPECT_EQ(frmColorPicker::SliderColour(255), QColor(255, 0, 0));
}

using ColorThemePickerWindow = ProgramFolderTest;

TEST_F(ColorThemePickerWindow, PicksSavesAndAppliesTheTheme)
{
    MDIForm1 main;
    main.show();
    auto *w = qobject_cast<frmColorPicker *>(Windows::Show("frmColorPicker"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Color Picker"));
    // The three texts are joined without a separator, so 255, 0 and 0 read as 25500.
    EXPECT_EQ(w->txtR->text() + w->txtG->text() + w->txtB->text(), QStringLiteral("25500"));
    EXPECT_EQ(w->txtRp->text() + "," + w->txtGp->text() + "," + w->txtBp->text(), QStringLiteral("100,0,0"));
    EXPECT_EQ(w->txtHEX->text(), QStringLiteral("FF0000"));
    EXPECT_EQ(w->fieldColour(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(w->fieldColour(0, 255), QColor(0, 0, 0));

    // Blue from the strip, then a point beyond the field's edge stays on the edge.
    w->SliderReleasedAt(85);
    w->PickAt(400, -20);
    EXPECT_EQ(w->pickPoint(), QPoint(255, 0));
    EXPECT_EQ(w->txtHEX->text(), QStringLiteral("0000FF"));
    w->PickAt(255, 128);
    const QString r = w->txtR->text(), g = w->txtG->text(), b = w->txtB->text();
    EXPECT_EQ(QColor(r.toInt(), g.toInt(), b.toInt()), w->fieldColour(255, 128));

    // Web-safe: every channel on a web-safe level.
    w->chkWebSafe->click();
    // Steps of 17 and 13 sample 16 rows of 20 points; a multiple of 51 from 0 to 255 is a web-safe
    // level.
    for (int y = 0; y < 256; y += 17)
        for (int x = 0; x < 256; x += 13) {
            const QColor c = w->fieldColour(x, y);
            for (int v : {c.red(), c.green(), c.blue()})
                ASSERT_EQ(v % 51, 0) << x << "," << y;
        }
    // The second click turns snapping off, and the repeated pick brings back the colour held in r,
    // g and b, which the save is compared with.
    w->chkWebSafe->click();
    w->PickAt(255, 128);

    SaveWindowPng(w, "frmColorPicker");
    w->chkBold->setChecked(true);
    w->cmdOk->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Colour Theme Update Sucessfully"));
    auto q = gCatalogDb.query("SELECT OM10, OM11, OM12, ON10, ON11, OM13 FROM Path");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString() + "," + q.value(1).toString() + "," + q.value(2).toString(), r + "," + g + "," + b);
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toInt(), 1);
    const QVariant foreBefore = q.value(5);
    q.finish();
    EXPECT_EQ(main.PicSideBar->palette().color(main.PicSideBar->backgroundRole()), QColor(r.toInt(), g.toInt(), b.toInt()));

    // The font colour leaves the background columns alone.
    w->cmdFore->click();
    EXPECT_FALSE(w->backSelected());
    // The field's top left corner is white, hence 255 three times below.
    w->PickAt(0, 0);
    w->cmdOk->click();
    q = gCatalogDb.query("SELECT OM10, OM13, OM14, OM15 FROM Path");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), r);
    EXPECT_EQ(q.value(1).toString() + q.value(2).toString() + q.value(3).toString(), QStringLiteral("255255255"));
    q.finish();

    // The default theme writes only the flag.
    w->chkDefault->setChecked(true);
    w->cmdOk->click();
    q = gCatalogDb.query("SELECT ON11, OM10 FROM Path");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toString(), r);
    q.finish();
    SaveWindowPng(&main, "frmColorPicker_main");
    (void)foreBefore;
}

}  // namespace
