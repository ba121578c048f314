/*
 * Draws one month as a fixed grid of day cells and fills it with texts from the company database.
 * The constructor, the two banner boxes and each activation of the window end in ShowMonth, which
 * keeps the month on view in m_year and m_month. Cells, day labels and day texts are parallel
 * arrays indexed by row * 7 + column. A press in a day's text passes through eventFilter to
 * DayTextClicked, which fills the pop-up and starts Timer1; TimerTick hides it again. LayoutCells
 * places the banner and grid by hand after each resize.
 */
#include "messaging/frmCalMnth.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "messaging/ReminderBook.h"
#include "ui/controls/place/FitToText.h"

GARNAVO_REGISTER_WINDOW(frmCalMnth)

namespace {

// Sizes of the wall calendar in pixels (the design's twips / 15).
constexpr int kCalBannerHeight = 31;
constexpr int kCalHeaderHeight = 16;
constexpr int kCalCellHeight = 66;
constexpr int kCalCellGap = 1;
constexpr int kCalPopupWidth = 216, kCalPopupHeight = 121;

// This is the column order of the grid. highlight treats each index divisible by 7 as a Sunday, so
// Sunday has to stay first.
const char *const kCalWeekDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// A day's text: a borderless read-only area without scroll bars, a few
// lines high by design; the pop-up shows what does not fit.
class CalDayText : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize minimumSizeHint() const override { return {20, 16}; }
};

QString calColour(int r, int g, int b)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b);
}

}  // namespace

