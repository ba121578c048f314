// The menu caption markup, case by case.

#include "ui/controls/menus/MenuMarkup.h"

#include <gtest/gtest.h>

using namespace menus;

// Each row goes through the parser on its own, and the row's caption is printed when a check
// fails. The icon prefix is cut from the text even when its number is refused: with 10 icons,
// {IMG:0} and {IMG:11} both give icon 0 and a bare text. Only a prefix without its closing brace
// stays in the text.
TEST(MenuMarkup, ParseMenuCaptionTable)
{
    struct Case {
        const char *caption;
        // Upper bound for the icon number, counted from 1. The shortcut rows pass 0 because they
        // carry no icon prefix.
        int totalIcons;
        const char *text;
        // Empty when no shortcut is found, and then the text keeps its outer blanks. Once a
        // shortcut is split off, both parts are trimmed, as in the last row.
        const char *shortcut;
        int icon;
        // 2 for the flag N in either case, 1 for Y, 0 without a flag.
        int marker;
    } cases[] = {
        {"{IMG:2}&Open", 10, "&Open", "", 2, 0},
        {"{IMG:6}&Account\tCtrl+A", 10, "&Account", "Ctrl+A", 6, 0},
        {"{img:6|n}&Account", 10, "&Account", "", 6, 2},        // lower case markup
        {"{IMG:6|N}&Account", 10, "&Account", "", 6, 2},
        {"{IMG:6|Y}&Account", 10, "&Account", "", 6, 1},
        {"{IMG:0}Nothing", 10, "Nothing", "", 0, 0},             // index below 1
        {"{IMG:11}Too far", 10, "Too far", "", 0, 0},            // above the count
        {"{IMG:2.5}Even", 10, "Even", "", 2, 0},                 // halves to even
        {"{IMG:3.5}Even", 10, "Even", "", 4, 0},
        {"{IMG:3 no close", 10, "{IMG:3 no close", "", 0, 0},    // no "}": shown whole
        {"Save  Ctrl+S", 0, "Save", "Ctrl+S", 0, 0},
        {"Print Shift+F5", 0, "Print", "Shift+F5", 0, 0},        // keyword rule beats F-key
        {"Close alt+X", 0, "Close", "alt+X", 0, 0},
        {"Refresh F5", 0, "Refresh", "F5", 0, 0},
        {"Help F11", 0, "Help", "F11", 0, 0},
        {"Remove DEL", 0, "Remove", "DEL", 0, 0},
        {"Jump PgDn", 0, "Jump", "PgDn", 0, 0},
        {"MODEL", 0, "MODEL", "", 0, 0},                         // a word merely ending in DEL
        {"  spaced  ", 0, "  spaced  ", "", 0, 0},               // no shortcut: untouched
        {"Tab  \t  Ctrl+Q  ", 0, "Tab", "Ctrl+Q", 0, 0},
    };
    for (const Case &c : cases) {
        const CaptionParts p = ParseMenuCaption(QString::fromLatin1(c.caption), c.totalIcons);
        EXPECT_EQ(p.text, QString::fromLatin1(c.text)) << c.caption;
        EXPECT_EQ(p.shortcut, QString::fromLatin1(c.shortcut)) << c.caption;
        EXPECT_EQ(p.icon, c.icon) << c.caption;
        EXPECT_EQ(p.marker, c.marker) << c.caption;
    }
}

TEST(MenuMarkup, ItemRecordsTable)
{
    struct Case {
        const char *caption;
        bool systemSeparator;
        // The tab does not survive in the stored caption, blanks stand in its place, and the
        // shortcut stays in the same string.
        const char *stored;
        // Index of the shortcut in the stored caption, counted from zero: in "&Account Ctrl+A" the
        // C is at 9. It is 0 when there is no shortcut, and also for a titled separator that has
        // one.
        int hotKeyPos;
        int icon;
        // One value per kind of row: 0 plain, 2 separator, 4 flag Y, 8 flag N, 16 side bar.
        int status;
        // True only for a separator with text left after its leading dash. Only that first dash is
        // cut, so "-Inventory-" keeps its last one.
        bool titled;
    } cases[] = {
        {"{IMG:6}&Account\tCtrl+A", false, "&Account Ctrl+A", 9, 6, 0, false},
        {"{IMG:6|N}E&xit", false, "E&xit", 0, 6, 8, false},
        {"{IMG:6|Y}E&xit", false, "E&xit", 0, 6, 4, false},
        {"-Final Accounts", false, "Final Accounts", 0, 0, 2, true},
        {"-Inventory-", false, "Inventory-", 0, 0, 2, true},
        {"-Settings\tCtrl+T", false, "Settings  Ctrl+T", 0, 0, 2, true},
        {"-", false, "", 0, 0, 2, false},
        {"{IMG:3}", false, "", 0, 0, 2, false},         // prefix with nothing after it
        {"", true, "", 0, 0, 2, false},
        {"{SIDEBAR:TEXT|CAPTION:Company}", false, "", 0, 0, 16, false},
        {"{sidebar:text}", false, "", 0, 0, 16, false},
    };
    for (const Case &c : cases) {
        const ItemText it = ReadItemCaption(QString::fromLatin1(c.caption), 10, c.systemSeparator);
        EXPECT_EQ(it.caption, QString::fromLatin1(c.stored)) << c.caption;
        EXPECT_EQ(it.hotKeyPos, c.hotKeyPos) << c.caption;
        EXPECT_EQ(it.icon, c.icon) << c.caption;
        EXPECT_EQ(it.status, c.status) << c.caption;
        EXPECT_EQ(it.titled, c.titled) << c.caption;
    }
}

