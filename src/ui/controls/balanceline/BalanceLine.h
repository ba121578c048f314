#pragma once
// The balance line beside an account box ("(Bal = 1500.00 Dr.)"): it shows
// the balance of the account the box names on the date the entry's picker
// holds, whichever way either came there: typed, picked by mouse or by keys
// from the list, proposed by a refilled list, written by a voucher reopened.
// The window names the balance it shows (the variant of the balance service)
// in its reader; the line only decides when to read it again. A box naming
// nothing shows no balance, never the previous account's.
//
//   m_balance = new BalanceLine(lblBalance, cboAccountName, dtpDate,
//                               [](const QString &name, const QDate &day) { return ...; });
//   void FollowSaves() { m_balance->refresh(); }

#include <QtCore/QObject>
#include <functional>

class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QString;

class BalanceLine : public QObject {
    Q_OBJECT
public:
    // The text of the line for the account named, on the day (the name is
    // never empty). May throw: the failure is shown in the error box and the
    // line is left empty.
    using Reader = std::function<QString(const QString &account, const QDate &day)>;

    // Owned by the label.
    BalanceLine(QLabel *label, QComboBox *account, QDateEdit *date, Reader read);

    // Reads the balance again (after a save, for one).
    void refresh();

private:
    QLabel *m_label;
    QComboBox *m_account;
    QDateEdit *m_date;
    Reader m_read;
};
