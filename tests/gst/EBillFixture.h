/*
 * Builds one order in the company database before each test that uses the fixture, and puts
 * matching print rows in the catalog database. The setup empties the tables it fills, sets the
 * company globals, then writes rows that refer to each other by fixed ids. Bill lines go through a
 * helper that works out their tax, while the voucher's totals are typed in by hand and must agree
 * with those lines. After setup, tests change stored columns directly and nothing is recalculated,
 * so a test that alters an amount must also alter whatever depends on it.
 */
#pragma once
// A saved bill for the e-invoice, e-way bill and E-Bill tests: the company
// row with its provider login, a party, an order with two lines, their
// items, slab, batch and units, and staged print rows. Tests change single
// columns with set() and read the stored values back.

#include <QtCore/QVariantMap>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "company/modCompanyInfo.h"
#include "support/TestEnv.h"

namespace EBillTest {

// Column names and values are collected in one pass over the map, so each placeholder lines up
// with its value whatever the map's order. Table and column names are pasted into the SQL as text;
// only the values are bound. The map needs at least one entry.
inline void insertRow(const Db &db, const QString &table, const QVariantMap &values)
{
    QStringList cols, marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(','), marks.join(',')), params);
}

class BillFixture : public CompanyTest {
protected:
    static constexpr qint64 kBill = 7;

    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal assertion in the base setup only leaves that function, so it has to be checked
        // here before the databases are used.
        if (HasFatalFailure())
            return;
        // The rows below use fixed ids, so earlier rows are removed first to keep them from
        // clashing or mixing in.
        for (const char *t : {"Company", "Account", "Voucher", "Inventory", "Items", "VatSlab", "Batch", "Unit"})
            gCompanyDb.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        gCompanyGSTIN = QStringLiteral("27AAAPL1234C1Z5");
        gCompanyStateCode = QStringLiteral("27");
        // The GSTIN is stored with spaces around it and differs as raw text from the global set
        // above. Add28 holds the output of Protect, not the plain password.
        insertRow(gCompanyDb, "Company",
                  {{"CompanyName", "Test Tailors"}, {"DutyType", " 27AAAPL1234C1Z5 "}, {"Address", "12 MG Road"},
                   {"Address2", "Camp"}, {"City", "Pune"}, {"ExciseType", "411 001"}, {"SubName", "27"},
                   {"mobile", "9800000001"}, {"email", "shop@example.in"}, {"Add27", "apiuser"},
                   {"Add28", CompanyInfo::Protect(QStringLiteral("apipass"))}});
        insertRow(gCompanyDb, "Account",
                  {{"AccountID", 101}, {"AccountName", "Mehta Cloth House"}, {"OT21", "27AAPFU0939F1ZV "}, {"OT23", "27"},
                   {"OT24", "411002"}, {"Address", "5 Laxmi Road"}, {"Address2", "Budhwar Peth"}, {"City", "Pune"},
                   {"mobile", "9822012345"}, {"email", "mehta@example.in"}});
        // PartyID must match the account above. The totals are the sums of the two lines: 1000 +
        // 500 = 1500 of goods, 25 + 12.5 = 37.5 for each half of the tax, 1575 in all.
        insertRow(gCompanyDb, "Voucher",
                  {{"VoucherID", kBill}, {"TransactionType", "Order"}, {"PurchaseBillNo", "A-12"}, {"EntryDate", "2025-06-05"},
                   {"PartyID", 101}, {"ValueOfGoods", 1500.0}, {"CGSTAmount", 37.5}, {"SGSTAmount", 37.5}, {"IGSTAmount", 0.0},
                   {"AdditionalTaxAmount", 0.0}, {"BillSundryAmount", 0.0}, {"SpecialCessAmt", 0.0}, {"Roundoff", 0.0},
                   {"TotalAmount", 1575.0}, {"TransID", ""}, {"EWBTransporter", ""}, {"TransDocNo", ""},
                   {"TransDocDate", ""}, {"EWBVehicle", "MH12AB1234"}, {"Distance", "120"}});
        insertRow(gCompanyDb, "Unit", {{"UnitID", 1}, {"OT1", "PCS-PIECES"}});
        insertRow(gCompanyDb, "Unit", {{"UnitID", 2}, {"OT1", "MTR-METERS"}});
        insertRow(gCompanyDb, "VatSlab", {{"VatSlabID", 1}, {"TaxCategory", "Goods"}});
        insertRow(gCompanyDb, "Items", {{"ItemID", 1}, {"ItemName", "Shirt"}, {"VatSlabID", 1}});
        insertRow(gCompanyDb, "Items", {{"ItemID", 2}, {"ItemName", "Suit Cloth"}, {"VatSlabID", 1}});
        // Item 1 has two batches and item 2 has none, so a lookup by ItemID alone finds two rows
        // or no row.
        insertRow(gCompanyDb, "Batch", {{"BatchID", 1}, {"ItemID", 1}, {"BatchCode", "SH001"}});
        insertRow(gCompanyDb, "Batch", {{"BatchID", 2}, {"ItemID", 1}, {"BatchCode", "SH002"}});
        addLine(1, "Shirt", "6205", 2, 1, 500, 1000, 2.5, 0);
        addLine(2, "Suit Cloth", "5407", 2.5, 2, 200, 500, 2.5, 0);
        gCatalogDb.exec(QStringLiteral("DELETE FROM Printing"));
        gCatalogDb.exec(QStringLiteral("DELETE FROM Printing1"));
        for (int i = 1; i <= 2; ++i)
            gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1, N1) VALUES (?, ?)"), {QStringLiteral("line %1").arg(i), i});
        // A measurement row and a UPI picture row of the bill's print.
        gCatalogDb.exec(QStringLiteral("INSERT INTO Printing1 (N1, T15) VALUES (1, 'Length 30')"));
        gCatalogDb.exec(QStringLiteral("INSERT INTO Printing1 (P1, T10) VALUES (X'424D', '')"));
    }

    // halfRate is charged twice, once as CGST and once as SGST: 1000 at 2.5 gives 25 + 25 and a
    // subtotal of 1050. IGST is added on top, so a line taxed only by IGST passes 0 for halfRate.
    // basic is taken as given, not computed from qty and price, and the voucher's totals stay
    // unchanged.
    void addLine(qint64 itemId, const char *name, const char *hsn, double qty, qint64 unit, double price, double basic,
                 double halfRate, double igstRate)
    {
        const double cg = basic * halfRate / 100;
        insertRow(gCompanyDb, "Inventory",
                  {{"VoucherID", kBill}, {"ItemId", itemId}, {"ItemName", name}, {"HSNCode", hsn}, {"Qty", qty}, {"Free", 0.0},
                   {"PerunitID", unit}, {"SelectedPrice", price}, {"BasicAmount", basic}, {"DiscountAmt", 0.0},
                   {"TaxableAmt", basic}, {"SGSTPercentage", halfRate}, {"CGSTPercentage", halfRate},
                   {"IGSTPercentage", igstRate}, {"SGSTAmount", cg}, {"CGSTAmount", cg}, {"IGSTAmount", basic * igstRate / 100},
                   {"AdditionalTaxPercentage", 0.0}, {"AdditionalTaxAmount", 0.0}, {"SpecialCessAmt", 0.0},
                   {"SubTotal", basic + 2 * cg + basic * igstRate / 100}, {"ItemCompanyName", "Raymond"}, {"BatchNo", "B1"},
                   {"TaxSystem", "GST"}});
    }

    // Without a condition every row of the table is updated, so on Inventory both lines change.
    // The condition is given without the word WHERE.
    static void set(const char *table, const char *column, const QVariant &value, const QString &where = QString())
    {
        gCompanyDb.exec(QStringLiteral("UPDATE %1 SET %2 = ?%3")
                            .arg(QLatin1String(table), QLatin1String(column), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                        {value});
    }
    static QVariant voucherValue(const char *column)
    {
        // The id is written out here and must stay equal to kBill.
        return gCompanyDb.scalar(QStringLiteral("SELECT %1 FROM Voucher WHERE VoucherID = 7").arg(QLatin1String(column)));
    }
};

}  // namespace EBillTest
