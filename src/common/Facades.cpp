#include "common/Facades.h"
#include "common/VoucherStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QProcess>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <algorithm>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/modWeb.h"

namespace {
bool g_testMode = false;
std::deque<int> g_msgAnswers;
std::vector<MsgBox::Shown> g_msgHistory;
std::deque<QString> g_inputAnswers;
std::vector<QString> g_inputPrompts;
std::deque<QString> g_paths;
std::deque<bool> g_prints;
QDateTime g_fixedNow;
std::vector<Companions::Started> g_started;
std::vector<QString> g_opened;
std::vector<QString> g_clipboard;

QWidget *activeParent()
{
    return QApplication::activeWindow();
}
}  // namespace

namespace Facades {
void setTestMode(bool on)
{
    g_testMode = on;
}
bool testMode()
{
    return g_testMode;
}
void resetForTest()
{
    g_msgAnswers.clear();
    g_msgHistory.clear();
    g_inputAnswers.clear();
    g_inputPrompts.clear();
    g_paths.clear();
    g_prints.clear();
    g_fixedNow = QDateTime();
    g_started.clear();
    g_opened.clear();
    g_clipboard.clear();
}
}  // namespace Facades

namespace MsgBox {

static int defaultAnswer(int style)
{
    const int buttons = style & 7;
    int which = 0;
    if (style & vbDefaultButton2)
        which = 1;
    if (style & vbDefaultButton3)
        which = 2;
    static const std::vector<std::vector<int>> sets = {
        {vbOK}, {vbOK, vbCancel}, {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel}, {vbYes, vbNo}, {vbRetry, vbCancel}};
    const auto &set = sets[buttons < 6 ? buttons : 0];
    return set[std::min<size_t>(which, set.size() - 1)];
}

static int g_quiet = 0;

Quiet::Quiet()
{
    ++g_quiet;
}

Quiet::~Quiet()
{
    --g_quiet;
}

namespace {

// A key pressed this long or longer after the key before it follows a
// pause in the typing, in milliseconds; keys closer together are one run of
// typing (at 8 to 10 keys a second they come 100 to 125 ms apart).
constexpr qint64 kTypingPause = 700;

qint64 g_keyClock = -1;  // the test's clock; -1 for the real one

qint64 keyClockNow()
{
    if (g_keyClock >= 0)
        return g_keyClock;
    static QElapsedTimer since;
    if (!since.isValid())
        since.start();
    return since.elapsed();
}

// The keys the user has pressed, in any window of the program.
struct Typing {
    bool any = false;
    qint64 last = 0;  // the last press
    int run = 0;      // presses up to the last, each less than a pause after the one before

    void press(qint64 at)
    {
        run = (any && at - last < kTypingPause) ? run + 1 : 1;
        last = at;
        any = true;
    }
    bool pausedBefore(qint64 at) const { return !any || at - last >= kTypingPause; }
    // Typing going on: a key just now. One key is a run too: the "e" of a
    // word is followed by its next letter as closely as the letters after.
    bool typingAt(qint64 at) const { return !pausedBefore(at); }
    // The key just now came after a pause: a deliberate key, one alone.
    bool oneKeyAt(qint64 at) const { return typingAt(at) && run == 1; }
};
Typing g_typing;

// A question on the screen and the keys it takes. No key of a run of typing
// begun before it showed answers it, however short the run: keys typed on
// for the window behind ("grey yarn" going on into Item Name, or the "y"
// after an "e") reach the question, and its letters ("Yes" by its Y) would
// answer it unread. Keys that reach it before it is drawn are typed before
// it could be read, and begin such a run. It takes a key once the typing has
// paused; a key held down from before (its repeats) answers nothing. Enter
// pressed right after a key alone (one after a pause, such as the Esc that
// brought the question) is the user's: the question takes that Enter at
// once, as it takes a click, and answers with its default button.
class OpenQuestion {
public:
    explicit OpenQuestion(QWidget *box) : m_box(box) { all().push_back(this); }
    ~OpenQuestion() { all().erase(std::remove(all().begin(), all().end(), this), all().end()); }
    OpenQuestion(const OpenQuestion &) = delete;
    OpenQuestion &operator=(const OpenQuestion &) = delete;

