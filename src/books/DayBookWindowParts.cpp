/*
 * Makes the small widgets of the book windows and runs their printing and workbook export. The
 * functions that call back into a window for names, rows or a file catch standard exceptions and
 * show them, so the caller gets an empty box, no preview or an empty path instead of an exception.
 */
#include "books/DayBookWindowParts.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/progress/WorkProgress.h"

namespace DayBookWindowParts {

QLabel *Header(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    l->setFont(f);
    return l;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit *ValueBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QGridLayout *Totals(QWidget *parent, const QList<QPair<QString, QLineEdit *>> &boxes)
{
    auto *grid = new QGridLayout;
    // Column 0 stays empty and takes all the spare width, which pushes the boxes right; box k
    // therefore sits in column k + 1. The grid has no parent yet, so the caller must put it into a
    // layout.
    grid->setColumnStretch(0, 1);
    for (int k = 0; k < boxes.size(); ++k) {
        grid->addWidget(new QLabel(boxes[k].first, parent), 0, k + 1);
        grid->addWidget(boxes[k].second, 1, k + 1);
    }
    return grid;
}

void FillChoices(QComboBox *box, const std::function<QStringList()> &names)
{
    // Cleared before the names are asked for, so a failure leaves no choices from an earlier fill.
    box->clear();
    try {
        box->addItems(names());
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
    if (box->count() > 0)
        box->setCurrentIndex(0);
}

void ShowPrint(const QString &layout, const std::function<void()> &stage, Report::BandHook hook)
{
    try {
        // Staging comes first and inside the try: if it throws, Show() is not reached and no
        // preview opens on rows staged only in part.
        stage();
        ReportPrintPipeline::HandOver h;
        h.layout = layout;
        h.orderByN1 = true;
        h.bandHook = std::move(hook);
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

void ShowRows(const QString &layout, const std::function<std::function<std::unique_ptr<Report::RowSource>(const QStringList &)>()> &rows)
{
    try {
        ReportPrintPipeline::HandOver h;
        h.layout = layout;
        h.orderByN1 = true;
        // The outer function is called here, so its failure is shown like any other; the function
        // it returns is handed on uncalled, and nothing is staged.
        h.rows = rows();
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

QString WriteWorkbook(QWidget *window, const QString &name, const WorkbookWriter &write,
                      std::function<QString(qint64 done, qint64 total)> text)
{
    // The window can be destroyed while the work runs, and a plain pointer would not tell. The
    // QPointer turns null then.
    QPointer<QWidget> alive(window);
    // Declared outside the try so that the cancel handler can remove the partly written file. It
    // is still empty if the work stops before a name was made.
    QString path;
    try {
        const QString dir = ProgramFolder::path(QStringLiteral("Temp"));
        ProgramFolder::MakeOwnerOnlyDir(dir);
        // The time down to the millisecond keeps a new export from landing on an earlier workbook
        // that may still be open.
        path = dir + QLatin1Char('/') + name + QLatin1Char(' ') +
               Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QStringLiteral(".xlsx");
        {
            // The inner block ends the progress object before the workbook is opened, and also
            // when write() throws.
            WorkProgress work(QStringLiteral("Writing the workbook %1").arg(QDir::toNativeSeparators(path)), window);
            write(path, work.stepper(std::move(text)));
        }
        // The window was closed while the windows answered: the workbook
        // is written, and no longer opened for it.
        if (!alive)
            return path;
        UrlOpener::OpenWritten(path);
        return path;
    } catch (const WorkCancelled &) {
        // Stopped by the user: nothing is kept, nothing to say.
        if (!path.isEmpty())
            QFile::remove(path);
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
    return {};
}

bool IsEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only because the type was tested above. Return is the main key, Enter the
    // one on the number pad.
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace DayBookWindowParts
