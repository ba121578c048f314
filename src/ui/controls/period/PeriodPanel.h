#pragma once
// The from/to date panel of registers and books: two typed date boxes, each
// with a date picker that holds the value that counts, bounded by the open
// financial year, and an OK button. Typed keys go through DateBoxKeyPress:
// only digits and date separators get in, and Enter completes a short entry
// ("7-5") with the right year of the financial year, hands the date to the
// box's picker (which refuses a date outside the year), writes the box as
// "dd-MM-yyyy" and moves the focus on. The completion is a plain function
// so that it can be tested without a window.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace PeriodDates {

// Whether a typed character may enter a date box: digits, "-", ".", "/",
// and the control keys Backspace, Enter and Esc.
bool KeyAllowed(QChar c);

struct Completion {
    bool valid = false;  // false: "Date not valid!!!", nothing changes
    QString boxText;     // what the box shows afterwards ("dd-MM-yyyy")
    QDate pickerDate;    // what the picker holds afterwards
};
// Enter in a date box: the text typed, whether it is the to-box, the
// picker's bounds and its current date, and the financial year's years.
Completion Complete(const QString &typed, bool toBox, const QDate &minDate, const QDate &maxDate, const QDate &pickerDate,
                    int fyStartYear, int fyEndYear);

}  // namespace PeriodDates

class PeriodPanel : public QWidget {
    Q_OBJECT
public:
    explicit PeriodPanel(QWidget *parent = nullptr);

    QLineEdit *txtFromDate, *txtToDate;
    QDateEdit *dtpFromDate, *dtpToDate;
    QPushButton *cmdOK;

    // With true, datepickaa also puts the year's first and last days into
    // the pickers and the boxes (the whole year as the period).
    void setYearAsPeriod(bool on) { m_yearAsPeriod = on; }

    QDate fromDate() const;
    QDate toDate() const;

public Q_SLOTS:
    // Bounds both pickers by the company's FinancialYear row.
    void datepickaa();
    // The default period: today with "Show Current Date", else maxdaterecord.
    void datepicker();
    // Both pickers on the latest voucher date (today when none can be read).
    void maxdaterecord();
    // The key handler of a date box; gives false when the key is swallowed.
    bool DateBoxKeyPress(QLineEdit *box, QChar key);

Q_SIGNALS:
    void accepted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPicker(QDateEdit *picker, const QDate &date);
    void copyToBoxes();
    bool m_yearAsPeriod = false;
};
