#pragma once
// The GST return menus as data: each menu is a table of rows (text and
// entry code, headings without one) and a dispatch table from code to
// action. An action shows a window through the window registry and then
// writes its presets by control name, in order (the windows read them only
// when their OK is pressed), writes the tax-slab workbook, or opens a
// government page. A window that is not part of the program is reported
// and nothing else happens.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <optional>

#include "gst/GstPortals.h"

class QWidget;

namespace GstReturnMenus {

struct Row {
    QString text;
    QString code;  // "1", "2" ...; empty on heading rows
};

struct Preset {
    QString control;  // object name in the target window
    QString text;
};

struct Action {
    enum class Kind { Window, TaxSlabWorkbook, Portal };
    Kind kind = Kind::Window;
    QString window;          // Kind::Window: the registered name
    QList<Preset> presets;   // written after the window is shown, in order
    GstPortals::Page page = GstPortals::Page::GstHome;  // Kind::Portal
};

// The rows of the GSTR-1 menu (31) and the GSTR-2 menu (22). The "GST
// Website" rows carry the host of the GST portal setting.
QList<Row> Gstr1Rows();
QList<Row> Gstr2Rows();

// The action of an entry code; none for a heading (0) or an unknown code.
std::optional<Action> Gstr1Action(int code);
std::optional<Action> Gstr2Action(int code);

// The ANX-1 annexure menu (11 rows): only "03." and "04." open a window.
QList<Row> Anx1Rows();
std::optional<Action> Anx1Action(int code);

// The numeric value of a row's code: the leading whole number, 0 for none.
int CodeValue(const QString &code);

// Carries out an action. Gives the window shown (Kind::Window), else null.
QWidget *Run(const Action &action);

// Every window the two menus open, for the rights map and the tests.
QStringList TargetWindows();

}  // namespace GstReturnMenus
