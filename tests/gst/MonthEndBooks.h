#pragma once
// The books of a shop's GST month, made the way the shop makes them, each
// voucher through its screen's own rules for lines and tax and its save:
// orders (numbered by the order screen), purchase bills, and, through the
// GST voucher, the sale return, the credit note, the reverse-charge bill
// and the expense voucher. Only the masters (parties, items, tax slabs,
// series, the company row) are written directly.
//
// The company is "Sai Tailors" of Maharashtra (27), financial year 2025-26.
// One call of PostMonth posts one month; a quarter is three calls. Every
// figure is a round number, so the returns can be checked by hand against
// the table of MonthFigures below:
//
//   orders (sales series "Main", bill numbers "ST-<n>", running across months)
//    1 Ravi Kumar   27 unregistered  cash    shirt stitching 5 %   2,000  +50 +50
//    2 Sunita Patil 27 unregistered  UPI     suit 12 %            10,000  +600 +600
//    3 Ravi Kumar   27 unregistered  credit  shirt stitching 5 %   4,000  +100 +100
//    4 Style House  27 registered    credit  suit 12 %            40,000  +2,400 +2,400
//    5 Surat Fashions 24 registered  credit  suit 12 %            30,000  IGST 3,600
//    6 Kavya Rao    29 unregistered  credit  suit 12 %         1,00,000  IGST 12,000 (B2C large)
//    7 Ravi Kumar   27, cancelled: saved, then deleted (its number stays unused)
//    8 Sunita Patil 27 unregistered  cash    handloom thread nil 1,000, khadi cloth exempt 2,000,
//                                             shirt stitching 5 % 1,000 +25 +25
//    9 Amit Joshi   27 unregistered  UPI     alteration service (9988) 5 % 1,000 +25 +25,
//                                             suit 12 % 5,000 +300 +300
//                   its number typed two past the one proposed ("ST-11" in the first month):
//                   two numbers of the series skipped, never issued, never cancelled
//   sale return  SR-<m>  Ravi Kumar    shirt stitching 5 %  1,000  -25 -25
//   credit note  CN-<m>  Style House   suit 12 %            2,000  -120 -120
//   purchase  Mumbai Cloth Mills 27 registered: suiting 5 % 50,000 +1,250 +1,250, khadi exempt 5,000
//   purchase  Delhi Fabrics 07 registered: shirting 5 % 20,000  IGST 1,000
//   purchase under reverse charge (GST voucher, series "RCM Purchase"): Road Carriers 27
//             unregistered, freight 9965 5 %  2,000  +50 +50
//   expense voucher: Patil Estates 27 registered, shop rent 9972 18 %  20,000  +1,800 +1,800

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "support/TestEnv.h"

class Db;

