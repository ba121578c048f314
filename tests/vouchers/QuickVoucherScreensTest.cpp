// What the quick vouchers show and send: slips staged for print, the party's
// text against a local gateway, the workbook import, the register's search,
// and both windows driven offscreen with a picture of each frame.
#include "common/AmountText.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "vouchers/QuickVoucherDraft.h"
#include "vouchers/QuickVoucherImport.h"
#include "vouchers/QuickVoucherPrint.h"
#include "vouchers/QuickVoucherRegister.h"
#include "vouchers/QuickVoucherSms.h"
#include "vouchers/frmQuickPayment.h"
#include "vouchers/frmQuickPaymentRegister.h"

#include "common/SaveNotice.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/XlsxBook.h"
#include "common/globals.h"
#include "messaging/PartySms.h"
#include "support/TestEnv.h"
#include "QuickVoucherFixture.h"
#include "ui/controls/period/PeriodPanel.h"

namespace quick_voucher_screens_test {

using namespace QuickVoucher;

// Opens a window as the main window's menu item of that name does.
QWidget *qvsMenu(const char *item)
{
    // An unknown item name gives a null window. The callers' qobject_cast passes the null on, so
    // their ASSERT_TRUE stops the test before the pointer is used.
    const MenuTable::Entry *e = MenuTable::Find(QString::fromLatin1(item));
    if (!e)
        return nullptr;
    return WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromLatin1(e->writes)});
}

// sendEvent delivers the press before it returns, so a caller can check the result on its next
// line. No key release follows.
void qvsKey(QWidget *w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(w, &press);
}

// Adds what the windows depend on: fixed options, automatic numbering, a single company row and a
// clock standing at 05-06-2025 10:30. That day is also the one receipt() puts on a draft, so a
// window opened on the current day lists the vouchers a test has saved beforehand.
class QuickVoucherScreensTest : public quick_voucher_fixture::QuickBooksTest {
protected:
    void SetUp() override
    {
        QuickBooksTest::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date', OT78 = 'N', OT33 = 'N', ON7 = 0, ON44 = 0, "
                                       "ON47 = 0, AllowRestrictedEntries = 'Y'"));
        // With automatic numbering the entry window can propose a voucher number itself; the first
        // receipt typed in a window gets 1.
        gCompanyDb.exec(QStringLiteral("UPDATE VoucherNumbering SET Payment = 'Automatic', Receipt = 'Automatic'"));
        // The table is emptied first so that exactly one company row remains, whose name the
        // staged register must show in c1.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, SubName) VALUES ('Test Tailors', '27')"));
        Clock::setNow(QDateTime(QDate(2025, 6, 5), QTime(10, 30)));
    }
    void TearDown() override
    {
        // Windows are closed while the databases they read are still there, before the base class
        // takes the company down.
        Windows::CloseAll();
        // The clock is shared by the whole program, so the fixed time is cleared here and does not
        // reach the next test.
        Clock::setNow(QDateTime());
        QuickBooksTest::TearDown();
    }
};

// ---- Slips ----

TEST_F(QuickVoucherScreensTest, SlipsStageTheTickedVouchersWithBalanceAndBills)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, RefNo, OT1, EntryDate, RefAmount, Method, AccountID, VoucherID) "
                                   "VALUES (501, 12, 'B-12', '2025-04-10', 600, 'New Ref', 9101, 0)"));
    // Meena: opening 1000 Cr., a debit of 300 before the day and the day's
    // other receipts. A slip tells the balance once the day is in the books,
    // as the screen shows it beside the party; M16 keeps the balance before
    // the voucher less its amount.
    Draft pay = receipt(300);
    // The draft starts as a receipt and is turned into a payment by its kind alone. As a payment
    // the 300 is a debit, which brings Meena from 1000 Cr. to 700 Cr. before the day in question.
    pay.kind = kQuickPayment;
    pay.date = QDate(2025, 6, 1);
    SaveVoucher(gCompanyDb, pay);
    // Receipts 1 to 5 are for 100 to 500. Number 3 goes to Ravi, so Meena receives 100 + 200 + 400
    // + 500 = 1200 in credits and ends at 700 + 1200 = 1900 Cr.
    for (int n = 1; n <= 5; ++n) {
        Draft d = receipt(100 * n);
        d.vchNoText = QString::number(n);
        if (n == 3) {
            d.partyName = QStringLiteral("Ravi Traders");
            d.bills = LoadOpenBills(gCompanyDb, 9101, 0);
            // The 300 is set against Ravi's one open bill of 600, so the bill is settled in part
            // and the slip must tell the 300, not the 600.
            SpreadAmount(d.bills, 300);
        }
        SaveVoucher(gCompanyDb, d);
    }
    // The list runs from the last voucher to the first: day[0] is number 5, day[1] is 4, day[2] is
    // Ravi's 3 and day[4] is 1.
    const auto day = DayList(gCompanyDb, QDate(2025, 6, 5), kQuickReceipt, QStringLiteral("Cash"));
    ASSERT_EQ(day.size(), 5u);
    // The first figure of each pair is the voucher's position in the list. It comes back as N1, so
    // the gap at 3 shows that positions are kept and not counted afresh.
    std::vector<QuickVoucherPrint::SlipSource> ticked{{1, day[1]}, {2, day[2]}, {4, day[4]}};
    const QString mobile = QuickVoucherPrint::StageSlips(
        gCatalogDb, gCompanyDb, {QDate(2025, 6, 5), kQuickReceipt, QStringLiteral("Cash"), QStringLiteral("ADMIN")}, ticked);
    // Meena is the party of the first and the last ticked slip, and her number is the one returned
    // for the whole batch.
    EXPECT_EQ(mobile.toStdString(), "9000000002");
    // Both Meena slips show 1900.00 Cr. although their amounts differ. M16 agrees: for the 400 it
    // is -1500 less 400, for the 100 it is -1800 less 100, each giving -1900. The bill is quoted
    // by its text number B-12 from OT1, not by RefNo 12, and T31 is the kind with "Quick" cut off,
    // which leaves the leading blank.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, t1, t10, T26, T31, T32, M15, M16, coalesce(M5, '') M5 "
                                                   "FROM Printing ORDER BY N1")),
              "N1=double:1, t1=QString:Meena Stores, t10=QString:4, T26=QString:400.00, T31=QString: Receipt, "
              "T32=QString:RECEIPT, M15=QString:Balance : 1900.00 Cr., M16=QString:-1900, M5=QString:\n"
              "N1=double:2, t1=QString:Ravi Traders, t10=QString:3, T26=QString:300.00, T31=QString: Receipt, "
              "T32=QString:RECEIPT, M15=QString:Balance : 300.00 Cr., M16=QString:-300, "
              "M5=QString:Against Bills :  (Amt = 300 #B-12 Dt. 10-04-2025)\n"
              "N1=double:4, t1=QString:Meena Stores, t10=QString:1, T26=QString:100.00, T31=QString: Receipt, "
              "T32=QString:RECEIPT, M15=QString:Balance : 1900.00 Cr., M16=QString:-1900, M5=QString:");
    // Payments carry no M16; the simple kinds keep their whole name.
    QuickVoucherPrint::StageSlips(gCatalogDb, gCompanyDb,
                                  {QDate(2025, 6, 5), kSimplePayment, QStringLiteral("Cash"), QStringLiteral("ADMIN")},
                                  {{0, day[0]}});
    // The voucher staged here is really a receipt, so the payment wording can come just from the
    // kind in the request. The single row also shows that a new staging replaces the slips of the
    // one before.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT T31, T32, M16 FROM Printing")),
              "T31=QString:Simple Payment, T32=QString:PAYMENT, M16=NULL");
}

