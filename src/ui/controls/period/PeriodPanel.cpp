#include "ui/controls/period/PeriodPanel.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "ui/grid/LynxGrid.h"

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

Completion Complete(const QString &typed, Rule rule, const QDate &minDate, const QDate &maxDate, const QDate &pickerDate,
                    int fyStartYear, int fyEndYear, int currentMonth)
{
    using PeriodPanelParts::inside;
    QString t = typed;
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    if (rule == Rule::BareDay && (t.size() == 1 || t.size() == 2) && currentMonth >= 1 && currentMonth <= 12)
        t += QStringLiteral("-%1").arg(currentMonth, 2, 10, QLatin1Char('0'));
    Completion c;
    c.pickerDate = pickerDate;
    if (rule == Rule::AnyYear) {
        // Any date typed keeps its day and month; the year is the one the
        // from-box test chooses.
        const QDate read = ParseUserDate(t);
        if (!read.isValid())
            return c;
        const QDate ds(fyStartYear, read.month(), read.day()), de(fyEndYear, read.month(), read.day());
        const QDate chosen = inside(ds, minDate, maxDate) ? ds : de;
        if (!inside(chosen, minDate, maxDate))
            return c;
        c.valid = true;
        c.pickerDate = chosen;
        c.boxText = FormatDMY(chosen);
        return c;
    }
    if (t.size() >= 1 && t.size() <= 5) {
        static const QRegularExpression dm(QStringLiteral("^(\\d{1,2})[-/](\\d{1,2})(?:[-/]\\d*)?$"));
        const QRegularExpressionMatch m = dm.match(t);
        if (m.hasMatch()) {
            const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
            const QDate ds(fyStartYear, month, day), de(fyEndYear, month, day);
            bool endYear;
            if (rule == Rule::ToBox)
                endYear = !ds.isValid() || (minDate.isValid() && ds < minDate) || !de.isValid() || (maxDate.isValid() && de > maxDate);
            else
                endYear = !inside(ds, minDate, maxDate);
            t = QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(endYear ? fyEndYear : fyStartYear);
        }
    }
    const QDate typedDate = ParseUserDate(t);
    // The zero date (30-12-1899) stands for no date at all.
    if (!typedDate.isValid() || typedDate == QDate(1899, 12, 30))
        return c;
    // The picker takes the date when it can; otherwise the day and month are
    // tried in the year of the date the picker holds.
    QDate held = inside(typedDate, minDate, maxDate) ? typedDate : pickerDate;
    QDate shown(held.isValid() ? held.year() : typedDate.year(), typedDate.month(), typedDate.day());
    if (!shown.isValid())
        shown = typedDate;
    // A date still outside the year is refused: the box would otherwise show
    // a date that the picker, and so the report, does not use.
    if (!inside(shown, minDate, maxDate))
        return c;
    c.valid = true;
    c.pickerDate = shown;
    c.boxText = FormatDMY(shown);
    return c;
}

Completion Complete(const QString &typed, bool toBox, const QDate &minDate, const QDate &maxDate, const QDate &pickerDate,
                    int fyStartYear, int fyEndYear)
{
    return Complete(typed, toBox ? Rule::ToBox : Rule::FromBox, minDate, maxDate, pickerDate, fyStartYear, fyEndYear);
}

}  // namespace PeriodDates

// ---------------------------------------------------------------------------

PeriodPicker::PeriodPicker(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    setCalendarPopup(true);
    setMinimumDate(QDate(1753, 1, 1));
    QCalendarWidget *cal = calendarWidget();
    auto picked = [this](const QDate &d) {
        if (d.isValid() && d >= minimumDate() && d <= maximumDate())
            Q_EMIT calendarPicked(d);
    };
    connect(cal, &QCalendarWidget::clicked, this, picked);
    connect(cal, &QCalendarWidget::activated, this, picked);
}

bool PeriodPicker::setDate(const QDate &date)
{
    if (!date.isValid() || date < minimumDate() || date > maximumDate())
        return false;
    QDateEdit::setDate(date);
    return true;
}

QString PeriodPicker::text() const
{
    return FormatDMY(date());
}

bool PeriodPicker::setText(const QString &ddMMyyyy)
{
    QDate d = QDate::fromString(ddMMyyyy.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid())
        d = ParseUserDate(ddMMyyyy);
    return setDate(d);
}

// ---------------------------------------------------------------------------

