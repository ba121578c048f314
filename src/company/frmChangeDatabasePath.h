#pragma once
// "Database Path": the data path, the automatic backup switch and folder.

#include <QtWidgets/QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmChangeDatabasePath : public QWidget {
    Q_OBJECT
public:
    explicit frmChangeDatabasePath(QWidget *parent = nullptr);
    Q_INVOKABLE void GetOptions();
    Q_INVOKABLE bool Apply();
    void UnlockPath();  // F2 in the path box

    QLineEdit *txtPath = nullptr, *txtBackupPath = nullptr;
    QCheckBox *chkAutoBackup = nullptr;
    QPushButton *cmdChange = nullptr, *cmdChange1 = nullptr, *cmdApply = nullptr, *cmdClose = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
