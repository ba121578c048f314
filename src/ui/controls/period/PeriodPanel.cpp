#include "ui/controls/period/PeriodPanel.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"

namespace PeriodDates {

bool KeyAllowed(QChar c)
{
    const ushort u = c.unicode();
    return u == 8 || u == 13 || u == 27 || (u >= 45 && u <= 57);
}

namespace PeriodPanelParts {
bool inside(const QDate &d, const QDate &lo, const QDate &hi)
{
    return d.isValid() && (!lo.isValid() || d >= lo) && (!hi.isValid() || d <= hi);
}
}  // namespace PeriodPanelParts

Completion Complete(const QString &typed, bool toBox, const QDate &minDate, const QDate &maxDate, const QDate &pickerDate,
                    int fyStartYear, int fyEndYear)
{
    using PeriodPanelParts::inside;
    QString t = typed;
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    if (t.size() >= 1 && t.size() <= 5) {
        static const QRegularExpression dm(QStringLiteral("^(\\d{1,2})[-/](\\d{1,2})(?:[-/]\\d*)?$"));
        const QRegularExpressionMatch m = dm.match(t);
        if (m.hasMatch()) {
            const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
            const QDate ds(fyStartYear, month, day), de(fyEndYear, month, day);
            bool endYear;
            if (toBox)
                endYear = !ds.isValid() || (minDate.isValid() && ds < minDate) || !de.isValid() || (maxDate.isValid() && de > maxDate);
            else
                endYear = !inside(ds, minDate, maxDate);
            t = QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(endYear ? fyEndYear : fyStartYear);
        }
    }
    Completion c;
    c.pickerDate = pickerDate;
    const QDate typedDate = ParseUserDate(t);
    if (!typedDate.isValid())
        return c;
    c.valid = true;
    if (inside(typedDate, minDate, maxDate))
        c.pickerDate = typedDate;
    QDate shown(c.pickerDate.isValid() ? c.pickerDate.year() : typedDate.year(), typedDate.month(), typedDate.day());
    if (!shown.isValid())
        shown = typedDate;
    c.boxText = FormatDMY(shown);
    if (inside(shown, minDate, maxDate))
        c.pickerDate = shown;
    return c;
}

}  // namespace PeriodDates

PeriodPanel::PeriodPanel(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(10);
        e->setFixedWidth(100);
        e->installEventFilter(this);
        return e;
    };
    auto picker = [this](const char *name) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumDate(QDate(1753, 1, 1));
        return d;
    };
    txtFromDate = box("txtFromDate");
    txtToDate = box("txtToDate");
    dtpFromDate = picker("dtpFromDate");
    dtpToDate = picker("dtpToDate");
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto *l1 = new QLabel(QStringLiteral("From Date : "), this);
    l1->setObjectName(QStringLiteral("Label19"));
    auto *l2 = new QLabel(QStringLiteral("To Date : "), this);
    l2->setObjectName(QStringLiteral("Label20"));
    grid->addWidget(l1, 0, 0);
    grid->addWidget(txtFromDate, 0, 1);
    grid->addWidget(dtpFromDate, 0, 2);
    grid->addWidget(l2, 1, 0);
    grid->addWidget(txtToDate, 1, 1);
    grid->addWidget(dtpToDate, 1, 2);
    grid->addWidget(cmdOK, 2, 2);
    grid->setColumnStretch(3, 1);
    connect(cmdOK, &QPushButton::clicked, this, &PeriodPanel::accepted);
    // A date picked in a calendar shows in its box.
    connect(dtpFromDate, &QDateEdit::dateChanged, this, [this](const QDate &d) { txtFromDate->setText(FormatDMY(d)); });
    connect(dtpToDate, &QDateEdit::editingFinished, this, [this] { txtToDate->setText(FormatDMY(dtpToDate->date())); });
}

QDate PeriodPanel::fromDate() const
{
    return dtpFromDate->date();
}

QDate PeriodPanel::toDate() const
{
    return dtpToDate->date();
}

void PeriodPanel::setPicker(QDateEdit *picker, const QDate &date)
{
    // A picker refuses a date outside its bounds and keeps the one it has.
    if (date.isValid() && date >= picker->minimumDate() && date <= picker->maximumDate())
        picker->setDate(date);
}

void PeriodPanel::copyToBoxes()
{
    txtFromDate->setText(FormatDMY(dtpFromDate->date()));
    txtToDate->setText(FormatDMY(dtpToDate->date()));
}

void PeriodPanel::datepickaa()
{
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
        while (q.next()) {
            const QDate s = DbValue::fromStoredDate(q.value(0)), e = DbValue::fromStoredDate(q.value(1));
            if (!s.isValid() || !e.isValid())
                continue;
            for (QDateEdit *p : {dtpFromDate, dtpToDate})
                p->setDateRange(s, e);
            if (m_yearAsPeriod) {
                dtpFromDate->setDate(s);
                dtpToDate->setDate(e);
            }
        }
    } catch (...) {
    }
    if (m_yearAsPeriod)
        copyToBoxes();
}

void PeriodPanel::datepicker()
{
    if (gReportDateMode == QLatin1String("Show Current Date")) {
        setPicker(dtpFromDate, Clock::today());
        setPicker(dtpToDate, Clock::today());
        copyToBoxes();
        return;
    }
    maxdaterecord();
}

void PeriodPanel::maxdaterecord()
{
    QDate last;
    bool read = false;
    try {
        const QVariant v = gCompanyDb.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher"));
        read = true;
        last = DbValue::fromStoredDate(v);
    } catch (...) {
    }
    if (!read) {
        setPicker(dtpFromDate, Clock::today());
        setPicker(dtpToDate, Clock::today());
    } else if (last.isValid()) {
        setPicker(dtpFromDate, last);
        setPicker(dtpToDate, last);
    }
    copyToBoxes();
}

bool PeriodPanel::DateBoxKeyPress(QLineEdit *box, QChar key)
{
    const QChar up = key.toUpper();
    if (!PeriodDates::KeyAllowed(up))
        return false;
    if (up.unicode() != 13)
        return true;
    const bool toBox = box == txtToDate;
    QDateEdit *picker = toBox ? dtpToDate : dtpFromDate;
    const PeriodDates::Completion c = PeriodDates::Complete(box->text(), toBox, picker->minimumDate(), picker->maximumDate(),
                                                            picker->date(), gFYStartYear.toInt(), gFYEndYear.toInt());
    if (!c.valid) {
        MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation);
        box->setFocus();
        return false;
    }
    setPicker(picker, c.pickerDate);
    box->setText(c.boxText);
    if (toBox)
        cmdOK->setFocus();
    else
        txtToDate->setFocus();
    return false;
}

bool PeriodPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFromDate || watched == txtToDate) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusIn) {
            SelectAllText(box);
        } else if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            QChar ch;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                ch = QChar(13);
            else if (k->key() == Qt::Key_Backspace)
                ch = QChar(8);
            else if (k->key() == Qt::Key_Escape)
                return false;  // the window's own Esc handling
            else if (!k->text().isEmpty())
                ch = k->text().at(0);
            else
                return false;  // arrows, Home, Delete: editing keys
            if (!DateBoxKeyPress(box, ch))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