namespace PeriodVariants {

namespace PeriodVariantTable {
const QHash<QString, PeriodVariant> &table()
{
    static const QHash<QString, PeriodVariant> t = [] {
        using D = PeriodVariant::Default;
        QHash<QString, PeriodVariant> m;
        PeriodVariant dayBook;  // the canonical panel
        dayBook.fromCopiesOnLeave = false;
        dayBook.toCopiesOnLeave = true;
        m.insert(QStringLiteral("frmDayBook"), dayBook);

        PeriodVariant cash;
        cash.toDateOnly = true;
        cash.fromCopiesOnLeave = cash.toCopiesOnLeave = true;
        cash.enterInPickers = false;
        m.insert(QStringLiteral("frmCashBankBook"), cash);

        PeriodVariant detailed;
        detailed.opening = D::MaxDateRecord;
        detailed.fromCopiesOnLeave = detailed.toCopiesOnLeave = false;
        detailed.enterInPickers = false;
        detailed.focusAfterTo = QStringLiteral("chkPrintItemDetails");
        m.insert(QStringLiteral("frmDayBookDetailed"), detailed);

        PeriodVariant summary;
        summary.toDateOnly = true;
        summary.fromCopiesOnLeave = summary.toCopiesOnLeave = false;
        m.insert(QStringLiteral("frmCashBookSummary"), summary);

        PeriodVariant charges;
        charges.opening = D::MaxDateRecord;
        charges.toDateOnly = true;
        charges.fromCopiesOnLeave = charges.toCopiesOnLeave = false;
        charges.enterInPickers = false;
        m.insert(QStringLiteral("frmOtherChargeReport"), charges);

        PeriodVariant wholeYear;  // the ledger window and the ledger list
        wholeYear.opening = D::None;
        wholeYear.yearAsValues = true;
        wholeYear.fromCopiesOnLeave = wholeYear.toCopiesOnLeave = false;
        wholeYear.enterInPickers = false;
        wholeYear.focusAfterTo = QStringLiteral("cmdOK1");
        m.insert(QStringLiteral("frmLedger"), wholeYear);
        m.insert(QStringLiteral("frmLedgerList"), wholeYear);

        PeriodVariant ledgers;  // the ledgers of many accounts
        ledgers.opening = D::MaxDateRecord;
        ledgers.toDateOnly = true;
        ledgers.fromCopiesOnLeave = ledgers.toCopiesOnLeave = false;
        ledgers.enterInPickers = false;
        PeriodVariant continuous = ledgers;
        continuous.focusAfterTo = QStringLiteral("chkPrintNewPage");
        m.insert(QStringLiteral("frmContinueLedger"), continuous);
        m.insert(QStringLiteral("frmGroupLedger"), ledgers);
        m.insert(QStringLiteral("frmCapitalLedger"), ledgers);
        PeriodVariant all = ledgers;
        all.opening = D::None;
        all.toDateOnly = false;
        all.yearAsValues = true;
        m.insert(QStringLiteral("frmAllLedger"), all);

        PeriodVariant logBook;
        logBook.toDateOnly = true;
        logBook.currentDateBoth = false;
        logBook.fromCopiesOnLeave = logBook.toCopiesOnLeave = false;
        logBook.enterInPickers = false;
        m.insert(QStringLiteral("frmLogBook"), logBook);

        PeriodVariant asOn;  // one date, as on a day
        asOn.opening = D::MaxDateRecord;
        asOn.oneDate = true;
        asOn.fromCopiesOnLeave = true;
        asOn.toCopiesOnLeave = false;
        asOn.enterInPickers = false;
        asOn.oneDateRule = PeriodDates::Rule::BareDay;
        m.insert(QStringLiteral("frmCollectionRegisterAuto"), asOn);
        asOn.oneDateRule = PeriodDates::Rule::AnyYear;
        m.insert(QStringLiteral("frmOutstanding"), asOn);

        // The final accounts: the year's first day to the last voucher's
        // date; each picker hands its date to its box when it loses the focus.
        PeriodVariant finals;
        finals.opening = D::MaxDateRecord;
        finals.toDateOnly = true;
        finals.fromCopiesOnLeave = finals.toCopiesOnLeave = true;
        finals.enterInPickers = false;
        // Both boxes complete a day and month by the from-box's test.
        finals.toBoxUsesFromTest = true;
        m.insert(QStringLiteral("frmTradingAccount"), finals);
        m.insert(QStringLiteral("frmProfitLoss"), finals);

        // The data maintenance tools: both dates on the last voucher's; the
        // pickers keep what they hold (a calendar pick still reaches its box).
        PeriodVariant maintenance;
        maintenance.opening = D::MaxDateRecord;
        maintenance.fromCopiesOnLeave = maintenance.toCopiesOnLeave = false;
        maintenance.enterInPickers = false;
        m.insert(QStringLiteral("frmRewriteBooks"), maintenance);
        m.insert(QStringLiteral("frmSelfDiagnostic"), maintenance);
        return m;
    }();
    return t;
}
}  // namespace PeriodVariantTable

PeriodVariant Of(const QString &windowName)
{
    return PeriodVariantTable::table().value(windowName, PeriodVariant());
}

QStringList Windows()
{
    QStringList names = PeriodVariantTable::table().keys();
    names.sort();
    return names;
}

}  // namespace PeriodVariants

