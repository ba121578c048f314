#include "gst/Gstr3bStatus.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "common/GstProvider.h"
#include "common/XlsxBook.h"
#include "common/modFormat.h"
#include "gst/Gstr3bExport.h"

namespace Gstr3b {

namespace Gstr3bStatusParts {

// A member as text; a JSON null or a missing member reads as empty text.
QString textOf(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return PlainNumber(v.toDouble());
    if (v.isBool())
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return {};
}

}  // namespace Gstr3bStatusParts

QList<StatusRow> MonthRows(const QString &fyStartYear, const QString &fyEndYear)
{
    static const char *const prefixes[12] = {"Apr-", "May-", "Jun-", "Jul-", "Aug-", "Sep-",
                                             "Oct-", "Nov-", "Dec-", "Jan-", "Feb-", "Mar-"};
    static const char *const numbers[12] = {"04", "05", "06", "07", "08", "09", "10", "11", "12", "01", "02", "03"};
    QList<StatusRow> rows;
    for (int i = 0; i < 12; ++i) {
        const QString &year = i < 9 ? fyStartYear : fyEndYear;
        StatusRow r;
        r.period = QString::fromLatin1(prefixes[i]) + year;
        r.key = QString::fromLatin1(numbers[i]) + year;
        rows.append(r);
    }
    return rows;
}

QString FinancialYearText(const QString &fyStartYear, const QString &fyEndYear)
{
    return fyStartYear + QLatin1Char('-') + fyEndYear.mid(2);
}

StatusFill FillStatus(const QByteArray &reply, const QString &fyStartYear, const QString &fyEndYear)
{
    using Gstr3bStatusParts::textOf;
    StatusFill out;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(reply, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // Qt's reader refuses nesting past its limit with a message of its own.
        out.error = QStringLiteral("The GST provider's answer could not be read: %1.")
                        .arg(err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("it is no JSON object"));
        return out;
    }
    out.ok = true;
    const QJsonObject root = doc.object();
    const QJsonValue success = root.value(QStringLiteral("success"));
    if (!(success.isBool() && success.toBool()))
        return out;  // the provider found nothing to report: an empty list, no message
    out.success = true;
    out.rows = MonthRows(fyStartYear, fyEndYear);
    const QJsonValue list = root.value(QStringLiteral("result")).toObject().value(QStringLiteral("EFiledlist"));
    if (!list.isArray()) {
        out.ok = false;
        out.error = QStringLiteral("The GST provider's answer holds no list of filed returns.");
        return out;
    }
    for (const QJsonValue &e : list.toArray()) {
        const QJsonObject entry = e.toObject();
        if (entry.value(QStringLiteral("rtntype")).toString() != QLatin1String("GSTR3B"))
            continue;
        const QString period = textOf(entry.value(QStringLiteral("ret_prd")));
        for (StatusRow &r : out.rows) {
            if (r.key != period)
                continue;
            r.status = textOf(entry.value(QStringLiteral("status")));
            r.filedOn = textOf(entry.value(QStringLiteral("dof")));
            r.arn = textOf(entry.value(QStringLiteral("arn")));
        }
        for (StatusRow &r : out.rows)
            if (r.status.isEmpty())
                r.status = QStringLiteral("Pending");
    }
    return out;
}

StatusFill FetchStatus(const QString &gstin, const QString &fyStartYear, const QString &fyEndYear)
{
    const GstProvider::TrackResult t = GstProvider::ReturnTrack(gstin, FinancialYearText(fyStartYear, fyEndYear));
    if (!t.ok) {
        StatusFill out;
        out.error = t.error;
        out.cancelled = t.cancelled;
        return out;
    }
    return FillStatus(t.body, fyStartYear, fyEndYear);
}

QStringList StatusHeadings()
{
    return {QStringLiteral("Period"), QStringLiteral("Status"), QStringLiteral("Dt of File"), QStringLiteral("ARN No."),
            QString()};
}

void WriteStatusWorkbook(const QString &path, const QString &companyName, const QString &title,
                         const QList<StatusRow> &rows)
{
    WriteWorkbookWhole(path, [&](const QString &part) {
        XlsxBook wb(part);
        const XlsxCellStyle titleStyle = XlsxReportStyle::Title();
        const XlsxCellStyle heading = XlsxReportStyle::Heading(0xB18D30);
        const XlsxCellStyle cell = XlsxReportStyle::Cell();
        wb.text(1, 2, companyName, &titleStyle);
        wb.text(2, 2, title);
        const QStringList headings = StatusHeadings();
        for (int c = 0; c < headings.size(); ++c)
            wb.text(3, c + 1, headings[c], &heading);
        for (int i = 0; i < rows.size(); ++i) {
            const StatusRow &r = rows[i];
            const QString values[5] = {r.period, r.status, r.filedOn, r.arn, r.key};
            for (int c = 0; c < 5; ++c)
                wb.text(4 + i, c + 1, values[c], &cell);
        }
        wb.fitColumns();
        wb.merged(1, 1, 9, companyName, &titleStyle);
        XlsxCellStyle plain;
        wb.merged(2, 1, 9, title, &plain);
        wb.close();
    });
}

}  // namespace Gstr3b
