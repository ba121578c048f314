/*
 * Shows the sale types or the purchase types in a tree and leads from there into the master window
 * that edits them. The kind given at construction fixes the captions, the rows read and the master
 * opened. LoadList fills the tree from the company database, with each type's key in the hidden
 * first column. OpenSelectedRecord reads that key back and publishes it in globals before a loader
 * or the master itself takes over. Double-click and Enter both end there, while New opens the
 * master empty and closes the list.
 */
#include "masters/VoucherTypeListWindow.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MasterWindowParts.h"
#include "masters/MastersUi.h"
#include "common/modWindowHelpers.h"
#include "masters/MasterReopen.h"
#include "masters/VoucherTypeWindow.h"


VoucherTypeListWindow::VoucherTypeListWindow(VoucherTypes::TypeKind kind) : m_kind(kind)
{
    const bool sale = kind == VoucherTypes::TypeKind::Sale;
    setObjectName(sale ? QStringLiteral("frmSaleTypeList") : QStringLiteral("frmPurchaseTypeList"));
    setWindowTitle(sale ? QStringLiteral("SALE TYPE") : QStringLiteral("List Of Purchase Types"));
    auto *outer = new QVBoxLayout(this);
    header = MastersUi::Header(this, sale ? QStringLiteral("List Of Sale Types") : QStringLiteral("List Of Purchase Types"));
    if (!sale)
        header->setObjectName(QStringLiteral("Label23"));
    outer->addWidget(header);

    list = new QTreeWidget(this);
    list->setObjectName(sale ? QStringLiteral("Lv1") : QStringLiteral("Lvw1"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setColumnCount(6);
    list->setHeaderLabels({sale ? QStringLiteral("TypeID") : QStringLiteral("PurchaseType"), QStringLiteral("Type"),
                           QStringLiteral("Account"), QStringLiteral("Tax. Type"), QStringLiteral("Region"),
                           QStringLiteral("Tax Invoice")});
    // Widths in pixels of the stated twips (15 twips a pixel); the key column is not shown.
    const QList<int> twips = sale ? QList<int>{0, 4500, 4000, 2000, 2000, 2000} : QList<int>{0, 4300, 3200, 2200, 2200, 2000};
    // Integer division drops the remainder: 4500 twips become 300 pixels, 4000 become 266. The
    // loop relies on the twips list being no longer than the column count set above.
    for (int c = 0; c < twips.size(); ++c)
        list->setColumnWidth(c, twips[c] / 15);
    // Hidden, yet still part of each row: OpenSelectedRecord takes the type's key from column 0,
    // so its place must not change.
    list->setColumnHidden(0, true);
    list->headerItem()->setTextAlignment(5, Qt::AlignCenter);
    SetListStripes(list, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    outer->addWidget(list, 1);

    cmdNew = MasterWindowParts::Button(this, "cmdNew", QStringLiteral("&New"));
    cmdClose = MasterWindowParts::Button(this, "cmdClose", QStringLiteral("&Close"));
    outer->addLayout(MasterWindowParts::ButtonRow({cmdNew, cmdClose}));
    MasterWindowParts::InstallMasterFrame(this);

    connect(cmdNew, &QPushButton::clicked, this, &VoucherTypeListWindow::cmdNew_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The signal's item and column are dropped; the slot works on the tree's current row, so the
    // same slot serves the Enter key.
    connect(list, &QTreeWidget::itemDoubleClicked, this, &VoucherTypeListWindow::OpenSelectedRecord);
    list->installEventFilter(this);

    LoadList();
    resize(1000, 480);
}

void VoucherTypeListWindow::LoadList()
{
    // Clearing deletes the old items, so no item pointer may be kept across a reload.
    list->clear();
    try {
        for (const VoucherTypes::TypeRow &r : VoucherTypes::TypeRows(gCompanyDb, m_kind)) {
            // Constructing the item with the tree as parent appends it and hands its ownership to
            // the tree.
            auto *item = new QTreeWidgetItem(list, {QString::number(r.id), r.name, r.accountName, r.taxationType, r.region,
                                                    r.inputTaxCredit});
            item->setTextAlignment(5, Qt::AlignCenter);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Makes the first row current so that Enter works at once. After a failed or empty read there
    // is no current row, and OpenSelectedRecord returns without doing anything.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
}

void VoucherTypeListWindow::OpenSelectedRecord()
{
    QTreeWidgetItem *item = list->currentItem();
    if (!item)
        return;
    gOpenContext.clear();
    // Both globals must be set before the loader runs, because Run is given just the loader's name
    // and no key.
    gOpenRecordID = item->text(0).toLongLong();
    const bool sale = m_kind == VoucherTypes::TypeKind::Sale;
    if (MasterReopen::Run(sale ? QStringLiteral("LoadSaleTypeForEdit") : QStringLiteral("LoadPurchaseTypeForEdit")))
        return;
    // No loader registered: the master reopens the type by its key itself.
    auto *w = qobject_cast<VoucherTypeWindow *>(Windows::Show(sale ? QStringLiteral("frmSaleType") : QStringLiteral("frmPurchaseType")));
    // The cast yields null when no window came back or it is of another class; the key is then
    // left in the global and nothing more happens here.
    if (w)
        w->ShowRecord(gOpenRecordID);
}

void VoucherTypeListWindow::cmdNew_Click()
{
    const QString master = m_kind == VoucherTypes::TypeKind::Sale ? QStringLiteral("frmSaleType") : QStringLiteral("frmPurchaseType");
    if (QWidget *w = Windows::Show(master)) {
        if (auto *t = qobject_cast<VoucherTypeWindow *>(w))
            t->ResetEntry();
    }
    close();
}

bool VoucherTypeListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true keeps the
        // tree from handling the key a second time.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            OpenSelectedRecord();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
