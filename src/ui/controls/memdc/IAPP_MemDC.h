#pragma once
// An off-screen drawing surface: an image of its own (or one lent by the
// caller) with a current pen, brush, font, text and background colours and
// clip, and members that draw shapes, gradients and text, measure text, and
// move pictures in and out (plainly, stretched, through a transparent colour,
// or embossed in a disabled look).
//
// Colours are COLORREF values (0x00BBGGRR) or system colours 0x800000nn; -1
// means "no colour" (the member then uses its pen or brush argument).

#include <QtCore/QRect>
#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPen>

#include <functional>
#include <optional>

class QPainter;

class IAPP_MemDC {
public:
    IAPP_MemDC() = default;
    ~IAPP_MemDC() { Destroy(); }
    IAPP_MemDC(const IAPP_MemDC &) = delete;
    IAPP_MemDC &operator=(const IAPP_MemDC &) = delete;

    // Creates the surface: an image of its own, or the caller's image.
    // `parent` (optional) gives the starting colours and font.
    QImage *Init(int pixelWidth = 0, int pixelHeight = 0, const IAPP_MemDC *parent = nullptr,
                 QImage *lentImage = nullptr);
    void Destroy();
    bool IsCreated() const { return m_image != nullptr; }
    QImage *hdc() const { return m_image; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    qint32 BackColor() const { return IsCreated() ? m_backColor : 0; }
    void setBackColor(qint32 c);
    qint32 ForeColor() const { return IsCreated() ? m_foreColor : 0; }
    void setForeColor(qint32 c);
    int BackStyle() const { return IsCreated() ? m_backStyle : 0; }
    void setBackStyle(int s);
    QPen pen() const { return m_pen; }
    void setPen(const std::optional<QPen> &p);   // nullopt: the surface's own pen back
    QBrush brush() const { return m_brush; }
    void setBrush(const std::optional<QBrush> &b);
    QBrush DotBrush() const;
    QFont Font() const { return m_font; }
    void setFont(const QFont &f);
    int FontHeight() const;
    static QFont SystemMenuFont();

    // The whole surface as a picture.
    QImage Image() const;
    // Gives up the surface's own image (the caller's from then on) and
    // takes `newImage` (may be null).
    QImage DetachBitmap(const QImage &newImage = QImage());

    qint32 TranslateColor(qint32 c) const;
    static double HM2Pix(double himetric, double logicalDpiX = 96.0);
    static void NormalizeRect(int &left, int &top, int &right, int &bottom);
    static QBrush CreateBrush(qint32 colour);
    static QPen CreatePen(qint32 colour, Qt::PenStyle style = Qt::SolidLine, int width = 1);

    void Cls(qint32 clrFill = -1, const QBrush *hbrFill = nullptr);
    void FillRect(int left = 0, int top = 0, int right = -1, int bottom = -1, qint32 clrFill = -1,
                  const QBrush *hbrFill = nullptr);
    void FrameRect(int left, int top, int right, int bottom, qint32 clrFill = -1, const QBrush *hbrFill = nullptr);
    void Rectangle(int left = 0, int top = 0, int right = -1, int bottom = -1, qint32 clrFill = -1,
                   const QBrush *hbrFill = nullptr, qint32 clrOutline = -1, const QPen *hpnOutline = nullptr);
    void DrawEllipse(int left = 0, int top = 0, int right = -1, int bottom = -1, qint32 clrOutline = -1,
                     const QPen *hpnOutline = nullptr);
    void DrawLine(int x1, int y1, int x2, int y2, qint32 clrLine = -1, const QPen *hpnLine = nullptr);
    void DrawEdge(int left = 0, int top = 0, int right = -1, int bottom = -1, bool sunken = true);
    void FillGradient(int left, int top, int right, int bottom, qint32 first, qint32 second, bool vertical = false);
    qint32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, qint32 colour = 0xFFFFFF);
    void SetClipRect(int left, int top = 0, int right = 0, int bottom = 0);
    void DrawText(const QString &text, int &left, int &top, int &right, int &bottom, int flags = 0);
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;

    // Image transfer.
    void BitBlt(QImage &dest, int xDest = 0, int yDest = 0, int w = 0, int h = 0, int xSrc = 0, int ySrc = 0) const;
    void StretchBlt(QImage &dest, int xDest, int yDest, int w, int h, int xSrc = 0, int ySrc = 0, int srcW = 0,
                    int srcH = 0) const;
    void LoadBlt(const QImage &src, int xSrc = 0, int ySrc = 0, int xDest = 0, int yDest = 0, int w = 0, int h = 0);
    void TransBlt(QImage &dest, int xDest = 0, int yDest = 0, int w = 0, int h = 0, int xSrc = 0, int ySrc = 0,
                  qint32 clrMask = 0xFF00FF) const;
    void DisabledBlt(QImage &dest, int xDest = 0, int yDest = 0, int w = 0, int h = 0, int xSrc = 0, int ySrc = 0,
                     qint32 clrMask = 0xFFFFFF, qint32 clrHighlight = qint32(0x80000014),
                     qint32 clrShadow = qint32(0x80000010)) const;
    void PaintBitmap(const QImage &bmp, int xDest, int yDest, int w, int h, int xSrc = 0, int ySrc = 0,
                     qint32 clrMask = -1);
    // A 24-bit bottom-up pixel array (blue, green, red; rows padded to 4).
    bool SetDIBits(int xDest, int yDest, int w, int h, const QByteArray &bits);
    // An icon is an image with its own transparency.
    void PaintPicture(const QImage &pic, int xDest = 0, int yDest = 0, int w = 0, int h = 0, int xSrc = 0,
                      int ySrc = 0, qint32 clrMask = -1);
    void PaintDisabledPicture(const QImage &pic, int xDest = 0, int yDest = 0, int w = 0, int h = 0, int xSrc = 0,
                              int ySrc = 0, qint32 clrMask = 0xFFFFFF, qint32 clrHighlight = qint32(0x80000014),
                              qint32 clrShadow = qint32(0x80000010));
    // The surface with the pixels of clrMask made transparent.
    QImage ExtractIcon(qint32 clrMask) const;
    static bool PaintIconGrayscale(QImage &dest, const QImage &icon, int x = 0, int y = 0, int h = 0, int w = 0);
    // The grey of one colour as the grayscale conversion makes it.
    static qint32 GrayscaleColour(qint32 c);

private:
    // Copies src onto dest leaving out the pixels of `mask` (RGB).
    static void TransBltEx(QImage &dest, int xDest, int yDest, int w, int h, const QImage &src, int xSrc, int ySrc,
                           QRgb mask);
    static void DisabledBltEx(QImage &dest, int xDest, int yDest, int w, int h, const QImage &src, int xSrc,
                              int ySrc, QRgb mask, QRgb highlight, QRgb shadow);
    QRect ruleR(int left, int top, int right, int bottom) const;
    void paint(const std::function<void(QPainter &)> &f);

    QImage *m_image = nullptr;
    QImage m_own;
    bool m_ownsImage = false;
    int m_width = 0, m_height = 0;
    qint32 m_backColor = 0xFFFFFF, m_foreColor = 0;
    int m_backStyle = 2;
    QPen m_pen = QPen(Qt::black);
    QBrush m_brush = QBrush(Qt::white);
    QFont m_font;
    QPoint m_current;
    std::optional<QRect> m_clip;
};
