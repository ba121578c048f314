#include "common/clsHuffman.h"

#include "common/Facades.h"
#include "common/ProgramFolder.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <array>
#include <cmath>
#include <vector>

HuffmanError::HuffmanError(int number, QString source, QString description)
    : std::runtime_error(description.toStdString()), number_(number), source_(std::move(source)),
      description_(std::move(description))
{
}

namespace {

constexpr char kStored[4] = {72, 69, 48, 13};
constexpr char kPacked[4] = {72, 69, 51, 13};
constexpr int kMaxNodes = 512;

[[noreturn]] void corrupt(const char *detail)
{
    throw HuffmanError(clsHuffman::kErrorNumber, QStringLiteral("HuffmanDecode()"),
                       QStringLiteral("The data is corrupt (%1)").arg(QLatin1String(detail)));
}

// Packs bits into bytes from the least significant bit upwards.
struct BitWriter {
    QByteArray &out;
    unsigned char cur = 0;
    int pos = 0;
    void put(int bit)
    {
        if (bit) cur |= static_cast<unsigned char>(1u << pos);
        if (++pos == 8) flush();
    }
    void flush()
    {
        if (pos == 0) return;
        out.append(static_cast<char>(cur));
        cur = 0;
        pos = 0;
    }
};

struct Node {
    int16_t parent = -1, right = -1, left = -1, value = -1;
    int32_t weight = 0;
};

}  // namespace

void clsHuffman::raiseProgress(double percent)
{
    const auto p = static_cast<int16_t>(std::nearbyint(percent));  // halves to even
    if (p == lastProgress_) return;
    lastProgress_ = p;
    if (Progress) {
        int16_t v = p;
        Progress(v);
    }
}

void clsHuffman::EncodeByte(QByteArray &ByteArray, int32_t ByteLen)
{
    lastProgress_ = 0;
    const int32_t n = std::max<int32_t>(0, std::min<int32_t>(ByteLen, static_cast<int32_t>(ByteArray.size())));
    const auto *data = reinterpret_cast<const unsigned char *>(ByteArray.constData());
    if (n == 0) {
        ByteArray = QByteArray(kStored, 4);
        return;
    }

    std::array<int32_t, 256> counts{};
    for (int32_t i = 0; i < n; ++i) {
        ++counts[data[i]];
        if (i % 1000 == 0) raiseProgress(double(i) / n * 7);
    }

    std::vector<Node> nodes;
    nodes.reserve(kMaxNodes);
    for (int v = 0; v < 256; ++v)
        if (counts[v] > 0) {
            Node leaf;
            leaf.value = static_cast<int16_t>(v);
            leaf.weight = counts[v];
            nodes.push_back(leaf);
        }
    const size_t leaves = nodes.size();
    for (size_t join = 1; join < leaves; ++join) {
        int a = -1, b = -1;
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            if (nodes[i].parent != -1) continue;
            if (a < 0) { a = i; continue; }
            if (b < 0) { b = i; continue; }
            const int heavier = nodes[a].weight >= nodes[b].weight ? a : b;
            if (nodes[i].weight < nodes[heavier].weight) (heavier == a ? a : b) = i;
        }
        Node inner;
        inner.weight = nodes[a].weight + nodes[b].weight;
        inner.left = static_cast<int16_t>(a);
        inner.right = static_cast<int16_t>(b);
        const auto idx = static_cast<int16_t>(nodes.size());
        nodes[a].parent = idx;
        nodes[b].parent = idx;
        nodes.push_back(inner);
    }

    // Codes by walking from the root, left (0) before right (1).
    std::array<std::vector<char>, 256> codes;
    std::vector<char> path;
    std::function<void(int)> walk = [&](int i) {
        if (nodes[i].value >= 0) {
            codes[nodes[i].value] = path;
            return;
        }
        path.push_back(0);
        walk(nodes[i].left);
        path.back() = 1;
        walk(nodes[i].right);
        path.pop_back();
    };
    walk(static_cast<int>(nodes.size()) - 1);

    int64_t bits = 0;
    for (int v = 0; v < 256; ++v) bits += int64_t(codes[v].size()) * counts[v];
    const int64_t dataBytes = (bits + 7) / 8;
    if (dataBytes == 0 || dataBytes > n) {
        QByteArray stored(kStored, 4);
        stored.append(reinterpret_cast<const char *>(data), n);
        ByteArray = stored;
        return;
    }

    unsigned char check = 0;
    for (int32_t i = 0; i < n; ++i) {
        check ^= data[i];
        if (i % 10000 == 0) raiseProgress(double(i) / n * 5 + 7);
    }

    QByteArray out(kPacked, 4);
    out.append(static_cast<char>(check));
    for (int s = 0; s < 4; ++s) out.append(static_cast<char>((uint32_t(n) >> (8 * s)) & 0xFF));
    out.append(static_cast<char>(leaves & 0xFF));
    out.append(static_cast<char>((leaves >> 8) & 0xFF));
    for (int v = 0; v < 256; ++v)
        if (!codes[v].empty() || counts[v] > 0) {
            out.append(static_cast<char>(v));
            out.append(static_cast<char>(codes[v].size()));
        }
    BitWriter w{out};
    for (int v = 0; v < 256; ++v)
        for (char bit : codes[v]) w.put(bit);
    w.flush();
    for (int32_t i = 0; i < n; ++i) {
        for (char bit : codes[data[i]]) w.put(bit);
        if (i % 10000 == 0) raiseProgress(double(i) / n * 88 + 5 + 7);
    }
    w.flush();
    ByteArray = out;
    raiseProgress(100);
}