// A receipt slip and a payment slip read the party's balance with the
// voucher in the books: the figure the screen shows beside the party, not
// the one before the voucher.
TEST_F(QuickVoucherScreensTest, SlipsTellTheBalanceWithTheVoucherInTheBooks)
{
    // The opening balance is changed in the signed columns as well as in OpBal and DC, so the
    // account stays consistent whichever of them a balance is worked out from.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 64734, DC = 'D', OpBal1 = 64734, Amount1 = 64734 "
                                   "WHERE AccountID = 9105"));
    // A receipt credits the party: 64734 - 30000 = 34734 Dr. A payment debits it: 64734 + 5000 =
    // 69734 Dr. Both stay on the debit side, so a wrong sign would show up as a different figure.
    const struct {
        QString kind;
        double amount;
        const char *slip;
    } cases[] = {{kQuickReceipt, 30000, "Balance : 34734.00 Dr."}, {kQuickPayment, 5000, "Balance : 69734.00 Dr."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        Draft d = receipt(c.amount, 0, QStringLiteral("Suresh Cloth"));
        d.kind = c.kind;
        SaveVoucher(gCompanyDb, d);
        const auto day = DayList(gCompanyDb, d.date, d.kind, QStringLiteral("Cash"));
        ASSERT_EQ(day.size(), 1u);
        QuickVoucherPrint::StageSlips(gCatalogDb, gCompanyDb, {d.date, d.kind, QStringLiteral("Cash"), QStringLiteral("ADMIN")},
                                      {{0, day[0]}});
        // The slip and the label are checked against the same text. "Balance : " is 10 characters
        // long, so c.slip + 10 begins at the figure and the label must read "(Bal. = 34734.00
        // Dr.)" for the receipt.
        EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT M15 FROM Printing")).toString().toStdString(), c.slip);
        // The screen's figure beside the party.
        EXPECT_EQ(PartyBalanceLabel(PartyBalance(gCompanyDb, 9105, d.kind, d.date)).toStdString(),
                  std::string("(Bal. = ") + (c.slip + 10) + ")");
        // The voucher is removed so that the next case starts from 64734 again. Left in, the
        // receipt would bring the payment's expected balance down by 30000.
        ASSERT_TRUE(DeleteVouchers(gCompanyDb, {day[0].voucherId}));
    }
}

TEST_F(QuickVoucherScreensTest, ChequeFormatsResolveInsideReports)
{
    // The cheque designs are inserted out of name order, and the third row belongs to another
    // transaction type, so both the sorting and the filter on type have something to act on.
    gCatalogDb.exec(QStringLiteral("INSERT INTO Design (DesignName, TransactionType, path) VALUES "
                                   "('B Cheque', 'Cheque', 'Report\\B.rpt'), ('A Cheque', 'Cheque', '../../etc/passwd.rpt'), "
                                   "('Bill', 'Sale', 'x.rpt')"));
    EXPECT_EQ(QuickVoucherPrint::ChequeFormats(gCatalogDb), (QStringList{"A Cheque", "B Cheque"}));
    const QString a = QuickVoucherPrint::ChequeFormatLayout(gCatalogDb, QStringLiteral("A Cheque"));
    // The folders are compared, not the file names. The stored path of this design climbs out of
    // its folder with "..", yet the layout must still lie directly in Reports under the home
    // folder.
    EXPECT_EQ(QFileInfo(a).absolutePath().toStdString(), QFileInfo(home() + QStringLiteral("/Reports/x")).absolutePath().toStdString());
    // A design name that is not in the table gives an empty path, which a caller can tell from a
    // layout.
    EXPECT_TRUE(QuickVoucherPrint::ChequeFormatLayout(gCatalogDb, QStringLiteral("Gone")).isEmpty());
}

// ---- The party's text ----

