#include "app/frmSystemSetting.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "app/AppLook.h"
#include "app/StartProgram.h"
#include "app/SystemShortcuts.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmSystemSetting)

frmSystemSetting::frmSystemSetting()
{
    setObjectName(QStringLiteral("frmSystemSetting"));
    setWindowTitle(QStringLiteral("SYSTEM SETTINGS"));
    resize(640, 520);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);

    auto *top = new QHBoxLayout;
    lblHeader = AppLook::MakeHeader(this, QStringLiteral("SYSTEM SETTINGS"));
    top->addWidget(lblHeader, 1);
    cmdClose = AppLook::MakeButton(this, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(cmdClose);
    v->addLayout(top);

    L1 = new LynxGrid(this);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setKeepColumnsFitted(true);
    v->addWidget(L1, 1);

    connect(cmdClose, &lvButtons_H::clicked, this, [this] { Windows::Close(this); });
    connect(L1, &LynxGrid::CellButtonClick, this, [this](int, int) { RunCurrentRow(); });

    L1->AddColumn(QStringLiteral("S.R"), 1000, 5);
    L1->AddColumn(QStringLiteral("Choose your Setting according to need"), 7500, 4, LynxGrid::dtText, QString(),
                  QString(), 4, false, 0, true, true);
    L1->AddColumn(QStringLiteral("GO"), 800, 5, LynxGrid::dtButton);
    L1->setRedraw(true);
    L1->setThemeStyle(5);
    L1->setCacheIncrement(20);
    L1->setMinRowHeight(2);
    L1->setMinVerticalOffset(2);
    B2bload();
}

void frmSystemSetting::B2bload()
{
    try {
        const QDate today = Clock::today();
        L1->Clear();
        L1->setRedraw(false);
        const auto &rows = SystemShortcuts::Rows();
        for (int i = 0; i < rows.size(); ++i) {
            const int r = L1->AddItem(QString::number(rows[i].number));
            L1->setRowFontBold(r, true);
            L1->setCellText(r, 1, QString::fromUtf8(rows[i].caption));
            // A row whose program is not configured would do nothing: it is
            // not offered.
            if (SystemShortcuts::CommandFor(i, today).isEmpty())
                L1->setRowVisible(r, false);
        }
        L1->setRedraw(true);
        L1->Refresh();
        L1->ColForceFit();
    } catch (const std::exception &e) {
        L1->setRedraw(true);
        StartProgram::ReportFailure(0, QString::fromUtf8(e.what()));
    }
}

void frmSystemSetting::RunCurrentRow()
{
    const int row = L1->Row();
    if (row < 0 || !L1->RowVisible(row))
        return;
    const SystemShortcuts::Command c = SystemShortcuts::CommandFor(row, Clock::today());
    if (c.isEmpty())
        return;
    if (!c.folder.isEmpty() && !QFileInfo(c.folder).isDir()) {
        StartProgram::ReportFailure(76, QStringLiteral("Path not found: ") + c.folder);
        return;
    }
    StartProgram::Start(c.line);
}

void frmSystemSetting::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
