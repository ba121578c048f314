#include "ui/controls/memdc/IAPP_MemDC.h"

#include "ui/controls/button/ButtonMath.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cmath>

namespace {
QColor col(qint32 rgb) { return QColor(rgb & 255, (rgb >> 8) & 255, (rgb >> 16) & 255); }
qint32 ref(QRgb p) { return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16); }
} // namespace

QImage *IAPP_MemDC::Init(int w, int h, const IAPP_MemDC *parent, QImage *lent)
{
    if (IsCreated())
        Destroy();
    m_width = w;
    m_height = h;
    if (lent) {
        m_image = lent;
        m_ownsImage = false;
    } else {
        m_own = QImage(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
        m_own.fill(Qt::black);
        m_image = &m_own;
        m_ownsImage = true;
    }
    m_backColor = 0xFFFFFF;
    m_foreColor = 0;
    m_backStyle = 2;
    m_pen = QPen(Qt::black);
    m_brush = QBrush(Qt::white);
    m_font = QApplication::font();
    m_clip.reset();
    if (parent && parent->IsCreated()) {
        m_backColor = parent->m_backColor;
        m_foreColor = parent->m_foreColor;
        m_backStyle = parent->m_backStyle;
        m_font = parent->m_font;
    }
    return m_image;
}

void IAPP_MemDC::Destroy()
{
    if (!IsCreated())
        return;
    m_pen = QPen(Qt::black);
    m_brush = QBrush(Qt::white);
    m_clip.reset();
    if (m_ownsImage) {
        m_own = QImage();
        m_image = nullptr;
        m_ownsImage = false;
    }
    // A lent image stays recorded: the surface still counts as created.
}

void IAPP_MemDC::setBackColor(qint32 c)
{
    if (IsCreated())
        m_backColor = TranslateColor(c);
}
void IAPP_MemDC::setForeColor(qint32 c)
{
    if (IsCreated())
        m_foreColor = TranslateColor(c);
}
void IAPP_MemDC::setBackStyle(int s)
{
    if (IsCreated())
        m_backStyle = s;
}
void IAPP_MemDC::setPen(const std::optional<QPen> &p)
{
    if (IsCreated())
        m_pen = p.value_or(QPen(Qt::black));
}
void IAPP_MemDC::setBrush(const std::optional<QBrush> &b)
{
    if (IsCreated())
        m_brush = b.value_or(QBrush(Qt::white));
}

QBrush IAPP_MemDC::DotBrush() const
{
    // A one-pixel checkerboard.
    QImage pattern(8, 8, QImage::Format_Mono);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixel(x, y, (x + y) % 2);
    return QBrush(QPixmap::fromImage(pattern));
}

void IAPP_MemDC::setFont(const QFont &f)
{
    if (IsCreated())
        m_font = f;
}

int IAPP_MemDC::FontHeight() const { return IsCreated() ? QFontMetrics(m_font).height() : 0; }

QFont IAPP_MemDC::SystemMenuFont() { return QApplication::font("QMenu"); }

QImage IAPP_MemDC::Image() const { return IsCreated() ? m_image->copy() : QImage(); }

QImage IAPP_MemDC::DetachBitmap(const QImage &newImage)
{
    QImage out;
    if (m_ownsImage)
        out = m_own;
    if (!newImage.isNull()) {
        m_own = newImage.convertToFormat(QImage::Format_RGB32);
        m_image = &m_own;
        m_ownsImage = true;
    } else if (m_ownsImage) {
        m_own = QImage();
        m_ownsImage = false;
        m_image = nullptr;
    }
    return out;
}

qint32 IAPP_MemDC::TranslateColor(qint32 c) const
{
    if (c == -1)
        return -1;
    return lvb::TranslateColor(c) & 0xFFFFFF;
}

double IAPP_MemDC::HM2Pix(double v, double dpi) { return v * 1440.0 / 2540.0 / (1440.0 / dpi); }

void IAPP_MemDC::NormalizeRect(int &l, int &t, int &r, int &b)
{
    if (b < t)
        std::swap(t, b);
    if (r < l)
        std::swap(l, r);
}

QBrush IAPP_MemDC::CreateBrush(qint32 colour) { return QBrush(lvb::ToQColor(colour)); }

QPen IAPP_MemDC::CreatePen(qint32 colour, Qt::PenStyle style, int width)
{
    return QPen(lvb::ToQColor(colour), width, style);
}

QRect IAPP_MemDC::ruleR(int left, int top, int right, int bottom) const
{
    const int r = right < left ? m_width : right;
    const int b = bottom < top ? m_height : bottom;
    return QRect(left, top, r - left, b - top);
}

void IAPP_MemDC::paint(const std::function<void(QPainter &)> &f)
{
    if (!IsCreated())
        return;
    QPainter p(m_image);
    if (m_clip)
        p.setClipRect(*m_clip);
    f(p);
}

void IAPP_MemDC::Cls(qint32 clrFill, const QBrush *hbrFill) { FillRect(0, 0, m_width, m_height, clrFill, hbrFill); }

void IAPP_MemDC::FillRect(int left, int top, int right, int bottom, qint32 clrFill, const QBrush *hbrFill)
{
    if (clrFill == -1 && !hbrFill)
        return;
    const QBrush b = clrFill != -1 ? QBrush(col(TranslateColor(clrFill))) : *hbrFill;
    const QRect r = ruleR(left, top, right, bottom);
    paint([&](QPainter &p) { p.fillRect(r, b); });
}

void IAPP_MemDC::FrameRect(int left, int top, int right, int bottom, qint32 clrFill, const QBrush *hbrFill)
{
    if (clrFill == -1 && !hbrFill)
        return;
    const QBrush b = clrFill != -1 ? QBrush(col(TranslateColor(clrFill))) : *hbrFill;
    const QRect r(left, top, right - left, bottom - top);
    paint([&](QPainter &p) {
        QRegion frame = QRegion(r) - QRegion(r.adjusted(1, 1, -1, -1));
        p.setClipRegion(frame, Qt::IntersectClip);
        p.fillRect(r, b);
    });
}

void IAPP_MemDC::Rectangle(int left, int top, int right, int bottom, qint32 clrFill, const QBrush *hbrFill,
                           qint32 clrOutline, const QPen *hpnOutline)
{
    if (!IsCreated())
        return;
    if (clrFill != -1)
        m_brush = QBrush(col(TranslateColor(clrFill)));
    else if (hbrFill)
        m_brush = *hbrFill;
    if (clrOutline != -1)
        m_pen = QPen(col(TranslateColor(clrOutline)), 1);
    else if (hpnOutline)
        m_pen = *hpnOutline;
    const QRect r = ruleR(left, top, right, bottom);
    paint([&](QPainter &p) {
        p.fillRect(r, m_brush);
        p.setPen(m_pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    });
}

void IAPP_MemDC::DrawEllipse(int left, int top, int right, int bottom, qint32 clrOutline, const QPen *hpnOutline)
{
    if (!IsCreated())
        return;
    if (clrOutline != -1)
        m_pen = QPen(col(TranslateColor(clrOutline)), 1);
    else if (hpnOutline)
        m_pen = *hpnOutline;
    const QRect r = ruleR(left, top, right, bottom);
    paint([&](QPainter &p) {
        p.setPen(m_pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(0, 0, -1, -1));
    });
}

void IAPP_MemDC::DrawLine(int x1, int y1, int x2, int y2, qint32 clrLine, const QPen *hpnLine)
{
    if (!IsCreated())
        return;
    // Without a colour or pen the surface's own pen comes back.
    if (clrLine != -1)
        m_pen = QPen(col(TranslateColor(clrLine)), 1);
    else
        m_pen = hpnLine ? *hpnLine : QPen(Qt::black);
    if (x1 >= 0)
        m_current = QPoint(x1, y1);
    const QPoint from = m_current, to(x2, y2);
    paint([&](QPainter &p) {
        p.setPen(m_pen);
        // The end point itself is not drawn.
        if (from != to) {
            QLineF l(from, to);
            const double len = l.length();
            l.setLength(std::max(0.0, len - 1.0));
            p.drawLine(l);
        }
    });
    m_current = to;
}

void IAPP_MemDC::DrawEdge(int left, int top, int right, int bottom, bool sunken)
{
    const QRect r = ruleR(left, top, right, bottom);
    const QColor light = col(lvb::SystemColour(20)), dark = col(lvb::SystemColour(16));
    paint([&](QPainter &p) {
        p.setPen(sunken ? dark : light);
        p.drawLine(r.left(), r.bottom(), r.left(), r.top());
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.setPen(sunken ? light : dark);
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    });
}

void IAPP_MemDC::FillGradient(int left, int top, int right, int bottom, qint32 first, qint32 second, bool vertical)
{
    const QColor a = col(TranslateColor(first)), b = col(TranslateColor(second));
    const QRect r(left, top, right - left, bottom - top);
    paint([&](QPainter &p) {
        const int n = vertical ? r.height() : r.width();
        for (int i = 0; i < n; ++i) {
            const double t = n > 1 ? double(i) / (n - 1) : 0.0;
            const QColor c(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                           int(a.blue() + (b.blue() - a.blue()) * t));
            if (vertical)
                p.fillRect(QRect(r.left(), r.top() + i, r.width(), 1), c);
            else
                p.fillRect(QRect(r.left() + i, r.top(), 1, r.height()), c);
        }
    });
}

qint32 IAPP_MemDC::GetPixel(int x, int y) const
{
    if (!IsCreated() || !m_image->valid(x, y))
        return -1;
    return ref(m_image->pixel(x, y));
}

void IAPP_MemDC::SetPixel(int x, int y, qint32 colour)
{
    if (!IsCreated() || !m_image->valid(x, y))
        return;
    if (m_clip && !m_clip->contains(x, y))
        return;
    m_image->setPixel(x, y, col(TranslateColor(colour)).rgb());
}

void IAPP_MemDC::SetClipRect(int left, int top, int right, int bottom)
{
    if (left < 0) {
        m_clip.reset();
        return;
    }
    NormalizeRect(left, top, right, bottom);
    m_clip = QRect(left, top, right - left, bottom - top);
}

void IAPP_MemDC::DrawText(const QString &text, int &left, int &top, int &right, int &bottom, int flags)
{
    if (!IsCreated())
        return;
    const QRect r(left, top, right - left, bottom - top);
    const int qflags = flags != 0 ? flags : int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    QRect used;
    paint([&](QPainter &p) {
        p.setFont(m_font);
        p.setPen(col(m_foreColor));
        if (m_backStyle == 2)
            p.fillRect(p.boundingRect(r, qflags, text), col(m_backColor));
        p.drawText(r, qflags, text, &used);
    });
    left = used.left();
    top = used.top();
    right = used.left() + used.width();
    bottom = used.top() + used.height();
}

int IAPP_MemDC::TextWidth(const QString &text) const
{
    return IsCreated() ? QFontMetrics(m_font).horizontalAdvance(text) : 0;
}

int IAPP_MemDC::TextHeight(const QString &text) const
{
    return IsCreated() ? QFontMetrics(m_font).boundingRect(text).height() : 0;
}

void IAPP_MemDC::BitBlt(QImage &dest, int xDest, int yDest, int w, int h, int xSrc, int ySrc) const
{
    if (!IsCreated())
        return;
    w = w == 0 ? m_width : w;
    h = h == 0 ? m_height : h;
    QPainter p(&dest);
    p.drawImage(QPoint(xDest, yDest), *m_image, QRect(xSrc, ySrc, w, h));
}

void IAPP_MemDC::StretchBlt(QImage &dest, int xDest, int yDest, int w, int h, int xSrc, int ySrc, int srcW,
                            int srcH) const
{
    if (!IsCreated())
        return;
    w = w == 0 ? m_width : w;
    h = h == 0 ? m_height : h;
    srcW = srcW == 0 ? m_width : srcW;
    srcH = srcH == 0 ? m_height : srcH;
    QPainter p(&dest);
    p.drawImage(QRect(xDest, yDest, w, h), *m_image, QRect(xSrc, ySrc, srcW, srcH));
}

void IAPP_MemDC::LoadBlt(const QImage &src, int xSrc, int ySrc, int xDest, int yDest, int w, int h)
{
    if (!IsCreated())
        return;
    w = w == 0 ? m_width : w;
    h = h == 0 ? m_height : h;
    paint([&](QPainter &p) { p.drawImage(QPoint(xDest, yDest), src, QRect(xSrc, ySrc, w, h)); });
}

void IAPP_MemDC::TransBltEx(QImage &dest, int xDest, int yDest, int w, int h, const QImage &src, int xSrc, int ySrc,
                            QRgb mask)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!src.valid(xSrc + x, ySrc + y) || !dest.valid(xDest + x, yDest + y))
                continue;
            const QRgb s = src.pixel(xSrc + x, ySrc + y);
            if ((s & 0xFFFFFF) != (mask & 0xFFFFFF))
                dest.setPixel(xDest + x, yDest + y, s);
        }
}

