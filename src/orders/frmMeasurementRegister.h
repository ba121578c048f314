#pragma once
// "MEASUREMENT REGISTER": the measurements taken with the orders of a
// period, narrowed by three search fields, one line per measurement with the
// order's date, number, customer and mobile on the first line of each order;
// Enter or a double-click reopens the order, Print stages the lines as
// loaded, Design opens the register designer. Queries and staging live in
// MeasurementRegisterData.h.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <array>

class PeriodPanel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmMeasurementRegister : public QWidget {
    Q_OBJECT
public:
    explicit frmMeasurementRegister(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdSendtoExcel = nullptr, *cmdSearch = nullptr,
                *cmdDesign = nullptr, *cmdClose = nullptr;
    QFrame *fraSearch = nullptr;
    QLabel *lblSearchTitle = nullptr;
    std::array<QComboBox *, 3> cboSearch{};  // cboSearch, cboSearch1, cboSearch2
    std::array<QLineEdit *, 3> txtSearch{};  // txtSearch, txtSearch1, txtSearch2
    QPushButton *cmdSearch1 = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

public Q_SLOTS:
    void Lv1Load();
    void cmdPrint_Click();
    void cmdDesign_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QString m_loadedHeader;
    QDate m_loadedFrom, m_loadedTo;
};
