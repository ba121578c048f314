// Every reader that turns a text into an amount gives the same figure, or
// finds none: a money box, the leading-number reading of a box, a whole-text
// reading, a grid cell, the opening stock grid's check, a JSON text value and
// the amount in words.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <optional>

#include "common/AmountText.h"
#include "common/GstLineTax.h"
#include "common/JsonValue.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "common/modAmountInWords.h"
#include "common/modFormat.h"
#include "masters/OpeningStock.h"
#include "ui/grid/LynxGrid.h"

namespace {

TEST(FigureReading, EveryReaderTakesTheSameFiguresAndRefusesTheSameTexts)
{
    const struct {
        const char *text;
        std::optional<double> figure;  // none: not an amount
        double leading;                // Val of a text that is no figure
        // A grid cell when it differs from the figure (0 for none): the grid
        // reads the figure a cell begins with before a blank or a letter.
        std::optional<double> cell = std::nullopt;
    } cases[] = {
        {"1,00,000", 100000, 0},
        {"100,000", 100000, 0},
        {"10,00,000.5", 1000000.5, 0},
        {"1,23,45,678", 12345678, 0},
        {"-1,50,000.50", -150000.5, 0},
        {"+150,000.50", 150000.5, 0},
        {"+1,234", 1234, 0},
        {" 1200.50 ", 1200.5, 0},
        // Blanks around a figure are none of it, no-break ones (copied from
        // a bill) too.
        {"\u00a01,50,000", 150000, 0},
        {"\u00a045.00", 45, 0},
        {"\u202f1,234\u00a0", 1234, 0},
        {"1,234", 1234, 0},
        {"999", 999, 0},
        {".5", 0.5, 0},
        {"5.", 5, 0},
        {"0.07", 0.07, 0},
        {"12345678901234.56", 12345678901234.56, 0},
        {"999999999999999", 999999999999999, 0},
        {"1,2,00", std::nullopt, 1},
        {"1,000,00", std::nullopt, 1},
        {"123,45,678", std::nullopt, 123},
        {"1234,567", std::nullopt, 1234},
        {"1.234,56", std::nullopt, 1.234},
        {"12,50", std::nullopt, 12},
        {",100", std::nullopt, 0},
        {"1,", std::nullopt, 1},
        {"1,234-", std::nullopt, 1234},
        {"--5", std::nullopt, 0},
        {"1.2.3", std::nullopt, 1.2},
        // A figure a text begins with is read by the same rule.
        {"1,50,000 Dr.", std::nullopt, 150000, 150000},
        {"1,234.50 Cr", std::nullopt, 1234.5, 1234.5},
        {"\u00a01,50,000 Dr.", std::nullopt, 150000, 150000},
        {"12abc", std::nullopt, 12, 12},
        // Figures split by a blank are no figure in a cell, as in a box.
        {"1 234", std::nullopt, 1234, 0},
        {"UTR778899", std::nullopt, 0},
        {"-", std::nullopt, 0},
        {".", std::nullopt, 0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadFigure(text), c.figure);
        double parsed = 0;
        EXPECT_EQ(TryParseNumber(text, &parsed), c.figure.has_value());
        EXPECT_EQ(AmountText::Read(text), c.figure);
        // A draft reads a box as the box checks it: the figure's paise, or
        // nothing (0) for a text that is no amount, never its leading number.
        EXPECT_EQ(AmountText::ReadPaise(text), c.figure ? std::optional(AmountText::ToPaise(*c.figure)) : std::nullopt);
        EXPECT_EQ(AmountText::PaiseOf(text), c.figure ? AmountText::ToPaise(*c.figure) : 0);
        const double value = c.figure.value_or(0);
        if (c.figure)
            EXPECT_DOUBLE_EQ(parsed, value);
        EXPECT_DOUBLE_EQ(Val(text), c.figure.value_or(c.leading));
        EXPECT_DOUBLE_EQ(LynxGrid::rVal(text), c.cell.value_or(value));
        EXPECT_DOUBLE_EQ(JsonValue(text).toDouble(), value);
        EXPECT_EQ(AmountInWords(text), AmountInWords(c.figure.value_or(c.leading)));
        OpeningStock::EditorRow row;
        row.value = text;
        EXPECT_EQ(OpeningStock::CheckCells({row}).has_value(), !c.figure.has_value());
    }
    // The same texts as text cells of a workbook an import reads amounts from.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("amounts.xlsx"));
    {
        XlsxBook book(path);
        int row = 0;
        for (const auto &c : cases)
            book.text(++row, 1, QString::fromUtf8(c.text));
        book.close();
    }
    const XlsxReader x(path);
    int row = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ++row;
        // A figure past what the books hold is refused as well.
        const bool held = c.figure && XlsxReader::HoldsBookAmount(*c.figure);
        try {
            const double amount = x.amount(row, 1);
            ASSERT_TRUE(held) << "taken as " << amount;
            EXPECT_DOUBLE_EQ(amount, *c.figure);
        } catch (const XlsxError &e) {
            EXPECT_FALSE(held) << e.text().toStdString();
        }
    }
}