void IAPP_MemDC::TransBlt(QImage &dest, int xDest, int yDest, int w, int h, int xSrc, int ySrc, qint32 clrMask) const
{
    if (!IsCreated())
        return;
    w = w == 0 ? m_width : w;
    h = h == 0 ? m_height : h;
    TransBltEx(dest, xDest, yDest, w, h, *m_image, xSrc, ySrc, col(TranslateColor(clrMask)).rgb());
}

void IAPP_MemDC::DisabledBltEx(QImage &dest, int xDest, int yDest, int w, int h, const QImage &src, int xSrc,
                               int ySrc, QRgb mask, QRgb highlight, QRgb shadow)
{
    // The shape: every pixel of the source that is not the mask colour (and,
    // when the mask is not white, not white either) and is dark enough.
    QImage back = dest.copy(xDest, yDest, w, h);
    auto inShape = [&](int x, int y) {
        if (!src.valid(xSrc + x, ySrc + y))
            return false;
        const QRgb s = src.pixel(xSrc + x, ySrc + y) & 0xFFFFFF;
        if (s == (mask & 0xFFFFFF))
            return false;
        return qGray(s) < 128;
    };
    for (int pass = 0; pass < 2; ++pass) {
        const int off = pass == 0 ? 1 : 0;
        const QRgb c = pass == 0 ? highlight : shadow;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (inShape(x, y) && back.valid(x + off, y + off))
                    back.setPixel(x + off, y + off, c);
    }
    QPainter p(&dest);
    p.drawImage(xDest, yDest, back);
}

