/*
 * Lists the tax slabs of the company and takes one at a time through an entry form.
 * Double-clicking a list line passes its id through the gOpen globals to ModVoucherUpdate, while
 * the New button opens the form directly. Saving copies the widgets as text into a SlabForm for
 * ItemMasters, which stores it. A finished save or delete reloads the list, returns to it and
 * settles the form. What is hidden matters as much as what is typed: the visibility of the frames
 * and boxes steers the Enter key, the focus and a flag of the saved form.
 */
#include "masters/frmGSTSlab.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/AmountText.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/ItemMasters.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "masters/ModVoucherUpdate.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmGSTSlab)

namespace frmGSTSlab_impl {
// These captions are compared as state by already(), cmdNew_Click() and save(). Code that sets the
// button text must match them exactly, ampersand included, or a change would be taken for a new
// entry.
const QString kSlabNew = QStringLiteral("&New");
const QString kSlabSave = QStringLiteral("&Save");
const QString kSlabUpdate = QStringLiteral("&Update");

QComboBox *fixedListSlab(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setCurrentIndex(0);
    return c;
}

// The object name is more than a label here: the constructor finds the boxes for its rate and
// price checks by that name.
QLineEdit *boxSlab(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

}  // namespace frmGSTSlab_impl

frmGSTSlab::frmGSTSlab()
{
    using namespace frmGSTSlab_impl;
    ItemsUi::RegisterHandBacks();
    setObjectName(QStringLiteral("frmGSTSlab"));
    setWindowTitle(QStringLiteral("TAX SLAB"));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = MastersUi::Header(this, QStringLiteral("TAX SLAB ENTRY"));
    top->addWidget(lblHeader, 1);
    cmdClose = new QPushButton(QStringLiteral("X"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFixedWidth(32);
    top->addWidget(cmdClose);
    outer->addLayout(top);

    // The list face.
    fraList = new QFrame(this);
    fraList->setObjectName(QStringLiteral("fraList"));
    auto *ll = new QVBoxLayout(fraList);
    ll->setContentsMargins(0, 0, 0, 0);
    lv1 = new LynxGrid(fraList);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setThemeStyle(7);
    lv1->setKeepColumnsFitted(true);
    lv1->setThemeColor(1);
    lv1->setMinRowHeight(2);
    lv1->setMinVerticalOffset(2);
    // Column 0 has no heading and no width. It carries the slab id, which the double-click handler
    // reads back.
    lv1->AddColumn(QString(), 0);
    lv1->AddColumn(QStringLiteral("Tax Slab"), 3200);
    lv1->AddColumn(QStringLiteral("System"), 2500);
    lv1->AddColumn(QStringLiteral("On MRP"), 1200, 5, 3);
    lv1->AddColumn(QStringLiteral("Free"), 1200, 5, 3);
    lv1->setRedraw(true);
    lv1->ColForceFit();
    ll->addWidget(lv1);
    outer->addWidget(fraList, 1);

    // The entry face.
    fraInformation = new QFrame(this);
    fraInformation->setObjectName(QStringLiteral("fraInformation"));
    auto *fl = new QGridLayout(fraInformation);
    txtVatSlabName = boxSlab(fraInformation, "txtVatSlabName");
    cboSystem = fixedListSlab(fraInformation, "cboSystem", ItemMasters::SlabSystems());
    fl->addWidget(new QLabel(QStringLiteral("Tax Slab Name"), fraInformation), 0, 0);
    fl->addWidget(txtVatSlabName, 0, 1, 1, 3);
    fl->addWidget(new QLabel(QStringLiteral("System"), fraInformation), 1, 0);
    fl->addWidget(cboSystem, 1, 1);

    fraGST = new QGroupBox(fraInformation);
    fraGST->setObjectName(QStringLiteral("fraGST"));
    auto *gl = new QGridLayout(fraGST);
    cboTaxCategory = fixedListSlab(fraGST, "cboTaxCategory", ItemMasters::SlabTaxCategories());
    txtIGSTPercentage = boxSlab(fraGST, "txtIGSTPercentage");
    txtSGSTPercentage = boxSlab(fraGST, "txtSGSTPercentage");
    txtCGSTPercentage = boxSlab(fraGST, "txtCGSTPercentage");
    // Both boxes are derived from the IGST box by the textChanged handler below, so typing into
    // them is blocked.
    txtSGSTPercentage->setReadOnly(true);
    txtCGSTPercentage->setReadOnly(true);
    txtAdditionalTaxPercentage = boxSlab(fraGST, "txtAdditionalTaxPercentage");
    cboAdditionalTaxOn = fixedListSlab(fraGST, "cboAdditionalTaxOn", ItemMasters::SlabTaxOn());
    txtSpecialCess = boxSlab(fraGST, "txtSpecialCess");
    cboAsPer = fixedListSlab(fraGST, "cboAsPer", ItemMasters::SlabAsPer());
    cboZeroTaxType = fixedListSlab(fraGST, "cboZeroTaxType", ItemMasters::SlabZeroTaxTypes());
    lblIGSTLabel = new QLabel(QStringLiteral("IGST %"), fraGST);
    lblIGSTLabel->setObjectName(QStringLiteral("lblIGSTLabel"));
    lblSGSTLabel = new QLabel(QStringLiteral("SGST %"), fraGST);
    lblSGSTLabel->setObjectName(QStringLiteral("lblSGSTLabel"));
    lblCGSTLabel = new QLabel(QStringLiteral("CGST %"), fraGST);
    lblCGSTLabel->setObjectName(QStringLiteral("lblCGSTLabel"));
    lblZeroTaxType = new QLabel(QStringLiteral("Zero Tax Type"), fraGST);
    lblZeroTaxType->setObjectName(QStringLiteral("lblZeroTaxType"));
    gl->addWidget(new QLabel(QStringLiteral("Category"), fraGST), 0, 0);
    gl->addWidget(cboTaxCategory, 0, 1);
    gl->addWidget(lblIGSTLabel, 1, 0);
    gl->addWidget(txtIGSTPercentage, 1, 1);
    gl->addWidget(lblSGSTLabel, 2, 0);
    gl->addWidget(txtSGSTPercentage, 2, 1);
    gl->addWidget(lblCGSTLabel, 2, 2);
    gl->addWidget(txtCGSTPercentage, 2, 3);
    gl->addWidget(new QLabel(QStringLiteral("Cess (%)"), fraGST), 3, 0);
    gl->addWidget(txtAdditionalTaxPercentage, 3, 1);
    gl->addWidget(new QLabel(QStringLiteral("On"), fraGST), 3, 2);
    gl->addWidget(cboAdditionalTaxOn, 3, 3);
    gl->addWidget(new QLabel(QStringLiteral("Special Cess"), fraGST), 4, 0);
    gl->addWidget(txtSpecialCess, 4, 1);
    gl->addWidget(new QLabel(QStringLiteral("As Per"), fraGST), 4, 2);
    gl->addWidget(cboAsPer, 4, 3);
    gl->addWidget(lblZeroTaxType, 5, 0);
    gl->addWidget(cboZeroTaxType, 5, 1);
    fraPriceRange = new QGroupBox(QStringLiteral("Price Range"), fraGST);
    fraPriceRange->setObjectName(QStringLiteral("fraPriceRange"));
    auto *pl = new QHBoxLayout(fraPriceRange);
    txtPriceFrom = boxSlab(fraPriceRange, "txtPriceFrom");
    txtPriceTo = boxSlab(fraPriceRange, "txtPriceTo");
    pl->addWidget(new QLabel(QStringLiteral("From"), fraPriceRange));
    pl->addWidget(txtPriceFrom);
    pl->addWidget(new QLabel(QStringLiteral("To"), fraPriceRange));
    pl->addWidget(txtPriceTo);
    gl->addWidget(fraPriceRange, 6, 0, 1, 4);
    fl->addWidget(fraGST, 2, 0, 1, 4);

    fraVAT = new QGroupBox(fraInformation);
    fraVAT->setObjectName(QStringLiteral("fraVAT"));
    auto *vl = new QGridLayout(fraVAT);
    cboTaxationType = fixedListSlab(fraVAT, "cboTaxationType", ItemMasters::SlabTaxationTypes());
    txtVatPercentage = boxSlab(fraVAT, "txtVatPercentage");
    txtSurchargePercentage = boxSlab(fraVAT, "txtSurchargePercentage");
    cboApplyOn = fixedListSlab(fraVAT, "cboApplyOn", ItemMasters::SlabTaxOn());
    vl->addWidget(new QLabel(QStringLiteral("Taxation Type"), fraVAT), 0, 0);
    vl->addWidget(cboTaxationType, 0, 1);
    vl->addWidget(new QLabel(QStringLiteral("Tax Percentage (%)"), fraVAT), 1, 0);
    vl->addWidget(txtVatPercentage, 1, 1);
    vl->addWidget(new QLabel(QStringLiteral("Surcharge %"), fraVAT), 2, 0);
    vl->addWidget(txtSurchargePercentage, 2, 1);
    vl->addWidget(new QLabel(QStringLiteral("On"), fraVAT), 2, 2);
    vl->addWidget(cboApplyOn, 2, 3);
    vl->setRowStretch(3, 1);
    fl->addWidget(fraVAT, 3, 0, 1, 4);

    chkMrp = new QCheckBox(QStringLiteral("Calculate Tax On M.R.P."), fraInformation);
    chkMrp->setObjectName(QStringLiteral("chkMrp"));
    chkFreeGoods = new QCheckBox(QStringLiteral("Calculate Tax On Free Goods Also"), fraInformation);
    chkFreeGoods->setObjectName(QStringLiteral("chkFreeGoods"));
    fl->addWidget(chkMrp, 4, 0, 1, 2);
    fl->addWidget(chkFreeGoods, 4, 2, 1, 2);
    fl->setRowStretch(5, 1);
    outer->addWidget(fraInformation, 1);

    auto *buttons = new QHBoxLayout;
    cmdDelete = new QPushButton(QStringLiteral("De&lete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdNew = new QPushButton(kSlabNew, this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(cmdNew);
    outer->addLayout(buttons);

    // The hidden parent keeps its boxes out of sight. txtVatSlabID is the form's record of the
    // current slab, read by already(), save() and cmdDelete_Click().
    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    txtVatSlabID = boxSlab(hidden, "txtVatSlabID");
    txtEntryFocus = boxSlab(hidden, "txtEntryFocus");
    hl->addWidget(txtVatSlabID);
    hl->addWidget(txtEntryFocus);
    hidden->hide();
    outer->addWidget(hidden);

    connect(cmdNew, &QPushButton::clicked, this, &frmGSTSlab::cmdNew_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmGSTSlab::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmGSTSlab::cmdClose_Click);
    connect(cboSystem, &QComboBox::currentIndexChanged, this, &frmGSTSlab::systemChanged);
    // textChanged also fires when code sets or clears the box, so the two derived rates follow a
    // value set by code as well as one typed by the user.
    connect(txtIGSTPercentage, &QLineEdit::textChanged, this, [this](const QString &t) {
        txtSGSTPercentage->setText(ItemMasters::HalfRate(t));
        txtCGSTPercentage->setText(ItemMasters::HalfRate(t));
    });
    connect(lv1, &LynxGrid::DblClick, this, [this] {
        if (lv1->Row() < 0)
            return;
        // The loader takes its target from globals, so they must be set before the call. An "ITEM
        // ENTRY" left over in gOpenContext would make it search by name, hence the clear.
        gOpenRecordID = static_cast<qint64>(Val(lv1->CellText(lv1->Row(), 0)));
        gOpenContext.clear();
        LoadTaxSlabForEdit();
    });
    // This runs after the widgets are built, because findChildren() finds just those that exist
    // now. A widget created later would miss the Enter and Escape handling of eventFilter().
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // The rates are rates and the price range holds prices: a text that is
    // neither is told at once, in the words the save refuses it with.
    for (const ItemMasters::SlabFigure &s : ItemMasters::SlabFigures())
        if (auto *box = findChild<QLineEdit *>(QLatin1String(s.control))) {
            if (s.price)
                AmountBox::AttachPrice(box, QLatin1String(s.caption));
            else
                AmountBox::AttachRate(box, QLatin1String(s.caption));
        }

    resize(620, 520);
    // The zero tax type starts hidden and appears when igstLeft() finds a rate of zero.
    cboZeroTaxType->hide();
    lblZeroTaxType->hide();
    Lvw1Load();
    GetOptions();
    if (gCompanyCountry == QLatin1String("Pakistan")) {
        // One rate is shown here in place of three. The hidden SGST and CGST boxes still follow
        // the IGST box and save() still reads them, while the Enter key passes over them.
        for (QWidget *w : std::initializer_list<QWidget *>{txtSGSTPercentage, txtCGSTPercentage, lblSGSTLabel, lblCGSTLabel})
            w->hide();
        lblIGSTLabel->setText(QStringLiteral("GST %"));
    }
    // cboSystem got its first entry before its signal was connected, so the matching frame has to
    // be chosen by hand once.
    systemChanged();
    showFace(false);
    cmdDelete->hide();
    Windows::GuardForm(this);
}

void frmGSTSlab::Lvw1Load()
{
    try {
        // The rows are read before the grid is cleared, so a failed read leaves the old list
        // standing.
        const auto rows = ItemMasters::AllSlabs(gCompanyDb);
        lv1->setRedraw(false);
        lv1->Clear();
        for (const auto &r : rows) {
            const int n = lv1->AddItem(QString::number(r.id));
            lv1->setCellText(n, 1, r.name);
            lv1->setCellText(n, 2, r.system);
            lv1->setCellText(n, 3, r.onMrp);
            lv1->setCellText(n, 4, r.freeGoods);
        }
        lv1->setRedraw(true);
        lv1->Refresh();
        lv1->ColForceFit();
    } catch (const std::exception &e) {
        // The exception may come after drawing was switched off, and without this line the grid
        // would then stay frozen.
        lv1->setRedraw(true);
        ShowError(e);
    }
}

// Reads whether slabs may carry a price range and shows or hides that frame to match. A failed
// read counts as switched off. The result is kept in m_priceRange, which resetUnseenBoxes() uses
// later.
void frmGSTSlab::GetOptions()
{
    try {
        m_priceRange = ItemMasters::PriceRangeOption(gCompanyDb);
    } catch (const std::exception &e) {
        m_priceRange = false;
        ShowError(e);
    }
    fraPriceRange->setVisible(m_priceRange);
}

void frmGSTSlab::Clean()
{
    // The order matters: clearing the IGST box fires its handler, which writes into SGST and CGST.
    // Those two come after it in the list, so they end up empty whatever the handler wrote.
    for (QLineEdit *e : {txtVatPercentage, txtVatSlabName, txtIGSTPercentage, txtSGSTPercentage, txtCGSTPercentage,
                         txtAdditionalTaxPercentage, txtSpecialCess})
        e->clear();
}

// One face is hidden whenever the other is shown. Other methods ask fraInformation->isHidden() to
// learn which face is up, so the frames should be switched here and not one by one.
void frmGSTSlab::showFace(bool entry)
{
    fraInformation->setVisible(entry);
    fraList->setVisible(!entry);
}

// Any system other than the exact text "GST" gets the VAT frame. The values in the frame being
// hidden are kept.
void frmGSTSlab::systemChanged()
{
    const bool gst = cboSystem->currentText() == QLatin1String("GST");
    fraGST->setVisible(gst);
    fraVAT->setVisible(!gst);
}

// Decides whether the zero tax type is offered: a rate of 0 shows it, 18 hides it. A text that
// passes the rate check but yields no number counts as zero through value_or(0.0).
void frmGSTSlab::igstLeft()
{
    // A text that is no rate is no zero rate either.
    const bool zero = AmountText::Refusal({AmountText::Rate(QString(), txtIGSTPercentage->text())}).isEmpty() &&
                      AmountText::Read(txtIGSTPercentage->text()).value_or(0.0) == 0;
    // This visibility has further readers: save() passes it on as zeroTaxShown, and the Enter key
    // uses it to choose the step after cboAsPer.
    cboZeroTaxType->setVisible(zero);
    lblZeroTaxType->setVisible(zero);
}

// save() reads the boxes of both systems whether they are shown or not, so values left from an
// earlier slab would be handed on unnoticed. The frame in view is left as it is, since the user
// can see and change it.
void frmGSTSlab::resetUnseenBoxes()
{
    if (!m_priceRange) {
        txtPriceFrom->clear();
        txtPriceTo->clear();
    }
    if (cboSystem->currentText() == QLatin1String("GST")) {
        cboTaxationType->setCurrentIndex(0);
        txtVatPercentage->clear();
        txtSurchargePercentage->clear();
        cboApplyOn->setCurrentIndex(0);
    } else {
        cboTaxCategory->setCurrentIndex(0);
        // Emptying this box also refreshes SGST and CGST through its textChanged handler, so they
        // have no lines of their own here.
        txtIGSTPercentage->clear();
        txtAdditionalTaxPercentage->clear();
        cboAdditionalTaxOn->setCurrentIndex(0);
        txtSpecialCess->clear();
        cboAsPer->setCurrentIndex(0);
        cboZeroTaxType->setCurrentIndex(0);
        cboZeroTaxType->hide();
        lblZeroTaxType->hide();
    }
}

// Returns true when the name is free, and false after telling the user that it is taken and
// putting the focus back on the name. Callers go on when the result is true.
bool frmGSTSlab::already()
{
    using namespace frmGSTSlab_impl;
    // In update mode the slab's own id is passed, so that keeping its name is no clash: with id 7
    // in the box, self is 7. For a new entry self is 0, even though the box may still hold the id
    // of the slab saved last.
    const qint64 self = cmdNew->text() == kSlabUpdate ? static_cast<qint64>(Val(txtVatSlabID->text())) : 0;
    if (!ItemMasters::NameTaken(gCompanyDb, QStringLiteral("VatSlab"), QStringLiteral("VatSlabID"),
                                QStringLiteral("VatSlabName"), txtVatSlabName->text(), self))
        return true;
    MsgBox::Show(QStringLiteral("Tax Slab already exits"), MsgBox::vbCritical, QLatin1String(""));
    txtVatSlabName->setFocus();
    return false;
}

void frmGSTSlab::cmdNew_Click()
{
    using namespace frmGSTSlab_impl;
    // The first click just opens the entry face and turns the button into Save. With any other
    // caption the click goes to save().
    if (cmdNew->text() == kSlabNew) {
        cmdNew->setText(kSlabSave);
        resetUnseenBoxes();
        showFace(true);
        txtVatSlabName->setFocus();
        return;
    }
    save();
}

void frmGSTSlab::save()
{
    using namespace frmGSTSlab_impl;
    const bool update = cmdNew->text() == kSlabUpdate;
    ItemMasters::SlabForm f;
    // For a new slab this may still be an earlier id, so the update flag passed to SaveSlab() next
    // to the form tells the two cases apart.
    f.id = static_cast<qint64>(Val(txtVatSlabID->text()));
    f.name = txtVatSlabName->text();
    f.system = cboSystem->currentText();
    f.taxationType = cboTaxationType->currentText();
    f.vatPercentage = txtVatPercentage->text();
    f.surcharge = txtSurchargePercentage->text();
    f.applyOn = cboApplyOn->currentText();
    f.onMrp = chkMrp->isChecked();
    f.freeGoods = chkFreeGoods->isChecked();
    f.sgst = txtSGSTPercentage->text();
    f.cgst = txtCGSTPercentage->text();
    f.igst = txtIGSTPercentage->text();
    f.priceFrom = txtPriceFrom->text();
    f.priceTo = txtPriceTo->text();
    // isHidden() reports the box's own state as igstLeft() set it. isVisible() would also be false
    // whenever a parent is hidden.
    f.zeroTaxShown = !cboZeroTaxType->isHidden();
    f.zeroTaxType = cboZeroTaxType->currentText();
    f.taxCategory = cboTaxCategory->currentText();
    f.additionalTax = txtAdditionalTaxPercentage->text();
    f.additionalTaxOn = cboAdditionalTaxOn->currentText();
    f.specialCess = txtSpecialCess->text();
    f.asPer = cboAsPer->currentText();
    // The lambda refers to f and update by reference, so it must not be kept beyond this call. The
    // name box is passed as the focus target just while its face is up, because a hidden box
    // cannot take the focus.
    const qint64 saved = ItemsUi::SaveMaster(
        update, [&] { return ItemMasters::SaveSlab(gCompanyDb, f, update); },
        update ? QStringLiteral("Slab has been Updated") : QStringLiteral("New Slab has been Added"),
        fraInformation->isHidden() ? nullptr : txtVatSlabName, this);
    // A zero id means nothing was saved. The texts, the caption and the face stay as they are, so
    // the user can correct the entry and try again.
    if (!saved)
        return;
    txtVatSlabID->setText(QString::number(saved));
    cmdNew->setText(kSlabNew);
    showFace(false);
    Clean();
    Lvw1Load();
    // This comes last, so that the form is settled in its emptied state and not with the texts
    // just saved.
    Windows::SettleForm(this);
}

void frmGSTSlab::cmdDelete_Click()
{
    // The id is read once and copied into both lambdas, so the check and the removal concern the
    // same slab even if the box changes in between.
    const qint64 id = static_cast<qint64>(Val(txtVatSlabID->text()));
    ItemsUi::DeleteSteps steps;
    steps.check = [id] { return ItemMasters::CheckSlabDeletable(gCompanyDb, id); };
    steps.remove = [id] { return ItemMasters::DeleteSlab(gCompanyDb, id); };
    steps.question = QStringLiteral("Are You Sure Want To Delete.....?");
    steps.questionTitle = QStringLiteral("Delete");
    steps.doneText = QStringLiteral("Tax Slab Deleted");
    steps.focus = fraInformation->isHidden() ? nullptr : txtVatSlabName;
    // If the delete does not go through, the entry stays open and the list is not reloaded.
    if (!ItemsUi::DeleteMaster(steps))
        return;
    Lvw1Load();
    setEntryAside();
}

// The X button and Escape both lead here, so leaving the window from the entry face takes two
// steps.
void frmGSTSlab::cmdClose_Click()
{
    // First the entry face is set aside, then the window closes. What the
    // face holds unsaved goes only after Yes, as on closing.
    if (fraInformation->isHidden()) {
        close();
        return;
    }
    if (Windows::MayDropEntry(this))
        setEntryAside();
}

void frmGSTSlab::setEntryAside()
{
    Clean();
    cmdDelete->hide();
    // Without this the next click on the button would go to save() with an empty entry instead of
    // opening a new one.
    cmdNew->setText(frmGSTSlab_impl::kSlabNew);
    showFace(false);
    Windows::SettleForm(this);
}

void frmGSTSlab::LoadTaxSlabForEdit()
{
    ModVoucherUpdate::LoadTaxSlabForEdit();
}

bool frmGSTSlab::eventFilter(QObject *watched, QEvent *event)
{
    // This covers leaving the box by Tab or mouse. The event is not consumed, so the box still
    // handles its own loss of focus.
    if (event->type() == QEvent::FocusOut && watched == txtIGSTPercentage)
        igstLeft();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    // Returning true ends the key here. Otherwise it could travel on to the form and be handled a
    // second time, closing the window right after the entry was set aside.
    if (k->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return true;
    }
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    QWidget *next = nullptr;
    const bool gst = cboSystem->currentText() == QLatin1String("GST");
    if (watched == txtVatSlabName) {
        // A taken name swallows the key, and already() has put the focus back on the box, so Enter
        // does not lead past a duplicate.
        if (already())
            next = cboSystem;
        else
            return true;
    } else if (watched == cboSystem) {
        next = gst ? static_cast<QWidget *>(cboTaxCategory) : cboTaxationType;
    } else if (watched == cboTaxCategory) {
        next = txtIGSTPercentage;
    } else if (watched == txtIGSTPercentage) {
        // Where SGST and CGST are hidden the path goes straight to the cess. Otherwise it runs
        // IGST, SGST, CGST, cess.
        next = txtSGSTPercentage->isHidden() ? static_cast<QWidget *>(txtAdditionalTaxPercentage) : txtSGSTPercentage;
    } else if (watched == txtSGSTPercentage) {
        next = txtCGSTPercentage;
    } else if (watched == txtCGSTPercentage) {
        next = txtAdditionalTaxPercentage;
    } else if (watched == txtAdditionalTaxPercentage) {
        next = cboAdditionalTaxOn;
    } else if (watched == cboAdditionalTaxOn) {
        next = txtSpecialCess;
    } else if (watched == txtSpecialCess) {
        next = cboAsPer;
    } else if (watched == cboAsPer) {
        next = cboZeroTaxType->isHidden() ? static_cast<QWidget *>(chkMrp) : cboZeroTaxType;
    } else if (watched == cboZeroTaxType) {
        next = chkMrp;
    } else if (watched == chkMrp) {
        next = chkFreeGoods;
    } else if (watched == chkFreeGoods) {
        next = cmdNew;
    } else if (watched == cboTaxationType) {
        next = txtVatPercentage;
    } else if (watched == txtVatPercentage) {
        next = txtSurchargePercentage;
    } else if (watched == txtSurchargePercentage) {
        next = cboApplyOn;
    }
    // Widgets without a step in this chain, such as the buttons, keep their own handling of Enter.
    if (!next)
        return QWidget::eventFilter(watched, event);
    // The move below may run this again through FocusOut. The result is the same, as it depends on
    // the text alone.
    if (watched == txtIGSTPercentage)
        igstLeft();
    next->setFocus();
    return true;
}

void frmGSTSlab::EscapePressed()
{
    cmdClose_Click();
}
