#include "common/modQRCode.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QImage>
#include <qrencode.h>

QImage MakeQRCodeImage(const QString &text, int pixelsPerModule, int quietModules)
{
    const QByteArray utf8 = text.toUtf8();
    QRcode *code = QRcode_encodeData(utf8.size(), reinterpret_cast<const unsigned char *>(utf8.constData()), 0,
                                     QR_ECLEVEL_M);
    if (!code)
        return QImage();
    const int modules = code->width;
    const int side = (modules + 2 * quietModules) * pixelsPerModule;
    QImage img(side, side, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    img.fill(0);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code->data[y * modules + x] & 1)
                for (int dy = 0; dy < pixelsPerModule; ++dy)
                    for (int dx = 0; dx < pixelsPerModule; ++dx)
                        img.setPixel((x + quietModules) * pixelsPerModule + dx,
                                     (y + quietModules) * pixelsPerModule + dy, 1);
    QRcode_free(code);
    return img;
}

bool MakeQRCodeBitmap(const QString &bitmapPath, const QString &text)
{
    const QImage img = MakeQRCodeImage(text);
    if (img.isNull())
        return false;
    // Written to a side file and moved into place, so a caller that waits
    // for the file never reads half of it.
    QSaveFile out(bitmapPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!img.save(&out, "BMP"))
        return false;
    return out.commit();
}

QString TrimNulls(const QString &text)
{
    QString s = text;
    s.remove(QChar(0));
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

bool IsFilePresent(const QString &path)
{
    const QString p = TrimNulls(path);
    if (p.isEmpty())
        return false;
    const QFileInfo info(p);
    return info.exists() && info.isFile() && !info.isHidden();
}
