/*
 * Checks the company's GSTIN and the tax rates stored in VAT, and turns what it finds into text or
 * an exception. Problems joins the results of OwnGstinProblem and RateProblems, Refusal puts a
 * heading on them, and Require throws them as Refused, which ShowFailure tells apart from other
 * exceptions. An empty text or list means that nothing was found, and Refusal and Require rely on
 * that to do nothing.
 */
#include "gst/PortalCheck.h"

#include <QtSql/QSqlQuery>
#include <cmath>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/Gstin.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"

namespace PortalCheck {

namespace PortalCheckParts {

// Rates are compared in hundredths of a per cent, so a stored 18.000000001
// is 18 and 12.5 is never taken for 12.
qint64 hundredths(double rate)
{
    return std::llround(rate * 100.0);
}

QString billLabel(const QVariant &kind, const QVariant &number, const QVariant &vchNo, const QVariant &date)
{
    // The bill number comes first and the voucher number stands in when it is blank: kind Sale
    // with no bill number and voucher 7 gives "Sale 7". An invalid date only drops the "of" part.
    QString no = number.toString().trimmed();
    if (no.isEmpty())
        no = vchNo.toString().trimmed();
    QString label = kind.toString();
    if (!no.isEmpty())
        label += QLatin1Char(' ') + no;
    const QDate d = DbValue::fromStoredDate(date);
    if (d.isValid())
        label += QStringLiteral(" of ") + FormatDMY(d);
    return label;
}

}  // namespace PortalCheckParts

Refused::Refused(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

const QList<double> &Rates()
{
    static const QList<double> rates{0, 0.1, 0.25, 1, 1.5, 3, 5, 6, 7.5, 12, 18, 28, 40};
    return rates;
}

bool PortalRate(double rate)
{
    using namespace PortalCheckParts;
    for (double r : Rates())
        if (hundredths(r) == hundredths(rate))
            return true;
    return false;
}

QString OwnGstinProblem(const QString &gstin)
{
    const QString g = gstin.trimmed().toUpper();
    if (g.isEmpty())
        return QStringLiteral("The company has no GSTIN: set it in the company's details.");
    // The test runs on the trimmed upper-case form, so small letters in the stored GSTIN are not a
    // reason for refusal.
    if (!Gstin::WellFormed(g))
        return QStringLiteral("The company's GSTIN \"%1\" is not valid (15 characters with the check character): "
                              "set it in the company's details.")
            .arg(g);
    return {};
}

QStringList RateProblems(const Db &db, const QDate &from, const QDate &to, Supplies supplies)
{
    using namespace PortalCheckParts;
    // Whole numbers from Rates alone (0,10,25,100 and so on), so the list goes into the SQL text
    // and needs no bound values.
    QString allowed;
    for (double r : Rates())
        allowed += (allowed.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(hundredths(r));
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    // The day values enter the list before InFilter is handed it, matching the WHERE clause, where
    // %3 stands before %2. Keep both orders alike.
    QVariantList params = days.values;
    QString kinds;
    if (supplies != Supplies::All)
        kinds = QStringLiteral(" AND ") +
                GstKinds::InFilter(QStringLiteral("TransactionType"),
                                   supplies == Supplies::Outward ? GstKinds::OutwardKinds() : GstKinds::InwardKinds(),
                                   params);
    // Sorting by rate first is what lets the loop below group in one pass. A null rate reads as 0,
    // which is in the list, so such a row is not reported.
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(IGSTPercentage,0), TransactionType, PurchaseBillNo, VchNo, "
                                          "EntryDate FROM VAT WHERE %3 AND "
                                          "CAST(round(coalesce(IGSTPercentage,0) * 100) AS INTEGER) NOT IN (%1)%2 "
                                          "ORDER BY 1, EntryDate, VoucherID, rowid")
                               .arg(allowed, kinds, days.condition),
                           params);
    QStringList out;
    // No row can have rate 0 here, so the first row always calls flush, which does nothing while
    // bills is empty.
    qint64 rate = 0;
    QStringList bills;
    auto flush = [&] {
        if (!bills.isEmpty())
            out << PlainNumber(double(rate) / 100.0) + QStringLiteral(" %: ") + NamesText(bills);
        bills.clear();
    };
    while (q.next()) {
        const qint64 r = hundredths(q.value(0).toDouble());
        // The finished group must be written before rate changes, since flush prints rate: at 1250
        // followed by 1300 it writes the "12.5 %" line first.
        if (r != rate)
            flush();
        rate = r;
        bills << billLabel(q.value(1), q.value(2), q.value(3), q.value(4));
    }
    // The last group has no later row to trigger its line.
    flush();
    return out;
}

QString Problems(const Db &db, const QDate &from, const QDate &to, const QString &gstin, Supplies supplies)
{
    QStringList out;
    const QString own = OwnGstinProblem(gstin);
    if (!own.isEmpty())
        out << own;
    const QStringList rates = RateProblems(db, from, to, supplies);
    if (!rates.isEmpty()) {
        QStringList portal;
        for (double r : Rates())
            portal << PlainNumber(r);
        out << QStringLiteral("These bills carry a GST rate the portal does not take (it takes %1 %): give their "
                              "items a rate of the portal.\r")
                       .arg(portal.join(QStringLiteral(", "))) +
                   rates.join(QLatin1Char('\r'));
    }
    return out.join(QStringLiteral("\r\r"));
}

QString Refusal(const QString &what, const QDate &from, const QDate &to, const QString &problems)
{
    if (problems.isEmpty())
        return {};
    return QStringLiteral("The %1 of %2 to %3 was not written, as the portal would refuse it.\r\r")
               .arg(what, FormatDMY(from), FormatDMY(to)) +
           problems;
}

void Require(const QString &what, const Db &db, const QDate &from, const QDate &to, const QString &gstin,
             Supplies supplies)
{
    const QString why = Refusal(what, from, to, Problems(db, from, to, gstin, supplies));
    if (!why.isEmpty())
        throw Refused(why);
}

void ShowFailure(const std::exception &e)
{
    // The pointer cast gives null for other exceptions instead of throwing. Callers must catch by
    // reference, as a copy into std::exception would lose the Refused part.
    if (const auto *refused = dynamic_cast<const Refused *>(&e))
        MsgBox::Show(refused->text(), MsgBox::vbExclamation);
    else
        ::ShowError(e);
}

QString NamesText(QStringList names, const QString &separator)
{
    names.removeDuplicates();
    // Counted after duplicates are gone, so a bill with several tax rows counts once: 13 different
    // names give ten and "and 3 more".
    const qsizetype more = names.size() - 10;
    if (more > 0) {
        names = names.mid(0, 10);
        names << QStringLiteral("and %1 more").arg(more);
    }
    return names.join(separator);
}

}  // namespace PortalCheck