TEST(FigureReading, TheProgramsOwnExponentFormIsReadOnlyFromWrittenTexts)
{
    // PlainNumber writes very large and very small numbers with an exponent;
    // a text the program stored so reads back, what is typed into a box does
    // not take one.
    for (const double v : {1e15, 1e-5, -2.5e20}) {
        const QString written = PlainNumber(v);
        SCOPED_TRACE(written.toStdString());
        EXPECT_EQ(ReadFigure(written, FigureForm::Written), v);
        EXPECT_EQ(ReadFigure(written), std::nullopt);
        EXPECT_FALSE(AmountText::IsAmount(written));
        double parsed = 0;
        EXPECT_TRUE(TryParseNumber(written, &parsed));
        EXPECT_EQ(parsed, v);
        EXPECT_EQ(Val(written), v);
    }
    // An exponent never follows grouped figures.
    EXPECT_EQ(ReadFigure(QStringLiteral("1,000E3"), FigureForm::Written), std::nullopt);
    EXPECT_EQ(ReadFigure(QStringLiteral("1E"), FigureForm::Written), std::nullopt);
}

TEST(FigureReading, LongFiguresReadAsTheDecimalConversionGivesThem)
{
    // Past the figures a double holds exactly, the figure is converted as
    // written, never gathered with a rounding of its own.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"9007199254740993", 9007199254740992.0},
        {"12345678901234567890.5", 12345678901234567890.5},
        {"0.1000000000000000055511151231257827", 0.1},
        {"1,23,45,67,89,01,23,45,678", 123456789012345678.0},
        {"0.000000000000000000000001", 1e-24},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadFigure(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(ReadFigure(QString(400, QLatin1Char('9')), FigureForm::Written), std::nullopt);  // no finite figure
}

TEST(FigureReading, AWorkbookEntryIsANumberExactlyWhenItsTextIsAFigure)
{
    const struct {
        const char *text;
        std::optional<double> number;  // none: written as text
    } cases[] = {
        {"1,00,000", 100000}, {"150,000.50", 150000.5}, {"-1180.00", -1180}, {" 12.5 ", 12.5},
        {"1,2,00", std::nullopt}, {"1.234,56", std::nullopt}, {"1,234-", std::nullopt}, {"INV/1,2", std::nullopt},
        {"", std::nullopt},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("entries.xlsx"));
    {
        XlsxBook book(path);
        int row = 0;
        for (const auto &c : cases)
            book.entry(++row, 1, QString::fromLatin1(c.text));
        book.close();
    }
    const XlsxReader x(path);
    int row = 0;
    for (const auto &c : cases) {
        const XlsxCell cell = x.cell(++row, 1);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cell.kind == XlsxCell::Kind::Number, c.number.has_value());
        if (c.number)
            EXPECT_DOUBLE_EQ(cell.number, *c.number);
        else
            EXPECT_EQ(cell.text, QString::fromLatin1(c.text));
    }
}

}  // namespace