void clsHuffman::DecodeByte(QByteArray &ByteArray, int32_t ByteLen)
{
    lastProgress_ = 0;
    const int32_t len = std::max<int32_t>(0, std::min<int32_t>(ByteLen, static_cast<int32_t>(ByteArray.size())));
    const auto *in = reinterpret_cast<const unsigned char *>(ByteArray.constData());
    if (len >= 4 && std::equal(kStored, kStored + 4, ByteArray.constData())) {
        ByteArray = ByteArray.mid(4, len - 4);
        return;
    }
    if (len < 4 || !std::equal(kPacked, kPacked + 4, ByteArray.constData()))
        throw HuffmanError(kErrorNumber, QStringLiteral("HuffmanDecode()"),
                           QStringLiteral("The data either was not compressed with HE3 or is corrupt "
                                          "(identification string not found)"));
    if (len < 11) corrupt("the header is cut short");
    const unsigned char check = in[4];
    const int32_t n = int32_t(uint32_t(in[5]) | uint32_t(in[6]) << 8 | uint32_t(in[7]) << 16 | uint32_t(in[8]) << 24);
    const int16_t count = int16_t(uint16_t(in[9]) | uint16_t(in[10]) << 8);
    if (n < 0 || count < 0 || count > 256) corrupt("the header holds impossible sizes");
    int64_t pos = 11;
    if (pos + 2 * int64_t(count) > len) corrupt("the code table is cut short");
    std::array<int, 256> lengths{};
    int64_t codeBits = 0;
    for (int k = 0; k < count; ++k) {
        const int value = in[pos], length = in[pos + 1];
        pos += 2;
        if (length == 0 || lengths[value] != 0) corrupt("the code table is invalid");
        lengths[value] = length;
        codeBits += length;
    }
    if (pos + (codeBits + 7) / 8 > len) corrupt("the codes are cut short");

    std::vector<Node> nodes(1);
    int64_t bitPos = pos * 8;
    auto bitAt = [&](int64_t b) { return (in[b / 8] >> (b % 8)) & 1; };
    for (int v = 0; v < 256; ++v) {
        if (lengths[v] == 0) continue;
        int cur = 0;
        for (int k = 0; k < lengths[v]; ++k) {
            if (nodes[cur].value >= 0) corrupt("the codes overlap");
            const int bit = bitAt(bitPos++);
            int16_t &child = bit ? nodes[cur].right : nodes[cur].left;
            if (child < 0) {
                if (nodes.size() >= kMaxNodes) corrupt("the codes need too many nodes");
                child = static_cast<int16_t>(nodes.size());
                nodes.emplace_back();
                nodes.back().parent = static_cast<int16_t>(cur);
            }
            cur = bit ? nodes[cur].right : nodes[cur].left;
        }
        if (nodes[cur].value >= 0 || nodes[cur].left >= 0 || nodes[cur].right >= 0) corrupt("the codes overlap");
        nodes[cur].value = static_cast<int16_t>(v);
    }
    pos += (codeBits + 7) / 8;

    QByteArray out;
    out.reserve(n);
    int cur = 0;
    for (int64_t p = pos; p < len && out.size() < n; ++p) {
        for (int b = 0; b < 8 && out.size() < n; ++b) {
            const int next = ((in[p] >> b) & 1) ? nodes[cur].right : nodes[cur].left;
            if (next < 0) corrupt("the data hold a bit sequence without a code");
            cur = next;
            if (nodes[cur].value >= 0) {
                out.append(static_cast<char>(nodes[cur].value));
                cur = 0;
            }
        }
        if ((p + 1) % 10000 == 0) raiseProgress(double(p + 1) / len * 89);
    }
    if (out.size() < n) corrupt("the data end before all bytes are restored");

    unsigned char sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        sum ^= static_cast<unsigned char>(out[i]);
        if (i % 10000 == 0) raiseProgress(double(i) / n * 11 + 89);
    }
    if (sum != check)
        throw HuffmanError(kErrorNumber, QStringLiteral("clsHuffman.Decode()"),
                           QStringLiteral("The data might be corrupted (checksum did not match expected value)"));
    ByteArray = out;
    raiseProgress(100);
}

