#pragma once
// Facades for everything a test must control: message boxes, input boxes,
// file/folder/print dialogs, "today", starting companion programs and
// opening links. In the program they show real dialogs and act; under test
// (Facades::setTestMode(true)) they record what was asked and answer from a
// script, so no test pops a real dialog or starts a real program.

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <deque>
#include <exception>
#include <vector>

class QWidget;
class QPrinter;

namespace Facades {
void setTestMode(bool on);
bool testMode();
// Forgets all scripted answers and records.
void resetForTest();
}  // namespace Facades

// Message box styles and answers, as the program's screens name them.
namespace MsgBox {
enum Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum Answer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct Shown {
    QString text;
    int style = 0;
    QString title;
    int answer = 0;
};

// Shows a message box; the title defaults to the program's name.
int Show(const QString &text, int style = vbOKOnly, const QString &title = QString());

// Test hooks: answers are taken in order; without one the default button is
// taken (the first, or the one vbDefaultButton2/3 names).
void ScriptAnswer(int answer);
std::vector<Shown> &History();
QString LastText();
// Test hook: the clock, in milliseconds, by which a question times the keys
// it is sent against the typing before it; a negative value gives back the
// real clock.
void SetKeyClockForTest(qint64 ms);

// While one lives, Show shows nothing and answers a question with Cancel or
// No (a plain message with OK): a list
// that reloads itself after a save made elsewhere has no one to tell that
// the period it shows is empty.
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
};
}  // namespace MsgBox

// Shows "Error " with the engine's number, a line break, a blank and the
// description, as every screen reports a failure and stays open.
void ShowError(const std::exception &e);
void ShowError(int number, const QString &description);

namespace InputBox {
// Returns the typed text, or an empty string when cancelled.
QString Show(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString());
// The same with the typed text masked (passwords).
QString ShowMasked(const QString &prompt, const QString &title = QString());
void ScriptAnswer(const QString &answer);
std::vector<QString> &Prompts();
}  // namespace InputBox

namespace FileDialogs {
QString OpenFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString SaveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString Folder(QWidget *parent, const QString &caption, const QString &dir);
// Runs a print dialog on the printer; false when cancelled.
bool Print(QWidget *parent, QPrinter *printer);
// Test hooks: the next dialog returns this path ("" = cancelled); Print
// returns the scripted bool.
void ScriptPath(const QString &path);
void ScriptPrint(bool accept);
}  // namespace FileDialogs

namespace Clock {
QDate today();
QDateTime now();
// Test hook: a fixed moment; an invalid one restores the real clock.
void setNow(const QDateTime &fixed);
}  // namespace Clock

namespace Companions {
struct Started {
    QString program;
    QStringList arguments;
    QString workingDirectory;
};
// Starts a program with an argument list (never through a shell) and does
// not wait for it. Under test it is recorded, not started.
bool StartDetached(const QString &program, const QStringList &arguments = {},
                   const QString &workingDirectory = QString());
std::vector<Started> &History();
}  // namespace Companions

namespace UrlOpener {
// Opens an http(s) link in the user's browser, or a local folder/file in the
// desktop's file manager. Anything else is refused (returns false).
bool Open(const QString &target);
bool IsAllowed(const QString &target);
// "The file has been written:" and the path, in the desktop's separators.
QString WrittenText(const QString &path);
// A file the program wrote, named to the user with its path (with no
// desktop program for it, the user would otherwise see nothing), then opened.
bool OpenWritten(const QString &path);
std::vector<QString> &History();
}  // namespace UrlOpener

namespace Clipboard {
// Empties the system clipboard and puts the text on it. Under test the text
// is recorded instead, and the system clipboard is left alone.
void SetText(const QString &text);
// The clipboard's text (under test: the last text set).
QString Text();
// Texts set under test, in order.
std::vector<QString> &History();
}  // namespace Clipboard
