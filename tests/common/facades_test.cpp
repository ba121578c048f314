#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>
#include <functional>
#include <stdexcept>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"

namespace {

TEST(MsgBoxTest, ScriptedAnswersAndDefaults)
{
    Facades::resetForTest();
    EXPECT_EQ(MsgBox::Show("Save?", MsgBox::vbYesNo | MsgBox::vbQuestion), MsgBox::vbYes);
    EXPECT_EQ(MsgBox::Show("Delete?", MsgBox::vbYesNo | MsgBox::vbDefaultButton2), MsgBox::vbNo);
    MsgBox::ScriptAnswer(MsgBox::vbCancel);
    EXPECT_EQ(MsgBox::Show("Go on?", MsgBox::vbYesNoCancel), MsgBox::vbCancel);
    ASSERT_EQ(MsgBox::History().size(), 3u);
    EXPECT_EQ(MsgBox::History()[0].text, "Save?");
    ShowError(3022, "The changes were not successful.");
    EXPECT_EQ(MsgBox::LastText(), "Error 3022\n The changes were not successful.");
}

// A question takes no key typed before it showed: a "y" that reaches it
// as it opens (typed for the window behind) answers nothing; an "n" typed
// once it has been on the screen a moment is its answer.
TEST(MsgBoxTest, AQuestionTakesNoKeyTypedBeforeItShowed)
{
    Facades::resetForTest();
    Facades::setTestMode(false);
    bool stillAsking = false;
    const auto typeInto = [](const QString &letter, int key) {
        if (QWidget *box = QApplication::activeModalWidget()) {
            QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, letter);
            QApplication::sendEvent(at, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, letter);
            QApplication::sendEvent(at, &release);
        }
    };
    QTimer::singleShot(0, qApp, [&] { typeInto(QStringLiteral("y"), Qt::Key_Y); });
    QTimer::singleShot(900, qApp, [&] {
        stillAsking = QApplication::activeModalWidget() != nullptr;
        typeInto(QStringLiteral("n"), Qt::Key_N);
    });
    // Should the box never be drawn offscreen, it is shut rather than left.
    QTimer::singleShot(3000, qApp, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    const int answer = MsgBox::Show(QStringLiteral("Do You Want to Cancel Entry?"),
                                    MsgBox::vbYesNo | MsgBox::vbQuestion | MsgBox::vbDefaultButton2);
    Facades::setTestMode(true);
    EXPECT_TRUE(stillAsking) << "the \"y\" typed as it opened answered it";
    EXPECT_EQ(answer, MsgBox::vbNo);
}

// A message has no number 0: a failure without a number is its text alone,
// whichever way it reaches the box.
TEST(MsgBoxTest, NoMessageIsHeadedByTheNumberZero)
{
    Facades::resetForTest();
    const struct {
        std::function<void()> show;
        const char *shown;
    } cases[] = {
        {[] { ShowError(0, "No printer is installed."); }, "No printer is installed."},
        {[] { ShowError(std::runtime_error("disk full")); }, "disk full"},
        {[] { ShowInfoError(std::runtime_error("disk full")); }, "disk full"},
        {[] { MsgBox::Show(InfoText(std::runtime_error("No printer is installed.")), MsgBox::vbInformation); },
         "No printer is installed."},
        {[] { MsgBox::Show(InfoText(DbError(3021, "No current record.")), MsgBox::vbInformation); },
         "Info No.: 3021\nNo current record."},
        {[] { MsgBox::Show("Info No.: 0\nNo printer is installed.", MsgBox::vbInformation); }, "No printer is installed."},
        {[] { MsgBox::Show("Error 0\r Not found", MsgBox::vbInformation); }, "Not found"},
        {[] { MsgBox::Show("Error 0\r\nNot found"); }, "Not found"},
        {[] { ShowError(3022, "Not saved."); }, "Error 3022\n Not saved."},
        {[] { MsgBox::Show("Error 05\n kept as written"); }, "Error 05\n kept as written"},
        {[] { MsgBox::Show("Error 0 of 3 lines"); }, "Error 0 of 3 lines"},
    };
    for (const auto &c : cases) {
        c.show();
        EXPECT_EQ(MsgBox::LastText(), QString::fromLatin1(c.shown));
    }
}

TEST(UrlOpenerTest, OnlyWebLinksAndExistingFolders)
{
    Facades::resetForTest();
    QTemporaryDir dir;
    EXPECT_TRUE(UrlOpener::Open("https://example.org/help"));
    EXPECT_TRUE(UrlOpener::Open(dir.path()));
    EXPECT_FALSE(UrlOpener::Open("file:///no/such/folder"));
    EXPECT_FALSE(UrlOpener::Open("javascript:alert(1)"));
    EXPECT_FALSE(UrlOpener::Open("cmd.exe /c del *"));
    EXPECT_FALSE(UrlOpener::Open("ftp://example.org/x"));
    EXPECT_EQ(UrlOpener::History().size(), 2u);
}

TEST(CompanionsTest, RecordedWithArgumentListUnderTest)
{
    Facades::resetForTest();
    EXPECT_TRUE(Companions::StartDetached("/opt/x/AutoUp.exe", {"a b", "c;d"}));
    ASSERT_EQ(Companions::History().size(), 1u);
    EXPECT_EQ(Companions::History()[0].arguments, (QStringList{"a b", "c;d"}));
}

struct NameCase {
    const char *in;
    const char *out;
};

TEST(SafeFileNameTest, OutsideTextCannotLeaveItsFolder)
{
    const NameCase cases[] = {
        {"../../etc/passwd", "passwd"},
        {"..\\..\\Windows\\win.ini", "win.ini"},
        {"Shree Tailors & Co.", "Shree Tailors & Co."},
        {"a:b*c?d|e", "a_b_c_d_e"},
        {"..", "file"},
        {"", "file"},
        {"/", "file"},
        {".hidden", "hidden"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProgramFolder::SafeFileName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

class frmRegistryProbe : public QWidget {
public:
    frmRegistryProbe()
    {
        auto *t = new QLineEdit(this);
        t->setObjectName("txtTranType");
        auto *l = new QLabel(this);
        l->setObjectName("lblHeader");
    }
};

TEST(WindowRegistryTest, EachWindowExistsOnce)
{
    Windows::Register("frmRegistryProbe", [] { return new frmRegistryProbe; });
    QWidget *a = Windows::Show("frmRegistryProbe");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Windows::Show("frmRegistryProbe"), a);
    EXPECT_TRUE(Windows::SetControlText(a, "txtTranType", "\"Sale\",\"Purchase\""));
    EXPECT_TRUE(Windows::SetControlText(a, "lblHeader", "Registers"));
    EXPECT_EQ(Windows::ControlText(a, "txtTranType"), "\"Sale\",\"Purchase\"");
    EXPECT_FALSE(Windows::SetControlText(a, "txtMissing", "x"));
    EXPECT_EQ(Windows::Loaded().size(), 1);
    Windows::Close(a);
    EXPECT_EQ(Windows::Find("frmRegistryProbe"), nullptr);
    QWidget *fresh = Windows::Show("frmRegistryProbe");
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    Windows::Close(fresh);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Show("nope"), nullptr);
}

// A box made after the form settled (a new line's box) holds an entry once
// anything is typed into it, one figure too, "0" as well; a check box made
// so holds one once ticked.
TEST(WindowRegistryTest, ABoxMadeAfterTheFormSettledHoldsWhatIsTypedIntoIt)
{
    for (const QString &typed : {QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("12")}) {
        SCOPED_TRACE(typed.toStdString());
        QWidget form;
        new QLineEdit(&form);
        Windows::GuardForm(&form);
        form.show();
        QCoreApplication::processEvents();
        auto *line = new QLineEdit(&form);
        line->show();
        EXPECT_FALSE(Windows::HoldsEntry(&form)) << "an empty new box holds nothing";
        line->setText(typed);
        EXPECT_TRUE(Windows::HoldsEntry(&form));
    }
    QWidget form;
    Windows::GuardForm(&form);
    form.show();
    QCoreApplication::processEvents();
    auto *tick = new QCheckBox(&form);
    tick->show();
    EXPECT_FALSE(Windows::HoldsEntry(&form)) << "an unticked new box holds nothing";
    tick->setChecked(true);
    EXPECT_TRUE(Windows::HoldsEntry(&form));
}

}  // namespace
