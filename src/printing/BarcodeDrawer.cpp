#include "BarcodeDrawer.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <array>
#include <cmath>

namespace BarcodeDrawer {

namespace {

struct BarcodeDrawerEntry {
    int code;
    const char *pattern;
};

// Start/stop (codes 1, 2 and '*') and the 43 data characters.
constexpr BarcodeDrawerEntry kBarcodeDrawerTable[] = {
    {1, "1 1221"},    {2, "1 1221"},    {32, "1 2121"},   {36, "1 1 1 11"}, {37, "11 1 1 1"}, {42, "1 1221"},
    {43, "1 11 1 1"}, {45, "1 1122"},   {46, "2 1121"},   {47, "1 1 11 1"}, {48, "11 221"},   {49, "21 112"},
    {50, "12 112"},   {51, "22 111"},   {52, "11 212"},   {53, "21 211"},   {54, "12 211"},   {55, "11 122"},
    {56, "21 121"},   {57, "12 121"},   {65, "211 12"},   {66, "121 12"},   {67, "221 11"},   {68, "112 12"},
    {69, "212 11"},   {70, "122 11"},   {71, "111 22"},   {72, "211 21"},   {73, "121 21"},   {74, "112 21"},
    {75, "2111 2"},   {76, "1211 2"},   {77, "2211 1"},   {78, "1121 2"},   {79, "2121 1"},   {80, "1221 1"},
    {81, "1112 2"},   {82, "2112 1"},   {83, "1212 1"},   {84, "1122 1"},   {85, "2 1112"},   {86, "1 2112"},
    {87, "2 2111"},   {88, "1 1212"},   {89, "2 1211"},   {90, "1 2211"},
};

const std::array<const char *, 91> &barcodeDrawerPatterns()
{
    static const std::array<const char *, 91> table = [] {
        std::array<const char *, 91> t{};
        t.fill("");
        for (const auto &e : kBarcodeDrawerTable)
            t[static_cast<size_t>(e.code)] = e.pattern;
        return t;
    }();
    return table;
}

QString barcodeDrawerUpper(const QString &text)
{
    QString up = text;
    for (QChar &c : up)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return up;
}

QFont barcodeDrawerFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(12);
    return f;
}

}  // namespace

int ModuleWidth(int height)
{
    const double n = std::nearbyint(static_cast<double>(height) / 40.0);  // default rounding: halves to even
    return n < 1 ? 1 : static_cast<int>(n);
}

QString PatternOf(int code)
{
    if (code < 0 || code > 90)
        return QString();
    return QString::fromLatin1(barcodeDrawerPatterns()[static_cast<size_t>(code)]);
}

void DrawBarcode(const QString &text, QImage &picture)
{
    if (text.isEmpty()) {
        picture.fill(Qt::white);
        return;
    }
    const QString up = barcodeDrawerUpper(text);
    const int height = picture.height() > 0 ? picture.height() : kPictureHeight;
    const int n = ModuleWidth(height);

    // Symbol string: start, text, stop. A character outside the table takes
    // no width.
    QList<QString> patterns;
    patterns << PatternOf(1);
    for (const QChar c : up)
        patterns << PatternOf(c.unicode() > 90 ? 0 : c.unicode());
    patterns << PatternOf(2);
    qint64 modules = 0;
    for (const QString &p : patterns)
        for (const QChar s : p)
            modules += s == QLatin1Char('2') ? 3 : 2 - (s == QLatin1Char(' ') ? 1 : 0);
    const qint64 width = (modules + 2) * n;

    const QFont font = barcodeDrawerFont();
    const QFontMetrics fm(font);
    const int th = fm.height();
    const int tw = fm.horizontalAdvance(up);
    const int barBottom = static_cast<int>(std::lround(height - 1.5 * th));

    picture = QImage(static_cast<int>(width), height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    const int barHeight = barBottom > 0 ? barBottom : 0;
    qint64 x = 0;
    auto fillRun = [&](qint64 w, bool black) {
        if (black && barHeight > 0)
            p.fillRect(QRect(static_cast<int>(x), 0, static_cast<int>(w), barHeight), Qt::black);
        x += w;
    };
    for (const QString &pat : patterns) {
        for (const QChar s : pat) {
            if (s == QLatin1Char(' ')) {
                fillRun(n, false);
            } else {
                fillRun(n, false);
                fillRun(s == QLatin1Char('2') ? 2 * n : n, true);
            }
        }
    }
    p.setFont(font);
    p.setPen(Qt::black);
    const int textTop = static_cast<int>(std::lround(barBottom + 0.25 * th));
    p.drawText(QRect(static_cast<int>((width - tw) / 2), textTop, tw + 1, th), Qt::AlignLeft | Qt::AlignTop, up);
}

QImage BarcodePicture(const QString &text)
{
    QImage img(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    DrawBarcode(text, img);
    return img;
}

}  // namespace BarcodeDrawer
