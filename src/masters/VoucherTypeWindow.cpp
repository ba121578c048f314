/*
 * Builds the entry window for one sale type or purchase type and carries it through entry, saving,
 * reopening and deletion. Values travel as a VoucherTypes::TypeForm: NewTypeForm or LoadType
 * supplies one, ShowForm spreads it over the boxes, and Gather collects it again for SaveType.
 * m_heldId and m_mode together decide whether a save updates or adds, so they must change in step
 * with what is shown. Radio buttons are reached by object name through m_options, which the
 * constructor fills before the first ResetEntry. Boxes built for one kind only are guarded by a
 * kind or null test.
 */
#include "masters/VoucherTypeWindow.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/modWindowHelpers.h"
#include "common/globals.h"
#include "masters/MasterHandBack.h"
#include "masters/MasterWindowParts.h"
#include "masters/MastersUi.h"
#include "common/modFormat.h"
#include "ui/controls/etextbox/AmountBox.h"


namespace {

// The captions cmdNew can carry; setMode picks among them. The ampersand marks the shortcut
// letter, so the button answers to Alt+S, Alt+U or Alt+N as its mode changes.
const QString kVtwSave = QStringLiteral("&Save");
const QString kVtwUpdate = QStringLiteral("&Update");
const QString kVtwNew = QStringLiteral("&New");

// The object name is used at run time: the figure rules and the focus named by a refused save both
// find their box through findChild, so a renamed box would silently lose them.
QLineEdit *vtwLine(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QComboBox *vtwCombo(QWidget *parent, const QString &name, const QStringList &items = {})
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    return c;
}

QCheckBox *vtwCheck(QWidget *parent, const QString &name, const QString &caption)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

QGroupBox *vtwFrame(QWidget *parent, const QString &name, const QString &title)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(name);
    return g;
}

QLabel *vtwNote(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color:#555555;"));
    return l;
}

// Replaces the entries and selects the first, or none when the list is empty. The earlier choice
// is lost, so a record's values must be chosen after the lists are loaded.
void vtwSetList(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

// Selects the entry equal to the text. MatchFixedString alone ignores case, hence the added flag:
// "Cash" does not find "CASH". A text that is not in the list leaves the present choice standing.
void vtwChooseText(QComboBox *box, const QString &text)
{
    if (!box)
        return;
    const int i = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i >= 0)
        box->setCurrentIndex(i);
}

}  // namespace

