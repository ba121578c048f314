#pragma once
// The frame both GSTR-1 filing windows share: the heading, the sixteen
// period buttons (the months April to March stacked in their quarter's
// column, the quarter buttons below), the from/to date panel bounded by the
// open year with the financial-year line, and the action button. A period
// button sets both pickers and boxes and puts the focus in the from box; a
// button whose dates lie outside the year's bounds refuses with a message.
// The writers read the pickers, never the boxes.

#include <QtWidgets/QWidget>

class PeriodPanel;
class PeriodPicker;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class Gstr1PeriodWindow : public QWidget {
    Q_OBJECT
public:
    QFrame *fraMonth, *fraDates;
    QLabel *lblHeading, *lblFinancial;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    PeriodPicker *dtpFromDate, *dtpToDate;
    QPushButton *cmdGenerateJSON;
    // Apr .. Mar, then Qtr-1 .. Qtr-4.
    QPushButton *cmdMonth[16];

    // Sets the period of a month (0 = April .. 11 = March) or quarter (12 .. 15).
    Q_INVOKABLE void SetPeriodButton(int index);

protected:
    // Every period button carries its access key (August none: its letters
    // are the other months' and the action's).
    Gstr1PeriodWindow(const QString &name, const QString &caption, const QString &heading,
                      const QString &generateCaption);
    // The period set-up of the window's load: the year line, the pickers'
    // bounds and the latest voucher's date.
    void loadPeriod();
    // The standing notice both windows show under the period panel, bold
    // white and wrapped; the caller places it.
    QLabel *makeNotice(const QString &objectName);
    // The column under the heading where the window adds its own controls.
    QVBoxLayout *body() const { return m_body; }
    QWidget *m_top = nullptr;

private:
    QVBoxLayout *m_body = nullptr;
};
