/*
 * Turns exceptions into message texts and shows them through MsgBox. ErrorBoxText sorts a failure
 * by its dynamic type and leaves the numbered form to ErrorText; InfoText builds its own form and
 * looks for a DbError only.
 */
#include "common/ErrorBox.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/modFormat.h"
#include "common/modWeb.h"

#include <QtCore/QRegularExpression>

QString ErrorBoxText(const std::exception &e)
{
    int number = 0;
    QString text = QString::fromStdString(e.what());
    if (const auto *web = dynamic_cast<const WebError *>(&e))
        return web->text();
    if (const auto *db = dynamic_cast<const DbError *>(&e)) {
        // A busy database is reported without its number; its own text stays if it already is a
        // busy message.
        if (db->busy())
            return DbError::isBusyText(db->text()) ? db->text() : DbError::busyText();
        number = db->number();
        text = db->text();
    } else if (const auto *ne = dynamic_cast<const NumberError *>(&e)) {
        number = ne->number();
    }
    return ErrorText(number, text);
}

QString ErrorText(int number, const QString &description)
{
    if (number == 0)
        return description;
    // The number goes in first, so a "%1" inside the description is not taken for a placeholder.
    return QStringLiteral("Error %1\n %2").arg(number).arg(description);
}

QString InfoText(const std::exception &e)
{
    const auto *db = dynamic_cast<const DbError *>(&e);
    const int number = db ? db->number() : 0;
    const QString text = db ? db->text() : QString::fromUtf8(e.what());
    if (number == 0)
        return text;
    return QStringLiteral("Info No.: %1\n%2").arg(number).arg(text);
}

QString WithoutNumberZero(const QString &text)
{
    // The break must follow the 0 directly, and "\r\n" is tried first so that it goes as a whole.
    // "Error 0\n Disk full" loses 9 characters and leaves "Disk full"; "Error 10\n Disk full"
    // stays.
    static const QRegularExpression zero(QStringLiteral("^(?:Error 0|Info No\\.: ?0)(?:\\r\\n|\\r|\\n) ?"));
    const QRegularExpressionMatch m = zero.match(text);
    return m.hasMatch() ? text.mid(m.capturedLength()) : text;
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
