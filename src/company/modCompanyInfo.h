#pragma once
// The open company's own Company row as the company information window edits
// it, and the protection of the service passwords kept in it.

#include <QtCore/QString>

namespace CompanyInfo {

struct Row {
    QString companyName, address, address2, city, pincode, state, stateCode;
    int countryIndex = 0;
    QString mobile, phone, email, website, gstNo, itPan, tinNo, cstNo, dlNo1, dlNo2, dealsIn, bank;
    QString ewayUser, upiId, upiPayee, previousYearPath;
    QString taxSystem = QStringLiteral("GST");
    QString hiddenId = QStringLiteral("0");
    // Typed passwords; empty keeps the stored one.
    QString mailPassword, ewayPassword;
};

// Reads the row of gCompanyDb (the last row wins); the password boxes stay
// empty; with no mail address of its own the program-wide sender's shows.
Row Load();
// Writes the row, the program-wide sender and the login-state globals.
// Throws DbError when the row is missing or cannot be written.
void Save(const Row &row);

// Service passwords are stored encrypted with a key kept owner-only in the
// program folder; a value stored in clear by an older release reads as is.
QString Protect(const QString &clear);
QString Unprotect(const QString &stored);

}  // namespace CompanyInfo
