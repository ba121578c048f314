/*
 * Moves opening stock between the Batch and Items tables and the texts of an editing grid, and
 * builds the item list with its total and print rows. A save reads back the grid texts, so one
 * reading of a figure serves the checks, the totals and the stored numbers. It checks the cells,
 * asks whether openings are frozen, then writes the batches and after them the item sums, in one
 * transaction. The take-over from the previous year only fills rows in memory; nothing reaches the
 * database until those rows are saved.
 */
#include "masters/OpeningStock.h"

#include "common/AmountText.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <array>
#include <cmath>

#include "common/Db.h"
#include "common/FreezeSettings.h"
#include "common/Facades.h"
#include "common/ItemBatches.h"
#include "common/modFormat.h"
#include "common/modLastYearStockValue.h"

namespace OpeningStock {

namespace OpeningStock_impl {

// A null column counts as 0, and so does text that QVariant cannot turn into a number.
double num(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

QString cell(const QVariant &v)
{
    return Format2(num(v));
}

// A numeric cell: empty, or a figure as every box reads one (grouped by
// commas or not; the factor the program wrote may carry an exponent).
bool cellIsNumber(const QString &text)
{
    return text.trimmed().isEmpty() || ReadFigure(text, FigureForm::Written).has_value();
}

// A cell's figure by the same reading its check takes (a blank cell is 0):
// a value the check passed is the value stored, whatever blanks (a no-break
// space copied from a bill) stand around it.
double cellValue(const QString &text)
{
    return ReadFigure(text, FigureForm::Written).value_or(0.0);
}

// Runs one prepared statement many times.
class Repeated {
public:
    // Prepares once, so a loop over many rows only binds and executes. A statement that cannot be
    // prepared throws here, before any row has been written.
    Repeated(const Db &db, const QString &sql) : m_q(db.database()), m_sql(sql)
    {
        if (!m_q.prepare(sql))
            fail();
    }
    // Binds by position: the list must hold one value for each question mark, in the order of the
    // statement.
    void run(const QVariantList &params)
    {
        for (int i = 0; i < params.size(); ++i)
            m_q.bindValue(i, params.at(i));
        if (!m_q.exec())
            fail();
    }

private:
    // Reads the error from the query itself, so it must be called straight after the failed step.
    // It always throws, which is why the callers need no return after it.
    [[noreturn]] void fail()
    {
        const QSqlError e = m_q.lastError();
        throw DbError(e.nativeErrorCode().toInt(), e.text() + QStringLiteral(" (") + m_sql + QLatin1Char(')'));
    }
    QSqlQuery m_q;
    QString m_sql;
};

}  // namespace OpeningStock_impl

// A factor of 0, which is also what a null column is read as, takes the longer form; only exactly
// 1 gives the bare unit name.
QString UnitText(const QString &primary, double factor, const QString &alternate)
{
    if (factor == 1)
        return primary;
    return primary + QStringLiteral(" = ") + PlainNumber(factor) + QLatin1Char(' ') + alternate;
}

QList<EditorRow> LoadEditorRows(const Db &db, const QString &search)
{
    using namespace OpeningStock_impl;
    // The column order here is tied to the positions read by q.value() below; a column added in
    // the middle shifts every later one.
    QString sql = QStringLiteral(
        "SELECT ItemID, BatchID, ItemName, ItemCompanyName, BatchNo, PrimaryUnitName, AlternateUnitName, "
        "ConversionFactor, ON1, ON2, OpStockValue, ON3, ON4, OpStockAlt FROM Batch WHERE ItemName IS NOT NULL");
    QVariantList params;
    if (!search.isEmpty()) {
        // The search keeps the pattern characters of a Like pattern.
        sql += QStringLiteral(" AND ACCESSLIKE(?, ItemName)");
        // The star appended to the text makes the match a "begins with": "ab" is searched as
        // "ab*".
        params << search + QLatin1Char('*');
    }
    // BatchID breaks ties, so the batches of one item come in the same order at each load.
    sql += QStringLiteral(" ORDER BY ItemName, BatchID");
    QSqlQuery q = db.query(sql, params);
    QList<EditorRow> rows;
    while (q.next()) {
        EditorRow r;
        r.itemId = q.value(0).toLongLong();
        r.batchId = q.value(1).toLongLong();
        r.itemName = q.value(2).toString();
        r.company = q.value(3).toString();
        r.batchNo = q.value(4).toString();
        const double factor = num(q.value(7));
        r.unit = UnitText(q.value(5).toString(), factor, q.value(6).toString());
        // Not passed through Format2 like the other figures: the save reads this text back and
        // divides by it, so a factor cut to two decimals would change the stored quantity.
        r.factor = PlainNumber(factor);
        r.packs = cell(q.value(8));
        r.loose = cell(q.value(9));
        r.value = cell(q.value(10));
        r.myPacks = cell(q.value(11));
        r.myLoose = cell(q.value(12));
        r.myValue = cell(q.value(13));
        rows.append(r);
    }
    return rows;
}

Totals EditorTotals(const QList<EditorRow> &rows)
{
    Totals t;
    if (rows.isEmpty())
        return t;
    double p = 0, l = 0, v = 0;
    // Only a cell the save takes counts: one it refuses (no figure, one
    // below zero, a value finer than a paisa) adds nothing to a total.
    auto taken = [](const QString &text, const char *heading) {
        // The heading selects the same limit on decimals that CheckOpenings applies, so a total
        // and the save agree on which cells count.
        const int places = CellPlaces(QLatin1String(heading));
        if (CellFault(text) || OpeningFault(text, places))
            return 0.0;
        return OpeningStock_impl::cellValue(text);
    };
    for (const EditorRow &r : rows) {
        // The sum is rounded after each addition, so the small errors of binary fractions are not
        // carried on from row to row.
        p = Round15(p + taken(r.packs, "Op. Packs"));
        l = Round15(l + taken(r.loose, "Op. Loose"));
        v = Round15(v + taken(r.value, "Op. Value"));
    }
    t.packs = Format2(p);
    t.loose = Format2(l);
    t.value = Format2(v);
    return t;
}

double EffectiveFactor(double factor)
{
    return factor == 0 ? 1 : factor;
}

// The result is in packs. With 2 packs, 6 loose and a factor of 12 it is (2 x 12 + 6) / 12 = 2.5.
double OpeningQuantity(double packs, double loose, double factor)
{
    const double f = EffectiveFactor(factor);
    return Round15((packs * f + loose) / f);
}

QString BadCell::cellMessage() const
{
    QString what;
    switch (why) {
    case Why::NotANumber:
        what = QStringLiteral("not a number");
        break;
    case Why::TooLarge:
        what = QStringLiteral("larger than an amount the books can hold");
        break;
    case Why::BelowZero:
        what = QStringLiteral("less than zero: an opening is written without a sign");
        break;
    case Why::FinerThanPaisa:
        what = QStringLiteral("finer than a paisa: type the amount in rupees and paise, such as 1200.50");
        break;
    }
    // The three texts go in by one arg() call, so a percent sign with a digit typed into the cell
    // is not taken for a placeholder.
    return QStringLiteral("\"%1\" holds \"%2\", which is %3.").arg(column, text, what);
}

QString BadCell::message() const
{
    // Rows are counted from 0 inside and from 1 for the reader. The cell's message is put in last,
    // so a "%1" within it stays as typed.
    return QStringLiteral("Row %1: %2 Nothing has been saved.").arg(row + 1).arg(cellMessage());
}

std::optional<BadCell::Why> CellFault(const QString &text)
{
    using namespace OpeningStock_impl;
    if (!cellIsNumber(text))
        return BadCell::Why::NotANumber;
    // No cell holds a figure past what the books can hold (as an amount box
    // takes it).
    const std::optional<double> v = ReadFigure(text, FigureForm::Written);
    // An empty cell has passed the first test but holds no figure, hence the check of v before it
    // is used.
    if (v && (std::fabs(*v) > AmountText::kLargest || AmountText::TooLarge(text)))
        return BadCell::Why::TooLarge;
    return std::nullopt;
}

// The sign is tested first, so a negative value with too many decimals is reported as below zero.
// A text that is no figure passes here; CellFault is the one that reports it.
std::optional<BadCell::Why> OpeningFault(const QString &text, int places)
{
    const std::optional<double> v = ReadFigure(text, FigureForm::Written);
    if (v && *v < 0)
        return BadCell::Why::BelowZero;
    // A negative places switches this test off, as for packs, loose pieces and the factor.
    if (places >= 0 && AmountText::IsAmount(text) && AmountText::Places(text) > places)
        return BadCell::Why::FinerThanPaisa;
    return std::nullopt;
}

namespace {
// The cells of a row with their headings, and the figures after the point a
// value (money) may have.
struct EditorCell {
    // The text is a pointer into the EditorRow it was made from, so a cell must not outlive that
    // row or be kept across a change of it.
    const char *heading;
    const QString *text;
    int places;
};
// The order of the entries is the order in which faults in one row are found. The -1 values are
// placeholders that the loop below replaces.
std::array<EditorCell, 7> editorCells(const EditorRow &r)
{
    std::array<EditorCell, 7> cells = {{{"Op. Packs", &r.packs, -1},
                                        {"Op. Loose", &r.loose, -1},
                                        {"Op. Value", &r.value, -1},
                                        {"My. Packs", &r.myPacks, -1},
                                        {"My. Loose", &r.myLoose, -1},
                                        {"My. Value", &r.myValue, -1},
                                        {"Factor", &r.factor, -1}}};
    for (EditorCell &c : cells)
        c.places = CellPlaces(QLatin1String(c.heading));
    return cells;
}
}  // namespace

// Headings are compared exactly, capitals and full stops included. A renamed value column would
// fall through to -1 and lose its limit on decimals.
int CellPlaces(const QString &heading)
{
    const bool value = heading == QLatin1String("Op. Value") || heading == QLatin1String("My. Value");
    return value ? AmountText::kPaise : -1;
}

// Goes row by row and, within a row, in the order of editorCells, stopping at the first fault.
std::optional<BadCell> CheckCells(const QList<EditorRow> &rows)
{
    for (int i = 0; i < rows.size(); ++i)
        for (const EditorCell &c : editorCells(rows.at(i)))
            if (const auto why = CellFault(*c.text))
                return BadCell{i, QLatin1String(c.heading), *c.text, *why};
    return std::nullopt;
}

std::optional<BadCell> CheckOpenings(const QList<EditorRow> &rows)
{
    for (int i = 0; i < rows.size(); ++i)
        for (const EditorCell &c : editorCells(rows.at(i)))
            if (const auto why = OpeningFault(*c.text, c.places))
                return BadCell{i, QLatin1String(c.heading), *c.text, *why};
    return std::nullopt;
}

ItemMasters::Outcome SaveEditorRows(const Db &db, const QList<EditorRow> &rows)
{
    using namespace OpeningStock_impl;
    // The first pass covers all rows before the second starts, so a text that is no number in row
    // 9 is reported ahead of a negative figure in row 2.
    std::optional<BadCell> bad = CheckCells(rows);
    if (!bad)
        bad = CheckOpenings(rows);
    if (bad)
        return ItemMasters::Outcome::Refused(bad->message(), MsgBox::vbInformation);
    // Asked before the transaction opens, so a frozen book is refused without a write.
    if (FreezeSettings::ItemOpeningsFrozen(db))
        return ItemMasters::Outcome::Refused(FreezeSettings::ItemOpeningsRefusal(), MsgBox::vbCritical);
    DbTransaction tx(db);
    // The ten question marks match the ten values given to update.run() below: the main quantity
    // twice, then main packs, loose and value, second packs, loose, quantity and value, and the
    // batch id.
    Repeated update(db, QStringLiteral("UPDATE Batch SET OpStock = ?, OpStockQty = ?, ON1 = ?, ON2 = ?, OpStockValue = ?, "
                                       "ON3 = ?, ON4 = ?, ON5 = ?, OpStockAlt = ? WHERE BatchID = ?"));
    QSet<qint64> items;
    QString itemList;
    for (const EditorRow &r : rows) {
        // The factor only serves the calculation; it is not written back to the batch.
        const double factor = cellValue(r.factor);
        const double q = OpeningQuantity(cellValue(r.packs), cellValue(r.loose), factor);
        const double m = OpeningQuantity(cellValue(r.myPacks), cellValue(r.myLoose), factor);
        update.run({q, q, cellValue(r.packs), cellValue(r.loose), cellValue(r.value), cellValue(r.myPacks),
                    cellValue(r.myLoose), m, cellValue(r.myValue), r.batchId});
        // Each item goes into the list once, however many of its batches are in the grid. The
        // result is the inside of a JSON array, such as 3,7.
        if (!items.contains(r.itemId)) {
            items.insert(r.itemId);
            itemList += (itemList.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(r.itemId);
        }
    }
    // Each item's opening is the sum over all its batches, listed or not.
    db.exec(QStringLiteral(
                "UPDATE Items SET OpStock = s.q, OpStockQty = s.q, OpStockValue = s.v, ON5 = s.m, ON3 = s.m "
                "FROM (SELECT ItemID, coalesce(sum(OpStock),0) AS q, coalesce(sum(OpStockValue),0) AS v, "
                "coalesce(sum(ON5),0) AS m FROM Batch WHERE ItemID IN (SELECT value FROM json_each(?)) GROUP BY ItemID) AS s "
                "WHERE Items.ItemID = s.ItemID"),
            {QLatin1Char('[') + itemList + QLatin1Char(']')});
    tx.commit();
    return ItemMasters::Outcome::Done(0);
}

// The movement is in loose pieces, the opening in packs. With factor 12, opening 2.5 and movement
// -8, t is 22 / 12 = 1.83, which gives 1 pack and 12 x 0.83 = 9.96, so 10 loose.
Split SplitClosing(double factor, double openingQty, double movement)
{
    const double f = EffectiveFactor(factor);
    Split s;
    if (f == 1) {
        s.packs = Round15(openingQty + movement);
        s.looseKept = true;
        return s;
    }
    const double t = Round2((f * openingQty + movement) / f);
    // Floor goes down below zero as well: for t = -0.5 and factor 12 the split is -1 pack and 6
    // loose pieces, so the loose part is not negative.
    s.packs = std::floor(t);
    s.loose = RoundTo(Round15(f * (t - s.packs)), 0, RoundMode::HalfEven);
    return s;
}

// Collects openings and movements of the previous year by batch first, then walks the rows. The
// database is only read; the caller gets changed texts in the rows.
int TakeOver(const Db &prev, const Db &current, QList<EditorRow> &rows)
{
    struct PrevBatch {
        qint64 itemId = 0;
        double opQty = 0, myQty = 0, movesMain = 0, movesMy = 0;
    };
    using OpeningStock_impl::num;
    QHash<qint64, PrevBatch> batches;
    {
        QSqlQuery q = prev.query(QStringLiteral("SELECT BatchID, ItemID, OpStockQty, ON5 FROM Batch"));
        while (q.next())
            batches.insert(q.value(0).toLongLong(), {q.value(1).toLongLong(), num(q.value(2)), num(q.value(3)), 0, 0});
    }
    {
        // Lines without a batch id (purchases, sales) count for their
        // item's first batch, as the valuation counts them.
        QSqlQuery q = prev.query(
            QStringLiteral("SELECT %1, coalesce(sum(CASE WHEN iv.SupplierID IS NULL OR iv.SupplierID = 0 OR iv.SupplierID = '' "
                           "THEN iv.RDFRate END),0), coalesce(sum(CASE WHEN iv.SupplierID = 1 THEN iv.RDFRate END),0) "
                           "FROM Inventory iv GROUP BY 1")
                .arg(ItemBatches::LineBatchSql(QStringLiteral("iv"))));
        while (q.next()) {
            // Movements whose batch is not in the previous year's Batch table are dropped. The
            // first sum takes lines with an empty or 0 SupplierID (main books), the second those
            // with 1 (second books); other values count in neither.
            const auto it = batches.find(q.value(0).toLongLong());
            if (it != batches.end()) {
                it->movesMain = num(q.value(1));
                it->movesMy = num(q.value(2));
            }
        }
    }
    QHash<qint64, double> factors;
    {
        QSqlQuery q = current.query(QStringLiteral("SELECT ItemID, ConversionFactor FROM Items"));
        while (q.next())
            factors.insert(q.value(0).toLongLong(), num(q.value(1)));
    }
    // The previous year's own method values its batches.
    const QString method = LoadPrevYearValuationPrice(prev);
    int filled = 0;
    for (EditorRow &r : rows) {
        const auto it = batches.constFind(r.batchId);
        if (it == batches.constEnd())
            continue;
        // The item comes from the previous year's batch but its factor from the current year. An
        // item the current year lacks gives 0, which becomes 1.
        const double f = EffectiveFactor(factors.value(it->itemId, 0));
        const Split main = SplitClosing(f, it->opQty, it->movesMain);
        r.packs = PlainNumber(main.packs);
        // With factor 1 no loose figure was worked out, so writing it would replace the cell with
        // 0.
        if (!main.looseKept)
            r.loose = PlainNumber(main.loose);
        r.value = Format2(Val(GetPrevYearBatchValue(QVariant(r.batchId), method, prev)));
        const Split my = SplitClosing(f, it->myQty, it->movesMy);
        r.myPacks = PlainNumber(my.packs);
        if (!my.looseKept)
            r.myLoose = PlainNumber(my.loose);
        r.myValue = r.value;
        ++filled;
    }
    return filled;
}

QList<ListRow> LoadListRows(const Db &db)
{
    QList<ListRow> rows;
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemName, ItemID, ItemCompanyName, ItemGroupName, VatSlabName, OpStock, "
                                          "OpStockValue FROM Items ORDER BY ItemName, ItemID"));
    auto plain = [](const QVariant &v) { return v.isNull() ? QStringLiteral("0") : PlainNumber(v.toDouble()); };
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString(), plain(q.value(5)), plain(q.value(6))});
    return rows;
}

