#include "printing/TitleBand.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

QLabel *MakeTitleBand(QWidget *parent, const char *objectName, const QString &title, Qt::Alignment alignment)
{
    auto *band = new QLabel(title, parent);
    band->setObjectName(QString::fromLatin1(objectName));
    band->setAlignment(alignment);
    band->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; padding:4px 24px 4px 8px;"));
    band->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 8, 0);
    row->addStretch();
    auto *x = new QLabel(QStringLiteral("X"), band);
    x->setStyleSheet(QStringLiteral("background:transparent; color:white; font-weight:bold; padding:0;"));
    x->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(x);
    return band;
}