// ---------------------------------------------------------------------------

PeriodPanel::PeriodPanel(QWidget *parent) : QWidget(parent)
{
    build();
}

PeriodPanel::PeriodPanel(const PeriodVariant &variant, QWidget *parent) : QWidget(parent), m_variant(variant)
{
    build();
    setVariant(variant);
}

void PeriodPanel::build()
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
        auto *d = new PeriodPicker(this);
        d->setObjectName(QString::fromLatin1(name));
        d->installEventFilter(this);
        return d;
    };
    txtFromDate = box("txtFromDate");
    txtToDate = box("txtToDate");
    dtpFromDate = picker("dtpFromDate");
    dtpToDate = picker("dtpToDate");
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    lblFromDate = new QLabel(QStringLiteral("From Date : "), this);
    lblFromDate->setObjectName(QStringLiteral("Label19"));
    lblToDate = new QLabel(QStringLiteral("To Date : "), this);
    lblToDate->setObjectName(QStringLiteral("Label20"));
    grid->addWidget(lblFromDate, 0, 0);
    grid->addWidget(txtFromDate, 0, 1);
    grid->addWidget(dtpFromDate, 0, 2);
    grid->addWidget(lblToDate, 1, 0);
    grid->addWidget(txtToDate, 1, 1);
    grid->addWidget(dtpToDate, 1, 2);
    grid->addWidget(cmdOK, 2, 2);
    grid->setColumnStretch(3, 1);
    // The button is pressed before any window's loader runs (its key press
    // moves no focus): the typed dates are taken first, and a refused one
    // keeps a click from running the report on the picker's date.
    connect(cmdOK, &QPushButton::pressed, this, [this] {
        m_focusAtPress = QApplication::focusWidget();
        if (!takeTypedDates())
            cmdOK->setDown(false);
    });
    connect(cmdOK, &QPushButton::clicked, this, &PeriodPanel::accepted);
    // OK brings the user to the rows it loaded: once the window has loaded
    // them, its list takes the focus, where the keys go down the rows and
    // open one; a window that sent the focus elsewhere itself keeps it so.
    // OK pressed by its letter leaves the focus in the panel's box it was
    // in, which is OK's too.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, this, [this] {
            QWidget *focus = QApplication::focusWidget();
            if (focus == cmdOK || (focus && focus == m_focusAtPress && isAncestorOf(focus)))
                focusLoadedRows();
        });
    });
    for (QLineEdit *box : {txtFromDate, txtToDate})
        connect(box, &QLineEdit::textEdited, this, [this, box] { m_typed.insert(box); });
    connect(dtpFromDate, &QDateEdit::dateChanged, this, [this] { m_typed.remove(txtFromDate); });
    connect(dtpToDate, &QDateEdit::dateChanged, this, [this] { m_typed.remove(txtToDate); });
    // A date picked from a calendar always reaches its box.
    connect(dtpFromDate, &PeriodPicker::calendarPicked, this, [this](const QDate &d) { txtFromDate->setText(FormatDMY(d)); });
    connect(dtpToDate, &PeriodPicker::calendarPicked, this, [this](const QDate &d) { txtToDate->setText(FormatDMY(d)); });
}

