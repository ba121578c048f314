#include "ui/controls/datebox/EntryDateBox.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>

#include "common/Facades.h"
#include "common/modDates.h"

namespace EntryDateBox {

namespace entry_date_box {

const char *const kAttached = "garnavoEntryDateBox";

class Guard : public QObject {
public:
    Guard(QLineEdit *box, Rules rules) : QObject(box), m_box(box), m_rules(std::move(rules))
    {
        box->installEventFilter(this);
        if (m_rules.picker)
            m_rules.picker->setFocusPolicy(Qt::ClickFocus);
        if (!m_rules.weekday)
            return;
        // The label keeps the width of its widest day, so that the boxes
        // beside it do not move as the day changes.
        const QFontMetrics fm(m_rules.weekday->font());
        int widest = 0;
        for (int day = 1; day <= 7; ++day)
            widest = std::max(widest, fm.horizontalAdvance(WeekdayText(QDate(2024, 1, day))));
        const QMargins m = m_rules.weekday->contentsMargins();
        m_rules.weekday->setMinimumWidth(widest + m.left() + m.right() + 2);
        // The weekday follows every full date the box shows, written by the
        // screen or typed.
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
            const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd-MM-yyyy"));
            if (d.isValid())
                showWeekday(d);
        });
    }

    // always: Enter checks the date even when it is the one held.
    bool take(bool always)
    {
        const QString text = m_box->text().trimmed();
        const QDate held = m_rules.held ? m_rules.held() : QDate();
        if (!always && (held.isValid() ? text == FormatDMY(held) : text.isEmpty()))
            return true;
        // A text refused a moment ago is not answered twice: leaving the box
        // by a click on Save both leaves the box and saves.
        if (m_refusedNow && m_refusedText == text) {
            back();
            return false;
        }
        const Reading r = m_rules.read ? m_rules.read(text) : Reading::Refused();
        if (!r.refusal.isEmpty()) {
            MsgBox::Show(r.refusal, MsgBox::vbInformation);
            refused(text);
            return false;
        }
        if (r.date.isValid() && m_rules.allow && !m_rules.allow(r.date)) {
            refused(text);
            return false;
        }
        if (m_rules.hold)
            m_rules.hold(r.date);
        m_box->setText(r.boxText.isEmpty() ? FormatDMY(r.date) : r.boxText);
        if (r.date.isValid())
            showWeekday(r.date);
        return true;
    }

    void showWeekday(const QDate &d)
    {
        if (m_rules.weekday)
            m_rules.weekday->setText(WeekdayText(d));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || m_box->isReadOnly())
            return false;
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !take(true))
                return true;  // the screen never moves on from a refused date
            // A character typed into a full box without a selection (a click
            // into the box that had the focus already) starts a new date in
            // its place instead of going into the middle of the old one.
            const QString typed = k->text();
            if (!typed.isEmpty() && typed.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                !m_box->hasSelectedText() && m_box->text().size() >= kFullDate)
                m_box->selectAll();
        } else if (event->type() == QEvent::FocusIn) {
            // The date is selected as the box takes the focus, so that what
            // is typed replaces it; a click places its caret after the focus
            // has come, so the date is selected again once it has.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason)
                m_box->selectAll();
            m_selectAfterClick = reason == Qt::MouseFocusReason;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (m_selectAfterClick && !m_box->hasSelectedText())
                m_box->selectAll();
            m_selectAfterClick = false;
        } else if (event->type() == QEvent::FocusOut) {
            m_selectAfterClick = false;
            // A message box or a pop-up taking the focus is no leaving of the
            // box; neither is a window that is closing or giving up the focus
            // (the focus then goes nowhere). The widget the focus goes to is
            // the focus widget already.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            QWidget *next = QApplication::focusWidget();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && next && next != m_box &&
                m_box->isVisible() && m_box->window()->isVisible()) {
                QPointer<QAbstractButton> clicked = qobject_cast<QAbstractButton *>(next);
                if (!take(false) && reason == Qt::MouseFocusReason && clicked) {
                    // The button pressed to leave the box gets its press after
                    // the refusal, and its release went to the message: it is
                    // let up again rather than left drawn down.
                    QTimer::singleShot(0, this, [clicked] {
                        if (clicked && clicked->isDown() && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
                            clicked->setDown(false);
                    });
                }
            }
        }
        return false;
    }

private:
    void back()
    {
        m_box->setFocus();
        m_box->selectAll();
        // The message's window may hand the focus back only later.
        QPointer<QLineEdit> box(m_box);
        QTimer::singleShot(0, this, [box] {
            if (box && box->hasFocus())
                box->selectAll();
        });
    }
    void refused(const QString &text)
    {
        m_refusedText = text;
        m_refusedNow = true;
        QPointer<Guard> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->m_refusedNow = false;
        });
        back();
        // A picker beside the box may have written its own date into the box
        // as the focus passed it (or went to the message): the box keeps the
        // text refused, for the user to put right.
        if (m_box->text().trimmed() != text) {
            m_box->setText(text);
            m_box->selectAll();
        }
    }

    static constexpr int kFullDate = 10;  // "dd-MM-yyyy"
    QLineEdit *m_box;
    Rules m_rules;
    bool m_selectAfterClick = false;
    QString m_refusedText;
    bool m_refusedNow = false;
};

Guard *guardOf(const QLineEdit *box)
{
    return box ? static_cast<Guard *>(box->property(kAttached).value<QObject *>()) : nullptr;
}

}  // namespace entry_date_box

void Attach(QLineEdit *box, Rules rules)
{
    if (!box || IsAttached(box))
        return;
    auto *g = new entry_date_box::Guard(box, std::move(rules));
    box->setProperty(entry_date_box::kAttached, QVariant::fromValue<QObject *>(g));
}

bool IsAttached(const QLineEdit *box)
{
    return entry_date_box::guardOf(box) != nullptr;
}

bool Take(QLineEdit *box)
{
    entry_date_box::Guard *g = entry_date_box::guardOf(box);
    return !g || box->isReadOnly() || g->take(false);
}

void Show(QLineEdit *box, const QDate &date)
{
    if (!box)
        return;
    box->setText(date.isValid() ? FormatDMY(date) : QString());
    if (entry_date_box::Guard *g = entry_date_box::guardOf(box); g && date.isValid())
        g->showWeekday(date);
}

QString WeekdayText(const QDate &date)
{
    return QLatin1Char('(') + QLocale(QLocale::English).dayName(date.dayOfWeek(), QLocale::ShortFormat) +
           QLatin1Char(')');
}

}  // namespace EntryDateBox
