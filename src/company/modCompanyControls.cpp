#include "company/modCompanyControls.h"

#include <QtGui/QFont>

#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

#include <algorithm>

namespace CompanyControls {

lvButtons_H *MakeButton(QWidget *parent, const QString &name, const QString &caption)
{
    return lvb::MakeCommandButton(parent, name, caption);
}

LynxGrid *MakeCompanyGrid(QWidget *parent, std::initializer_list<std::pair<const char *, int>> columns)
{
    auto *grid = new LynxGrid(parent);
    grid->setObjectName(QStringLiteral("Lv1"));
    grid->setBackColor(0xFFFFFF);
    grid->setBackColorBkg(0xFFFFFF);
    grid->setBackColorEvenRows(0xF3F3ED);
    grid->setBackColorEvenRowsEnabled(true);
    grid->setFocusRectMode(0);
    grid->setGridLines(0);
    grid->setMultiSelect(0);
    for (const auto &[header, width] : columns)
        grid->AddColumn(QString::fromLatin1(header), float(width), LynxGrid::alLeft | LynxGrid::alVCenter,
                        LynxGrid::dtText, QString(), QString(), 4, false, 0, width > 0);
    grid->setRedraw(true);
    return grid;
}

}  // namespace CompanyControls
