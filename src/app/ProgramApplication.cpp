/*
 * Wraps Qt's event delivery so that an exception thrown by a handler is counted, the cursor
 * restored and an error box shown, after which the event loop goes on.
 */
#include "app/ProgramApplication.h"

#include <QtCore/QAtomicInteger>
#include <exception>

#include "common/Facades.h"

namespace {
QAtomicInteger<int> g_caught;

// A handler that fails after putting up the wait cursor never takes it off.
void restoreCursors()
{
    // Override cursors form a stack and one call removes one, so it loops until none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
}  // namespace

ProgramApplication::ProgramApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        g_caught.fetchAndAddRelaxed(1);
        // Done before the box opens, so it isn't shown under a wait cursor.
        restoreCursors();
        ShowError(e);
    } catch (...) {
        g_caught.fetchAndAddRelaxed(1);
        restoreCursors();
        ShowError(0, QStringLiteral("The step failed for a reason the program does not know; it was not finished."));
    }
    return false;
}

int ProgramApplication::CaughtCount()
{
    return g_caught.loadRelaxed();
}