// The order matters: boxes first, then the signals and event filters that need them, then
// ResetEntry, which reads the database and writes into nearly every box.
VoucherTypeWindow::VoucherTypeWindow(VoucherTypes::TypeKind kind) : m_kind(kind)
{
    const bool sale = kind == VoucherTypes::TypeKind::Sale;
    setObjectName(sale ? QStringLiteral("frmSaleType") : QStringLiteral("frmPurchaseType"));
    setWindowTitle(sale ? QStringLiteral("SALE TYPE") : QStringLiteral("PURCHASE TYPE"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = MastersUi::Header(this, sale ? QStringLiteral("Sale Type Settings") : QStringLiteral("Purchase Voucher/ Exp. Voucher Setting"));
    outer->addWidget(lblHeader);

    // The parent of most boxes: the window itself for a sale type, the frame fraCreateAccount for
    // a purchase type. EnterUpdateState enables that frame, and with it the boxes inside.
    QWidget *panel = this;
    if (!sale) {
        fraCreateAccount = vtwFrame(this, QStringLiteral("fraCreateAccount"), QString());
        fraCreateAccount->setFlat(true);
        panel = fraCreateAccount;
        outer->addWidget(fraCreateAccount, 1);
    }
    auto *body = new QVBoxLayout;
    if (sale)
        outer->addLayout(body, 1);
    else
        fraCreateAccount->setLayout(body);
    body->setContentsMargins(0, 0, 0, 0);

    // The name row.
    auto *top = new QGridLayout;
    txtTypeName = vtwLine(panel, sale ? QStringLiteral("txtSaleTypeName") : QStringLiteral("txtPurchaseTypeName"));
    // Heading and account box are made for both kinds, because Gather and ShowForm use them for
    // both, but the name row places just one. The purchase window puts the heading near its
    // bottom; the sale window keeps the account box in the hidden frame.
    txtInvoiceHeading = vtwLine(panel, QStringLiteral("txtInvoiceHeading"));
    cboAccountName = vtwCombo(panel, QStringLiteral("cboAccountName"));
    top->addWidget(new QLabel(sale ? QStringLiteral("Sale Type Name") : QStringLiteral("Voucher Title"), panel), 0, 0);
    top->addWidget(txtTypeName, 0, 1);
    if (sale) {
        top->addWidget(new QLabel(QStringLiteral("Invoice Heading"), panel), 0, 2);
        top->addWidget(txtInvoiceHeading, 0, 3);
        top->addWidget(vtwNote(panel, QStringLiteral("(e.g. TAX INVOICE)")), 0, 4);
    } else {
        top->addWidget(new QLabel(QStringLiteral("Account Head to Post"), panel), 0, 2);
        top->addWidget(cboAccountName, 0, 3);
    }
    top->setColumnStretch(1, 2);
    top->setColumnStretch(3, 2);
    body->addLayout(top);

    auto *middle = new QHBoxLayout;
    body->addLayout(middle, 1);

    // Taxation type, one group; the inclusive handling sits under its option.
    fraTaxationType = vtwFrame(panel, QStringLiteral("fraTaxationType"), QStringLiteral("Taxation Type"));
    auto *tax = new QVBoxLayout(fraTaxationType);
    tax->addWidget(new QLabel(QStringLiteral("Select Taxation Type"), fraTaxationType));
    // Made before the loop, which places it as soon as it has added optInclusive.
    cboInclusive = vtwCombo(fraTaxationType, QStringLiteral("cboInclusive"), VoucherTypes::InclusiveChoices());
    // Radio buttons with the same parent exclude each other in Qt, so the frame passed to
    // addOption is what makes these options one group.
    for (const VoucherTypes::OptionValue &o : VoucherTypes::TaxationOptions(kind)) {
        if (o.note) {
            auto *row = new QHBoxLayout;
            row->addWidget(addOption(fraTaxationType, o));
            QLabel *note = vtwNote(fraTaxationType, QString::fromLatin1(o.note));
            // Beside its option a note may wrap; the window's height comes
            // from its rows' preferred heights, which do not follow a wrap,
            // so the row keeps room for two lines.
            note->setMinimumHeight(2 * note->fontMetrics().lineSpacing());
            row->addWidget(note, 1);
            tax->addLayout(row);
        } else {
            tax->addWidget(addOption(fraTaxationType, o));
        }
        // The option names are plain character pointers; wrapping them in QLatin1String compares
        // the text instead of the addresses.
        if (QLatin1String(o.option) == QLatin1String("optInclusive")) {
            auto *row = new QHBoxLayout;
            row->addSpacing(24);
            row->addWidget(cboInclusive, 1);
            tax->addLayout(row);
        }
    }
    tax->addStretch();
    middle->addWidget(fraTaxationType, 1);

    auto *right = new QVBoxLayout;
    middle->addLayout(right, 1);
    chkFullyAutomaticMode = vtwCheck(panel, QStringLiteral("chkFullyAutomaticMode"), QStringLiteral("Fully Automatic Mode"));
    right->addWidget(chkFullyAutomaticMode);

    fraFullyAutomaticMode = vtwFrame(panel, QStringLiteral("fraFullyAutomaticMode"), sale ? QStringLiteral("Date Selection") : QString());
    auto *fam = new QGridLayout(fraFullyAutomaticMode);
    // The sale side gets two boxes for days, the purchase side explanatory text only. Code shared
    // by both kinds therefore tests txtON3 and txtON4 before using them.
    if (sale) {
        txtON3 = vtwLine(fraFullyAutomaticMode, QStringLiteral("txtON3"));
        txtON4 = vtwLine(fraFullyAutomaticMode, QStringLiteral("txtON4"));
        auto *l3 = vtwNote(fraFullyAutomaticMode, QStringLiteral("No. Of Days from Order Booking Date to Delivery Date"));
        auto *l4 = vtwNote(fraFullyAutomaticMode, QStringLiteral("No. Of Days from Order Booking Date to Try Date"));
        fam->addWidget(l3, 0, 0);
        fam->addWidget(txtON3, 0, 1);
        fam->addWidget(l4, 1, 0);
        fam->addWidget(txtON4, 1, 1);
        fam->setColumnStretch(0, 3);
        fam->setColumnStretch(1, 1);
    } else {
        int r = 0;
        for (const char *t : {"In Fully Automatic mode, software decides itself whether party is  B2B or B2C.  within state or Inter-State.",
                              "Make sure to input state code & GST No. of each party correctly in account masters as well as your "
                              "company's GSTIN & state code in Company Info.",
                              "GST Reports will be prepared on the basis of  Infomation entered in account masters & company Info"})
            fam->addWidget(vtwNote(fraFullyAutomaticMode, QString::fromLatin1(t)), r++, 0);
    }
    right->addWidget(fraFullyAutomaticMode);

    fraRegion = vtwFrame(panel, QStringLiteral("fraRegion"), QStringLiteral("Region"));
    auto *reg = new QGridLayout(fraRegion);
    reg->addWidget(new QLabel(QStringLiteral("Select Region"), fraRegion), 0, 0, 1, 2);
    // Grid rows of the region frame: 0 the label, 1 the options side by side, 2 each option's note
    // under it, 3 the central frame across both columns.
    int col = 0;
    for (const VoucherTypes::OptionValue &o : VoucherTypes::RegionOptions(kind)) {
        reg->addWidget(addOption(fraRegion, o), 1, col);
        if (o.note)
            reg->addWidget(vtwNote(fraRegion, QString::fromLatin1(o.note)), 2, col);
        ++col;
    }
    // A frame of its own inside the region frame: its options have another parent, so choosing one
    // does not uncheck optLocal or optCentral. Being a child, it also disappears whenever the
    // region frame is hidden.
    fraCentral = vtwFrame(fraRegion, QStringLiteral("fraCentral"), QStringLiteral("Type Of Central Transaction"));
    auto *cen = new QHBoxLayout(fraCentral);
    for (const VoucherTypes::OptionValue &o : VoucherTypes::CentralTransactionOptions(kind))
        cen->addWidget(addOption(fraCentral, o));
    reg->addWidget(fraCentral, 3, 0, 1, 2);
    right->addWidget(fraRegion);

    fraTaxCalculation = vtwFrame(panel, QStringLiteral("fraTaxCalculation"), QStringLiteral("Tax Calculation"));
    auto *calc = new QGridLayout(fraTaxCalculation);
    // The options all go into row 0, one column each, an option and its note sharing a cell. Row 1
    // and below stay free for the tax block, which the purchase window lays into this same grid.
    col = 0;
    for (const VoucherTypes::OptionValue &o : VoucherTypes::InvoiceOptions(kind)) {
        if (o.note) {
            auto *pair = new QVBoxLayout;
            pair->addWidget(addOption(fraTaxCalculation, o));
            pair->addWidget(vtwNote(fraTaxCalculation, QString::fromLatin1(o.note)));
            calc->addLayout(pair, 0, col++);
        } else {
            calc->addWidget(addOption(fraTaxCalculation, o), 0, col++);
        }
    }
    right->addWidget(fraTaxCalculation);

    // The tax block: shown inside "Tax Calculation" on the purchase window,
    // kept out of sight on the sale window (its values are still saved).
    QWidget *taxHost = sale ? new QWidget(panel) : static_cast<QWidget *>(fraTaxCalculation);
    txtTaxPercentage = vtwLine(taxHost, QStringLiteral("txtTaxPercentage"));
    cboBillSundryName = vtwCombo(taxHost, QStringLiteral("cboBillSundryName"));
    txtSurchargePercentage = vtwLine(taxHost, QStringLiteral("txtSurchargePercentage"));
    cboApplyOn = vtwCombo(taxHost, QStringLiteral("cboApplyOn"), VoucherTypes::SurchargeApplyOnChoices());
    {
        QGridLayout *tb = sale ? new QGridLayout(taxHost) : calc;
        // The first grid row of the tax block. On the purchase window row 0 of the shared grid
        // holds the invoice options, so the block takes rows 1 to 4; on the sale window it has its
        // own grid and takes rows 0 to 3.
        const int base = sale ? 0 : 1;
        tb->addWidget(new QLabel(QStringLiteral("Tax (In %)"), taxHost), base, 0);
        tb->addWidget(txtTaxPercentage, base, 1);
        tb->addWidget(new QLabel(QStringLiteral("Tax Account "), taxHost), base + 1, 0);
        tb->addWidget(cboBillSundryName, base + 1, 1);
        tb->addWidget(new QLabel(QStringLiteral("Surcharge %"), taxHost), base + 2, 0);
        tb->addWidget(txtSurchargePercentage, base + 2, 1);
        tb->addWidget(new QLabel(QStringLiteral("Surcharge Apply on"), taxHost), base + 3, 0);
        tb->addWidget(cboApplyOn, base + 3, 1);
    }
    if (sale) {
        taxHost->hide();
        chkECommerce = vtwCheck(panel, QStringLiteral("chkECommerce"), QStringLiteral("Sales Made via E-Commerce Operator"));
        lblECommerceGSTIN = new QLabel(QStringLiteral("GSTIN of E-Commerce Operator"), panel);
        lblECommerceGSTIN->setObjectName(QStringLiteral("lblECommerceGSTIN"));
        txtECommerceGSTIN = vtwLine(panel, QStringLiteral("txtECommerceGSTIN"));
        right->addWidget(chkECommerce);
        auto *ec = new QHBoxLayout;
        ec->addWidget(lblECommerceGSTIN);
        ec->addWidget(txtECommerceGSTIN, 1);
        right->addLayout(ec);
        right->addWidget(taxHost);
    }
    right->addStretch();

    // Invoice prefix, default price, design.
    auto *bottom = new QGridLayout;
    body->addLayout(bottom);
    fraInvoice = vtwFrame(panel, QStringLiteral("fraInvoice"), QStringLiteral("Invoice Prefix"));
    auto *inv = new QGridLayout(fraInvoice);
    txtOT1 = vtwLine(fraInvoice, QStringLiteral("txtOT1"));
    txtON1 = vtwLine(fraInvoice, QStringLiteral("txtON1"));
    inv->addWidget(new QLabel(QStringLiteral("Invloce No. Prefix"), fraInvoice), 0, 0);
    inv->addWidget(txtOT1, 0, 1);
    inv->addWidget(new QLabel(QStringLiteral("Start From"), fraInvoice), 0, 2);
    inv->addWidget(txtON1, 0, 3);
    inv->addWidget(vtwNote(fraInvoice, sale ? QStringLiteral("{Works if  Sales Voucher Numbering is set 'Type Wise'}")
                                            : QStringLiteral("{If Purchase Voucher Numbering is set 'Type Wise'}")),
                   1, 0, 1, 4);
    // Spans three rows so that the rows for discount, price and design (or the ST form) stand
    // beside it; what needs the full width starts at row 3.
    bottom->addWidget(fraInvoice, 0, 0, 3, 1);
    chkInclusiveDiscount = vtwCheck(panel, QStringLiteral("chkInclusiveDiscount"), QStringLiteral("Calculate Inclusive Discount [1% = 1.01 ]"));
    cboPrice = vtwCombo(panel, sale ? QStringLiteral("cboPriceSelection") : QStringLiteral("cboPriceInPurchase"), VoucherTypes::PriceChoices(kind));
    bottom->addWidget(chkInclusiveDiscount, 0, 1, 1, 2);
    bottom->addWidget(new QLabel(sale ? QStringLiteral("Pick Price By Default For This Sale Type")
                                      : QStringLiteral("Pick Price By Default for Purchase Type"),
                                 panel),
                      1, 1);
    bottom->addWidget(cboPrice, 1, 2);
    if (sale) {
        // Only the sale window has a design box. LoadAllFormat and GetFormatPath take its absence
        // as the sign to do nothing.
        cboDesignName = vtwCombo(panel, QStringLiteral("cboDesignName"));
        lblReportFileName = new QLabel(panel);
        lblReportFileName->setObjectName(QStringLiteral("lblReportFileName"));
        bottom->addWidget(new QLabel(QStringLiteral("Bill Design By Default For This Sale Type"), panel), 2, 1);
        bottom->addWidget(cboDesignName, 2, 2);
        bottom->addWidget(lblReportFileName, 3, 0, 1, 3);
    } else {
        bottom->addWidget(new QLabel(QStringLiteral("Invoice Heading"), panel), 3, 0);
        auto *hr = new QHBoxLayout;
        // The heading box was created with the name row and gets its place on the purchase window
        // here.
        hr->addWidget(txtInvoiceHeading, 1);
        hr->addWidget(vtwNote(panel, QStringLiteral("(e.g. TAX INVOICE)  Keep Blank for Automatic Title Printing")), 1);
        bottom->addLayout(hr, 3, 1, 1, 2);
        chkIssueSTForm = vtwCheck(panel, QStringLiteral("chkIssueSTForm"), QStringLiteral("Issue ST Form Against This Purchase"));
        cboFormIssuable = vtwCombo(panel, QStringLiteral("cboFormIssuable"));
        bottom->addWidget(chkIssueSTForm, 2, 1);
        auto *fr = new QHBoxLayout;
        fr->addWidget(new QLabel(QStringLiteral("Which form to be Issued against this purchase"), panel));
        fr->addWidget(cboFormIssuable, 1);
        bottom->addLayout(fr, 4, 0, 1, 3);
        bottom->addWidget(vtwNote(panel, QStringLiteral("e.g. 'C' Form, 'F', Press [F3] to Create New Form")), 5, 0, 1, 3);
    }
    bottom->setColumnStretch(0, 3);
    bottom->setColumnStretch(2, 2);

    // The frame that is never shown: the key, the caller's word, the values
    // kept without being shown.
    auto *hidden = new QWidget(this);
    hidden->setObjectName(QStringLiteral("fraHidden"));
    auto *hl = new QHBoxLayout(hidden);
    txtTypeID = vtwLine(hidden, sale ? QStringLiteral("txtSaleTypeID") : QStringLiteral("txtPurchaseTypeID"));
    // closeEvent passes this text to the hand-back, so it has to be filled in before the window
    // closes.
    txtEntryFocus = vtwLine(hidden, QStringLiteral("txtEntryFocus"));
    chkReceiveSTForm = vtwCheck(hidden, QStringLiteral("chkReceiveSTForm"), QStringLiteral("Receive ST Form Against This Sale"));
    hl->addWidget(txtTypeID);
    hl->addWidget(txtEntryFocus);
    hl->addWidget(chkReceiveSTForm);
    if (sale) {
        // The box was created as a child of the panel. Under the hidden frame it goes out of
        // sight, while ShowForm still sets it and Gather still reads the account from it.
        cboAccountName->setParent(hidden);
        hl->addWidget(new QLabel(QStringLiteral("Sale Account"), hidden));
        hl->addWidget(cboAccountName);
    } else {
        // Has neither a list nor a visible place; ShowForm puts the record's text in as its single
        // entry and Gather returns it, so a reopened purchase type keeps that value when saved.
        cboFormReceivable = vtwCombo(hidden, QStringLiteral("cboFormReceivable"));
        hl->addWidget(cboFormReceivable);
    }
    hidden->hide();
    outer->addWidget(hidden);

    cmdNew = MasterWindowParts::Button(this, "cmdNew", kVtwSave);
    cmdDelete = MasterWindowParts::Button(this, "cmdDelete", QStringLiteral("&Delete"));
    cmdList = MasterWindowParts::Button(this, "cmdList", QStringLiteral("&List"));
    cmdClose = MasterWindowParts::Button(this, "cmdClose", QStringLiteral("&Close"));
    outer->addLayout(MasterWindowParts::ButtonRow({cmdNew, cmdDelete, cmdList, cmdClose}));
    MasterWindowParts::InstallMasterFrame(this);

    connect(cmdNew, &QPushButton::clicked, this, &VoucherTypeWindow::cmdNew_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &VoucherTypeWindow::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The list holds a null pointer on the purchase window, which has no e-commerce box; the test
    // skips it.
    for (QCheckBox *c : {chkFullyAutomaticMode, chkECommerce})
        if (c)
            connect(c, &QCheckBox::toggled, this, &VoucherTypeWindow::SyncFrames);
    // The region options of both kinds must include optCentral: SyncFrames reads this button
    // without a test.
    connect(m_options.value(QStringLiteral("optCentral")), &QRadioButton::toggled, this, &VoucherTypeWindow::SyncFrames);
    // Connected before the first ResetEntry, so the path label already follows the first filling
    // of the design box.
    if (cboDesignName)
        connect(cboDesignName, &QComboBox::currentTextChanged, this, &VoucherTypeWindow::GetFormatPath);

    // Enter moves along the chain; the whole window listens.
    for (QWidget *w : findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    // The rate, the first number and the days are figures never below zero:
    // a text that is none is told at once.
    for (const VoucherTypes::FigureBox &b : VoucherTypes::FigureBoxes(m_kind))
        if (auto *box = findChild<QLineEdit *>(QLatin1String(b.control)))
            AmountBox::Attach(box, VoucherTypes::FigureRule(b));

    // Puts the window into the state of a new type, with lists, defaults and frames in step. It
    // can raise an error box, but the window is complete by then.
    ResetEntry();
    TabOrderFollowsLayout(this);
    // A box changed and not saved is an entry: every way of closing asks first.
    Windows::GuardForm(this);
    resize(900, sale ? 600 : 640);
}

// Registers the button in m_options under its option name, the key used by chooseValue,
// chosenValue and NextField. Names must differ across the groups of a window: a second button of
// the same name would take the first one's place in the map.
QRadioButton *VoucherTypeWindow::addOption(QWidget *parent, const VoucherTypes::OptionValue &o)
{
    auto *b = new QRadioButton(QString::fromLatin1(o.caption), parent);
    b->setObjectName(QString::fromLatin1(o.option));
    m_options.insert(b->objectName(), b);
    return b;
}

// Schedules keepHeightRule for the purchase window. While one call is pending, further resize
// events add none, so a drag with many events does not pile up calls. With this window as the
// context object, Qt drops the queued call if the window is destroyed first.
void VoucherTypeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_kind != VoucherTypes::TypeKind::Purchase || !gMainWindow || m_heightPending)
        return;
    // Applied once this resize is over: a frame resized from inside its
    // window's resize leaves the window's own layout at the size before.
    m_heightPending = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the rule runs, so a resize caused by the rule may queue one more check.
        // That ends by itself, since keepHeightRule changes nothing once the height is right.
        m_heightPending = false;
        keepHeightRule();
    }, Qt::QueuedConnection);
}