namespace {
// Whether a list shows a column: a list's key column is often kept out of
// sight (a width of nothing, or hidden), and a current cell there is one the
// keys can't move from, while the row drawn chosen is not its own.
bool periodPanelShows(QAbstractItemView *list, int column)
{
    QHeaderView *header = nullptr;
    if (auto *table = qobject_cast<QTableView *>(list))
        header = table->horizontalHeader();
    else if (auto *tree = qobject_cast<QTreeView *>(list))
        header = tree->header();
    return !header || (!header->isSectionHidden(column) && header->sectionSize(column) > 0);
}

// The first column the list shows, in the order it shows them.
int periodPanelFirstShownColumn(QAbstractItemView *list)
{
    QHeaderView *header = nullptr;
    if (auto *table = qobject_cast<QTableView *>(list))
        header = table->horizontalHeader();
    else if (auto *tree = qobject_cast<QTreeView *>(list))
        header = tree->header();
    if (header)
        for (int v = 0; v < header->count(); ++v)
            if (periodPanelShows(list, header->logicalIndex(v)))
                return header->logicalIndex(v);
    return 0;
}
}  // namespace

void PeriodPanel::focusLoadedRows()
{
    QWidget *window = this;
    while (window->parentWidget() && !window->isWindow() && !qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        window = window->parentWidget();
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto *list = qobject_cast<QAbstractItemView *>(w);
            list && list->model() && list->model()->rowCount(list->rootIndex()) > 0) {
            // The row the window made current, else the first, at a cell the
            // list shows.
            const QModelIndex current = list->currentIndex();
            const int row = current.isValid() ? current.row() : 0;
            const QModelIndex parent = current.isValid() ? current.parent() : list->rootIndex();
            if (!current.isValid() || !periodPanelShows(list, current.column()))
                list->setCurrentIndex(list->model()->index(row, periodPanelFirstShownColumn(list), parent));
            list->setFocus(Qt::TabFocusReason);
            return;
        }
        if (auto *grid = qobject_cast<LynxGrid *>(w); grid && grid->Rows() > 0) {
            grid->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PeriodPanel::setVariant(const PeriodVariant &variant)
{
    m_variant = variant;
    for (QWidget *w : {static_cast<QWidget *>(txtToDate), static_cast<QWidget *>(dtpToDate), static_cast<QWidget *>(lblToDate)})
        w->setVisible(!variant.oneDate);
    if (variant.oneDate)
        lblFromDate->setText(QStringLiteral("As on Date : "));
}

QDate PeriodPanel::fromDate() const
{
    return dtpFromDate->date();
}

QDate PeriodPanel::toDate() const
{
    return m_variant.oneDate ? dtpFromDate->date() : dtpToDate->date();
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
            // New bounds bring a date outside them to the nearest bound, so
            // a picker not yet given a date shows the year's first day.
            for (QDateEdit *p : {static_cast<QDateEdit *>(dtpFromDate), static_cast<QDateEdit *>(dtpToDate)})
                p->setDateRange(s, e);
            if (m_variant.yearAsValues) {
                dtpFromDate->setDate(s);
                dtpToDate->setDate(e);
            }
        }
    } catch (...) {
    }
    if (m_variant.yearAsValues)
        copyToBoxes();
}

void PeriodPanel::datepicker()
{
    if (gReportDateMode == QLatin1String("Show Current Date")) {
        if (m_variant.currentDateBoth)
            dtpFromDate->setDate(Clock::today());
        dtpToDate->setDate(Clock::today());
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
    const QDate date = read ? last : Clock::today();
    if (date.isValid()) {
        if (!m_variant.toDateOnly || m_variant.oneDate)
            dtpFromDate->setDate(date);
        if (!m_variant.oneDate)
            dtpToDate->setDate(date);
    }
    copyToBoxes();
}

void PeriodPanel::setUp()
{
    datepickaa();
    switch (m_variant.opening) {
    case PeriodVariant::Default::DatePicker: datepicker(); break;
    case PeriodVariant::Default::MaxDateRecord: maxdaterecord(); break;
    case PeriodVariant::Default::None: copyToBoxes(); break;
    }
}

QWidget *PeriodPanel::focusTarget() const
{
    if (m_focusAfterTo)
        return m_focusAfterTo;
    if (!m_variant.focusAfterTo.isEmpty())
        if (QWidget *w = window()->findChild<QWidget *>(m_variant.focusAfterTo))
            return w;
    return cmdOK;
}

PeriodDates::Completion PeriodPanel::complete(QLineEdit *box) const
{
    const bool toBox = box == txtToDate;
    const PeriodPicker *picker = toBox ? dtpToDate : dtpFromDate;
    PeriodDates::Rule rule = toBox && !m_variant.toBoxUsesFromTest ? PeriodDates::Rule::ToBox : PeriodDates::Rule::FromBox;
    if (m_variant.oneDate)
        rule = m_variant.oneDateRule;
    return PeriodDates::Complete(box->text(), rule, picker->minimumDate(), picker->maximumDate(), picker->date(),
                                 gFYStartYear.toInt(), gFYEndYear.toInt(), Clock::today().month());
}

bool PeriodPanel::DateBoxKeyPress(QLineEdit *box, QChar key)
{
    const QChar up = key.toUpper();
    if (!PeriodDates::KeyAllowed(up))
        return false;
    if (up.unicode() != 13)
        return true;
    const bool toBox = box == txtToDate;
    const PeriodDates::Completion c = complete(box);
    if (!c.valid) {
        m_refused = {box, box->text()};
        MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation);
        box->setFocus();
        return false;
    }
    (toBox ? dtpToDate : dtpFromDate)->setDate(c.pickerDate);
    box->setText(c.boxText);
    if (toBox || m_variant.oneDate)
        focusTarget()->setFocus();
    else
        txtToDate->setFocus();
    return false;
}

