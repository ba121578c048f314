#include "company/modCompanyButtons.h"

#include <QtGui/QFont>

#include "ui/controls/button/lvButtons_H.h"

#include <algorithm>

namespace CompanyButtons {

lvButtons_H *Make(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new lvButtons_H(name, parent);
    // The button paints its caption unsmoothed; measured in the same font,
    // a caption of several words is laid out as wide as it is drawn.
    QFont f = b->font();
    f.setStyleStrategy(QFont::NoAntialias);
    b->setFont(f);
    b->setCaption(caption);
    const QSize hint = b->sizeHint();
    b->setMinimumSize(std::max(hint.width() + 16, 80), std::max(hint.height(), 26));
    return b;
}

}  // namespace CompanyButtons
