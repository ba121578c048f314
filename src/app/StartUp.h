#pragma once
// Opening the program folder and its common databases.

namespace StartUp {
// Lays out the program folder when needed and opens the common databases
// into their global handles. Throws on a failure that must end start-up.
void OpenProgramFolder();
}
