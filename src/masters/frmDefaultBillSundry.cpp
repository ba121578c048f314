#include "masters/frmDefaultBillSundry.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MasterWindowParts.h"
#include "masters/MastersUi.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "ui/controls/etextbox/AmountBox.h"

GARNAVO_REGISTER_WINDOW(frmDefaultBillSundry)


namespace {

const QString kDbsNew = QStringLiteral("&New");
const QString kDbsSave = QStringLiteral("&Save");
const QString kDbsUpdate = QStringLiteral("&Update");

QTreeWidget *dbsList(QWidget *parent, const QString &name, const QStringList &heads, const QList<int> &twips)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setColumnCount(heads.size());
    l->setHeaderLabels(heads);
    for (int c = 0; c < twips.size(); ++c) {
        l->setColumnWidth(c, twips[c] / 15);
        l->setColumnHidden(c, twips[c] == 0);
    }
    // The name column takes what the others leave.
    l->header()->setStretchLastSection(false);
    l->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    SetListStripes(l, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    return l;
}

void dbsSetBack(QWidget *w, unsigned int bgr)
{
    w->setStyleSheet(QStringLiteral("background-color:%1;").arg(VbColor(bgr).name()));
}

}  // namespace

frmDefaultBillSundry::frmDefaultBillSundry()
{
    setObjectName(QStringLiteral("frmDefaultBillSundry"));
    setWindowTitle(QStringLiteral("OTHER CHARGES"));
    auto *outer = new QVBoxLayout(this);

    // Header band: title, the mode buttons and the page buttons.
    auto *band = new QHBoxLayout;
    lblHeader = MastersUi::Header(this, QStringLiteral("OTHER CHARGES"));
    auto *titles = new QVBoxLayout;
    titles->addWidget(lblHeader);
    titles->addWidget(new QLabel(QStringLiteral("Configure"), this));
    titles->addWidget(new QLabel(QStringLiteral("On Bills [By Default]"), this));
    band->addLayout(titles);
    band->addStretch();
    auto button = [this](const char *name, const char *caption) {
        return MasterWindowParts::Button(this, name, QString::fromLatin1(caption));
    };
    cmdChargesDetail = button("cmdChargesDetail", "C&harges Details");
    cmdListofSettings = button("cmdListofSettings", "&List of Settings");
    cmdNew = button("cmdNew", "&New");
    cmdDelete = button("cmdDelete", "&Delete");
    cmdclose = button("cmdclose", "&Close");
    for (QPushButton *b : {cmdChargesDetail, cmdListofSettings, cmdNew, cmdDelete, cmdclose})
        band->addWidget(b);
    outer->addLayout(band);

    // List page.
    fraList = new QGroupBox(QStringLiteral("Search"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    auto *ll = new QGridLayout(fraList);
    txtSearch = new QLineEdit(fraList);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch1 = new QLineEdit(fraList);
    txtSearch1->setObjectName(QStringLiteral("txtSearch1"));
    txtSearch2 = new QLineEdit(fraList);
    txtSearch2->setObjectName(QStringLiteral("txtSearch2"));
    ll->addWidget(new QLabel(QStringLiteral("Entry Type"), fraList), 0, 0);
    ll->addWidget(txtSearch, 0, 1);
    ll->addWidget(new QLabel(QStringLiteral("Charges Heads"), fraList), 0, 2);
    ll->addWidget(txtSearch1, 0, 3);
    ll->addWidget(new QLabel(QStringLiteral("Voucher Type"), fraList), 0, 4);
    ll->addWidget(txtSearch2, 0, 5);
    Lv2 = dbsList(fraList, QStringLiteral("Lv2"),
                  {QStringLiteral("SettingID"), QStringLiteral("Transaction"), QStringLiteral("Bill Sundry"), QStringLiteral("Type"),
                   QStringLiteral("@")},
                  {0, 6000, 3000, 2900, 2500});
    Lv2->headerItem()->setTextAlignment(4, Qt::AlignCenter);
    ll->addWidget(Lv2, 1, 0, 1, 6);
    outer->addWidget(fraList, 1);

    // Detail page.
    fraItem = new QGroupBox(this);
    fraItem->setObjectName(QStringLiteral("fraItem"));
    auto *il = new QVBoxLayout(fraItem);
    auto *typeRow = new QHBoxLayout;
    cboTransactionType = new QComboBox(fraItem);
    cboTransactionType->setObjectName(QStringLiteral("cboTransactionType"));
    cboTransactionType->addItems(DefaultBillSundries::EntryTypes());
    typeRow->addWidget(new QLabel(QStringLiteral("Select Entry Type"), fraItem));
    typeRow->addWidget(cboTransactionType);
    typeRow->addStretch();
    il->addLayout(typeRow);

    fraDefaultSetting = new QGroupBox(QStringLiteral("Default Settings"), fraItem);
    fraDefaultSetting->setObjectName(QStringLiteral("fraDefaultSetting"));
    auto *dl = new QGridLayout(fraDefaultSetting);
    cboBillSundryName = new QComboBox(fraDefaultSetting);
    cboBillSundryName->setObjectName(QStringLiteral("cboBillSundryName"));
    cboVoucherTypeName = new QComboBox(fraDefaultSetting);
    cboVoucherTypeName->setObjectName(QStringLiteral("cboVoucherTypeName"));
    txtPercentage = new QLineEdit(fraDefaultSetting);
    txtPercentage->setObjectName(QStringLiteral("txtPercentage"));
    cmdAddItem = new QPushButton(QStringLiteral("Add &Item"), fraDefaultSetting);
    cmdAddItem->setObjectName(QStringLiteral("cmdAddItem"));
    dl->addWidget(new QLabel(QStringLiteral("Bill Sundry Name"), fraDefaultSetting), 0, 0);
    dl->addWidget(new QLabel(QStringLiteral("On Voucher"), fraDefaultSetting), 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Calculate @"), fraDefaultSetting), 0, 2);
    dl->addWidget(cboBillSundryName, 1, 0);
    dl->addWidget(cboVoucherTypeName, 1, 1);
    dl->addWidget(txtPercentage, 1, 2);
    dl->addWidget(cmdAddItem, 1, 3);
    lblAccountName = new QLabel(fraDefaultSetting);
    lblAccountName->setObjectName(QStringLiteral("lblAccountName"));
    lblType = new QLabel(fraDefaultSetting);
    lblType->setObjectName(QStringLiteral("lblType"));
    lblApplyOn = new QLabel(fraDefaultSetting);
    lblApplyOn->setObjectName(QStringLiteral("lblApplyOn"));
    lblSymbol = new QLabel(fraDefaultSetting);
    lblSymbol->setObjectName(QStringLiteral("lblSymbol"));
    int c = 0;
    for (QLabel *l : {lblAccountName, lblType, lblApplyOn, lblSymbol}) {
        dbsSetBack(l, 0xFFFFFFu);
        dl->addWidget(l, 2, c++);
    }
    dl->setColumnStretch(0, 3);
    dl->setColumnStretch(1, 2);
    dl->setColumnStretch(2, 1);
    il->addWidget(fraDefaultSetting);
    il->addWidget(new QLabel(QStringLiteral(" [Other Charges on Transaction]"), fraItem));
    Lv1 = dbsList(fraItem, QStringLiteral("Lv1"),
                  {QStringLiteral("BillID"), QStringLiteral("Charges Head"), QStringLiteral("VoucherTypeID"),
                   QStringLiteral("Voucher Type"), QStringLiteral("@")},
                  {0, 8000, 0, 3200, 2800});
    Lv1->headerItem()->setTextAlignment(3, Qt::AlignCenter);
    Lv1->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    il->addWidget(Lv1, 1);
    outer->addWidget(fraItem, 1);

    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    for (QLineEdit **e : {&txtSettingID, &txtBillSundryID, &txtVoucherTypeID}) {
        *e = new QLineEdit(hidden);
        hl->addWidget(*e);
    }
    txtSettingID->setObjectName(QStringLiteral("txtSettingID"));
    txtBillSundryID->setObjectName(QStringLiteral("txtBillSundryID"));
    txtVoucherTypeID->setObjectName(QStringLiteral("txtVoucherTypeID"));
    hidden->hide();
    outer->addWidget(hidden);

    MasterWindowParts::InstallMasterFrame(this);
    connect(cmdNew, &QPushButton::clicked, this, &frmDefaultBillSundry::cmdNew_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDefaultBillSundry::cmdDelete_Click);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdAddItem, &QPushButton::clicked, this, &frmDefaultBillSundry::cmdAddItem_Click);
    connect(cmdChargesDetail, &QPushButton::clicked, this, &frmDefaultBillSundry::ShowDetailPage);
    connect(cmdListofSettings, &QPushButton::clicked, this, &frmDefaultBillSundry::ShowListPage);
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, &frmDefaultBillSundry::TakeLineBack);
    connect(Lv2, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // A setting opened takes the place of the lines being made: they go
        // only after Yes.
        if (!Windows::MayDropEntry(this))
            return;
        gOpenRecordID = item->text(0).toLongLong();
        LvEditSetting();
    });
    // The look-ups run when a box is left, and when its choice changes.
    connect(cboTransactionType, &QComboBox::currentTextChanged, this, &frmDefaultBillSundry::LoadVoucherTypes);
    connect(cboBillSundryName, &QComboBox::currentTextChanged, this, &frmDefaultBillSundry::billsunid);
    connect(cboVoucherTypeName, &QComboBox::currentTextChanged, this, &frmDefaultBillSundry::GetVoucherTypeID);
    for (QLineEdit *e : {txtSearch, txtSearch1, txtSearch2})
        connect(e, &QLineEdit::textChanged, this, &frmDefaultBillSundry::FilterList);
    for (QWidget *w : std::initializer_list<QWidget *>{cboTransactionType, cboBillSundryName, cboVoucherTypeName, txtPercentage, Lv1})
        w->installEventFilter(this);
    AmountBox::Attach(txtPercentage, DefaultBillSundries::RateRule(m_chargeSymbol));

    cboTransactionType->blockSignals(true);
    cboTransactionType->setCurrentIndex(0);
    cboTransactionType->blockSignals(false);
    Lv2Load();
    allcharges();
    ShowListPage();
    setMode(Mode::New);
    cmdDelete->setEnabled(false);
    resize(960, 600);
    // The setting's lines are its entry, with the boxes a line is made in.
    Windows::GuardForm(this, {txtSearch, txtSearch1, txtSearch2}, {Lv1});
}

