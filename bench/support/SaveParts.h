#pragma once
// What each part of a save costs: the books with one part taken out for the
// life of the object, put back as it was after it. A benchmark saves,
// updates and deletes with each part out in turn, and the difference from
// the save as kept is that part's cost.
//  - DaySums: the ledger's sums of each day (the month sums stay).
//  - StockSums: the stock's sums by batch, month and day (their triggers).
//  - PendingIndex: the index the pending orders are read by (kind, stock id
//    and the amounts), paid on every write of a voucher's row.
//  - EarlierStockRule: not a part taken out but the stock rule put back as
//    its first earlier text (company-earlier-rules.sql), which gives the same
//    figures: the difference is what today's text saves.
// The sums a part out leaves behind are not read while it is out; a
// benchmark takes out what it saves before the part is put back.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

class Db;
namespace benchmark {
class State;
}

enum class SavePart { None = 0, DaySums = 1, StockSums = 2, PendingIndex = 3, EarlierStockRule = 4 };

// The name of a part, as a benchmark's label shows it.
const char *SavePartName(SavePart part);

class WithoutSavePart {
public:
    // The company connection (gCompanyDb) without the part.
    explicit WithoutSavePart(SavePart part);
    ~WithoutSavePart();
    WithoutSavePart(const WithoutSavePart &) = delete;
    WithoutSavePart &operator=(const WithoutSavePart &) = delete;

private:
    SavePart m_part;
    QList<QPair<QString, QString>> m_triggers;  // name, text, to put back
    QString m_index;                            // the text of an index taken out
};

// The pages the engine writes into the company file (gCompanyDb) while the
// object lives, added to the benchmark's counter pages_written, shown as a
// mean per iteration: what one save, update or delete changes, each page
// written twice (its old bytes into the journal, its new ones into the file).
class PagesWritten {
public:
    explicit PagesWritten(benchmark::State &state);
    ~PagesWritten();
    PagesWritten(const PagesWritten &) = delete;
    PagesWritten &operator=(const PagesWritten &) = delete;

private:
    benchmark::State &m_state;
    int m_before;
};