frmCalMnth::frmCalMnth(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCalMnth"));
    setWindowTitle(QStringLiteral("SCHEDULER"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(214, 211, 203));
    setPalette(pal);
    QFont base(QStringLiteral("Tahoma"));
    base.setPointSizeF(8.25);
    setFont(base);

    picBanner = new QFrame(this);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    picBanner->setStyleSheet(QStringLiteral("#picBanner{background:%1;}").arg(calColour(74, 74, 74)));
    lblBanner = new QLabel(QStringLiteral("Calendar"), picBanner);
    lblBanner->setObjectName(QStringLiteral("lblBanner"));
    lblBanner->setStyleSheet(QStringLiteral("color:white;font-weight:bold;font-size:9pt;"));
    lblBanner->setGeometry(30, 5, 60, 16);
    auto *viewMonth = new QLabel(QStringLiteral(" &View month:"), picBanner);
    viewMonth->setStyleSheet(QStringLiteral("color:white;font-size:9pt;"));
    viewMonth->setGeometry(100, 5, 80, 16);
    cboMonth = new QComboBox(picBanner);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    cboMonth->setGeometry(182, 3, 136, 22);
    auto *yearLabel = new QLabel(QStringLiteral("&Year:"), picBanner);
    yearLabel->setStyleSheet(QStringLiteral("color:white;font-size:9pt;"));
    yearLabel->setGeometry(326, 5, 34, 16);
    cboYear = new QComboBox(picBanner);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    cboYear->setGeometry(362, 3, 71, 22);
    // Each box and tab has a letter: Alt and it reaches the box or tab.
    viewMonth->setBuddy(cboMonth);
    yearLabel->setBuddy(cboYear);
    // Drawn for one family; another may need a few pixels more.
    for (QLabel *l : {lblBanner, viewMonth, yearLabel})
        FitToText(l);
    for (QComboBox *c : {cboMonth, cboYear})
        c->setStyleSheet(QStringLiteral("QComboBox{color:white;background:%1;font-weight:bold;font-size:9pt;}")
                             .arg(calColour(74, 74, 74)));
    tbsMain = new QTabBar(picBanner);
    tbsMain->setObjectName(QStringLiteral("tbsMain"));
    for (const char *t : {"&Day", "W&eek", "&Month", "&List"})
        tbsMain->addTab(QString::fromLatin1(t));
    tbsMain->setDrawBase(false);

    shpBorder = new QFrame(this);
    shpBorder->setObjectName(QStringLiteral("shpBorder"));
    shpBorder->setStyleSheet(QStringLiteral("#shpBorder{border:1px solid %1;}").arg(calColour(212, 203, 177)));
    lblCalHdr = new QLabel(this);
    lblCalHdr->setObjectName(QStringLiteral("lblCalHdr"));
    lblCalHdr->setAlignment(Qt::AlignCenter);
    lblCalHdr->setStyleSheet(QStringLiteral("color:black;background:%1;font-weight:bold;").arg(calColour(212, 203, 177)));
    for (int k = 0; k < 7; ++k) {
        lblWkDay[k] = new QLabel(QString::fromLatin1(kCalWeekDays[k]), this);
        lblWkDay[k]->setObjectName(QStringLiteral("lblWkDay(%1)").arg(k));
        lblWkDay[k]->setAlignment(Qt::AlignCenter);
        lblWkDay[k]->setStyleSheet(QStringLiteral("color:black;background:white;font-weight:bold;"));
    }
    // The number and the text are children of their cell, so their positions are relative to it
    // and they move along when LayoutCells places the cell.
    for (int i = 0; i < 42; ++i) {
        auto *cell = new QFrame(this);
        cell->setObjectName(QStringLiteral("picCell(%1)").arg(i));
        cell->setAutoFillBackground(true);
        QPalette cp = cell->palette();
        cp.setColor(QPalette::Window, QColor(235, 233, 227));
        cell->setPalette(cp);
        cell->setFocusPolicy(Qt::ClickFocus);
        auto *number = new QLabel(cell);
        number->setAlignment(Qt::AlignCenter);
        number->setGeometry(1, 1, 21, 16);
        auto *text = new CalDayText(cell);
        text->setReadOnly(true);
        text->setFrameShape(QFrame::NoFrame);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setStyleSheet(QStringLiteral("QPlainTextEdit{color:black;background:%1;}").arg(calColour(235, 233, 227)));
        // A text edit receives mouse presses on its viewport, so the filter is installed there,
        // and eventFilter compares against the same viewport.
        text->viewport()->installEventFilter(this);
        picCell[i] = cell;
        lblDay[i] = number;
        txtDay[i] = text;
    }
    Label1 = new QLabel(QStringLiteral("Current Date:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    for (QLabel *l : {Label1, lblDate})
        l->setStyleSheet(QStringLiteral("color:white;background:%1;font-weight:bold;").arg(calColour(74, 74, 74)));

    // A child of the form and not of a cell, so it can overlap neighbouring cells and is
    // positioned in the same coordinates as they are.
    picTooltip = new QFrame(this);
    picTooltip->setObjectName(QStringLiteral("picTooltip"));
    picTooltip->setFrameShape(QFrame::Box);
    picTooltip->setAutoFillBackground(true);
    picTooltip->setPalette(QPalette(QApplication::palette().color(QPalette::ToolTipBase)));
    txtTooltip = new QPlainTextEdit(picTooltip);
    txtTooltip->setObjectName(QStringLiteral("txtTooltip"));
    txtTooltip->setReadOnly(true);
    txtTooltip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTooltip->setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;}")
                                  .arg(QApplication::palette().color(QPalette::ToolTipBase).name()));
    picTooltip->resize(kCalPopupWidth, kCalPopupHeight);
    txtTooltip->setGeometry(1, 1, kCalPopupWidth - 2, kCalPopupHeight - 2);
    picTooltip->hide();
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmCalMnth::TimerTick);

    // Loading: the month names, the years from this one to 3000.
    m_openingDate = Clock::today();
    cboMonth->addItems(MonthCalendar::MonthNames());
    // A year before the current one is not in the list. ShowMonth then gets index -1 from
    // findText, which leaves the box without a choice although the month itself is shown.
    for (int y = m_openingDate.year(); y <= 3000; ++y)
        cboYear->addItem(QString::number(y));
    m_year = m_openingDate.year();
    m_month = m_openingDate.month();
    // activated fires when the user picks an entry, not on setCurrentIndex, so ShowMonth can set
    // both boxes without being called again; m_filling guards the same path.
    connect(cboMonth, &QComboBox::activated, this, [this] { rebuildFromChoices(); });
    connect(cboYear, &QComboBox::activated, this, [this] { rebuildFromChoices(); });
    resize(757, 518);
    ShowMonth(m_year, m_month);
}

