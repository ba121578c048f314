/*
 * Works out the size a caption needs and grows its widget toward that size within the free room
 * around it. The width is settled first, then the height, each by the same steps: find the missing
 * pixels, narrow the room by the siblings in the way, split the growth between the two sides.
 * Where the room is short, the widget gets only part of what it needs. The key hint wrapping at
 * the end is separate and changes only a label's text and wrap setting.
 */
#include "ui/controls/place/FitToText.h"

#include <QtCore/QSize>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// Kept free between a grown control and a sibling, but not at the parent's edge.
constexpr int kGap = 2;
// A caption within this of its room shows whole: a style's padding gives
// up a little before a letter is lost, and the control keeps its drawn size.
constexpr int kSlack = 2;

QString shownText(const QString &text)
{
    QString t = text;
    // Doubled ampersands are parked as character 1 so that the removal of single mnemonic marks
    // spares them: "Save && &Exit" becomes "Save & Exit".
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(1), QLatin1Char('&'));
    return t;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

}  // namespace

QSize CaptionNeed(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull() || l->movie() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return {};
        // contentsRect already leaves out the frame but not the label's own margin, so that is
        // added for both sides.
        const int edges = w->width() - l->contentsRect().width() + 2 * l->margin();
        const int edgesV = w->height() - l->contentsRect().height() + 2 * l->margin();
        // A wrapped label reports its present width as its need, so it can only grow in height.
        if (l->wordWrap())
            return QSize(w->width(), l->heightForWidth(w->width()));
        const QString text = l->buddy() ? shownText(l->text()) : l->text();
        const int indent = l->indent() < 0 ? (l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0)
                                           : l->indent();
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        return QSize(widestLine(fm, text) + indent + edges, fm.height() * lines + edgesV);
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return {};
        int need = widestLine(fm, shownText(b->text()));
        if (!b->icon().isNull())
            need += b->iconSize().width() + 4;
        if (qobject_cast<const QCheckBox *>(b))
            need += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                    b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) + 2;
        else if (qobject_cast<const QRadioButton *>(b))
            need += b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                    b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) + 2;
        else
            need += 4;  // the frame of a push or tool button
        return QSize(need, fm.height() + 2);
    }
    return {};
}

namespace {

// The visible siblings of w that a growth of w could cover.
QList<QWidget *> siblingsOf(QWidget *w)
{
    QList<QWidget *> out;
    if (!w->parentWidget())
        return out;
    for (QObject *o : w->parentWidget()->children()) {
        auto *s = qobject_cast<QWidget *>(o);
        // isHidden tells the sibling's own state, so one that is shown inside a window not yet on
        // screen still counts.
        if (s && s != w && !s->isWindow() && !s->isHidden())
            out << s;
    }
    return out;
}

// Takes extra pixels for one axis as far as the room goes: a centred
// caption half on each side, any other first after, then before. Returns
// {taken before, taken after}.
std::pair<int, int> take(int extra, int roomBefore, int roomAfter, bool centred)
{
    // Room is negative when a sibling stands closer than the gap or the widget already passes its
    // parent's edge; it then counts as none.
    roomBefore = std::max(roomBefore, 0);
    roomAfter = std::max(roomAfter, 0);
    // What one side cannot give is asked of the other. Centred, 10 extra with rooms 20 and 2:
    // before starts at 5, after gets 2, before is raised to 8.
    int before = centred ? std::min(extra / 2, roomBefore) : 0;
    const int after = std::min(extra - before, roomAfter);
    before = std::min(extra - after, roomBefore);
    return {before, after};
}

Qt::Alignment alignmentOf(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->alignment();
    if (qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QCheckBox *>(w) &&
        !qobject_cast<const QRadioButton *>(w))
        return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignTop;
}

// A parent whose size is still the default of an unsized widget bounds
// nothing yet: its size comes when it is placed.
bool bounded(const QWidget *parent)
{
    return parent && (parent->testAttribute(Qt::WA_Resized) || parent->isVisible());
}

}  // namespace

void FitToText(QWidget *w)
{
    if (!w)
        return;
    // The font a style sheet gives is the one the caption is drawn in.
    w->ensurePolished();
    QRect r = w->geometry();
    const QSize hint = CaptionNeed(w);
    if (hint.isEmpty())
        return;
    const QWidget *parent = w->parentWidget();
    const QList<QWidget *> siblings = siblingsOf(w);
    // The slack decides whether to grow, not by how much: at width 100 a need of 102 changes
    // nothing, a need of 103 adds all 3.
    const int extraW = hint.width() > r.width() + kSlack ? hint.width() - r.width() : 0;
    if (extraW > 0) {
        int roomLeft = r.left();
        // QRect::right is the last pixel inside, hence the 1. An unbounded parent offers the whole
        // extra, leaving only siblings to limit it.
        int roomRight = bounded(parent) ? parent->width() - 1 - r.right() : extraW;
        for (QWidget *s : siblings) {
            const QRect g = s->geometry();
            if (g.bottom() < r.top() || g.top() > r.bottom())
                continue;
            // With the right edge at 59 and a sibling starting at 70, 8 pixels are free after the
            // gap. A sibling already overlapping the widget matches neither branch and limits
            // nothing.
            if (g.left() > r.right())
                roomRight = std::min(roomRight, g.left() - r.right() - 1 - kGap);
            else if (g.right() < r.left())
                roomLeft = std::min(roomLeft, r.left() - g.right() - 1 - kGap);
        }
        const auto [left, right] = take(extraW, roomLeft, roomRight, alignmentOf(w) & Qt::AlignHCenter);
        r.adjust(-left, 0, right, 0);
    }
    const int extraH = hint.height() > r.height() + kSlack ? hint.height() - r.height() : 0;
    if (extraH > 0) {
        int roomUp = r.top();
        int roomDown = bounded(parent) ? parent->height() - 1 - r.bottom() : extraH;
        // This scan uses the rectangle as widened above, so a sibling now above or below the added
        // width also limits the height.
        for (QWidget *s : siblings) {
            const QRect g = s->geometry();
            if (g.right() < r.left() || g.left() > r.right())
                continue;
            if (g.top() > r.bottom())
                roomDown = std::min(roomDown, g.top() - r.bottom() - 1 - kGap);
            else if (g.bottom() < r.top())
                roomUp = std::min(roomUp, r.top() - g.bottom() - 1 - kGap);
        }
        const auto [up, down] = take(extraH, roomUp, roomDown, alignmentOf(w) & Qt::AlignVCenter);
        r.adjust(0, -up, 0, down);
    }
    if (r != w->geometry())
        w->setGeometry(r);
}

void WrapBetweenKeys(QLabel *line)
{
    if (!line)
        return;
    QString text = line->text();
    bool inside = false;
    // Spaces inside brackets become non-breaking, so wrapping can use the ordinary spaces between
    // hints. A second run finds nothing left to change.
    for (QChar &c : text) {
        if (c == QLatin1Char('['))
            inside = true;
        else if (c == QLatin1Char(']'))
            inside = false;
        else if (inside && c == QLatin1Char(' '))
            c = QChar(0x00A0);
    }
    // The label's text now holds non-breaking spaces and no longer compares equal to the string
    // first set.
    line->setText(text);
    line->setWordWrap(true);
}
