/*
 * Fetches one picture column from the first Develop row and decodes it into a pixmap. Whatever
 * goes wrong, the caller gets a null pixmap and no exception derived from std::exception.
 */
#include "app/DealerPicture.h"

#include <QtSql/QSqlQuery>

#include "common/Facades.h"
#include "common/globals.h"

QPixmap LoadDealerPicture(DealerPicture which, bool reportErrors)
{
    try {
        QSqlQuery q = gPackageDb.query(which == DealerPicture::Splash
                                           ? QStringLiteral("SELECT SplashPicture FROM Develop ORDER BY rowid LIMIT 1")
                                           : QStringLiteral("SELECT MainPicture FROM Develop ORDER BY rowid LIMIT 1"));
        QPixmap pic;
        // A missing row, an empty field or undecodable bytes are no database error, so they stay
        // silent even with reportErrors.
        if (!q.next() || q.value(0).isNull() || !pic.loadFromData(q.value(0).toByteArray()))
            return {};
        return pic;
    } catch (const std::exception &e) {
        if (reportErrors)
            MsgBox::Show(QStringLiteral("Error ") + QString::fromUtf8(e.what()), MsgBox::vbOKOnly);
        return {};
    }
}
