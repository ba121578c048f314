#pragma once
// Start-up: lays out a fresh program folder as an installer would, opens the
// common databases into their global handles, makes the two databases a
// fresh installation lacks, sets the program's default date format and
// refuses to go on without the updater program.

#include <QtCore/QString>

namespace StartUp {

enum class Result {
    Ready,           // the splash may be shown
    UpdaterMissing,  // the message was shown; the program ends
};

// Opens the program folder's common databases (catalogue, package, label,
// SMS when present). Throws DbError on a failure that must end start-up.
void OpenProgramFolder();

// The whole start-up sequence before the splash. Throws DbError when one of
// the first four databases cannot be opened.
Result Main();

// The program's own default date format "dd-MMM-yy" (the user's system
// settings are left alone).
void SetSystemDateFormat();

// Copies the updater stand-in built with the program into the program
// folder when the folder has none (an installer's step).
void InstallCompanions();

}  // namespace StartUp
