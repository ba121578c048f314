/*
 * Checks the bytes of a GSTR-1 or GSTR-3B JSON file and returns what is wrong as a list of texts,
 * empty when nothing was found. The parsed tree is first walked against static Shape tables, then
 * tested by rules that compare members with one another, and at last the raw bytes are scanned for
 * how the numbers are spelt. The first two passes report into one Checker, which also carries the
 * period's bounds, and go on after a problem. Bytes that do not parse to an object end the check
 * before the walk. ReturnFileProblems works out the return and its period from the file itself,
 * and KeepReturnFile also leaves a copy in the test output.
 */
#include "PortalJsonLayout.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <cmath>
#include <vector>

#include "gst/Gstr1Filing.h"
#include "support/TestEnv.h"

namespace portal_layout {

namespace layout_detail {

// The kinds from Text to YesNo, and Pos and Gstin among them, are strings in JSON and share one
// branch of Checker::value. Number and Whole take JSON numbers only, so an amount in quotes is a
// problem.
enum class Kind {
    Text,     // any string
    Number,   // any JSON number
    Whole,    // a whole number
    Date,     // "dd-mm-yyyy" inside the period
    Pos,      // two digits, a state or territory code
    Gstin,    // 15 characters with the check digit
    Period,   // "MMyyyy" of the period's last month
    YesNo,    // "Y" or "N"
    Object,
    Array,    // of objects
};

// Field points to a Shape and Shape holds Fields, so one of the two must be declared ahead.
struct Shape;
// One member of a JSON object. The tables fill it by position, so the order of these fields is
// part of every table below, and a new field belongs at the end with a default.
struct Field {
    const char *key;
    Kind kind;
    // An absent member is reported only when this is true. A member that is present is checked
    // either way.
    bool required;
    // When null, an object's members are not looked at, and of an array only that its elements are
    // objects.
    const Shape *child = nullptr;  // the shape of an object, or of each array element
    // Consulted for the string kinds alone and compared with case. An empty list allows any text.
    std::vector<const char *> values = {};  // the texts allowed, when given
};
struct Shape {
    // Members are looked up by key, so the order here sets the order of the reports, not the order
    // the file must keep.
    std::vector<Field> fields;
};

// Walks a JSON tree along a Shape and collects the problems. The rule functions take it by
// reference and add to the same list.
struct Checker {
    // Both days belong to the period: a document dated on either one is accepted.
    QDate from, to;
    QStringList problems;

    void problem(const QString &path, const QString &what) { problems << path + QStringLiteral(": ") + what; }

    bool validPos(const QString &pos) const
    {
        // The pattern comes before toInt because the number alone would lose the leading zero:
        // "07" passes, "7" does not, and "39" fails the range below.
        static const QRegularExpression re(QStringLiteral("^[0-9]{2}$"));
        if (!re.match(pos).hasMatch())
            return false;
        const int code = pos.toInt();
        return (code >= 1 && code <= 38) || code == 96 || code == 97;
    }

    // Checks one value that is present, and calls object() again for nested objects, so the depth
    // of the walk follows the tables. A value of the wrong JSON type gives one problem and its
    // content is not tested further.
    void value(const QJsonValue &v, const Field &f, const QString &path)
    {
        switch (f.kind) {
        case Kind::Text:
        case Kind::Date:
        case Kind::Pos:
        case Kind::Gstin:
        case Kind::Period:
        case Kind::YesNo: {
            if (!v.isString()) {
                problem(path, QStringLiteral("not a string"));
                return;
            }
            const QString s = v.toString();
            // This test is apart from the tests by kind below, so a field with both a list and a
            // stricter kind would have to pass both.
            if (!f.values.empty()) {
                bool known = false;
                for (const char *allowed : f.values)
                    known = known || s == QLatin1String(allowed);
                if (!known)
                    problem(path, QStringLiteral("\"%1\" is not one of the portal's values").arg(s));
            }
            // Two tests are needed: the pattern insists on the fixed width, and QDate refuses days
            // that do not exist, such as "31-02-2025", which fits the pattern. The bounds are
            // compared only once the date is known to be valid.
            if (f.kind == Kind::Date) {
                static const QRegularExpression re(QStringLiteral("^[0-9]{2}-[0-9]{2}-[0-9]{4}$"));
                const QDate d = QDate::fromString(s, QStringLiteral("dd-MM-yyyy"));
                if (!re.match(s).hasMatch() || !d.isValid())
                    problem(path, QStringLiteral("\"%1\" is not a date dd-mm-yyyy").arg(s));
                else if (d < from || d > to)
                    problem(path, QStringLiteral("%1 lies outside the return's period").arg(s));
            } else if (f.kind == Kind::Pos && !validPos(s)) {
                problem(path, QStringLiteral("\"%1\" is not a two-digit state code").arg(s));
            } else if (f.kind == Kind::Gstin && !Gstr1Filing::ValidGstin(s)) {
                problem(path, QStringLiteral("\"%1\" is not a valid GSTIN").arg(s));
            } else if (f.kind == Kind::Period && s != to.toString(QStringLiteral("MMyyyy"))) {
                // The period is named by the month of its last day: with to at 30 June 2025 only
                // "062025" passes, for a month as well as for a quarter.
                problem(path, QStringLiteral("\"%1\" is not the period's last month %2").arg(s, to.toString(QStringLiteral("MMyyyy"))));
            } else if (f.kind == Kind::YesNo && s != QLatin1String("Y") && s != QLatin1String("N")) {
                problem(path, QStringLiteral("\"%1\" is neither Y nor N").arg(s));
            }
            return;
        }
        case Kind::Number:
        case Kind::Whole:
            // isDouble is true for whole JSON numbers too. For Whole the value is compared with
            // its floor, so 3 and 3.0 pass and 3.5 does not.
            if (!v.isDouble())
                problem(path, QStringLiteral("not a number"));
            else if (f.kind == Kind::Whole && v.toDouble() != std::floor(v.toDouble()))
                problem(path, QStringLiteral("not a whole number"));
            return;
        case Kind::Object:
            if (!v.isObject())
                problem(path, QStringLiteral("not an object"));
            else if (f.child)
                object(v.toObject(), *f.child, path);
            return;
        case Kind::Array: {
            if (!v.isArray()) {
                problem(path, QStringLiteral("not an array"));
                return;
            }
            const QJsonArray a = v.toArray();
            // The index goes into the path, as in "gstr1.b2b[0].inv[2]", so a report leads to the
            // element. One bad element does not stop the check of the next.
            for (qsizetype i = 0; i < a.size(); ++i) {
                const QString at = path + QStringLiteral("[%1]").arg(i);
                if (!a.at(i).isObject())
                    problem(at, QStringLiteral("not an object"));
                else if (f.child)
                    object(a.at(i).toObject(), *f.child, at);
            }
            return;
        }
        }
    }

