/*
 * Exercises clsHuffman through its byte, string and file entry points, checking exact blocks,
 * round trips, refusals and progress values. EncodeByte and DecodeByte rewrite the caller's array
 * in place, so a test keeps a separate copy wherever it needs the original afterwards. A block
 * opens with a four-byte identifier whose third character is '3' for coded data and '0' for data
 * stored as it is. Decoding a file writes into the program folder, so that test runs on the
 * ProgramFolderTest fixture.
 */
#include <gtest/gtest.h>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/clsHuffman.h"
#include "support/TestEnv.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <random>

namespace {

QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// Takes the array by value, so the in-place encoding changes only this copy and callers keep their
// input.
QByteArray encoded(QByteArray data)
{
    clsHuffman h;
    h.EncodeByte(data, static_cast<int32_t>(data.size()));
    return data;
}

TEST(Huffman, EncodesKnownBlocksExactly)
{
    // In the abc block, 60 is the XOR of 61, 62 and 63, 03000000 the little-endian length and 0300
    // the number of table entries. Each entry pairs a value with its code length: a 2, b 2, c 1.
    // The codes follow, packed from the lowest bit up: 0D gives a=10, b=11, c=0. The data abc is
    // the same bit run, 10 11 0, hence the second 0D.
    const struct {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {QByteArray("abc"), hex("4845330D60030000000300610262026301" "0D0D")},
        {QByteArray(9, 'x') + "y", hex("4845330D01" "0A000000" "0200" "7801" "7901" "02" "0002")},
        {QByteArray(), hex("4845300D")},
        {QByteArray("aaaa"), hex("4845300D61616161")},
        // Two distinct bytes with one occurrence each: 2 data bits, 1 byte, not above n.
        {QByteArray("ab"), hex("4845330D03020000000200610162010202")},
    };
    for (const auto &c : cases) EXPECT_EQ(encoded(c.in).toHex(), c.out.toHex()) << c.in.toHex().constData();
}

TEST(Huffman, StoresDataWhoseCodedBitsWouldBeLonger)
{
    // 256 distinct values once each need 8 bits each: D == n, still coded;
    // a single byte with one value gives D == 0 and is stored.
    QByteArray all;
    for (int v = 0; v < 256; ++v) all.append(static_cast<char>(v));
    EXPECT_TRUE(encoded(all).startsWith(hex("4845330D")));
    EXPECT_EQ(encoded(QByteArray("z")), hex("4845300D7A"));
    // A lopsided tree: a value with a long code used often makes D > n.
    QByteArray skew;
    // Run lengths double from 1 at v=0 to 2048 at v=11, then restart at 1 for v=12 and reach 128
    // at v=19.
    for (int v = 0; v < 20; ++v) skew.append(QByteArray(1 << (v % 12), static_cast<char>(v)));
    EXPECT_EQ(encoded(skew).left(4), hex("4845330D"));
}

TEST(Huffman, RoundTripsEveryLengthAndContent)
{
    std::mt19937 rng(7);
    // One object serves all lengths and spreads, so state left over from an earlier block would
    // show up as a mismatch.
    clsHuffman h;
    for (int len : {0, 1, 2, 3, 7, 100, 999, 1000, 1001, 20000, 70001}) {
        for (int spread : {1, 2, 5, 256}) {
            QByteArray data;
            // Spread 5 yields only 0, 51, 102, 153 and 204; spread 1 yields only 0, which takes
            // the stored form.
            for (int i = 0; i < len; ++i) data.append(static_cast<char>(rng() % spread * (256 / spread)));
            QByteArray block = data;
            h.EncodeByte(block, static_cast<int32_t>(block.size()));
            h.DecodeByte(block, static_cast<int32_t>(block.size()));
            EXPECT_EQ(block, data) << len << " " << spread;
        }
    }
    EXPECT_EQ(h.DecodeString(h.EncodeString(QStringLiteral("Garnavo t\u00e9st text text text"))),
              QStringLiteral("Garnavo t\u00e9st text text text"));
}

TEST(Huffman, DecodeOnlyLooksAtTheFirstByteLenBytes)
{
    QByteArray block = encoded("hello hello") + "trailing";
    clsHuffman h;
    // The 8 is the length of "trailing", so the limit ends exactly at the block.
    h.DecodeByte(block, static_cast<int32_t>(block.size() - 8));
    EXPECT_EQ(block, QByteArray("hello hello"));
    QByteArray stored = hex("4845300D") + "abc";
    // Four bytes cover just the identifier, so the result is empty and abc is dropped.
    h.DecodeByte(stored, 4);
    EXPECT_TRUE(stored.isEmpty());
}

TEST(Huffman, RefusesCorruptBlocksAndKeepsTheArray)
{
    const QByteArray good = encoded("mississippi river");
    QByteArray badSum = good;
    // Byte 4 holds the XOR checksum. The bits still decode, so this error comes from a later check
    // and carries a different source from the others.
    badSum[4] = static_cast<char>(badSum[4] ^ 1);
    QByteArray badId = good;
    badId[2] = '4';
    // The cuts hit different parts: the last data byte, the table after its first value (12
    // bytes), and the point just before the entry count (9 bytes).
    const struct {
        QByteArray block;
        const char *source;
    } cases[] = {
        {badSum, "clsHuffman.Decode()"},
        {badId, "HuffmanDecode()"},
        {QByteArray("HE"), "HuffmanDecode()"},
        {QByteArray(), "HuffmanDecode()"},
        {good.left(good.size() - 1), "HuffmanDecode()"},
        {good.left(12), "HuffmanDecode()"},
        {good.left(9), "HuffmanDecode()"},
        // Length claims more bytes than the bits can give.
        {good.left(5) + hex("FFFFFF7F") + good.mid(9), "HuffmanDecode()"},
        // Two values with the same one-bit code.
        {hex("4845330D00020000000200610162010000"), "HuffmanDecode()"},
    };
    clsHuffman h;
    for (const auto &c : cases) {
        QByteArray arr = c.block;
        try {
            h.DecodeByte(arr, static_cast<int32_t>(arr.size()));
            ADD_FAILURE() << "accepted " << c.block.toHex().constData();
        } catch (const HuffmanError &e) {
            EXPECT_EQ(e.number(), clsHuffman::kErrorNumber);
            EXPECT_EQ(e.source(), QLatin1String(c.source)) << c.block.toHex().constData();
        }
        // A refused block must leave the caller's array as it was, so decoding may not overwrite
        // it before every check has passed.
        EXPECT_EQ(arr, c.block);
    }
}

TEST(Huffman, ReportsProgressOnlyWhenItChanges)
{
    QByteArray data;
    for (int i = 0; i < 50000; ++i) data.append(static_cast<char>(i % 7));
    clsHuffman h;
    std::vector<int> seen;
    h.Progress = [&](int16_t &p) { seen.push_back(p); };
    h.EncodeByte(data, static_cast<int32_t>(data.size()));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
    seen.clear();
    // The array now holds the coded block from the call above, so this decodes it.
    h.DecodeByte(data, static_cast<int32_t>(data.size()));
    EXPECT_EQ(seen.back(), 100);
}

using HuffmanFiles = ProgramFolderTest;

TEST_F(HuffmanFiles, RoundTripIntoTheMasterDatabase)
{
    QTemporaryDir dir;
    const QString src = dir.filePath("src.bin"), packed = dir.filePath("packed.he"), out = dir.filePath("out.bin");
    QFile f(src);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3000, 'k') + "books of account");
    f.close();
    clsHuffman h;
    h.EncodeFile(src, packed);
    EXPECT_TRUE(MsgBox::History().empty());
    // The decoded bytes are expected in Master_Database.mdb, and the path passed as the second
    // argument is never created.
    h.DecodeFile(packed, out);
    EXPECT_FALSE(QFile::exists(out));
    QFile master(ProgramFolder::path("Master_Database.mdb"));
    ASSERT_TRUE(master.open(QIODevice::ReadOnly));
    EXPECT_EQ(master.readAll(), QByteArray(3000, 'k') + "books of account");
    master.close();
    QFile::remove(master.fileName());

    // A missing source is reported by EncodeFile in a message box, without an exception, whereas
    // DecodeFile throws HuffmanError.
    h.EncodeFile(dir.filePath("missing"), packed);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::LastText(), "-2147221504\nSource file does not exist");
    EXPECT_THROW(h.DecodeFile(dir.filePath("missing"), out), HuffmanError);
}

}  // namespace
