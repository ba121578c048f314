#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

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

// One key of a session on the test's clock: typed (pressed and let go),
// held down, repeated while held, let go, or a click on the question's No.
struct TimedKey {
    enum Kind { Tap, Hold, Repeat, LetGo, ClickNo };
    int at;  // ms
    int key;
    const char *text;
    Kind kind = Tap;
};

// Sends a key as the window system does: to the window, which hands it to
// its control, stamped with its own moment.
void sendTimedKey(QWidget *window, const TimedKey &k)
{
    MsgBox::SetKeyClockForTest(k.at);
    QWindow *to = window->windowHandle();
    ASSERT_NE(to, nullptr);
    const QString text = QString::fromLatin1(k.text);
    const auto send = [&](QEvent::Type type, bool repeat, int stamp) {
        QKeyEvent e(type, k.key, Qt::NoModifier, text, repeat);
        e.setTimestamp(quint64(k.at) * 4 + quint64(stamp));
        QApplication::sendEvent(to, &e);
    };
    switch (k.kind) {
    case TimedKey::Tap:
        send(QEvent::KeyPress, false, 1);
        send(QEvent::KeyRelease, false, 2);
        break;
    case TimedKey::Hold: send(QEvent::KeyPress, false, 1); break;
    case TimedKey::Repeat:
        send(QEvent::KeyRelease, true, 1);
        send(QEvent::KeyPress, true, 2);
        break;
    case TimedKey::LetGo: send(QEvent::KeyRelease, false, 1); break;
    case TimedKey::ClickNo:
        if (auto *box = qobject_cast<QMessageBox *>(window))
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        break;
    }
}

