#include "common/modDates.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"

QString FormatDMY(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // Written digit by digit: long lists and statements write a date per row.
    const int y = date.year();
    if (y < 0 || y > 9999)
        return QLocale::c().toString(date, QStringLiteral("dd-MM-yyyy"));
    const int d = date.day(), m = date.month();
    const QChar out[10] = {QChar(u'0' + d / 10), QChar(u'0' + d % 10), QChar(u'-'), QChar(u'0' + m / 10),
                           QChar(u'0' + m % 10), QChar(u'-'), QChar(u'0' + y / 1000), QChar(u'0' + y / 100 % 10),
                           QChar(u'0' + y / 10 % 10), QChar(u'0' + y % 10)};
    return QString(out, 10);
}

QString FormatShortDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yy"));
}

int ExpandTwoDigitYear(int yy)
{
    return yy < 30 ? 2000 + yy : 1900 + yy;
}

namespace {

int monthFromName(const QString &word)
{
    static const char *const names[] = {"january", "february", "march",     "april",   "may",      "june",
                                        "july",    "august",   "september", "october", "november", "december"};
    const QString w = word.toLower();
    if (w.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i) {
        const QString full = QString::fromLatin1(names[i]);
        if (w == full || w == full.left(3) || (w.size() >= 3 && full.startsWith(w)))
            return i + 1;
    }
    return 0;
}

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int yearFromToken(const QString &t)
{
    const int v = t.toInt();
    if (t.size() <= 2)
        return ExpandTwoDigitYear(v);
    return v;
}

}  // namespace

QDate ParseUserDate(const QString &input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return QDate();
    // Cut into runs of digits and runs of letters; the separators between them
    // may be '-', '/', '.', ',' or blanks. Anything else is not a date.
    QStringList tokens;
    QString cur;
    int curKind = 0;  // 1 digits, 2 letters
    auto flush = [&]() {
        if (!cur.isEmpty())
            tokens << cur;
        cur.clear();
        curKind = 0;
    };
    for (QChar c : text) {
        int kind = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            kind = 1;
        else if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            kind = 2;
        if (kind == 0) {
            if (c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char(',') ||
                c == QLatin1Char(' '))
                flush();
            else
                return QDate();
            continue;
        }
        if (curKind != 0 && curKind != kind)
            flush();
        cur += c;
        curKind = kind;
    }
    flush();
    if (tokens.size() < 2 || tokens.size() > 3)
        return QDate();
    for (const QString &t : tokens)
        if (allDigits(t) && t.size() > 4)
            return QDate();

    const int currentYear = Clock::today().year();
    int day = 0, month = 0, year = 0;
    if (tokens.size() == 3 && allDigits(tokens[0]) && tokens[0].size() == 4) {
        // ISO order: year, month, day.
        if (!allDigits(tokens[1]) || !allDigits(tokens[2]))
            return QDate();
        year = tokens[0].toInt();
        month = tokens[1].toInt();
        day = tokens[2].toInt();
    } else if (!allDigits(tokens[0])) {
        // Month name first: "Mar 12 2026", "Mar 12".
        month = monthFromName(tokens[0]);
        if (month == 0 || !allDigits(tokens[1]) || tokens[1].size() > 2)
            return QDate();
        day = tokens[1].toInt();
        if (tokens.size() == 3) {
            if (!allDigits(tokens[2]))
                return QDate();
            year = yearFromToken(tokens[2]);
        } else {
            year = currentYear;
        }
    } else {
        if (tokens[0].size() > 2)
            return QDate();
        day = tokens[0].toInt();
        if (allDigits(tokens[1])) {
            if (tokens[1].size() > 2)
                return QDate();
            month = tokens[1].toInt();
        } else {
            month = monthFromName(tokens[1]);
            if (month == 0)
                return QDate();
        }
        if (tokens.size() == 3) {
            if (!allDigits(tokens[2]))
                return QDate();
            year = yearFromToken(tokens[2]);
        } else {
            year = currentYear;
        }
    }
    if (year < 100 || year > 9999)
        return QDate();
    const QDate d(year, month, day);
    return d.isValid() ? d : QDate();
}

// ---- Financial year and freeze checks ----

