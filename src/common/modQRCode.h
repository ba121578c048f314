#pragma once
// QR code pictures for bills: the UPI payment code and the code of a
// generated e-invoice are written as bitmap (BMP) files that the print rows
// then carry.

#include <QtCore/QString>

class QImage;

// Writes a BMP file of the QR code of the whole text (UTF-8, error
// correction level M, 3 pixels per module, a quiet zone of 4 modules). The
// file appears complete or not at all. False when the text can't be encoded
// (too long for a QR code) or the file can't be written.
bool MakeQRCodeBitmap(const QString &bitmapPath, const QString &text);
// The QR code picture itself (black modules on white); a null image when the
// text can't be encoded.
QImage MakeQRCodeImage(const QString &text, int pixelsPerModule = 3, int quietModules = 4);

// True when an ordinary file (not a folder, not hidden) stands at the path
// (NULs and surrounding blanks of the path are dropped first).
bool IsFilePresent(const QString &path);
// The text without NUL characters and without blanks at both ends.
QString TrimNulls(const QString &text);