TEST_F(QuickVoucherScreensTest, PartyTextThroughTheGateway)
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply r;
        r.body = "MSG-OK 42";
        return r;
    });
    // The template carries {Date} twice and a lower-case {party name}, so it tests repeated fields
    // and exact spelling together. ON2 is the mark that lets a template be sent: 1 for the cash
    // receipt, 0 for the bank payment.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Material (MaterialName, OM1, ON2) VALUES "
                                   "('Cash Receipt', '{Party Name} paid {Receipt Amount} of {Total Amount} less {Discount Amount} "
                                   "on {Date}. Bal {Current Ledger Balance} {party name} {Date}', 1), "
                                   "('Bank Payment', 'x', 0)"));
    EXPECT_TRUE(PartySms::AnyMarked(gCompanyDb, PartySms::QuickTemplateNames()));
    // Meena: 1000 Cr. opening, a debit of 1750, then this receipt of 1000:
    // 250 Cr. after it.
    Draft pay = receipt(1750);
    // The debit of 1750 turns the opening 1000 Cr. into 750 Dr., and the receipt of 1000 then
    // turns that into 250 Cr. The side changes twice, so a text with the wrong moment's balance
    // would not pass.
    pay.kind = kQuickPayment;
    SaveVoucher(gCompanyDb, pay);
    Draft d = receipt(1000, 50);
    d.partyName = QStringLiteral("Meena & Sons");
    // The account is renamed before the receipt is saved because the draft refers to its party by
    // name. The ampersand is there because it also separates the parts of a web address.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET AccountName = 'Meena & Sons' WHERE AccountID = 9102"));
    SaveVoucher(gCompanyDb, d);
    // The three parts are the address, the text before the mobile number and the text before the
    // message. The second is empty here because the address already ends in "to=".
    const PartySms::Gateway g{server.url(QStringLiteral("/send?key=s3cret&to=")), QString(), QStringLiteral("&text=")};
    // The receipt must be in the books before this call, since the balance is read from them. Sent
    // before the save, the text would say 750.00 Dr.
    const SmsResult r = SendPartySms(gCompanyDb, gSmsDb, d, QStringLiteral("98765 43210"), g);
    EXPECT_TRUE(r.attempted);
    EXPECT_EQ(r.reply.toStdString(), "MSG-OK 42");
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string target = server.requests()[0].target.toStdString();
    // The blank in the mobile number travels as %20, while the address itself goes out just as it
    // was configured.
    EXPECT_EQ(target.substr(0, target.find("&text=")), "/send?key=s3cret&to=98765%2043210");
    // "&text=" has 6 characters, so the message begins 6 past the place where it is found. It is
    // decoded before the comparison, which keeps the expected text readable.
    const QString sent = QUrl::fromPercentEncoding(QByteArray::fromStdString(target.substr(target.find("&text=") + 6)));
    EXPECT_EQ(sent.toStdString(),
              "Meena & Sons paid 950.00 of 1000.00 less 50.00 on 05-06-2025. Bal 250.00 Cr. {party name} 05-06-2025");
    // The log keeps the gateway's address up to the question mark, so the parameters that follow
    // it are not stored. The time is the fixed clock's 10:30, and the mobile number is logged as
    // given, with its blank.
    EXPECT_EQ(QueryRows(gSmsDb, QStringLiteral("SELECT FromDate, ToDate, M1, M2, M3 FROM Printing1")),
              "FromDate=QString:2025-06-05, ToDate=QString:10:30, M1=QString:" + server.url(QStringLiteral("/send")).toStdString() +
                  ", M2=QString:MSG-OK 42, M3=QString:98765 43210");

    // A bank payment's template is not marked: nothing goes out.
    Draft bank = receipt(10);
    bank.kind = kQuickPayment;
    bank.paymentModeName = QStringLiteral("State Bank");
    EXPECT_FALSE(SendPartySms(gCompanyDb, gSmsDb, bank, QString(), g).attempted);
    // A gateway that is not http(s) is never asked.
    const SmsResult local = SendPartySms(gCompanyDb, gSmsDb, d, QString(), {QStringLiteral("file:///etc/passwd?"), {}, {}});
    // This differs from the unmarked template above: the template was marked, so the sending
    // counts as attempted, and the reason it failed comes back in the reply.
    EXPECT_TRUE(local.attempted);
    EXPECT_NE(local.reply.indexOf(QStringLiteral("not set")), -1);
    // The count still stands at the one request of the first text, so neither of the last two
    // calls reached the server.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(QuickVoucherScreensTest, FieldsAreReplacedInOrderAndExactly)
{
    // The pairs are applied one after another to the growing text. {Remarks} brings in "{Name of
    // Company}", which the later pair then fills; with those two pairs swapped it would stay in
    // the text as typed. {date} is left alone because the match is case-sensitive.
    EXPECT_EQ(PartySms::Fill(QStringLiteral("{Date} {Remarks} {date}"),
                             {{QStringLiteral("{Date}"), QStringLiteral("05-06-2025")},
                              {QStringLiteral("{Remarks}"), QStringLiteral("see {Name of Company}")},
                              {QStringLiteral("{Name of Company}"), QStringLiteral("Test Tailors")}})
                  .toStdString(),
              "05-06-2025 see Test Tailors {date}");
    // The address is cut at the question mark, which drops the parameters. It is this short form
    // that goes into the log.
    EXPECT_EQ(PartySms::GatewayAddress(QStringLiteral("https://sms.example/api?user=a&pw=b")).toStdString(),
              "https://sms.example/api");
    EXPECT_EQ(PartySms::QuickTemplateName(true, false).toStdString(), "Bank Payment");
}

// ---- Import ----

