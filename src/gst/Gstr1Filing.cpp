/*
 * Builds the GSTR-1 return of a period as a JSON document, checks it against what the portal
 * accepts, and writes it to a file. BuildGstr1Json calls the section functions in turn; each loads
 * the rows of its list and folds them into documents or sums, and those with checks add their
 * findings to a shared Refusals object. The portal check runs before them and throws at once,
 * while the sections' findings are thrown together at the end, so a refused return never reaches
 * the disk. Other functions work out button periods, the freeze date and window texts. The
 * company's own data comes from globals.
 */
#include "gst/Gstr1Filing.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modJson.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/FreezeSettings.h"
#include "common/Gstin.h"
#include "common/HsnCode.h"
#include "gst/GstKinds.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr3bExport.h"
#include "gst/HsnSummaries.h"
#include "gst/PlaceOfSupply.h"
#include "gst/PortalCheck.h"

namespace Gstr1Filing {

namespace gstr1_filing_detail {

// The C locale keeps month names English in file names, whatever the system language.
QString englishDate(const QDate &d, const char *format)
{
    return QLocale::c().toString(d, QString::fromLatin1(format));
}

// NULL and an empty text read alike, so a missing switch simply fails the comparison with "Y".
QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

double numberOf(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

std::shared_ptr<JsonDictionary> object()
{
    return std::make_shared<JsonDictionary>();
}

std::shared_ptr<JsonCollection> list()
{
    return std::make_shared<JsonCollection>();
}

JsonValue amount(double value)
{
    // The zero test comes after rounding, because that is where the sign can be left over: -0.001
    // rounds to a negative zero, which equals 0 and is replaced by a plain one.
    const double r = Round2(value);
    return JsonValue(r == 0 ? 0.0 : r);  // never "-0"
}

// A list of names for a refusal: the first ten, then how many more.
QString namesText(const QStringList &names, const QString &separator = QStringLiteral(", "))
{
    return PortalCheck::NamesText(names, separator);
}

// The company's state: the first two digits of its GSTIN, else its state code.
QString companyState()
{
    // The sections compare this code with a document's place of supply to tell supplies within the
    // state from those between states, so both have to be in the two-digit form.
    const QString lead = Gstin::StateCodeOf(gCompanyGSTIN);
    return lead.isEmpty() ? PlaceOfSupply::Code(gCompanyStateCode) : lead;
}

// Collects what the portal would refuse, so that one run names it all.
struct Refusals {
    // Each list takes one kind of finding and becomes one paragraph of the text. An empty text
    // means that nothing was found, which is exactly what BuildGstr1Json tests, so a new list must
    // also be added to text().
    QStringList gstins, numbers, duplicates, heads, codes, ranges;
    QString text() const
    {
        QStringList out;
        if (!gstins.isEmpty())
            out << QStringLiteral("These registered parties have no valid GSTIN (15 characters with the check digit): ") +
                       namesText(gstins);
        if (!numbers.isEmpty())
            out << QStringLiteral("These bill numbers are not 1 to 16 letters, digits, \"-\" or \"/\": ") +
                       namesText(numbers);
        if (!duplicates.isEmpty())
            out << QStringLiteral("These document numbers are used twice in the return: ") + namesText(duplicates);
        if (!heads.isEmpty())
            out << QStringLiteral("The tax of these bills does not fit their place of supply (IGST between states, "
                                  "CGST and SGST within the state): ") +
                       namesText(heads);
        if (!codes.isEmpty())
            out << QStringLiteral("These sales have no HSN code of 4 to 8 digits: ") + namesText(codes, QStringLiteral("; "));
        if (!ranges.isEmpty())
            out << QStringLiteral("These document ranges hold blanks: ") + namesText(ranges);
        return out.join(QStringLiteral("\r\r"));
    }
};

// The tax of an item: iamt between states, camt and samt within the state.
struct Heads {
    // sectionRows fills these by position, in the order taxable, igst, cgst, sgst, cess, rate. As
    // all are doubles, a changed order would still compile and put amounts under the wrong head.
    double taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    double rate = 0;
};

// Rounding first keeps remainders too small to be written from counting as tax. Only the wrong
// head is looked for: an item within the state with IGST 18 fails, while an item without any tax
// fits both cases.
bool headsFit(const Heads &h, bool intra)
{
    const double igst = Round2(h.igst), cgst = Round2(h.cgst), sgst = Round2(h.sgst);
    return intra ? igst == 0 : (cgst == 0 && sgst == 0);
}

JsonValue itemDetails(const Heads &h, bool intra)
{
    auto d = object();
    d->add(QStringLiteral("txval"), amount(h.taxable));
    d->add(QStringLiteral("rt"), JsonValue(Round15(h.rate)));
    // Only the heads that belong to the place are written. An amount under the other heads is not
    // lost silently, since documentItems has reported it and the file is then refused.
    if (intra) {
        d->add(QStringLiteral("camt"), amount(h.cgst));
        d->add(QStringLiteral("samt"), amount(h.sgst));
    } else {
        d->add(QStringLiteral("iamt"), amount(h.igst));
    }
    d->add(QStringLiteral("csamt"), amount(h.cess));
    return d;
}

JsonValue itemEntry(const Heads &h, bool intra)
{
    auto item = object();
    // The number comes from the rate and not from the position, so an item at 18 % is 1801 in any
    // document.
    item->add(QStringLiteral("num"), JsonValue(ItemNumber(h.rate)));
    item->add(QStringLiteral("itm_det"), itemDetails(h, intra));
    return item;
}

// One document (invoice or note) with its items by rate.
struct Document {
    // Links a document back to its listed rows; the notes to unregistered parties look up their
    // type by it.
    QString voucher;  // its VoucherID as listed
    QString party;  // account name, for messages
    // Filled for the B2B section alone, which sorts by it; it stays 0 where the list has no
    // account column.
    qint64 account = 0;
    QString gstin, number, pos;
    QDate date;
    double value = 0;
    bool reverseCharge = false;
    std::vector<Heads> items;
};

// One row of a section as its window lists it, read for the file: the
// document it belongs to and the heads of its rate.
struct SectionRow {
    QString key;  // voucher, number, date, value and place: one document
    Document doc;
    Heads heads;
    // The flag of this one row. documents() carries it over to the document, so doc.reverseCharge
    // is not set yet at this point.
    bool reverseCharge = false;
};

// Reads back the text of a list cell such as "05-May-2025". The C locale is needed for the English
// month names, and a text of another form gives an invalid date.
QDate listDate(const QString &text)
{
    return QLocale::c().toDate(text, QStringLiteral("dd-MMM-yyyy"));
}

// The place of supply of a listed "07-Delhi" (or "7"): the two digits; a
// supply without a state is a local one.
QString placeCode(const QString &listed)
{
    // A text without a dash is taken whole by section(), so a bare "7" reaches Code just as the
    // "07" of "07-Delhi" does.
    const QString code = PlaceOfSupply::Code(listed.section(QLatin1Char('-'), 0, 0));
    return code.isEmpty() ? companyState() : code;
}

// The section's documents in the order of the window's rows, each with one
// item per rate (rows of one rate add up).
std::vector<Document> documents(const std::vector<SectionRow> &rows)
{
    std::vector<Document> docs;
    // Holds positions and not pointers, because docs moves its elements when it grows.
    QHash<QString, size_t> at;
    for (const SectionRow &r : rows) {
        auto it = at.constFind(r.key);
        if (it == at.constEnd()) {
            // The size before the push is the position that the new document gets on the next
            // line, so the two lines must keep this order.
            it = at.insert(r.key, docs.size());
            docs.push_back(r.doc);
        }
        Document &d = docs[*it];
        // One row marked for reverse charge marks the whole document, since the file has a single
        // flag for each.
        d.reverseCharge = d.reverseCharge || r.reverseCharge;
        // Rates are matched by item number, thus to a hundredth of a percent, because that number
        // is written to the file and must not occur twice in one document. Rates of 5 and 5.001
        // both give 501 and are added up.
        auto item = std::find_if(d.items.begin(), d.items.end(),
                                 [&](const Heads &h) { return ItemNumber(h.rate) == ItemNumber(r.heads.rate); });
        if (item == d.items.end()) {
            // The first row of a rate brings its amounts with it, so it must not be added again
            // below. Later rows add their amounts but leave the rate as it is.
            d.items.push_back(r.heads);
            continue;
        }
        item->taxable += r.heads.taxable;
        item->igst += r.heads.igst;
        item->cgst += r.heads.cgst;
        item->sgst += r.heads.sgst;
        item->cess += r.heads.cess;
    }
    return docs;
}

// Where a section's list holds what the file reads of its documents; -1
// for what the section has not.
struct ListColumns {
    // The first eleven columns have no default and are given by position in the section functions,
    // so their order here must match those lists. The last four are set by name where a section
    // has them.
    int voucher, number, date, value, place;
    int rate, taxable, igst, cgst, sgst, cess;
    int gstin = -1, party = -1, account = -1, reverseCharge = -1;
};

// The rows of a section's list as the file reads them.
std::vector<SectionRow> sectionRows(const QList<QStringList> &list, const ListColumns &c)
{
    std::vector<SectionRow> rows;
    rows.reserve(size_t(list.size()));
    // A column of -1 reads as an empty text, which leaves the party and GSTIN blank, the account 0
    // and the reverse charge off. Other columns must exist in every row, since at() does not check
    // for a short one.
    auto cell = [](const QStringList &r, int column) { return column < 0 ? QString() : r.at(column); };
    for (const QStringList &r : list) {
        SectionRow row;
        // The voucher is part of the key, so two bills that share a number remain two documents
        // and checkNumber can report the second one.
        row.key = QStringList{r.at(c.voucher), r.at(c.number), r.at(c.date), r.at(c.value), r.at(c.place)}.join(
            QLatin1Char('|'));
        row.doc.voucher = r.at(c.voucher);
        row.doc.number = r.at(c.number).trimmed();
        row.doc.date = listDate(r.at(c.date));
        row.doc.value = ColumnNumber(r.at(c.value));
        row.doc.pos = placeCode(r.at(c.place));
        // Brought to one form because parties are grouped by this text: " 27abc" and "27ABC" have
        // to lead to the same entry.
        row.doc.gstin = cell(r, c.gstin).trimmed().toUpper();
        row.doc.party = cell(r, c.party);
        row.doc.account = cell(r, c.account).toLongLong();
        row.heads = {ColumnNumber(r.at(c.taxable)), ColumnNumber(r.at(c.igst)), ColumnNumber(r.at(c.cgst)),
                     ColumnNumber(r.at(c.sgst)),    ColumnNumber(r.at(c.cess)), ColumnNumber(r.at(c.rate))};
        row.reverseCharge = cell(r, c.reverseCharge) == QLatin1String("Y");
        rows.push_back(row);
    }
    return rows;
}

// Names a document in a refusal. The party is left out where the list has no such column, as with
// B2C large invoices.
QString docLabel(const Document &d)
{
    return d.number + QStringLiteral(" of ") + FormatDMY(d.date) + (d.party.isEmpty() ? QString() : QStringLiteral(" (") + d.party + QLatin1Char(')'));
}

// Items of a document, with the checks of its number and heads.
JsonValue documentItems(const Document &d, const QString &state, Refusals &refusals)
{
    // Both sides are state codes of two digits. A document whose list gave no place has the
    // company's own state by now and so counts as within the state.
    const bool intra = d.pos == state;
    auto items = list();
    for (const Heads &h : d.items) {
        // The item is written all the same. Going on lets one run collect the findings of every
        // document, and the file is refused as a whole at the end.
        if (!headsFit(h, intra))
            refusals.heads << docLabel(d);
        items->add(itemEntry(h, intra));
    }
    return items;
}

// The caller chooses the scope of the duplicate check through the set it passes: B2B and B2C large
// share one for invoices, the two note sections share another. A note may therefore bear the
// number of a bill.
void checkNumber(const Document &d, QSet<QString> &seen, Refusals &refusals)
{
    if (!ValidDocumentNumber(d.number))
        refusals.numbers << (d.number.isEmpty() ? QStringLiteral("(none) of ") + FormatDMY(d.date) : docLabel(d));
    // Numbers that differ only in case count as the same, so "a/1" after "A/1" is reported.
    const QString key = d.number.toUpper();
    if (seen.contains(key))
        refusals.duplicates << d.number;
    seen.insert(key);
}

// Sales to registered parties, one entry per GSTIN: the rows of the B2B
// window (nil-rated, exempt and non-GST supplies left to "nil"), a bill's
// rates in the window's order.
JsonValue b2bSection(const Db &db, const QDate &from, const QDate &to, const QString &state, QSet<QString> &invoiceNumbers,
                     Refusals &refusals)
{
    using namespace Gstr1Sections;
    // The IGST rate column serves as the item's rate for local bills too, where the tax itself
    // stands under CGST and SGST.
    ListColumns c{B2bVoucherId, B2bInvoiceNo, B2bDate, B2bBillAmount, B2bPlace,
                  B2bIgstRate,  B2bTaxable,   B2bIgst, B2bCgst,       B2bSgst, B2bCess};
    c.gstin = B2bGstin;
    c.party = B2bName;
    c.account = B2bAccountId;
    c.reverseCharge = B2bRcm;
    const std::vector<SectionRow> rows = sectionRows(B2bload(db, from, to, true, true), c);
    // The parties in the order of their accounts, each one's invoices by
    // bill number and date.
    std::vector<Document> docs = documents(rows);
    // This order is also the order of the parties in the file, as a party is added at its first
    // document. Documents equal in account, number and date keep the order of the window.
    std::stable_sort(docs.begin(), docs.end(), [](const Document &a, const Document &b) {
        if (a.account != b.account)
            return a.account < b.account;
        if (const int c = a.number.compare(b.number, Qt::CaseInsensitive))
            return c < 0;
        return a.date < b.date;
    });
    auto parties = list();
    // Used only to find a party's invoices again. A QHash has no fixed order, so the output is
    // built from the parties list.
    QHash<QString, std::shared_ptr<JsonCollection>> invoicesOf;
    for (const Document &d : docs) {
        if (!ValidGstin(d.gstin))
            refusals.gstins << (d.party.isEmpty() ? d.gstin : d.party + QStringLiteral(" (") + d.gstin + QLatin1Char(')'));
        checkNumber(d, invoiceNumbers, refusals);
        std::shared_ptr<JsonCollection> &invoices = invoicesOf[d.gstin];
        // The first document of a GSTIN finds a null pointer here. The new collection goes into
        // the party entry while still empty, and later invoices reach the file because both hold
        // the same shared collection. Two accounts with one GSTIN therefore share one entry.
        if (!invoices) {
            invoices = list();
            auto party = object();
            party->add(QStringLiteral("ctin"), d.gstin);
            party->add(QStringLiteral("inv"), JsonValue(invoices));
            parties->add(JsonValue(party));
        }
        auto inv = object();
        inv->add(QStringLiteral("inum"), d.number);
        inv->add(QStringLiteral("idt"), FormatDMY(d.date));
        inv->add(QStringLiteral("val"), amount(d.value));
        inv->add(QStringLiteral("pos"), d.pos);
        inv->add(QStringLiteral("rchrg"), d.reverseCharge ? QStringLiteral("Y") : QStringLiteral("N"));
        inv->add(QStringLiteral("inv_typ"), QStringLiteral("R"));
        inv->add(QStringLiteral("itms"), documentItems(d, state, refusals));
        invoices->add(JsonValue(inv));
    }
    return parties;
}

// Inter-state invoices to unregistered parties above the limit of their
// date: the rows of the B2C large window, by place of supply.
JsonValue b2clSection(const Db &db, const QDate &from, const QDate &to, const QString &state, QSet<QString> &invoiceNumbers,
                      Refusals &refusals)
{
    using namespace Gstr1Sections;
    const ListColumns c{B2clVoucherId, B2clInvoiceNo, B2clDate, B2clValue, B2clPlace, B2clRate,
                        B2clTaxable,   B2clIgst,      B2clCgst, B2clSgst,  B2clCess};
    const std::vector<SectionRow> rows = sectionRows(B2clload(db, from, to).rows, c);
    // A std::map, so the places come out sorted by their code, "07" before "27".
    std::map<QString, std::shared_ptr<JsonCollection>> byPlace;
    for (const Document &d : documents(rows)) {
        checkNumber(d, invoiceNumbers, refusals);
        // The reference points into the map, so the collection made below is stored there and
        // found again by the next document of that place.
        std::shared_ptr<JsonCollection> &invoices = byPlace[d.pos];
        if (!invoices)
            invoices = list();
        auto inv = object();
        inv->add(QStringLiteral("inum"), d.number);
        inv->add(QStringLiteral("idt"), FormatDMY(d.date));
        inv->add(QStringLiteral("val"), amount(d.value));
        inv->add(QStringLiteral("itms"), documentItems(d, state, refusals));
        invoices->add(JsonValue(inv));
    }
    auto places = list();
    for (const auto &[pos, invoices] : byPlace) {
        auto place = object();
        place->add(QStringLiteral("pos"), pos);
        place->add(QStringLiteral("inv"), JsonValue(invoices));
        places->add(JsonValue(place));
    }
    return places;
}

// Credit notes and sale returns to registered parties, amounts positive: the
// rows of the registered parties' notes window.
JsonValue cdnrSection(const Db &db, const QDate &from, const QDate &to, const QString &state, QSet<QString> &noteNumbers,
                      Refusals &refusals)
{
    using namespace Gstr1Notes;
    // This list gives no account column, so the notes stay in the order of the window and are not
    // sorted by party.
    ListColumns c{CdnrVoucherId, CdnrNoteNo, CdnrNoteDate, CdnrValue, CdnrPlace, CdnrRate,
                  CdnrTaxable,   CdnrIgst,   CdnrCgst,     CdnrSgst,  CdnrCess};
    c.gstin = CdnrGstin;
    c.party = CdnrName;
    c.reverseCharge = CdnrRcm;
    const std::vector<SectionRow> rows = sectionRows(ListOfCDNR(db, from, to), c);
    auto parties = list();
    QHash<QString, std::shared_ptr<JsonCollection>> notesOf;
    for (const Document &d : documents(rows)) {
        if (!ValidGstin(d.gstin))
            refusals.gstins << (d.party.isEmpty() ? d.gstin : d.party + QStringLiteral(" (") + d.gstin + QLatin1Char(')'));
        checkNumber(d, noteNumbers, refusals);
        // Works as in the B2B section: the party entry is added at its first note and shares the
        // collection that later notes go into.
        std::shared_ptr<JsonCollection> &notes = notesOf[d.gstin];
        if (!notes) {
            notes = list();
            auto party = object();
            party->add(QStringLiteral("ctin"), d.gstin);
            party->add(QStringLiteral("nt"), JsonValue(notes));
            parties->add(JsonValue(party));
        }
        auto nt = object();
        nt->add(QStringLiteral("ntty"), QStringLiteral("C"));
        nt->add(QStringLiteral("nt_num"), d.number);
        nt->add(QStringLiteral("nt_dt"), FormatDMY(d.date));
        nt->add(QStringLiteral("val"), amount(d.value));
        nt->add(QStringLiteral("pos"), d.pos);
        nt->add(QStringLiteral("rchrg"), d.reverseCharge ? QStringLiteral("Y") : QStringLiteral("N"));
        nt->add(QStringLiteral("inv_typ"), QStringLiteral("R"));
        nt->add(QStringLiteral("itms"), documentItems(d, state, refusals));
        notes->add(JsonValue(nt));
    }
    return parties;
}

// Credit notes and sale returns to unregistered parties against large
// invoices, amounts positive: the rows of the unregistered parties' notes
// window that carry a type; the others are netted in B2C small.
JsonValue cdnurSection(const Db &db, const QDate &from, const QDate &to, const QString &state, QSet<QString> &noteNumbers,
                       Refusals &refusals)
{
    using namespace Gstr1Notes;
    // The filtered rows are kept because they are read twice, once for the documents and once for
    // their types.
    const Rows listed = FiledCdnur(Lv1Load(db, from, to));
    const ListColumns c{CdnurVoucherId, CdnurNoteNo, CdnurNoteDate, CdnurValue, CdnurPlace, CdnurRate,
                        CdnurTaxable,   CdnurIgst,   CdnurCgst,     CdnurSgst,  CdnurCess};
    const std::vector<SectionRow> rows = sectionRows(listed, c);
    // Document has no field for the type, so it is looked up by voucher when the note is written.
    // All rows of a voucher go to one entry, the last one read being kept.
    QHash<QString, QString> typeOf;
    for (const QStringList &r : listed)
        typeOf.insert(r.at(CdnurVoucherId), r.at(CdnurType));
    auto notes = list();
    for (const Document &d : documents(rows)) {
        checkNumber(d, noteNumbers, refusals);
        auto nt = object();
        nt->add(QStringLiteral("typ"), typeOf.value(d.voucher));
        nt->add(QStringLiteral("ntty"), QStringLiteral("C"));
        nt->add(QStringLiteral("nt_num"), d.number);
        nt->add(QStringLiteral("nt_dt"), FormatDMY(d.date));
        nt->add(QStringLiteral("val"), amount(d.value));
        nt->add(QStringLiteral("pos"), d.pos);
        nt->add(QStringLiteral("itms"), documentItems(d, state, refusals));
        notes->add(JsonValue(nt));
    }
    return notes;
}

// B2C small supplies by place of supply and rate ("7" and "07" one row).
JsonValue b2csSection(const Db &db, const QDate &from, const QDate &to, const QString &state, Refusals &refusals)
{
    using namespace Gstr1Sections;
    B2csOptions options;
    options.zeroRate = true;
    options.forFiling = true;
    const Rows rows = B2csload(db, from, to, state, options);
    // The rate is held as a whole number of thousandths, 2.5 as 2500, so that equal rates meet in
    // one entry without comparing doubles. The map also puts the output in order of place and then
    // rate.
    std::map<std::pair<QString, qint64>, Heads> merged;
    for (const QStringList &r : rows) {
        const QString pos = PlaceOfSupply::Code(r.at(B2csPlace).section(QLatin1Char('-'), 0, 0));
        const double rate = ColumnNumber(r.at(B2csIgstRate));
        // A new entry starts with all amounts at 0, so the first row can be added like the rest. A
        // row without a place counts as the company's own state.
        Heads &h = merged[{pos.isEmpty() ? state : pos, qRound64(rate * 1000)}];
        h.rate = rate;
        h.taxable += ColumnNumber(r.at(B2csTaxable));
        h.igst += ColumnNumber(r.at(B2csIgst));
        h.cgst += ColumnNumber(r.at(B2csCgst));
        h.sgst += ColumnNumber(r.at(B2csSgst));
        h.cess += ColumnNumber(r.at(B2csAddAmount));
    }
    auto out = list();
    for (const auto &[key, h] : merged) {
        const bool intra = key.first == state;
        // Tested on the merged sums and named by place and rate, because no single bill stands
        // behind such a row.
        if (!headsFit(h, intra))
            refusals.heads << QStringLiteral("B2C supplies to %1 at %2 %").arg(key.first, PlainNumber(h.rate));
        auto e = object();
        e->add(QStringLiteral("sply_ty"), intra ? QStringLiteral("INTRA") : QStringLiteral("INTER"));
        e->add(QStringLiteral("rt"), JsonValue(Round15(h.rate)));
        e->add(QStringLiteral("typ"), QStringLiteral("OE"));
        e->add(QStringLiteral("pos"), key.first);
        e->add(QStringLiteral("txval"), amount(h.taxable));
        // As in itemDetails, only the heads of the place are written; tax under the others has
        // been reported just above.
        if (intra) {
            e->add(QStringLiteral("camt"), amount(h.cgst));
            e->add(QStringLiteral("samt"), amount(h.sgst));
        } else {
            e->add(QStringLiteral("iamt"), amount(h.igst));
        }
        e->add(QStringLiteral("csamt"), amount(h.cess));
        out->add(JsonValue(e));
    }
    return out;
}

// Matches rows to kinds of supply by position alone, so the rows must come in the order of the
// four names below.
JsonValue nilSection(const Gstr1Sections::Rows &rows)
{
    using namespace Gstr1Sections;
    static const char *const kinds[4] = {"INTRB2B", "INTRAB2B", "INTRB2C", "INTRAB2C"};
    auto inv = list();
    // All four entries are written in any case; a row or cell that is not there counts as 0.
    for (int i = 0; i < 4; ++i) {
        const QStringList r = i < rows.size() ? rows.at(i) : QStringList();
        auto column = [&](int c) { return c < r.size() ? ColumnNumber(r.at(c)) : 0.0; };
        auto e = object();
        e->add(QStringLiteral("sply_ty"), QString::fromLatin1(kinds[i]));
        e->add(QStringLiteral("expt_amt"), amount(column(NilExempted)));
        e->add(QStringLiteral("nil_amt"), amount(column(NilNilRated)));
        e->add(QStringLiteral("ngsup_amt"), amount(column(NilNonGst)));
        inv->add(JsonValue(e));
    }
    auto nil = object();
    nil->add(QStringLiteral("inv"), JsonValue(inv));
    return nil;
}

// One entry per nature of document, its ranges numbered 1, 2, 3.
JsonValue docsSection(const Gstr1Sections::Rows &rows, Refusals &refusals)
{
    using namespace Gstr1Sections;
    auto det = list();
    std::map<qint64, std::shared_ptr<JsonCollection>> rangesOf;
    // Keeps the natures in the order they first appear, as the map would sort them by number and
    // the hash has no order.
    std::vector<qint64> order;
    QHash<qint64, QString> typeOf;
    for (const QStringList &r : rows) {
        const double total = ColumnNumber(r.at(DocsTotal));
        // A range without documents is left out before it can be numbered or checked, so it leaves
        // no gap in the numbering.
        if (total == 0)
            continue;
        // The number is changed before the lookup, so rows listed under 8 join any listed under 5
        // in one entry. That entry takes its type text from whichever row came first.
        qint64 nature = qRound64(ColumnNumber(r.at(DocsKind)));
        if (nature == 8)
            nature = 5;  // credit notes: the portal's "Refund Voucher" is 8
        // The range is still added to the document; the finding alone is enough to stop the file
        // at the end.
        if (r.at(DocsFrom).contains(QLatin1Char(' ')) || r.at(DocsTo).contains(QLatin1Char(' ')))
            refusals.ranges << r.at(DocsFrom) + QStringLiteral(" to ") + r.at(DocsTo);
        std::shared_ptr<JsonCollection> &ranges = rangesOf[nature];
        if (!ranges) {
            ranges = list();
            order.push_back(nature);
            typeOf.insert(nature, r.at(DocsNature));
        }
        auto range = object();
        // Counts the ranges already held for this nature, so numbering starts at 1 again for each.
        range->add(QStringLiteral("num"), JsonValue(qint64(ranges->count() + 1)));
        range->add(QStringLiteral("from"), r.at(DocsFrom));
        range->add(QStringLiteral("to"), r.at(DocsTo));
        range->add(QStringLiteral("totnum"), JsonValue(qRound64(total)));
        range->add(QStringLiteral("cancel"), JsonValue(qRound64(ColumnNumber(r.at(DocsCancelled)))));
        // Worked out here and not read from the list: 100 documents with 3 cancelled give 97.
        range->add(QStringLiteral("net_issue"), JsonValue(qRound64(total - ColumnNumber(r.at(DocsCancelled)))));
        ranges->add(JsonValue(range));
    }
    for (qint64 nature : order) {
        auto e = object();
        e->add(QStringLiteral("doc_num"), JsonValue(nature));
        e->add(QStringLiteral("doc_typ"), typeOf.value(nature));
        e->add(QStringLiteral("docs"), JsonValue(rangesOf[nature]));
        det->add(JsonValue(e));
    }
    auto docIssue = object();
    docIssue->add(QStringLiteral("doc_det"), JsonValue(det));
    return docIssue;
}

// A common shape for the two ways of loading, so that the check and the writing are shared. It is
// filled by position, with the quantity before the rate.
struct HsnLine {
    QString code, description, uqc;
    double qty = 0, rate = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
};

JsonValue hsnElement(int number, const HsnLine &l)
{
    // Codes beginning with 99 are services, which are filed without a unit or quantity: "NA" and 0
    // whatever the row holds.
    const bool service = l.code.startsWith(QStringLiteral("99"));
    auto e = object();
    e->add(QStringLiteral("num"), JsonValue(qint64(number)));
    e->add(QStringLiteral("hsn_sc"), l.code);
    e->add(QStringLiteral("desc"), l.description);
    // Cuts a unit such as "PCS-PIECES" down to "PCS".
    e->add(QStringLiteral("uqc"), service ? QStringLiteral("NA") : l.uqc.left(3));
    e->add(QStringLiteral("qty"), service ? JsonValue(0.0) : JsonValue(Round2(l.qty)));
    e->add(QStringLiteral("rt"), JsonValue(Round15(l.rate)));
    e->add(QStringLiteral("txval"), amount(l.taxable));
    e->add(QStringLiteral("iamt"), amount(l.igst));
    e->add(QStringLiteral("samt"), amount(l.sgst));
    e->add(QStringLiteral("camt"), amount(l.cgst));
    e->add(QStringLiteral("csamt"), amount(l.cess));
    return e;
}

// The HSN summary: one "data" list before the return of May 2025, the two
// halves from then on. Gives the empty value when there is nothing to file.
JsonValue hsnSection(const Db &db, const QDate &from, const QDate &to, Refusals &refusals)
{
    auto hsn = object();
    // A code the portal refuses is named with the bills that carry it, so
    // the shop knows which bills to mend.
    std::optional<QHash<QString, QStringList>> billsOf;
    // Called for every line, whichever way it was loaded. A refused code is only noted, and the
    // line is still written.
    auto check = [&](const HsnLine &l) {
        if (IsFilableHsnCode(l.code))
            return;
        // The bills are looked up at the first refused code, so a return without one needs no
        // extra reading. The optional tells "not read yet" from "read and empty", which keeps the
        // reading to one time.
        if (!billsOf)
            billsOf = HsnSummaries::BillsOfCodes(db, from, to);
        const QString code = l.code.trimmed().isEmpty() ? QStringLiteral("(no code)") : l.code;
        // The lookup goes through CodeKey, while the message shows the code as it stands in the
        // row.
        const QStringList bills = billsOf->value(HsnSummaries::CodeKey(l.code));
        refusals.codes << (bills.isEmpty() ? code : code + QStringLiteral(" on bills ") + namesText(bills));
    };
    // The end of the period decides, so the whole return takes one form even if it starts earlier.
    if (!SplitHsn(to)) {
        using namespace HsnSummaries;
        const HsnResult r = HSNCodeload(db, from, to);
        // The empty value makes BuildGstr1Json leave out "hsn" altogether, where an empty object
        // would still be written.
        if (r.rows.isEmpty())
            return {};
        auto data = list();
        int n = 0;
        for (const QStringList &row : r.rows) {
            HsnLine l{row.at(HsnCode), row.at(HsnDescription), row.at(HsnUqc), ColumnNumber(row.at(HsnQty)),
                      ColumnNumber(row.at(HsnRate)), ColumnNumber(row.at(HsnTaxable)), ColumnNumber(row.at(HsnIgst)),
                      ColumnNumber(row.at(HsnCgst)), ColumnNumber(row.at(HsnSgst)), ColumnNumber(row.at(HsnCess))};
            check(l);
            data->add(hsnElement(++n, l));
        }
        hsn->add(QStringLiteral("data"), JsonValue(data));
        return hsn;
    }
    const QList<HsnSummaries::HsnFilingRow> rows = HsnSummaries::HsnFilingLoad(db, from, to);
    if (rows.isEmpty())
        return {};
    auto b2b = list(), b2c = list();
    // Each half is numbered from 1 on its own.
    int nb = 0, nc = 0;
    for (const HsnSummaries::HsnFilingRow &r : rows) {
        HsnLine l{r.code, r.description, r.uqc, r.qty, r.rate, r.taxable, r.igst, r.cgst, r.sgst, r.cess};
        check(l);
        if (r.registered)
            b2b->add(hsnElement(++nb, l));
        else
            b2c->add(hsnElement(++nc, l));
    }
    // A half without lines is left out. As there is at least one row here, one of the two is
    // always present.
    if (nb > 0)
        hsn->add(QStringLiteral("hsn_b2b"), JsonValue(b2b));
    if (nc > 0)
        hsn->add(QStringLiteral("hsn_b2c"), JsonValue(b2c));
    return hsn;
}

}  // namespace gstr1_filing_detail

using namespace gstr1_filing_detail;

// The text is kept twice: as a std::string for what(), and as a QString so that the window can
// show it without converting back.
Refusal::Refusal(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

// ---- Period ----

Period ButtonPeriod(int index, int fyStartYear, int fyEndYear)
{
    // Positions 0 to 11 are single months from April to March, 12 to 15 the first months of the
    // quarters.
    static const int first[16] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 7, 10, 1};
    // An index outside the buttons gives a default Period, so the caller has to expect one.
    if (index < 0 || index >= 16)
        return {};
    const int month = first[index];
    const int lastMonth = index < 12 ? month : month + 2;
    // January to March lie in the year in which the financial year ends. For 2025 and 2026, index
    // 15 gives month 1, last month 3 and year 2026, thus 1 January to 31 March 2026.
    const int year = month >= 4 ? fyStartYear : fyEndYear;
    // Set to the first of the last month only to ask for its length, which takes care of February
    // in leap years.
    const QDate last(year, lastMonth, 1);
    return {QDate(year, month, 1), QDate(year, lastMonth, last.daysInMonth())};
}

QString FinancialYearText(const QString &fyStartYear, const QString &fyEndYear)
{
    return QStringLiteral("Financial Year : ") + fyStartYear + QStringLiteral(" - ") + fyEndYear;
}

// Any switch other than exactly "Y" gives an empty text. With the switch on but no readable date
// the label stands without a date.
QString LockBooksText(const QVariant &switchValue, const QVariant &dateValue)
{
    if (textOf(switchValue) != QLatin1String("Y"))
        return {};
    const QDate d = DbValue::fromStoredDate(dateValue);
    return QStringLiteral("Lock Books Upto : ") + (d.isValid() ? FormatDMY(d) : QString());
}

QString LockBooksText(const Db &db)
{
    QString text;
    QSqlQuery q = db.query(QStringLiteral("SELECT OT1, OD1 FROM FinancialYear"));
    // If there are several rows, the last one read decides.
    while (q.next())
        text = LockBooksText(q.value(0), q.value(1));
    return text;
}

// ---- Freeze ----

bool FreezeQuestionOn(const Db &db)
{
    // A database that cannot be read counts as "do not ask", so a failure here does not stop the
    // work on the return.
    try {
        QString option;
        QSqlQuery q = db.query(QStringLiteral("SELECT OT1 FROM Options1"));
        while (q.next())
            option = textOf(q.value(0));
        return option == QLatin1String("Y");
    } catch (const std::exception &) {
        return false;
    }
}

QString FreezeQuestion(const QDate &to)
{
    return QStringLiteral("Do You Want to Freeze Data Upto : ") + FormatDMY(to) +
           QStringLiteral(" For Sale & Purchase Entries");
}

QDate FreezeUpTo(const Db &db, const QDate &to)
{
    // The stored freeze is read under the write lock, so another counter's
    // later freeze cannot slip in between the read and the write.
    const QDate before = gFreezeSaleDate;
    try {
        DbTransaction tx(db);
        // Starts at the date asked for and can only move later. Asked for 30 April with a freeze
        // stored up to 30 June, the result is 30 June.
        QDate date = to;
        QSqlQuery q = db.query(QStringLiteral("SELECT OT1, OD1 FROM FinancialYear"));
        while (q.next()) {
            const QDate stored = DbValue::fromStoredDate(q.value(1));
            // A freeze already further on stays: answering for an earlier month
            // never opens later ones again.
            if (textOf(q.value(0)) == QLatin1String("Y") && stored.isValid() && stored > date)
                date = stored;
        }
        FreezeSettings::FreezeSalesUpTo(db, date);
        tx.commit();
        // May be later than the date asked for, so a message to the user should name this date and
        // not the one passed in.
        return date;
    } catch (...) {
        // The global is no part of the database transaction, so it is put back by hand. Otherwise
        // the program would go on with a freeze that was never stored.
        gFreezeSaleDate = before;
        throw;
    }
}

// ---- Checks ----

QChar GstinCheckCharacter(const QString &first14)
{
    return Gstin::CheckCharacter(first14);
}

bool ValidGstin(const QString &gstin)
{
    return Gstin::CheckCharacterFits(gstin);
}

bool ValidDocumentNumber(const QString &number)
{
    // Letters and digits are the plain ASCII ones, and both length limits are in the pattern, so
    // an empty number fails. "A/12-3" passes, "A 12" does not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9/-]{1,16}$"));
    return re.match(number).hasMatch();
}

// Reads the number at the start of a list cell and stops at the first character that does not fit:
// "12.50 Cr" gives 12.5. A comma stops it too, so "1,234.00" gives 1, and the lists must hold
// amounts without grouping.
double ColumnNumber(const QString &text)
{
    QString digits;
    bool point = false, started = false;
    for (const QChar c : text) {
        // Blanks are passed over even between digits, so "1 200" reads as 1200.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        // A sign counts only before the first digit or point; later it ends the number, so "12-5"
        // gives 12.
        if (!started && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            digits += c;
            started = true;
            continue;
        }
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            started = true;
        } else if (c == QLatin1Char('.') && !point) {
            // Only the first point is taken; a second one ends the number, so "1.2.3" gives 1.2.
            digits += c;
            point = true;
            started = true;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(digits, &ok);
    if (ok)
        return v;
    // "5." or "-.5" read as far as they go.
    if (digits.endsWith(QLatin1Char('.')))
        return QLocale::c().toDouble(digits.chopped(1), &ok);
    // Reached when the cell holds no number at its start, such as an empty text or a lone "-".
    return 0;
}

// ---- JSON ----

QString ReturnPeriod(const QDate &to)
{
    // A quarter is filed under its last month: April to June 2025 gives "062025".
    return to.toString(QStringLiteral("MMyyyy"));
}

qint64 ItemNumber(double rate)
{
    // The added 1 keeps the number above 0 for zero-rated items: 0 gives 1, 2.5 gives 251, 18
    // gives 1801.
    return qRound64(rate * 100.0) + 1;
}

bool SplitHsn(const QDate &to)
{
    // A period ending on 30 April 2025 keeps the single list, and one ending on 31 May 2025 is
    // split.
    return to >= QDate(2025, 5, 1);
}

JsonValue BuildGstr1Json(const Db &db, const QDate &from, const QDate &to)
{
    Refusals refusals;
    const QString gstin = gCompanyGSTIN.trimmed().toUpper();
    // Runs before any section is loaded and throws by itself, so its findings are never mixed with
    // those collected in refusals.
    if (const QString portal = PortalCheck::Problems(db, from, to, gstin, PortalCheck::Supplies::Outward);
        !portal.isEmpty())
        throw Refusal(PortalCheck::Refusal(QStringLiteral("GSTR-1 file"), from, to, portal));
    const QString state = companyState();
    auto doc = object();
    doc->add(QStringLiteral("gstin"), gstin);
    doc->add(QStringLiteral("fp"), ReturnPeriod(to));
    doc->add(QStringLiteral("version"), QStringLiteral("GST3.0.3"));
    doc->add(QStringLiteral("hash"), QStringLiteral("hash"));
    // One set for both invoice sections, so a number used in B2B and again in B2C large is found.
    // It must not be emptied between the two calls.
    QSet<QString> invoiceNumbers;
    // Written even when it is empty, whereas the sections after it are left out if they hold
    // nothing.
    doc->add(QStringLiteral("b2b"), b2bSection(db, from, to, state, invoiceNumbers, refusals));
    const JsonValue b2cl = b2clSection(db, from, to, state, invoiceNumbers, refusals);
    if (b2cl.collection()->count() > 0)
        doc->add(QStringLiteral("b2cl"), b2cl);
    // Notes get a set of their own, as they are numbered apart from the invoices.
    QSet<QString> noteNumbers;
    const JsonValue cdnr = cdnrSection(db, from, to, state, noteNumbers, refusals);
    if (cdnr.collection()->count() > 0)
        doc->add(QStringLiteral("cdnr"), cdnr);
    const JsonValue cdnur = cdnurSection(db, from, to, state, noteNumbers, refusals);
    if (cdnur.collection()->count() > 0)
        doc->add(QStringLiteral("cdnur"), cdnur);
    const JsonValue b2cs = b2csSection(db, from, to, state, refusals);
    if (b2cs.collection()->count() > 0)
        doc->add(QStringLiteral("b2cs"), b2cs);
    const Gstr1Sections::Rows nil = Gstr1Sections::l1Load(db, from, to);
    if (!nil.isEmpty())
        doc->add(QStringLiteral("nil"), nilSection(nil));
    const Gstr1Sections::Rows docs = Gstr1Sections::LISTOFDOCS(db, from, to);
    if (!docs.isEmpty())
        doc->add(QStringLiteral("doc_issue"), docsSection(docs, refusals));
    const JsonValue hsn = hsnSection(db, from, to, refusals);
    if (!hsn.isEmpty())
        doc->add(QStringLiteral("hsn"), hsn);
    // The one place the file is refused: every finding of the sections above.
    const QString why = refusals.text();
    // Comes after the last section on purpose: a throw inside a section would hide the findings of
    // those behind it. The caller gets either a complete document or an exception.
    if (!why.isEmpty())
        throw Refusal(QStringLiteral("The return of %1 to %2 was not written, as the portal would refuse it.\r\r")
                          .arg(FormatDMY(from), FormatDMY(to)) +
                      why);
    return doc;
}

QByteArray Gstr1JsonText(const JsonValue &document)
{
    JsonWhitespace ws = JsonWhitespace::text(QStringLiteral(" "));
    ws.quoteLargeNumberTexts = true;
    // The text in the file ends with a line break of its own, so it must not be added again by the
    // writer.
    return MakeJsonUtf8(document, ws) + QByteArrayLiteral("\r\n");
}

QString JsonFileName(const QString &gstin, const QString &companyName, const QDate &from, const QDate &to,
                     const QDate &today)
{
    QString company = companyName;
    // Slashes are dropped while backslashes become "_": "A/B\C" turns into "AB_C".
    company.remove(QLatin1Char('/'));
    company.replace(QLatin1Char('\\'), QLatin1Char('_'));  // never a folder of the name
    QString months = englishDate(from, "MMM");
    // A single month stands alone and a quarter as a span, so April to June 2025 gives "Apr To
    // Jun-2025" and does not share a name with April.
    if (englishDate(to, "MMM") != months)
        months += QStringLiteral(" To ") + englishDate(to, "MMM");
    // The period's year, not the year the file is made in: May of one year
    // made in the next would take the name of (and replace) that year's May.
    Q_UNUSED(today);
    const QString name = QStringLiteral("GSTR1_") + gstin + QLatin1Char('_') + company + QLatin1Char('_') + months +
                         QLatin1Char('-') + englishDate(to, "yyyy");
    return ProgramFolder::SafeFileName(name) + QStringLiteral(".json");
}

QString WriteGstr1JsonFile(const QString &programFolder, const Db &db, const QDate &from, const QDate &to,
                           const QDate &today)
{
    // Built before the folder is looked at, so a refused return creates no folder and leaves an
    // earlier file as it was.
    const QByteArray text = Gstr1JsonText(BuildGstr1Json(db, from, to));
    const QString folder = QDir(programFolder).filePath(QStringLiteral("JSON"));
    if (!QFileInfo(folder).isDir() && !ProgramFolder::MakeOwnerOnlyDir(folder))
        throw std::runtime_error(QStringLiteral("The folder %1 could not be made.").arg(folder).toStdString());
    // The GSTIN is trimmed and put in capitals as in the document, so the name and the content
    // agree.
    const QString path = QDir(folder).filePath(JsonFileName(gCompanyGSTIN.trimmed().toUpper(), gCompanyName, from, to, today));
    Gstr3b::WriteFileWhole(path, text);
    return path;
}

QString JsonWrittenQuestion(const QString &path, const QString &programFolder)
{
    // Only composes the question; asking it and opening the file are left to the caller. The
    // separators are turned to the system's own for display, not for further use as a path.
    return QStringLiteral("JSON File Sucessfully Created\rFile Name: ") + QDir::toNativeSeparators(path) +
           QStringLiteral("\rPath : ") + QDir::toNativeSeparators(QDir(programFolder).filePath(QStringLiteral("JSON"))) +
           QStringLiteral("\r\rDo you want to Open this file");
}

}  // namespace Gstr1Filing
