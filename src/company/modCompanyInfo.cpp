#include "company/modCompanyInfo.h"

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <stdexcept>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/SecretText.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "company/modCompanyDetails.h"

namespace CompanyInfo {

namespace {
QString textOf(const QSqlQuery &q, const char *column)
{
    const QVariant v = q.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}
}  // namespace

QString Protect(const QString &clear)
{
    return SecretText::Protect(clear);
}

QString Unprotect(const QString &stored)
{
    return SecretText::Unprotect(stored);
}

Row Load()
{
    Row r;
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT * FROM Company"));
    while (q.next()) {
        r.companyName = textOf(q, "CompanyName");
        r.dealsIn = textOf(q, "DealsIn");
        r.address = textOf(q, "Address");
        r.address2 = textOf(q, "Address2");
        r.city = textOf(q, "City");
        r.phone = textOf(q, "phone");
        r.mobile = textOf(q, "mobile");
        r.email = textOf(q, "email");
        r.website = textOf(q, "Website");
        r.tinNo = textOf(q, "TINNo");
        r.cstNo = textOf(q, "CSTNo");
        r.itPan = textOf(q, "ITPAN");
        r.dlNo1 = textOf(q, "DlNo1");
        r.dlNo2 = textOf(q, "DLNo2");
        r.stateCode = textOf(q, "SubName");
        r.state = textOf(q, "EnableSED");
        r.gstNo = textOf(q, "DutyType");
        r.bank = textOf(q, "Stockist");
        r.previousYearPath = textOf(q, "OM1");
        r.pincode = textOf(q, "ExciseType");
        // The e-way login lives where the bill print reads it; older rows kept the user name in OT9.
        r.ewayUser = textOf(q, "Add27").isEmpty() ? textOf(q, "OT9") : textOf(q, "Add27");
        r.upiId = textOf(q, "Add25");
        r.upiPayee = textOf(q, "Add26");
        if (!textOf(q, "Add10").isEmpty())
            r.taxSystem = textOf(q, "Add10");
        r.countryIndex = static_cast<int>(Val(textOf(q, "Add3")));
        r.hiddenId = textOf(q, "BEDRate").isEmpty() ? QStringLiteral("0") : textOf(q, "BEDRate");
    }
    if (r.email.isEmpty() && gDbInfoDb.isOpen()) {
        try {
            QSqlQuery p = gDbInfoDb.query(QStringLiteral("SELECT OT2 FROM Path"));
            while (p.next())
                r.email = p.value(0).toString();
        } catch (const DbError &) {
        }
    }
    return r;
}

void Save(const Row &r)
{
    if (gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toLongLong() == 0)
        throw DbError(3021, QStringLiteral("No current record."));
    const QStringList countries = CompanyDetails::CountryList();
    const QString entry = countries.value(r.countryIndex);
    const QString country = CompanyDetails::CountryName(entry);
    const QString isd = CompanyDetails::CountryIsdCode(entry);
    auto T = [](const QString &s) { return DbValue::text(s); };
    DbTransaction t(gCompanyDb);
    gCompanyDb.exec(
        QStringLiteral("UPDATE Company SET CompanyName = ?, Address = ?, Address2 = ?, City = ?, phone = ?, mobile = ?, "
                       "email = ?, Website = ?, CSTNo = ?, ITPAN = ?, TINNo = ?, DutyType = ?, SubName = ?, DlNo1 = ?, "
                       "DLNo2 = ?, DealsIn = ?, EnableSED = ?, Stockist = ?, OM1 = ?, ExciseType = ?, Add27 = ?, OT9 = ?, "
                       "Add25 = ?, Add26 = ?, OM3 = ?, Country = ?, Add1 = ?, OT8 = ?, ADD2 = ?, Add3 = ?, Add10 = ?, "
                       "BEDRate = ?"),
        {T(r.companyName), T(r.address), T(r.address2), T(r.city), T(r.phone), T(r.mobile), T(r.email), T(r.website),
         T(r.cstNo), T(r.itPan), T(r.tinNo), T(r.gstNo), T(r.stateCode), T(r.dlNo1), T(r.dlNo2), T(r.dealsIn),
         T(r.state), T(r.bank), T(r.previousYearPath), T(r.pincode), T(r.ewayUser), T(r.ewayUser), T(r.upiId),
         T(r.upiPayee), T(entry), country, country, isd.toLongLong(), isd, r.countryIndex, T(r.taxSystem),
         static_cast<qint64>(Val(r.hiddenId))});
    if (!r.mailPassword.isEmpty()) {
        gCompanyDb.exec(QStringLiteral("UPDATE Company SET OT3 = ?"), {Protect(r.mailPassword)});
    } else if (gCompanyDb.scalar(QStringLiteral("SELECT coalesce(OT3, '') FROM Company")).toString().isEmpty() &&
               gDbInfoDb.isOpen()) {
        const QVariant shared = gDbInfoDb.scalar(QStringLiteral("SELECT OT3 FROM Path"));
        if (!shared.isNull())
            gCompanyDb.exec(QStringLiteral("UPDATE Company SET OT3 = ?"), {shared});
    }
    if (!r.ewayPassword.isEmpty())
        gCompanyDb.exec(QStringLiteral("UPDATE Company SET Add28 = ?, OT10 = ?"),
                        {Protect(r.ewayPassword), Protect(r.ewayPassword)});
    t.commit();
    gPrevYearPath = r.previousYearPath;
    gCompanyGSTIN = r.gstNo;
    gCompanyStateCode = gCompanyStateCodeText = r.stateCode;
    gCompanyCountry = country;
    gCompanyStateName = r.state;
    gCompanyISDCode = isd;
    if (gDbInfoDb.isOpen()) {
        if (r.mailPassword.isEmpty())
            gDbInfoDb.exec(QStringLiteral("UPDATE Path SET OT2 = ?"), {T(r.email)});
        else
            gDbInfoDb.exec(QStringLiteral("UPDATE Path SET OT2 = ?, OT3 = ?"), {T(r.email), Protect(r.mailPassword)});
    }
    gMailUser = r.email;
    if (!r.mailPassword.isEmpty())
        gMailPassword = r.mailPassword;
}

}  // namespace CompanyInfo