    // The question whose box the event is aimed at: the box's window, the
    // box or a control in it.
    static OpenQuestion *of(QObject *watched)
    {
        for (auto q = all().rbegin(); q != all().rend(); ++q) {
            QWidget *box = (*q)->m_box;
            if (watched->isWindowType()) {
                if (static_cast<QObject *>(box->windowHandle()) == watched)
                    return *q;
            } else if (watched->isWidgetType()) {
                auto *w = static_cast<QWidget *>(watched);
                if (w == box || box->isAncestorOf(w))
                    return *q;
            }
        }
        return nullptr;
    }

    void drawn(qint64 at)
    {
        if (m_drawn)
            return;
        m_drawn = true;
        m_afterOneKey = !m_carried && g_typing.oneKeyAt(at);
        m_carried = m_carried || g_typing.typingAt(at);
    }

    // Whether the question takes a key pressed at the moment, the typing
    // before it as it stands; with decide the press is counted in what the
    // question has seen.
    bool takesPress(qint64 at, int key, bool autoRepeat, bool decide)
    {
        bool carried = m_carried;
        bool take = false;
        if (!m_drawn) {
            carried = true;  // typed before it could be read
        } else if (autoRepeat) {
            // A key held: the question takes its repeats only when it took its press.
            take = m_taken.contains(key);
            carried = carried || !take;
        } else {
            // The first key after a pause ends the run.
            if (carried && g_typing.pausedBefore(at))
                carried = false;
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            take = !carried || (m_afterOneKey && !m_pressed && enter);
        }
        if (decide) {
            m_carried = carried;
            if (m_drawn && !autoRepeat)
                m_pressed = true;
            if (take)
                m_taken.insert(key);
        }
        return take;
    }
    bool takesRelease(int key) const { return m_taken.contains(key); }

private:
    static std::vector<OpenQuestion *> &all()
    {
        static std::vector<OpenQuestion *> open;
        return open;
    }

    QWidget *m_box;
    bool m_drawn = false;
    bool m_carried = false;      // a run of typing from before goes on
    bool m_afterOneKey = false;  // drawn just after a key alone
    bool m_pressed = false;      // a key pressed since it was drawn
    QSet<int> m_taken;           // the keys whose press it took
};

// Hears every key the program is sent, to time the user's typing, and
// drops the keys an open question does not take. One for the program,
// from its start: a question must know the typing before it.
class KeyWatch : public QObject {
public:
    static void install()
    {
        static QPointer<KeyWatch> watch;
        if (!watch && QCoreApplication::instance())
            watch = new KeyWatch;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Expose:
            // Its window shown on the screen, or any of it painted.
            if (OpenQuestion *q = OpenQuestion::of(watched))
                q->drawn(keyClockNow());
            return false;
        case QEvent::ShortcutOverride: {
            OpenQuestion *q = OpenQuestion::of(watched);
            const auto *k = static_cast<QKeyEvent *>(event);
            if (!q || q->takesPress(keyClockNow(), k->key(), k->isAutoRepeat(), false))
                return false;
            event->accept();  // no shortcut of the box acts on it
            return true;
        }
        case QEvent::KeyPress: {
            const auto *k = static_cast<QKeyEvent *>(event);
            // A press handed on from the window to the control and up to its
            // parents is one press: judged and counted once.
            const Sight sight{k->timestamp(), k->key(), k->isAutoRepeat()};
            if (sight.timestamp != 0 && sight == m_lastPress)
                return drop(event, m_dropLast);
            const qint64 now = keyClockNow();
            OpenQuestion *q = OpenQuestion::of(watched);
            const bool dropped = q && !q->takesPress(now, k->key(), k->isAutoRepeat(), true);
            // The user's keys come from the window system; a key the program
            // sends itself (Enter handed on by a list) is no typing.
            if (event->spontaneous() || watched->isWindowType()) {
                g_typing.press(now);
                m_lastPress = sight;
                m_dropLast = dropped;
            }
            return drop(event, dropped);
        }
        case QEvent::KeyRelease: {
            OpenQuestion *q = OpenQuestion::of(watched);
            return drop(event, q && !q->takesRelease(static_cast<QKeyEvent *>(event)->key()));
        }
        default:
            return false;
        }
    }

private:
    KeyWatch() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    static bool drop(QEvent *event, bool dropped)
    {
        if (dropped)
            event->accept();
        return dropped;
    }

