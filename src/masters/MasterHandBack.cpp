/*
 * Maps a master's window name plus a context word to a callback, in one table shared by the whole
 * program. Open starts the round trip: it shows the master and writes the word into txtEntryFocus.
 * Run ends it by looking up the same pair and passing the saved name to the callback. Both lookups
 * register the built-in entries first, so no start-up call is needed.
 */
#include "masters/MasterHandBack.h"

#include <QtCore/QHash>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include "common/WindowRegistry.h"

namespace MasterHandBack {

namespace {

QHash<QString, Action> &table()
{
    // Built on first use, so a Register call made while other static objects are being set up
    // still finds a ready table.
    static QHash<QString, Action> t;
    return t;
}

QString key(const QString &master, const QString &word)
{
    // The line break keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would
    // share one key.
    return master + QLatin1Char('\n') + word;
}

}  // namespace

void Register(const QString &master, const QString &word, Action action)
{
    table().insert(key(master, word), std::move(action));
}

bool IsRegistered(const QString &master, const QString &word)
{
    RegisterBuiltIn();
    return table().contains(key(master, word));
}

void Run(const QString &master, const QString &word, const QString &savedName)
{
    RegisterBuiltIn();
    const auto it = table().constFind(key(master, word));
    if (it == table().constEnd())
        return;
    try {
        (*it)(savedName);
    } catch (...) {
        // The caller may have been closed meanwhile: nothing to hand back to.
    }
}

QWidget *Open(const QString &master, const QString &word, const QString &presetBox, const QString &presetText)
{
    QWidget *w = Windows::Show(master);
    if (!w)
        return nullptr;
    // What the caller presets is the form as it opens, not something typed;
    // a form already holding an entry keeps holding it.
    const bool fresh = !Windows::HoldsEntry(w);
    if (!presetBox.isEmpty())
        Windows::SetControlText(w, presetBox, presetText);
    Windows::SetControlText(w, QStringLiteral("txtEntryFocus"), word);
    if (fresh)
        Windows::SettleForm(w);
    return w;
}

void RegisterBuiltIn()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString accounts = QStringLiteral("frmAccounts");
    Register(accounts, QStringLiteral("Order"), [](const QString &saved) {
        if (saved.isEmpty())
            return;
        if (QWidget *sale = Windows::Find(QStringLiteral("frmSale"))) {
            // The name has to be in the box before AccountLoad is called, since the call itself
            // passes no name. With no sale window open, nothing happens.
            Windows::SetControlText(sale, QStringLiteral("txtAccount"), saved);
            Windows::Call(sale, "AccountLoad");
        }
    });
    Register(accounts, QStringLiteral("ItemsSaleHead"), [](const QString &) {
        if (QWidget *items = Windows::Find(QStringLiteral("frmItems")))
            Windows::Call(items, "LoadAllSaleHead");
    });
    Register(accounts, QStringLiteral("ItemsPurchaseHead"), [](const QString &) {
        if (QWidget *items = Windows::Find(QStringLiteral("frmItems")))
            Windows::Call(items, "LoadAllPurchaseHead");
    });
    Register(QStringLiteral("frmAccountsGroup"), QStringLiteral("ACCOUNT"), [](const QString &saved) {
        QWidget *acc = Windows::Find(QStringLiteral("frmAccounts"));
        if (!acc)
            return;
        // The list is reloaded first so that a group just created can be among its entries when
        // the name is written.
        Windows::Call(acc, "LoadAccountsGroup");
        if (!saved.isEmpty())
            Windows::SetControlText(acc, QStringLiteral("cboAccountsGroupName"), saved);
    });
}

}  // namespace MasterHandBack
