#pragma once
// "Auto Bill By Bill Report": the customers (Receivable) or suppliers
// (Payable) with a balance as on a date, each with the items still open once
// its payments are set off oldest first (CollectionAuto). The parties are
// picked by two field searches or, after Continue in the city panel with a
// city ticked, by those cities; the total adds what stays open; Print stages
// the list as loaded.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class PeriodPanel;
class PeriodPicker;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmCollectionRegisterAuto : public QWidget {
    Q_OBJECT
public:
    frmCollectionRegisterAuto();

    QLabel *lblHeader = nullptr;
    QRadioButton *optDR = nullptr, *optCR = nullptr;
    PeriodPanel *period = nullptr;
    QLineEdit *txtDate = nullptr;
    PeriodPicker *dtpDate = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr, *cmdCity = nullptr;
    QComboBox *cboSearch = nullptr, *cboSearch1 = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch1 = nullptr, *txtBalance = nullptr, *txtIndex = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QWidget *Picture1 = nullptr;
    QFrame *fraSearch = nullptr;
    QLabel *lblClose = nullptr;
    QTreeWidget *Lv3 = nullptr;
    QPushButton *cmdContine = nullptr;

    // Empty: the two searches pick the parties; "GroupIndex": the cities.
    QString searchSource() const { return m_searchSource; }
    QStringList selectedCities() const { return m_cities; }

public Q_SLOTS:
    void cmdOK_Click();
    void cmdPrint_Click();
    void cmdCity_Click();
    void cmdContine_Click();
    void LoadAllCity();
    void TotAmt();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void lv3ItemChanged(QTreeWidgetItem *item);

    QString m_searchSource;
    QStringList m_cities;
    // The rows shown and the date they were loaded for: Print reads these.
    QList<QStringList> m_rows;
    QDate m_loadedAsOn;
};