QString clsHuffman::EncodeString(const QString &Text)
{
    QByteArray bytes = Text.toLatin1();
    EncodeByte(bytes, static_cast<int32_t>(Text.size()));
    return QString::fromLatin1(bytes);
}

QString clsHuffman::DecodeString(const QString &Text)
{
    QByteArray bytes = Text.toLatin1();
    DecodeByte(bytes, static_cast<int32_t>(Text.size()));
    return QString::fromLatin1(bytes);
}

namespace {

QByteArray readWhole(const QString &path, const char *source)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw HuffmanError(clsHuffman::kErrorNumber, QLatin1String(source), QStringLiteral("Source file does not exist"));
    return f.readAll();
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    if (QFile::exists(path)) QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        throw HuffmanError(75, QStringLiteral("clsHuffman"),
                           QStringLiteral("Path/File access error: %1").arg(QFileInfo(path).fileName()));
}

}  // namespace

void clsHuffman::EncodeFile(const QString &SourceFile, const QString &DestFile)
{
    try {
        QByteArray bytes = readWhole(SourceFile, "clsHuffman.EncodeFile()");
        EncodeByte(bytes, static_cast<int32_t>(bytes.size()));
        writeWhole(DestFile, bytes);
    } catch (const HuffmanError &e) {
        if (e.number() == 71)
            MsgBox::Show(QStringLiteral("There is no discette in drive A:\nPlease insert a disk to backup your data\n") +
                             e.description(),
                         MsgBox::vbExclamation);
        else
            MsgBox::Show(QString::number(e.number()) + QLatin1Char('\n') + e.description(), MsgBox::vbOKOnly);
    }
}

void clsHuffman::DecodeFile(const QString &SourceFile, const QString &DestFile)
{
    QByteArray bytes = readWhole(SourceFile, "clsHuffman.DecodeFile()");
    DecodeByte(bytes, static_cast<int32_t>(bytes.size()));
    writeWhole(DestFile, bytes);
    const QString master = ProgramFolder::path(QStringLiteral("Master_Database.mdb"));
    if (QFile::exists(master)) QFile::remove(master);
    if (!QFile::copy(DestFile, master))
        throw HuffmanError(75, QStringLiteral("clsHuffman"), QStringLiteral("Path/File access error: Master_Database.mdb"));
    QFile::remove(DestFile);
}
