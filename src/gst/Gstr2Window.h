#pragma once
// The frame of the GSTR-2 section windows: the GST section frame with the
// section's columns, an Excel button that copies the list into a workbook,
// Close, and a load that replaces the list and the strip together (a failed
// load shows the error box and keeps both).

#include <functional>

#include "gst/GstSectionWindow.h"
#include "gst/Gstr2Sections.h"

class Gstr2Window : public GstSectionWindow {
    Q_OBJECT
public:
    QCheckBox *chkLocal = nullptr, *chkCentral = nullptr;
    QPushButton *cmdExcel = nullptr, *cmdClose = nullptr;

    // The period of the pickers and the region boxes.
    Gstr2Sections::Period sectionPeriod() const;

protected:
    struct Section {
        const char *objectName;
        QString caption, header, title;
        Gstr2Sections::Columns columns;
        QStringList totalLabels;
        const char *listName = "Lvw1";
    };
    explicit Gstr2Window(const Section &section);
    // "Local" over "Interstate", both ticked.
    void addRegionChecks();
    // "Excel" and "&Close".
    void addExcelAndClose();
    void loadSection(const std::function<Gstr2Sections::Result(const Gstr2Sections::Period &)> &loader);
};