TEST_F(QuickVoucherScreensTest, ImportChecksEveryRowBeforeWritingAny)
{
    // Builds a workbook with headings in row 1 and vouchers in rows 2 to 6. Three rows stand out:
    // row 3 has a number that is not numeric, row 4 has a discount and a total the caller can set,
    // and row 6 has the party the caller names. Each test then picks how many rows are to be read.
    auto workbook = [this](const QString &name, const QString &badParty, double row4Total = 1000) {
        const QString path = home() + QLatin1Char('/') + name;
        XlsxBook b(path);
        const char *heads[8] = {"Date", "Mode", "No", "Party", "Total", "Disc", "Cash", "Remarks"};
        for (int c = 0; c < 8; ++c)
            b.text(1, c + 1, QString::fromLatin1(heads[c]));
        for (int r = 2; r <= 6; ++r) {
            // The row number doubles as the day of June, so row 2 is dated 02-06-2025 and a
            // message that names a row can be matched with its date at once.
            b.date(r, 1, QDate(2025, 6, r));
            b.text(r, 2, QStringLiteral("Cash"));
            b.text(r, 3, r == 3 ? QStringLiteral("R-5") : QString::number(r));
            b.text(r, 4, r == 6 ? badParty : QStringLiteral("meena stores"));
            b.number(r, 5, r == 4 ? row4Total : 1000);
            b.number(r, 6, r == 4 ? 50 : 0);
            b.number(r, 7, r == 4 ? 950 : 1000);
            b.text(r, 8, QStringLiteral("Row %1").arg(r));
        }
        b.close();
        return path;
    };
    const QString bad = workbook(QStringLiteral("bad.xlsx"), QStringLiteral("Nobody"));
    // The count is taken before any import runs, so every refusal below can be shown to have left
    // the table as it was.
    const std::string before = QueryRows(gCompanyDb, QStringLiteral("SELECT count(*) FROM Voucher"));
    // Five rows means rows 2 to 6, so the faulty party sits in the last one. The four good rows
    // before it must not be written either, which is why the whole range is checked first.
    auto o = QuickVoucherImport::Import(gCompanyDb, bad, 5, kQuickPayment);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message.toStdString(), "Row 6: Account Name is not Valid");
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT count(*) FROM Voucher")), before);
    // Asking for no rows at all is refused and does not pass as an import of nothing.
    o = QuickVoucherImport::Import(gCompanyDb, bad, 0, kQuickPayment);
    EXPECT_FALSE(o.ok);
    // An amount no book holds is refused by its cell, before any row is written.
    for (const double huge : {1e308, 2e15}) {
        // Three rows are read, rows 2 to 4, so the huge total in row 4 is inside the range and
        // column E is the fifth one, the total. One value is near the limit of a double and the
        // other far smaller, so a test for infinity alone would let both through.
        o = QuickVoucherImport::Import(gCompanyDb, workbook(QStringLiteral("huge.xlsx"), QStringLiteral("Ravi Traders"), huge), 3,
                                       kQuickPayment);
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.message.startsWith("Row 4, column E")) << o.message.toStdString();
        EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT count(*) FROM Voucher")), before);
    }

    const QString good = workbook(QStringLiteral("good.xlsx"), QStringLiteral("Ravi Traders"));
    o = QuickVoucherImport::Import(gCompanyDb, good, 3, kQuickPayment);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(o.message.toStdString(), "3 records sucessfully fetched");
    // The typed "meena stores" is saved with the account's own spelling. "R-5" gives VchNo 0 but
    // is kept whole in PurchaseBillNo, while numeric ones fill both. Row 4 keeps its parts apart:
    // 1000 in total, 50 discount, 950 in cash.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT TransactionType, VchNo, PurchaseBillNo, EntryDate, PartyName, "
                                                   "TotalAmount, BillSundryAmount, BasicAmount FROM Voucher ORDER BY VoucherID")),
              "TransactionType=QString:Quick Payment, VchNo=qlonglong:2, PurchaseBillNo=QString:2, EntryDate=QString:2025-06-02, "
              "PartyName=QString:Meena Stores, TotalAmount=double:1000, BillSundryAmount=double:0, BasicAmount=double:1000\n"
              "TransactionType=QString:Quick Payment, VchNo=qlonglong:0, PurchaseBillNo=QString:R-5, EntryDate=QString:2025-06-03, "
              "PartyName=QString:Meena Stores, TotalAmount=double:1000, BillSundryAmount=double:0, BasicAmount=double:1000\n"
              "TransactionType=QString:Quick Payment, VchNo=qlonglong:4, PurchaseBillNo=QString:4, EntryDate=QString:2025-06-04, "
              "PartyName=QString:Meena Stores, TotalAmount=double:1000, BillSundryAmount=double:50, BasicAmount=double:950");
    // A date the payments are frozen on refuses the whole workbook.
    gFreezePaymentDate = QDate(2025, 6, 3);
    // The freeze stands at 03-06, so rows 2 and 3 fall on or before it and row 4 does not. The
    // import stops at the first of them and names row 2.
    o = QuickVoucherImport::Import(gCompanyDb, good, 3, kQuickPayment);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message.toStdString(), "Row 2: the date can not be entered");
    gFreezePaymentDate = QDate();
}

// ---- Register ----

TEST_F(QuickVoucherScreensTest, RegisterSearchesPrefixesOfPlainText)
{
    // The amounts are chosen by their digits: most begin with 15, while 115 merely contains it,
    // and 1500 stands beside 1500.75 to tell whole figures from broken ones.
    const double amounts[] = {15, 150, 1500.75, 15000, 115, 1500};
    int n = 0;
    for (double a : amounts) {
        Draft d = receipt(a);
        d.vchNoText = QString::number(++n);
        SaveVoucher(gCompanyDb, d);
    }
    // A voucher whose party has no account any more is still listed.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET PartyID = 777, PartyName = NULL WHERE VchNo = 6"));
    QuickRegister::Query q;
    // The kind is derived from the register's heading, the same way the later checks do it. From
    // and to are the same day, so the range must include both its ends.
    q.kind = QuickRegister::KindOfHeading(QStringLiteral("QUICK RECEIPT REGISTER"));
    q.from = QDate(2025, 6, 5);
    q.to = QDate(2025, 6, 5);
    // Loads the register with one amount filter and joins the totals in list order. It changes the
    // shared query, so the other filters are set and cleared by hand further down.
    auto totals = [&](const QString &amount) {
        q.amount = amount;
        QStringList out;
        for (const auto &r : QuickRegister::Load(gCompanyDb, q))
            out << r.total;
        return out.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(totals(QString()), "15.00 150.00 1500.75 15000.00 115.00 1500.00");
    // 115 is missing because the search matches from the first digit and not anywhere in the
    // figure.
    EXPECT_EQ(totals(QStringLiteral("15")), "15.00 150.00 1500.75 15000.00 1500.00");
    // The list shows 1500.00, but the search compares with the number as plain text, where a whole
    // amount does not carry those two places. 1500.7 does find 1500.75.
    EXPECT_EQ(totals(QStringLiteral("1500.00")), "");
    EXPECT_EQ(totals(QStringLiteral("1500.7")), "1500.75");
    // The sign is taken as text to look for, not as a comparison, and no amount begins with it.
    EXPECT_EQ(totals(QStringLiteral(">1000")), "");
    // The question mark stands for one character: 150 fits as 1, 5, 0 and the longer ones begin
    // that way, while 115 has a 5 in the third place.
    EXPECT_EQ(totals(QStringLiteral("1?0")), "150.00 1500.75 15000.00 1500.00");  // a typed wildcard stays live
    q.amount.clear();
    q.group = QStringLiteral("sundry");
    // The group is matched from its beginning without regard to case. The voucher pointed at party
    // 777 has no account and so no group, which leaves five of the six.
    EXPECT_EQ(QuickRegister::Load(gCompanyDb, q).size(), 5u);
    q.group.clear();
    q.chequeNo = QStringLiteral("0");
    // A search for 0 finds all six vouchers although receipt() sets no cheque number on them.
    EXPECT_EQ(QuickRegister::Load(gCompanyDb, q).size(), 6u);
    // A fresh query with just the kind and the dates leaves the cheque filter behind. The sum is
    // 15 + 150 + 1500.75 + 15000 + 115 + 1500 = 18280.75.
    const auto t = QuickRegister::TotalsOf(QuickRegister::Load(gCompanyDb, QuickRegister::Query{q.kind, q.from, q.to}));
    EXPECT_EQ(t.total.toStdString(), "18280.75");

    struct Heading {
        const char *heading, *kind, *toggled;
    };
    // Toggling swaps QUICK and SIMPLE and keeps the payment or receipt side. A heading of neither
    // sort yields an empty kind and is returned unchanged.
    const Heading headings[] = {{"QUICK PAYMENT REGISTER", "Quick Payment", "SIMPLE PAYMENT REGISTER"},
                                {"SIMPLE RECEIPT REGISTER", "Simple Receipt", "QUICK RECEIPT REGISTER"},
                                {"CASH BOOK", "", "CASH BOOK"}};
    for (const Heading &h : headings) {
        EXPECT_EQ(QuickRegister::KindOfHeading(QString::fromLatin1(h.heading)).toStdString(), h.kind);
        EXPECT_EQ(QuickRegister::ToggledHeading(QString::fromLatin1(h.heading)).toStdString(), h.toggled);
    }
    QuickRegister::Stage(gCatalogDb, gCompanyDb, QuickRegister::Load(gCompanyDb, QuickRegister::Query{q.kind, q.from, q.to}),
                         QStringLiteral("QUICK RECEIPT REGISTER"));
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT T16, c1, t4, N2 FROM Printing ORDER BY rowid LIMIT 1")),
              "T16=QString:QUICK RECEIPT REGISTER, c1=QString:Test Tailors, t4=QString:Meena Stores, N2=double:15");
    // The voucher without an account is staged too, so the printed register has as many rows as
    // the one on screen.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 6);
}

