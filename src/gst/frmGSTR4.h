#pragma once
// "GSTR-4": the composition dealer's return for a period in four tabs
// (inward supplies, notes and purchase returns, tax on sales by rate, the
// party summary), each a list on a page of its own with its strip of totals.
// A tab button shows its page and loads it; OK reloads the page shown (not the
// party summary); "&Print" previews the inward and notes lists as shown;
// "&Excel" writes the offline utility's workbook and "&Excel Export Summary"
// the party workbook, both from the lists as shown, into Temp, and opens them.
// A failed load reports the error and keeps the page as it was.

#include <QtWidgets/QWidget>
#include <functional>

#include "gst/Gstr4.h"

class PeriodPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

class frmGSTR4 : public QWidget {
    Q_OBJECT
public:
    frmGSTR4();

    QLabel *lblHeader, *Label1;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdPrint1, *cmdExcel, *cmdClose;
    QPushButton *cmd1, *cmd2, *cmd3, *cmd4;
    QWidget *fraInward, *fraDrNote, *fraTax, *fraSummary;
    QTreeWidget *Lv1, *Lv2, *LvTax, *Lv4;
    QLineEdit *txtV[7], *txtV1x[7], *txtV4x[7];  // txtV1.., txtV11.., txtV41..
    QPushButton *cmdExport1;

    Gstr4::Tab selected() const { return m_tab; }
    Q_INVOKABLE void SelectTab(int tab);
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void GetPrintLedger();
    // The exports give the file written (empty when none was).
    Q_INVOKABLE QString cmdExcel_Click();
    Q_INVOKABLE QString cmdExport1_Click();

    // A list's rows as shown, cell by cell.
    static Gstr4::Rows ListRows(const QTreeWidget *list);
    // The texts of a page's total boxes.
    QStringList Boxes(Gstr4::Tab tab) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool load(Gstr4::Tab tab);
    QStackedWidget *m_pages;
    Gstr4::Tab m_tab = Gstr4::Tab::Inward;
};
