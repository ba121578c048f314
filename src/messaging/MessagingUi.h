#pragma once
// Small pieces the backup, mail and cloud windows share: a title strip whose
// click closes the window, a label that acts on a click, and Enter moving
// the focus along a chain of boxes.

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <QtWidgets/QWidget>

#include "common/SmtpMailSender.h"

class QLabel;
class QLineEdit;
class QProgressBar;

// The backup, mail, WhatsApp and feedback windows: centred in the main
// window's client area when first shown; Esc closes them (or does what
// escapePressed says).
class CentredWindow : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    virtual void escapePressed();
    virtual void firstShown() {}

private:
    bool m_centred = false;
};

namespace MessagingUi {

// A text box with its object name.
QLineEdit *Box(QWidget *parent, const char *name);

// Calls the action when the label is clicked.
void OnClick(QLabel *label, std::function<void()> action);
// A dark title strip with the caption and "X" at its right; a click on it
// closes the window (or runs onClick when given). Gives the strip's label.
QLabel *TitleStrip(QWidget *window, const QString &caption, std::function<void()> onClick = {},
                   const QString &objectName = QStringLiteral("lblClose"));
// Enter in each widget moves the focus to the next one of the chain.
void EnterMovesOn(const QList<QWidget *> &chain);

// The send of the mail windows with a progress bar: the bar shown (from 0
// again after a success), the mail built and sent with the sender's steps,
// and the outcome told in the sender's message box; the bar is hidden after
// a success and keeps its value after a refusal or failure.
SmtpMailSender::Result SendAndReport(QProgressBar *bar, const std::function<SmtpMailSender::Mail()> &build);

}  // namespace MessagingUi