// ---- Windows ----

TEST_F(QuickVoucherScreensTest, QuickPaymentWindowFromEntryToDelete)
{
    // Neither bill covers the later receipt of 1000 alone, since they are for 600 and 700. Both
    // must therefore be used, and that is why two reference rows are expected after the save.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, RefNo, OT1, EntryDate, TransactionType, RefAmount, Method, "
                                   "AccountID, VoucherID) VALUES (501, 12, '12', '2025-04-10', 'Order', 600, 'New Ref', 9101, 0), "
                                   "(502, 15, '15', '2025-05-10', 'Order', 700, 'New Ref', 9101, 0)"));
    // F5 opens the screen as a quick payment; F6 turns the same window into
    // a quick receipt, keeping what was typed.
    auto *w = qobject_cast<frmQuickPayment *>(qvsMenu("mnuQuickPayment"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblHeader->text().toStdString(), "QUICK PAYMENT");
    w->txtAmount->setText(QStringLiteral("5"));
    // The pointer must be the same one: the menu reuses the open window, and the 5 typed above
    // survives the change of kind.
    EXPECT_EQ(qvsMenu("mnuQuickReceipt"), w);
    EXPECT_EQ(w->windowTitle().toStdString(), "QUICK RECEIPT");
    EXPECT_EQ(w->txtTranType->text().toStdString(), "Quick Receipt");
    EXPECT_EQ(w->txtAmount->text().toStdString(), "5");
    EXPECT_EQ(w->txtDate->text().toStdString(), "05-06-2025");

    // A typed day completes with the month and the year.
    w->txtDate->setText(QStringLiteral("5"));
    EXPECT_TRUE(w->CompleteDate());
    EXPECT_EQ(w->txtDate->text().toStdString(), "05-06-2025");
    EXPECT_EQ(w->lblDay->text().toStdString(), "(Thu)");
    // A date outside the year is refused where it was typed: the box keeps
    // it for the user to put right, and the date held stays.
    w->txtDate->setText(QStringLiteral("15-06-2024"));
    EXPECT_FALSE(w->CompleteDate());
    EXPECT_EQ(w->txtDate->text().toStdString(), "15-06-2024");
    EXPECT_EQ(w->dtpDate->date(), QDate(2025, 6, 5));
    EXPECT_NE(MsgBox::LastText().indexOf(QStringLiteral("Finanical Year")), -1);
    // The refused date is replaced with a good one before the entry goes on, so the rest of the
    // test works on 05-06-2025.
    w->txtDate->setText(QStringLiteral("5"));
    EXPECT_TRUE(w->CompleteDate());

    w->cboAccountName1->setCurrentText(QStringLiteral("Cash"));
    qvsKey(w->cboAccountName1, Qt::Key_Return);
    w->txtVchNo->setFocus();
    // The payment mode is taken first with Return. This is the first quick receipt in these books,
    // so the proposed number is 1.
    w->ProposeVchNo();
    EXPECT_EQ(w->txtVchNo->text().toStdString(), "1");
    w->txtAccountName->setFocus();
    w->txtAccountName->setText(QStringLiteral("ravi"));
    // The list is filtered by what was typed, without regard to case, so "ravi" leaves one
    // account. ChooseParty takes the current item, so one has to be made current before it is
    // called.
    w->LvLoadAccount();
    EXPECT_EQ(w->LvAccount->topLevelItemCount(), 1);
    w->LvAccount->setCurrentItem(w->LvAccount->topLevelItem(0));
    w->ChooseParty();
    EXPECT_EQ(w->txtAccountName->text().toStdString(), "Ravi Traders");
    // A balance of zero is written with Cr.
    EXPECT_EQ(w->lblBalance->text().toStdString(), "(Bal. = 0.00 Cr.)");
    w->txtAmount->setText(QStringLiteral("1000"));
    qvsKey(w->txtAmount, Qt::Key_Return);
    // Ravi is kept bill by bill, so Return on the amount opens the bill frame with both open
    // bills. isVisibleTo(w) asks whether the frame would show if the window did, which does not
    // depend on the window being on screen.
    EXPECT_TRUE(w->fraRef->isVisibleTo(w));
    ASSERT_EQ(w->LvRef->topLevelItemCount(), 2);
    EXPECT_EQ(w->lblRefRectAmt->text().toStdString(), "1000.00");
    SaveWindowPng(w, QStringLiteral("quick_receipt_bills"));
    w->cmdContinue_Click();
    EXPECT_FALSE(w->fraRef->isVisibleTo(w));
    w->txtDiscountAmount->setText(QStringLiteral("0"));
    w->cboShortNarration->setCurrentText(QStringLiteral("By hand"));
    w->cmdSave_Click();
    EXPECT_EQ(MsgBox::LastText().toStdString(), "Quick Receipt Entry Saved");
    // The caption tells the mode: "&Save" for a new voucher, "&Update" for a reopened one. After
    // the save the window is back to a new entry with no bills held.
    EXPECT_EQ(w->cmdSave->text().toStdString(), "&Save");
    EXPECT_TRUE(w->bills().empty());
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->txtTotalAmount->text().toStdString(), "1000.00");
    // Column 0 of the day list carries the voucher's number in the table, which the SQL checks
    // below need.
    const qint64 id = w->Lv1->topLevelItem(0)->text(0).toLongLong();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ref WHERE VoucherID = ?"), {id}).toInt(), 2);
    SaveWindowPng(w, QStringLiteral("quick_receipt_saved"));

    // Reopened from the day list, changed and updated.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    w->OpenSelectedVoucher();
    EXPECT_EQ(w->cmdSave->text().toStdString(), "&Update");
    // Reopening brings back the two bills set earlier. The amount returns as the plain figure
    // 1000, while the list's total is written with two places.
    EXPECT_EQ(w->bills().size(), 2u);
    EXPECT_EQ(w->txtAmount->text().toStdString(), "1000");
    w->cboShortNarration->setCurrentText(QStringLiteral("Changed"));
    w->cmdSave_Click();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT LongNarration FROM Voucher WHERE VoucherID = ?"), {id}).toString().toStdString(),
              "Changed");
    // The count is still 2 and not 4: an update replaces the voucher's reference rows and does not
    // add a second set.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ref WHERE VoucherID = ?"), {id}).toInt(), 2);

    // A failed read leaves the window as it was and not in update mode.
    w->txtAmount->setText(QStringLiteral("77"));
    // No voucher has this number. The 77 typed just before shows that the failed read overwrote
    // nothing.
    EXPECT_FALSE(LoadQuickEntryForEdit(987654));
    EXPECT_EQ(w->txtAmount->text().toStdString(), "77");
    EXPECT_EQ(w->cmdSave->text().toStdString(), "&Save");

    // Print frame and preview of the ticked voucher.
    w->Lv1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->cmdPrint_Click();
    EXPECT_TRUE(w->fraPrint->isVisibleTo(w));
    // The voucher was received in cash, so the cheque choice is not offered. Opening the frame has
    // already staged the one ticked slip.
    EXPECT_FALSE(w->optCheque->isVisibleTo(w));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 1);
    SaveWindowPng(w, QStringLiteral("quick_receipt_print"));
    const QString pdf = home() + QStringLiteral("/slip.pdf");
    // A file set here takes the place of a printer, so the direct print can be checked by the PDF
    // it leaves behind.
    w->setDirectPrintFile(pdf);
    w->cmdPrint1_Click();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    w->cmdPreview_Click();
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    SaveWindowPng(preview, QStringLiteral("quick_receipt_slip_preview"));
    Windows::Close(preview);

    // Delete of the ticked voucher.
    w->Lv1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The answer is queued before the press because the question is asked while the handler runs.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdDelete_Click();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    // The reference rows go with the voucher, so nothing of it remains set against Ravi's bills.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ref WHERE VoucherID = ?"), {id}).toInt(), 0);
    EXPECT_EQ(w->txtTotalAmount->text().toStdString(), "0");

    // Alt+X brings up the import frame, Esc steps back.
    qvsKey(w, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(w->fraImport->isVisibleTo(w));
    SaveWindowPng(w, QStringLiteral("quick_receipt_import"));
}

