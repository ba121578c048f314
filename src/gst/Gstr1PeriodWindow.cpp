/*
 * The constructor lays out the month and quarter buttons beside the date panel, and loadPeriod
 * then fills in the financial year and sets up the panel. A click on a button goes to
 * SetPeriodButton, which turns the button's index into two dates, tests them against the pickers'
 * bounds and writes pickers and boxes together. The bounds are the pickers' own, so loadPeriod has
 * to run before the buttons are of use.
 */
#include "gst/Gstr1PeriodWindow.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/HeadingFont.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "gst/Gstr1Filing.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gstr1_period_window_detail {

struct ButtonText {
    const char *name, *caption;
};
// The position in this table is the index handed to SetPeriodButton, so the order is fixed: 0 to
// 11 for April to March, 12 to 15 for the quarters. The letter after each ampersand is the access
// key, and all sixteen differ; Qt does not click a button whose key is shared.
const ButtonText kButtons[16] = {
    {"cmdApr", "&Apr"},     {"cmdMay", "Ma&y"},     {"cmdJun", "&Jun"},     {"cmdJul", "Ju&l"},
    {"cmdAug", "A&ug"},     {"cmdSep", "&Sep"},     {"cmdQct", "Oc&t"},     {"cmdNov", "No&v"},
    {"cmdDec", "D&ec"},     {"cmdJan", "Ja&n"},     {"cmdFeb", "&Feb"},     {"cmdMar", "Ma&r"},
    {"cmdQtr1", "Qtr-&1"},  {"cmdQtr2", "Qtr-&2"},  {"cmdQtr3", "Qtr-&3"},  {"cmdQtr4", "Qtr-&4"},
};

void fill(QWidget *w, unsigned int bgr)
{
    // Without this a plain child widget lets its parent's background show and the colour set below
    // is not painted.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VbColor(bgr));
    w->setPalette(p);
}

void whiteText(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
}

}  // namespace gstr1_period_window_detail

Gstr1PeriodWindow::Gstr1PeriodWindow(const QString &name, const QString &caption, const QString &heading,
                                     const QString &generateCaption)
{
    using namespace gstr1_period_window_detail;
    setObjectName(name);
    setWindowTitle(caption);
    fill(this, 0xDFB33E);
    auto *root = new QVBoxLayout(this);
    // The heading sits in a widget of its own, which a derived window can reach as m_top.
    m_top = new QWidget(this);
    auto *top = new QHBoxLayout(m_top);
    top->setContentsMargins(0, 0, 0, 0);
    lblHeading = new QLabel(heading, this);
    lblHeading->setObjectName(QStringLiteral("Label2"));
    SetHeadingFont(lblHeading);
    whiteText(lblHeading);
    top->addWidget(lblHeading, 1, Qt::AlignCenter);
    root->addWidget(m_top);

    auto *panels = new QHBoxLayout;
    fraMonth = new QFrame(this);
    fraMonth->setObjectName(QStringLiteral("fraMonth"));
    fill(fraMonth, 0xB68727);
    auto *grid = new QGridLayout(fraMonth);
    auto *select = new QLabel(QStringLiteral("SELECT PERIOD"), fraMonth);
    select->setObjectName(QStringLiteral("Label3"));
    select->setAlignment(Qt::AlignCenter);
    fill(select, 0x0000C0);
    whiteText(select);
    // The title takes row 0 across all four columns, so the buttons start at row 1.
    grid->addWidget(select, 0, 0, 1, 4);
    for (int i = 0; i < 16; ++i) {
        const ButtonText &b = kButtons[i];
        cmdMonth[i] = new QPushButton(QString::fromLatin1(b.caption), fraMonth);
        cmdMonth[i]->setObjectName(QString::fromLatin1(b.name));
        // A column per quarter of the April to March year: its three months
        // above its quarter button.
        const int column = i < 12 ? i / 3 : i - 12;
        // August, index 4, goes to column 1 and row 2; Qtr-2, index 13, goes to column 1 and row
        // 4, below it.
        const int row = i < 12 ? 1 + i % 3 : 4;
        grid->addWidget(cmdMonth[i], row, column);
        // The index is captured by value because the loop variable is gone when the click comes.
        connect(cmdMonth[i], &QPushButton::clicked, this, [this, i] { SetPeriodButton(i); });
    }
    panels->addWidget(fraMonth, 1);

    fraDates = new QFrame(this);
    fraDates->setObjectName(QStringLiteral("fraDates"));
    fill(fraDates, 0xB68727);
    auto *dates = new QVBoxLayout(fraDates);
    lblFinancial = new QLabel(fraDates);
    lblFinancial->setObjectName(QStringLiteral("lblFinancial"));
    lblFinancial->setAlignment(Qt::AlignCenter);
    fill(lblFinancial, 0x0000C0);
    whiteText(lblFinancial);
    dates->addWidget(lblFinancial);
    // The options are filled in before the panel is made, since its constructor takes them.
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = true;
    v.toCopiesOnLeave = true;
    period = new PeriodPanel(v, fraDates);
    period->setObjectName(QStringLiteral("period"));
    // These members are shortcuts to the panel's own controls, not further widgets, so they last
    // only as long as the panel.
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    // The action button is the panel's OK button under a new name and caption. No click is
    // connected to it here.
    cmdGenerateJSON = period->cmdOK;
    cmdGenerateJSON->setObjectName(QStringLiteral("cmdGenerateJSON"));
    cmdGenerateJSON->setText(generateCaption);
    // A line edit paints its field with the Base colour, so fill, which sets Window, would not
    // serve.
    for (QLineEdit *e : {txtFromDate, txtToDate}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, VbColor(0xF3F3ED));
        e->setPalette(p);
    }
    whiteText(period->lblFromDate);
    whiteText(period->lblToDate);
    dates->addWidget(period);
    dates->addStretch(1);
    panels->addWidget(fraDates, 1);
    root->addLayout(panels);
    // The body is added ahead of the final stretch, so controls put in later sit right under the
    // panels and the spare height stays below them.
    m_body = new QVBoxLayout;
    root->addLayout(m_body);
    root->addStretch(1);
}

