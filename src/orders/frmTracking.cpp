/*
 * Lists the audit rows of one voucher in a grid. The constructor sets up an empty grid of nine
 * columns, and Lv1Load then fills it for a voucher key, replacing the rows of an earlier call. The
 * rows arrive as plain texts and are placed by position, so their order has to match the order in
 * which the columns are added.
 */
#include "orders/frmTracking.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "orders/OrderBookData.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmTracking)

frmTracking::frmTracking(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTracking"));
    setWindowTitle(QStringLiteral("TRACKING"));
    auto *main = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("VOUCHER TRACKING"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; padding:6px;"));
    main->addWidget(lblHeader);
    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    main->addWidget(Grid, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(cmdClose);
    main->addLayout(bottom);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });

    // Drawing is off while the columns go in, so the grid is not repainted for each one.
    Grid->setRedraw(false);
    // These seven share one setup and become columns 0 to 6; Description and Value follow as 7 and
    // 8 with settings of their own.
    for (const auto &c : {std::pair{"Date", 1600}, {"Time", 1600}, {"Entry", 2000}, {"Action", 1800}, {"User", 2000},
                          {"Computer", 1300}, {"Vch No", 1300}})
        Grid->AddColumn(QString::fromLatin1(c.first), float(c.second), 5, LynxGrid::dtText, QString(), QString(), 4,
                        false, 0, true, true);
    Grid->AddColumn(QStringLiteral("Description"), 4200, 4, LynxGrid::dtText, QString(), QString(), 4, true);
    Grid->AddColumn(QStringLiteral("Value"), 1000, 6, LynxGrid::dtNumber, QStringLiteral("0.00"));
    Grid->setRedraw(true);
    Grid->setMinVerticalOffset(4);
    Grid->setThemeStyle(2);
    Grid->ColForceFit();
    resize(1000, 500);
}

void frmTracking::Lv1Load(qint64 voucherId)
{
    try {
        // Read before the grid is cleared, so a failed query leaves the former rows in place.
        const QList<QStringList> rows = Orders::LoadTracking(gCompanyDb, voucherId);
        Grid->setRedraw(false);
        Grid->Clear();
        for (const QStringList &r : rows) {
            // AddItem already fills column 0, so the loop starts at 1; a row of nine texts sets
            // columns 1 to 8. value(0) gives an empty text for a row without cells, where an index
            // would be out of range.
            const int row = Grid->AddItem(r.value(0));
            for (int c = 1; c < r.size(); ++c)
                Grid->setCellText(row, c, r[c]);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // The grid is drawn again after an error too, so the rows stay visible.
    Grid->setRedraw(true);
    Grid->Refresh();
    Grid->ColForceFit();
}

void frmTracking::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