TEST(MenuMarkup, LeadingNumber)
{
    // Reading stops at the first character that cannot belong to the number, so the keys after "|"
    // do no harm.
    EXPECT_EQ(LeadingNumber(QStringLiteral("12|FCOLOR:3")), 12);
    EXPECT_EQ(LeadingNumber(QStringLiteral("  42abc")), 42);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-7")), -7);
    EXPECT_EQ(LeadingNumber(QStringLiteral("2.5x")), 2.5);
    // No number and an empty string both give 0, so a caller cannot tell them from a real zero.
    EXPECT_EQ(LeadingNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(LeadingNumber(QString()), 0);
}

TEST(MenuMarkup, SideBarSpecKeys)
{
    SideBarSpec s = ReadSideBarSpec(QStringLiteral(
        "{SIDEBAR:TEXT|CAPTION:Company|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:155|Gradient}"));
    EXPECT_EQ(s.kind, SideBarSpec::Text);
    EXPECT_EQ(s.caption, QStringLiteral("Company"));
    // The face typed as "Arial" comes back in upper case with the style word appended, while the
    // caption above keeps its case.
    EXPECT_EQ(s.fontFace, QStringLiteral("ARIAL Bold"));
    EXPECT_TRUE(s.bold);
    EXPECT_FALSE(s.italic);
    EXPECT_EQ(s.fontSize, 12);
    EXPECT_EQ(s.textColour, 16777215);
    EXPECT_EQ(s.back, SideBarSpec::BackValue);
    EXPECT_EQ(s.backColour, 155);
    EXPECT_TRUE(s.gradient);
    // No WIDTH key was given, so this is the default width.
    EXPECT_EQ(s.width, 32);

    s = ReadSideBarSpec(QStringLiteral("{SIDEBAR:TEXT|CAPTION:x|FSIZE:40|FCOLOR:-5|WIDTH:24|ITALIC|UNDERLINE}"));
    // The oversized 40 comes back as 24. The undersized 2 further down goes to 12, the size a bar
    // without FSIZE also starts from, and not to some minimum.
    EXPECT_EQ(s.fontSize, 24);
    // A negative colour is not kept, it becomes 0.
    EXPECT_EQ(s.textColour, 0);
    EXPECT_EQ(s.width, 24);
    EXPECT_EQ(s.fontFace, QStringLiteral("Arial Italic"));
    EXPECT_TRUE(s.underline);
    EXPECT_EQ(s.back, SideBarSpec::BackNone);
    EXPECT_FALSE(s.gradient);

    s = ReadSideBarSpec(QStringLiteral("{SIDEBAR:TEXT|FSIZE:2}"));
    EXPECT_EQ(s.fontSize, 12);
    s = ReadSideBarSpec(QStringLiteral("{SIDEBAR:text|CAPTION:x}"));
    EXPECT_EQ(s.kind, SideBarSpec::Control);  // lower case "text" is a control name
    EXPECT_EQ(s.controlName, QStringLiteral("text"));
    s = ReadSideBarSpec(QStringLiteral("{SIDEBAR:picBar(2)|BCOLOR:BACK}"));
    EXPECT_EQ(s.kind, SideBarSpec::Control);
    // The bracketed index is split from the name and kept in controlIndex.
    EXPECT_EQ(s.controlName, QStringLiteral("picBar"));
    EXPECT_EQ(s.controlIndex, 2);
    EXPECT_EQ(s.back, SideBarSpec::BackPicture);
    s = ReadSideBarSpec(QStringLiteral("{SIDEBAR:1234|BCOLOR:NONE}"));
    // A name made only of digits is read as a picture handle, not as a control name.
    EXPECT_EQ(s.kind, SideBarSpec::Picture);
    EXPECT_EQ(s.pictureHandle, 1234);
    EXPECT_EQ(s.back, SideBarSpec::BackNone);
}

namespace {
// Text 7 pixels per character per 12 points, line height = points * 4 / 3.
SideBarServices fakeServices()
{
    SideBarServices s;
    // Multiplying before the integer division keeps the widths exact enough to predict: "Company"
    // at 12 points is 7 * 7 * 12 / 12 = 49 wide and 12 * 4 / 3 = 16 high.
    s.measure = [](const SideBarSpec &bar, int pt) {
        return QSize(int(bar.caption.size()) * 7 * pt / 12, pt * 4 / 3);
    };
    s.menuColour = 0x00F0F0F0;
    return s;
}
} // namespace

TEST(MenuMarkup, TextSideBarShrinksToFit)
{
    PanelLayout L{};
    L[0] = 100;
    L[1] = 60; // panel height
    // "Company" is 49 wide at 12 pt: fits.
    SideBarResult r = ParseSideBar(QStringLiteral("{SIDEBAR:TEXT|CAPTION:Company|Bcolor:155|Gradient}"), L,
                                   fakeServices());
    ASSERT_TRUE(r.present);
    EXPECT_EQ(r.fontPointSize, 12);
    // The panel grows by the bar's width, 100 + 32.
    EXPECT_EQ(L[0], 132);
    EXPECT_EQ(L[4], 32);
    EXPECT_EQ(LoWord(L[5]), 16);
    EXPECT_EQ(HiWord(L[5]), 49);
    EXPECT_EQ(L[6], 155);
    // The next bar, with neither BCOLOR nor Gradient, expects 4 here, so those two keys together
    // add 32.
    EXPECT_EQ(L[9], 36);
    EXPECT_NE(L[10], 0);
    EXPECT_EQ(r.text, QStringLiteral("Company"));

    // "Transactions" (84 at 12 pt) on a 60-pixel panel: 8 pt gives 56.
    PanelLayout M{};
    M[1] = 60;
    r = ParseSideBar(QStringLiteral("{SIDEBAR:TEXT|CAPTION:Transactions}"), M, fakeServices());
    ASSERT_TRUE(r.present);
    // Twelve characters take 7 pixels per point: 9 points would need 63 of the 60 available, 8
    // points need 56.
    EXPECT_EQ(r.fontPointSize, 8);
    EXPECT_EQ(M[9], 4);
    EXPECT_EQ(M[6], 0x00F0F0F0); // no BCOLOR: the menu colour

    // Too long even at 4 points: no side bar, no side-bar column.
    PanelLayout N{};
    N[0] = 100;
    N[1] = 10;
    r = ParseSideBar(QStringLiteral("{SIDEBAR:TEXT|CAPTION:A very long side bar}"), N, fakeServices());
    // Twenty characters at 4 points still need 20 * 7 * 4 / 12 = 46 pixels, and the panel has 10.
    // The width in N[0] must then stay as it was.
    EXPECT_FALSE(r.present);
    EXPECT_EQ(N[4], 0);
    EXPECT_EQ(N[0], 100);
    EXPECT_EQ(N[10], 0);
}

TEST(MenuMarkup, PictureSideBarScalesAndCentres)
{
    SideBarServices s = fakeServices();
    QImage img(64, 200, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    // The image is captured by reference, so it has to outlive every call made through s.
    s.picture = [&img](const SideBarSpec &) { return SideBarPicture{img, false}; };
    PanelLayout L{};
    L[0] = 80;
    L[1] = 100;
    SideBarResult r = ParseSideBar(QStringLiteral("{SIDEBAR:picBar|BCOLOR:BACK}"), L, s);
    ASSERT_TRUE(r.present);
    // a = 64/32 = 2, b = 200/100 = 2: b is not below a, so scale by height.
    EXPECT_EQ(LoWord(L[7]), 32);
    EXPECT_EQ(HiWord(L[7]), 100);
    EXPECT_EQ(LoWord(L[5]), 0);
    EXPECT_EQ(HiWord(L[5]), 0);
    // The back colour comes from the picture itself, with red in the lowest byte, the reverse of
    // the order in qRgb.
    EXPECT_EQ(L[6], 10 | (20 << 8) | (30 << 16));
    EXPECT_EQ(L[9], 10);
    EXPECT_EQ(L[0], 112);

    // A small picture is not enlarged, only centred.
    QImage small(10, 20, QImage::Format_RGB32);
    small.fill(Qt::red);
    s.picture = [&small](const SideBarSpec &) { return SideBarPicture{small, false}; };
    PanelLayout M{};
    M[1] = 100;
    r = ParseSideBar(QStringLiteral("{SIDEBAR:picBar}"), M, s);
    // Half of the space left over: (32 - 10) / 2 across, and (100 - 20) / 2 = 40 down.
    EXPECT_EQ(LoWord(M[5]), 11);
    EXPECT_EQ(HiWord(M[5]), 40);

    // No such control: no side bar.
    s.picture = [](const SideBarSpec &) { return SideBarPicture{}; };
    PanelLayout N{};
    N[1] = 100;
    r = ParseSideBar(QStringLiteral("{SIDEBAR:text|CAPTION:x}"), N, s);
    EXPECT_FALSE(r.present);
    EXPECT_EQ(N[4], 0);
}

TEST(MenuMarkup, PackingHalves)
{
    EXPECT_EQ(LoWord(MakeLong(5, 7)), 5);
    EXPECT_EQ(HiWord(MakeLong(5, 7)), 7);
    // Both halves are read back as signed 16-bit numbers, so anything above 32767 turns negative:
    // 40000 comes back as -25536.
    EXPECT_EQ(LoWord(MakeLong(40000, 1)), qint16(40000 - 65536));
    EXPECT_EQ(HiWord(MakeLong(1, 32768)), -32768);
    EXPECT_EQ(HiWord(MakeLong(1, 65535)), -1);
}
