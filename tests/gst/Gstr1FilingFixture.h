#pragma once
// Books of a month holding every kind the GSTR-1 file reports, for the
// filing tests: registered parties inside and outside the company's state,
// B2B bills with several rates, reverse charge and zero rating, nil-rated
// and exempt sales, B2C small supplies in and out of the state (a code "7"
// and a code "07"), an inter-state bill of 1,50,000 to an unregistered
// party, credit notes to registered and unregistered parties, a service
// code, item lines with pieces, and the vouchers of the documents issued.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <functional>

#include "GstFixture.h"
#include "support/TestEnv.h"

namespace gst_test {

// Valid GSTINs (check digits computed by the portal's rule).
inline const char *const kCompanyGstin = "27AAPFU0939F1ZV";
inline const char *const kStyleHouseGstin = "27ABCDE1234F1Z0";
inline const char *const kDelhiGstin = "07ABCDE1234F1Z2";

class Gstr1FilingTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyGSTIN = QString::fromLatin1(kCompanyGstin);
        gCompanyStateCode = QStringLiteral("27");
        gCompanyName = QStringLiteral("Style Tailors");
        gCompanyNameText = QStringLiteral("Style Tailors");
        Insert(gCompanyDb, "Account", {{"AccountID", 5001}, {"AccountName", "Style House"}, {"OT21", kStyleHouseGstin}, {"OT23", "27"}});
        Insert(gCompanyDb, "Account", {{"AccountID", 5002}, {"AccountName", "Delhi Traders"}, {"OT21", kDelhiGstin}, {"OT23", "07"}});
        Insert(gCompanyDb, "Account", {{"AccountID", 5003}, {"AccountName", "Walk In"}, {"OT21", ""}});
        Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 1}, {"SaleTypeName", "Tax Invoice"}, {"Region", "Local"}});
        Insert(gCompanyDb, "ItemGroup", {{"ItemGroupID", 9601}, {"ItemGroupName", "Suits"}});
        Insert(gCompanyDb, "Unit", {{"UnitName", "FilingPcs"}, {"OT1", "PCS-PIECES"}});
        Insert(gCompanyDb, "Items", {{"ItemID", 9701}, {"HSNCode", "6203"}, {"ItemGroupID", 9601}, {"PrimaryUnitName", "FilingPcs"}});
    }