void IAPP_MemDC::DisabledBlt(QImage &dest, int xDest, int yDest, int w, int h, int xSrc, int ySrc, qint32 clrMask,
                             qint32 clrHighlight, qint32 clrShadow) const
{
    if (!IsCreated())
        return;
    w = w == 0 ? m_width : w;
    h = h == 0 ? m_height : h;
    DisabledBltEx(dest, xDest, yDest, w, h, *m_image, xSrc, ySrc, col(TranslateColor(clrMask)).rgb(),
                  col(TranslateColor(clrHighlight)).rgb(), col(TranslateColor(clrShadow)).rgb());
}

void IAPP_MemDC::PaintBitmap(const QImage &bmp, int xDest, int yDest, int w, int h, int xSrc, int ySrc,
                             qint32 clrMask)
{
    if (!IsCreated() || bmp.isNull())
        return;
    if (clrMask == -1)
        paint([&](QPainter &p) { p.drawImage(QPoint(xDest, yDest), bmp, QRect(xSrc, ySrc, w, h)); });
    else
        TransBltEx(*m_image, xDest, yDest, w, h, bmp.convertToFormat(QImage::Format_RGB32), xSrc, ySrc,
                   col(TranslateColor(clrMask)).rgb());
}

bool IAPP_MemDC::SetDIBits(int xDest, int yDest, int w, int h, const QByteArray &bits)
{
    if (!IsCreated() || bits.isEmpty() || w <= 0 || h <= 0)
        return false;
    const int stride = ((w * 3) + 3) & ~3;
    if (bits.size() < stride * h)
        return false;
    QImage img(w, h, QImage::Format_RGB32);
    for (int row = 0; row < h; ++row) {
        const uchar *line = reinterpret_cast<const uchar *>(bits.constData()) + stride * (h - 1 - row);
        for (int x = 0; x < w; ++x)
            img.setPixel(x, row, qRgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]));
    }
    paint([&](QPainter &p) { p.drawImage(xDest, yDest, img); });
    return true;
}