// A question takes no key of a run of typing that began before it showed:
// "Do You Want to Cancel Entry?" asked while the user types on at 9 keys a
// second drops the keys until the typing pauses, and the key after the
// pause answers ("grey yarn" answered Yes by its second "y", 500 ms after
// the question showed, and the bill was gone). One key is a run too: the
// "y" typed 250 ms after an "e" answered Yes. A click answers at once; a
// key held down from before answers nothing; Enter right after a deliberate
// key (one after a pause) that brought the question is the user's answer.
// The keys are timed on the test's clock, so no load can make them late.
TEST(MsgBoxTest, NoKeyOfARunOfTypingBegunBeforeAQuestionAnswersIt)
{
    using K = TimedKey;
    // "grey yarn" at 9 keys a second, the question shown after "gr".
    const std::vector<K> gr = {{0, Qt::Key_G, "g"}, {110, Qt::Key_R, "r"}};
    const std::vector<K> eyYarn = {{220, Qt::Key_E, "e"}, {330, Qt::Key_Y, "y"}, {440, Qt::Key_Space, " "},
                                   {550, Qt::Key_Y, "y"}, {660, Qt::Key_A, "a"}, {770, Qt::Key_R, "r"},
                                   {880, Qt::Key_N, "n"}};
    const auto then = [](std::vector<K> keys, std::initializer_list<K> more) {
        keys.insert(keys.end(), more);
        return keys;
    };
    // Enter held down from the press that brought the question: it repeats
    // 25 times a second after 660 ms.
    std::vector<K> repeats;
    for (int at = 690; at <= 1490; at += 40)
        repeats.push_back({at, Qt::Key_Return, "\r", K::Repeat});
    repeats.push_back({1500, Qt::Key_Return, "\r", K::LetGo});
    const struct {
        const char *name;
        std::vector<K> behind;  // typed for the window behind
        int shownAt;
        std::vector<K> asked;   // reaching the question
        int answer;
        int answeredBy;  // the key of asked that answered, -1 for none
    } sessions[] = {
        {"typing on into the question, then a deliberate y", gr, 120, then(eyYarn, {{1700, Qt::Key_Y, "y"}}),
         MsgBox::vbYes, 7},
        {"typing on into the question, then a deliberate n", gr, 120, then(eyYarn, {{1600, Qt::Key_N, "n"}}),
         MsgBox::vbNo, 7},
        {"a gap shorter than a pause goes on with the run", gr, 120,
         then(eyYarn, {{1400, Qt::Key_Y, "y"}, {2200, Qt::Key_N, "n"}}), MsgBox::vbNo, 8},
        {"a click answers at once", gr, 120, {{220, Qt::Key_E, "e"}, {330, Qt::Key_Y, "y"}, {400, 0, "", K::ClickNo}},
         MsgBox::vbNo, 2},
        {"Enter typed on is no answer", then(gr, {{220, Qt::Key_Return, "\r"}}), 230,
         {{330, Qt::Key_Return, "\r"}, {440, Qt::Key_Y, "y"}, {1300, Qt::Key_N, "n"}}, MsgBox::vbNo, 2},
        {"Enter right after a deliberate key that brought the question", then(gr, {{2000, Qt::Key_Escape, "\x1b"}}),
         2020, {{2120, Qt::Key_Return, "\r"}}, MsgBox::vbNo, 0},
        {"a deliberate key after a pause answers at once", gr, 5000, {{5100, Qt::Key_Y, "y"}}, MsgBox::vbYes, 0},
        {"one key is a run of typing", {{0, Qt::Key_E, "e"}}, 100, {{250, Qt::Key_Y, "y"}, {1000, Qt::Key_N, "n"}},
         MsgBox::vbNo, 1},
        {"a letter right after a deliberate key that brought the question", then(gr, {{2000, Qt::Key_Escape, "\x1b"}}),
         2020, {{2120, Qt::Key_Y, "y"}, {2900, Qt::Key_N, "n"}}, MsgBox::vbNo, 1},
        {"a key a pause after one key answers", {{0, Qt::Key_E, "e"}}, 100, {{700, Qt::Key_Y, "y"}}, MsgBox::vbYes, 0},
        {"a click answers after one key", {{0, Qt::Key_E, "e"}}, 100, {{150, Qt::Key_Y, "y"}, {200, 0, "", K::ClickNo}},
         MsgBox::vbNo, 1},
        {"Enter right after one key that brought the question", {{0, Qt::Key_E, "e"}}, 50,
         {{120, Qt::Key_Return, "\r"}}, MsgBox::vbNo, 0},
        {"only the first key after it is Enter's turn", {{0, Qt::Key_E, "e"}}, 50,
         {{120, Qt::Key_Y, "y"}, {200, Qt::Key_Return, "\r"}, {1000, Qt::Key_N, "n"}}, MsgBox::vbNo, 2},
        {"a key held down from before repeats into the question", {{30, Qt::Key_Return, "\r", K::Hold}}, 40,
         then(repeats, {{2300, Qt::Key_N, "n"}}), MsgBox::vbNo, int(repeats.size())},
        {"a key held in a run repeats past a pause's length", gr, 150,
         {{220, Qt::Key_Y, "y", K::Hold}, {1100, Qt::Key_Y, "y", K::Repeat}, {1140, Qt::Key_Y, "y", K::Repeat},
          {1150, Qt::Key_Y, "y", K::LetGo}, {2000, Qt::Key_N, "n"}},
         MsgBox::vbNo, 4},
    };
    for (const auto &s : sessions) {
        SCOPED_TRACE(s.name);
        Facades::resetForTest();
        QWidget form;
        auto *name = new QLineEdit(&form);
        form.show();
        name->setFocus();
        for (const K &k : s.behind)
            sendTimedKey(&form, k);
        MsgBox::SetKeyClockForTest(s.shownAt);
        int answeredBy = -1;
        bool driven = false;
        std::function<void()> drive = [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box) {
                QTimer::singleShot(5, qApp, drive);
                return;
            }
            driven = true;
            // Drawn at the moment it showed: the test's clock stands still
            // until it is.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            QApplication::processEvents();
            for (size_t i = 0; i < s.asked.size() && answeredBy < 0; ++i) {
                sendTimedKey(box, s.asked[i]);
                const auto buttons = box->findChildren<QPushButton *>();
                const bool answered = !box->isVisible() || std::any_of(buttons.begin(), buttons.end(),
                                                                       [](QPushButton *b) { return b->isDown(); });
                if (answered)
                    answeredBy = int(i);
            }
            if (answeredBy < 0)
                box->close();
        };
        QTimer::singleShot(0, qApp, drive);
        // Should the box be left open by a fault, it is shut rather than left.
        QTimer::singleShot(10000, qApp, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        Facades::setTestMode(false);
        const int answer = MsgBox::Show(QStringLiteral("Do You Want to Cancel Entry?"),
                                        MsgBox::vbYesNo | MsgBox::vbQuestion | MsgBox::vbDefaultButton2);
        Facades::setTestMode(true);
        MsgBox::SetKeyClockForTest(-1);
        EXPECT_TRUE(driven);
        EXPECT_EQ(answeredBy, s.answeredBy);
        EXPECT_EQ(answer, s.answer);
    }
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
