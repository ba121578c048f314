#include "company/modCompanyDetails.h"

#include <stdexcept>

#include "common/GstProvider.h"

namespace CompanyDetails {

const QStringList &CreationStateList()
{
    static const QStringList list{
        QStringLiteral("Jammu & Kashmir"), QStringLiteral("Andaman & Nicobar Islands"),
        QStringLiteral("Andhra Pradesh"), QStringLiteral("Arunachal Pradesh"), QStringLiteral("Assam"),
        QStringLiteral("Bihar"), QStringLiteral("Chandigarh"), QStringLiteral("Chhattisgarh"),
        QStringLiteral("Dadra & Nagar Haveli"), QStringLiteral("Daman & Diu"), QStringLiteral("Delhi"),
        QStringLiteral("Goa"), QStringLiteral("Gujarat"), QStringLiteral("Haryana"), QStringLiteral("Himachal Pradesh"),
        QStringLiteral("Jammu & Kashmir"), QStringLiteral("Jharkhand"), QStringLiteral("Karnataka"),
        QStringLiteral("Kerala"), QStringLiteral("Lakshdweep"), QStringLiteral("Madhya Pradesh"),
        QStringLiteral("Maharashtra"), QStringLiteral("Manipur"), QStringLiteral("Meghalaya"),
        QStringLiteral("Mizoram"), QStringLiteral("Nagaland"), QStringLiteral("Odisha"),
        QStringLiteral("Other Territory"), QStringLiteral("Pondicherry"), QStringLiteral("Punjab"),
        QStringLiteral("Rajasthan"), QStringLiteral("Sikkim"), QStringLiteral("Tamil Nadu"),
        QStringLiteral("Telengana"), QStringLiteral("Tripura"), QStringLiteral("Uttar Pradesh"),
        QStringLiteral("Uttarakhand"), QStringLiteral("West Bengal"), QStringLiteral("Andrapradesh(New)"),
        QStringLiteral("Telengana")};
    return list;
}

const QStringList &InfoStateList()
{
    static const QStringList list = [] {
        QStringList l = CreationStateList().mid(1, 37);
        return l;
    }();
    return list;
}

QString StateCodeOf(const QString &stateName)
{
    static const struct {
        const char *code;
        const char *names[3];
    } table[] = {
        {"01", {"Jammu & Kashmir", "Jammu and Kashmir"}},
        {"02", {"Himachal Pradesh"}},
        {"03", {"Punjab"}},
        {"04", {"Chandigarh"}},
        {"05", {"Uttarakhand"}},
        {"06", {"Haryana"}},
        {"07", {"Delhi"}},
        {"08", {"Rajasthan"}},
        {"09", {"Uttar Pradesh", "Utter Pradesh"}},
        {"10", {"Bihar"}},
        {"11", {"Sikkim", "Sikkam"}},
        {"12", {"Arunachal Pradesh"}},
        {"13", {"Nagaland"}},
        {"14", {"Manipur"}},
        {"15", {"Mizoram"}},
        {"16", {"Tripura"}},
        {"17", {"Meghalaya"}},
        {"18", {"Assam"}},
        {"19", {"West Bengal"}},
        {"20", {"Jharkhand"}},
        {"21", {"Odisha", "Orissa"}},
        {"22", {"Chhattisgarh", "Chhatisgarh"}},
        {"23", {"Madhya Pradesh"}},
        {"24", {"Gujarat"}},
        {"25", {"Daman & Diu", "Daman and Diu"}},
        {"26", {"Dadra & Nagar Haveli", "Dadra and Nagar Haveli"}},
        {"27", {"Maharashtra"}},
        {"29", {"Karnataka", "Karnatka"}},
        {"30", {"Goa"}},
        {"31", {"Lakshdweep", "Lakshadeep"}},
        {"32", {"Kerala"}},
        {"33", {"Tamil Nadu", "Tamilnadu"}},
        {"34", {"Pondicherry", "Puducherry"}},
        {"35", {"Andaman & Nicobar Islands"}},
        {"36", {"Telengana"}},
        {"37", {"Andhra Pradesh", "Andrapradesh(New)"}},
    };
    for (const auto &row : table)
        for (const char *n : row.names)
            if (n && stateName == QLatin1String(n))
                return QLatin1String(row.code);
    return {};
}

namespace {
static const char *const kCountries[] = {
    "Afghanistan   {93}",
    "Albania   {355}",
    "Algeria   {213}",
    "American Samoa  {684}",
    "Andorra   {376}",
    "Angola   {244}",
    "Anguilla  {1}",
    "Antigua and Barbuda  {1}",
    "Argentine Republic  {54}",
    "Armenia   {374}",
    "Aruba  {297}",
    "Ascension  {247}",
    "Australia  {61}",
    "Australian External Territories  {672}",
    "Austria  {43}",
    "Azerbaijani Republic  {994}",
    "Bahamas   {1}",
    "Bahrain   {973}",
    "Bangladesh   {880}",
    "Barbados  {1}",
    "Belarus   {375}",
    "Belgium  {32}",
    "Belize  {501}",
    "Benin   {229}",
    "Bermuda  {1}",
    "Bhutan   {975}",
    "Bolivia   {591}",
    "Bosnia and Herzegovina  {387}",
    "Botswana   {267}",
    "Brazil   {55}",
    "British Virgin Islands  {1}",
    "Brunei Darussalam  {673}",
    "Bulgaria   {359}",
    "Burkina Faso  {226}",
    "Burundi   {257}",
    "Cambodia   {855}",
    "Cameroon   {237}",
    "Canada  {1}",
    "Cape Verde   {238}",
    "Cayman Islands  {1}",
    "Central African Republic  {236}",
    "Chad   {235}",
    "Chile  {56}",
    "China   {86}",
    "Colombia   {57}",
    "Comoros   {269}",
    "Congo   {242}",
    "Cook Islands  {682}",
    "Costa Rica  {506}",
    "Croatia   {385}",
    "Cuba  {53}",
    "Cyprus   {357}",
    "Czech Republic  {420}",
    "Democratic Peoples Republic of Korea  {850}",
    "Democratic Republic of the Congo  {243}",
    "Denmark  {45}",
    "Diego Garcia  {246}",
    "Djibouti   {253}",
    "Dominica   {1}",
    "Dominican Republic  {1}",
    "East Timor  {670}",
    "Ecuador  {593}",
    "Egypt   {20}",
    "El Salvador   {503}",
    "Equatorial Guinea   {240}",
    "Eritrea  {291}",
    "Estonia   {372}",
    "Ethiopia   {251}",
    "Falkland Islands   {500}",
    "Faroe Islands  {298}",
    "Fiji   {679}",
    "Finland  {358}",
    "France  {33}",
    "French Guiana   {594}",
    "French Polynesia   {689}",
    "Gabonese Republic  {241}",
    "Gambia   {220}",
    "Georgia  {995}",
    "Germany   {49}",
    "Ghana  {233}",
    "Gibraltar  {350}",
    "Greece  {30}",
    "Greenland   {299}",
    "Grenada  {1}",
    "Guadeloupe   {590}",
    "Guam  {1}",
    "Guatemala   {502}",
    "Guinea   {224}",
    "Guinea-Bissau   {245}",
    "Guyana  {592}",
    "Haiti   {509}",
    "Honduras   {504}",
    "Hongkong  {852}",
    "Hungary   {36}",
    "Iceland  {354}",
    "India   {91}",
    "Indonesia   {62}",
    "Inmarsat   {871}",
    "Inmarsat   {872}",
    "Inmarsat   {873}",
    "Inmarsat   {874}",
    "Inmarsat SNAC  {870}",
    "International Freephone Service  {800}",
    "Iran   {98}",
    "Iraq   {964}",
    "Ireland  {353}",
    "Israel   {972}",
    "Italy  {39}",
    "Jamaica  {1}",
    "Japan  {81}",
    "Jordan   {962}",
    "Kazakstan   {7}",
    "Kenya   {254}",
    "Kiribati   {686}",
    "Korea   {82}",
    "Kuwait   {965}",
    "Kyrgyz Republic  {996}",
    "Lao Peoples Democratic Republic  {856}",
    "Latvia   {371}",
    "Lebanon  {961}",
    "Lesotho   {266}",
    "Liberia   {231}",
    "Libya   {218}",
    "Liechtenstein   {423}",
    "Lithuania   {370}",
    "Luxembourg  {352}",
    "Macau  {853}",
    "Madagascar   {261}",
    "Malawi  {265}",
    "Malaysia  {60}",
    "Maldives   {960}",
    "Mali   {223}",
    "Malta  {356}",
    "Marshall Islands   {692}",
    "Martinique   {596}",
    "Mauritania   {222}",
    "Mauritius   {230}",
    "Mayotte   {269}",
    "Mexico  {52}",
    "Micronesia   {691}",
    "Moldova   {373}",
    "Monaco   {377}",
    "Mongolia  {976}",
    "Montserrat  {1}",
    "Morocco   {212}",
    "Mozambique   {258}",
    "Myanmar   {95}",
    "Namibia   {264}",
    "Nauru   {674}",
    "Nepal  {977}",
    "Netherlands   {31}",
    "Netherlands Antilles  {599}",
    "New Caledonia   {687}",
    "New Zealand  {64}",
    "Nicaragua  {505}",
    "Niger   {227}",
    "Nigeria   {234}",
    "Niue  {683}",
    "Northern Mariana Islands   {1}",
    "Norway  {47}",
    "Oman   {968}",
    "Pakistan   {92}",
    "Palau   {680}",
    "Panama   {507}",
    "Papua New Guinea  {675}",
    "Paraguay   {595}",
    "Peru  {51}",
    "Philippines   {63}",
    "Poland   {48}",
    "Portugal  {351}",
    "Puerto Rico  {1}",
    "Qatar   {974}",
    "Reunion   {262}",
    "Romania  {40}",
    "Russian Federation  {7}",
    "Rwandese Republic  {250}",
    "Saint Helena  {290}",
    "Saint Kitts and Nevis  {1}",
    "Saint Lucia  {1}",
    "Saint Pierre and Miquelon   {508}",
    "Saint Vincent and the Grenadines  {1}",
    "Samoa   {685}",
    "San Marino   {378}",
    "Sao Tome and Principe   {239}",
    "Saudi Arabia   {966}",
    "Senegal   {221}",
    "Seychelles   {248}",
    "Sierra Leone  {232}",
    "Singapore   {65}",
    "Slovak Republic  {421}",
    "Slovenia   {386}",
    "Solomon Islands  {677}",
    "Somali Democratic Republic  {252}",
    "South Africa   {27}",
    "Spain  {34}",
    "Sri Lanka   {94}",
    "Sudan   {249}",
    "Suriname   {597}",
    "Swaziland   {268}",
    "Sweden  {46}",
    "Switzerland   {41}",
    "Syrian Arab Republic  {963}",
    "Tajikistan   {992}",
    "Tanzania   {225}",
    "Tanzania   {255}",
    "Thailand  {66}",
    "The Former Yugoslav Republic of Macedonia  {389}",
    "Togolese Republic  {228}",
    "Tokelau  {690}",
    "Tonga   {676}",
    "Trinidad and Tobago  {1}",
    "Tunisia  {216}",
    "Turkey  {90}",
    "Turkmenistan  {993}",
    "Turks and Caicos Islands  {1}",
    "Tuvalu  {688}",
    "Uganda   {256}",
    "Ukraine  {380}",
    "United Arab Emirates  {971}",
    "United Kingdom of Great Britain and Northern Ireland  {44}",
    "United States of America  {1}",
    "United States Virgin Islands  {1}",
    "Uruguay   {598}",
    "Uzbekistan   {998}",
    "Vanuatu   {678}",
    "Vatican City State  {379}",
    "Vatican City State  {39}",
    "Venezuela   {58}",
    "Viet Nam   {84}",
    "Wallis and Futuna   {681}",
    "Yemen   {967}",
    "Yugoslavia   {381}",
    "Zambia   {260}",
    "Zimbabwe   {263}",
};
}  // namespace

const QStringList &CountryList()
{
    static const QStringList list = [] {
        QStringList l;
        for (const char *c : kCountries)
            l << QLatin1String(c);
        return l;
    }();
    return list;
}

QString CountryName(const QString &entry)
{
    QString name = entry.section(QLatin1Char('{'), 0, 0);
    name.remove(QLatin1Char(' '));
    return name;
}

QString CountryIsdCode(const QString &entry)
{
    const qsizetype brace = entry.indexOf(QLatin1Char('{'));
    if (brace < 0)
        return QStringLiteral("0");
    QString digits;
    for (qsizetype i = brace + 1; i < entry.size() && entry[i].isDigit(); ++i)
        digits += entry[i];
    return digits.isEmpty() ? QStringLiteral("0") : QString::number(digits.toLongLong());
}

RegistrationLabels LabelsFor(int countryIndex)
{
    if (countryIndex == kPakistanIndex)
        return {QStringLiteral("          NTN No."), QStringLiteral("CNIC No."), QStringLiteral("GSTN No.")};
    return {QStringLiteral("          PAN No."), QStringLiteral("Tan No."), QStringLiteral("VAT No.")};
}

bool LookUpGstin(const QString &gstin, GstinDetails *out)
{
    const GstProvider::SearchResult r = GstProvider::Search(gstin);
    if (!r.ok)
        throw std::runtime_error(r.error.toStdString());
    if (!r.found)
        return false;
    const GstProvider::Taxpayer &t = r.taxpayer;
    out->tradeName = t.tradeNam;
    out->jurisdictionCity = t.ctj;
    out->gstin = t.gstin;
    out->address1 = t.bnm;
    out->address2 = t.st;
    out->district = t.dst;
    out->state = t.stcd;
    out->pincode = t.pncd;
    return true;
}

}  // namespace CompanyDetails
