/*
 * Turns the markup inside a menu caption into plain values and, for a side bar, into layout
 * numbers. ReadItemCaption takes the ordinary path: it merely flags a side-bar caption, and sends
 * others through ParseMenuCaption before it settles separators and status. ParseSideBar takes the
 * other path: ReadSideBarSpec reads the keys, then the text or picture is fitted to the panel and
 * the layout elements are written in place. Nothing is kept between calls, but the panel height
 * must already be in the layout.
 */
#include "ui/controls/menus/MenuMarkup.h"

#include "ui/controls/button/ButtonMath.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>

namespace menus {

namespace {

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

bool startsWithNoCase(const QString &s, const QString &prefix) { return s.startsWith(prefix, Qt::CaseInsensitive); }

bool endsWithNoCase(const QString &s, const QString &suffix) { return s.endsWith(suffix, Qt::CaseInsensitive); }

} // namespace

// Marks off a run of one optional sign, digits and at most one point, then converts that piece
// alone, so "12.5|N}" gives 12.5. An exponent letter or a comma ends the run.
double LeadingNumber(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    bool digits = false, dot = false;
    while (i < n) {
        const QChar c = text.at(i);
        // isDigit also accepts the digits of other scripts; the limit of 128 keeps those out.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if (c == QLatin1Char('.') && !dot) {
            dot = true;
        } else {
            break;
        }
        ++i;
    }
    // A lone sign or point holds no digit and counts as 0.
    if (!digits)
        return 0;
    return text.mid(start, i - start).toDouble();
}

QString TrimBlanks(const QString &text) { return lvb::TrimBlanks(text); }

bool IsSideBarCaption(const QString &caption) { return startsWithNoCase(caption, QStringLiteral("{SIDEBAR:")); }

CaptionParts ParseMenuCaption(const QString &caption, int totalIcons)
{
    CaptionParts out;
    QString c = caption;
    if (startsWithNoCase(c, QStringLiteral("{IMG:"))) {
        const int close = int(c.indexOf(QLatin1Char('}')));
        // Without a closing brace the prefix stays in the caption as ordinary text.
        if (close >= 0) {
            const QString prefix = c.left(close + 1);
            const int index = roundHalfEven(LeadingNumber(prefix.mid(5)));
            // The prefix goes even when its index is out of range, and icon and marker then stay
            // 0. With 5 images, "{IMG:6|N}Open" gives just "Open".
            c = c.mid(close + 1);
            if (index >= 1 && index <= totalIcons) {
                out.icon = index;
                if (prefix.contains(QLatin1String("|Y"), Qt::CaseInsensitive))
                    out.marker = 1;
                // Tested second, so a prefix with both markers ends as 2.
                if (prefix.contains(QLatin1String("|N"), Qt::CaseInsensitive))
                    out.marker = 2;
            }
        }
    }
    // Shortcut text: the first rule that applies decides.
    const int tab = int(c.indexOf(QLatin1Char('\t')));
    if (tab >= 0) {
        out.shortcut = TrimBlanks(c.mid(tab + 1));
        out.text = TrimBlanks(c.left(tab));
        return out;
    }
    // CTRL+ is searched first, so "Copy Ctrl+Shift+C" splits at Ctrl and the shortcut keeps both
    // modifiers.
    for (const char *kw : {"CTRL+", "SHIFT+", "ALT+"}) {
        const int at = int(c.indexOf(QLatin1String(kw), 0, Qt::CaseInsensitive));
        if (at >= 0) {
            out.shortcut = TrimBlanks(c.mid(at));
            out.text = TrimBlanks(c.left(at));
            return out;
        }
    }
    // The order of the numbers does not matter here, because "F12" ends with neither "F1" nor
    // "F2".
    for (int f = 1; f <= 15; ++f) {
        const QString key = QStringLiteral("F%1").arg(f);
        if (endsWithNoCase(c, key)) {
            const int at = int(c.lastIndexOf(key, -1, Qt::CaseInsensitive));
            out.shortcut = TrimBlanks(c.mid(at));
            out.text = TrimBlanks(c.left(at));
            return out;
        }
    }
    // The leading blank makes the key a word of its own: "Send" ends with "END" but not with "
    // END", so it stays whole. That blank is left out of the shortcut.
    for (const char *key : {" DEL", " INS", " HOME", " END", " PGUP", " PGDN"}) {
        const QString k = QString::fromLatin1(key);
        if (endsWithNoCase(c, k)) {
            out.shortcut = c.right(k.size() - 1);
            out.text = TrimBlanks(c.left(c.size() - k.size()));
            return out;
        }
    }
    out.text = c;
    return out;
}

