#pragma once
// "Delete Company": removes one company year's folder and catalogue rows.

#include <QtWidgets/QWidget>

class QLineEdit;
class QPushButton;

class frmDeleteCompany : public QWidget {
    Q_OBJECT
public:
    explicit frmDeleteCompany(QWidget *parent = nullptr);
    Q_INVOKABLE bool DeleteSelected();
    void SelectCompany();

    QPushButton *cmdSelectCompany = nullptr, *cmdDelete = nullptr, *cmdExit = nullptr;
    QLineEdit *txtCompanyName = nullptr, *txtFinancialYear = nullptr, *txtCompany = nullptr, *txtPassword = nullptr;
};