// Sets the height only and leaves the width as it is. It works on the sub-window's frame when
// there is one, otherwise on this window itself.
void VoucherTypeWindow::keepHeightRule()
{
    // Inside the main window's work area the sub-window's frame takes the
    // main window's height less its bars, never more than the work area and
    // never less than the rows need: a window cut below its rows would hide
    // its buttons out of reach. A window too tall for the area scrolls (its
    // contents' own minimum then no longer binds it). Maximised or
    // minimised, the area decides.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!gMainWindow || (sub && (sub->isMaximized() || sub->isMinimized())))
        return;
    QWidget *frame = sub ? static_cast<QWidget *>(sub) : this;
    // What the frame adds around the contents, such as title bar and borders: a frame 670 high
    // around a window 640 high gives 30. The minimum below concerns the contents, so this is added
    // to compare frame with frame.
    const int around = frame->height() - height();
    int target = qMax(gMainWindow->height() - kPurchaseTypeHeightGap, minimumSizeHint().height() + around);
    // Applied after the minimum, so the work area has the last word: with rows needing 590, a
    // viewport 500 high and the frame at y 20, the target becomes 480.
    if (sub && sub->mdiArea())
        target = qMin(target, sub->mdiArea()->viewport()->height() - sub->y());
    // An equal height is left alone, which stops the chain of resize events. A target of zero or
    // less, as when the frame starts below the viewport's end, is ignored.
    if (target > 0 && frame->height() != target)
        frame->resize(frame->width(), target);
}