public:
    // A tax row; amounts as given (notes negative).
    struct Row {
        qint64 voucher;
        const char *kind;
        int day;
        qint64 account;
        const char *bill;
        double total;
        const char *state;
        const char *itc;  // "Y" registered, "N" not
        const char *region;
        double rate, taxable, igst, cgst, sgst;
        const char *code = "6203";
        const char *zero = "";
        const char *taxation = "Taxable";
        double special = 0;
    };
    void add(const Row &r, int year, int month)
    {
        const QString date = QDate(year, month, r.day).toString(Qt::ISODate);
        vat({{"VoucherID", r.voucher}, {"TransactionType", r.kind}, {"EntryDate", date}, {"AccountID", r.account},
             {"PurchaseBillNo", r.bill}, {"TotalAmount", r.total}, {"StateCode", r.state}, {"InputTaxCredit", r.itc},
             {"Region", r.region}, {"IGSTPercentage", r.rate}, {"TaxableAmt", r.taxable}, {"IGSTAmount", r.igst},
             {"CGSTAmount", r.cgst}, {"SGSTAmount", r.sgst}, {"HSNCode", r.code}, {"ZeroTaxType", r.zero},
             {"TaxationType", r.taxation}, {"SpecialCessAmt", r.special}, {"AdditionalTaxAmount", 0.0},
             {"TaxSystem", "GST"}, {"SaleTypeID", 1}});
    }
    void header(qint64 voucher, const char *kind, int number, const char *bill, int year, int month, int day)
    {
        voucher_({voucher, kind, number, bill, QDate(year, month, day)});
    }
    struct Header {
        qint64 id;
        const char *kind;
        int number;
        const char *bill;
        QDate date;
    };
    void voucher_(const Header &h)
    {
        voucher({{"VoucherID", h.id}, {"TransactionType", h.kind}, {"VchNo", h.number}, {"PurchaseBillNo", h.bill},
                 {"SaleTypeID", 1}, {"EntryDate", h.date.toString(Qt::ISODate)}});
    }

    // The month's books of every kind (bills GS/101 .. GS/110, notes CN/01
    // and CN/02), with voucher ids from base.
    void everyKind(int year, int month, qint64 base = 0)
    {
        const qint64 b = base;
        // B2B within the state: two rows at 18 % (two codes) and one at 12 %.
        add({b + 1, "Sale", 1, 5001, "GS/101", 2890, "27", "Y", "Local", 18, 1000, 0, 90, 90}, year, month);
        add({b + 1, "Sale", 1, 5001, "GS/101", 2890, "27", "Y", "Local", 18, 500, 0, 45, 45, "6204"}, year, month);
        add({b + 1, "Sale", 1, 5001, "GS/101", 2890, "27", "Y", "Local", 12, 1000, 0, 60, 60}, year, month);
        // B2B to Delhi, state stored as "7": 5, 28 (with a hand-typed cess), 0.25 and 7.5 %.
        add({b + 2, "Sale", 2, 5002, "GS/102", 1804, "7", "Y", "Central", 5, 1000, 50, 0, 0}, year, month);
        add({b + 2, "Sale", 2, 5002, "GS/102", 1804, "7", "Y", "Central", 28, 100, 28, 0, 0, "6203", "", "Taxable", 10}, year, month);
        add({b + 2, "Sale", 2, 5002, "GS/102", 1804, "7", "Y", "Central", 0.25, 400, 1, 0, 0}, year, month);
        add({b + 2, "Sale", 2, 5002, "GS/102", 1804, "7", "Y", "Central", 7.5, 200, 15, 0, 0}, year, month);
        // Reverse charge; zero rated.
        add({b + 3, "Sale", 3, 5001, "GS/103", 118, "27", "Y", "Local", 18, 100, 0, 9, 9, "6203", "", "RCM"}, year, month);
        add({b + 4, "Sale", 4, 5001, "GS/104", 300, "27", "Y", "Local", 0, 300, 0, 0, 0, "6203", "Zero Rated"}, year, month);
        // Nil rated to a registered party, exempt to an unregistered one.
        add({b + 5, "Sale", 5, 5001, "GS/105", 250, "27", "Y", "Local", 0, 250, 0, 0, 0, "6203", "Nil Rated"}, year, month);
        add({b + 6, "Sale", 6, 5003, "GS/106", 150, "27", "N", "Local", 0, 150, 0, 0, 0, "6203", "Exempt"}, year, month);
        // B2C small: within the state (a service), and to Delhi as "7" and "07".
        add({b + 7, "Sale", 7, 5003, "GS/107", 1050, "27", "N", "Local", 5, 1000, 0, 25, 25, "998599"}, year, month);
        add({b + 8, "Sale", 8, 5003, "GS/108", 118, "7", "N", "Central", 18, 100, 18, 0, 0}, year, month);
        add({b + 9, "Sale", 9, 5003, "GS/109", 236, "07", "N", "Central", 18, 200, 36, 0, 0}, year, month);
        // An inter-state bill of 1,50,000 to an unregistered party.
        add({b + 10, "Sale", 10, 5003, "GS/110", 150000, "29", "N", "Central", 18, 127118.64, 22881.36, 0, 0}, year, month);
        // Notes: to a registered party (cdnr) and a return of an unregistered one.
        add({b + 11, "Credit Note", 11, 5001, "CN/01", -118, "27", "Y", "Local", 18, -100, 0, -9, -9}, year, month);
        add({b + 12, "Sale Return", 12, 5003, "CN/02", -210, "27", "N", "Local", 5, -200, 0, -5, -5}, year, month);
        // A purchase never reaches the file.
        add({b + 13, "Purchase", 13, 5001, "P-1", 999, "27", "Y", "Local", 18, 999, 0, 1, 1}, year, month);
        const char *bills[10] = {"GS/101", "GS/102", "GS/103", "GS/104", "GS/105",
                                 "GS/106", "GS/107", "GS/108", "GS/109", "GS/110"};
        for (int i = 0; i < 10; ++i)
            header(b + 1 + i, "Sale", int(b) + 1 + i, bills[i], year, month, 1 + i);
        header(b + 11, "Credit Note", int(b) + 1, "CN/01", year, month, 11);
        header(b + 12, "Sale Return", int(b) + 2, "CN/02", year, month, 12);
        // Pieces of the code on the first bill.
        Insert(gCompanyDb, "Inventory", {{"VoucherID", b + 1}, {"HSNCode", "6203"}, {"IGSTPercentage", 18.0}, {"Qty", 2.0}});
        Insert(gCompanyDb, "Inventory", {{"VoucherID", b + 1}, {"HSNCode", "6203"}, {"IGSTPercentage", 12.0}, {"Qty", 3.0}});
    }

    // Keeps a written file in the test output folder's gst/ subfolder,
    // named after the test case.
    static void keep(const QByteArray &bytes, const QString &suffix = QString())
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString dir = TestOutputDir() + QStringLiteral("/gst");
        QDir().mkpath(dir);
        QFile f(dir + QLatin1Char('/') + QString::fromLatin1(info->name()) + suffix + QStringLiteral(".json"));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

}  // namespace gst_test
