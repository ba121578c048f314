#pragma once
// The HSN (or SAC) code of a line as the GSTR-1 return takes it: 4 to 8
// digits, nothing else. One rule for the return's file, which refuses a
// period holding any other code, and for the entry screens, which warn about
// a line given one.

#include <QtCore/QString>

// Whether the code, exactly as it is stored and filed, is one the return
// takes. A blank around the figures makes it another code.
bool IsFilableHsnCode(const QString &code);