bool IsDateInFinancialYear(const QDate &date)
{
    if (gFYStart > date || gFYEnd < date || !date.isValid()) {
        MsgBox::Show(QStringLiteral("The selected Date does not fall within current Finanical Year Limits.\n"
                                    "Date must be within %1 and %2")
                         .arg(FormatDMY(gFYStart), FormatDMY(gFYEnd)),
                     MsgBox::vbCritical, QLatin1String(""));
        return false;
    }
    return true;
}

namespace {

bool checkFreeze(const QDate &date, const QDate &freezeDate, const QString &kindWords)
{
    if (!freezeDate.isValid())
        return true;
    if (date.isValid() && date > freezeDate)
        return true;
    const QString title = QStringLiteral("Can't be Delete or Modift Entries");
    MsgBox::Show(kindWords + QStringLiteral(" Data Freeze Upto Date : ") + FormatDMY(freezeDate) +
                     QStringLiteral("\n\nGo To Help---->Freeze Data----Set Freeeze Date\n") + title,
                 MsgBox::vbCritical, title);
    return false;
}

}  // namespace

bool CheckSaleFreeze(const QDate &date)
{
    return checkFreeze(date, gFreezeSaleDate, QStringLiteral("Sale & Prch"));
}

bool CheckPaymentFreeze(const QDate &date)
{
    return checkFreeze(date, gFreezePaymentDate, QStringLiteral("Payment & Receipt"));
}

bool CheckBankFreeze(const QDate &date)
{
    return checkFreeze(date, gFreezeBankDate, QStringLiteral("Bank Entries"));
}

bool CheckJournalFreeze(const QDate &date)
{
    return checkFreeze(date, gFreezeJournalDate, QStringLiteral("Journal Entries"));
}

bool LoadFreezeDates(const Db &companyDb)
{
    gFreezeSaleDate = QDate();
    gFreezePaymentDate = QDate();
    gFreezeBankDate = QDate();
    gFreezeJournalDate = QDate();
    try {
        QSqlQuery q = companyDb.query(QStringLiteral(
            "SELECT OT1, OD1, OT4, OD2, OT5, OD3, OT6, OD4 FROM FinancialYear LIMIT 1"));
        if (!q.next())
            return true;
        auto pick = [&](int flag, int date) {
            if (q.value(flag).toString().trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) != 0)
                return QDate();
            return DbValue::fromStoredDate(q.value(date));
        };
        gFreezeSaleDate = pick(0, 1);
        gFreezePaymentDate = pick(2, 3);
        gFreezeBankDate = pick(4, 5);
        gFreezeJournalDate = pick(6, 7);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// ---- Typed dates ----

QDate CompleteShortDateValue(const QString &text, bool keepPast)
{
    const QDate today = Clock::today();
    // The separator of the short date form, as the completed text is joined.
    QString sep;
    const QString sample = FormatShortDate(today).left(5);
    for (QChar c : sample)
        if (!c.isDigit()) {
            sep = c;
            break;
        }

    QDate result = ParseUserDate(text);
    if (!result.isValid()) {
        const int len = text.size();
        QString day, month, year;
        const QString thisYear = QString::number(today.year());
        switch (len) {
        case 1:
        case 2:
            if (Val(text) > today.daysInMonth())
                return QDate();
            day = text;
            month = QString::number(today.month());
            year = thisYear;
            break;
        case 3:
            day = text.mid(0, 1), month = text.mid(1, 2), year = thisYear;
            break;
        case 4:
            day = text.mid(0, 2), month = text.mid(2, 2), year = thisYear;
            break;
        case 5:
            day = text.mid(0, 1), month = text.mid(1, 2), year = text.mid(3, 2);
            break;
        case 6:
            day = text.mid(0, 2), month = text.mid(2, 2), year = text.mid(4, 2);
            break;
        case 7:
            day = text.mid(0, 1), month = text.mid(1, 2), year = text.mid(3, 4);
            break;
        case 8:
            day = text.mid(0, 2), month = text.mid(2, 2), year = text.mid(4, 4);
            break;
        default:
            return QDate();
        }
        result = ParseUserDate(day + sep + month + sep + year);
        if (!result.isValid())
            return QDate();
    }
    if (!keepPast && result < today)
        result = result.addMonths(1);
    return result;
}

QString CompleteShortDate(const QString &text, const bool &keepPast)
{
    return FormatShortDate(CompleteShortDateValue(text, keepPast));
}
