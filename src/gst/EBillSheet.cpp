/*
 * Puts a bill's sheet file in place and makes the texts that go with its upload and registration.
 * Write leaves the content to BillWorkbook and handles only the way the file reaches its final
 * name. The other functions depend on their arguments alone and touch neither the database nor the
 * disk.
 */
#include "gst/EBillSheet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <stdexcept>

#include "common/Db.h"
#include "common/modJson.h"
#include "printing/BillWorkbook.h"

namespace EBillSheet {

QString SheetName(const QDateTime &at)
{
    return at.toString(QStringLiteral("ddMMyyyyHHmmss"));
}

void Write(const Db &company, qint64 voucherId, const QString &path)
{
    const QFileInfo target(path);
    // The temporary file lies in the target's own folder, so the rename does not have to cross
    // file systems. For "a.xls" it is ".a.xls.part".
    const QString temp = target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".part"));
    QFile::remove(temp);
    try {
        BillWorkbook::Write(company, voucherId, temp, true);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    // QFile::rename does not replace an existing file, so an older sheet of this name has to go
    // first.
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw std::runtime_error(QStringLiteral("%1 could not be written.").arg(path).toStdString());
    }
}

QByteArray PostBody(const QString &sheetName)
{
    auto entry = NewDictionary();
    entry->add(QStringLiteral("pt"), sheetName + QStringLiteral(".xls"));
    entry->add(QStringLiteral("filename"), sheetName);
    auto list = NewCollection();
    list->add(entry);
    const QString json = QStringLiteral("{\"type\":\"table\",\"name\":\"Admission\",\"data\":") + MakeJsonText(JsonValue(list)) +
                         QLatin1Char('}');
    return "mydata=" + json.toUtf8();
}

QString ServiceAddress(const QString &setting, const QString &path)
{
    QString base = setting.trimmed();
    // The path is appended without a separator, so it must bring its own leading slash. A setting
    // of blanks or slashes alone gives an empty address.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return {};
    if (!base.contains(QLatin1String("://")))
        base.prepend(QStringLiteral("https://"));
    return base + path;
}

bool IsEBillId(const QString &reply)
{
    if (reply.isEmpty() || reply.size() > 64)
        return false;
    // Codes below 32 include line breaks and tabs, and the angle brackets turn away an HTML page
    // sent in place of an id. The reply is not trimmed, so an id followed by a line break is
    // refused too.
    for (QChar c : reply)
        if (c.unicode() < 32 || c == QLatin1Char('<') || c == QLatin1Char('>'))
            return false;
    return true;
}

QString ResultText(const QString &id, const QDateTime &at)
{
    return QStringLiteral("E-Bill ID : ") + id + QStringLiteral(" Date : ") + at.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

}  // namespace EBillSheet
