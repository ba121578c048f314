#pragma once
// The login window: admits a user to the company just opened, writes the
// Login row, fills the login state, sets the main window's caption and
// menus, applies the user's rights and shows the home panel.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class frmLogin : public QWidget {
    Q_OBJECT
public:
    frmLogin();

    QLineEdit *txtUserName = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdLogin = nullptr;
    QLabel *lblLastLogin = nullptr;
    QLabel *lblH2 = nullptr;

public Q_SLOTS:
    // The LOGIN button. True when the user was admitted.
    bool cmdLogin_Click();
    void GetLoginDetail();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    qint64 m_partnerNo = 0;
};
