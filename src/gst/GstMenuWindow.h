#pragma once
// The window of a GST return menu: a coloured header band with the menu's
// name and an "X" that closes it, the list of numbered entries under their
// heading rows in a bold monospaced face (so the dashes of the headings line
// up), and a band along the bottom. Enter (with any modifier) or a
// double-click on a row runs the row's entry; headings do nothing. The
// window stays open after every entry. frmGSTReport1 and frmGSTReport2 give
// it their rows and dispatch tables.

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

#include "gst/GstReturnMenus.h"

class QLabel;
class QTreeWidget;

class GstMenuWindow : public QWidget {
    Q_OBJECT
public:
    using Dispatch = std::function<std::optional<GstReturnMenus::Action>(int code)>;

    QLabel *Label10 = nullptr;  // header band
    QLabel *Label9 = nullptr;   // "X"
    QLabel *Label1 = nullptr;   // bottom band
    QTreeWidget *Lv1 = nullptr;
    QWidget *Picture1 = nullptr;

public Q_SLOTS:
    // Acts on the selected row's entry code.
    void LoadReport();

protected:
    GstMenuWindow(const char *objectName, const QString &caption, const QString &header,
                  const QList<GstReturnMenus::Row> &rows, Dispatch dispatch);
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void l1Load(const QList<GstReturnMenus::Row> &rows);
    Dispatch m_dispatch;
};