    // Compares an object with its shape in both directions: first each member of the shape is
    // looked for in the object, then each key of the object is looked for in the shape.
    void object(const QJsonObject &o, const Shape &shape, const QString &path)
    {
        QSet<QString> known;
        for (const Field &f : shape.fields) {
            // Recorded before the test for presence, so that the set holds the whole shape and not
            // just the members found.
            known.insert(QString::fromLatin1(f.key));
            const QString at = path + QLatin1Char('.') + QString::fromLatin1(f.key);
            if (!o.contains(QLatin1String(f.key))) {
                if (f.required)
                    problem(at, QStringLiteral("missing"));
                continue;
            }
            value(o.value(QLatin1String(f.key)), f, at);
        }
        // A misspelt required key therefore gives two problems: the right name is missing and the
        // wrong one is not taken.
        for (const QString &key : o.keys())
            if (!known.contains(key))
                problem(path + QLatin1Char('.') + key, QStringLiteral("not a member the portal takes here"));
    }
};

// ---- GSTR-1 ----

const Shape &itemDetails()
{
    // Built on the first call and kept until the program ends, so the address other tables store
    // as child stays valid. The three heads iamt, camt and samt are optional here because the
    // place of supply decides which must stand; heads() tests that.
    static const Shape s{{{"txval", Kind::Number, true},
                          {"rt", Kind::Number, true},
                          {"iamt", Kind::Number, false},
                          {"camt", Kind::Number, false},
                          {"samt", Kind::Number, false},
                          {"csamt", Kind::Number, true}}};
    return s;
}

const Shape &item()
{
    // The child's table is finished while this one is being initialised. The tables must therefore
    // form no circle, since a function that re-enters its own static initialisation has undefined
    // behaviour.
    static const Shape s{{{"num", Kind::Whole, true}, {"itm_det", Kind::Object, true, &itemDetails()}}};
    return s;
}

const Shape &b2bInvoice()
{
    // The nullptr in inv_typ only fills the place of child, so that the list of allowed texts
    // lands in values. The same holds for the other tables with such lists.
    static const Shape s{{{"inum", Kind::Text, true},
                          {"idt", Kind::Date, true},
                          {"val", Kind::Number, true},
                          {"pos", Kind::Pos, true},
                          {"rchrg", Kind::YesNo, true},
                          {"etin", Kind::Gstin, false},
                          {"inv_typ", Kind::Text, true, nullptr, {"R", "SEWP", "SEWOP", "DE", "CBW"}},
                          {"diff_percent", Kind::Number, false},
                          {"itms", Kind::Array, true, &item()}}};
    return s;
}

// Invoices are grouped under the buyer's GSTIN, which is why b2bInvoice has no ctin of its own.
const Shape &b2bParty()
{
    static const Shape s{{{"ctin", Kind::Gstin, true}, {"inv", Kind::Array, true, &b2bInvoice()}}};
    return s;
}

// Unlike b2bInvoice it has no pos: the place stands once on the group around it, in b2clPlace, and
// a pos in the invoice would be reported as unknown.
const Shape &b2clInvoice()
{
    static const Shape s{{{"inum", Kind::Text, true},
                          {"idt", Kind::Date, true},
                          {"val", Kind::Number, true},
                          {"etin", Kind::Gstin, false},
                          {"diff_percent", Kind::Number, false},
                          {"itms", Kind::Array, true, &item()}}};
    return s;
}

const Shape &b2clPlace()
{
    static const Shape s{{{"pos", Kind::Pos, true}, {"inv", Kind::Array, true, &b2clInvoice()}}};
    return s;
}

// A flat row without itms: rate and tax heads stand in the row itself, so gstr1Rules passes the
// whole row to heads().
const Shape &b2csRow()
{
    static const Shape s{{{"sply_ty", Kind::Text, true, nullptr, {"INTER", "INTRA"}},
                          {"rt", Kind::Number, true},
                          {"typ", Kind::Text, true, nullptr, {"OE", "E"}},
                          {"etin", Kind::Gstin, false},
                          {"pos", Kind::Pos, true},
                          {"diff_percent", Kind::Number, false},
                          {"txval", Kind::Number, true},
                          {"iamt", Kind::Number, false},
                          {"camt", Kind::Number, false},
                          {"samt", Kind::Number, false},
                          {"csamt", Kind::Number, true}}};
    return s;
}

// Its pos, itms and rate follow the invoice's pattern, so gstr1Rules can run the same items() over
// notes.
const Shape &cdnrNote()
{
    static const Shape s{{{"ntty", Kind::Text, true, nullptr, {"C", "D"}},
                          {"nt_num", Kind::Text, true},
                          {"nt_dt", Kind::Date, true},
                          {"val", Kind::Number, true},
                          {"pos", Kind::Pos, true},
                          {"rchrg", Kind::YesNo, true},
                          {"inv_typ", Kind::Text, true, nullptr, {"R", "SEWP", "SEWOP", "DE", "CBW"}},
                          {"diff_percent", Kind::Number, false},
                          {"itms", Kind::Array, true, &item()}}};
    return s;
}

const Shape &cdnrParty()
{
    static const Shape s{{{"ctin", Kind::Gstin, true}, {"nt", Kind::Array, true, &cdnrNote()}}};
    return s;
}

// The shape lets a kind of supply come more than once; gstr1Rules refuses the repeat.
const Shape &nilRow()
{
    static const Shape s{{{"sply_ty", Kind::Text, true, nullptr, {"INTRB2B", "INTRAB2B", "INTRB2C", "INTRAB2C"}},
                          {"expt_amt", Kind::Number, true},
                          {"nil_amt", Kind::Number, true},
                          {"ngsup_amt", Kind::Number, true}}};
    return s;
}

const Shape &nilSection()
{
    static const Shape s{{{"inv", Kind::Array, true, &nilRow()}}};
    return s;
}

// All four tax heads are required here, whatever the place of supply, so heads() must not be run
// on these rows: it would refuse a row for holding iamt beside camt.
const Shape &hsnRow()
{
    static const Shape s{{{"num", Kind::Whole, true},
                          {"hsn_sc", Kind::Text, true},
                          {"desc", Kind::Text, false},
                          {"user_desc", Kind::Text, false},
                          {"uqc", Kind::Text, true},
                          {"qty", Kind::Number, true},
                          {"rt", Kind::Number, true},
                          {"txval", Kind::Number, true},
                          {"iamt", Kind::Number, true},
                          {"camt", Kind::Number, true},
                          {"samt", Kind::Number, true},
                          {"csamt", Kind::Number, true}}};
    return s;
}

// Each list is optional because the period decides which form is due. The walk accepts any mix of
// them, and gstr1Rules then sorts out data against hsn_b2b and hsn_b2c.
const Shape &hsnSection()
{
    static const Shape s{{{"data", Kind::Array, false, &hsnRow()},
                          {"hsn_b2b", Kind::Array, false, &hsnRow()},
                          {"hsn_b2c", Kind::Array, false, &hsnRow()}}};
    return s;
}

// The shape asks only for whole numbers; that totnum, cancel and net_issue agree is tested in
// gstr1Rules.
const Shape &docRange()
{
    static const Shape s{{{"num", Kind::Whole, true},
                          {"from", Kind::Text, true},
                          {"to", Kind::Text, true},
                          {"totnum", Kind::Whole, true},
                          {"cancel", Kind::Whole, true},
                          {"net_issue", Kind::Whole, true}}};
    return s;
}

const Shape &docNature()
{
    static const Shape s{{{"doc_num", Kind::Whole, true}, {"doc_typ", Kind::Text, false}, {"docs", Kind::Array, true, &docRange()}}};
    return s;
}

const Shape &docSection()
{
    static const Shape s{{{"doc_det", Kind::Array, true, &docNature()}}};
    return s;
}

// Only gstin and fp are required, so a return with no supplies passes. The arrays cdnur, exp, at
// and txpd have no child: their elements must be objects, but nothing inside them is checked
// beyond the spelling of numbers.
const Shape &gstr1Root()
{
    static const Shape s{{{"gstin", Kind::Gstin, true},
                          {"fp", Kind::Period, true},
                          {"gt", Kind::Number, false},
                          {"cur_gt", Kind::Number, false},
                          {"version", Kind::Text, false},
                          {"hash", Kind::Text, false},
                          {"b2b", Kind::Array, false, &b2bParty()},
                          {"b2cl", Kind::Array, false, &b2clPlace()},
                          {"b2cs", Kind::Array, false, &b2csRow()},
                          {"cdnr", Kind::Array, false, &cdnrParty()},
                          {"cdnur", Kind::Array, false},
                          {"exp", Kind::Array, false},
                          {"at", Kind::Array, false},
                          {"txpd", Kind::Array, false},
                          {"nil", Kind::Object, false, &nilSection()},
                          {"hsn", Kind::Object, false, &hsnSection()},
                          {"doc_issue", Kind::Object, false, &docSection()}}};
    return s;
}

// A rate of the portal's rate list, written out here rather than taken from
// the program, so that the check stays independent of the writer.
bool knownRate(double rate)
{
    // Rates are compared in hundredths as whole numbers, so that binary fractions do not matter:
    // 0.25 becomes 25 on both sides. A rate with more than two decimals in the list would need a
    // finer scale.
    static const double rates[] = {0, 0.1, 0.25, 1, 1.5, 3, 5, 6, 7.5, 12, 18, 28, 40};
    for (double r : rates)
        if (std::llround(r * 100) == std::llround(rate * 100))
            return true;
    return false;
}

// Heads of a tax line: iamt alone between states, camt and samt within.
void heads(Checker &c, const QJsonObject &o, bool intra, const QString &path)
{
    // Presence counts, not the amount: an intra-state line with an iamt of 0 is still a problem.
    const bool i = o.contains(QLatin1String("iamt")), cs = o.contains(QLatin1String("camt")),
               ss = o.contains(QLatin1String("samt"));
    if (intra && (i || !cs || !ss))
        c.problem(path, QStringLiteral("an intra-state line must carry camt and samt, no iamt"));
    if (!intra && (!i || cs || ss))
        c.problem(path, QStringLiteral("an inter-state line must carry iamt, no camt or samt"));
    // A missing rt reads as 0, which is a known rate, so the gap is reported by the shape walk
    // alone.
    if (!knownRate(o.value(QLatin1String("rt")).toDouble()))
        c.problem(path + QStringLiteral(".rt"), QStringLiteral("%1 is not a GST rate").arg(o.value(QLatin1String("rt")).toDouble()));
}

// Checks the items of one invoice or note, whose place of supply the caller has already turned
// into intra. Elements or members of the wrong type read as empty objects here.
void items(Checker &c, const QJsonArray &itms, bool intra, const QString &path)
{
    if (itms.isEmpty())
        c.problem(path, QStringLiteral("an invoice without items"));
    QSet<qint64> nums;
    for (qsizetype k = 0; k < itms.size(); ++k) {
        const QJsonObject it = itms.at(k).toObject();
        const QJsonObject det = it.value(QLatin1String("itm_det")).toObject();
        const QString at = path + QStringLiteral("[%1]").arg(k);
        heads(c, det, intra, at + QStringLiteral(".itm_det"));
        const qint64 num = qint64(it.value(QLatin1String("num")).toDouble());
        // The item number is derived from the rate: 18 gives 1801, 0.25 gives 26 and 0 gives 1.
        // Rounding keeps a product such as 0.1 x 100 from missing its whole number.
        if (num != qRound64(det.value(QLatin1String("rt")).toDouble() * 100) + 1)
            c.problem(at + QStringLiteral(".num"), QStringLiteral("%1 is not rate x 100 + 1").arg(num));
        // As the number follows from the rate, a repeated number means that lines of one rate were
        // not added up into one item.
        if (nums.contains(num))
            c.problem(at + QStringLiteral(".num"), QStringLiteral("two items of one rate"));
        nums.insert(num);
    }
}

// Tests what a shape cannot express. It also runs on a tree whose shape had problems, which works
// because Qt's JSON getters give an empty value for a member that is absent or of another type.
// The paths it reports start at the section, without the leading "gstr1".
void gstr1Rules(Checker &c, const QJsonObject &root)
{
    // A GSTIN begins with the two digits of its state, in the same form as pos, so comparing the
    // two texts tells supplies within the state from those between states.
    const QString state = root.value(QLatin1String("gstin")).toString().left(2);
    // Shared by b2b and b2cl, so one invoice number used in both sections is caught.
    QSet<QString> invoiceNumbers;
    auto number = [&](const QString &n, const QString &path) {
        if (!Gstr1Filing::ValidDocumentNumber(n))
            c.problem(path, QStringLiteral("\"%1\" is not 1 to 16 letters, digits, - or /").arg(n));
        // Upper case on both sides makes "inv-1" and "INV-1" the same number.
        if (invoiceNumbers.contains(n.toUpper()))
            c.problem(path, QStringLiteral("\"%1\" is filed twice").arg(n));
        invoiceNumbers.insert(n.toUpper());
    };
    const QJsonArray b2b = root.value(QLatin1String("b2b")).toArray();
    for (qsizetype p = 0; p < b2b.size(); ++p) {
        const QJsonArray inv = b2b.at(p).toObject().value(QLatin1String("inv")).toArray();
        for (qsizetype i = 0; i < inv.size(); ++i) {
            const QJsonObject o = inv.at(i).toObject();
            const QString at = QStringLiteral("b2b[%1].inv[%2]").arg(p).arg(i);
            number(o.value(QLatin1String("inum")).toString(), at + QStringLiteral(".inum"));
            items(c, o.value(QLatin1String("itms")).toArray(), o.value(QLatin1String("pos")).toString() == state,
                  at + QStringLiteral(".itms"));
        }
    }
    const QJsonArray b2cl = root.value(QLatin1String("b2cl")).toArray();
    for (qsizetype p = 0; p < b2cl.size(); ++p) {
        const QJsonObject place = b2cl.at(p).toObject();
        // The place is reported once for the group; its invoices are still checked below.
        if (place.value(QLatin1String("pos")).toString() == state)
            c.problem(QStringLiteral("b2cl[%1].pos").arg(p), QStringLiteral("B2C large is for supplies between states"));
        const QJsonArray inv = place.value(QLatin1String("inv")).toArray();
        for (qsizetype i = 0; i < inv.size(); ++i) {
            const QJsonObject o = inv.at(i).toObject();
            const QString at = QStringLiteral("b2cl[%1].inv[%2]").arg(p).arg(i);
            number(o.value(QLatin1String("inum")).toString(), at + QStringLiteral(".inum"));
            // Always inter-state here, whatever pos says, so these items must carry iamt alone.
            items(c, o.value(QLatin1String("itms")).toArray(), false, at + QStringLiteral(".itms"));
        }
    }
    const QJsonArray b2cs = root.value(QLatin1String("b2cs")).toArray();
    // Holds place and rate, for example "29|18". The file must have one summed row for each such
    // pair.
    QSet<QString> b2csKeys;
    for (qsizetype i = 0; i < b2cs.size(); ++i) {
        const QJsonObject o = b2cs.at(i).toObject();
        const QString at = QStringLiteral("b2cs[%1]").arg(i);
        const bool intra = o.value(QLatin1String("pos")).toString() == state;
        // Compares two yes-or-no answers: sply_ty must be INTRA exactly when pos is the filer's
        // own state. A missing sply_ty counts as not INTRA.
        if ((o.value(QLatin1String("sply_ty")).toString() == QLatin1String("INTRA")) != intra)
            c.problem(at + QStringLiteral(".sply_ty"), QStringLiteral("does not match the place of supply"));
        heads(c, o, intra, at);
        const QString key = o.value(QLatin1String("pos")).toString() + QLatin1Char('|') +
                            QString::number(o.value(QLatin1String("rt")).toDouble());
        if (b2csKeys.contains(key))
            c.problem(at, QStringLiteral("a second row of one place and rate"));
        b2csKeys.insert(key);
    }
    // Kept apart from invoiceNumbers, so a note may bear the same number as an invoice but not
    // that of another note.
    QSet<QString> noteNumbers;
    const QJsonArray cdnr = root.value(QLatin1String("cdnr")).toArray();
    for (qsizetype p = 0; p < cdnr.size(); ++p) {
        const QJsonArray nt = cdnr.at(p).toObject().value(QLatin1String("nt")).toArray();
        for (qsizetype i = 0; i < nt.size(); ++i) {
            const QJsonObject o = nt.at(i).toObject();
            const QString at = QStringLiteral("cdnr[%1].nt[%2]").arg(p).arg(i);
            const QString n = o.value(QLatin1String("nt_num")).toString();
            if (!Gstr1Filing::ValidDocumentNumber(n) || noteNumbers.contains(n.toUpper()))
                c.problem(at + QStringLiteral(".nt_num"), QStringLiteral("\"%1\" is not a valid note number or is filed twice").arg(n));
            noteNumbers.insert(n.toUpper());
            items(c, o.value(QLatin1String("itms")).toArray(), o.value(QLatin1String("pos")).toString() == state,
                  at + QStringLiteral(".itms"));
            // Adds one problem for each item below zero, under the note's path. A taxable value of
            // 0 passes.
            for (const QJsonValue &it : o.value(QLatin1String("itms")).toArray())
                if (it.toObject().value(QLatin1String("itm_det")).toObject().value(QLatin1String("txval")).toDouble() < 0)
                    c.problem(at, QStringLiteral("a note's amounts are written positive"));
        }
    }
    if (root.contains(QLatin1String("nil"))) {
        const QJsonArray inv = root.value(QLatin1String("nil")).toObject().value(QLatin1String("inv")).toArray();
        QSet<QString> kinds;
        for (const QJsonValue &v : inv)
            kinds.insert(v.toObject().value(QLatin1String("sply_ty")).toString());
        // The set keeps each kind once, so it is smaller than the array when a kind repeats: rows
        // INTRB2B, INTRB2B and INTRAB2C give 2 against 3.
        if (kinds.size() != inv.size())
            c.problem(QStringLiteral("nil.inv"), QStringLiteral("a kind of supply given twice"));
    }
    if (root.contains(QLatin1String("hsn"))) {
        const QJsonObject hsn = root.value(QLatin1String("hsn")).toObject();
        // Decided by the last day of the period, so a quarter from April to June 2025 is judged as
        // June.
        const bool split = Gstr1Filing::SplitHsn(c.to);
        if (split && hsn.contains(QLatin1String("data")))
            c.problem(QStringLiteral("hsn.data"), QStringLiteral("from the return of May 2025 the summary is split"));
        if (!split && (hsn.contains(QLatin1String("hsn_b2b")) || hsn.contains(QLatin1String("hsn_b2c"))))
            c.problem(QStringLiteral("hsn"), QStringLiteral("before the return of May 2025 the summary is one list"));
        // Takes each list the section holds, one or two, and treats it by itself: the running
        // number starts at 1 again in each.
        for (const QString &half : hsn.keys()) {
            const QJsonArray rows = hsn.value(half).toArray();
            // Lives inside the loop on purpose: the same code, unit and rate may stand once in
            // hsn_b2b and once in hsn_b2c.
            QSet<QString> codes;
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QJsonObject o = rows.at(i).toObject();
                const QString at = QStringLiteral("hsn.%1[%2]").arg(half).arg(i);
                if (o.value(QLatin1String("num")).toDouble() != double(i + 1))
                    c.problem(at + QStringLiteral(".num"), QStringLiteral("not the running number %1").arg(i + 1));
                const QString code = o.value(QLatin1String("hsn_sc")).toString();
                static const QRegularExpression re(QStringLiteral("^[0-9]{4,8}$"));
                if (!re.match(code).hasMatch())
                    c.problem(at + QStringLiteral(".hsn_sc"), QStringLiteral("\"%1\" is not 4 to 8 digits").arg(code));
                const QString uqc = o.value(QLatin1String("uqc")).toString();
                // Codes that begin with 99 are services, which have no quantity. "998314" with uqc
                // "NOS" is a problem even if qty is 0.
                if (code.startsWith(QLatin1String("99")) &&
                    (uqc != QLatin1String("NA") || o.value(QLatin1String("qty")).toDouble() != 0))
                    c.problem(at, QStringLiteral("a service code carries uqc NA and qty 0"));
                if (!knownRate(o.value(QLatin1String("rt")).toDouble()))
                    c.problem(at + QStringLiteral(".rt"), QStringLiteral("not a GST rate"));
                // The unit is part of the key, so goods of one code sold by weight and by piece
                // take two rows.
                const QString key = code + QLatin1Char('|') + uqc + QLatin1Char('|') +
                                    QString::number(o.value(QLatin1String("rt")).toDouble());
                // Repeats count as a problem only in the split form; in the single list they are
                // accepted.
                if (split && codes.contains(key))
                    c.problem(at, QStringLiteral("a second row of one code, unit and rate"));
                codes.insert(key);
            }
        }
    }
    // Without doc_issue this chain ends in an empty array, and the loop below does nothing.
    const QJsonArray natures =
        root.value(QLatin1String("doc_issue")).toObject().value(QLatin1String("doc_det")).toArray();
    QSet<int> seen;
    for (qsizetype i = 0; i < natures.size(); ++i) {
        const QJsonObject n = natures.at(i).toObject();
        // toInt gives 0 for an absent or fractional value, which the lower bound then refuses.
        const int docNum = n.value(QLatin1String("doc_num")).toInt();
        const QString at = QStringLiteral("doc_issue.doc_det[%1]").arg(i);
        if (docNum < 1 || docNum > 12)
            c.problem(at + QStringLiteral(".doc_num"), QStringLiteral("%1 is no nature of document").arg(docNum));
        if (seen.contains(docNum))
            c.problem(at, QStringLiteral("a nature of document given twice"));
        seen.insert(docNum);
        const QJsonArray docs = n.value(QLatin1String("docs")).toArray();
        for (qsizetype k = 0; k < docs.size(); ++k) {
            const QJsonObject d = docs.at(k).toObject();
            const QString r = at + QStringLiteral(".docs[%1]").arg(k);
            // Ranges are numbered from 1 within each nature of document, not through the whole
            // section.
            if (d.value(QLatin1String("num")).toInt() != k + 1)
                c.problem(r + QStringLiteral(".num"), QStringLiteral("not the running number %1").arg(k + 1));
            // For example, 100 numbers with 3 cancelled must show a net_issue of 97.
            if (d.value(QLatin1String("net_issue")).toInt() !=
                d.value(QLatin1String("totnum")).toInt() - d.value(QLatin1String("cancel")).toInt())
                c.problem(r, QStringLiteral("net_issue is not totnum less cancel"));
            if (d.value(QLatin1String("from")).toString().isEmpty() || d.value(QLatin1String("to")).toString().isEmpty())
                c.problem(r, QStringLiteral("a range without its first or last number"));
        }
    }
}

// ---- GSTR-3B ----

const Shape &fiveAmounts()
{
    // Only txval is required. gstr3bRules reads an absent tax head as 0, so leaving it out and
    // writing 0 count the same.
    static const Shape s{{{"txval", Kind::Number, true},
                          {"iamt", Kind::Number, false},
                          {"camt", Kind::Number, false},
                          {"samt", Kind::Number, false},
                          {"csamt", Kind::Number, false}}};
    return s;
}

// Here each head must be written, even when it is 0, unlike fiveAmounts.
const Shape &fourAmounts()
{
    static const Shape s{{{"iamt", Kind::Number, true},
                          {"camt", Kind::Number, true},
                          {"samt", Kind::Number, true},
                          {"csamt", Kind::Number, true}}};
    return s;
}

const Shape &typedFour()
{
    // ty has no list of allowed texts, because the rows expected differ between the lists of
    // itc_elg; gstr3bRules compares them.
    static const Shape s{{{"ty", Kind::Text, true},
                          {"iamt", Kind::Number, true},
                          {"camt", Kind::Number, true},
                          {"samt", Kind::Number, true},
                          {"csamt", Kind::Number, true}}};
    return s;
}

const Shape &supDetails()
{
    static const Shape s{{{"osup_det", Kind::Object, true, &fiveAmounts()},
                          {"osup_zero", Kind::Object, true, &fiveAmounts()},
                          {"osup_nil_exmp", Kind::Object, true, &fiveAmounts()},
                          {"isup_rev", Kind::Object, true, &fiveAmounts()},
                          {"osup_nongst", Kind::Object, true, &fiveAmounts()}}};
    return s;
}

const Shape &itcElg()
{
    static const Shape s{{{"itc_avl", Kind::Array, true, &typedFour()},
                          {"itc_rev", Kind::Array, true, &typedFour()},
                          {"itc_net", Kind::Object, true, &fourAmounts()},
                          {"itc_inelg", Kind::Array, true, &typedFour()}}};
    return s;
}

const Shape &inwardRow()
{
    static const Shape s{{{"ty", Kind::Text, true, nullptr, {"GST", "NONGST"}},
                          {"inter", Kind::Number, true},
                          {"intra", Kind::Number, true}}};
    return s;
}

const Shape &inwardSup()
{
    static const Shape s{{{"isup_details", Kind::Array, true, &inwardRow()}}};
    return s;
}

const Shape &lateFee()
{
    static const Shape s{{{"cgst_amt", Kind::Number, false}, {"sgst_amt", Kind::Number, false}}};
    return s;
}

const Shape &interest()
{
    static const Shape s{{{"intr_details", Kind::Object, true, &fourAmounts()},
                          {"ltfee_details", Kind::Object, false, &lateFee()}}};
    return s;
}

const Shape &placeRow()
{
    static const Shape s{{{"pos", Kind::Pos, true}, {"txval", Kind::Number, true}, {"iamt", Kind::Number, true}}};
    return s;
}

// The three lists must be present but may be empty, which is how a return without such supplies
// passes.
const Shape &interSup()
{
    static const Shape s{{{"unreg_details", Kind::Array, true, &placeRow()},
                          {"comp_details", Kind::Array, true, &placeRow()},
                          {"uin_details", Kind::Array, true, &placeRow()}}};
    return s;
}

// Table 3.1.1: the supplies through e-commerce operators.
const Shape &ecoDetails()
{
    static const Shape s{{{"eco_sup", Kind::Object, false, &fiveAmounts()},
                          {"eco_reg_sup", Kind::Object, false, &fiveAmounts()}}};
    return s;
}

// Apart from eco_dtls each section is required, where GSTR-1 may leave its sections out.
const Shape &gstr3bRoot()
{
    static const Shape s{{{"gstin", Kind::Gstin, true},
                          {"ret_period", Kind::Period, true},
                          {"sup_details", Kind::Object, true, &supDetails()},
                          {"eco_dtls", Kind::Object, false, &ecoDetails()},
                          {"inter_sup", Kind::Object, true, &interSup()},
                          {"itc_elg", Kind::Object, true, &itcElg()},
                          {"inward_sup", Kind::Object, true, &inwardSup()},
                          {"intr_ltfee", Kind::Object, true, &interest()}}};
    return s;
}

// Gives an amount in hundredths as a whole number. Doubles hold whole numbers of this size
// exactly, so sums can be compared with == and !=: 0.1 + 0.2 differs from 0.3, but 10 + 20 is 30.
double paise(double v)
{
    return std::round(v * 100);
}

// Tests the totals and fixed rows of GSTR-3B. Absent amounts read as 0, and gaps in the structure
// are left to the shape walk, which has run before.
void gstr3bRules(Checker &c, const QJsonObject &root)
{
    const QJsonObject sup = root.value(QLatin1String("sup_details")).toObject();
    // Zero-rated supplies carry IGST alone; nil, exempt and non-GST no tax.
    const QJsonObject zero = sup.value(QLatin1String("osup_zero")).toObject();
    for (const char *head : {"camt", "samt"})
        if (zero.value(QLatin1String(head)).toDouble() != 0)
            c.problem(QStringLiteral("sup_details.osup_zero.") + QLatin1String(head), QStringLiteral("zero-rated supplies carry no CGST or SGST"));
    for (const char *part : {"osup_nil_exmp", "osup_nongst"})
        for (const char *head : {"iamt", "camt", "samt", "csamt"})
            if (sup.value(QLatin1String(part)).toObject().value(QLatin1String(head)).toDouble() != 0)
                c.problem(QStringLiteral("sup_details.%1.%2").arg(QLatin1String(part), QLatin1String(head)),
                          QStringLiteral("untaxed supplies carry no tax"));

    const QJsonObject itc = root.value(QLatin1String("itc_elg")).toObject();
    // Compares the ty texts as an ordered list, so a row that is missing, extra, repeated or out
    // of order is a problem. The message shows both lists.
    auto types = [&](const char *list, const QStringList &expected) {
        QStringList got;
        for (const QJsonValue &v : itc.value(QLatin1String(list)).toArray())
            got << v.toObject().value(QLatin1String("ty")).toString();
        if (got != expected)
            c.problem(QStringLiteral("itc_elg.") + QLatin1String(list),
                      QStringLiteral("rows %1, the portal takes %2").arg(got.join(QLatin1Char(',')), expected.join(QLatin1Char(','))));
    };
    types("itc_avl", {"IMPG", "IMPS", "ISRC", "ISD", "OTH"});
    types("itc_rev", {"RUL", "OTH"});
    types("itc_inelg", {"RUL", "OTH"});
    // The net credit is the available less the reversed, head by head.
    const QJsonObject net = itc.value(QLatin1String("itc_net")).toObject();
    for (const char *head : {"iamt", "camt", "samt", "csamt"}) {
        // Whole hundredths throughout. Credits of 100.10 and 50.20 less a reversal of 20.30 give
        // 10010 + 5020 - 2030 = 13000, so itc_net must hold 130.00.
        double sum = 0;
        for (const QJsonValue &v : itc.value(QLatin1String("itc_avl")).toArray())
            sum += paise(v.toObject().value(QLatin1String(head)).toDouble());
        for (const QJsonValue &v : itc.value(QLatin1String("itc_rev")).toArray())
            sum -= paise(v.toObject().value(QLatin1String(head)).toDouble());
        // An exact comparison with no tolerance: a difference of one paisa is reported.
        if (sum != paise(net.value(QLatin1String(head)).toDouble()))
            c.problem(QStringLiteral("itc_elg.itc_net.") + QLatin1String(head), QStringLiteral("is not 4(A) less 4(B)"));
    }
    QStringList inward;
    for (const QJsonValue &v : root.value(QLatin1String("inward_sup")).toObject().value(QLatin1String("isup_details")).toArray())
        inward << v.toObject().value(QLatin1String("ty")).toString();
    // Order counts here as well: NONGST before GST is refused.
    if (inward != QStringList{"GST", "NONGST"})
        c.problem(QStringLiteral("inward_sup.isup_details"), QStringLiteral("rows %1, the portal takes GST,NONGST").arg(inward.join(QLatin1Char(','))));
    // Table 3.2 lists supplies between states: never the company's own state.
    const QString state = root.value(QLatin1String("gstin")).toString().left(2);
    const QJsonObject inter = root.value(QLatin1String("inter_sup")).toObject();
    // Table 3.2 is a part of 3.1(a) and 3.1.1(i): the portal refuses a file
    // whose integrated tax of a kind of buyer, or of all three, is more.
    const double limit = paise(sup.value(QLatin1String("osup_det")).toObject().value(QLatin1String("iamt")).toDouble()) +
                         paise(root.value(QLatin1String("eco_dtls"))
                                   .toObject()
                                   .value(QLatin1String("eco_sup"))
                                   .toObject()
                                   .value(QLatin1String("iamt"))
                                   .toDouble());
    // Needed beside the sum of each list: with a limit of 100, two lists of 60 each pass alone,
    // but together they make 120.
    double allKinds = 0;
    for (const QString &list : inter.keys()) {
        // Begins anew for each list, so a place may appear under several kinds of buyer but once
        // in each.
        QSet<QString> places;
        double igst = 0;
        const QJsonArray rows = inter.value(list).toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QString pos = rows.at(i).toObject().value(QLatin1String("pos")).toString();
            const QString at = QStringLiteral("inter_sup.%1[%2].pos").arg(list).arg(i);
            if (pos == state)
                c.problem(at, QStringLiteral("the company's own state"));
            if (places.contains(pos))
                c.problem(at, QStringLiteral("a place given twice"));
            places.insert(pos);
            igst += paise(rows.at(i).toObject().value(QLatin1String("iamt")).toDouble());
        }
        // Reaching the limit exactly is allowed. Both sums are in hundredths and are divided by
        // 100 only for the message.
        if (igst > limit)
            c.problem(QStringLiteral("inter_sup.") + list,
                      QStringLiteral("integrated tax %1 is more than 3.1(a) and 3.1.1(i) hold (%2)")
                          .arg(igst / 100, 0, 'f', 2)
                          .arg(limit / 100, 0, 'f', 2));
        allKinds += igst;
    }
    if (allKinds > limit)
        c.problem(QStringLiteral("inter_sup"), QStringLiteral("integrated tax %1 of all kinds is more than 3.1(a) and "
                                                              "3.1.1(i) hold (%2)")
                                                   .arg(allKinds / 100, 0, 'f', 2)
                                                   .arg(limit / 100, 0, 'f', 2));
}

