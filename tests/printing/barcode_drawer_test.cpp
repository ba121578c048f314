// The Code 39 drawer: module width, picture width from the encodable
// characters, and a decoder that reads every character back from the pixels.

#include <QtGui/QImage>

#include <map>

#include "printing/BarcodeDrawer.h"
#include "support/TestEnv.h"

namespace {

// The twelve modules (1 = bar) of each character, as the standard lists them.
const std::map<QString, QChar> &barcodeTestModules()
{
    // The pattern is the key because the decoder starts from pixels. Each symbol has nine
    // elements, three of them wide; a wide one takes two modules, which gives 6 + 3 * 2 = 12. The
    // star is the start and stop symbol.
    static const std::map<QString, QChar> m = {
        {"101001101101", '0'}, {"110100101011", '1'}, {"101100101011", '2'}, {"110110010101", '3'},
        {"101001101011", '4'}, {"110100110101", '5'}, {"101100110101", '6'}, {"101001011011", '7'},
        {"110100101101", '8'}, {"101100101101", '9'}, {"110101001011", 'A'}, {"101101001011", 'B'},
        {"110110100101", 'C'}, {"101011001011", 'D'}, {"110101100101", 'E'}, {"101101100101", 'F'},
        {"101010011011", 'G'}, {"110101001101", 'H'}, {"101101001101", 'I'}, {"101011001101", 'J'},
        {"110101010011", 'K'}, {"101101010011", 'L'}, {"110110101001", 'M'}, {"101011010011", 'N'},
        {"110101101001", 'O'}, {"101101101001", 'P'}, {"101010110011", 'Q'}, {"110101011001", 'R'},
        {"101101011001", 'S'}, {"101011011001", 'T'}, {"110010101011", 'U'}, {"100110101011", 'V'},
        {"110011010101", 'W'}, {"100101101011", 'X'}, {"110010110101", 'Y'}, {"100110110101", 'Z'},
        {"100101011011", '-'}, {"110010101101", '.'}, {"100110101101", ' '}, {"100101101101", '*'},
        {"100100100101", '$'}, {"100100101001", '/'}, {"100101001001", '+'}, {"101001001001", '%'},
    };
    return m;
}

// Reads the symbols along the top row: each is a one-module gap and twelve
// modules. Unknown patterns read as '?'.
QString decodeBarcode(const QImage &img, int n)
{
    // Takes one pixel per module, so n must be the module width the picture was drawn with;
    // another value gives wrong bits.
    QString bits;
    for (int x = 0; x + n <= img.width(); x += n)
        bits += qGray(img.pixel(x, 0)) < 128 ? QLatin1Char('1') : QLatin1Char('0');
    QString out;
    for (int at = 0; at + 13 <= bits.size(); at += 13) {
        // A bar where the gap should be means the reading has lost its step. The mark ends the
        // result, so a comparison fails and shows how far it got.
        if (bits.at(at) != QLatin1Char('0'))
            return out + QLatin1Char('!');
        const auto it = barcodeTestModules().find(bits.mid(at + 1, 12));
        if (it == barcodeTestModules().end()) {
            if (bits.mid(at).count(QLatin1Char('1')) == 0)
                break;  // the closing white modules
            return out + QLatin1Char('?');
        }
        out += it->second;
    }
    return out;
}

// Gives one character per pixel, not per module: at two pixels a module, a white module and a
// narrow bar read as 0011.
QString topRow(const QImage &img)
{
    QString s;
    for (int x = 0; x < img.width(); ++x)
        s += qGray(img.pixel(x, 0)) < 128 ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

}  // namespace

TEST(BarcodeDrawer, ModuleWidthFromHeight)
{
    // The width moves in steps and not in proportion: heights 60 and 100 both give 2, while 140
    // gives 4. Even a height of 10 keeps one pixel, as a width of 0 would draw no bars.
    const struct {
        int height, module;
    } cases[] = {{75, 2}, {60, 2}, {100, 2}, {140, 4}, {30, 1}, {10, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(BarcodeDrawer::ModuleWidth(c.height), c.module) << c.height;
}

TEST(BarcodeDrawer, EveryCharacterDecodesBack)
{
    // The star is missing here on purpose, since the drawer itself puts it at both ends.
    const QString text = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    const QImage img = BarcodeDrawer::BarcodePicture(text);
    EXPECT_EQ(decodeBarcode(img, 2), QLatin1Char('*') + text + QLatin1Char('*'));
}

TEST(BarcodeDrawer, PictureWidthFollowsEncodableCharacters)
{
    // Characters that cannot be encoded take no room: AB#C has 3 + 2 = 5 symbols and is (13 * 5 +
    // 2) * 2 = 134 pixels wide. In the literal with the accented letter the B stands apart,
    // because the hex escape would otherwise take it in as another digit.
    const struct {
        const char *text;
        int symbols;  // S: encodable characters plus start and stop
    } cases[] = {{"12345", 7}, {"AB#C", 5}, {"A@BC", 5}, {"A[B", 4}, {"A\xc3\xa9" "B", 4}, {"x", 3}};
    for (const auto &c : cases) {
        const QImage img = BarcodeDrawer::BarcodePicture(QString::fromUtf8(c.text));
        EXPECT_EQ(img.width(), (13 * c.symbols + 2) * 2) << c.text;
        EXPECT_EQ(img.height(), BarcodeDrawer::kPictureHeight) << c.text;
    }
    EXPECT_EQ(decodeBarcode(BarcodeDrawer::BarcodePicture(QStringLiteral("AB#C")), 2), QStringLiteral("*ABC*"));
}

TEST(BarcodeDrawer, LowerCaseDrawsAsUpperAndStartsWhite)
{
    const QImage lower = BarcodeDrawer::BarcodePicture(QStringLiteral("abc9"));
    const QImage upper = BarcodeDrawer::BarcodePicture(QStringLiteral("ABC9"));
    EXPECT_EQ(topRow(lower), topRow(upper));
    // one white module, then the start symbol's first narrow bar
    EXPECT_TRUE(topRow(lower).startsWith(QStringLiteral("0011")));
    EXPECT_EQ(decodeBarcode(lower, 2), QStringLiteral("*ABC9*"));
}

TEST(BarcodeDrawer, EmptyTextClearsTheSurface)
{
    QImage img(BarcodeDrawer::kPictureWidth, BarcodeDrawer::kPictureHeight, QImage::Format_RGB32);
    // Starting from black makes an area that was not cleared visible. The size must stay as it
    // was, whereas drawing a text sets the width anew.
    img.fill(Qt::black);
    BarcodeDrawer::DrawBarcode(QString(), img);
    EXPECT_EQ(img.size(), QSize(BarcodeDrawer::kPictureWidth, BarcodeDrawer::kPictureHeight));
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 5)
            ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255));
}

TEST(BarcodeDrawer, TallerPictureWidensTheModule)
{
    // Only the height matters in the picture passed in. Height 140 gives 4 pixels a module, and 7
    // symbols need 7 * 13 + 2 = 93 modules, so the width grows from 10 to 372.
    QImage img(10, 140, QImage::Format_RGB32);
    BarcodeDrawer::DrawBarcode(QStringLiteral("12345"), img);
    EXPECT_EQ(img.width(), 93 * 4);
    EXPECT_EQ(decodeBarcode(img, 4), QStringLiteral("*12345*"));
}
