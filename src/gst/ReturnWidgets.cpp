/*
 * Gives the return windows a shared look through palettes: one colour marks both the heading band
 * and the selected tab, and labels are shown, hidden or made to act on a click.
 */
#include "gst/ReturnWidgets.h"

#include <QtWidgets/QPushButton>

#include "common/Settings.h"
#include "common/modWindowHelpers.h"

namespace ReturnWidgets {

namespace ReturnWidgetsParts {
// Blue is in the high byte: D1 blue, 8F green, 2C red.
constexpr unsigned int kSelected = 0xD18F2C;
}

QWidget *HeaderBand(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("fraHeader"));
    // Without this a plain child QWidget would not paint its palette's Window colour.
    header->setAutoFillBackground(true);
    QPalette p = header->palette();
    p.setColor(QPalette::Window, VbColor(ReturnWidgetsParts::kSelected));
    p.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(p);
    return header;
}

void ColourTab(QPushButton *b, bool selected)
{
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, VbColor(selected ? ReturnWidgetsParts::kSelected : 0xFFFFFF));
    p.setColor(QPalette::ButtonText, selected ? Qt::white : Qt::black);
    b->setPalette(p);
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent, std::function<void()> onClick)
    : QLabel(text, parent), m_onClick(std::move(onClick))
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent *)
{
    // Any mouse button counts, and an empty callback would throw std::bad_function_call.
    m_onClick();
}

void ShowTemplateLink(QLabel *caption, QLabel *link)
{
    // A setting of blanks alone counts as no address.
    const QString address = Settings::text(QStringLiteral("GstReturns/TemplateLink")).trimmed();
    link->setText(address);
    caption->setVisible(!address.isEmpty());
    link->setVisible(!address.isEmpty());
}

}  // namespace ReturnWidgets
