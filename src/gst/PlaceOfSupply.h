#pragma once
// The place of supply as every GST section writes it: the state code, "-"
// and the state's name ("07-Delhi"). A numeric code is written with two
// digits ("7" gives "07-Delhi"), as the portal's JSON file reads the first
// two characters as the state; a code the state table does not know keeps
// its number and gets no name ("97-"); other text stays as stored. An empty
// code gives empty text, or, for the sections that treat a supply without a
// state as local, the company's own state.

#include <QtCore/QString>

namespace PlaceOfSupply {

// The code in its written form: two digits for a whole number from 0 to 99,
// else the trimmed text as it stands.
QString Code(const QString &stateCode);
// "07-Delhi", "97-", or empty text for an empty code.
QString Text(const QString &stateCode);
// As Text, with an empty code taken as the company's state code.
QString TextOrLocal(const QString &stateCode, const QString &companyStateCode);

}  // namespace PlaceOfSupply
