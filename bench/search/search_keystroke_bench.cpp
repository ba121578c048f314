// A key typed into each live search box of the windows over a year of about
// a million ledger lines, 5,000 accounts and 20,000 orders: what the window's
// thread does between the key and the next one (for a box that searches
// once typing pauses, the key alone; the search then runs off the window's
// thread). The keys are those of "Party 4627" typed one at a time and
// rubbed out again, so every length of the text is met.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <functional>
#include <memory>

#include "books/DayBookData.h"
#include "books/frmDayBook.h"
#include "books/frmLedgerList.h"
#include "common/Db.h"
#include "common/globals.h"
#include "masters/frmAddressBook.h"
#include "masters/frmDesign.h"
#include "masters/frmMember.h"
#include "masters/frmOpeningBalances.h"
#include "masters/frmUnderGroupAccountList.h"
#include "orders/frmCustomerDetails.h"
#include "orders/frmDelivery.h"
#include "orders/frmSale.h"
#include "purchases/frmPurchaseGST.h"
#include "vouchers/frmQuickPayment.h"
#include "orders/frmTryDateRegister.h"
#include "stock/frmItemWiseStock.h"
#include "support/BooksGenerator.h"

namespace search_keystroke_bench {

namespace {

const BenchFile kBenchFile(BenchApp::Gui, [] { gCompanyDb.close(); });

struct SearchBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

SearchBooks &books()
{
    static std::unique_ptr<SearchBooks> b;
    if (!b) {
        b = std::make_unique<SearchBooks>();
        BooksPlan plan = MillionLinePlan();
        plan.orders = 20000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
    }
    return *b;
}

// The texts a box holds key after key: typed up to the whole text, then
// rubbed out to nothing.
QStringList keys(const QString &text)
{
    QStringList out;
    for (int n = 1; n <= text.size(); ++n)
        out << text.left(n);
    for (int n = text.size() - 1; n >= 0; --n)
        out << text.left(n);
    return out;
}

enum class Follows { Changes, Edits };

// Types into the box one key an iteration; events the key posted are
// handled within the iteration. A box that follows only the user's edits
// is told of each as a key would.
void typeInto(benchmark::State &state, QLineEdit *box, const QString &text = QStringLiteral("Party 4627"),
              Follows follows = Follows::Changes)
{
    const QStringList typed = keys(text);
    size_t i = 0;
    qint64 longest = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        box->setText(typed.at(qsizetype(i++ % size_t(typed.size()))));
        if (follows == Follows::Edits)
            Q_EMIT box->textEdited(box->text());
        QCoreApplication::processEvents();
        longest = std::max(longest, t.nsecsElapsed());
    }
    box->clear();
    state.counters["ledgerLines"] = double(books().summary.ledgerLines);
    state.counters["longestKeyMs"] = double(longest) / 1e6;
}

void BM_KeyDayBookAccount(benchmark::State &state)
{
    books();
    frmDayBook w;
    typeInto(state, w.txtSearch);
}
BENCHMARK(BM_KeyDayBookAccount)->Unit(benchmark::kMillisecond);

void BM_KeyLedgerListName(benchmark::State &state)
{
    books();
    frmLedgerList w;
    typeInto(state, w.txtSearch1);
}
BENCHMARK(BM_KeyLedgerListName)->Unit(benchmark::kMillisecond);

void BM_KeyAddressBookName(benchmark::State &state)
{
    books();
    frmAddressBook w;
    typeInto(state, w.txtSearch1);
}
BENCHMARK(BM_KeyAddressBookName)->Unit(benchmark::kMillisecond);

void BM_KeyOpeningBalancesName(benchmark::State &state)
{
    books();
    frmOpeningBalances w;
    typeInto(state, w.txtSearch);
}
BENCHMARK(BM_KeyOpeningBalancesName)->Unit(benchmark::kMillisecond);

void BM_KeyUnderGroupAccountList(benchmark::State &state)
{
    books();
    frmUnderGroupAccountList w;
    typeInto(state, w.txtSearch1);
}
BENCHMARK(BM_KeyUnderGroupAccountList)->Unit(benchmark::kMillisecond);

void BM_KeyCustomerDetailsName(benchmark::State &state)
{
    books();
    frmCustomerDetails w;
    typeInto(state, w.txtAccountName);
}
BENCHMARK(BM_KeyCustomerDetailsName)->Unit(benchmark::kMillisecond);

void BM_KeyDeliveryCustomer(benchmark::State &state)
{
    books();
    frmDelivery w;
    w.cboSearch->setCurrentText(QStringLiteral("Customer Name"));
    typeInto(state, w.txtSearch);
}
BENCHMARK(BM_KeyDeliveryCustomer)->Unit(benchmark::kMillisecond);

void BM_KeyTryDateRegisterAccount(benchmark::State &state)
{
    books();
    frmTryDateRegister w;
    typeInto(state, w.txtSearch1);
}
BENCHMARK(BM_KeyTryDateRegisterAccount)->Unit(benchmark::kMillisecond);

void BM_KeyItemWiseStockItem(benchmark::State &state)
{
    books();
    frmItemWiseStock w;
    typeInto(state, w.txtItemName, QStringLiteral("Item 42"));
}
BENCHMARK(BM_KeyItemWiseStockItem)->Unit(benchmark::kMillisecond);

void BM_KeyMemberName(benchmark::State &state)
{
    books();
    frmMember w;
    typeInto(state, w.txtSearch2);
}
BENCHMARK(BM_KeyMemberName)->Unit(benchmark::kMillisecond);

void BM_KeyDesignName(benchmark::State &state)
{
    books();
    frmDesign w;
    typeInto(state, w.txtSearch, QStringLiteral("Sale Bill"));
}
BENCHMARK(BM_KeyDesignName)->Unit(benchmark::kMillisecond);

void BM_KeyOrderAccount(benchmark::State &state)
{
    books();
    frmSale w;
    typeInto(state, w.txtAccount, QStringLiteral("Party 4627"), Follows::Edits);
}
BENCHMARK(BM_KeyOrderAccount)->Unit(benchmark::kMillisecond);

void BM_KeyOrderItem(benchmark::State &state)
{
    books();
    frmSale w;
    typeInto(state, w.txtItemName, QStringLiteral("Item 42"), Follows::Edits);
}
BENCHMARK(BM_KeyOrderItem)->Unit(benchmark::kMillisecond);

void BM_KeyPurchaseAccount(benchmark::State &state)
{
    books();
    frmPurchaseGST w;
    typeInto(state, w.txtAccount);
}
BENCHMARK(BM_KeyPurchaseAccount)->Unit(benchmark::kMillisecond);

void BM_KeyQuickPaymentAccount(benchmark::State &state)
{
    books();
    frmQuickPayment w;
    typeInto(state, w.txtAccountName, QStringLiteral("Party 4627"), Follows::Edits);
}
BENCHMARK(BM_KeyQuickPaymentAccount)->Unit(benchmark::kMillisecond);

// The day book's read of a search over the year (what its search reads off
// the window's thread): the vouchers with a line of the name, their lines
// and the totals.
void BM_DayBookYearSearchRead(benchmark::State &state)
{
    books();
    DayBook::Query q;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.view = QStringLiteral("DAY BOOK");
    q.account = QStringLiteral("Party 4627");
    size_t lines = 0;
    for (auto _ : state)
        lines = DayBook::Load(gCompanyDb, q).size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_DayBookYearSearchRead)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace search_keystroke_bench
