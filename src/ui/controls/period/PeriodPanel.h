#pragma once
// The from/to date panel of registers and books: two typed date boxes, each
// with a date picker that holds the value that counts, bounded by the open
// financial year, and an OK button. Typed keys go through DateBoxKeyPress:
// only digits and date separators get in, and Enter completes a short entry
// ("7-5") with the right year of the financial year, hands the date to the
// box's picker, writes the box as "dd-MM-yyyy" and moves the focus on. A
// typed date that still lies outside the year after the year substitution
// is refused like one that is no date, so a box never shows a date its
// picker lacks. A date typed and left with Tab or a click, or still typed
// when OK is pressed, is taken or refused the same way, never replaced by
// the picker's. A click into a box selects its date, so typing replaces it;
// a character typed into a full box without a selection (a click into the
// box that already had the focus) starts a new date in its place.
// The completion is a plain function so that it can be tested without a
// window.
//
// Windows differ along a few axes (the default period, which picker events
// copy into the boxes, Enter in the pickers, the to-box test, where the focus
// goes, a one-date form); PeriodVariant names them and PeriodVariants::Of
// gives each window's own.

#include <QtCore/QDate>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace PeriodDates {

// Whether a typed character may enter a date box: digits, "-", ".", "/",
// and the control keys Backspace, Enter and Esc.
bool KeyAllowed(QChar c);

// How Enter completes the typed text.
enum class Rule {
    FromBox,    // start-year date tested against both bounds
    ToBox,      // start-year date against the lower bound, end-year date against the upper
    BareDay,    // one-date box: a bare day takes the current month, then as FromBox
    AnyYear,    // one-date box: any typed date keeps day and month, the year as FromBox chooses
};

struct Completion {
    bool valid = false;  // false: "Date not valid!!!", nothing changes
    QString boxText;     // what the box shows afterwards ("dd-MM-yyyy")
    QDate pickerDate;    // what the picker holds afterwards
};
// Enter in a date box: the text typed, the rule, the picker's bounds and its
// current date, the financial year's years and (for BareDay) the current
// month. Nothing is read from globals or the clock.
Completion Complete(const QString &typed, Rule rule, const QDate &minDate, const QDate &maxDate, const QDate &pickerDate,
                    int fyStartYear, int fyEndYear, int currentMonth = 0);
// The from-box (toBox false) or to-box rule.
Completion Complete(const QString &typed, bool toBox, const QDate &minDate, const QDate &maxDate, const QDate &pickerDate,
                    int fyStartYear, int fyEndYear);

}  // namespace PeriodDates

// A date picker that refuses a date outside its bounds and keeps its own
// (a plain QDateEdit would clamp the date to the nearest bound). Its text
// reads and takes "dd-MM-yyyy", as callers write pickers by name.
class PeriodPicker : public QDateEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit PeriodPicker(QWidget *parent = nullptr);
    // Takes the date when it is valid and within the bounds; gives whether it did.
    bool setDate(const QDate &date);
    QString text() const;
    bool setText(const QString &ddMMyyyy);

Q_SIGNALS:
    // A date was picked in the drop-down calendar (always within the bounds).
    void calendarPicked(const QDate &date);
};

struct PeriodVariant {
    // What sets the period when the window opens.
    enum class Default {
        DatePicker,     // "Show Current Date": today, else maxdaterecord
        MaxDateRecord,  // the last voucher date, whatever the report-date mode
        None,           // the bounds alone (or the whole year, yearAsValues)
    };
    Default opening = Default::DatePicker;
    // maxdaterecord sets only the to-date (the from-date stays on the year's
    // first day) instead of both.
    bool toDateOnly = false;
    // "Show Current Date" sets both dates to today (false: only the to-date).
    bool currentDateBoth = true;
    // datepickaa also gives the pickers the year's first and last days.
    bool yearAsValues = false;
    // A picker copies its date into its box when it loses the focus. A date
    // picked from a calendar always reaches its box.
    bool fromCopiesOnLeave = false;
    bool toCopiesOnLeave = true;
    // Enter in the from-picker moves to the to-picker, in the to-picker to
    // the focus target.
    bool enterInPickers = true;
    // The to-box completes with the from-box test.
    bool toBoxUsesFromTest = false;
    // One picker with its box (the from pair); the to pair is hidden.
    bool oneDate = false;
    PeriodDates::Rule oneDateRule = PeriodDates::Rule::FromBox;
    // Object name of the control that takes the focus after an accepted
    // to-date (or one-date); empty: the panel's OK button.
    QString focusAfterTo;
};

namespace PeriodVariants {
// The variant of a window by its class name; the canonical panel (the day
// book's) for a window without one of its own.
PeriodVariant Of(const QString &windowName);
// Every window with a variant of its own.
QStringList Windows();
}  // namespace PeriodVariants

class PeriodPanel : public QWidget {
    Q_OBJECT
public:
    explicit PeriodPanel(QWidget *parent = nullptr);
    PeriodPanel(const PeriodVariant &variant, QWidget *parent);

    QLineEdit *txtFromDate, *txtToDate;
    PeriodPicker *dtpFromDate, *dtpToDate;
    QPushButton *cmdOK;
    QLabel *lblFromDate, *lblToDate;

    void setVariant(const PeriodVariant &variant);
    const PeriodVariant &variant() const { return m_variant; }
    // With true, datepickaa also puts the year's first and last days into
    // the pickers and the boxes (the whole year as the period).
    void setYearAsPeriod(bool on) { m_variant.yearAsValues = on; }
    // The control that takes the focus after an accepted to-date (null: cmdOK).
    void setFocusAfterTo(QWidget *target) { m_focusAfterTo = target; }

    QDate fromDate() const;
    QDate toDate() const;

public Q_SLOTS:
    // Bounds both pickers by the company's FinancialYear row.
    void datepickaa();
    // The default period: today with "Show Current Date", else maxdaterecord.
    void datepicker();
    // The latest voucher date (today when none can be read) into the
    // pickers the variant names.
    void maxdaterecord();
    // What the variant does when the window opens: datepickaa, then the
    // default period.
    void setUp();
    // The key handler of a date box; gives false when the key is swallowed.
    bool DateBoxKeyPress(QLineEdit *box, QChar key);
    // Takes dates typed into the boxes and not yet entered, as Enter would;
    // false (after the message, with the focus back in the box) when one
    // is no date of the year.
    bool takeTypedDates();

Q_SIGNALS:
    void accepted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void copyToBoxes();
    // The first list of the panel's window that holds rows takes the focus.
    void focusLoadedRows();
    QWidget *focusTarget() const;
    PeriodDates::Completion complete(QLineEdit *box) const;
    bool takeTyped(QLineEdit *box);
    PeriodVariant m_variant;
    QLineEdit *m_selectAfterClick = nullptr;
    QPair<QLineEdit *, QString> m_refused;
    QSet<QLineEdit *> m_typed;  // boxes typed into since their picker last changed
    QPointer<QWidget> m_focusAtPress;  // where the focus was as OK was pressed (by click or letter)
    QWidget *m_focusAfterTo = nullptr;
};
