#include "common/SaveNotice.h"

#include "common/WindowRegistry.h"
#include "common/globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace SaveNotice {

namespace {

bool g_pending = false;
bool g_delivering = false;

}  // namespace

void Committed(const Db &db)
{
    if (&db != &gCompanyDb || g_delivering || g_pending)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;  // no windows to tell
    g_pending = true;
    // Posted, not sent: the saving screen finishes its handler (and any
    // further writes of the same press) before anything reloads.
    QTimer::singleShot(0, app, [] { DeliverPending(); });
}

bool Pending()
{
    return g_pending;
}

void DeliverPending()
{
    if (!g_pending || g_delivering)
        return;
    g_pending = false;
    g_delivering = true;
    struct Done {
        ~Done() { g_delivering = false; }
    } done;
    const QByteArray signature = QByteArray(kFollowMember) + "()";
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : Windows::Loaded())
        windows << w;
    for (const QPointer<QWidget> &w : windows) {
        // A window closed by an earlier one's reload is skipped.
        if (!w || w->metaObject()->indexOfMethod(signature.constData()) < 0)
            continue;
        QMetaObject::invokeMethod(w.data(), kFollowMember, Qt::DirectConnection);
    }
}

}  // namespace SaveNotice
