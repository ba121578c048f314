#pragma once

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

// A stand-in for the windows other parts of the program provide: the
// controls the main window writes, and a loader that counts its calls.
class FakeModeWindow : public QWidget {
    Q_OBJECT
public:
    FakeModeWindow()
    {
        lblHeader = new QLabel(this);
        lblHeader->setObjectName("lblHeader");
        txtTranType = new QLineEdit(this);
        txtTranType->setObjectName("txtTranType");
        txtDate = new QLineEdit(this);
        txtDate->setObjectName("txtDate");
        optDeliveryDate = new QRadioButton(this);
        optDeliveryDate->setObjectName("optDeliveryDate");
        txtReportName = new QLineEdit(this);
        txtReportName->setObjectName("txtReportName");
    }
    Q_INVOKABLE void Lv1Load() { ++loads; }
    QLabel *lblHeader;
    QLineEdit *txtTranType, *txtDate, *txtReportName;
    QRadioButton *optDeliveryDate;
    int loads = 0;
};