ItemText ReadItemCaption(const QString &caption, int totalIcons, bool systemSeparator)
{
    ItemText it;
    if (IsSideBarCaption(caption)) {
        it.sideBar = true;
        it.status = StatusSideBar;
        return it;
    }
    CaptionParts parts = ParseMenuCaption(caption, totalIcons);
    // A caption that holds nothing but an icon prefix leaves an empty text and so becomes a
    // separator too.
    it.separator = parts.text.isEmpty() || parts.text.startsWith(QLatin1Char('-')) || systemSeparator;
    if (it.separator)
        parts.icon = 0;
    QString text = parts.text;
    QString shortcut = parts.shortcut;
    if (it.separator && !text.isEmpty()) {
        // A titled separator: the heading, two blanks and any shortcut text.
        text = text.mid(1) + QStringLiteral("  ") + shortcut;
        shortcut.clear();
    }
    // A plain "-" has become two blanks by now, and the trim tells it from a real heading.
    it.titled = it.separator && !TrimBlanks(text).isEmpty();
    it.caption = TrimBlanks(text + QLatin1Char(' ') + shortcut);
    it.text = text;
    it.shortcut = shortcut;
    // "&Account" with "Ctrl+A" gives 8 + 1 = 9, which is the joining blank when counted from 1 and
    // the "C" when counted from 0.
    it.hotKeyPos = shortcut.isEmpty() ? 0 : int(text.size()) + 1;
    it.icon = parts.icon;
    // Markers 1 and 2 become the bits 4 and 8; a separator with marker 2 gives 8 + 2 = 10.
    it.status = 4 * parts.marker + (it.separator ? StatusSeparator : 0);
    return it;
}

namespace {

// The value of a key: the text after it up to the following "|".
bool keyValue(const QString &c, const QString &key, QString *value)
{
    const int at = int(c.indexOf(key, 0, Qt::CaseInsensitive));
    if (at < 0)
        return false;
    // A null pointer turns the search into a mere test for presence, as for BOLD or GRADIENT.
    if (value) {
        const int from = at + int(key.size());
        const int bar = int(c.indexOf(QLatin1Char('|'), from));
        *value = c.mid(from, bar < 0 ? -1 : bar - from);
    }
    return true;
}

} // namespace

SideBarSpec ReadSideBarSpec(const QString &caption)
{
    SideBarSpec s;
    QString c = caption;
    // The closing brace gives way to a bar, so that the last entry ends like the others:
    // "{SIDEBAR:TEXT}" becomes "{SIDEBAR:TEXT|" and the kind lies between colon and bar.
    if (c.endsWith(QLatin1Char('}')))
        c.chop(1);
    c += QLatin1Char('|');
    const int colon = int(c.indexOf(QLatin1Char(':')));
    const int bar = int(c.indexOf(QLatin1Char('|'), colon + 1));
    const QString kind = c.mid(colon + 1, bar - colon - 1);
    bool isNumber = false;
    const qint64 handle = kind.trimmed().toLongLong(&isNumber);
    // A whole number is a picture handle, TEXT in capitals is text, and anything else names a
    // control: "imgLogo(2)" gives the name "imgLogo" and element 2.
    if (isNumber) {
        s.kind = SideBarSpec::Picture;
        s.pictureHandle = handle;
    } else if (kind == QLatin1String("TEXT")) {
        s.kind = SideBarSpec::Text;
    } else {
        s.kind = SideBarSpec::Control;
        s.controlName = kind;
        if (kind.endsWith(QLatin1Char(')'))) {
            const int open = int(kind.lastIndexOf(QLatin1Char('(')));
            if (open >= 0) {
                s.controlName = kind.left(open);
                s.controlIndex = roundHalfEven(LeadingNumber(kind.mid(open + 1)));
            }
        }
    }
    QString v;
    if (keyValue(c, QStringLiteral("|WIDTH:"), &v))
        s.width = roundHalfEven(LeadingNumber(v));
    if (keyValue(c, QStringLiteral("|CAPTION:"), &v))
        s.caption = v;
    if (keyValue(c, QStringLiteral("|FONT:"), &v))
        s.fontFace = v.toUpper();
    s.bold = keyValue(c, QStringLiteral("|BOLD"), nullptr);
    s.italic = keyValue(c, QStringLiteral("|ITALIC"), nullptr);
    s.underline = keyValue(c, QStringLiteral("|UNDERLINE"), nullptr);
    // The style words are added after the face was put in capitals, so Font:Arial with BOLD gives
    // "ARIAL Bold", while the default face gives "Arial Bold".
    if (s.bold)
        s.fontFace += QStringLiteral(" Bold");
    if (s.italic)
        s.fontFace += QStringLiteral(" Italic");
    if (keyValue(c, QStringLiteral("|FSIZE:"), &v)) {
        s.fontSize = roundHalfEven(LeadingNumber(v));
        // A size below 4, or one that is no number, falls back to 12, while a large one is held at
        // the limit: 3 gives 12 and 30 gives 24.
        if (s.fontSize < 4)
            s.fontSize = 12;
        else if (s.fontSize > 24)
            s.fontSize = 24;
    }
    if (keyValue(c, QStringLiteral("|FCOLOR:"), &v))
        s.textColour = std::max<qint64>(0, qint64(LeadingNumber(v)));
    if (keyValue(c, QStringLiteral("|BCOLOR:"), &v)) {
        const QString head = v.left(4).toUpper();
        if (head == QLatin1String("NONE")) {
            s.back = SideBarSpec::BackNone;
        } else if (head == QLatin1String("BACK")) {
            s.back = SideBarSpec::BackPicture;
        } else {
            s.back = SideBarSpec::BackValue;
            s.backColour = qint32(qint64(LeadingNumber(v)));
        }
    }
    s.gradient = keyValue(c, QStringLiteral("|GRADIENT"), nullptr);
    return s;
}

