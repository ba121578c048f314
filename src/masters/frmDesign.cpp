#include "masters/frmDesign.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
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
#include "common/modWindowHelpers.h"
#include "masters/BillFormats.h"

GARNAVO_REGISTER_WINDOW(frmDesign)

namespace {
const QString kDesignSave = QStringLiteral("&Save");
const QString kDesignUpdate = QStringLiteral("&Update");
}  // namespace

frmDesign::frmDesign()
{
    setObjectName(QStringLiteral("frmDesign"));
    setWindowTitle(QStringLiteral("REPORT BULIDER TOOL"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("Report Builder Tool"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    outer->addWidget(lblHeader);

    auto *top = new QHBoxLayout;
    fraReportBuilder = new QGroupBox(QStringLiteral("Report Builder"), this);
    fraReportBuilder->setObjectName(QStringLiteral("fraReportBuilder"));
    auto *g = new QGridLayout(fraReportBuilder);
    txtDesignName = new QLineEdit(fraReportBuilder);
    txtDesignName->setObjectName(QStringLiteral("txtDesignName"));
    cboTransactionType = new QComboBox(fraReportBuilder);
    cboTransactionType->setObjectName(QStringLiteral("cboTransactionType"));
    cboTransactionType->addItems(BillFormats::Kinds());
    DropListOnFocus(cboTransactionType);
    txtPath = new QLineEdit(fraReportBuilder);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    cmdBrowse = new QPushButton(QStringLiteral("&Browse RPT"), fraReportBuilder);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    chkSetDefault = new QCheckBox(QStringLiteral("Show this By Default"), fraReportBuilder);
    chkSetDefault->setObjectName(QStringLiteral("chkSetDefault"));
    cmdSave = new QPushButton(kDesignSave, fraReportBuilder);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    txtDesignID = new QLineEdit(fraReportBuilder);
    txtDesignID->setObjectName(QStringLiteral("txtDesignID"));
    txtDesignID->hide();
    g->addWidget(new QLabel(QStringLiteral("Title of Report"), fraReportBuilder), 0, 0);
    g->addWidget(txtDesignName, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Apply On"), fraReportBuilder), 1, 0);
    g->addWidget(cboTransactionType, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("RPT File Path"), fraReportBuilder), 2, 0);
    g->addWidget(txtPath, 2, 1);
    g->addWidget(cmdBrowse, 2, 2);
    g->addWidget(chkSetDefault, 3, 1);
    g->addWidget(cmdSave, 3, 2);
    g->setColumnMinimumWidth(1, 260);
    top->addWidget(fraReportBuilder, 3);

    fraSearch = new QGroupBox(QStringLiteral("Search"), this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    auto *s = new QGridLayout(fraSearch);
    const QStringList heads{QStringLiteral("Title of Report"), QStringLiteral("Apply On"), QStringLiteral("Set Default"),
                            QStringLiteral("RPT File Path")};
    QLineEdit **boxes[] = {&txtSearch, &txtSearch1, &txtSearch2, &txtSearch3};
    const char *names[] = {"txtSearch", "txtSearch1", "txtSearch2", "txtSearch3"};
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = new QLineEdit(fraSearch);
        (*boxes[i])->setObjectName(QString::fromLatin1(names[i]));
        s->addWidget(new QLabel(heads[i], fraSearch), i, 0);
        s->addWidget(*boxes[i], i, 1);
    }
    // The path column has no filter of its own; its box stays for the layout.
    txtSearch3->setEnabled(false);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), fraSearch);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    s->addWidget(cmdDelete, 4, 1);
    top->addWidget(fraSearch, 2);
    outer->addLayout(top);

    outer->addWidget(new QLabel(QStringLiteral("List of All Templates"), this));
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setHeaderLabels({QStringLiteral("ReportID"), QStringLiteral("Report"), QStringLiteral("Apply On"),
                          QStringLiteral("Default"), QStringLiteral("Location")});
    Lv1->setColumnHidden(0, true);
    Lv1->setColumnWidth(1, 267);
    Lv1->setColumnWidth(2, 133);
    Lv1->setColumnWidth(3, 67);
    Lv1->setColumnWidth(4, 413);
    outer->addWidget(Lv1, 1);
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);

    auto *buttons = new QHBoxLayout;
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmDesign::cmdBrowse_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmDesign::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDesign::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    for (QLineEdit *e : {txtSearch, txtSearch1, txtSearch2})
        connect(e, &QLineEdit::textChanged, this, &frmDesign::Lvwload);
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) {
                // A record opened over the form being filled: what was typed
                // goes only after Yes.
                if (Windows::MayDropEntry(this))
                    OpenLine(Lv1->indexOfTopLevelItem(item));
            });
    for (QWidget *w : std::initializer_list<QWidget *>{txtDesignName, cboTransactionType, chkSetDefault})
        w->installEventFilter(this);

    cboTransactionType->setCurrentIndex(0);
    Lvwload();
    resize(940, 560);
    Windows::GuardForm(this, {txtSearch, txtSearch1, txtSearch2});
}

