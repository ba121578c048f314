#include "ui/controls/balanceline/BalanceLine.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <exception>

#include "common/Facades.h"

BalanceLine::BalanceLine(QLabel *label, QComboBox *account, QDateEdit *date, Reader read)
    : QObject(label), m_label(label), m_account(account), m_date(date), m_read(std::move(read))
{
    // The shown text is what counts: an index change, an entry typed into an
    // editable box and a text set by a loader all change it.
    connect(m_account, &QComboBox::currentTextChanged, this, &BalanceLine::refresh);
    connect(m_date, &QDateEdit::dateChanged, this, &BalanceLine::refresh);
    refresh();
}

void BalanceLine::refresh()
{
    const QString name = m_account->currentText().trimmed();
    if (name.isEmpty()) {
        m_label->clear();
        return;
    }
    try {
        m_label->setText(m_read(name, m_date->date()));
    } catch (const std::exception &e) {
        m_label->clear();
        ShowError(e);
    }
}