void frmCalMnth::rebuildFromChoices()
{
    if (m_filling)
        return;
    // Box indexes start at 0 and months at 1, so index 0 is January. With nothing chosen, -1 gives
    // month 0 and the shown month is kept; an empty year box falls back to the current year.
    const int month = cboMonth->currentIndex() + 1;
    const int year = cboYear->currentIndex() >= 0 ? cboYear->currentText().toInt() : Clock::today().year();
    ShowMonth(year, month > 0 ? month : m_month);
}

// Numbers and marks are set and the old texts emptied before the database is asked. A failed load
// therefore leaves the right month with blank days instead of the previous month's reminders, and
// the heading is still updated.
void frmCalMnth::ShowMonth(int year, int month)
{
    m_year = year;
    m_month = month;
    m_filling = true;
    cboMonth->setCurrentIndex(month - 1);
    cboYear->setCurrentIndex(cboYear->findText(QString::number(year)));
    m_filling = false;
    const auto numbers = MonthCalendar::DayNumbers(year, month);
    for (int i = 0; i < 42; ++i) {
        lblDay[i]->setText(numbers[i]);
        txtDay[i]->clear();
    }
    // Reads the day numbers back from the labels, so it has to follow the loop that fills them.
    highlight();
    try {
        const auto texts = MonthCalendar::DayTexts(gCompanyDb, year, month);
        for (int i = 0; i < 42; ++i)
            txtDay[i]->setPlainText(texts[i]);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    lblCalHdr->setText(MonthCalendar::MonthHeader(year, month));
}

// Styles all 42 labels anew on each call, because a change of month moves the numbers and the
// former mark must go. Sundays (0, 7, 14 and so on) stay red even on the dark mark, while a marked
// weekday turns white.
void frmCalMnth::highlight()
{
    std::array<QString, 42> numbers;
    for (int i = 0; i < 42; ++i)
        numbers[i] = lblDay[i]->text();
    const int marked = MonthCalendar::MarkedCell(numbers, Clock::today().day());
    for (int i = 0; i < 42; ++i) {
        const bool sunday = i % 7 == 0;
        if (i == marked)
            lblDay[i]->setStyleSheet(QStringLiteral("font-weight:bold;background:%1;color:%2;")
                                         .arg(calColour(74, 74, 74), sunday ? calColour(255, 0, 0) : calColour(255, 255, 255)));
        else
            lblDay[i]->setStyleSheet(sunday ? QStringLiteral("font-weight:bold;color:rgb(255,0,0);background:transparent;")
                                            : QStringLiteral("font-weight:normal;color:black;background:transparent;"));
        lblDay[i]->setProperty("marked", i == marked);
    }
}

void frmCalMnth::DayTextClicked(int cell)
{
    if (cell < 0 || cell >= 42)
        return;
    if (txtDay[cell]->toPlainText().isEmpty()) {
        picCell[cell]->setFocus();
        return;
    }
    // Cell 17 gives row 17 / 7 = 2 and column 17 % 7 = 3, the Wednesday of the third week.
    const MonthCalendar::Cell at{cell / 7, cell % 7};
    picTooltip->move(MonthCalendar::PopupPlace(picCell[cell]->geometry(), at, picTooltip->size()));
    picTooltip->show();
    picTooltip->raise();
    txtTooltip->setPlainText(txtDay[cell]->toPlainText());
    // Resetting the count and restarting the timer gives the new text its full time. A click on
    // another day while the pop-up is open does not inherit the ticks already spent.
    Text1->setText(QStringLiteral("1"));
    Timer1->start();
    txtTooltip->setFocus();
}

// The count starts at 1 and is raised before the test, so five ticks store 2 to 6 and the sixth
// reaches 7, which hides the pop-up and stops the timer. With an interval of 1000 ms that makes
// the six seconds.
void frmCalMnth::TimerTick()
{
    const int ticks = Text1->text().toInt() + 1;
    if (ticks >= 7) {
        picTooltip->hide();
        Timer1->stop();
        Text1->setText(QStringLiteral("1"));
        return;
    }
    Text1->setText(QString::number(ticks));
}

// Each block is placed from the one before it: the header from the banner, the weekday names from
// the header, the cells from the names, the border and date line from the grid height. The order
// of the steps therefore matters.
void frmCalMnth::LayoutCells()
{
    if (isMinimized())
        return;
    // A return added between this call and the one at the end would leave the form unpainted.
    setUpdatesEnabled(false);
    const int w = width();
    picBanner->setGeometry(0, 0, w, kCalBannerHeight);
    tbsMain->adjustSize();
    tbsMain->move(qMax(0, w - tbsMain->width()), kCalBannerHeight - tbsMain->height());
    // A form 10 pixels wide or less keeps the header's former size, so no negative width reaches
    // the columns.
    if (w - 10 > 0)
        lblCalHdr->setGeometry(5, kCalBannerHeight + 10, w - 10, kCalHeaderHeight);
    // At the opening width of 757 the header is 747 wide and a column 747 / 7 = 106; the 5 pixels
    // left over stay free on the right.
    const int col = lblCalHdr->width() / 7;
    const int headTop = lblCalHdr->y() + kCalHeaderHeight;
    for (int k = 0; k < 7; ++k)
        lblWkDay[k]->setGeometry(lblCalHdr->x() + k * col, headTop, col, kCalHeaderHeight);
    const int rowTop = headTop + kCalHeaderHeight + kCalCellGap;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            // With columns of 106, the Sunday cell starts at 5 and is 105 wide, and the Monday
            // cell starts at 112 and is 104 wide. Two pixels of background between them act as the
            // grid line.
            const int left = lblWkDay[c]->x() + (c == 0 ? 0 : kCalCellGap);
            const int width = c == 0 ? col - kCalCellGap : col - 2 * kCalCellGap;
            QFrame *cell = picCell[r * 7 + c];
            if (width > 0)
                cell->setGeometry(left, rowTop + r * (kCalCellHeight + kCalCellGap), width, kCalCellHeight);
            // The top 20 pixels of the cell belong to the day number, which leaves 46 of the 66
            // for the text.
            txtDay[r * 7 + c]->setGeometry(0, 20, cell->width(), kCalCellHeight - 20);
        }
    // Six rows of 67, two heading lines of 16 and one gap: 402 + 32 + 1 = 435.
    const int gridHeight = 6 * (kCalCellHeight + kCalCellGap) + 2 * kCalHeaderHeight + kCalCellGap;
    shpBorder->setGeometry(lblCalHdr->x() - 1, lblCalHdr->y() - 1, lblCalHdr->width() + 2, gridHeight + 2);
    Label1->setGeometry(lblCalHdr->x(), shpBorder->y() + shpBorder->height() + 10, 100, 16);
    lblDate->setGeometry(Label1->x() + Label1->width(), Label1->y(), 291, 16);
    setUpdatesEnabled(true);
}

void frmCalMnth::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutCells();
}

bool frmCalMnth::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        // Each activation shows the opening date and picks up reminders saved
        // meanwhile.
        lblDate->setText(MonthCalendar::LongDate(m_openingDate));
        ShowMonth(m_year, m_month);
        // Index 2 is the Month tab, so another tab picked earlier is reset here.
        tbsMain->setCurrentIndex(2);
    }
    // The event is passed on and not consumed, since QWidget still has its own handling to do.
    return QWidget::event(event);
}

bool frmCalMnth::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 42; ++i)
            if (watched == txtDay[i]->viewport()) {
                DayTextClicked(i);
                // Ends the press here, so the text edit neither places a cursor nor starts a
                // selection.
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCalMnth::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
