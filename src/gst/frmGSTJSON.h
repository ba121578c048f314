#pragma once
// "GSTR-1" (CREATE GSTR-1 IN JSON FORMAT): the portal's upload file of a
// month, a quarter or typed dates of the open year, written into the
// program folder's JSON folder. The run reports a refusal or a failure and
// writes nothing then; after a written file it names the file and offers to
// open it. A standing notice warns that the step is for those sure of it.
// "&Close" and Esc close the window.

#include "gst/Gstr1PeriodWindow.h"

class QLabel;

class frmGSTJSON : public Gstr1PeriodWindow {
    Q_OBJECT
public:
    frmGSTJSON();

    QLabel *lblHeader;  // the heading
    QLabel *Label2;     // the standing notice
    QPushButton *cmdClose;

    // Writes the file; gives its path (empty when none was written).
    Q_INVOKABLE QString GetGenerateJSon();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