namespace {

// An amount box takes figures up to a thousand lakh crore either way, whose
// paise are counted exactly; a larger one is refused as too large, and paise
// past their range never turn to the other sign.
TEST(FigureReading, AmountsPastWhatTheBooksCountAreRefused)
{
    const struct {
        const char *text;
        bool taken;
    } cases[] = {
        {"1,00,00,00,00,00,00,000", true},
        {"-1000000000000000", true},
        {"1000000000000001", false},
        {"1,00,00,00,00,00,00,001", false},
        {"100000000000000000", false},
        {"-100000000000000000", false},
        // Past the limit by its figures as written, which a double can't
        // tell from 10^15.
        {"1000000000000000.01", false},
        {"-1,00,00,00,00,00,00,000.001", false},
        {"1000000000000000.00", true},
        {"999999999999999.99", true},
        {"99999999999999999", false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AmountText::IsAmount(text), c.taken);
        const QString refusal = AmountText::Refusal({{QStringLiteral("Amount"), text}});
        EXPECT_EQ(refusal, c.taken ? QString()
                                   : QStringLiteral("Amount: \"%1\" is larger than an amount the books can hold.").arg(text));
    }
    // A workbook's cell takes what a box takes, no more and no less.
    for (const auto &c : cases)
        EXPECT_EQ(XlsxReader::HoldsBookAmount(*ReadFigure(QString::fromLatin1(c.text))) && !AmountText::TooLarge(QString::fromLatin1(c.text)),
                  c.taken)
            << c.text;
    EXPECT_EQ(AmountText::ToPaise(1e15), AmountText::Paise(100000000000000000));
    EXPECT_GT(AmountText::ToPaise(1e17), 0);
    EXPECT_LT(AmountText::ToPaise(-1e22), 0);
}

}  // namespace

namespace {

// The paise a box holds are read and shown exactly up to the largest amount,
// where a double holds no paise past ten thousand crore; and the tax of a
// line on such a figure is worked in paise.
TEST(FigureReading, PaiseAreExactToTheLargestAmount)
{
    const struct {
        const char *text;
        AmountText::Paise paise;
        const char *shown;
    } cases[] = {
        {"999999999999999.99", 99999999999999999, "999999999999999.99"},
        {"-99,99,99,99,99,99,999.01", -99999999999999901, "-999999999999999.01"},
        {"1,00,00,00,00,00,00,000", 100000000000000000, "1000000000000000.00"},
        {"12345678901234.565", 1234567890123457, "12345678901234.57"},
        {"-0.005", -1, "-0.01"},
        {"0.004", 0, "0.00"},
        {"", 0, "0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AmountText::ReadPaise(QString::fromLatin1(c.text)), c.paise);
        EXPECT_EQ(AmountText::Shown(c.paise), QLatin1String(c.shown));
    }
    // Where the amount can't be below zero, any figure but zero after a
    // minus is refused, as Read refuses it.
    for (const char *text : {"-5", "-0.001", "-0,001"}) {
        const QString t = QString::fromLatin1(text);
        EXPECT_EQ(AmountText::ReadPaise(t, AmountText::Sign::NotNegative).has_value(),
                  AmountText::Read(t, AmountText::Sign::NotNegative).has_value())
            << text;
    }
    EXPECT_EQ(AmountText::ReadPaise(QStringLiteral("-5"), AmountText::Sign::NotNegative), std::nullopt);
    EXPECT_EQ(AmountText::ReadPaise(QStringLiteral("-0.00"), AmountText::Sign::NotNegative), AmountText::Paise(0));
    EXPECT_EQ(AmountText::ShownPlain(100000000000000000), QStringLiteral("1000000000000000"));
    EXPECT_EQ(AmountText::ShownPlain(-150), QStringLiteral("-1.5"));

    GstLineTax::Boxes b;
    GstLineTax::ApplyPaise(b, QStringLiteral("Central"), QStringLiteral("Taxable"), 99999999999999900, {6, 6, 12, 0},
                           GstLineTax::Variant::GstVoucher(false));
    EXPECT_EQ(b.tax, AmountText::Paise(11999999999999988));
    EXPECT_EQ(b.amount, AmountText::Paise(111999999999999888));
    GstLineTax::Boxes local;
    GstLineTax::ApplyPaise(local, QStringLiteral("Local"), QStringLiteral("Taxable"), 99999999999999999, {9, 9, 18, 0},
                           GstLineTax::Variant::GstVoucher(true));
    EXPECT_EQ(local.sgstAmt, AmountText::Paise(9000000000000000));  // 8999999999999999.91
    EXPECT_EQ(local.amount % 100, 0);
    EXPECT_EQ(local.amount - 99999999999999999 - *local.tax, local.roundOff);
}

}  // namespace
