#pragma once
// Static Huffman compression in the system's own block format: a block starts
// with "HE3\r" (compressed: checksum, length, code table, data bits) or
// "HE0\r" (stored: the data unchanged). Works on a byte array, a single-byte
// text, or from one file to another.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <stdexcept>

// An error raised by the compressor: number, source and description.
class HuffmanError : public std::runtime_error {
public:
    HuffmanError(int number, QString source, QString description);
    int number() const { return number_; }
    const QString &source() const { return source_; }
    const QString &description() const { return description_; }

private:
    int number_;
    QString source_;
    QString description_;
};

class clsHuffman {
public:
    // The base number of object-defined errors (hexadecimal 80040000).
    static constexpr int kErrorNumber = -2147221504;

    // Progress in whole percent; raised only when it changes within a call.
    std::function<void(int16_t &)> Progress;

    // Replaces ByteArray by the block made from its first ByteLen bytes.
    void EncodeByte(QByteArray &ByteArray, int32_t ByteLen);
    // Replaces ByteArray (a block in its first ByteLen bytes) by the restored
    // bytes. Throws HuffmanError and leaves the array untouched on failure.
    void DecodeByte(QByteArray &ByteArray, int32_t ByteLen);

    // The same on a text, one character per byte (single-byte code page).
    QString EncodeString(const QString &Text);
    QString DecodeString(const QString &Text);

    // Encodes a whole file into DestFile (replacing it). Reports its own
    // errors in a message box and returns normally.
    void EncodeFile(const QString &SourceFile, const QString &DestFile);
    // Decodes a whole file into DestFile, copies that over the master
    // database in the program folder and deletes DestFile. Throws on failure.
    void DecodeFile(const QString &SourceFile, const QString &DestFile);

private:
    void raiseProgress(double percent);
    int16_t lastProgress_ = 0;
};
