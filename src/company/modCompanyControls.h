#pragma once
// Controls the company windows share: their command buttons (the image
// button control, sized so that the caption stays on one line) and their
// lists of companies (the data grid as a striped report list).

#include <initializer_list>
#include <utility>

class LynxGrid;
class QString;
class QWidget;
class lvButtons_H;

namespace CompanyControls {

lvButtons_H *MakeButton(QWidget *parent, const QString &name, const QString &caption);

// A list named "Lv1" with rows striped white and &HF3F3ED, one row selected
// at a time, and the columns given as header and width in twips (a width of
// 0 keeps the column out of sight).
LynxGrid *MakeCompanyGrid(QWidget *parent, std::initializer_list<std::pair<const char *, int>> columns);

}  // namespace CompanyControls
