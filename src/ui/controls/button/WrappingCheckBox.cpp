#include "ui/controls/button/WrappingCheckBox.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionFocusRect>
#include <QtWidgets/QStylePainter>
#include <algorithm>

namespace {

constexpr int kTextFlags = Qt::TextShowMnemonic;

}  // namespace

WrappingCheckBox::WrappingCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    // A check box keeps the width and height of its caption on one line;
    // this one may narrow and take the height its lines then need, and
    // layouts ask a widget's height for its width only where its size
    // policy says it has one.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::CaptionRoom(int width) const
{
    const QFontMetrics fm(font());
    const int oneLine = fm.size(kTextFlags, text()).width();
    return width - (sizeHint().width() - oneLine);
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    int word = 0;
    for (const QString &w : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, fm.size(kTextFlags, w).width());
    const QSize one = sizeHint();
    return {std::min(one.width(), one.width() - fm.size(kTextFlags, text()).width() + word), one.height()};
}

bool WrappingCheckBox::hasHeightForWidth() const
{
    return true;
}

int WrappingCheckBox::heightForWidth(int width) const
{
    const QSize one = sizeHint();
    if (width >= one.width())
        return one.height();
    const QFontMetrics fm(font());
    const int lines = fm.boundingRect(QRect(0, 0, std::max(1, CaptionRoom(width)), 1 << 20),
                                      Qt::TextWordWrap | kTextFlags, text())
                          .height();
    return std::max(one.height(), one.height() - fm.height() + lines);
}

bool WrappingCheckBox::wraps() const
{
    return width() < sizeHint().width();
}

void WrappingCheckBox::paintEvent(QPaintEvent *event)
{
    if (!wraps()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The indicator stands level with the first line, as the style places
    // it beside a caption of one line.
    const int lineHeight = sizeHint().height();
    QStyleOptionButton first = opt;
    first.rect.setHeight(lineHeight);
    QStyleOptionButton indicator = opt;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &first, this);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    // The caption starts where the style starts a caption of one line.
    const QFontMetrics fm(font());
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &first, this);
    const int top = (lineHeight - fm.height()) / 2;
    QRect caption(contents.left(), top, CaptionRoom(width()), height() - top);
    if (layoutDirection() == Qt::RightToLeft)
        caption.moveRight(contents.right());
    int flags = int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop)) | Qt::TextWordWrap |
                kTextFlags;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, caption, flags, opt.palette, isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = fm.boundingRect(caption, flags, text()).adjusted(-1, 0, 1, 1).intersected(rect());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint &pos) const
{
    // A caption on more lines than the style lays out is clicked anywhere
    // on the box.
    return wraps() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}
