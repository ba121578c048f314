/*
 * Shows small B2C supplies for a period, with totals, a CSV file and a workbook. The OK button
 * first refills the list from gCompanyDb and then totals it; both exports reshape rows() as it
 * stands and run no query of their own here. An event filter on the date boxes and the to-picker
 * handles the box colours and copies the picker's date.
 */
#include "gst/frmGSTAnx1B2C.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "gst/Anx1Tables.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmGSTAnx1B2C)

namespace {

// Works on a copy of the box's palette and sets it back, so the colour roles not named here stay
// as they were.
void anx1BoxColours(QLineEdit *box, unsigned int back, unsigned int text)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, VbColor(back));
    p.setColor(QPalette::Text, VbColor(text));
    box->setPalette(p);
}

}  // namespace

frmGSTAnx1B2C::frmGSTAnx1B2C()
    : GstSectionWindow({"frmGSTAnx1B2C", QStringLiteral("GSTR - 1"), QStringLiteral("GSTR-1"), "Label1",
                        QStringLiteral("B2C Small Invoices"), Anx1Tables::B2cHeadings(), Anx1Tables::B2cWidths(),
                        QStringLiteral("llllcrrrrr"), Anx1Tables::B2cTotalLabels(), QString()})
{
    Label16 = period->lblFromDate;
    Label17 = period->lblToDate;
    // The to-picker writes its box on every key pressed in it instead of
    // when it is left; a date picked from its calendar reaches the box too.
    PeriodVariant v = period->variant();
    v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    // v is a local copy, so the two changes above reach the panel only through this call.
    period->setVariant(v);
    dtpToDate->installEventFilter(this);
    for (QLineEdit *box : {txtFromDate, txtToDate}) {
        anx1BoxColours(box, 0xF3F3ED, 0x000000);
        box->installEventFilter(this);
    }
    // Colours alternate by position: totals 0, 2 and 4 get 0x804000 behind them, totals 1, 3 and 5
    // get 0x808080.
    for (int i = 0; i < totals.size(); ++i)
        anx1BoxColours(totals.at(i), i % 2 == 0 ? 0x804000 : 0x808080, 0xFFFFFF);

    cmdcsv = addButton("cmdcsv", QStringLiteral("C&SV Format"));
    cmdxlsx = addButton("cmdxlsx", QStringLiteral("&xlsx Format"));
    cmdclose = addButton("cmdclose", QStringLiteral("&Close"));
    // The order matters: TotalAmt reads rows(), which B2csload has to refill first.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        B2csload();
        TotalAmt();
    });
    connect(cmdcsv, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("b2cs"), Anx1Tables::B2cCsvHeadings(), Anx1Tables::B2cCsvRows(rows())); });
    connect(cmdxlsx, &QPushButton::clicked, this, [this] {
        SectionFiles::Sheet s = sheet(QStringLiteral("b2cs"), QStringLiteral("b2cs"), QStringLiteral("B2C Small Invoices"));
        s.headers = Anx1Tables::B2cSheetHeadings();
        s.rows = Anx1Tables::B2cSheetRows(rows());
        exportWorkbook(s);
    });
    connect(cmdclose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTAnx1B2C::B2csload()
{
    const QDate from = fromDate(), to = toDate();
    // The lambda holds the two dates by reference, so load has to call it before this method
    // returns.
    load([&] { return Anx1Tables::B2cLoad(gCompanyDb, from, to); });
}

void frmGSTAnx1B2C::TotalAmt()
{
    setTotals(Anx1Tables::B2cTotals(rows()));
}

bool frmGSTAnx1B2C::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dtpToDate && event->type() == QEvent::KeyPress) {
        txtToDate->setText(FormatDMY(dtpToDate->date()));
    } else if (watched == txtFromDate || watched == txtToDate) {
        // The box is white while it has the focus and goes back to the constructor's 0xF3F3ED when
        // left; change that shade in both places.
        if (event->type() == QEvent::FocusIn)
            anx1BoxColours(static_cast<QLineEdit *>(watched), 0xFFFFFF, 0x000000);
        else if (event->type() == QEvent::FocusOut)
            anx1BoxColours(static_cast<QLineEdit *>(watched), 0xF3F3ED, 0x000000);
    }
    return GstSectionWindow::eventFilter(watched, event);
}

void frmGSTAnx1B2C::changeEvent(QEvent *event)
{
    // ActivationChange comes both when the window gains and when it loses activation;
    // isActiveWindow() keeps the focus move to the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        txtFromDate->setFocus();
    GstSectionWindow::changeEvent(event);
}
