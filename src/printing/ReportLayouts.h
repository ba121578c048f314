#pragma once
// The report layouts of the program folder's Reports/: the layouts the
// program ships (Qt resources) are laid out there on first start, each under
// a working name until it is whole, and a file the user has edited is never
// overwritten while it reads as a layout. Every layout name a caller or a
// bill format hands over resolves to a file in Reports/.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ReportLayouts {

// File names of the shipped layouts ("DayBook.rpt", ...).
QStringList ShippedNames();
// Whether the bytes are a layout of that file name exactly as an earlier
// release shipped it (the digests of every earlier version are a resource
// of the program: a layout changed in a release adds its old digest there).
bool LaidOutByAnEarlierRelease(const QString &name, const QByteArray &bytes);
// Lays out each shipped layout in Reports/ where no file of its name is,
// where the file there is an earlier release's layout of that name as it
// shipped it (never edited since), or where it is empty or can't be read as
// a layout (that one is kept aside as "<name>.unreadable" first). A layout
// the user edited stays as it is.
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
