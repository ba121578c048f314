#include "app/AppLook.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>

#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

namespace AppLook {

QLabel *MakeHeader(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    l->setStyleSheet(QStringLiteral("QLabel{background:#256BAB;color:white;font-weight:bold;font-size:12pt;"
                                    "padding:6px 10px;}"));
    return l;
}

lvButtons_H *MakeButton(QWidget *parent, const char *name, const QString &caption)
{
    return lvb::MakeCommandButton(parent, QString::fromLatin1(name), caption, QSize(96, 30));
}

namespace {
class FitColumns : public QObject {
public:
    explicit FitColumns(LynxGrid *grid) : QObject(grid), m_grid(grid) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && watched == m_grid->viewport())
            m_grid->ColForceFit();
        return false;
    }

private:
    LynxGrid *m_grid;
};
}  // namespace

void KeepColumnsFitted(LynxGrid *grid)
{
    grid->viewport()->installEventFilter(new FitColumns(grid));
}

}  // namespace AppLook
