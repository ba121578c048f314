#include "masters/frmOpeningStock.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "masters/OpeningStock.h"

GARNAVO_REGISTER_WINDOW(frmOpeningStock)

namespace frmOpeningStock_impl {
const QList<ItemsUi::ListColumn> &listColumnsOsList()
{
    static const QList<ItemsUi::ListColumn> c{{QStringLiteral("ItemName"), 6000},    {QStringLiteral("ItemID"), 0},
                                              {QStringLiteral("Company"), 2000},     {QStringLiteral("Group"), 2000},
                                              {QStringLiteral("Vat Slab"), 1500},    {QStringLiteral("Stock"), 1500, true},
                                              {QStringLiteral("Value"), 1500, true}};
    return c;
}
}  // namespace frmOpeningStock_impl

frmOpeningStock::frmOpeningStock()
{
    setObjectName(QStringLiteral("frmOpeningStock"));
    setWindowTitle(QStringLiteral("OPENING STOCK"));
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    lblHeader = MastersUi::Header(this, QStringLiteral("OPENING STOCK"));
    bar->addWidget(lblHeader, 1);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("X"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFixedWidth(32);
    for (QPushButton *b : {cmdOK, cmdPrint, cmdClose})
        bar->addWidget(b);
    outer->addLayout(bar);

    LV1 = new QTreeWidget(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    ItemsUi::SetUpList(LV1, frmOpeningStock_impl::listColumnsOsList());
    SetListStripes(LV1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    outer->addWidget(LV1, 1);

    auto *foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(new QLabel(QStringLiteral("Total"), this));
    txtTotal = new QLineEdit(this);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    txtTotal->setMaximumWidth(160);
    foot->addWidget(txtTotal);
    outer->addLayout(foot);

    connect(cmdOK, &QPushButton::clicked, this, &frmOpeningStock::Lvwload);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOpeningStock::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The print goes to the report preview; without one there is nothing to show it.
    cmdPrint->setEnabled(Windows::IsRegistered(QStringLiteral("frmPrint1")));
    resize(900, 520);
}

void frmOpeningStock::Lvwload()
{
    try {
        const auto rows = OpeningStock::LoadListRows(gCompanyDb);
        LV1->setUpdatesEnabled(false);
        LV1->clear();
        for (const auto &r : rows)
            ItemsUi::AddListRow(LV1, frmOpeningStock_impl::listColumnsOsList(),
                                {r.itemName, r.itemId, r.company, r.group, r.slab, r.stock, r.value});
        LV1->setUpdatesEnabled(true);
        txtTotal->setText(OpeningStock::ListTotal(rows));
    } catch (const std::exception &e) {
        LV1->setUpdatesEnabled(true);
        MsgBox::Show(ErrorBoxText(e), MsgBox::vbOKOnly);
    }
}

void frmOpeningStock::cmdPrint_Click()
{
    try {
        // The rows shown are printed, as they stand on the screen.
        QList<OpeningStock::ListRow> rows;
        for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *t = LV1->topLevelItem(i);
            rows.append({t->text(0), t->text(1), t->text(2), t->text(3), t->text(4), t->text(5), t->text(6)});
        }
        MastersUi::PrintList(QStringLiteral("ItemWiseOpeningStock.rpt"), OpeningStock::PrintRows(rows));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmOpeningStock::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
