#pragma once
// The program's application object. Every engine turns what fails beneath it
// into its own error, which the window that called it reports; this is the
// last guard behind them: an exception that still leaves an event handler
// (a window's click, key, timer or queued call) is shown as a failure of
// that step, a wait cursor it left on is taken off, and the program carries
// on, rather than leaving through the event loop with the work of every other
// window unsaved. What the step changed in the books was rolled back with it.

#include <QtWidgets/QApplication>

class ProgramApplication : public QApplication {
public:
    ProgramApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
    // How many exceptions the guard has caught (for tests).
    static int CaughtCount();
};
