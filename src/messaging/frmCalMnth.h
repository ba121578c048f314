#pragma once
// "SCHEDULER": one month of open reminders as a wall calendar of 42 fixed
// cells (six weeks of Sunday to Saturday). The month and year are chosen in
// the banner; a click in a day's text shows the whole text in a pop-up for
// six seconds; today's day number is marked in whatever month is shown.

#include <QtWidgets/QWidget>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabBar;
class QTimer;

class frmCalMnth : public QWidget {
    Q_OBJECT
public:
    explicit frmCalMnth(QWidget *parent = nullptr);

    // Shows the month (1-12) of the year: empties, numbers, marks and loads.
    void ShowMonth(int year, int month);
    int ShownYear() const { return m_year; }
    int ShownMonth() const { return m_month; }
    // A click in the day text of a cell (0-41): the pop-up, unless the day
    // text is empty.
    void DayTextClicked(int cell);
    // One tick of the pop-up's timer.
    void TimerTick();
    // The resize layout (runs with painting off).
    void LayoutCells();

    QFrame *picBanner = nullptr;
    QLabel *lblBanner = nullptr, *lblCalHdr = nullptr, *Label1 = nullptr, *lblDate = nullptr;
    QComboBox *cboMonth = nullptr, *cboYear = nullptr;
    QTabBar *tbsMain = nullptr;
    QFrame *shpBorder = nullptr;
    std::array<QLabel *, 7> lblWkDay{};
    std::array<QFrame *, 42> picCell{};
    std::array<QLabel *, 42> lblDay{};
    std::array<QPlainTextEdit *, 42> txtDay{};
    QFrame *picTooltip = nullptr;
    QPlainTextEdit *txtTooltip = nullptr;
    QLineEdit *Text1 = nullptr;  // the pop-up's tick counter
    QTimer *Timer1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildFromChoices();
    void highlight();
    QDate m_openingDate;
    int m_year = 0, m_month = 0;
    bool m_filling = false;
};
