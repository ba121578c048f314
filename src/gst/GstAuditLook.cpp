#include "gst/GstAuditLook.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "common/HeadingFont.h"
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

void StyleGrid(LynxGrid *grid, int minVerticalOffset)
{
    QFont f(QStringLiteral("Calibri"));
    f.setPointSizeF(11.25);
    grid->setGridFont(f);
    f.setBold(true);
    grid->setFontHeader(f);
    grid->setRedraw(true);
    grid->setGridLines(1);
    grid->setGridColor(0xAB9B9B);  // RGB(155, 155, 171)
    grid->setGridLineWidth(0);
    if (minVerticalOffset > 0)
        grid->setMinVerticalOffset(minVerticalOffset);
    grid->setShowRowNumbers(false);
    grid->setAllowColumnSort(true);
    grid->setColumnHeaderSmall(false);
    grid->setThemeStyle(5);
    grid->setThemeCustomColorFrom(0x8B5A2B);
    grid->setThemeCustomColorTo(0x8B5A2B);
    grid->setForeColorHdr(0xFFFFFF);
}

}  // namespace GstAuditLook