// The word put into the messages on saving and deleting; the purchase word has no blank in it.
QString VoucherTypeWindow::typeWord() const
{
    return m_kind == VoucherTypes::TypeKind::Sale ? QStringLiteral("SaleType") : QStringLiteral("PurchaseType");
}

// Translates a stored value into its option name and checks that button, which unchecks the others
// of its frame. A value outside the group returns false and changes nothing; ShowForm does not
// look at the result, so the group then keeps the choice it had.
bool VoucherTypeWindow::chooseValue(const QList<VoucherTypes::OptionValue> &group, const QString &value)
{
    QRadioButton *b = m_options.value(VoucherTypes::OptionOfValue(group, value));
    if (!b)
        return false;
    b->setChecked(true);
    return true;
}

// The reverse of chooseValue: walks the group and returns the stored value of the checked button,
// or an empty string when none is checked.
QString VoucherTypeWindow::chosenValue(const QList<VoucherTypes::OptionValue> &group) const
{
    for (const VoucherTypes::OptionValue &o : group)
        if (QRadioButton *b = m_options.value(QString::fromLatin1(o.option)); b && b->isChecked())
            return QString::fromLatin1(o.value);
    return {};
}

// Reads the boxes without judging them. Rates, days and the first number stay text, and a refusal
// comes from SaveType. The key comes from m_heldId, not from the box that displays it.
VoucherTypes::TypeForm VoucherTypeWindow::Gather() const
{
    VoucherTypes::TypeForm f;
    f.id = m_heldId;
    f.name = txtTypeName->text();
    f.accountName = cboAccountName->currentText();
    f.taxationType = chosenValue(VoucherTypes::TaxationOptions(m_kind));
    f.inputTaxCredit = chosenValue(VoucherTypes::InvoiceOptions(m_kind));
    f.region = chosenValue(VoucherTypes::RegionOptions(m_kind));
    f.centralTransaction = chosenValue(VoucherTypes::CentralTransactionOptions(m_kind));
    f.issueSTForm = chkReceiveSTForm->isChecked();
    f.taxPercentage = txtTaxPercentage->text();
    f.taxAccountName = cboBillSundryName->currentText();
    f.prefix = txtOT1->text();
    f.invoiceHeading = txtInvoiceHeading->text();
    f.priceSelection = cboPrice->currentText();
    f.surchargeApplyOn = cboApplyOn->currentText();
    // A combo box without a choice reports -1; that is turned into 0, the first entry.
    f.inclusiveIndex = std::max(0, cboInclusive->currentIndex());
    f.fullyAutomatic = chkFullyAutomaticMode->isChecked();
    f.startFrom = txtON1->text();
    // Each branch reads boxes that exist for its kind alone. Fields of the other kind keep the
    // defaults of a fresh TypeForm.
    if (m_kind == VoucherTypes::TypeKind::Sale) {
        f.inclusiveDiscount = chkInclusiveDiscount->isChecked();
        f.eCommerce = chkECommerce->isChecked();
        f.eCommerceGstin = txtECommerceGSTIN->text();
        f.deliveryDays = txtON3->text();
        f.tryDays = txtON4->text();
        f.designName = cboDesignName->currentText();
    } else {
        f.formReceivable = cboFormReceivable->currentText();
    }
    return f;
}

