#pragma once
// The options window "OPTIONS": the company's preferences on five pages,
// built from the options map (OptionsMap), loaded from the one Options row
// and written back in one update by Apply. The order book's settings button
// opens it on the POS page through OpenOnPOSPage (or cmdPOS_Click).

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include "masters/OptionsMap.h"

class QLabel;
class QPushButton;
class QGroupBox;

class frmOptions : public QWidget {
    Q_OBJECT
public:
    frmOptions();

    QLabel *lblHeader;
    QPushButton *cmdGeneral, *cmdStock, *cmdPrinting, *cmdDate, *cmdPOS, *cmdUpdate, *cmdClose;
    QWidget *fraGeneral, *fraStock, *fraPrinting, *fraDate, *fraPOS;
    QGroupBox *Frame4;

    // A control of the pages by its name (chk.., cbo.., txt.., lblLimit).
    QWidget *control(const QString &name) const;
    // The page shown.
    QWidget *currentPage() const;

    // Shows the window (loading it when needed) on its POS page, as the order
    // book's settings button does.
    static frmOptions *OpenOnPOSPage();

public Q_SLOTS:
    void LoadAllAccount();
    void LoadAllSaleType();
    void LoadAllStateList();
    void CboListIndexSort();
    void LoadOption();
    void cmdGeneral_Click();
    void cmdStock_Click();
    void cmdPrinting_Click();
    void cmdDate_Click();
    void cmdPOS_Click();
    void cmdUpdate_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildPage(OptionsMap::Page page, QWidget *frame);
    void showPage(QPushButton *button, QWidget *frame);
    // Shows the page the control stands on.
    void showPageOf(const QString &controlName);
    void fillList(const QString &list, const QStringList &names);
    void toWidgets(const OptionsMap::Screen &screen);
    OptionsMap::Screen fromWidgets() const;

    QHash<QString, QWidget *> m_controls;
    OptionsMap::LoadedLists m_lists;
    QSet<QString> m_hidden;  // controls the company's country keeps out of sight
};
