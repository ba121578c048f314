#pragma once
// The frame of the two GST self audits ("GST SELF AUDIT"): the period panel,
// OK, Excel and Close, the class boxes, and the grid of one line per bill
// with its suspect cells in magenta and a totals line. OK lists the bills
// of the pickers' period through GstSelfAudit::Load with the boxes as they
// stand, and on the purchase side names in a message the bills whose tax on
// the input tax accounts no return counts and the purchases under reverse
// charge that do not hold their lines' tax (their tax cells painted); a
// failed listing keeps the lines shown. Excel writes the grid to
// SelfAuditTool.csv on the desktop (both audits, so each replaces the
// other's file); a double-click reopens the line's voucher.

#include <QtWidgets/QWidget>

#include "gst/GstSelfAudit.h"

class LynxGrid;
class PeriodPanel;
class QCheckBox;
class QProgressBar;
class QPushButton;

class GstSelfAuditWindow : public QWidget {
    Q_OBJECT
public:
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdExcel, *cmdClose;
    QProgressBar *ProgressBar1;
    LynxGrid *Grid;
    QCheckBox *chkB2b, *chkB2CS, *chkB2BC, *chkB2CSC;
    QCheckBox *chkBlankStateCode = nullptr;           // the sale audit's
    QCheckBox *chkB2CL = nullptr, *chkAdvance = nullptr;  // the purchase audit's, shown disabled

    const QList<GstSelfAudit::Line> &lines() const { return m_lines; }
    GstSelfAudit::Classes classes() const;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdExcel_Click();
    void Grid_DblClick();

protected:
    GstSelfAuditWindow(GstSelfAudit::Side side, const char *objectName, const QString &heading);
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Lists the period's bills; tell: the words on bills whose tax on the
    // input tax accounts is not their credit follow (OK, not a save's notice).
    void list(bool tell);
    GstSelfAudit::Side m_side;
    QList<GstSelfAudit::Line> m_lines;
};
