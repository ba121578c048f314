#include "gst/Gstr2Window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"

Gstr2Window::Gstr2Window(const Section &section)
    : GstSectionWindow({section.objectName, section.caption, section.header, "Label1", section.title,
                        section.columns.headings, section.columns.widths, section.columns.alignment,
                        section.totalLabels, QString()})
{
    // The inward registers are the shop's own checks, not a return filed.
    m_portalFile = false;
    Lv1->setObjectName(QString::fromLatin1(section.listName));
    // The period panel bounds its pickers quietly; a year that cannot be read
    // at all is told here, and the window stays open with its dates unbounded.
    try {
        gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

Gstr2Sections::Period Gstr2Window::sectionPeriod() const
{
    Gstr2Sections::Period p;
    p.from = fromDate();
    p.to = toDate();
    if (chkLocal && chkCentral) {
        p.local = chkLocal->isChecked();
        p.central = chkCentral->isChecked();
    }
    return p;
}

void Gstr2Window::addRegionChecks()
{
    chkLocal = addCheck("chkLocal", QStringLiteral("Local"));
    chkCentral = addCheck("chkCentral", QStringLiteral("Interstate"));
}

void Gstr2Window::addExcelAndClose()
{
    cmdExcel = addButton("cmdExcel", QStringLiteral("Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ExportListToExcel(Lv1); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void Gstr2Window::loadSection(const std::function<Gstr2Sections::Result(const Gstr2Sections::Period &)> &loader)
{
    const Gstr2Sections::Period p = sectionPeriod();
    Gstr2Sections::Result result;
    if (load([&] {
            result = loader(p);
            return result.rows;
        }))
        setTotals(result.totals);
}