TEST_F(QuickVoucherScreensTest, RightsOfThePositionGovernTheButtonsAndTheirPresses)
{
    // The voucher is saved through the function, not the window, so it exists whatever rights the
    // position is given below.
    const qint64 id = SaveVoucher(gCompanyDb, receipt(100));
    // The profile is replaced by a single row: a cashier may add and view account vouchers but not
    // modify, delete or print them.
    gCompanyDb.exec(QStringLiteral("DELETE FROM UserProfile"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO UserProfile (PositionID, Position1, Entry, Add1, Modify1, Delete1, View1, Print1) "
                                   "VALUES (5, 'Cashier', 'Account Voucher', 'Y', 'N', 'N', 'Y', 'N')"));
    // The position is set before the window opens, so the window applies the cashier's rights from
    // the start.
    gUserPosition = QStringLiteral("Cashier");
    auto *w = qobject_cast<frmQuickPayment *>(qvsMenu("mnuQuickReceipt"));
    ASSERT_TRUE(w);
    // Save is offered for a new voucher because adding is allowed. Once an existing voucher is
    // loaded the same button means a change, which is not allowed, so it disappears.
    EXPECT_FALSE(w->cmdSave->isHidden());
    ASSERT_TRUE(LoadQuickEntryForEdit(id));
    EXPECT_TRUE(w->cmdSave->isHidden());
    EXPECT_TRUE(w->cmdDelete->isHidden());
    EXPECT_TRUE(w->cmdPrint->isHidden());
    // A press that reaches a hidden button's handler is refused again.
    w->cmdDelete_Click();
    // The stored date can still be read, so the voucher is still there after the refused delete.
    EXPECT_TRUE(StoredDate(gCompanyDb, id));
    w->cmdSave_Click();
    EXPECT_NE(MsgBox::LastText().indexOf(QStringLiteral("not allowed")), -1);
    // The position is shared by the whole program, so it is put back for the tests that follow.
    gUserPosition = QStringLiteral("SUPER USER");
}

TEST_F(QuickVoucherScreensTest, TypedDatesComplete)
{
    auto *w = qobject_cast<frmQuickPayment *>(qvsMenu("mnuQuickPayment"));
    ASSERT_TRUE(w);
    struct Case {
        const char *typed, *shown;
        bool accepted;
    };
    // The year runs from 01-04-2025 to 31-03-2026; today is 05-06-2025.
    const Case cases[] = {{"5", "05-06-2025", true},        {"15.2", "15-02-2026", true},
                          {"15-06", "15-06-2025", true},    {"1/4/2025", "01-04-2025", true},
                          {"31-13", "31-13", false},        {"15-06-2024", "15-06-2024", false}};
    for (const Case &c : cases) {
        w->txtDate->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(w->CompleteDate(), c.accepted) << c.typed;
        EXPECT_EQ(w->txtDate->text().toStdString(), c.shown) << c.typed;
        // Lets work queued by one date finish before the next one is typed.
        QCoreApplication::processEvents();
    }
    // A refused date stays in the box where it was typed, for the user to
    // put right; the date held (and saved) is the last one taken.
    EXPECT_EQ(w->dtpDate->date(), QDate(2025, 4, 1));
    // A date on or before the freeze date is refused the same way: the date
    // held is not moved to it.
    gFreezePaymentDate = QDate(2025, 6, 30);
    // 20-06 completes to 20-06-2025, which is inside the year but earlier than the freeze on
    // 30-06, so the freeze alone is what refuses it.
    w->txtDate->setText(QStringLiteral("20-06"));
    EXPECT_FALSE(w->CompleteDate());
    EXPECT_EQ(w->dtpDate->date(), QDate(2025, 4, 1));
    gFreezePaymentDate = QDate();
}

