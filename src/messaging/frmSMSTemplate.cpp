/*
 * Edits the SMS templates of the company and the settings of its SMS gateway, both kept in
 * gCompanyDb. Lvwload fills Lv1 with the kinds of message; a double click takes a row through
 * OpenKind into the edit frame, from where SaveTemplate or DeleteTemplate writes it and reloads
 * the list. Between those calls the state is held in hidden boxes of that frame: the kind, the ID
 * and whether it is new. A tick in Lv1 is saved at once, and m_filling keeps the filling of the
 * list from being taken for such a tick. The gateway settings go their own way through
 * GetSMSSetting and SaveSettings.
 */
#include "messaging/frmSMSTemplate.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/HeadingFont.h"
#include "common/globals.h"
#include "messaging/SmsTemplates.h"

GARNAVO_REGISTER_WINDOW(frmSMSTemplate)

namespace {

QLabel *smsTemplateLabel(QWidget *parent, const QString &text, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    // Wrapping lets the long help paragraphs fit the width of their frame instead of widening it.
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// An address shown in a wrapped label: it may break before each '&' (a
// zero-width space), as one unbroken run is wider than the help's column.
QString breakableAddress(const QString &address)
{
    // Works on a copy, because replace changes the string in place. "a=1&b=2" becomes "a=1", an
    // invisible break point, and "&b=2", so the wrapped line starts with the '&'. The result is
    // for display only: the extra character would be part of any address built from it.
    return QString(address).replace(QLatin1Char('&'), QStringLiteral("\u200B&"));
}

QPushButton *smsTemplateButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit *smsTemplateBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

// Builds the list on the left and three frames on the right, for the template, the gateway
// settings and the help. The three start hidden and are shown when asked for. The settings and the
// list are read at the end, once the controls and connections exist.
frmSMSTemplate::frmSMSTemplate(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSMSTemplate"));
    setWindowTitle(QStringLiteral("SMS Templates"));
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    root->addLayout(left, 3);

    auto *setting = new QGroupBox(QStringLiteral("Setting Info"), this);
    auto *sv = new QHBoxLayout(setting);
    lblHeader = smsTemplateLabel(setting, QStringLiteral("SMS Template"));
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(lblHeader);
    cmdSMSAPI = smsTemplateButton(setting, "cmdSMSAPI", QStringLiteral("Configure SMS API"));
    cmdSMSLog = smsTemplateButton(setting, "cmdSMSLog", QStringLiteral("View Sent SMS Log"));
    cmdClose = smsTemplateButton(setting, "cmdClose", QStringLiteral("Close"));
    sv->addWidget(lblHeader, 1);
    sv->addWidget(cmdSMSAPI);
    sv->addWidget(cmdSMSLog);
    sv->addWidget(cmdClose);
    left->addWidget(setting);

    auto *defaults = new QGroupBox(QStringLiteral("Default Settings"), this);
    auto *dv = new QVBoxLayout(defaults);
    dv->addWidget(smsTemplateLabel(defaults, QStringLiteral("Double Click to Edit Any SMS Template")));
    Lv1 = new QTreeWidget(defaults);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setAlternatingRowColors(true);
    Lv1->setAllColumnsShowFocus(true);
    Lv1->setHeaderLabels({QStringLiteral("Send SMS On"), QStringLiteral("SMS Template"), QStringLiteral("ID"),
                          QStringLiteral("Template ID")});
    Lv1->setColumnWidth(0, 170);
    Lv1->setColumnWidth(1, 330);
    // The ID isn't for the user, but the tick handler and OpenKind read it from this column, so it
    // has to stay in the row.
    Lv1->setColumnHidden(2, true);
    dv->addWidget(Lv1, 1);
    left->addWidget(defaults, 1);

    auto *right = new QVBoxLayout;
    root->addLayout(right, 2);
    fraMessage = new QGroupBox(this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    auto *mv = new QGridLayout(fraMessage);
    lblMessageType = smsTemplateLabel(fraMessage, QStringLiteral("Set SMS Template"), true);
    lblMessageType->setObjectName(QStringLiteral("lblMessageType"));
    lblClose = smsTemplateButton(fraMessage, "lblClose", QStringLiteral("X"));
    lblClose->setFlat(true);
    mv->addWidget(lblMessageType, 0, 0, 1, 3);
    mv->addWidget(lblClose, 0, 3);
    mv->addWidget(smsTemplateLabel(fraMessage, QStringLiteral("Edit SMS")), 1, 0, 1, 2);
    mv->addWidget(smsTemplateLabel(fraMessage, QStringLiteral("Choose Dynamic Field")), 1, 2, 1, 2);
    txtMessage = new QPlainTextEdit(fraMessage);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    Lv2 = new QListWidget(fraMessage);
    Lv2->setObjectName(QStringLiteral("Lv2"));
    mv->addWidget(txtMessage, 2, 0, 1, 2);
    mv->addWidget(Lv2, 2, 2, 1, 2);
    mv->addWidget(smsTemplateLabel(fraMessage, QStringLiteral("Template ID : ")), 3, 0);
    txtTemplateID = smsTemplateBox(fraMessage, "txtTemplateID");
    mv->addWidget(txtTemplateID, 3, 1);
    mv->addWidget(smsTemplateLabel(fraMessage, QStringLiteral("Appx. Characters")), 4, 0);
    lblLength = smsTemplateLabel(fraMessage, QString());
    lblLength->setObjectName(QStringLiteral("lblLength"));
    mv->addWidget(lblLength, 4, 1);
    mv->addWidget(smsTemplateLabel(fraMessage, QStringLiteral("Appx No. of SMS")), 5, 0);
    lblSMS = smsTemplateLabel(fraMessage, QString());
    lblSMS->setObjectName(QStringLiteral("lblSMS"));
    mv->addWidget(lblSMS, 5, 1);
    cmdOK = smsTemplateButton(fraMessage, "cmdOK", QStringLiteral("&OK"));
    cmdDelete = smsTemplateButton(fraMessage, "cmdDelete", QStringLiteral("&Delete"));
    mv->addWidget(cmdOK, 4, 2);
    mv->addWidget(cmdDelete, 4, 3);
    // These three are never shown: OpenKind writes them, and SaveTemplate and DeleteTemplate read
    // them to know which template the frame is about.
    txtMaterialName = smsTemplateBox(fraMessage, "txtMaterialName");
    txtMessageID = smsTemplateBox(fraMessage, "txtMessageID");
    txtMessageType = smsTemplateBox(fraMessage, "txtMessageType");
    for (QLineEdit *e : {txtMaterialName, txtMessageID, txtMessageType})
        e->hide();
    fraMessage->hide();
    right->addWidget(fraMessage, 1);

    fraSMSAPI = new QGroupBox(this);
    fraSMSAPI->setObjectName(QStringLiteral("fraSMSAPI"));
    auto *av = new QFormLayout(fraSMSAPI);
    auto *title = new QHBoxLayout;
    title->addWidget(smsTemplateLabel(fraSMSAPI, QStringLiteral("Integrate Your SMS API in This Software"), true), 1);
    lblClose1 = smsTemplateButton(fraSMSAPI, "lblClose1", QStringLiteral("X"));
    lblClose1->setFlat(true);
    title->addWidget(lblClose1);
    av->addRow(title);
    av->addRow(smsTemplateLabel(fraSMSAPI, QStringLiteral("SMS API")));
    txtSMSAPI = smsTemplateBox(fraSMSAPI, "txtSMSAPI");
    // The request's first part holds the gateway login: masked like a password.
    txtSMSAPI->setEchoMode(QLineEdit::Password);
    txtPart2 = smsTemplateBox(fraSMSAPI, "txtPart2");
    txtPart3 = smsTemplateBox(fraSMSAPI, "txtPart3");
    txtOwnerMobile = smsTemplateBox(fraSMSAPI, "txtOwnerMobile");
    chkSendOwner = new QCheckBox(QStringLiteral("Send User activity at Logoff"), fraSMSAPI);
    chkSendOwner->setObjectName(QStringLiteral("chkSendOwner"));
    av->addRow(QStringLiteral("Part 1"), txtSMSAPI);
    av->addRow(QStringLiteral("Part 2"), txtPart2);
    av->addRow(QStringLiteral("Part 3"), txtPart3);
    av->addRow(QStringLiteral("Send Auto SMS on this Mobile No."), txtOwnerMobile);
    av->addRow(QString(), chkSendOwner);
    cmdOK1 = smsTemplateButton(fraSMSAPI, "cmdOK1", QStringLiteral("&OK"));
    lblhelp = smsTemplateButton(fraSMSAPI, "lblhelp", QStringLiteral("How to Configure SMS API"));
    lblhelp->setFlat(true);
    auto *ab = new QHBoxLayout;
    ab->addWidget(cmdOK1);
    ab->addWidget(lblhelp);
    av->addRow(ab);
    fraSMSAPI->hide();
    right->addWidget(fraSMSAPI);

    fraHelp = new QGroupBox(this);
    fraHelp->setObjectName(QStringLiteral("fraHelp"));
    auto *hv = new QVBoxLayout(fraHelp);
    auto *htitle = new QHBoxLayout;
    htitle->addWidget(smsTemplateLabel(fraHelp, QStringLiteral("Help :  How to Configure SMS API"), true), 1);
    lblClose2 = smsTemplateButton(fraHelp, "lblClose2", QStringLiteral("X"));
    lblClose2->setFlat(true);
    htitle->addWidget(lblClose2);
    hv->addLayout(htitle);
    // The help runs to more lines than the window has room for beside the
    // settings: its text scrolls inside the frame, each paragraph wrapped
    // whole at the frame's width.
    auto *helpScroll = new QScrollArea(fraHelp);
    helpScroll->setObjectName(QStringLiteral("helpScroll"));
    // Makes the help widget follow the width of the scroll area, which the wrapped labels need as
    // there is no horizontal scroll bar.
    helpScroll->setWidgetResizable(true);
    helpScroll->setFrameShape(QFrame::NoFrame);
    helpScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    auto *helpText = new QWidget;
    auto *text = new QVBoxLayout(helpText);
    text->setContentsMargins(0, 0, 0, 0);
    text->addWidget(smsTemplateLabel(
        helpText, QStringLiteral("SMS API is the Http Command that you will get from your Bulk SMS Service Provider. Using SMS API "
                                "you can send SMS to your Visitors. You need SMS Pack and Working Internet Connection in order "
                                "to Send SMS Successfully.")));
    text->addWidget(smsTemplateLabel(helpText, QStringLiteral("How to Decide Part 1, Part 2  & Part 3"), true));
    text->addWidget(smsTemplateLabel(helpText, QStringLiteral("Suppose you are got the following API From your Bulk SMS Provider")));
    text->addWidget(smsTemplateLabel(helpText, breakableAddress(QStringLiteral(
                                                   "http://sms.example-gateway.in/api/pushsms.php?usr=USERNAME&pwd=PASSWORD"
                                                   "&sndr=SHOPID&Mobile=98765xxxx,89745xxxx&message=This is how the "
                                                   "API works&type=4"))));
    text->addWidget(smsTemplateLabel(helpText, QStringLiteral("Part 1 = Part of SMS From \"Http\" to \"Mobile No.\" is Part 1,  "
                                                           "Include '=' Sign  also")));
    text->addWidget(smsTemplateLabel(helpText, QStringLiteral("Example of Part 1")));
    text->addWidget(smsTemplateLabel(helpText, breakableAddress(QStringLiteral("http://sms.example-gateway.in/api/pushsms.php"
                                                                               "?usr=USERNAME&pwd=PASSWORD&sndr=SHOPID&type=4"))));
    text->addWidget(smsTemplateLabel(helpText, QStringLiteral("Part 2 = Part of SMS API After Entering Mobile No.'s to Message is Part 2")));
    text->addWidget(smsTemplateLabel(helpText, QStringLiteral("&mobile=")));
    text->addWidget(smsTemplateLabel(helpText, QStringLiteral("Part 3 is Optional. if there is some Part of API after entering "
                                                           "the whole Message then you need to define it here")));
    text->addWidget(smsTemplateLabel(helpText, QStringLiteral("&message=")));
    text->addStretch(1);
    // Set only after the layout is in place, as QScrollArea asks for; a layout added later would
    // not show by itself.
    helpScroll->setWidget(helpText);
    hv->addWidget(helpScroll, 1);
    fraHelp->hide();
    right->addWidget(fraHelp, 3);
    right->addStretch(1);

    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdSMSLog, &QPushButton::clicked, this, [] { Windows::Show(QStringLiteral("frmSMSLog")); });
    // The same button opens and closes the settings frame; the other frames stay as they are.
    connect(cmdSMSAPI, &QPushButton::clicked, this, [this] { fraSMSAPI->setVisible(!fraSMSAPI->isVisible()); });
    connect(lblClose1, &QPushButton::clicked, fraSMSAPI, &QWidget::hide);
    connect(lblhelp, &QPushButton::clicked, fraHelp, &QWidget::show);
    connect(lblClose2, &QPushButton::clicked, fraHelp, &QWidget::hide);
    connect(lblClose, &QPushButton::clicked, fraMessage, &QWidget::hide);
    connect(cmdOK, &QPushButton::clicked, this, [this] { SaveTemplate(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteTemplate(); });
    connect(cmdOK1, &QPushButton::clicked, this, [this] { SaveSettings(); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item)
            OpenKind(Lv1->indexOfTopLevelItem(item));
    });
    // itemChanged is sent for changes made by code as well as by the user, and for each column.
    // Only a user's change of column 0, where the check box is, may reach the database.
    connect(Lv1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (m_filling || !item || column != 0)
            return;
        Lv1->setCurrentItem(item);
        try {
            // The text in column 2 is turned back into a number; a row without a stored template
            // has it empty, which gives 0.
            SmsTemplates::SetDefault(gCompanyDb, item->text(2).toLongLong(), item->checkState(0) == Qt::Checked);
        } catch (const std::exception &e) {
            ShowInfoError(e);
        }
        // The reload waits for the event loop, since Lvwload clears the tree and would delete the
        // item whose signal is still being handled. It also runs after an error, so the tick goes
        // back to what the database holds.
        QTimer::singleShot(0, this, &frmSMSTemplate::Lvwload);
    });
    connect(Lv2, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item)
            InsertField(Lv2->row(item));
    });
    // Fires for text set by code too, so OpenKind, InsertField and the clearing after a save bring
    // the counts up to date without further calls.
    connect(txtMessage, &QPlainTextEdit::textChanged, this, [this] {
        lblLength->setText(SmsTemplates::LengthText(txtMessage->toPlainText()));
        countParts();
    });
    // The counts follow each change of the text; the empty box counts one part.
    countParts();
    resize(980, 560);
    GetSMSSetting();
    Lvwload();
}

