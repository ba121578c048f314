#include "vouchers/PlainVoucherUi.h"

#include <QtWidgets/QLabel>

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

void BoxColour(QWidget *box, unsigned bgr)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, VbColor(bgr));
    box->setPalette(p);
}

}  // namespace PlainVoucherUi