// Success adds the bar's width to element 0, so run this once per layout. On failure the bar's
// width becomes 0, element 0 is not touched and present stays false.
SideBarResult ParseSideBar(const QString &caption, PanelLayout &L, const SideBarServices &services,
                           qint32 objectHandle)
{
    SideBarResult out;
    const SideBarSpec bar = ReadSideBarSpec(caption);
    const int panelHeight = L[1];
    L[4] = bar.width;
    bool backSet = false;
    if (bar.back == SideBarSpec::BackValue) {
        L[6] = bar.backColour;
        backSet = true;
    }
    if (bar.kind == SideBarSpec::Text) {
        int chosen = 0;
        QSize size;
        // The text runs along the panel's height, so its measured width is held against that
        // height and its line height against the bar's width. Going down one point at a time, the
        // first size that fits is the largest.
        for (int pt = bar.fontSize; pt >= 4; --pt) {
            const QSize m = services.measure ? services.measure(bar, pt) : QSize();
            if (m.width() <= panelHeight && m.height() <= L[4]) {
                chosen = pt;
                size = m;
                break;
            }
        }
        if (chosen == 0) {
            L[4] = 0;
            return out;
        }
        L[10] = objectHandle;
        L[8] = size.width();
        L[5] = MakeLong(size.height(), size.width());
        L[7] = bar.textColour;
        L[9] = (bar.gradient ? kSideBarGradient : 0);
        out.text = bar.caption;
        out.fontPointSize = chosen;
    } else {
        const SideBarPicture pic = services.picture ? services.picture(bar) : SideBarPicture();
        if (pic.image.isNull()) {
            L[4] = 0;
            L[10] = 0;
            return out;
        }
        int w = pic.image.width(), h = pic.image.height();
        if (pic.icon) {
            // An icon is sized by its hot spot, its centre.
            w /= 2;
            h /= 2;
            // A side of one pixel halves to 0, and such an icon counts as no picture.
            if (w == 0 || h == 0) {
                L[4] = 0;
                L[10] = 0;
                return out;
            }
        }
        L[9] = pic.icon ? kSideBarIcon : kSideBarBitmap;
        L[10] = objectHandle;
        if (w > L[4] || h > panelHeight) {
            // The side that overshoots more sets one factor for both, which keeps the proportions.
            // A 64 x 50 picture in a bar 32 wide and 100 high has the ratios 2 and 0.5, so the
            // factor is 32 / 64 and the result 32 x 25.
            const double a = double(w) / L[4];
            const double b = double(h) / std::max(1, panelHeight);
            const double factor = b < a ? double(L[4]) / w : double(panelHeight) / h;
            w = roundHalfEven(w * factor);
            h = roundHalfEven(h * factor);
        }
        L[5] = MakeLong((L[4] - w) / 2, (panelHeight - h) / 2);
        L[7] = MakeLong(w, h);
        L[8] = h;
        if (bar.back == SideBarSpec::BackPicture) {
            // Read from the unscaled image, before smoothing can mix the corner pixel with its
            // neighbours. Red goes into the lowest byte: red 255, green 128 and blue 0 give 255 +
            // 128 * 256 = 33023.
            const QRgb p = pic.image.pixel(0, 0);
            L[6] = qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
            backSet = true;
        }
        out.picture.image = pic.image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        out.picture.icon = pic.icon;
    }
    if (!backSet)
        L[6] = services.menuColour;
    // The kind joins the flags set above: text with a gradient gives 32 + 4 = 36, a bitmap 8 + 2 =
    // 10 and an icon 16 + 2 = 18.
    L[9] += bar.kind == SideBarSpec::Text ? kSideBarText : kSideBarPicture;
    L[0] += L[4];
    out.present = true;
    return out;
}

} // namespace menus