// Writes a form into the boxes. The lists must already be loaded, because the combo boxes can only
// choose entries they hold. It sets neither m_heldId nor the mode: ResetEntry and EnterUpdateState
// do that, so calling this alone would leave the save button acting on the earlier key.
void VoucherTypeWindow::ShowForm(const VoucherTypes::TypeForm &f)
{
    txtTypeID->setText(f.id ? QString::number(f.id) : QString());
    txtTypeName->setText(f.name);
    vtwChooseText(cboAccountName, f.accountName);
    chooseValue(VoucherTypes::TaxationOptions(m_kind), f.taxationType);
    chooseValue(VoucherTypes::InvoiceOptions(m_kind), f.inputTaxCredit);
    chooseValue(VoucherTypes::RegionOptions(m_kind), f.region);
    chooseValue(VoucherTypes::CentralTransactionOptions(m_kind), f.centralTransaction);
    chkReceiveSTForm->setChecked(f.issueSTForm);
    txtTaxPercentage->setText(f.taxPercentage);
    vtwChooseText(cboBillSundryName, f.taxAccountName);
    txtOT1->setText(f.prefix);
    txtInvoiceHeading->setText(f.invoiceHeading);
    vtwChooseText(cboPrice, f.priceSelection);
    vtwChooseText(cboApplyOn, f.surchargeApplyOn);
    // An index outside the list is passed over and the present choice stays. Valid indexes run
    // from 0 to count() - 1.
    if (f.inclusiveIndex >= 0 && f.inclusiveIndex < cboInclusive->count())
        cboInclusive->setCurrentIndex(f.inclusiveIndex);
    chkFullyAutomaticMode->setChecked(f.fullyAutomatic);
    txtON1->setText(f.startFrom);
    if (m_kind == VoucherTypes::TypeKind::Sale) {
        chkInclusiveDiscount->setChecked(f.inclusiveDiscount);
        chkECommerce->setChecked(f.eCommerce);
        txtECommerceGSTIN->setText(f.eCommerceGstin);
        // Empty day counts appear as 0. For a new type ResetEntry clears both boxes again
        // afterwards, so the zeros remain just for a reopened one.
        txtON3->setText(f.deliveryDays.isEmpty() ? QStringLiteral("0") : f.deliveryDays);
        txtON4->setText(f.tryDays.isEmpty() ? QStringLiteral("0") : f.tryDays);
        vtwChooseText(cboDesignName, f.designName);
    } else if (cboFormReceivable) {
        // The form box has no entries of its own; it carries the stored text back.
        cboFormReceivable->clear();
        if (!f.formReceivable.isEmpty())
            cboFormReceivable->addItem(f.formReceivable);
    }
    // The check boxes call this through toggled, but that signal comes only when a state changes.
    // A form that matches the present checks would send none, so the frames are set here in any
    // case.
    SyncFrames();
    // Stays last, after every box has its value, so that filling the form does not count as the
    // user's entry.
    Windows::SettleForm(this);
}

