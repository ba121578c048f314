/*
 * Turns Qt events into the behaviour that a group of small windows share. A window centres itself
 * once and hands Esc to an overridable method, while labels and boxes react through event filters
 * owned by the widgets they watch. The title strip joins a label, a row layout and the click
 * filter. Sending a mail blocks the caller, keeps the progress bar painted through a callback and
 * ends in a message box chosen by the outcome.
 */
#include "messaging/MessagingUi.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "masters/ItemsUi.h"

void CentredWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag is set before the calls below, so a show event raised while they run cannot centre
    // the window again. Hiding and showing it later leaves it where the user moved it.
    if (!m_centred) {
        m_centred = true;
        ItemsUi::CentreInMainWindow(this);
        firstShown();
    }
}

void CentredWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc stops here and does not reach the parent; a derived window changes its meaning by
    // overriding escapePressed, not this method.
    if (event->key() == Qt::Key_Escape) {
        escapePressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CentredWindow::escapePressed()
{
    Windows::Close(this);
}

namespace MessagingUi {

QLineEdit *Box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

namespace messaging_ui_detail {
class ClickFilter : public QObject {
public:
    ClickFilter(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The action may close the window, so nothing of the label or the filter is touched after
        // it. Other buttons pass through.
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

class EnterFilter : public QObject {
public:
    EnterFilter(QObject *parent, QWidget *next) : QObject(parent), m_next(next) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            // Shift+Enter or Ctrl+Enter still breaks a line in a text area.
            const bool plain = !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
            // Key_Return is the main key and Key_Enter the keypad's. Returning true keeps the key
            // from the box itself, so a text area gets no line break.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && plain && m_next) {
                m_next->setFocus();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Not owned: the next box must live as long as the box carrying this filter.
    QWidget *m_next;
};

// A label's own size hint counts only its (empty) text: the strip takes the
// height its row of caption and "X" needs, so the bold caption is never cut.
class StripLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override
    {
        return layout() ? QLabel::sizeHint().expandedTo(layout()->sizeHint()) : QLabel::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        return layout() ? QLabel::minimumSizeHint().expandedTo(layout()->minimumSize()) : QLabel::minimumSizeHint();
    }
};
}  // namespace messaging_ui_detail

void OnClick(QLabel *label, std::function<void()> action)
{
    label->setCursor(Qt::PointingHandCursor);
    // The label owns the filter, so both go together. On a second call for the same label the
    // newer filter runs first and swallows the left click, so the older action no longer runs.
    label->installEventFilter(new messaging_ui_detail::ClickFilter(label, std::move(action)));
}

QLabel *TitleStrip(QWidget *window, const QString &caption, std::function<void()> onClick, const QString &objectName)
{
    auto *strip = new messaging_ui_detail::StripLabel(window);
    strip->setObjectName(objectName);
    strip->setStyleSheet(QStringLiteral("QLabel#%1{background:#1F4E79;} QLabel{color:white;font-weight:bold;}").arg(objectName));
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(8, 4, 8, 4);
    auto *text = new QLabel(caption, strip);
    text->setObjectName(objectName + QStringLiteral("Caption"));
    auto *x = new QLabel(QStringLiteral("X"), strip);
    x->setObjectName(objectName + QStringLiteral("X"));
    row->addWidget(text, 1);
    row->addWidget(x);
    strip->setToolTip(QStringLiteral("Close"));
    if (!onClick)
        onClick = [window] { Windows::Close(window); };
    // The filter sits on the strip alone: plain labels ignore mouse events, so clicks on the
    // caption or the "X" travel up to it.
    OnClick(strip, std::move(onClick));
    return strip;
}

void EnterMovesOn(const QList<QWidget *> &chain)
{
    // Three boxes get two filters, 0 to 1 and 1 to 2. The last box keeps its own Enter, and a
    // chain of none or one installs nothing.
    for (int i = 0; i + 1 < chain.size(); ++i)
        chain.at(i)->installEventFilter(new messaging_ui_detail::EnterFilter(chain.at(i), chain.at(i + 1)));
}

SmtpMailSender::Result SendAndReport(QProgressBar *bar, const std::function<SmtpMailSender::Mail()> &build)
{
    bar->setVisible(true);
    // Only a full bar is reset; one left at 60 by a failure stays there until the first progress
    // report.
    if (bar->value() == 100)
        bar->setValue(0);
    SmtpMailSender::Result r;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // build() runs inside the try, so an exception while the mail is put together is reported
        // as a failed send too.
        r = SmtpMailSender::Send(build(), SmtpMailSender::Sender::FromLoginState(), [bar](int p) {
            bar->setValue(p);
            // Lets the bar repaint while Send blocks; leaving user input out keeps a second click
            // from starting another send meanwhile.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception &e) {
        r.outcome = SmtpMailSender::Outcome::Failed;
        r.error = QString::fromUtf8(e.what());
    }
    // Override cursors stack in Qt, so the one set above is taken off on both paths, before a
    // message box opens.
    QApplication::restoreOverrideCursor();
    switch (r.outcome) {
    case SmtpMailSender::Outcome::Refused:
        MsgBox::Show(SmtpMailSender::ReceiverMessage(), MsgBox::vbCritical);
        break;
    case SmtpMailSender::Outcome::Failed:
        MsgBox::Show(SmtpMailSender::FailureText(), MsgBox::vbCritical, QStringLiteral("Error"));
        break;
    case SmtpMailSender::Outcome::Sent:
        MsgBox::Show(SmtpMailSender::SuccessText(), MsgBox::vbInformation, SmtpMailSender::SuccessTitle());
        bar->setVisible(false);
        break;
    }
    return r;
}

}  // namespace MessagingUi
