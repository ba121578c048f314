/*
 * Builds two ready-styled widgets for a window: the caller gives parent and text, and the parent
 * passed in owns the header under Qt's rules.
 */
#include "app/AppLook.h"

#include <QtWidgets/QLabel>

#include "ui/controls/button/lvButtons_H.h"

namespace AppLook {

QLabel *MakeHeader(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    l->setStyleSheet(QStringLiteral("QLabel{background:#256BAB;color:white;font-weight:bold;font-size:12pt;"
                                    "padding:6px 10px;}"));
    return l;
}

lvButtons_H *MakeButton(QWidget *parent, const char *name, const QString &caption)
{
    // The name goes through Latin-1, so it should stay plain ASCII.
    return lvb::MakeCommandButton(parent, QString::fromLatin1(name), caption, QSize(96, 30));
}

}  // namespace AppLook
