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

void SetActive(lvButtons_H *tab, bool active)
{
    tab->setCaptionAlign(2);
    if (active) {
        QFont f(QStringLiteral("Calibri"));
        f.setPointSize(12);
        f.setBold(true);
        tab->setFont(f);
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

int Width(const QString &windowTitle)
{
    lvButtons_H probe(QStringLiteral("probe"), nullptr);
    SetActive(&probe, true);
    const QFontMetrics fm(probe.CaptionFont());
    // The caption is drawn four pixels inside each edge; a few more keep its
    // first and last letters off the tab's border.
    const int need = fm.horizontalAdvance(lvb::CaptionDisplayText(Caption(windowTitle))) + 8 + 8;
    return std::max(kMaxWidth, need);
}

}  // namespace FormTab
