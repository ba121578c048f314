#pragma once
// The report layouts of the program folder's Reports/: the layouts the
// program ships (Qt resources) are laid out there on first start, and a file
// the user has edited is never overwritten. Every layout name a caller or a
// bill format hands over resolves to a file in Reports/.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ReportLayouts {

// File names of the shipped layouts ("DayBook.rpt", ...).
QStringList ShippedNames();
// Copies each shipped layout into Reports/ unless a file of that name exists.
void InstallShipped();
// The layout file for a name, a format path ("Report/Labels.rpt",
// "Report\Labels.rpt") or a full path: always the file of that name in
// Reports/, so no caller or stored format can point the renderer or the
// designer at another folder. Throws ReportError for a name without ".rpt".
QString Resolve(const QString &nameOrPath);

// The guarded opening of a layout in the designer: asks for the designer's
// access word ("Enter Password"); "0", an empty answer or a wrong word end
// it without a message. Only the layout of that name in Reports/ is opened.
void OpenInDesigner(const QString &nameOrPath);

}  // namespace ReportLayouts
