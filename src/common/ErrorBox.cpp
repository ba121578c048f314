#include "common/ErrorBox.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/modFormat.h"
#include "common/modWeb.h"

QString ErrorBoxText(const std::exception &e)
{
    int number = 0;
    QString text = QString::fromStdString(e.what());
    if (const auto *web = dynamic_cast<const WebError *>(&e))
        return web->text();
    if (const auto *db = dynamic_cast<const DbError *>(&e)) {
        if (db->busy())
            return DbError::busyText();
        number = db->number();
        text = db->text();
    } else if (const auto *ne = dynamic_cast<const NumberError *>(&e)) {
        number = ne->number();
    }
    return ErrorText(number, text);
}

QString ErrorText(int number, const QString &description)
{
    return QStringLiteral("Error %1\n %2").arg(number).arg(description);
}

int WebFailureStyle(bool cancelled)
{
    return cancelled ? MsgBox::vbInformation : MsgBox::vbExclamation;
}

void ShowWebFailure(const QString &text, bool cancelled)
{
    MsgBox::Show(text, WebFailureStyle(cancelled), QLatin1String(""));
}

void ShowInfoError(const std::exception &e)
{
    MsgBox::Show(ErrorBoxText(e), MsgBox::vbInformation, QLatin1String(""));
}
