#pragma once
// Keys typed into a search box as quickly as a shop types them, the
// window's events running between them: '\b' rubs one out. Gives whether
// the window still owed the search after every key (a box that searches
// once typing pauses answers the key at once and searches later), then
// waits up to 30 s for that search to be shown.

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

template <typename Searching>
bool TypeQuickly(QLineEdit *box, const char *keys, Searching searching)
{
    box->setFocus();
    bool owedAfterEveryKey = true;
    for (const char *k = keys; *k; ++k) {
        if (*k == '\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, *k);
        owedAfterEveryKey = owedAfterEveryKey && searching();
        QTest::qWait(20);  // quicker than the pause a search waits for
    }
    QElapsedTimer t;
    t.start();
    while (searching() && t.elapsed() < 30000)
        QTest::qWait(5);
    return owedAfterEveryKey && !searching();
}