// Puts the number of SMS the present text would take into lblSMS. It is a method of its own
// because the constructor needs it once before any change of the text.
void frmSMSTemplate::countParts()
{
    lblSMS->setText(QString::number(SmsTemplates::PartCount(txtMessage->toPlainText())));
}

// Rebuilds Lv1 from the database. The rows are read first, so an error leaves the old list
// standing.
void frmSMSTemplate::Lvwload()
{
    QList<SmsTemplates::Row> rows;
    try {
        rows = SmsTemplates::List(gCompanyDb);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // Raised around the whole refill: setCheckState below sends itemChanged for rows already in
    // the tree, and without the flag each filled row would be written back and start another
    // reload.
    m_filling = true;
    Lv1->clear();
    for (const auto &r : rows) {
        // The texts follow the header's order: kind, text, ID, template ID. An id of 0 is written
        // as an empty string, which is how OpenKind recognises a kind that has no stored template
        // yet.
        auto *item = new QTreeWidgetItem(Lv1, {r.kind, r.text, r.id ? QString::number(r.id) : QString(), r.templateId});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, r.byDefault ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

// Fills the settings frame from the database once, when the window is built. Read finishes before
// the first box is set, so after an error the boxes keep what they had.
void frmSMSTemplate::GetSMSSetting()
{
    try {
        const auto s = SmsSettings::Read(gCompanyDb);
        txtSMSAPI->setText(s.part1);
        txtPart2->setText(s.part2);
        txtPart3->setText(s.part3);
        txtOwnerMobile->setText(s.ownerMobile);
        chkSendOwner->setChecked(s.sendOwner);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Brings one row into the edit frame. It copies the row's texts into the frame's boxes, so the
// editing doesn't touch Lv1 until a save reloads it.
void frmSMSTemplate::OpenKind(int row)
{
    // A row number outside the list, such as -1, gives a null item and the call does nothing.
    QTreeWidgetItem *item = Lv1->topLevelItem(row);
    if (!item)
        return;
    fraMessage->show();
    txtMessage->setPlainText(item->text(1));
    txtMessageID->setText(item->text(2));
    txtTemplateID->setText(item->text(3));
    txtMaterialName->setText(item->text(0));
    lblMessageType->setText(QStringLiteral("Set SMS Template For ") + item->text(0));
    // The fields on offer depend on the kind, so those of the kind opened before are cleared
    // first.
    Lv2->clear();
    Lv2->addItems(SmsTemplates::FieldsOf(item->text(0)));
    // The empty ID decides: a row with ID "7" is opened as "Update", a row without one as "New".
    txtMessageType->setText(item->text(2).isEmpty() ? QStringLiteral("New") : QStringLiteral("Update"));
}

// Saves the text of the edit frame under the kind that OpenKind put there. There are three ways
// out: an exception, a refusal with its reason, and success; only success clears and hides the
// frame, so in the other two the typed text is still there to correct.
bool frmSMSTemplate::SaveTemplate()
{
    // 0 stands for a template not stored yet. "Update" with ID "7" gives 7, while "New" gives 0
    // whatever the ID box holds.
    const qint64 id = txtMessageType->text() == QLatin1String("Update") ? txtMessageID->text().toLongLong() : 0;
    SmsTemplates::SaveResult r;
    try {
        r = SmsTemplates::Save(gCompanyDb, txtMaterialName->text(), id, txtMessage->toPlainText(), txtTemplateID->text());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
    // Save reports a text it won't take through refusal and not by an exception, so this has to be
    // checked before r.id is used.
    if (!r.refusal.isEmpty()) {
        MsgBox::Show(r.refusal, MsgBox::vbInformation);
        return false;
    }
    txtMessageID->setText(QString::number(r.id));
    MsgBox::Show(QStringLiteral("SMS Template Saved Sucessfully"), MsgBox::vbInformation, QStringLiteral(""));
    txtMessage->clear();
    fraMessage->hide();
    // The list is read again so that a new template's row carries its ID; opened next time, it is
    // then an "Update" and not a second "New".
    Lvwload();
    return true;
}

// Removes the template that OpenKind put into the frame, without asking first. After an error the
// frame stays open and the list isn't reloaded.
void frmSMSTemplate::DeleteTemplate()
{
    try {
        SmsTemplates::Remove(gCompanyDb, txtMessageID->text().toLongLong());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("SMS Template Deleted"), MsgBox::vbInformation);
    // Hidden before the reload, because the boxes still hold the ID of a template that is gone.
    fraMessage->hide();
    Lvwload();
}

// Takes the five settings from the boxes exactly as typed, without trimming, and stores them
// together. The frame stays open either way, and true means they were stored.
bool frmSMSTemplate::SaveSettings()
{
    SmsSettings::Settings s;
    s.part1 = txtSMSAPI->text();
    s.part2 = txtPart2->text();
    s.part3 = txtPart3->text();
    s.ownerMobile = txtOwnerMobile->text();
    s.sendOwner = chkSendOwner->isChecked();
    try {
        SmsSettings::Save(gCompanyDb, s);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
    MsgBox::Show(QStringLiteral("SMS API Sucessfully Integrated"), MsgBox::vbInformation);
    return true;
}

// Adds the placeholder of a field from Lv2 to the message. A row number outside the list changes
// nothing.
void frmSMSTemplate::InsertField(int row)
{
    QListWidgetItem *item = Lv2->item(row);
    if (!item)
        return;
    // Always at the end of the text, wherever the caret is.
    txtMessage->setPlainText(txtMessage->toPlainText() + SmsTemplates::Placeholder(item->text()));
}

void frmSMSTemplate::keyPressEvent(QKeyEvent *event)
{
    // Escape goes back one step at a time: with the settings frame open it hides just that, and
    // the next press closes the window. An open template or help frame doesn't hold the window
    // back, and text not yet saved goes with it.
    if (event->key() == Qt::Key_Escape) {
        if (fraSMSAPI->isVisible())
            fraSMSAPI->hide();
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
