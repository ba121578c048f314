#pragma once
// Opening a company: the chosen company's file becomes gCompanyDb, its folder
// gCompanyPath, and its schema is brought up to date. A company that cannot
// be opened leaves the previously open company and its globals as they were.

#include <QtCore/QString>

#include "common/UpgradeDatabase.h"

class Db;

namespace OpenCompany {

// Opens "Razidudiru12.mdb" in the folder as the open company. Throws DbError
// (nothing changed) when the file is missing, damaged or not a company file.
// The upgrade of an older file tells its way to progress.
void OpenCompanyFolder(const QString &folder, const UpgradeProgress &progress = {});

// The schema upgrade of a company file, run on every opened company and on a
// new year's file.
void RunSchemaUpgrade(Db &db, const UpgradeProgress &progress = {});

}  // namespace OpenCompany