TEST_F(QuickVoucherScreensTest, BankPaymentShowsItsChequeFramesAndFormats)
{
    gCatalogDb.exec(QStringLiteral("INSERT INTO Design (DesignName, TransactionType, path) VALUES "
                                   "('HDFC Cheque', 'Cheque', 'Cheque.rpt')"));
    auto *w = qobject_cast<frmQuickPayment *>(qvsMenu("mnuQuickPayment"));
    ASSERT_TRUE(w);
    w->cboAccountName1->setCurrentText(QStringLiteral("State Bank"));
    qvsKey(w->cboAccountName1, Qt::Key_Return);
    // Of the accounts here just Meena Stores begins with M, so the first item taken below is hers.
    w->txtAccountName->setText(QStringLiteral("M"));
    w->LvLoadAccount();
    // LvLoadAccount is called directly, without the typing that leads to it, so the frame is shown
    // by hand for the picture.
    w->fraAccount->show();
    w->LvAccount->setCurrentItem(w->LvAccount->topLevelItem(0));
    SaveWindowPng(w, QStringLiteral("quick_payment_party_list"));
    w->ChooseParty();
    // The mode is a bank account, so once the party is chosen the cheque frame appears in place of
    // the party list.
    EXPECT_TRUE(w->fraCheque->isVisibleTo(w));
    EXPECT_FALSE(w->fraAccount->isVisibleTo(w));
    w->txtChequeNo->setText(QStringLiteral("000123"));
    w->txtChequeDt->setText(QStringLiteral("05-06-2025"));
    w->cboBankName->setCurrentText(QStringLiteral("HDFC"));
    w->txtAmount->setText(QStringLiteral("400"));
    SaveWindowPng(w, QStringLiteral("quick_payment_cheque"));
    w->cmdAttach_Click();
    EXPECT_EQ(w->Grid2->rowCount(), 11);
    SaveWindowPng(w, QStringLiteral("quick_payment_attachments"));
    w->CloseAttachments();
    EXPECT_EQ(w->cmdAttach->text().toStdString(), "&Attach");  // no file chosen
    w->cmdSave_Click();
    EXPECT_EQ(MsgBox::LastText().toStdString(), "Quick Payment Entry Saved");
    // The cheque's number and date are written on the ledger row of the bank, not the party's. The
    // number is kept as text, so its leading zeros survive.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OM6 FROM Ledger WHERE AccountID = 9103")).toString().toStdString(),
              "Chq No. 000123,Chq Dt. 05-06-2025");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_FALSE(w->Lv1->isColumnHidden(3));  // a bank's list shows the cheque
    w->Lv1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->cmdPrint_Click();
    EXPECT_TRUE(w->optCheque->isVisibleTo(w));
    // For a bank payment the cheque is already chosen when the frame opens, and the formats come
    // from the Design table.
    EXPECT_TRUE(w->optCheque->isChecked());
    EXPECT_TRUE(w->cboPrint->isVisibleTo(w));
    EXPECT_EQ(w->cboPrint->currentText().toStdString(), "HDFC Cheque");
    SaveWindowPng(w, QStringLiteral("quick_payment_print_cheque"));
    w->cmdPrint_Click();  // a second press closes the frame and stages nothing
    EXPECT_FALSE(w->fraPrint->isVisibleTo(w));
    // The frame is opened a third time so that the cheque is staged again before the preview is
    // asked for.
    w->cmdPrint_Click();
    w->cmdPreview_Click();
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    // The design's bare file name was resolved to the Reports folder. The mobile number beside it
    // is Meena's, so the preview can be sent to the party of the voucher.
    EXPECT_NE(Windows::ControlText(preview, QStringLiteral("lblRPTFileName")).indexOf(QStringLiteral("Reports/Cheque.rpt")), -1);
    EXPECT_EQ(Windows::ControlText(preview, QStringLiteral("txtMobile")).toStdString(), "9000000002");
    SaveWindowPng(preview, QStringLiteral("quick_payment_cheque_preview"));
    qvsKey(w, Qt::Key_F1);
    EXPECT_TRUE(w->fraSettings->isVisibleTo(w));
    SaveWindowPng(w, QStringLiteral("quick_payment_tab_settings"));
}

