/*
 * Builds and wires the widgets that the stock report windows have in common. The small makers
 * create one named child of the given window; the row builders combine them into layouts, and Wire
 * connects the commands and then lets the period panel take its dates. List, Fill and Append share
 * one column table, which must be the same for a given list, and Rows reads the texts back in that
 * column order. The last function passes an item name on to another window by registered name.
 */
#include "stock/StockReportParts.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "ui/controls/period/PeriodPanel.h"

namespace StockReportParts {

QLineEdit *Box(QWidget *parent, const char *name, bool readOnlyRight)
{
    if (readOnlyRight)
        return DayBookWindowParts::ValueBox(parent, name);
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// The entries go in before the selection, since an index can only be chosen once it exists. An
// index beyond the last entry leaves nothing selected.
QComboBox *Choice(QWidget *parent, const char *name, const QStringList &entries, int selected)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(entries);
    c->setCurrentIndex(selected);
    return c;
}

QProgressBar *Progress(QWidget *parent)
{
    auto *p = new QProgressBar(parent);
    p->setObjectName(QStringLiteral("progress"));
    // Hiding it explicitly keeps it hidden when its parent window is shown.
    p->setVisible(false);
    return p;
}

QTreeWidget *List(QWidget *parent, const char *name, const QList<ListColumn> &columns)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    // Promising equal row heights lets the view skip measuring each row, which matters for long
    // lists.
    l->setUniformRowHeights(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headings;
    for (const ListColumn &c : columns)
        headings << QString::fromLatin1(c.heading);
    // The labels set the number of columns, so they come before the widths, hiding and alignment
    // of the sections.
    l->setHeaderLabels(headings);
    for (int k = 0; k < columns.size(); ++k) {
        // Twips as pixels at 15 twips each.
        l->setColumnWidth(k, columns[k].twips / 15);
        // A hidden column keeps its index: a row still needs a text for it, and Rows still returns
        // it.
        l->setColumnHidden(k, columns[k].twips == 0);
        if (columns[k].right)
            l->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    SetListStripes(l, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    return l;
}

// Only adds rows and leaves the stripes as they are; Fill sets them again after calling this.
void Append(QTreeWidget *list, const QList<ListColumn> &columns, const QList<QStringList> &rows)
{
    // The items are made without a parent and handed over in one call, so the list takes ownership
    // and is updated once instead of once per row.
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &r : rows) {
        auto *it = new QTreeWidgetItem(r);
        // The alignment List gives the header does not reach the rows, so it is set on each item
        // as well.
        for (int k = 0; k < columns.size(); ++k)
            if (columns[k].right)
                it->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    list->addTopLevelItems(items);
}

// clear() deletes the old items, so a pointer to one kept from before must not be used afterwards.
void Fill(QTreeWidget *list, const QList<ListColumn> &columns, const QList<QStringList> &rows)
{
    list->clear();
    Append(list, columns, rows);
    SetListStripes(list, nullptr, 0xFFFFFFu, 0xF3F3EDu);
}

// Each row gets as many texts as the list has columns, hidden ones included; a cell without text
// comes back empty.
QList<QStringList> Rows(const QTreeWidget *list)
{
    QList<QStringList> out;
    const int n = list->topLevelItemCount(), cols = list->columnCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QTreeWidgetItem *it = list->topLevelItem(i);
        QStringList r;
        for (int c = 0; c < cols; ++c)
            r << it->text(c);
        out << r;
    }
    return out;
}

PeriodVariant YearToDate()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    // This flag sets the variant apart from BothOnLatest, which starts from the same default but
    // puts the latest date in both boxes.
    v.toDateOnly = true;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = true;
    v.enterInPickers = false;
    return v;
}

PeriodVariant BothOnLatest()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    return v;
}

PeriodPanel *PeriodOf(QWidget *parent, const PeriodVariant &variant, const QString &fromCaption, const QString &toCaption)
{
    auto *p = new PeriodPanel(variant, parent);
    p->setObjectName(QStringLiteral("period"));
    p->lblFromDate->setObjectName(QStringLiteral("Label16"));
    p->lblFromDate->setText(fromCaption);
    p->lblToDate->setObjectName(QStringLiteral("Label17"));
    p->lblToDate->setText(toCaption);
    return p;
}

