/*
 * Builds a small settings form, fills it from the company database and writes it back when Apply
 * is clicked. The consultant choices are loaded before the stored options, because the stored name
 * is looked up in that list. Reading and writing go through GstReturnSettings, and a
 * std::exception from it is shown to the user and not passed on. Enter leads from the consultant
 * to the freeze box and on to Apply, while Escape or a click on the heading closes the form.
 */
#include "masters/frmGSTSettings.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/GstReturnSettings.h"

GARNAVO_REGISTER_WINDOW(frmGSTSettings)


frmGSTSettings::frmGSTSettings()
{
    setObjectName(QStringLiteral("frmGSTSettings"));
    setWindowTitle(QStringLiteral("GST RETURN SETTINS"));
    auto *g = new QGridLayout(this);
    lblClose = new QLabel(QStringLiteral("GST RETURNS SETTINGS          X"), this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setStyleSheet(QStringLiteral("font-weight:bold; font-size:12pt; color:white; background:#1F3B73; padding:4px;"));
    lblClose->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter() watches for the mouse release that closes
    // the form.
    lblClose->installEventFilter(this);
    cboAdvocateName = new QComboBox(this);
    cboAdvocateName->setObjectName(QStringLiteral("cboAdvocateName"));
    cboAdvocateName->setMinimumContentsLength(24);
    lblEmail = new QLabel(this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    chkFreezeData = new QCheckBox(QStringLiteral("Ask Freeze Data Option GST Return Filling Time"), this);
    chkFreezeData->setObjectName(QStringLiteral("chkFreezeData"));
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    g->addWidget(lblClose, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Select Tax Consultant"), this), 1, 0);
    g->addWidget(cboAdvocateName, 1, 1);
    g->addWidget(lblEmail, 2, 1);
    g->addWidget(chkFreezeData, 3, 0, 1, 2);
    g->addWidget(cmdApply, 4, 1, Qt::AlignRight);
    g->setRowStretch(5, 1);
    connect(cmdApply, &QPushButton::clicked, this, &frmGSTSettings::cmdApply_Click);
    cboAdvocateName->installEventFilter(this);
    chkFreezeData->installEventFilter(this);

    // The order matters: LoadAllAdvocate() ends by selecting the first entry, so running it after
    // GetOptions() would drop the stored choice.
    LoadAllAdvocate();
    GetOptions();
    resize(520, 240);
}

void frmGSTSettings::LoadAllAdvocate()
{
    try {
        cboAdvocateName->clear();
        cboAdvocateName->addItems(GstReturnSettings::ConsultantChoices(gCompanyDb));
    } catch (const std::exception &e) {
        // The list was cleared before the read, so a failed read leaves it empty. This entry keeps
        // a choice to select and a text for Apply.
        if (cboAdvocateName->count() == 0)
            cboAdvocateName->addItem(GstReturnSettings::kNoConsultant);
        ShowError(e);
    }
    cboAdvocateName->setCurrentIndex(0);
}

void frmGSTSettings::GetOptions()
{
    try {
        const std::optional<GstReturnSettings::Stored> s = GstReturnSettings::Read(gCompanyDb);
        // With nothing stored yet the form keeps its starting state: the box unticked, the first
        // consultant selected and no mail address.
        if (!s)
            return;
        chkFreezeData->setChecked(s->askFreeze);
        if (!s->consultant.isEmpty()) {
            // MatchFixedString compares the whole text without regard to case. A stored name that
            // is not in the list gives -1, and the first entry stays selected.
            const int i = cboAdvocateName->findText(s->consultant, Qt::MatchFixedString);
            if (i >= 0)
                cboAdvocateName->setCurrentIndex(i);
        }
        if (!s->email.isEmpty())
            lblEmail->setText(QStringLiteral("Email : ") + s->email);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmGSTSettings::cmdApply_Click()
{
    try {
        GstReturnSettings::Apply(gCompanyDb, chkFreezeData->isChecked(), cboAdvocateName->currentText());
    } catch (const std::exception &e) {
        ShowError(e);
        // Leaving here keeps the "Options Updated" message from following an error.
        return;
    }
    MsgBox::Show(QStringLiteral("Options Updated"), MsgBox::vbInformation);
}

bool frmGSTSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblClose && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true below
        // stops the key from reaching the widget as well.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == cboAdvocateName) {
                chkFreezeData->setFocus();
                return true;
            }
            if (watched == chkFreezeData) {
                cmdApply->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmGSTSettings::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