bool frmDefaultBillSundry::detailPageShown() const { return !fraItem->isHidden(); }

void frmDefaultBillSundry::setMode(Mode m)
{
    m_mode = m;
    cmdNew->setText(m == Mode::Update ? kDbsUpdate : m == Mode::Save ? kDbsSave : kDbsNew);
}

void frmDefaultBillSundry::Lv2Load()
{
    Lv2->clear();
    try {
        for (const DefaultBillSundries::SettingRow &r : DefaultBillSundries::SettingRows(gCompanyDb)) {
            auto *item = new QTreeWidgetItem(Lv2, {QString::number(r.settingId), r.entryType, r.billSundryName, r.voucherTypeName,
                                                   PlainNumber(r.percentage)});
            item->setTextAlignment(4, Qt::AlignCenter);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    FilterList();
}

void frmDefaultBillSundry::FilterList()
{
    // Each search box narrows the list to the lines whose column holds its text.
    const QList<QPair<QLineEdit *, int>> filters = {{txtSearch, 1}, {txtSearch1, 2}, {txtSearch2, 3}};
    for (int i = 0; i < Lv2->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = Lv2->topLevelItem(i);
        bool show = true;
        for (const auto &[box, col] : filters)
            show = show && item->text(col).contains(box->text(), Qt::CaseInsensitive);
        item->setHidden(!show);
    }
}

void frmDefaultBillSundry::allcharges()
{
    try {
        cboBillSundryName->clear();
        cboBillSundryName->addItems(DefaultBillSundries::ChargeNames(gCompanyDb));
        cboBillSundryName->setCurrentIndex(cboBillSundryName->count() ? 0 : -1);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmDefaultBillSundry::LoadVoucherTypes()
{
    try {
        cboVoucherTypeName->clear();
        cboVoucherTypeName->addItems(DefaultBillSundries::VoucherTypeNames(gCompanyDb, cboTransactionType->currentText()));
        cboVoucherTypeName->setCurrentIndex(cboVoucherTypeName->count() ? 0 : -1);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmDefaultBillSundry::billsunid()
{
    try {
        const std::optional<DefaultBillSundries::ChargeInfo> c = DefaultBillSundries::ChargeNamed(gCompanyDb, cboBillSundryName->currentText());
        // The rate box takes the rule of the head's Calculate @.
        m_chargeSymbol = c ? c->symbol : QString();
        AmountBox::SetRule(txtPercentage, DefaultBillSundries::RateRule(m_chargeSymbol));
        if (!c)
            return;
        txtBillSundryID->setText(QString::number(c->id));
        lblAccountName->setText(QStringLiteral("Account Head: ") + c->accountName);
        lblType->setText(QStringLiteral("Additive") + c->sign);
        lblApplyOn->setText(QStringLiteral("Apply on: ") + c->applyOn);
        lblSymbol->setText(QStringLiteral("Input As : ") + c->symbol);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmDefaultBillSundry::GetVoucherTypeID()
{
    try {
        if (const auto id = DefaultBillSundries::VoucherTypeNamed(gCompanyDb, cboTransactionType->currentText(), cboVoucherTypeName->currentText()))
            txtVoucherTypeID->setText(QString::number(*id));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

QList<DefaultBillSundries::Line> frmDefaultBillSundry::Lines() const
{
    QList<DefaultBillSundries::Line> out;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        out << DefaultBillSundries::Line{it->text(0).toLongLong(), it->text(1), it->text(2).toLongLong(), it->text(3), Val(it->text(4))};
    }
    return out;
}

void frmDefaultBillSundry::addLine(const DefaultBillSundries::Line &l)
{
    auto *item = new QTreeWidgetItem(Lv1, {QString::number(l.billSundryId), l.billSundryName, QString::number(l.voucherTypeId),
                                           l.voucherTypeName, PlainNumber(l.percentage)});
    item->setTextAlignment(3, Qt::AlignCenter);
    item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
}

void frmDefaultBillSundry::cmdAddItem_Click()
{
    if (DefaultBillSundries::HasCharge(Lines(), cboBillSundryName->currentText())) {
        MsgBox::Show(QStringLiteral("BillSundry already exists"), MsgBox::vbInformation);
        cboBillSundryName->setFocus();
        return;
    }
    if (const QString why = DefaultBillSundries::RateRefusal(txtPercentage->text(), m_chargeSymbol); !why.isEmpty()) {
        MsgBox::Show(why, MsgBox::vbInformation);
        txtPercentage->setFocus();
        return;
    }
    addLine(DefaultBillSundries::Line{static_cast<qint64>(Val(txtBillSundryID->text())), cboBillSundryName->currentText(),
                 static_cast<qint64>(Val(txtVoucherTypeID->text())), cboVoucherTypeName->currentText(), DefaultBillSundries::RateOf(txtPercentage->text())});
    txtPercentage->clear();
    cboBillSundryName->setFocus();
}

void frmDefaultBillSundry::TakeLineBack(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The boxes accept only listed names: a line whose head or voucher type
    // is not listed stays where it is, so it is never lost.
    const int head = cboBillSundryName->findText(item->text(1), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    const int type = cboVoucherTypeName->findText(item->text(3), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (head < 0 || type < 0) {
        MsgBox::Show(QStringLiteral("\"%1\" is no longer in the list of %2; the line stays as it is.")
                         .arg(head < 0 ? item->text(1) : item->text(3),
                              head < 0 ? QStringLiteral("charges") : QStringLiteral("voucher types")),
                     MsgBox::vbInformation);
        return;
    }
    cboBillSundryName->setCurrentIndex(head);
    cboVoucherTypeName->setCurrentIndex(type);
    txtBillSundryID->setText(item->text(0));
    txtVoucherTypeID->setText(item->text(2));
    txtPercentage->setText(PlainNumber(Val(item->text(4))));
    cboBillSundryName->setFocus();
    delete item;
}

void frmDefaultBillSundry::RemoveSelectedLine()
{
    if (QTreeWidgetItem *item = Lv1->currentItem(); item && item->isSelected())
        delete item;
}

void frmDefaultBillSundry::ShowDetailPage()
{
    fraItem->show();
    fraList->hide();
    dbsSetBack(cmdChargesDetail, 0xC0C0FFu);
    dbsSetBack(cmdListofSettings, 0xF3F3EDu);
}

void frmDefaultBillSundry::ShowListPage()
{
    fraList->show();
    fraItem->hide();
    dbsSetBack(cmdListofSettings, 0xC0C0FFu);
    dbsSetBack(cmdChargesDetail, 0xF3F3EDu);
}

void frmDefaultBillSundry::cmdNew_Click()
{
    if (m_mode == Mode::New) {
        ShowDetailPage();
        setMode(Mode::Save);
        cboTransactionType->setFocus();
        return;
    }
    const QList<DefaultBillSundries::Line> lines = Lines();
    if (lines.isEmpty()) {
        MsgBox::Show(QStringLiteral("No Setting to Save"), MsgBox::vbInformation, QString());
        return;
    }
    try {
        const bool update = m_mode == Mode::Update && m_heldId > 0;
        QString refused;
        const std::optional<qint64> id =
            DefaultBillSundries::SaveSetting(gCompanyDb, cboTransactionType->currentText(), lines, update, m_heldId, &refused);
        if (!refused.isEmpty())
            MsgBox::Show(refused, MsgBox::vbInformation);
        if (!id)
            return;
        m_heldId = *id;
        txtSettingID->setText(QString::number(*id));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Setting has been saved sucessfully"), MsgBox::vbInformation);
    setMode(Mode::New);
    Lv2Load();
    Lv1->clear();
    ShowListPage();
    cmdNew->setFocus();
    Windows::SettleForm(this);
}

void frmDefaultBillSundry::LvEditSetting()
{
    try {
        const std::optional<DefaultBillSundries::Setting> s = DefaultBillSundries::LoadSetting(gCompanyDb, gOpenRecordID);
        if (!s)
            return;
        Lv1->clear();
        m_heldId = s->id;
        txtSettingID->setText(QString::number(s->id));
        // The entry type box takes the setting's type, and "On Voucher" its
        // voucher types, so a line taken back lands in listed boxes.
        const int t = cboTransactionType->findText(s->entryType, Qt::MatchFixedString);
        if (t >= 0)
            cboTransactionType->setCurrentIndex(t);
        LoadVoucherTypes();
        for (const DefaultBillSundries::Line &l : s->lines)
            addLine(l);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    setMode(Mode::Update);
    cmdDelete->setEnabled(true);
    ShowDetailPage();
    Windows::SettleForm(this);
}

void frmDefaultBillSundry::cmdDelete_Click()
{
    if (MsgBox::Show(QStringLiteral("Setting Name : ") + cboTransactionType->currentText() + QLatin1Char('\r') +
                         QStringLiteral("Are you sure to delete this entry"),
                     MsgBox::vbYesNo, QStringLiteral("Confirm Delete")) != MsgBox::vbYes)
        return;
    try {
        DefaultBillSundries::DeleteSetting(gCompanyDb, m_heldId);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Setting delete sucessfully"), MsgBox::vbInformation);
    Lv2Load();
    Lv1->clear();
    ShowListPage();
    setMode(Mode::New);
    cmdNew->setFocus();
    Windows::SettleForm(this);
}

bool frmDefaultBillSundry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (watched == Lv1 && k->key() == Qt::Key_Delete) {
            RemoveSelectedLine();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == cboTransactionType)
                cboBillSundryName->setFocus();
            else if (watched == cboBillSundryName)
                cboVoucherTypeName->setFocus();
            else if (watched == cboVoucherTypeName)
                txtPercentage->setFocus();
            else if (watched == txtPercentage)
                cmdAddItem->setFocus();
            else
                return QWidget::eventFilter(watched, event);
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == cboTransactionType)
            LoadVoucherTypes();
        else if (watched == cboBillSundryName)
            billsunid();
        else if (watched == cboVoucherTypeName)
            GetVoucherTypeID();
    }
    return QWidget::eventFilter(watched, event);
}
