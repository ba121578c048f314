#pragma once
// System Settings: a list of shortcuts to the folders of the program and of
// the open company and to the system's settings pages. Each row's "GO"
// button starts its command; rows whose program is not configured are not
// offered. It reads no database.

#include <QtWidgets/QWidget>

class LynxGrid;
class QLabel;
class lvButtons_H;

class frmSystemSetting : public QWidget {
    Q_OBJECT
public:
    frmSystemSetting();

    QLabel *lblHeader = nullptr;
    lvButtons_H *cmdClose = nullptr;
    LynxGrid *L1 = nullptr;

    // Fills the grid with the seventeen rows; unconfigured rows are hidden.
    Q_INVOKABLE void B2bload();
    // Runs the command of the grid's current row.
    Q_INVOKABLE void RunCurrentRow();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