// Turns the bytes into the root object and adds to problems on failure. The callers take an empty
// list to mean success, so the list must be empty when it is passed in.
QJsonObject parse(const QByteArray &bytes, QStringList &problems)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        problems << QStringLiteral("not JSON: ") + error.errorString() + QStringLiteral(" at %1").arg(error.offset);
        return {};
    }
    // An array such as [1] is good JSON and gets past the test above; object() then returns an
    // empty object, and the problem added here stops the caller.
    if (!doc.isObject())
        problems << QStringLiteral("the file is not one object");
    return doc.object();
}

}  // namespace layout_detail

using namespace layout_detail;

// Works on the bytes because parsing loses the spelling: 1e3 and 1000 become the same double. It
// expects bytes that have already parsed as JSON, and finds numbers by their first character
// outside strings.
QStringList NumberProblems(const QByteArray &bytes)
{
    // Takes 1500, -20.5 and 0.25, and refuses 1e3, 12.345 and 007.
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]{1,2})?$"));
    QStringList problems;
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char ch = bytes.at(i);
        if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string. Without this the text after it would be scanned as numbers.
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
            continue;
        }
        // Strings must be passed over, or dates such as "01-04-2025" and GSTINs would be read as
        // numbers.
        if (ch == '"') {
            inString = true;
            continue;
        }
        if (ch == '-' || ch == '+' || (ch >= '0' && ch <= '9')) {
            // Takes in any character a number may hold, so that a malformed one is reported whole
            // and once, not in pieces.
            qsizetype end = i;
            while (end < bytes.size() && QByteArrayView("+-.eE0123456789").contains(bytes.at(end)))
                ++end;
            const QString token = QString::fromLatin1(bytes.mid(i, end - i));
            if (!plain.match(token).hasMatch())
                problems << QStringLiteral("number %1 at byte %2 is not a plain amount with two decimals at most").arg(token).arg(i);
            // Stops one short because the loop adds 1: a token of four bytes at 10 has end 14, i
            // becomes 13, and the scan goes on at 14.
            i = end - 1;
        }
    }
    return problems;
}

