#pragma once
// "TRY DATE REGISTER" / "DELIVERY DATE REG.": the orders to try on or to
// deliver on one day that still have a line due, the stitching lines of the
// picked order and the measurements of the picked line; Print stages the
// list as loaded, and the reminder panel queues a WhatsApp message for each
// ticked customer with a mobile and starts the sender wa/wa1.exe a second
// later. Queries, the date completer and the staging live in TryRegisterData.h.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TypedSearch;

namespace TryRegister {
struct OrderRow;
}

class frmTryDateRegister : public QWidget {
    Q_OBJECT
public:
    explicit frmTryDateRegister(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QLineEdit *txtDate = nullptr;
    QDateEdit *dtpDate = nullptr;
    QRadioButton *optTryDate = nullptr, *optDeliveryDate = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdSMS = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr, *Lv2 = nullptr, *Lv3 = nullptr;
    QComboBox *cboSearch = nullptr, *cboSearch1 = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch1 = nullptr;
    // The reminder panel.
    QFrame *fraSMS = nullptr;
    QLabel *lblClose = nullptr, *lblLength = nullptr, *lblSMS = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QPushButton *cmdWhatsapp = nullptr, *cmdSendSMS = nullptr;
    QTreeWidget *GridSMS = nullptr;

    // Typing paused for, or the list it asked for not shown yet (tests).
    bool Searching() const;

public Q_SLOTS:
    // Reads the day's orders the search asks for now.
    void Lv1Load();
    void Lv2Load(qint64 voucherId);
    void Lv3Load(qint64 voucherId, qint64 transactionId);
    void datepickaa();
    void maxdaterecord();
    void cmdPrint_Click();
    void cmdWhatsapp_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMode();
    bool dateBoxKey(QKeyEvent *k);
    void placePanel();
    // The mode caption and the day the list was loaded for: the print heads
    // its report with these.
    QString m_loadedHeader;
    QDate m_loadedDate;
    // What the list is read for: the mode, the day and the search texts.
    struct Asked;
    Asked asked() const;
    // The day's orders of the search typed, read once typing pauses.
    void searchTyped();
    void showOrders(const Asked &a, const QList<TryRegister::OrderRow> &rows);
    TypedSearch *m_search = nullptr;
};
