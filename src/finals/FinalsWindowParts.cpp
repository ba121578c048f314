/*
 * Supplies widgets and a workbook step that need nothing but their arguments and keep no state
 * between calls. The widgets are created under the caller's parent, which owns and deletes them,
 * so the returned pointers are for wiring up only.
 */
#include "finals/FinalsWindowParts.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/Facades.h"
#include "masters/AddressBookWorkbook.h"

namespace FinalsWindowParts {

QLabel *TitleBand(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { background: #1F4E79; color: white; font: bold 14pt; padding: 4px; }"));
    return l;
}

ReportCommands AddReportCommands(QWidget *parent, QHBoxLayout *row)
{
    ReportCommands c;
    c.print = new QPushButton(QStringLiteral("&Print"), parent);
    c.print->setObjectName(QStringLiteral("cmdPrint"));
    c.excel = new QPushButton(QStringLiteral("&Excel"), parent);
    c.excel->setObjectName(QStringLiteral("cmdExcel"));
    c.close = new QPushButton(QStringLiteral("&Close"), parent);
    c.close->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *b : {c.print, c.excel, c.close})
        row->addWidget(b, 0, Qt::AlignBottom);
    row->addStretch(1);
    return c;
}

// The millisecond stamp gives repeated exports separate names. An exception from the naming, the
// writing or the opening ends in the error box and does not reach the caller.
QString WriteAndOpenWorkbook(const QString &stem, const std::function<void(const QString &path)> &write)
{
    QString written;
    try {
        const QString path =
            AddressBookWorkbook::TempWorkbookPath(stem + Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
        write(path);
        // Set between writing and opening: a failed write returns an empty path, while a failed
        // open still returns the path of the finished workbook.
        written = path;
        UrlOpener::Open(path);
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
    return written;
}

}  // namespace FinalsWindowParts