// Brings the window to an empty entry for a new type. The account, tax and design lists are loaded
// before ShowForm, which chooses from them. An error is shown and then the steps after the catch
// still run, so the window never keeps the key or the Update mode of an earlier record.
void VoucherTypeWindow::ResetEntry()
{
    try {
        cboLoadAccount();
        cboTaxAccountLoad();
        LoadAllFormat();
        // Options are read when the window opens; no element here depends on them.
        const VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, m_kind);
        ShowForm(f);
        // ShowForm has just written 0 for empty days; a new type starts with both boxes blank
        // instead.
        if (txtON3) {
            txtON3->clear();
            txtON4->clear();
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    txtTypeID->clear();
    m_heldId = 0;
    setMode(Mode::Save);
    cmdDelete->setEnabled(false);
    Windows::SettleForm(this);
}

// Ties the window to a stored type: the key, the caption and Delete change together. The id must
// be above zero, because cmdNew_Click adds a type instead of updating one when it holds no key.
void VoucherTypeWindow::EnterUpdateState(qint64 id)
{
    m_heldId = id;
    txtTypeID->setText(QString::number(id));
    setMode(Mode::Update);
    cmdDelete->setEnabled(true);
    if (fraCreateAccount) {
        fraCreateAccount->setEnabled(true);
        fraInvoice->setEnabled(true);
    }
}

// Reopens a stored type. The reset comes first so that a value this record cannot set falls back
// to the default and not to that of the record shown before. A missing id returns false without a
// message, an error returns false after showing it; in both cases EnterUpdateState has not run, so
// a save would add.
bool VoucherTypeWindow::ShowRecord(qint64 id)
{
    ResetEntry();
    try {
        const std::optional<VoucherTypes::TypeForm> f = VoucherTypes::LoadType(gCompanyDb, m_kind, id);
        if (!f)
            return false;
        ShowForm(*f);
        EnterUpdateState(id);
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

// Derives what is visible from the check boxes and optCentral alone, keeping no state, so it may
// be called at any time and as often as needed. Hidden boxes keep their values and Gather still
// reads them.
void VoucherTypeWindow::SyncFrames()
{
    const bool automatic = chkFullyAutomaticMode->isChecked();
    // The automatic frame lies over region and tax calculation: one or the other shows.
    fraFullyAutomaticMode->setVisible(automatic);
    fraRegion->setVisible(!automatic);
    fraTaxCalculation->setVisible(!automatic);
    // Within a hidden region frame this has no visible effect yet; Qt remembers the wish and
    // applies it when the frame is shown again.
    fraCentral->setVisible(m_options.value(QStringLiteral("optCentral"))->isChecked());
    if (chkECommerce) {
        lblECommerceGSTIN->setVisible(chkECommerce->isChecked());
        txtECommerceGSTIN->setVisible(chkECommerce->isChecked());
    }
}

// Sets mode and caption together, and is the place to change m_mode. A save asks solely whether
// the mode is Update: Save and New differ in caption and both lead to an added type.
void VoucherTypeWindow::setMode(Mode m)
{
    m_mode = m;
    cmdNew->setText(m == Mode::Update ? kVtwUpdate : m == Mode::New ? kVtwNew : kVtwSave);
}

// Refills the account list for this kind and falls back to its first entry. A database error is
// not caught here but in ResetEntry, which then skips the remaining loads and the defaults.
void VoucherTypeWindow::cboLoadAccount() { vtwSetList(cboAccountName, VoucherTypes::AccountChoices(gCompanyDb, m_kind)); }

void VoucherTypeWindow::cboTaxAccountLoad() { vtwSetList(cboBillSundryName, VoucherTypes::TaxAccountChoices(gCompanyDb)); }

// Catches its own errors, unlike the two loaders above: the designs come from the catalog
// database, and a failure there should not keep ResetEntry from showing the defaults of the
// company database.
void VoucherTypeWindow::LoadAllFormat()
{
    if (!cboDesignName)
        return;
    cboDesignName->clear();
    try {
        cboDesignName->addItems(VoucherTypes::DesignChoices(gCatalogDb));
    } catch (const std::exception &e) {
        // The placeholder goes in only when the list is still empty, so the box has a text to
        // choose in any case.
        if (cboDesignName->count() == 0)
            cboDesignName->addItem(QStringLiteral("N.A."));
        ShowError(e);
    }
    cboDesignName->setCurrentIndex(0);
}

// Runs on every change of the design text, including the clearing and refilling in LoadAllFormat.
// It looks up the design's path in the catalog and shows it joined to the program folder. The
// label is for display: Gather saves the design's name, not this path.
void VoucherTypeWindow::GetFormatPath()
{
    if (!cboDesignName || !lblReportFileName)
        return;
    try {
        const QString path = VoucherTypes::DesignPath(gCatalogDb, cboDesignName->currentText());
        if (!path.isEmpty())
            lblReportFileName->setText(ProgramFolder::path(path));
    } catch (...) {
    }
}

// Clears the typed texts after a save or a deletion. Options, check boxes and lists keep their
// choices, so the next type starts from the same settings. The key and the mode are left to the
// caller, and the null entries of the purchase window are skipped.
void VoucherTypeWindow::Clean()
{
    for (QLineEdit *e : {txtTypeName, txtInvoiceHeading, txtON1, txtOT1, txtON3, txtON4, txtECommerceGSTIN})
        if (e)
            e->clear();
    Windows::SettleForm(this);
}

// Saves the form, whatever caption the button carries. A refusal or an error leaves boxes, key and
// mode untouched, so the user can correct the entry and press again with the same meaning.
void VoucherTypeWindow::cmdNew_Click()
{
    // Both conditions are needed: the Update mode says what the user is doing, the key says which
    // row it concerns.
    const bool update = m_mode == Mode::Update && m_heldId > 0;
    bool added = !update;
    try {
        const VoucherTypes::SaveResult r = VoucherTypes::SaveType(gCompanyDb, m_kind, Gather(), update);
        if (!r.ok) {
            MsgBox::Show(r.message, r.style, r.title);
            // The refusal may name the box at fault by object name. When it names none, or one
            // this window does not have, the focus goes to the type name.
            QLineEdit *named = r.focus.isEmpty() ? nullptr : findChild<QLineEdit *>(r.focus);
            (named ? named : txtTypeName)->setFocus();
            return;
        }
        m_heldId = r.id;
        added = r.added;
        txtTypeID->setText(QString::number(r.id));
        // Taken before Clean empties the name box; closeEvent hands this name back, so after
        // several saves the latest one counts.
        m_lastSaved = txtTypeName->text();
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // Once an update is done the boxes are cleared, so the next press has to add a type and not
    // overwrite the one just saved.
    if (m_mode == Mode::Update)
        setMode(Mode::Save);
    // With typeWord this reads "New SaleType has been added" or "SaleType has been Updated". The
    // choice follows what SaveType reports, not the caption of the button.
    MsgBox::Show((added ? QStringLiteral("New %1 has been added") : QStringLiteral("%1 has been Updated")).arg(typeWord()),
                 MsgBox::vbInformation);
    Clean();
    txtTypeName->setFocus();
}

// Deletes the held type. Its use is looked up before the question is put, so the user is not asked
// about a type that cannot go.
void VoucherTypeWindow::cmdDelete_Click()
{
    const qint64 id = m_heldId;
    try {
        if (const auto used = VoucherTypes::TypeInUse(gCompanyDb, m_kind, id)) {
            MsgBox::Show(*used, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            txtTypeName->setFocus();
            return;
        }
        if (MsgBox::Show(QStringLiteral("Are You Sure To Delete %1").arg(typeWord()), MsgBox::vbYesNo | MsgBox::vbQuestion, QString()) !=
            MsgBox::vbYes) {
            cmdDelete->setEnabled(false);
            return;
        }
        // The answer is tested again because the look-up above was made before the user replied. A
        // returned text means the type was kept, and the window stays as it is.
        if (const auto used = VoucherTypes::DeleteType(gCompanyDb, m_kind, id)) {
            MsgBox::Show(*used, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            return;
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(m_kind == VoucherTypes::TypeKind::Sale ? QStringLiteral("Sale Type Delete") : QStringLiteral("PurchaseType Delete"),
                 MsgBox::vbInformation, QString());
    Clean();
    // The key must go with the record, or a later save or deletion would be aimed at a type that
    // no longer exists. In mode New the next press adds.
    m_heldId = 0;
    cmdDelete->setEnabled(false);
    setMode(Mode::New);
    txtTypeName->setFocus();
}

// Names the box Enter leads to from w, or null where the chain ends. A sale type left on manual
// runs from name through heading, optTaxable, the automatic check and optLocal to optVatInvoice
// and then chkECommerce. A new box gets its place here, since the chain does not follow the
// layout.
QWidget *VoucherTypeWindow::NextField(QWidget *w) const
{
    const bool sale = m_kind == VoucherTypes::TypeKind::Sale;
    auto opt = [this](const char *n) -> QWidget * { return m_options.value(QString::fromLatin1(n)); };
    if (w == txtTypeName)
        return sale ? static_cast<QWidget *>(txtInvoiceHeading) : cboAccountName;
    if ((sale && w == txtInvoiceHeading) || (!sale && w == cboAccountName))
        return opt("optTaxable");
    // Has to be tested before the general rule for taxation options further down, which would also
    // match this button and jump past cboInclusive.
    if (w == opt("optInclusive"))
        return sale ? static_cast<QWidget *>(cboInclusive) : opt("optTaxManual");
    if (w == cboInclusive)
        return chkFullyAutomaticMode;
    const QString name = w->objectName();
    // Covers the remaining taxation buttons by their parent frame, so an option added to that
    // frame leads on to the automatic check without a line of its own.
    if (auto *b = qobject_cast<QRadioButton *>(w); b && b->parentWidget() == fraTaxationType) {
        // RCM and the purchase side's URD, capital goods and tax paid have no step.
        if (name == QLatin1String("optRCM") || name == QLatin1String("optUnregisteredDealer") ||
            name == QLatin1String("optCapitalGoods") || name == QLatin1String("optTaxPaid"))
            return nullptr;
        return chkFullyAutomaticMode;
    }
    // In automatic mode SyncFrames hides the region and tax calculation frames, so the chain steps
    // over them: to chkECommerce on a sale type, to txtOT1 on a purchase type.
    if (w == chkFullyAutomaticMode) {
        if (sale)
            return chkFullyAutomaticMode->isChecked() ? static_cast<QWidget *>(chkECommerce) : opt("optLocal");
        return chkFullyAutomaticMode->isChecked() ? static_cast<QWidget *>(txtOT1) : opt("optLocal");
    }
    if (w == opt("optLocal") || w == opt("optCentral"))
        return opt("optVatInvoice");
    if (w == opt("optVatInvoice") || w == opt("optRetailInvoice"))
        return sale ? static_cast<QWidget *>(chkECommerce) : txtOT1;
    // The GSTIN box is visible only while the check is set; without it the chain ends here.
    if (sale && w == chkECommerce)
        return chkECommerce->isChecked() ? txtECommerceGSTIN : nullptr;
    if (w == txtOT1)
        return txtON1;
    // The ways part because the purchase window has its heading box below the prefix, while the
    // sale window had it in the name row.
    if (w == txtON1)
        return sale ? static_cast<QWidget *>(chkInclusiveDiscount) : txtInvoiceHeading;
    if (sale && w == chkInclusiveDiscount)
        return cboPrice;
    if (!sale && w == txtInvoiceHeading)
        return cboPrice;
    // Gives the save button the focus without pressing it; a further Enter goes to the button
    // itself.
    if (w == cboPrice)
        return cmdNew;
    return nullptr;
}

// Turns Enter into a step along the NextField chain. The four buttons are left out so that they
// still receive the key. The cast holds because the constructor installs this filter on widgets
// alone.
bool VoucherTypeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && watched != cmdNew && watched != cmdDelete &&
            watched != cmdClose && watched != cmdList) {
            if (QWidget *next = NextField(static_cast<QWidget *>(watched)))
                next->setFocus();
            // The key is consumed even where the chain has no next box, so Enter does not travel
            // on to the box or its parents.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Hands back the window's object name, the caller's word and the last saved name before the base
// class handles the closing. The name is empty when nothing was saved in this window.
void VoucherTypeWindow::closeEvent(QCloseEvent *event)
{
    MasterHandBack::Run(objectName(), txtEntryFocus->text(), m_lastSaved);
    QWidget::closeEvent(event);
}
