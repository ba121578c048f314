#pragma once
// The stock valuation engine: what one batch, or all batches of one item, is
// worth at a date, priced by the company's valuation method
// (gItemValuationPrice, the text of Options.ItemValuationPrice).
//
// The position decides which stock lines move the quantity: exactly "from"
// counts the lines dated before the date (the stock as the day began), any
// other text the lines dated on or before it. Lines dated after the date never
// count, neither in the quantity nor in the purchase rates. Results are texts
// in the "0.00" pattern ("1234.50", "-87.25"), or the empty text for a method
// that has no computation. A failing query, a missing batch under the one
// method that needs its row, or a division by zero throws DbError; nothing is
// written anywhere.
//
// Valuing a whole company one batch at a time costs two queries per batch;
// StockValuation reads the figures of every batch in two queries and values
// them from memory with the same arithmetic.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <string>

#include "common/modFormat.h"

class Db;
struct StockDateBound;

// The twenty texts of the options window's valuation list, in its order.
const QStringList &ValuationMethodTexts();
// True when the method (exact text, case-sensitive) has a computation.
bool HasValuationMethod(const QString &method);

// The method stored in the company's Options (last row read); empty text when
// the table has no row. Throws DbError.
QString ReadValuationMethod(const Db &db);
// Copies the open company's method into gItemValuationPrice and its closing
// stock method into gClosingStockValuation (the last row read; both kept as
// they were when Options has no row). Throws DbError.
void LoadStockValuationOptions();

// Adding up values met a method that has no computation: its values are the
// empty text. Callers that add values say so instead of counting nothing.
class ValuationMethodError : public NumberError {
public:
    explicit ValuationMethodError(const QString &method);
    const QString &method() const { return m_method; }
    const char *what() const noexcept override { return m_message.c_str(); }

private:
    QString m_method;
    std::string m_message;
};
// The message naming a method that is not computed.
QString ValuationMethodMessage(const QString &method);

// Everything the methods read of one batch, at one date and position.
struct BatchStockFigures {
    bool found = false;  // the Batch row exists
    double opStock = 0, opStockQty = 0, factor = 0, opValue = 0;
    double purchasePrice = 0, basicPrice = 0, salePrice = 0, mrp = 0, selfVal = 0;
    double movesAll = 0;   // RDFRate of every line within the position
    double movesMain = 0;  // the same, main books only (SupplierID 0 or empty)
    // 'Purchase' lines within the position: TaxableAmt and MarketFeesRate.
    double purchaseTaxable = 0, purchaseQtyInPosition = 0;
    // 'Purchase' lines up to and including the date: SubTotal and MarketFeesRate.
    double purchaseSubTotal = 0, purchaseQty = 0;
    // 'Purchase', 'Sale Return', 'Credit Note' up to and including the date.
    double returnsTaxable = 0, returnsQty = 0;
    // The four purchase kinds up to and including the date: MarketFeesAmt, MarketFeesRate.
    double buyValue = 0, buyQty = 0;
};

// The figures of one batch (two queries). Throws DbError.
BatchStockFigures ReadBatchStockFigures(const Db &db, qint64 batchId, const QDate &date, const QString &position);
// The same with the lines chosen by two bounds: inPosition for the sums that
// follow the position, throughDate for the others (a valuation at a date
// passes "before it or on or before it" and "on or before it").
BatchStockFigures ReadBatchStockFigures(const Db &db, qint64 batchId, const StockDateBound &inPosition,
                                        const StockDateBound &throughDate);

// Values figures by a method: "0.00" text, or empty text for a method without
// a computation. Throws DbError (number 11) on a division by zero and
// (3021) when "Opening + Average + SelfVal" finds no batch row.
QString ValueBatchFigures(const BatchStockFigures &f, const QString &method);

// One batch of the given company file by the given method.
QString GetBatchStockValue(const Db &db, const QVariant &batchId, const QDate &date, const QString &position,
                           const QString &method);
// One batch of the open company (gCompanyDb) by gItemValuationPrice. The
// fourth text is accepted and not read.
QString GetBatchStockValue(const QVariant &batchId, const QDate &date, const QString &position,
                           const QString &unused = QString());

// The sum of an item's batch values as a plain number text ("0", "125.5").
// Throws ValuationMethodError when a batch's value is empty (a method without
// a computation), DbError as above.
QString GetItemStockValue(const Db &db, qint64 itemId, const QDate &date, const QString &position,
                          const QString &method);
// The open company's item; loads the valuation method from Options first.
QString GetItemStockValue(qint64 itemId, const QDate &date, const QString &position,
                          const QString &unused = QString());

// Every batch of a company file at one date and position, read at once: from
// the stored sums of the stock by batch and month (equal to the lines' sums,
// exact where the lines' own sums carry floating-point noise), or from the
// lines where the sums can't answer.
class StockValuation {
public:
    StockValuation(const Db &db, const QDate &date, const QString &position);
    // The same read from the lines alone, whatever sums the file keeps.
    struct FromLines {};
    StockValuation(const Db &db, const QDate &date, const QString &position, FromLines);
    // The batch's figures (a batch that is not in the file: found = false).
    BatchStockFigures figures(qint64 batchId) const;
    // As GetBatchStockValue for that batch.
    QString value(qint64 batchId, const QString &method) const;
    int batchCount() const { return int(m_figures.size()); }
    QList<qint64> batchIds() const { return m_figures.keys(); }

private:
    // Reads every batch row; returns each item's first batch.
    QHash<qint64, qint64> readBatches(const Db &db);
    void readLineSums(const Db &db, const StockDateBound &inPosition, const StockDateBound &throughDate,
                      const QHash<qint64, qint64> &firstBatch);

    QHash<qint64, BatchStockFigures> m_figures;
};

// Every batch's value at one date and position by a method, from a few
// grouped queries; equal batch by batch to GetBatchStockValue. A batch whose
// method fails (a division by zero, ...) throws DbError as that call would.
QHash<qint64, QString> ValueAllBatches(const Db &db, const QDate &date, const QString &position,
                                       const QString &method);
// The open company's batches by gItemValuationPrice.
QHash<qint64, QString> ValueAllBatches(const QDate &date, const QString &position);