void IAPP_MemDC::PaintPicture(const QImage &pic, int xDest, int yDest, int w, int h, int xSrc, int ySrc,
                              qint32 clrMask)
{
    if (pic.isNull())
        return;
    if (!IsCreated())
        Init(pic.width(), pic.height());
    w = w == 0 ? pic.width() : w;
    h = h == 0 ? pic.height() : h;
    if (pic.hasAlphaChannel()) {
        paint([&](QPainter &p) { p.drawImage(QRect(xDest, yDest, w, h), pic); });
        return;
    }
    if (clrMask == -1)
        paint([&](QPainter &p) { p.drawImage(QRect(xDest, yDest, w, h), pic, QRect(xSrc, ySrc, w, h)); });
    else
        TransBltEx(*m_image, xDest, yDest, w, h, pic.convertToFormat(QImage::Format_RGB32), xSrc, ySrc,
                   col(TranslateColor(clrMask)).rgb());
}

void IAPP_MemDC::PaintDisabledPicture(const QImage &pic, int xDest, int yDest, int w, int h, int xSrc, int ySrc,
                                      qint32 clrMask, qint32 clrHighlight, qint32 clrShadow)
{
    if (pic.isNull())
        return;
    if (!IsCreated())
        Init(pic.width(), pic.height());
    w = w == 0 ? pic.width() : w;
    h = h == 0 ? pic.height() : h;
    IAPP_MemDC temp;
    temp.Init(w, h);
    temp.Cls(clrMask);
    temp.PaintPicture(pic, 0, 0, w, h, xSrc, ySrc, -1);
    DisabledBltEx(*m_image, xDest, yDest, w, h, *temp.hdc(), 0, 0, col(TranslateColor(clrMask)).rgb(),
                  col(TranslateColor(clrHighlight)).rgb(), col(TranslateColor(clrShadow)).rgb());
}