QString FormatTotal(double value)
{
    return FormatTwoOrThreeDecimals(value);
}

// Each sum is written as text and read back, so rounding happens at every step: 1.0004 twice gives
// "1.00" and then "2.00", while a single rounding of 2.0008 would give 2.001.
QString ListTotal(const QList<ListRow> &rows)
{
    QString total = QStringLiteral("0");
    for (const ListRow &r : rows)
        total = FormatTotal(Val(total) + Val(r.value));
    return total;
}

// The keys are names the print looks up, their mixed capitals included. The value is rounded by
// formatting it and reading it back, and the title is repeated in each row.
QList<MastersUi::PrintRow> PrintRows(const QList<ListRow> &rows)
{
    QList<MastersUi::PrintRow> out;
    for (const ListRow &r : rows) {
        MastersUi::PrintRow p;
        p.values = {{QStringLiteral("t1"), r.itemName},
                    {QStringLiteral("t2"), r.company},
                    {QStringLiteral("t3"), r.group},
                    {QStringLiteral("T5"), r.slab},
                    {QStringLiteral("N1"), Val(r.stock)},
                    {QStringLiteral("N2"), Val(Format2(Val(r.value)))},
                    {QStringLiteral("T16"), QStringLiteral("OPENING STOCK INFORMATION")}};
        out.append(p);
    }
    return out;
}

}  // namespace OpeningStock
