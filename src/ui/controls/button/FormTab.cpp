#include "ui/controls/button/FormTab.h"

#include "ui/controls/button/ButtonMath.h"
#include "ui/controls/button/lvButtons_H.h"

#include <QtGui/QFontMetrics>
#include <algorithm>

namespace FormTab {

lvButtons_H *Make(const QString &objectName, QWidget *strip)
{
    auto *b = new lvButtons_H(objectName, strip);
    b->setCaptionAlign(2);
    b->setBackColor(0xFFFFFF);
    b->setGradientMode(0);
    b->setShowFocusRect(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

namespace {
QFont activeFont(bool compact)
{
    QFont f(QStringLiteral("Calibri"));
    f.setPointSize(compact ? kCompactPointSize : 12);
    f.setBold(true);
    return f;
}
}  // namespace

void SetActive(lvButtons_H *tab, bool active)
{
    tab->setCaptionAlign(2);
    const bool compact = tab->property("compactTab").toBool();
    if (compact) {
        // A narrow tab keeps one smaller font, active or not, so that its
        // caption fits in either look.
        QFont f = activeFont(true);
        f.setBold(active);
        tab->setFont(f);
    } else if (!active && tab->font().pointSize() == kCompactPointSize) {
        tab->setFont(tab->parentWidget() ? tab->parentWidget()->font() : QFont());  // wide again
    }
    if (active) {
        if (!compact)
            tab->setFont(activeFont(false));
        tab->setBackColor(0xFFFF00);
        tab->setFontStyle(2);
    } else {
        tab->setFontStyle(0);
        tab->setBackColor(0xFFFFFF);
        tab->setGradientMode(0);
    }
    tab->setProperty("activeTab", active);
}

QString Caption(const QString &windowTitle)
{
    return QString(windowTitle).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

namespace {
// The caption is drawn four pixels inside each edge; a few more keep its
// first and last letters off the tab's border.
constexpr int kCaptionMargins = 8 + 8;

// As the tab draws its caption (lvButtons_H::CaptionFont).
QFontMetrics metrics(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return QFontMetrics(font);
}

int need(const QFont &font, const QString &windowTitle)
{
    return metrics(font).horizontalAdvance(lvb::CaptionDisplayText(Caption(windowTitle))) + kCaptionMargins;
}
}  // namespace

int Width(const QString &windowTitle)
{
    return std::max(kMaxWidth, need(activeFont(false), windowTitle));
}

bool Compact(const QString &windowTitle, int tabWidth)
{
    return Width(windowTitle) > tabWidth;
}

QString FittedCaption(const QString &windowTitle, int tabWidth)
{
    if (!Compact(windowTitle, tabWidth))
        return Caption(windowTitle);
    // Measured in the compact active look (bold), the wider of the two.
    const QFont font = activeFont(true);
    if (need(font, windowTitle) <= tabWidth)
        return Caption(windowTitle);
    return Caption(metrics(font).elidedText(windowTitle, Qt::ElideMiddle, std::max(0, tabWidth - kCaptionMargins)));
}

}  // namespace FormTab