    struct Sight {
        quint64 timestamp = 0;
        int key = 0;
        bool autoRepeat = false;
        bool operator==(const Sight &o) const = default;
    };
    Sight m_lastPress;
    bool m_dropLast = false;
};

void installKeyWatch()
{
    KeyWatch::install();
}

}  // namespace

void SetKeyClockForTest(qint64 ms)
{
    // The typing timed on one clock means nothing on the other.
    if ((ms < 0) != (g_keyClock < 0))
        g_typing = Typing();
    g_keyClock = ms < 0 ? -1 : ms;
}

int Show(const QString &shownText, int style, const QString &title)
{
    if (g_quiet > 0) {
        // A question is answered with the button that does nothing.
        const int buttons = style & 7;
        if (buttons == vbOKCancel || buttons == vbYesNoCancel || buttons == vbRetryCancel)
            return vbCancel;
        if (buttons == vbYesNo)
            return vbNo;
        return defaultAnswer(style);
    }
    const QString text = WithoutNumberZero(shownText);
    const QString caption = title.isNull() ? QStringLiteral("Garnavo") : title;
    if (g_testMode) {
        int answer = defaultAnswer(style);
        if (!g_msgAnswers.empty()) {
            answer = g_msgAnswers.front();
            g_msgAnswers.pop_front();
        }
        g_msgHistory.push_back({text, style, caption, answer});
        return answer;
    }
    QMessageBox box(activeParent());
    box.setText(text);
    box.setWindowTitle(caption);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B {
        QMessageBox::StandardButton b;
        int answer;
    };
    std::vector<B> buttons;
    switch (style & 7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const B &b : buttons)
        set |= b.b;
    box.setStandardButtons(set);
    const int def = defaultAnswer(style);
    for (const B &b : buttons)
        if (b.answer == def)
            box.setDefaultButton(b.b);
    KeyWatch::install();
    OpenQuestion asking(&box);
    const auto result = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const B &b : buttons)
        if (b.b == result)
            return b.answer;
    // Closed with Esc or the window's close box: the cancelling answer.
    if ((style & 7) == vbYesNo)
        return vbNo;
    return (style & 7) == vbOKOnly ? vbOK : vbCancel;
}

void ScriptAnswer(int answer)
{
    g_msgAnswers.push_back(answer);
}

std::vector<Shown> &History()
{
    return g_msgHistory;
}

QString LastText()
{
    return g_msgHistory.empty() ? QString() : g_msgHistory.back().text;
}

}  // namespace MsgBox

// The program's typing is timed from its first key.
static void watchTheProgramsKeys()
{
    MsgBox::installKeyWatch();
}
Q_COREAPP_STARTUP_FUNCTION(watchTheProgramsKeys)

void ShowError(int number, const QString &description)
{
    MsgBox::Show(ErrorText(number, description), MsgBox::vbCritical);
}

void ShowError(const std::exception &e)
{
    // A refusal of the voucher rules is a message to the user, not an error.
    if (const auto *refusal = dynamic_cast<const VoucherStore::VoucherError *>(&e)) {
        MsgBox::Show(refusal->text(), MsgBox::vbInformation, refusal->title());
        return;
    }
    if (const auto *web = dynamic_cast<const WebError *>(&e)) {
        ShowWebFailure(web->text(), web->cancelled());
        return;
    }
    const auto *db = dynamic_cast<const DbError *>(&e);
    if (db && db->busy())
        MsgBox::Show(DbError::isBusyText(db->text()) ? db->text() : DbError::busyText(), MsgBox::vbExclamation);  // nothing is wrong: another counter is writing
    else if (db)
        ShowError(db->number(), db->text());
    else
        ShowError(0, QString::fromStdString(e.what()));
}

