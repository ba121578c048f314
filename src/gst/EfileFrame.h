#pragma once
// The e-filing pop-up of the GST return windows: the JSON file just written
// and the company's GSTIN, with the guidance buttons. "X" hides it; "Open JSON
// Output Folder" shows the file written last in the desktop's file manager
// (a path that is no file opens nothing); the other buttons have no action.
// The window that owns it places it and decides what Esc does. The return
// windows write their JSON file through it.

#include <QtCore/QDate>
#include <QtWidgets/QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
namespace Gstr3b {
enum class JsonReturn;
}

class EfileFrame : public QFrame {
    Q_OBJECT
public:
    explicit EfileFrame(QWidget *parent);

    QLabel *Label2;  // "X"
    QLineEdit *txtGSTIN, *txtJSON;
    QPushButton *cmdeFileGuide[4];
    QPushButton *cmdEdit[2];

    // Fills the boxes, shows the frame in front and gives the first guide
    // button the focus.
    void ShowFile(const QString &path, const QString &gstin);
    void cmdeFileGuide_Click(int index);

    // Writes the return's portal file (GSTR-3B or CMP-08, in the GSTR-3B
    // layout) of the open company for the period (the return's own refusals
    // and failures come as messages), asks whether to open it and, on Yes,
    // shows it here. Gives the file written (empty when none was).
    QString WriteJson(const QDate &from, const QDate &to, Gstr3b::JsonReturn r);
};
