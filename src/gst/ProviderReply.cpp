/*
 * Reads the fields of a provider's answer into a plain struct and accepts them only together.
 * ReadEInvoice and ReadEwayBill fetch the texts through GstProvider::ResultText, firstProblem runs
 * Problem over them in order, and the first bad one becomes the error. On failure the value fields
 * are emptied, so a caller finds either ok with values or an error without them.
 */
#include "gst/ProviderReply.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include "common/GstProvider.h"

namespace ProviderReply {

namespace {

// True for an empty text, so Problem has to test for a missing value before it comes here.
bool allOf(const QString &s, bool (*pred)(char16_t))
{
    for (const QChar c : s)
        if (!pred(c.unicode()))
            return false;
    return true;
}

// Takes ASCII digits only; QChar::isDigit would also let digits of other scripts through.
bool isDigit(char16_t u)
{
    return u >= u'0' && u <= u'9';
}

bool isHex(char16_t u)
{
    return isDigit(u) || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// The forms the provider writes its dates in: "2025-06-05 14:07:00" and
// "05/06/2025 02:10:00 PM", with or without the time.
bool isDateText(const QString &s)
{
    // Keeps long text away from the pattern. The longest form it matches, with milliseconds and "
    // PM", has 26 characters, so 32 cuts off none.
    if (s.size() > 32)
        return false;
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4}[-/.]\\d{1,2}[-/.]\\d{1,2}|\\d{1,2}[-/.]\\d{1,2}[-/.]\\d{4})"
        "([ T]\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d{1,3})?)?( ?[AaPp][Mm])?)?$"));
    return form.match(s).hasMatch();
}

// Gives the length and not the value, so the message stays short however long the answer was.
QString sizeNote(const QString &value)
{
    return QStringLiteral(" (%1 characters given)").arg(QLocale(QLocale::English).toString(value.size()));
}

}  // namespace

QString FieldName(Field f)
{
    switch (f) {
    case Field::Irn:
        return QStringLiteral("IRN");
    case Field::AckNo:
        return QStringLiteral("acknowledgement number");
    case Field::AckDate:
        return QStringLiteral("acknowledgement date");
    case Field::EwayBillNo:
        return QStringLiteral("e-way bill number");
    case Field::EwayBillDate:
        return QStringLiteral("e-way bill date");
    }
    return {};
}

QString Problem(Field f, const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("is missing");
    switch (f) {
    case Field::Irn:
        if (value.size() != 64 || !allOf(value, isHex))
            return QStringLiteral("is not 64 hexadecimal characters") + sizeNote(value);
        break;
    case Field::AckNo:
        if (value.size() > 20 || !allOf(value, isDigit))
            return QStringLiteral("is not a number of up to 20 digits") + sizeNote(value);
        break;
    case Field::EwayBillNo:
        if (value.size() != 12 || !allOf(value, isDigit))
            return QStringLiteral("is not a number of 12 digits") + sizeNote(value);
        break;
    case Field::AckDate:
    case Field::EwayBillDate:
        if (!isDateText(value))
            return QStringLiteral("is not a date") + sizeNote(value);
        break;
    }
    return {};
}

namespace {

// Checks the values in order; the first out of form gives the message.
QString firstProblem(std::initializer_list<std::pair<Field, const QString *>> values)
{
    // Stops at the first problem, so the order of the caller's list decides which field the
    // message names.
    for (const auto &[field, value] : values) {
        const QString why = Problem(field, *value);
        if (!why.isEmpty())
            return QStringLiteral("The GST provider's answer cannot be stored: its %1 %2. Nothing was stored on the bill.")
                .arg(FieldName(field), why);
    }
    return {};
}

}  // namespace

EInvoice ReadEInvoice(const JsonValue &answer, bool withEwayBill)
{
    EInvoice r;
    r.ackNo = GstProvider::ResultText(answer, QStringLiteral("AckNo"));
    r.ackDate = GstProvider::ResultText(answer, QStringLiteral("AckDt"));
    r.irn = GstProvider::ResultText(answer, QStringLiteral("Irn"));
    if (withEwayBill) {
        r.ewbNo = GstProvider::ResultText(answer, QStringLiteral("EwbNo"));
        r.ewbDate = GstProvider::ResultText(answer, QStringLiteral("EwbDt"));
    }
    r.error = firstProblem({{Field::AckNo, &r.ackNo}, {Field::AckDate, &r.ackDate}, {Field::Irn, &r.irn}});
    // Both e-way bill values absent is accepted, but one alone makes both required: a number
    // without a date ends as "e-way bill date is missing".
    if (r.error.isEmpty() && (!r.ewbNo.isEmpty() || !r.ewbDate.isEmpty()))
        r.error = firstProblem({{Field::EwayBillNo, &r.ewbNo}, {Field::EwayBillDate, &r.ewbDate}});
    r.ok = r.error.isEmpty();
    // Cleared only after the error text is made. A bad e-way bill value drops a good IRN too, as
    // the answer is taken whole or not at all.
    if (!r.ok)
        r.ackNo = r.ackDate = r.irn = r.ewbNo = r.ewbDate = QString();
    return r;
}

EwayBill ReadEwayBill(const JsonValue &answer)
{
    EwayBill r;
    r.number = GstProvider::ResultText(answer, QStringLiteral("ewayBillNo"));
    r.date = GstProvider::ResultText(answer, QStringLiteral("ewayBillDate"));
    r.error = firstProblem({{Field::EwayBillNo, &r.number}, {Field::EwayBillDate, &r.date}});
    r.ok = r.error.isEmpty();
    if (!r.ok)
        r.number = r.date = QString();
    return r;
}

}  // namespace ProviderReply
