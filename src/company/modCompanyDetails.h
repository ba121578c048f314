#pragma once
// The firm's registration aids shared by company creation and company
// information: the state list with its completion and GST state codes, the
// country list with dialling codes, the registration labels by country, and
// the GSTIN look-up at the GST provider.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace CompanyDetails {

// The state list of company creation (40 entries, two names twice).
const QStringList &CreationStateList();
// The state list of company information (37 entries).
const QStringList &InfoStateList();
// The GST state code of a state name (exact, case-sensitive, with the older
// spellings); empty when the name has none ("Other Territory").
QString StateCodeOf(const QString &stateName);

// The country list (234 entries: name, blanks, ISD code in braces).
const QStringList &CountryList();
inline constexpr int kIndiaIndex = 95;
inline constexpr int kPakistanIndex = 161;
// "United States of America  {1}" -> "UnitedStatesofAmerica" and 1.
QString CountryName(const QString &entry);
QString CountryIsdCode(const QString &entry);

// The three registration labels for a country position.
struct RegistrationLabels {
    QString pan, cst, vat;
};
RegistrationLabels LabelsFor(int countryIndex);

// What the GST provider gives for a GSTIN.
struct GstinDetails {
    QString tradeName, jurisdictionCity, gstin, address1, address2, district, state, pincode;
};
// Asks the provider (host, application id and secret are settings). Gives
// false when the provider does not confirm the GSTIN; throws
// std::runtime_error when the provider cannot be reached or answers nonsense.
bool LookUpGstin(const QString &gstin, GstinDetails *out);

}  // namespace CompanyDetails