TEST_F(QuickVoucherScreensTest, SmsFailureStillClearsTheScreenAfterOneVoucher)
{
    // The template is marked and belongs to cash payments, so the save below does try to send a
    // text.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Material (MaterialName, OM1, ON2) VALUES ('Cash Payment', 'Paid {Total Amount}', 1)"));
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply r;
        r.status = 500;
        r.body = "gateway down";
        return r;
    });
    // The window reads its gateway from these settings, not from an argument. The mobile parameter
    // stays empty because the address already ends in "to=".
    gSmsGatewayUrl = server.url(QStringLiteral("/send?to="));
    gSmsMobileParam.clear();
    gSmsMessageParam = QStringLiteral("&msg=");
    // The window is opened without the menu: its kind and heading are set by name from outside,
    // and the activation is sent afterwards, so that anything done on activation finds the kind in
    // place.
    auto *w = Windows::Show<frmQuickPayment>();
    Windows::SetControlText(w, QStringLiteral("txtTranType"), QStringLiteral("Quick Payment"));
    Windows::SetControlText(w, QStringLiteral("lblHeader"), QStringLiteral("QUICK PAYMENT"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    w->cboAccountName1->setCurrentText(QStringLiteral("Cash"));
    w->txtAccountName->setText(QStringLiteral("Meena Stores"));
    // Looks up the account from the full name typed, without going through the party list.
    w->GETAccountID();
    w->txtVchNo->setText(QStringLiteral("9"));
    w->txtAmount->setText(QStringLiteral("250"));
    w->cmdSave_Click();
    // The carriage return after "Saved" shows that the message goes on: the saved note and the
    // gateway's answer come in one box. The body is told even though the server replied with
    // status 500.
    EXPECT_NE(MsgBox::LastText().indexOf(QStringLiteral("Quick Payment Entry Saved\r")), -1);
    EXPECT_NE(MsgBox::LastText().indexOf(QStringLiteral("gateway down")), -1);
    EXPECT_TRUE(w->txtAmount->text().isEmpty());
    // The amount box is empty by now, so this press finds nothing to save and the count stays at
    // one.
    w->cmdSave_Click();  // nothing to save twice
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Quick Payment'")).toInt(), 1);
    // The settings outlive the window, so they are cleared to keep later tests from sending to a
    // server that is gone.
    gSmsGatewayUrl.clear();
    gSmsMessageParam.clear();
}

TEST_F(QuickVoucherScreensTest, RegisterWindowListsTogglesAndReopens)
{
    // One simple and one quick receipt on the same day, with different amounts, so each register
    // must show one row and leave the other out.
    Draft simple = receipt(300);
    simple.kind = kSimpleReceipt;
    const qint64 sid = SaveVoucher(gCompanyDb, simple);
    SaveVoucher(gCompanyDb, receipt(120.5));
    auto *r = qobject_cast<frmQuickPaymentRegister *>(qvsMenu("mnuAB(2)"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->lblHeader->text().toStdString(), "QUICK RECEIPT REGISTER");
    EXPECT_EQ(r->Lv1->topLevelItemCount(), 0);  // nothing until OK
    r->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    r->period->dtpToDate->setDate(QDate(2025, 6, 30));
    r->cmdOK_Click();
    ASSERT_EQ(r->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(r->txtTotalAmount->text().toStdString(), "120.50");
    SaveWindowPng(r, QStringLiteral("quick_receipt_register"));
    // F9 changes the heading at once but not the rows: the one still listed is the quick receipt
    // until OK is pressed, and then the simple one takes its place.
    qvsKey(r, Qt::Key_F9);
    EXPECT_EQ(r->lblHeader->text().toStdString(), "SIMPLE RECEIPT REGISTER");
    EXPECT_EQ(r->Lv1->topLevelItemCount(), 1);  // the list waits for OK
    r->cmdOK_Click();
    ASSERT_EQ(r->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(r->Lv1->topLevelItem(0)->text(0).toLongLong(), sid);
    r->Lv1->setCurrentItem(r->Lv1->topLevelItem(0));
    r->OpenSelectedRecord();
    // The entry window was opened by the register. Its heading follows the kind of the voucher,
    // and its caption shows that the voucher is open for a change.
    auto *w = Windows::Find<frmQuickPayment>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblHeader->text().toStdString(), "SIMPLE RECEIPT");
    EXPECT_EQ(w->cmdSave->text().toStdString(), "&Update");
    SaveWindowPng(w, QStringLiteral("quick_simple_receipt_update"));
    // Through the openers of every list.
    EXPECT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, sid));
    r->cmdPrint_Click();
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    SaveWindowPng(preview, QStringLiteral("quick_register_preview"));

    // The list shown follows a save made elsewhere, without OK.
    Windows::Close(preview);
    Draft another = receipt(75);
    another.kind = kSimpleReceipt;
    another.vchNoText = QStringLiteral("18");
    // The save goes past both windows. Its notice is held until DeliverPending runs, and then the
    // register reloads by itself and shows the 300 and the 75.
    SaveVoucher(gCompanyDb, another);
    SaveNotice::DeliverPending();
    EXPECT_EQ(r->Lv1->topLevelItemCount(), 2);
}

// The quick payment's amount boxes are the shared amount box: what is typed
// is kept as typed, a key that leaves no amount told beside the box, never
// dropped to make another figure ("1,2,00" was saved as 1,200, seventeen
// nines as fifteen); Save refuses a text that is no amount, naming the box,
// never reading it as the number it begins with.
TEST_F(QuickVoucherScreensTest, LettersInTheAmountBoxesAreRefused)
{
    auto *w = qobject_cast<frmQuickPayment *>(qvsMenu("mnuQuickPayment"));
    ASSERT_TRUE(w);
    w->cboAccountName1->setCurrentText(QStringLiteral("Cash"));
    qvsKey(w->cboAccountName1, Qt::Key_Return);
    w->txtAccountName->setText(QStringLiteral("Ravi Traders"));
    // The count is taken once before the cases, so a voucher written by any of them would show.
    const int before = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt();
    const QString nines(17, QLatin1Char('9'));
    // Each case holds the text typed, the first note shown beside the box and the message Save
    // gives. The note names the text as it stood when it first went wrong: "12a" for 12abc, "1,2,"
    // for 1,2,00 and 16 nines out of 17. For 100.505 the last key is the one at fault, so both
    // messages are alike.
    const struct {
        QString typed, told, refused;
    } cases[] = {
        {QStringLiteral("12abc"), QStringLiteral("Total Amount: \"12a\" is not an amount. Type it in figures, such as 1200.50."),
         QStringLiteral("Total Amount: \"12abc\" is not an amount. Type it in figures, such as 1200.50.")},
        {QStringLiteral("1,2,00"), QStringLiteral("Total Amount: \"1,2,\" is not an amount. Type it in figures, such as 1200.50."),
         QStringLiteral("Total Amount: \"1,2,00\" is not an amount. Type it in figures, such as 1200.50.")},
        {nines, AmountText::TooLargeMessage(QStringLiteral("Total Amount"), QString(16, QLatin1Char('9'))),
         AmountText::TooLargeMessage(QStringLiteral("Total Amount"), nines)},
        {QStringLiteral("100.505"), AmountText::TooManyPlacesMessage(QStringLiteral("Total Amount"), QStringLiteral("100.505"), 2),
         AmountText::TooManyPlacesMessage(QStringLiteral("Total Amount"), QStringLiteral("100.505"), 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        w->txtAmount->clear();
        w->txtAmount->setFocus();
        // The records are emptied after the box has been cleared and given the focus, so what they
        // hold afterwards comes from the typing alone.
        MsgBox::History().clear();
        AmountBox::Told().clear();
        for (const QChar k : c.typed) {
            // The key code is 0 and the character travels as the event's text, which is what a
            // line edit inserts.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(k));
            QApplication::sendEvent(w->txtAmount, &press);
        }
        EXPECT_EQ(w->txtAmount->text(), c.typed);
        ASSERT_FALSE(AmountBox::Told().empty());
        EXPECT_EQ(AmountBox::Told().front(), c.told);
        // Typing puts its notes beside the box and opens no message box; the first one comes from
        // the press of Save below.
        EXPECT_TRUE(MsgBox::History().empty());
        // The button itself is clicked here, so its connection to the handler is tested along with
        // the refusal.
        w->cmdSave->click();
        EXPECT_EQ(MsgBox::LastText(), c.refused);
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), before);
    }
    SaveWindowPng(w, QStringLiteral("quick_payment_amount_letters"));
}

}  // namespace quick_voucher_screens_test