void frmDesign::Lvwload()
{
    try {
        const QList<BillFormats::Format> rows =
            BillFormats::Search(gCatalogDb, txtSearch->text(), txtSearch1->text(), txtSearch2->text());
        Lv1->clear();
        for (const BillFormats::Format &f : rows)
            Lv1->addTopLevelItem(new QTreeWidgetItem(
                {QString::number(f.id), f.name, f.kind, f.setDefault ? QStringLiteral("Y") : QStringLiteral("N"), f.path}));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmDesign::ida()
{
    txtDesignID->setText(QString::number(gCatalogDb.NextIdMaxPlusOne(QStringLiteral("Design"), QStringLiteral("DesignID"))));
}

void frmDesign::Clean()
{
    txtDesignName->clear();
    txtPath->clear();
}

void frmDesign::cmdBrowse_Click()
{
    const QString file = FileDialogs::OpenFile(this, QStringLiteral("Select File"), QString(),
                                               QStringLiteral("Layouts (*.rpt);;All files (*)"));
    if (file.isEmpty())
        return;
    txtPath->setText(BillFormats::StoredPath(cboTransactionType->currentText(), file));
}

void frmDesign::cmdSave_Click()
{
    try {
        BillFormats::Format f{txtDesignID->text().toLongLong(), txtDesignName->text(), cboTransactionType->currentText(),
                              chkSetDefault->isChecked(), txtPath->text()};
        const bool update = cmdSave->text() == kDesignUpdate;
        if (BillFormats::Save(gCatalogDb, f, update) == BillFormats::SaveOutcome::NoTitle) {
            MsgBox::Show(QStringLiteral("Fill Up Template Name"), MsgBox::vbInformation);
            Lvwload();
            return;
        }
        txtDesignID->setText(QString::number(f.id));
        cmdSave->setText(kDesignSave);
        MsgBox::Show(update ? QStringLiteral("Template has been Updated") : QStringLiteral("New Template has been Added"),
                     MsgBox::vbInformation);
        Clean();
        txtDesignName->setFocus();
        Windows::SettleForm(this);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    Lvwload();
}

void frmDesign::cmdDelete_Click()
{
    if (MsgBox::Show(QStringLiteral("Are You Sure To Delete Format"), MsgBox::vbYesNo | MsgBox::vbQuestion,
                     QStringLiteral("Bill Format"))
        != MsgBox::vbYes)
        return;
    try {
        BillFormats::Delete(gCatalogDb, txtDesignID->text().toLongLong());
        MsgBox::Show(QStringLiteral("Template Delete"), MsgBox::vbInformation, QString());
    } catch (const std::exception &e) {
        ShowError(e);
    }
    Lvwload();
}

void frmDesign::OpenLine(int row)
{
    QTreeWidgetItem *item = Lv1->topLevelItem(row);
    if (!item)
        return;
    try {
        const std::optional<BillFormats::Format> f = BillFormats::Load(gCatalogDb, item->text(0).toLongLong());
        if (!f)
            return;
        cmdSave->setText(kDesignUpdate);
        txtDesignID->setText(QString::number(f->id));
        txtDesignName->setText(f->name);
        const int kind = cboTransactionType->findText(f->kind, Qt::MatchFixedString);
        if (kind >= 0) {
            cboTransactionType->setCurrentIndex(kind);
        } else {
            // A kind no entry offers is kept exactly as stored.
            cboTransactionType->addItem(f->kind);
            cboTransactionType->setCurrentIndex(cboTransactionType->count() - 1);
        }
        chkSetDefault->setChecked(f->setDefault);
        txtPath->setText(f->path);
        txtDesignName->setFocus();
        Windows::SettleForm(this);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

bool frmDesign::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == txtDesignName)
                cboTransactionType->setFocus();
            else if (watched == cboTransactionType)
                chkSetDefault->setFocus();
            else if (watched == chkSetDefault)
                cmdBrowse->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmDesign::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