namespace InputBox {
static QString inputBoxAsk(const QString &prompt, const QString &title, const QString &defaultText,
                           QLineEdit::EchoMode echo)
{
    if (g_testMode) {
        g_inputPrompts.push_back(prompt);
        if (g_inputAnswers.empty())
            return defaultText;
        QString a = g_inputAnswers.front();
        g_inputAnswers.pop_front();
        return a;
    }
    bool ok = false;
    QString text = QInputDialog::getText(activeParent(), title.isNull() ? QStringLiteral("Garnavo") : title, prompt,
                                         echo, defaultText, &ok);
    return ok ? text : QString();
}
QString Show(const QString &prompt, const QString &title, const QString &defaultText)
{
    return inputBoxAsk(prompt, title, defaultText, QLineEdit::Normal);
}
QString ShowMasked(const QString &prompt, const QString &title)
{
    return inputBoxAsk(prompt, title, QString(), QLineEdit::Password);
}
void ScriptAnswer(const QString &answer)
{
    g_inputAnswers.push_back(answer);
}
std::vector<QString> &Prompts()
{
    return g_inputPrompts;
}
}  // namespace InputBox

namespace FileDialogs {
static QString scripted()
{
    if (g_paths.empty())
        return QString();
    QString p = g_paths.front();
    g_paths.pop_front();
    return p;
}
QString OpenFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (g_testMode)
        return scripted();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}
QString SaveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (g_testMode)
        return scripted();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}
QString Folder(QWidget *parent, const QString &caption, const QString &dir)
{
    if (g_testMode)
        return scripted();
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}
bool Print(QWidget *parent, QPrinter *printer)
{
    if (g_testMode) {
        if (g_prints.empty())
            return false;
        bool b = g_prints.front();
        g_prints.pop_front();
        return b;
    }
    QPrintDialog dlg(printer, parent);
    return dlg.exec() == QDialog::Accepted;
}
void ScriptPath(const QString &path)
{
    g_paths.push_back(path);
}
void ScriptPrint(bool accept)
{
    g_prints.push_back(accept);
}
}  // namespace FileDialogs

namespace Clock {
QDate today()
{
    return now().date();
}
QDateTime now()
{
    return g_fixedNow.isValid() ? g_fixedNow : QDateTime::currentDateTime();
}
void setNow(const QDateTime &fixed)
{
    g_fixedNow = fixed;
}
}  // namespace Clock

namespace Companions {
bool StartDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    if (g_testMode) {
        g_started.push_back({program, arguments, workingDirectory});
        return true;
    }
    return QProcess::startDetached(program, arguments, workingDirectory);
}
std::vector<Started> &History()
{
    return g_started;
}
}  // namespace Companions

namespace UrlOpener {
bool IsAllowed(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return true;
    if (scheme == QLatin1String("file"))
        return QFileInfo::exists(url.toLocalFile());
    if (scheme.isEmpty() || target.startsWith(QLatin1Char('/')))
        return QFileInfo::exists(target);
    return false;
}
bool Open(const QString &target)
{
    if (!IsAllowed(target))
        return false;
    if (g_testMode) {
        g_opened.push_back(target);
        return true;
    }
    const QUrl url(target);
    if (url.scheme().startsWith(QLatin1String("http")))
        return QDesktopServices::openUrl(url);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(url.scheme() == QLatin1String("file") ? url.toLocalFile() : target));
}
std::vector<QString> &History()
{
    return g_opened;
}
QString WrittenText(const QString &path)
{
    return QStringLiteral("The file has been written:\r") + QDir::toNativeSeparators(path);
}
bool OpenWritten(const QString &path)
{
    MsgBox::Show(WrittenText(path), MsgBox::vbInformation);
    return Open(path);
}
}  // namespace UrlOpener

namespace Clipboard {
void SetText(const QString &text)
{
    if (g_testMode) {
        g_clipboard.push_back(text);
        return;
    }
    if (QClipboard *c = QGuiApplication::clipboard()) {
        c->clear();
        c->setText(text);
    }
}
QString Text()
{
    if (g_testMode)
        return g_clipboard.empty() ? QString() : g_clipboard.back();
    const QClipboard *c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}
std::vector<QString> &History()
{
    return g_clipboard;
}
}  // namespace Clipboard
