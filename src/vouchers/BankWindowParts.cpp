/*
 * Makes the small widgets of the bank windows, each owned by the parent it is given, as Qt does,
 * and carrying an object name by which it can be found or styled.
 */
#include "vouchers/BankWindowParts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace BankWindowParts {

QLabel *Heading(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    l->setFont(f);
    return l;
}

QLineEdit *Box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QLineEdit *AmountDisplay(QWidget *parent, const char *name)
{
    QLineEdit *e = Box(parent, name);
    // Read-only stops typing but not setText, so the window's code can still write the figure.
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace BankWindowParts
