/*
 * Creates the heading label and row buttons with a parent, so Qt frees them with it, and recolours
 * entry boxes in place.
 */
#include "vouchers/PlainVoucherUi.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/modWindowHelpers.h"

namespace PlainVoucherUi {

QLabel *HeaderLabel(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton *RowButton(QWidget *parent, QBoxLayout *row, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    row->addWidget(b);
    return b;
}

void BoxColour(QWidget *box, unsigned bgr)
{
    // Works on a copy of the palette and changes its Base role, so the box keeps its text and
    // other colours.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, VbColor(bgr));
    box->setPalette(p);
}

}  // namespace PlainVoucherUi
