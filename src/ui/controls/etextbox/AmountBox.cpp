#include "ui/controls/etextbox/AmountBox.h"

#include <cmath>

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QLineEdit>

#include "common/BesideTip.h"
#include "ui/controls/numberbox/ProposedNumber.h"

namespace AmountBox {

namespace amount_box {

const char *const kAttached = "garnavoAmountBox";
const char *const kField = "garnavoAmountField";

// Whether a text being typed may still become an amount the box takes.
bool mayBecome(const QString &text, AmountText::Sign sign, int places)
{
    return AmountText::MayBecomeAmount(text, sign) && (places < 0 || AmountText::Places(text) <= places);
}

// The refusal is told beside the box, not in a message box: the keys typed
// after it go on into the box (a message box would take them, and Enter or
// Space would close it unread). The tip covers no box a click is meant for
// and goes once the box holds another text.
void tell(QWidget *box, const QRect &area, const QString &message)
{
    if (!box)
        return;
    Told().push_back(message);
    BesideTip::ShowAt(box, area, message);
}

// Every edit of the user's (a key, a paste, a drop, an undo) is taken as
// made: a key left out of the middle of a figure would make it another
// amount ("1,2,00" would become 1,200, the sixteenth nine of a figure too
// large a smaller one), and that amount would be saved as though typed. An
// edit that leaves the box holding what can't become an amount is told at
// once in the words its save refuses it with, naming the box; the save then
// refuses it until it is put right. Text a screen writes is no edit of the
// user's and is told nothing here: its save checks it.
class EditWatch : public QObject {
public:
    EditWatch(QLineEdit *box, const AmountText::Field &rule) : QObject(box), m_rule(rule)
    {
        setObjectName(QLatin1String(kWatch));
        connect(box, &QLineEdit::textEdited, this, [this, box](const QString &t) {
            const QString refusal = EditRefusal(t, m_rule);
            if (!refusal.isEmpty())
                tell(box, box->rect(), refusal);
        });
    }
    void setRule(const AmountText::Field &rule) { m_rule = rule; }
    static constexpr const char *kWatch = "garnavoAmountRule";

private:
    AmountText::Field m_rule;
};

// The click that brings the focus: the screen has written and selected its
// proposal while the focus came, or holds a figure it wrote before (worked
// out, read back from a saved entry); the press that follows would place
// the caret inside it. What the user typed last is known by its edits; any
// other text is the screen's.
class ClickSelect : public QObject {
public:
    explicit ClickSelect(QLineEdit *box) : QObject(box), m_box(box)
    {
        connect(box, &QLineEdit::textEdited, this, [this](const QString &t) { m_typed = t; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box)
            return false;
        if (event->type() == QEvent::FocusIn)
            m_focusByClick = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        else if (event->type() == QEvent::MouseButtonPress && m_focusByClick) {
            m_focusByClick = false;
            const QString t = m_box->text();
            const bool proposed = !t.isEmpty() && (m_box->selectedText() == t || t != m_typed);
            const bool zero = AmountText::IsAmount(t) && AmountText::Value(t) == 0;
            if (proposed || zero)
                ProposedNumber::SelectAfterClick(m_box);
        }
        return false;
    }

private:
    QLineEdit *m_box;
    QString m_typed;
    bool m_focusByClick = false;
};

}  // namespace amount_box

void Attach(QLineEdit *box, const QString &field, AmountText::Sign sign, int places)
{
    Attach(box, AmountText::Field{field, QString(), sign, places});
}

void Attach(QLineEdit *box, const AmountText::Field &rule)
{
    if (!box || IsAttached(box))
        return;
    box->setProperty(amount_box::kAttached, true);
    box->setProperty(amount_box::kField, rule.name);
    new amount_box::EditWatch(box, rule);
    box->installEventFilter(new amount_box::ClickSelect(box));
}

void SetRule(QLineEdit *box, const AmountText::Field &rule)
{
    if (!box)
        return;
    auto *watch = box->findChild<QObject *>(QLatin1String(amount_box::EditWatch::kWatch), Qt::FindDirectChildrenOnly);
    if (!watch) {
        Attach(box, rule);
        return;
    }
    box->setProperty(amount_box::kField, rule.name);
    static_cast<amount_box::EditWatch *>(watch)->setRule(rule);
}

QString EditRefusal(const QString &text, const AmountText::Field &r)
{
    // A figure past the most the box takes can't come back under it by more
    // keys.
    const bool fits = amount_box::mayBecome(text, r.sign, r.places);
    const double read = AmountText::Read(text, r.sign).value_or(0);
    // A count with figures after the point that aren't zeros stays no count.
    if (fits && !(read > r.most) && !(r.count && std::floor(read) != read))
        return {};
    // A sign typed where the amount can't be below zero is told as such at
    // once, not as no amount.
    const bool belowZero =
        !fits && r.sign == AmountText::Sign::NotNegative && amount_box::mayBecome(text, AmountText::Sign::Any, r.places);
    AmountText::Field typed = r;
    typed.text = text;
    return belowZero ? AmountText::BelowZeroMessage(r.name) : AmountText::Refusal({typed});
}

QString EditRefusal(const QString &text, const QString &field, AmountText::Sign sign, int places)
{
    return EditRefusal(text, AmountText::Field{field, QString(), sign, places});
}

void Tell(QWidget *beside, const QString &message)
{
    if (beside)
        amount_box::tell(beside, beside->rect(), message);
}

void TellAt(QWidget *in, const QRect &area, const QString &message)
{
    amount_box::tell(in, area, message);
}

std::vector<QString> &Told()
{
    static std::vector<QString> told;
    return told;
}

bool IsAttached(const QLineEdit *box)
{
    return box && box->property(amount_box::kAttached).toBool();
}

QLineEdit *NamedBy(const QWidget *window, const QString &refusal)
{
    if (!window || refusal.isEmpty())
        return nullptr;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        const QString field = box->property(amount_box::kField).toString();
        if (!field.isEmpty() && box->isVisible() && box->isEnabled() && AmountText::NamesField(refusal, field))
            return box;
    }
    return nullptr;
}

}  // namespace AmountBox
