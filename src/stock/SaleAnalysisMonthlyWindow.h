#pragma once
// The window of the two monthly analyses: header, OK, Print and close
// buttons and the fifteen-column list headed with the open year's months.
// OK rebuilds the list from the analysis the window names; Print stages the
// list as it stands on the GroupWiseSaleReport layout under the window's
// print heading; Esc closes.

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class SaleAnalysisMonthlyWindow : public QWidget {
    Q_OBJECT
public:
    QLabel *lblHeader;
    QTreeWidget *lv1;
    QWidget *Picture1;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdPrint_Click();

protected:
    SaleAnalysisMonthlyWindow(const QString &objectName, const QString &caption, const QString &header);
    // The list's rows, fifteen texts each; throws DbError.
    virtual QList<QStringList> analyse() = 0;
    virtual QString printHeading() const = 0;
    void keyPressEvent(QKeyEvent *event) override;
};