// The label gets the window as parent but no layout; until it is placed in one it has no position
// of its own.
QLabel *Gstr1PeriodWindow::makeNotice(const QString &objectName)
{
    auto *notice = new QLabel(QStringLiteral("Step of rewrite books to be taken only under guidance of technical "
                                             "engineer. if you are not sure about the outcome of this step, then do "
                                             "not proceed with this."),
                              this);
    notice->setObjectName(objectName);
    notice->setWordWrap(true);
    gstr1_period_window_detail::whiteText(notice);
    QFont f = notice->font();
    f.setBold(true);
    notice->setFont(f);
    return notice;
}

void Gstr1PeriodWindow::loadPeriod()
{
    // The year is read from the globals at this moment, so they must be set before the call, and a
    // later change does not reach the label by itself.
    lblFinancial->setText(Gstr1Filing::FinancialYearText(gFYStartYear, gFYEndYear));
    period->setUp();
}

void Gstr1PeriodWindow::SetPeriodButton(int index)
{
    const Gstr1Filing::Period p = Gstr1Filing::ButtonPeriod(index, gFYStartYear.toInt(), gFYEndYear.toInt());
    // An index or year that yields no valid dates is passed over silently and the present period
    // stays.
    if (!p.from.isValid() || !p.to.isValid())
        return;
    // Both ends are tested before either picker is touched, so a refusal leaves the old period
    // whole.
    if (p.from < dtpFromDate->minimumDate() || p.to > dtpToDate->maximumDate()) {
        MsgBox::Show(QStringLiteral("%1 to %2 lies outside the financial year's dates.")
                         .arg(FormatDMY(p.from), FormatDMY(p.to)),
                     MsgBox::vbInformation);
        return;
    }
    dtpFromDate->setDate(p.from);
    // The box is written from the picker rather than from p, so it shows the date the picker
    // really holds.
    txtFromDate->setText(FormatDMY(dtpFromDate->date()));
    dtpToDate->setDate(p.to);
    txtToDate->setText(FormatDMY(dtpToDate->date()));
    txtFromDate->setFocus();
    // With the text selected, typing replaces the date at once.
    txtFromDate->selectAll();
}
