#pragma once
// "GSTR-9": the annual return in five tabs (table 4 rows A and B with their
// figures, tables 5 and 6 as labelled rows, the HSN tables 18 and 17), each a
// grid on a page of its own, for the period of the panel's pickers. A tab
// button shows its page and loads it (table 6 only from OK); OK loads the
// page shown; "E&xport" writes the GSTR-9 workbook into Temp and opens it.

#include <QtWidgets/QWidget>

#include "gst/Gstr9.h"

class LynxGrid;
class PeriodPanel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class frmGSTR9 : public QWidget {
    Q_OBJECT
public:
    enum class Tab { Outward = 0, NonTaxable = 1, Itc = 2, HsnInward = 3, HsnOutward = 4 };

    frmGSTR9();

    PeriodPanel *period;
    QPushButton *cmdOK, *cmdExport, *cmdClose;
    QPushButton *cmdTab[5];
    LynxGrid *grids[5];  // Grid, Grid2 .. Grid5
    QProgressBar *ProgressBar1;

    Tab selected() const { return m_tab; }
    Q_INVOKABLE void SelectTab(int tab);
    Q_INVOKABLE void cmdOK_Click();
    // Writes the workbook and opens it; gives its path (empty after a failure).
    Q_INVOKABLE QString cmdExport_Click();
    // The rows a grid shows, cell by cell.
    Gstr9::Rows GridRows(int tab) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool load(Tab tab);
    void fillGrid(int tab, const Gstr9::Rows &rows);
    QStackedWidget *m_pages;
    Tab m_tab = Tab::Outward;
};
