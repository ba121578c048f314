#include "ui/controls/button/FormTab.h"

#include "ui/controls/button/ButtonMath.h"
#include "ui/controls/button/lvButtons_H.h"

#include <QtCore/QHash>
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
// first and last letters off the tab's border (two each on a crowded strip).
constexpr int kCaptionMargins = 8 + 8;
constexpr int kTightMargins = 8 + 4;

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

namespace {
const QChar kEllipsis(0x2026);

QString firstWord(const QString &windowTitle)
{
    return windowTitle.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}
}  // namespace

int ShortWidth(const QString &windowTitle, int endLetters)
{
    const QString title = windowTitle.trimmed();
    const QString word = firstWord(title);
    const QString rest = title.mid(word.size()).trimmed();
    const QString shown = rest.isEmpty() ? word : word + kEllipsis + rest.right(endLetters);
    return need(activeFont(true), shown) - kCaptionMargins + kTightMargins;
}

QList<int> WordWidths(const QStringList &titles, int stripWidth)
{
    const qsizetype n = titles.size();
    QHash<QString, int> sharing;
    for (const QString &t : titles)
        ++sharing[firstWord(t)];
    QList<int> widths, told, whole;
    int used = 0, toTell = 0;
    for (const QString &t : titles) {
        widths << ShortWidth(t);
        used += widths.last();
        // A first word another tab shares wants a few end letters besides.
        told << (sharing.value(firstWord(t)) > 1 ? ShortWidth(t, 4) : widths.last());
        toTell += told.last() - widths.last();
        whole << std::max(widths.last(), Width(t));
    }
    // Tabs told apart come first: where the shared words' ends do not fit
    // too, the titles are cut in their middles instead.
    if (n == 0 || used + toTell > stripWidth)
        return {};
    int spare = stripWidth - used - toTell;
    widths = told;
    // What is left is shared alike, no tab wider than its whole title needs.
    const int each = spare / int(n);
    for (qsizetype i = 0; i < n; ++i)
        widths[i] = std::min(widths[i] + each, whole[i]);
    return widths;
}

QString FittedCaption(const QString &windowTitle, int tabWidth)
{
    if (!Compact(windowTitle, tabWidth))
        return Caption(windowTitle);
    // Measured in the compact active look (bold), the wider of the two.
    const QFont font = activeFont(true);
    if (need(font, windowTitle) <= tabWidth)
        return Caption(windowTitle);
    const QFontMetrics fm = metrics(font);
    const int room = std::max(0, tabWidth - kTightMargins);
    if (fm.horizontalAdvance(lvb::CaptionDisplayText(Caption(windowTitle))) <= room)
        return Caption(windowTitle);
    // The first word whole, then as much of the title's end as fits, so
    // that the tab reads as its window and its end tells it from another
    // with the same first word ("BANK…NTRY", "BANK…TION").
    const QString title = windowTitle.trimmed();
    const QString head = firstWord(title) + kEllipsis;
    if (fm.horizontalAdvance(lvb::CaptionDisplayText(Caption(head))) > room)
        return Caption(fm.elidedText(title, Qt::ElideMiddle, room));
    const QString rest = title.mid(firstWord(title).size()).trimmed();
    int take = 0;
    while (take < rest.size() &&
           fm.horizontalAdvance(lvb::CaptionDisplayText(Caption(head + rest.right(take + 1)))) <= room)
        ++take;
    return Caption(head + rest.right(take).trimmed());
}

}  // namespace FormTab
