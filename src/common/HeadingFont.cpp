/*
 * Builds a window's heading line, with a label in an enlarged bold font and a close button handed
 * back to the caller.
 */
#include "common/HeadingFont.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

void SetHeadingFont(QWidget *w)
{
    QFont f = w->font();
    f.setBold(true);
    // Scales the widget's present size: 10 points become 12.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    w->setFont(f);
}

QHBoxLayout *HeadingBar(QWidget *window, const QString &text, QLabel *&header, QPushButton *&close)
{
    auto *bar = new QHBoxLayout;
    header = new QLabel(text, window);
    header->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(header);
    close = new QPushButton(QStringLiteral("X"), window);
    close->setObjectName(QStringLiteral("cmdclose"));
    close->setToolTip(QStringLiteral("Close"));
    close->setFixedWidth(32);
    // The stretch of 1 gives the label all spare width.
    bar->addWidget(header, 1);
    bar->addWidget(close);
    return bar;
}
