#pragma once
// The register of one quick or simple kind over a period: its heading and
// the kind it lists, F9 between a quick kind and its simple twin, the eleven
// search boxes (each a prefix of its column read as text, numbers in their
// plain form, typed wildcards keep their meaning; an empty box adds no
// condition), the list, its totals and the print staging of the list.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <vector>

#include "vouchers/QuickVoucherDraft.h"

class Db;

namespace QuickRegister {

// "QUICK PAYMENT REGISTER" -> "Quick Payment"; empty for another heading.
QString KindOfHeading(const QString &heading);
// F9: quick <-> simple twin; another heading stays.
QString ToggledHeading(const QString &heading);

struct Query {
    QString kind;
    QDate from, to;
    QString paymentMode, party, group, chequeNo, bank, slipNo, remarks, agent;
    QString amount, discount, cash;
};

struct Row {
    qint64 voucherId = 0;
    QString date, mode, vchNo, party, chequeNo, chequeDate, bank, total, discount, cash, remarks, agent;
    qint64 partyId = 0;
};
std::vector<Row> Load(const Db &db, const Query &query);

using Totals = QuickVoucher::DayTotals;
Totals TotalsOf(const std::vector<Row> &rows);

// Stages the list as shown, with the heading and each party's area, GSTIN
// and Aadhaar number.
void Stage(const Db &catalog, const Db &company, const std::vector<Row> &rows, const QString &heading);

}  // namespace QuickRegister
