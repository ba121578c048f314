#include "common/HeadingFont.h"

#include <QFont>
#include <QWidget>

void SetHeadingFont(QWidget *w)
{
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    w->setFont(f);
}