QImage IAPP_MemDC::ExtractIcon(qint32 clrMask) const
{
    if (!IsCreated())
        return QImage();
    QImage out = m_image->convertToFormat(QImage::Format_ARGB32);
    const QRgb key = col(clrMask).rgb() & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if ((out.pixel(x, y) & 0xFFFFFF) == key)
                out.setPixel(x, y, 0);
    return out;
}

qint32 IAPP_MemDC::GrayscaleColour(qint32 c)
{
    static const qint32 kept[] = {0x000000, 0x101010, 0x202020, 0x303030, 0x404040, 0x505050,
                                  0x606060, 0x707070, 0x808080, 0xA0A0A0, 0xB0B0B0, 0xC0C0C0,
                                  0xD0D0D0, 0xE0E0E0, 0xF0F0F0, 0xFFFFFF};
    if (c == -1)
        return c;
    for (qint32 k : kept)
        if (c == k)
            return c;
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    int v = int(std::nearbyint(0.59 * g + 0.33 * r + 0.11 * b));
    v = std::min(v, 255);
    return v | (v << 8) | (v << 16);
}

bool IAPP_MemDC::PaintIconGrayscale(QImage &dest, const QImage &icon, int x, int y, int h, int w)
{
    if (dest.isNull() || icon.isNull())
        return false;
    QImage grey = icon.convertToFormat(QImage::Format_ARGB32);
    for (int yy = 0; yy < grey.height(); ++yy)
        for (int xx = 0; xx < grey.width(); ++xx) {
            const QRgb p = grey.pixel(xx, yy);
            const qint32 g = GrayscaleColour(ref(p));
            grey.setPixel(xx, yy, qRgba(g & 255, (g >> 8) & 255, (g >> 16) & 255, qAlpha(p)));
        }
    QPainter p(&dest);
    p.drawImage(QRect(x, y, w == 0 ? icon.width() : w, h == 0 ? icon.height() : h), grey);
    return true;
}