bool PeriodPanel::takeTyped(QLineEdit *box)
{
    PeriodPicker *picker = box == txtToDate ? dtpToDate : dtpFromDate;
    // Only what the user typed since the picker last changed: a window that
    // sets a picker by itself is not undone by an older text in the box.
    if (!m_typed.contains(box) || !box->isVisibleTo(this) || box->text() == FormatDMY(picker->date()))
        return true;
    const PeriodDates::Completion c = complete(box);
    if (c.valid) {
        picker->setDate(c.pickerDate);
        box->setText(c.boxText);
        m_refused = {};
        return true;
    }
    // One message for one refused text, however many ways the user then
    // tries to leave the box with it.
    if (m_refused.first != box || m_refused.second != box->text()) {
        m_refused = {box, box->text()};
        MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation);
    }
    box->setFocus();
    box->selectAll();
    return false;
}

bool PeriodPanel::takeTypedDates()
{
    return takeTyped(txtFromDate) && takeTyped(txtToDate);
}

bool PeriodPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFromDate || watched == txtToDate) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusIn) {
            SelectAllText(box);
            // A click that gives the box the focus would put the cursor
            // into the full box and so undo the selection; the selection is
            // made again once the click is over, so typing replaces the date.
            m_selectAfterClick = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason ? box : nullptr;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (m_selectAfterClick == box && !box->hasSelectedText())
                box->selectAll();
            m_selectAfterClick = nullptr;
        } else if (event->type() == QEvent::FocusOut) {
            m_selectAfterClick = nullptr;
            // A date typed and left by the keys or the mouse is taken as
            // Enter would take it, or refused with the message; the box never
            // keeps a date that the picker, and so the report, lacks.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
                reason == Qt::ShortcutFocusReason)
                takeTyped(box);
        } else if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            QChar ch;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                ch = QChar(13);
            else if (k->key() == Qt::Key_Backspace)
                ch = QChar(8);
            else if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                return false;  // the window's own Esc handling; Tab leaves the box
            else if (!k->text().isEmpty())
                ch = k->text().at(0);
            else
                return false;  // arrows, Home, Delete: editing keys
            if (!DateBoxKeyPress(box, ch))
                return true;
            // A full box takes no more characters: a click into the box that
            // already had the focus leaves its date whole and unselected, and
            // the digits typed would be lost while Tab kept the old date.
            // Typed there, a character starts a new date in its place.
            if (ch.unicode() != 8 && ch.unicode() != 13 && ch.unicode() != 27 && !box->hasSelectedText() &&
                box->maxLength() > 0 && box->text().size() >= box->maxLength())
                box->selectAll();
        }
    } else if (watched == dtpFromDate || watched == dtpToDate) {
        const bool from = watched == dtpFromDate;
        if (event->type() == QEvent::FocusOut) {
            if (from ? m_variant.fromCopiesOnLeave : m_variant.toCopiesOnLeave)
                (from ? txtFromDate : txtToDate)->setText(FormatDMY((from ? dtpFromDate : dtpToDate)->date()));
        } else if (event->type() == QEvent::KeyPress && m_variant.enterInPickers) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (from && !m_variant.oneDate)
                    dtpToDate->setFocus();
                else
                    focusTarget()->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