namespace month_end {

enum class Filer { Monthly, Quarterly };

// The company's GSTIN (valid check digit) and those of its registered parties.
inline const char *const kCompanyGstin = "27AAPFU0939F1ZV";
inline const char *const kStyleHouseGstin = "27ABCDE1234F1Z0";
inline const char *const kSuratGstin = "24AAACS1234K1ZN";
inline const char *const kMumbaiMillsGstin = "27AAACM5678P1ZP";
inline const char *const kDelhiFabricsGstin = "07ABCDE1234F1Z2";
inline const char *const kPatilEstatesGstin = "27AAGPP4321L1ZJ";
inline const char *const kGoaBoutiqueGstin = "30AABFG4321K1ZX";

// The numbers the month's last order skips (typed past the one proposed).
inline constexpr int kSkippedNumbers = 2;

// Account ids of the masters.
enum : qint64 {
    kRavi = 3001, kSunita = 3002, kAmit = 3003, kKavya = 3004, kStyleHouse = 3005, kSurat = 3006,
    kMumbaiMills = 3011, kDelhiFabrics = 3012, kRoadCarriers = 3013, kPatilEstates = 3014,
    kGoaBoutique = 3007,
    kUpi = 3021, kStitchingSales = 3022, kClothPurchase = 3023, kFreightInward = 3024, kShopRent = 3025,
};

// The masters of the company in the open database gCompanyDb (which must be
// a fresh copy of the template), and the company's globals (name, GSTIN,
// state 27, user, financial year 2025-26). The filer kind goes into the
// company row as the company list's status panel writes it.
void SetUpCompany(const Db &db, Filer filer = Filer::Monthly);
// The company row with the filer kind ("Monthly" or "Quaterly", as the status
// panel offers it), replacing the row there is.
void SetFiler(const Db &db, Filer filer);

// What one PostMonth call posted.
struct Posted {
    QStringList errors;          // refused saves; empty when all went in
    int orders = 0;              // orders standing (the cancelled one not counted)
    int purchases = 0, saleReturns = 0, creditNotes = 0, gstPurchases = 0, expenseVouchers = 0;
    QString cancelledBill;       // the bill number saved, then deleted
    QString firstBill, lastBill; // of the month's orders
};

// Posts the month that starts on firstDay (the first of a month of the
// financial year 2025-26) into the open company.
Posted PostMonth(const Db &db, const QDate &firstDay);

// A whole company for a walk: the template copied to
// <folder>/Razidudiru12.mdb, opened as gCompanyDb, the masters set up and
// each month posted. The program folder ($GARNAVO_HOME) must be laid out.
// Gives the errors (empty on success).
QStringList MakeCompanyIn(const QString &folder, const QList<QDate> &months, Filer filer = Filer::Monthly);

// Further vouchers of a month, posted beside PostMonth's by the tests that
// are about them (each through its screen's rules and save, as above):
//   PostCompositionSupply: an order to Goa Boutique, a composition dealer of
//     Goa (30) with a GSTIN, suit 12 % 10,000, IGST 1,200 (bill of day 15);
//     an inter-state supply that table 3.2 files under the composition
//     dealers alone.
//   PostInwardNote: a debit note DN-<MMyy> to Mumbai Cloth Mills, suiting 5 %
//     1,000 -25 -25 (day 24): with the month's credit note to Style House,
//     the notes a composition company's GSTR-4 tells apart (the debit note
//     is inward, the credit note outward).
//   PostOffPortalRate: a sale XR-<MMyy> to Style House on a slab of 12.5 %
//     (a rate the portal does not take), 4,000 +250 +250 (day 26); every
//     return file of its period is refused naming it.
// Each gives the refused saves (empty when all went in).
QStringList PostCompositionSupply(const Db &db, const QDate &firstDay);
QStringList PostInwardNote(const Db &db, const QDate &firstDay);
QStringList PostOffPortalRate(const Db &db, const QDate &firstDay);

// Keeps a return file the tests wrote in the test output's gst/ folder, where
// every kept JSON file is one the portal takes.
void KeepJson(const QByteArray &bytes, const QString &name);

// The figures of one posted month, worked out by hand from the table above.
struct Tax {
    double taxable = 0, igst = 0, cgst = 0, sgst = 0;
};
struct MonthFigures {
    Tax b2b, b2cl, b2cs, cdnr;            // GSTR-1 sections (b2cs net of the sale return)
    Tax b2bRate5, b2bRate12;              // no 5 % registered sales: zero
    Tax rate5, rate12;                    // all outward taxable supplies by rate, net of notes
    double nilRated = 0, exempt = 0;      // outward, to unregistered parties inside the state
    Tax itcAll;                           // purchases + expense voucher + reverse charge
    Tax itcReverseCharge;
    double inwardExemptIntra = 0;
    // Documents issued: the orders standing and the cancelled one (the
    // skipped numbers are no documents), and the cancelled one alone.
    int ordersStanding = 0, orderNumbers = 0, cancelled = 0;
};
MonthFigures ExpectedMonth();

// A test with the company set up (monthly filer).
class MonthEndTest : public CompanyTest {
protected:
    void SetUp() override;
};

}  // namespace month_end
