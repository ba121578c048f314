// The address book over 20,000 accounts: the list's query alone and the
// whole reload of the window's list that every keystroke in a search box
// runs (query, list filled and ticked, recipients rebuilt).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "masters/AddressBook.h"
#include "masters/frmAddressBook.h"
#include "support/BooksGenerator.h"

namespace address_book_bench {

namespace {

struct AddressBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

AddressBooks &addressBooks()
{
    static std::unique_ptr<AddressBooks> b;
    if (!b) {
        b = std::make_unique<AddressBooks>();
        BooksPlan plan;
        plan.parties = 19980;
        plan.expenseAccounts = 20;
        plan.vouchers = 2000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
    }
    return *b;
}

const QList<AddressBook::SearchTerm> kDefaults{{"AccountName", ""}, {"City", ""}, {"BankName", ""}};

void BM_AddressBookQuery(benchmark::State &state)
{
    addressBooks();
    qint64 rows = 0;
    for (auto _ : state)
        rows = AddressBook::LoadAccounts(gCompanyDb, kDefaults).size();
    state.counters["accounts"] = static_cast<double>(rows);
}
BENCHMARK(BM_AddressBookQuery)->Unit(benchmark::kMillisecond);

// Every keystroke reloads the list. The worst case is a keystroke after
// which every account is listed (Backspace to an empty box): the query, the
// list filled and ticked, the recipients rebuilt.
void BM_AddressBookReloadPerKeystroke(benchmark::State &state)
{
    addressBooks();
    frmAddressBook w;
    for (auto _ : state)
        w.LoadAllAccount();
    state.counters["rows"] = w.lblCount->text().toDouble();
}
BENCHMARK(BM_AddressBookReloadPerKeystroke)->Unit(benchmark::kMillisecond);

// A typed pattern ("R*1" in the name box) narrows the list through the
// pattern match of every name.
void BM_AddressBookReloadWithPattern(benchmark::State &state)
{
    addressBooks();
    frmAddressBook w;
    int n = 0;
    for (auto _ : state)
        w.txtSearch1->setText((n++ % 2) ? QStringLiteral("P*1") : QStringLiteral("P?rty 2"));
    state.counters["rows"] = w.lblCount->text().toDouble();
}
BENCHMARK(BM_AddressBookReloadWithPattern)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] { gCompanyDb.close(); });

}  // namespace address_book_bench