// The caller gives the first and last day of the period, so this also tests that fp and the
// document dates fit the period meant.
QStringList Gstr1Problems(const QByteArray &bytes, const QDate &from, const QDate &to)
{
    Checker c{from, to, {}};
    const QJsonObject root = parse(bytes, c.problems);
    // Stops here because the root is then empty, and the walk would add gstin and fp as missing to
    // a file that was never read.
    if (!c.problems.isEmpty())
        return c.problems;
    c.object(root, gstr1Root(), QStringLiteral("gstr1"));
    gstr1Rules(c, root);
    return c.problems + NumberProblems(bytes);
}

// Same order of passes as Gstr1Problems. The GSTR-3B tables have no Date field, so the result
// depends on to, through ret_period, and not on from.
QStringList Gstr3bProblems(const QByteArray &bytes, const QDate &from, const QDate &to)
{
    Checker c{from, to, {}};
    const QJsonObject root = parse(bytes, c.problems);
    if (!c.problems.isEmpty())
        return c.problems;
    c.object(root, gstr3bRoot(), QStringLiteral("gstr3b"));
    gstr3bRules(c, root);
    return c.problems + NumberProblems(bytes);
}

// For callers that have only the file. Since the period is taken from the file, the test of fp or
// ret_period against it cannot show a wrong month; that needs one of the two functions above with
// known dates.
QStringList ReturnFileProblems(const QByteArray &bytes)
{
    // A parse error is not reported here: it gives an empty object, and so ends in the message
    // about the missing period.
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    // fp stands only in the GSTR-1 root, so its presence picks the return; any other object is
    // taken for GSTR-3B.
    const bool gstr1 = o.contains(QStringLiteral("fp"));
    const QString period = o.value(gstr1 ? QStringLiteral("fp") : QStringLiteral("ret_period")).toString();
    // The day is put in front to make a full date: "062025" becomes "01062025", the first of June
    // 2025.
    const QDate month = QDate::fromString(QStringLiteral("01") + period, QStringLiteral("ddMMyyyy"));
    if (!month.isValid())
        return {QStringLiteral("no period of the return (\"%1\")").arg(period)};
    const QDate to(month.year(), month.month(), month.daysInMonth());
    // Goes back to the first month of the calendar quarter, because fp names the last month alone.
    // June gives 6 - 5 % 3 = 4, so April; May gives 5 - 4 % 3 = 4; April stays 4. For a return of
    // May, documents of April therefore pass here.
    const QDate from = QDate(to.year(), to.month() - (to.month() - 1) % 3, 1);
    return gstr1 ? Gstr1Problems(bytes, from, to) : Gstr3bProblems(bytes, from, to);
}

// Saves a copy of a written return under the test's name and returns its problems. If the file
// cannot be read, that is the only problem returned and no copy is made.
QStringList KeepReturnFile(const QString &path, const QString &name)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1 could not be read").arg(path)};
    const QByteArray bytes = f.readAll();
    const QString dir = TestOutputDir() + QStringLiteral("/gst");
    QDir().mkpath(dir);
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // GoogleTest gives no current test outside a running one, as in the set-up of a whole suite;
    // the copy is then named "file".
    const QString test = info ? QString::fromLatin1(info->name()) : QStringLiteral("file");
    // A given name must bring its own extension: a test Files with "june.json" writes
    // Files_june.json, and with no name Files.json. Two calls in one test need different names, or
    // the second copy replaces the first.
    const QString target = dir + QLatin1Char('/') + test + (name.isEmpty() ? QStringLiteral(".json") : QLatin1Char('_') + name);
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first or it would
    // stay in place.
    QFile::remove(target);
    QFile::copy(path, target);
    // Checks the bytes read above, not the copy, so the result does not depend on whether the copy
    // was written.
    return ReturnFileProblems(bytes);
}

}  // namespace portal_layout