PeriodPanel *AsOnPanel(QWidget *parent, const char *boxName, const char *pickerName, const QString &caption)
{
    // The single date lives in the panel's from-date pair, so a window reads it there and not from
    // the to-date.
    auto *p = new PeriodPanel(AsOnDate(), parent);
    p->setObjectName(QStringLiteral("period"));
    // The hidden second pair gives its names up to the shown one.
    p->txtToDate->setObjectName(QStringLiteral("txtPeriodEnd"));
    p->dtpToDate->setObjectName(QStringLiteral("dtpPeriodEnd"));
    p->txtFromDate->setObjectName(QString::fromLatin1(boxName));
    p->dtpFromDate->setObjectName(QString::fromLatin1(pickerName));
    p->lblFromDate->setObjectName(QStringLiteral("Label17"));
    p->lblFromDate->setText(caption);
    return p;
}

// The stretch between heading and panel takes up the spare width. The row is returned already
// added to root, and widgets added later line up to the right of the panel.
QHBoxLayout *TopRow(QBoxLayout *root, QLabel *header, PeriodPanel *period)
{
    auto *top = new QHBoxLayout;
    top->addWidget(header, 0, Qt::AlignTop);
    top->addStretch(1);
    top->addWidget(period);
    root->addLayout(top);
    return top;
}

AsOnTop AsOnTopRow(QWidget *window, QBoxLayout *root, const QString &heading, const char *pickerName,
                   const QString &caption)
{
    AsOnTop t;
    t.header = Header(window, heading);
    t.period = AsOnPanel(window, "txtDate", pickerName, caption);
    t.print = Button(window, "cmdPrint", QStringLiteral("&Print"));
    t.close = Button(window, "cmdClose", QStringLiteral("&Close"));
    QHBoxLayout *top = TopRow(root, t.header, t.period);
    top->addWidget(t.print, 0, Qt::AlignBottom);
    top->addWidget(t.close, 0, Qt::AlignBottom);
    return t;
}

TwoSearches TwoSearchRow(QWidget *window, const QStringList &entries, const QStringList &entries1)
{
    TwoSearches s;
    s.by = Choice(window, "cboSearch", entries, 0);
    s.text = Box(window, "txtSearch");
    // Index 1 is the second entry, so entries1 needs at least two for the search to start with a
    // choice.
    s.by1 = Choice(window, "cboSearch1", entries1, 1);
    s.text1 = Box(window, "txtSearch1");
    // The row has no parent yet, so the caller must add it to a layout, which then owns it.
    s.row = new QHBoxLayout;
    s.row->addWidget(s.by);
    s.row->addWidget(s.text, 1);
    s.row->addWidget(s.by1);
    s.row->addWidget(s.text1, 1);
    return s;
}

void Wire(QWidget *window, PeriodPanel *period, const std::function<void()> &onOk, QPushButton *print,
          const std::function<void()> &onPrint, QPushButton *close)
{
    // The callbacks are copied into the lambdas, so the caller's own may go out of scope, but they
    // must not be empty, as calling an empty std::function throws. With the window as context, the
    // connections end when it is destroyed.
    QObject::connect(period->cmdOK, &QPushButton::clicked, window, [onOk] { onOk(); });
    SaveNotice::Follow(window, period->cmdOK);
    QObject::connect(print, &QPushButton::clicked, window, [onPrint] { onPrint(); });
    QObject::connect(close, &QPushButton::clicked, window, [window] { Windows::Close(window); });
    // Runs last, when all three buttons are already connected.
    period->setUp();
}

PeriodVariant AsOnDate()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.oneDate = true;
    // Only the shown from-date picker copies into its box; the hidden to-date picker has copying
    // switched off.
    v.fromCopiesOnLeave = true;
    v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    v.oneDateRule = PeriodDates::Rule::AnyYear;
    return v;
}

bool HandItemToItemWiseStock(const QString &itemName)
{
    const QString name = QStringLiteral("frmItemWiseStock");
    // Registration and the user's right are both checked before anything is looked up or opened,
    // so a refusal leaves no window behind.
    if (!Windows::IsRegistered(name) || !UserRights::CanOpenWindow(name))
        return false;
    // A window already open takes the name in place, without coming forward.
    QWidget *w = Windows::Find(name);
    // A window just opened is filled by the same call as one already there, and that call's answer
    // is the result.
    if (!w)
        w = Windows::Show(name);
    return Windows::SetControlText(w, QStringLiteral("txtItemName"), itemName);
}

}  // namespace StockReportParts
