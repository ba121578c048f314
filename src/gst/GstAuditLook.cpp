/*
 * Small stateless helpers that a window calls while it builds itself: AddHeading and AddPeriod put
 * finished widgets into the caller's layouts, StyleGrid dresses a grid, RowText prepares its rows
 * and EscCloses answers its key presses. The widgets get the caller's widget as parent, so Qt
 * deletes them together with it. The Close button and Esc both end in Windows::Close.
 */
#include "gst/GstAuditLook.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/HeadingFont.h"
#include "common/WindowRegistry.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace GstAuditLook {

void AddHeading(QWidget *parent, QVBoxLayout *layout, const QString &heading, const char *subName, const QString &sub)
{
    auto *h = new QLabel(heading, parent);
    h->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(h);
    layout->addWidget(h);
    auto *s = new QLabel(sub, parent);
    s->setObjectName(QString::fromLatin1(subName));
    layout->addWidget(s);
}

// Both out parameters must point to real pointers, as they are written without a test. Only Close
// is connected here; what Excel does is left to the caller.
PeriodPanel *AddPeriod(QWidget *window, QHBoxLayout *top, QPushButton **excel, QPushButton **close)
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = true;
    auto *period = new PeriodPanel(v, window);
    period->setObjectName(QStringLiteral("period"));
    period->lblFromDate->setText(QStringLiteral("From"));
    period->lblToDate->setText(QStringLiteral("To"));
    top->addWidget(period, 0, Qt::AlignBottom);
    auto *buttons = new QVBoxLayout;
    *excel = new QPushButton(QStringLiteral("&Excel"), window);
    (*excel)->setObjectName(QStringLiteral("cmdExcel"));
    *close = new QPushButton(QStringLiteral("&Close"), window);
    (*close)->setObjectName(QStringLiteral("cmdClose"));
    // The stretch takes the spare height, so the two buttons sit at the bottom, level with the
    // period panel.
    buttons->addStretch(1);
    buttons->addWidget(*excel);
    buttons->addWidget(*close);
    top->addLayout(buttons);
    // The window is also the context object, so the connection ends with it and the lambda cannot
    // run on a deleted window.
    QObject::connect(*close, &QPushButton::clicked, window, [window] { Windows::Close(window); });
    return period;
}

bool EscCloses(QWidget *window, QKeyEvent *event)
{
    // False means the key was not used here and is still the caller's to handle.
    if (event->key() != Qt::Key_Escape)
        return false;
    Windows::Close(window);
    return true;
}

QString RowText(const QStringList &cells)
{
    // Works on a copy. The cells {"A<tab>B", "5"} give "A B", a tab and "5": two columns, not
    // three.
    QStringList clean = cells;
    for (QString &c : clean)
        c.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return clean.join(QLatin1Char('\t'));
}

void StyleGrid(LynxGrid *grid, int minVerticalOffset)
{
    // Calibri where the machine has it, at the screen's own size, so that a
    // GSTIN and a date fit their columns on a 1024-pixel screen.
    QFont f = grid->Font();
    f.setFamilies({QStringLiteral("Calibri"), f.family()});
    grid->setGridFont(f);
    // The font turns bold only after it was handed to the grid, so bold is asked for in the header
    // alone.
    f.setBold(true);
    grid->setFontHeader(f);
    grid->setRedraw(true);
    grid->setGridLines(1);
    grid->setGridColor(0xAB9B9B);  // RGB(155, 155, 171)
    grid->setGridLineWidth(0);
    // Zero or a negative offset leaves the grid's own minimum as it is.
    if (minVerticalOffset > 0)
        grid->setMinVerticalOffset(minVerticalOffset);
    grid->setShowRowNumbers(false);
    grid->setAllowColumnSort(true);
    grid->setColumnHeaderSmall(false);
    grid->setThemeStyle(5);
    grid->setThemeCustomColorFrom(0x8B5A2B);
    grid->setThemeCustomColorTo(0x8B5A2B);
    grid->setForeColorHdr(0xFFFFFF);
    // The columns share the grid's width whatever the window's size.
    grid->setKeepColumnsFitted(true);
}

}  // namespace GstAuditLook
