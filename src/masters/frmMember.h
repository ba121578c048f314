#pragma once
// The member window "MEMBER LIST": membership cards kept as customer
// accounts. A searchable list of members, a pop-up card on which a member is
// entered or changed, the card print of the ticked members and a summary of
// the clicked member's sales. The rules live in MemberCards; this window
// gathers the card and shows the results.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class frmMember : public QWidget {
    Q_OBJECT
public:
    frmMember();

    QLabel *lblHeader;
    QTreeWidget *Lv1;
    QLineEdit *txtSearch, *txtSearch1, *txtSearch2, *txtSearch3, *txtSearch4;
    QPushButton *cmdNew, *cmdPrint, *cmdSMS, *cmdClose;
    QLabel *lblDetails[12];

    // The card.
    QFrame *fraCard;
    QLabel *lblClose, *lblPhoto, *ImgPhoto;
    QLineEdit *txtON10, *txtDLNo1, *txtAccountName, *txtAddress, *txtMobile, *txtBirthday, *txtAnniversary, *txtOD1, *txtOD2,
        *txtDiscountRate;
    QComboBox *cboTitle, *cboCity;
    QCheckBox *chkDeactivate;
    QPushButton *cmdSave, *cmdDelete;

    // Hidden state.
    QLineEdit *txtAccountID, *txtAmount1, *txtPhoto;
    QDate dtpDate, dtpUpToDate, dtpBirthday, dtpAnniversary;

    // The SMS panel (shown and hidden only).
    QFrame *fraSMS;
    QLabel *lblClose1;
    QPlainTextEdit *txtMessage;

    bool UpdateMode() const;

public Q_SLOTS:
    void Lv1Load();
    void Clean();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();
    void OpenSelectedMember();
    void GetSelectDetail(qint64 accountId);
    void lblPhoto_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    QFrame *buildCard();
    void setNewMode();
    void proposeNumber();
    bool enterIn(QLineEdit *box);
    bool dateRule(QLineEdit *box);
    bool completeDatesBeforeSave();
    void showPhoto(const QString &path);
    void focusTo(QWidget *w);
};
