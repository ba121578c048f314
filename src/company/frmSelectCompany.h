#pragma once
// "Select Company": every company found under the data folder, handed to the
// window that asked (company information, delete company) by a context word.

#include <QtWidgets/QWidget>

#include "company/modCompanyScan.h"

class LynxGrid;
class QLineEdit;

class frmSelectCompany : public QWidget {
    Q_OBJECT
public:
    explicit frmSelectCompany(QWidget *parent = nullptr);
    Q_INVOKABLE void pathload();
    Q_INVOKABLE void GetLoadAllCompany();
    // Hands the row to the caller named by txtEntryFocus; false when nothing happened.
    bool ChooseRow(int row);

    QLineEdit *txtDefaultPath = nullptr, *txtSearch = nullptr, *txtEntryFocus = nullptr;
    LynxGrid *Lv1 = nullptr;

private:
    QList<CompanyListRow> m_rows;
};
