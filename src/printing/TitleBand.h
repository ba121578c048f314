#pragma once
// The blue title band of the designer's and the designed register's frames:
// the title, and an "X" at the band's right end. The band is one label; a
// click anywhere on it (the "X" included) reaches the label, whose owner
// closes what the band heads.

#include <QtCore/Qt>

class QLabel;
class QString;
class QWidget;

QLabel *MakeTitleBand(QWidget *parent, const char *objectName, const QString &title,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
