#pragma once
// Code 39 drawer of the barcode labels: the bars of a text, with the text
// printed under them, on a picture that is then cut to the barcode's width.

#include <QtCore/QString>

class QImage;

namespace BarcodeDrawer {

// Size of the label window's barcode picture (3345 x 1125 twips), in pixels.
constexpr int kPictureWidth = 223;
constexpr int kPictureHeight = 75;

// Module width from the drawing height: height / 40, halves to even, at least 1.
int ModuleWidth(int height);

// The pattern of a character code: "1" a narrow gap and a narrow bar, "2" a
// narrow gap and a wide bar, " " one more white module before the next bar.
// Codes without a pattern (above 90, '#', '@', most punctuation) give "".
QString PatternOf(int code);

// Draws `text` as a Code 39 barcode on `picture`. An empty text only clears
// the picture (its size stays). Otherwise the picture keeps its height, is
// cleared to white, takes the bars from its top down to 1.5 text heights
// above its bottom, the upper-cased text centred under them, and ends up
// (13 x S + 2) x n pixels wide, S being the encodable characters plus the
// start and stop symbols. Letters are upper-cased in ASCII only, so the text
// keeps its length.
void DrawBarcode(const QString &text, QImage &picture);

// A fresh picture of the label window's size with the text drawn on it.
QImage BarcodePicture(const QString &text);

}  // namespace BarcodeDrawer
