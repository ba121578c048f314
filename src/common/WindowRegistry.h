#pragma once
// Each window exists once. Windows register a factory under their class name;
// any code can then load, show or find a window by name without linking to
// the folder that defines it, and drive it through its named controls and
// invokable members, as one screen drives another.
//
// Show order: the window is created on first access, put into the main
// window's MDI area at its top left (or shown on its own when there is no
// main window, as in tests), brought to the front, and returned; the caller
// then writes its caption, header and mode boxes and calls its loader.
//
// Fitting: on its first showing in a visible MDI area a window gets the size
// it set (or its size hint), grown to what its contents need and cut to the
// area. When its contents cannot shrink to the area they move into a scroll
// area inside the window, so every control stays reachable; the window stays
// the widget of its MDI frame and its controls stay its descendants.

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <initializer_list>

class QTreeWidget;
class QWidget;
class QMdiArea;

namespace Windows {

using Factory = std::function<QWidget *()>;

// Registers (or, with an empty factory, removes) the factory of a name.
bool Register(const QString &name, Factory factory);
// The factory registered under a name (empty when none), so that a test
// standing in for a window can put the real one back.
Factory FactoryOf(const QString &name);
bool IsRegistered(const QString &name);
QStringList RegisteredNames();

// The loaded instance, created (but not shown) on first access.
QWidget *Get(const QString &name);
// The loaded instance or nullptr.
QWidget *Find(const QString &name);
// Loads when needed, shows modelessly and brings to the front.
QWidget *Show(const QString &name);
// Closes (unloads) the window; the next access makes a fresh one.
void Close(const QString &name);
void Close(QWidget *window);
// Closes every loaded window without asking: for the windows left once the
// user has answered for the entries (see CloseEntries), and for tests.
void CloseAll();
// True while CloseAll is closing the windows.
bool ClosingAll();

// An entry window names what it holds unsaved. Every way of closing it then
// passes one question, "Do You Want to Cancel Entry?", asked only while it
// holds something: its close box, its Close button and Esc
// (which call Close), Close Company and leaving the program. No keeps the
// window with what was typed.
void GuardEntry(QWidget *window, std::function<bool()> holdsEntry);
// A master's form: what it holds unsaved is any box changed since the
// form was last settled (made, first shown, loaded, cleared or saved), so
// a form left empty or as it was loaded closes at once. Its boxes are its
// line, combo, spin and text boxes and its check and option buttons that
// the user can reach (hidden mode boxes and read-only boxes are not); the
// boxes named in notEntries (a search box over its list) are not either.
// A form whose entry is lines (a list it fills before saving) names the
// list in lines: a line added, changed or taken away is an entry too.
void GuardForm(QWidget *window, std::initializer_list<QWidget *> notEntries = {},
               std::initializer_list<QTreeWidget *> lines = {});
// The form as it now stands is what is stored: called by a master once it
// has loaded a record, cleared its boxes or saved.
void SettleForm(QWidget *window);
// Before a step that drops what the form holds (New over a filled form, a
// record opened over it): true when it holds nothing or the user answered
// Yes to "Do You Want to Cancel Entry?".
bool MayDropEntry(QWidget *window);
// True when a guarded window holds something unsaved.
bool HoldsEntry(QWidget *window);
// Asks each loaded window holding an unsaved entry, brought to the front,
// and closes those answered Yes. False at the first No: that window and the
// windows not asked yet stay as they are, and the caller stops its closing.
bool CloseEntries();
// Loaded windows in the order they were loaded.
QList<QWidget *> Loaded();

template <class T>
T *Show()
{
    return static_cast<T *>(Show(QString::fromLatin1(T::staticMetaObject.className())));
}
template <class T>
T *Get()
{
    return static_cast<T *>(Get(QString::fromLatin1(T::staticMetaObject.className())));
}
template <class T>
T *Find()
{
    return static_cast<T *>(Find(QString::fromLatin1(T::staticMetaObject.className())));
}

// Gives a window the focus where its user starts when what holds its focus
// does not (nothing, or a control hidden or disabled): its first box in the
// Tab order, else its first list, else its first control. Every window gets
// it as it is made, and the window in front whenever the main window takes
// the keys again.
void FocusWhereTypingBegins(QWidget *window);

void SetMdiArea(QMdiArea *area);
QMdiArea *MdiArea();

// Driving a window by its controls' object names.
bool SetControlText(QWidget *window, const QString &control, const QString &text);
QString ControlText(QWidget *window, const QString &control);
// Calls a slot or Q_INVOKABLE member without arguments.
bool Call(QWidget *window, const char *member);

}  // namespace Windows

// Registers a window class (a QWidget with Q_OBJECT and a default constructor).
#define GARNAVO_REGISTER_WINDOW(Class)                                                              \
    namespace {                                                                                     \
    [[maybe_unused]] const bool Class##_isRegistered =                                              \
        Windows::Register(QStringLiteral(#Class), [] { return static_cast<QWidget *>(new Class); }); \
    }
