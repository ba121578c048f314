/*
 * Shows one customer's orders, profile, stitching lines, photographs and measurements, all read
 * from gCompanyDb. Typing in the name box refills the look-up list; picking a customer stores the
 * id in the hidden txtAccountID, and OK loads the order list and the profile from that id. From
 * there the panes feed one another: a clicked order loads its lines and photographs, a clicked
 * line its measurements, a clicked photograph its picture. The ids and file names needed for the
 * next step travel as text in hidden list columns, so the column order of the lists and the
 * indexes in the click handlers must change together.
 */
#include "orders/frmCustomerDetails.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ItemsUi.h"
#include "orders/CustomerDetailsData.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "orders/TryRegisterData.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmCustomerDetails)

namespace frm_customer_details {

// LvSearch fills the rows in this order, and both ways of picking a row read the name from column
// 0 and the id from the hidden column 1.
const QList<ItemsUi::ListColumn> &lookupColumns()
{
    static const QList<ItemsUi::ListColumn> c{{"Customer Name", 4900}, {"AccountID", 0}, {"Mobile", 2000}};
    return c;
}
// Column 0 carries the order's id, which a click on Lv1 hands to Lv2Load and Lv3Load.
const QList<ItemsUi::ListColumn> &orderColumns()
{
    static const QList<ItemsUi::ListColumn> c{{"ID", 0}, {"Date", 1400}, {"No.", 1200, false, true}, {"Amount", 1250, true}};
    return c;
}
// A click on Lv2 reads the voucher id from column 0 and the TransactionID from column 6, so a
// column added before the last one shifts the second index.
const QList<ItemsUi::ListColumn> &lineColumns()
{
    // The hidden last column keeps the line's TransactionID for its measurements.
    static const QList<ItemsUi::ListColumn> c{{"", 0},        {"ItemID", 0},           {"Item", 2500},
                                              {"Desc.", 1500}, {"Qty", 1000, false, true}, {"Price", 1500, true},
                                              {"TransactionID", 0}};
    return c;
}
// The file name sits in the hidden column 3, where a click on Lv3 takes it for ShowPhoto.
const QList<ItemsUi::ListColumn> &photoColumns()
{
    static const QList<ItemsUi::ListColumn> c{{"", 0}, {"S.N", 800, false, true}, {"Title", 2800}, {"Path", 0}};
    return c;
}
const QList<ItemsUi::ListColumn> &profileColumns()
{
    static const QList<ItemsUi::ListColumn> c{{"Particulars", 4000}};
    return c;
}

// A pane with its caption above it.
QWidget *pane(QWidget *parent, const char *caption, QWidget *content)
{
    auto *w = new QWidget(parent);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto *t = new QLabel(QString::fromLatin1(caption), w);
    t->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; padding:2px;"));
    l->addWidget(t);
    // The content was made with another parent; from here the pane owns it and destroys it with
    // itself.
    content->setParent(w);
    l->addWidget(content, 1);
    return w;
}

QPixmap placeholderPicture(const QSize &size)
{
    QPixmap p(size.expandedTo(QSize(120, 90)) - QSize(4, 4));
    p.fill(QColor(0xF3, 0xF3, 0xED));
    QPainter painter(&p);
    painter.setPen(QColor(0x61, 0x61, 0x61));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is shrunk
    // by one to keep the border inside the picture.
    painter.drawRect(p.rect().adjusted(0, 0, -1, -1));
    painter.drawText(p.rect(), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("No Image Available"));
    return p;
}

}  // namespace frm_customer_details

frmCustomerDetails::frmCustomerDetails(QWidget *parent) : QWidget(parent)
{
    using namespace frm_customer_details;
    setObjectName(QStringLiteral("frmCustomerDetails"));
    setWindowTitle(QStringLiteral("CUSTOMER DETAIL"));
    auto *main = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = RegisterWindowHelpers::MakeHeader(this, QStringLiteral("CUSTOMER DETAIL"));
    top->addWidget(lblHeader);
    auto *nameBox = new QVBoxLayout;
    nameBox->addWidget(new QLabel(QStringLiteral("Customer Name"), this));
    txtAccountName = new QLineEdit(this);
    txtAccountName->setObjectName(QStringLiteral("txtAccountName"));
    txtAccountName->setMinimumWidth(320);
    txtAccountName->installEventFilter(this);
    nameBox->addWidget(txtAccountName);
    top->addLayout(nameBox);
    top->addStretch(1);
    // The button comes back through the reference, so the member is set by the same call that
    // names and places it.
    auto button = [this, top](QPushButton *&b, const char *name, const char *text) {
        b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setStyleSheet(QStringLiteral("font-family:Calibri; font-weight:bold; font-size:12.75pt;"));
        top->addWidget(b, 0, Qt::AlignBottom);
    };
    button(cmdOK, "cmdOK", "&OK");
    button(cmdPrint, "cmdPrint", "&Print");
    button(cmdClose, "cmdClose", "&Close");
    main->addLayout(top);
    // Never shown: it holds the chosen account's id as text, written by takeAccount and
    // GETAccountID and read by Lv1Load and Lv4Load.
    txtAccountID = new QLineEdit(this);
    txtAccountID->setObjectName(QStringLiteral("txtAccountID"));
    txtAccountID->hide();

    auto list = [this](QTreeWidget *&l, const char *name, const QList<ItemsUi::ListColumn> &columns) {
        l = new QTreeWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        ItemsUi::SetUpList(l, columns);
        l->setStyleSheet(QStringLiteral("font-family:'Trebuchet MS'; font-weight:bold; font-size:9pt;"));
    };
    list(Lv1, "Lv1", orderColumns());
    list(Lv2, "Lv2", lineColumns());
    list(Lv3, "Lv3", photoColumns());
    list(Lv4, "Lv4", profileColumns());
    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setShowRowNumbers(true);
    Grid->setShowRowNumbersVary(true);
    Grid->setAllowEdit(true);
    Grid->setEditMove(2);
    Grid->setColumnHeaderSmall(true);
    Grid->setRedraw(false);
    Grid->AddColumn(QStringLiteral("Parameters"), 2200, 4, 0, QString(), QString(), 4, false, 0, true, true);
    Grid->AddColumn(QStringLiteral("Value"), 1500, 5);
    Grid->AddColumn(QStringLiteral("Style"), 2000);
    Grid->setRedraw(true);
    Grid->ColForceFit();
    Grid->setThemeStyle(5);
    Grid->setKeepColumnsFitted(true);
    imgPhoto = new QLabel(this);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->setAlignment(Qt::AlignCenter);
    imgPhoto->setMinimumSize(160, 120);
    // ShowPhoto scales the picture itself and keeps its proportions; the label's own scaling would
    // stretch it to the pane.
    imgPhoto->setScaledContents(false);
    imgPhoto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // the picture follows the pane
    // A resize of the pane must redraw the placeholder, which is painted for one exact size.
    imgPhoto->installEventFilter(this);

    auto *panes = new QGridLayout;
    panes->addWidget(pane(this, "Customer Order History", Lv1), 0, 0);
    panes->addWidget(pane(this, "Order Against Items Details", Lv2), 0, 1);
    panes->addWidget(pane(this, "Order Against Photo Attachment's", Lv3), 0, 2);
    panes->addWidget(pane(this, "Customer History", Lv4), 1, 0);
    panes->addWidget(pane(this, "Measurement Details", Grid), 1, 1);
    panes->addWidget(pane(this, "Attachment Image", imgPhoto), 1, 2);
    panes->setColumnStretch(0, 2);
    panes->setColumnStretch(1, 3);
    panes->setColumnStretch(2, 2);
    main->addLayout(panes, 1);

    // The look-up list lies under the name box, over the upper panes.
    fraLV = new QFrame(this);
    fraLV->setObjectName(QStringLiteral("fraLV"));
    fraLV->setFrameShape(QFrame::Box);
    fraLV->setAutoFillBackground(true);
    auto *fl = new QVBoxLayout(fraLV);
    fl->setContentsMargins(2, 2, 2, 2);
    LvTemp = new QTreeWidget(fraLV);
    LvTemp->setObjectName(QStringLiteral("LvTemp"));
    ItemsUi::SetUpList(LvTemp, lookupColumns());
    LvTemp->setStyleSheet(QStringLiteral("font-family:'Trebuchet MS'; font-weight:bold; font-size:9.75pt;"));
    LvTemp->installEventFilter(this);
    fl->addWidget(LvTemp);

    // The signal also fires when takeAccount writes the full name, so the list is then narrowed to
    // that name as well.
    connect(txtAccountName, &QLineEdit::textChanged, this, &frmCustomerDetails::LvSearch);
    connect(LvTemp, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *it) {
        if (it)
            takeAccount(it->text(1).toLongLong(), it->text(0));
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmCustomerDetails::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
        if (!it)
            return;
        Lv2Load(it->text(0).toLongLong());
        Lv3Load(it->text(0).toLongLong());
    });
    connect(Lv2, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
        if (it)
            LvMeasurementLoad(it->text(0).toLongLong(), it->text(6).toLongLong());
    });
    connect(Lv3, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
        if (it)
            ShowPhoto(it->text(3));
    });

    resize(1180, 660);
    for (QTreeWidget *l : {Lv1, Lv2, Lv3, Lv4})
        RegisterWindowHelpers::Stripe(l);
    showPlaceholder();
    // The look-up frame is not hidden here, so it appears with the window and stays until a
    // customer is taken.
    placeLookup();
}

// Sets the flag that makes eventFilter call this again at the next resize. That does not feed
// itself: the label ignores its size hint, so a new pixmap does not change its size.
void frmCustomerDetails::showPlaceholder()
{
    m_placeholder = true;
    imgPhoto->setPixmap(frm_customer_details::placeholderPicture(imgPhoto->size()));
}

void frmCustomerDetails::LvSearch()
{
    try {
        // The read comes before the clear, so a failed query leaves the former rows in the list.
        const auto found = CustomerDetails::Lookup(gCompanyDb, txtAccountName->text());
        LvTemp->clear();
        for (const CustomerDetails::Customer &c : found)
            ItemsUi::AddListRow(LvTemp, frm_customer_details::lookupColumns(), {c.name, QString::number(c.id), c.mobile});
        // With the first row current, Down followed by Enter takes the first customer without any
        // further move.
        if (LvTemp->topLevelItemCount() > 0)
            LvTemp->setCurrentItem(LvTemp->topLevelItem(0));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Enter in the name box takes the first customer of a fresh look-up, whichever row is current in
// the list. When nothing matches, the boxes and the list stay as they are.
void frmCustomerDetails::PickAccountName()
{
    try {
        const auto found = CustomerDetails::Lookup(gCompanyDb, txtAccountName->text());
        if (found.isEmpty())
            return;
        takeAccount(found.first().id, found.first().name);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// The one way a customer is chosen, shared by Enter in the box, Enter in the list and a double
// click. The id is written before the name, and GETAccountID may then replace it with the id found
// for exactly that name.
void frmCustomerDetails::takeAccount(qint64 id, const QString &name)
{
    txtAccountID->setText(QString::number(id));
    txtAccountName->setText(name);
    GETAccountID();
    // The focus moves before the frame is hidden. Hiding the focused list would leave Qt to choose
    // the next widget, and if that were the name box, its FocusIn would show the frame again.
    cmdOK->setFocus();
    fraLV->hide();
}

// Without an exact match the id box keeps its value, so the id from takeAccount stands. Errors are
// not caught here; they pass to the caller.
void frmCustomerDetails::GETAccountID()
{
    const std::optional<qint64> id = CustomerDetails::ExactAccountId(gCompanyDb, txtAccountName->text());
    if (id)
        txtAccountID->setText(QString::number(*id));
}

void frmCustomerDetails::cmdOK_Click()
{
    try {
        // The name may have been edited since a customer was picked, so the id is looked up again
        // before anything is loaded by it.
        GETAccountID();
        // Lv1Load reports its own errors and returns normally, so the profile is still loaded when
        // the orders could not be read.
        Lv1Load();
        Lv4Load();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmCustomerDetails::Lv1Load()
{
    // An empty id box reads as 0.
    const qint64 id = txtAccountID->text().toLongLong();
    try {
        const auto orders = CustomerDetails::Orders(gCompanyDb, id);
        Lv1->clear();
        for (const CustomerDetails::OrderRow &o : orders)
            ItemsUi::AddListRow(Lv1, frm_customer_details::orderColumns(), o.columns);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmCustomerDetails::Lv4Load()
{
    // A failure here reaches OK, which reports it after the orders are listed.
    const QStringList lines = CustomerDetails::Profile(gCompanyDb, txtAccountID->text().toLongLong());
    // Reached when the read has succeeded; after a failure the earlier profile stays on view.
    Lv4->clear();
    for (const QString &l : lines)
        ItemsUi::AddListRow(Lv4, frm_customer_details::profileColumns(), {l});
    // Lv1Load does no striping of its own and leaves it to this loop, which follows it in
    // cmdOK_Click.
    for (QTreeWidget *l : {Lv1, Lv2, Lv3, Lv4})
        RegisterWindowHelpers::Stripe(l);
}

void frmCustomerDetails::Lv2Load(qint64 voucherId)
{
    try {
        // The cells of a row are shown as they come, so StitchLines must give them in the order of
        // lineColumns().
        const auto lines = CustomerDetails::StitchLines(gCompanyDb, voucherId);
        Lv2->clear();
        for (const CustomerDetails::LineRow &l : lines)
            ItemsUi::AddListRow(Lv2, frm_customer_details::lineColumns(), l.columns);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmCustomerDetails::Lv3Load(qint64 voucherId)
{
    try {
        const auto photos = CustomerDetails::Photos(gCompanyDb, voucherId);
        Lv3->clear();
        // The empty first cell fills the hidden column 0 and keeps the file name at column 3.
        for (const CustomerDetails::Photo &p : photos)
            ItemsUi::AddListRow(Lv3, frm_customer_details::photoColumns(), {QString(), p.number, p.title, p.file});
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmCustomerDetails::LvMeasurementLoad(qint64 voucherId, qint64 transactionId)
{
    Grid->setRedraw(false);
    // Unlike the lists, the grid is cleared before the read, so measurements of another line do
    // not remain after an error.
    Grid->Clear();
    try {
        for (const TryRegister::MeasurementRow &m : TryRegister::LoadLineMeasurements(gCompanyDb, voucherId, transactionId)) {
            const int row = Grid->AddItem(m.parameter);
            Grid->setCellText(row, 1, m.value);
            Grid->setCellText(row, 2, m.style);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Stands after the catch so that drawing is switched on again when the read has failed.
    Grid->setRedraw(true);
    Grid->ColForceFit();
}

void frmCustomerDetails::ShowPhoto(const QString &storedName)
{
    // A name that is not a bare file name, or a file that is missing or not
    // a picture, shows the placeholder.
    const QString path = CustomerDetails::PhotoPath(storedName);
    QPixmap picture;
    if (!path.isEmpty())
        picture.load(path);
    // An empty path and a failed load both leave the pixmap null, so one test covers them.
    if (picture.isNull()) {
        showPlaceholder();
        return;
    }
    // From here a resize no longer paints the placeholder over the photograph. The picture is
    // fitted once, to the present pane: 800 x 600 in a pane of 400 x 400 becomes 400 x 300.
    m_placeholder = false;
    imgPhoto->setPixmap(picture.scaled(imgPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The frame belongs to no layout, so its place is worked out here: two pixels under the name box,
// 503 x 388 at most, and 8 pixels clear of the window's right and bottom edges. With the box's
// left edge at 300 in a window 700 wide, the width is cut to 392.
void frmCustomerDetails::placeLookup()
{
    const QPoint below = txtAccountName->mapTo(this, QPoint(0, txtAccountName->height() + 2));
    const QSize want = QSize(7545 / 15, 5820 / 15).boundedTo(size() - QSize(below.x() + 8, below.y() + 8));
    fraLV->setGeometry(QRect(below, want));
    fraLV->raise();
}

void frmCustomerDetails::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeLookup();
}

bool frmCustomerDetails::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgPhoto && event->type() == QEvent::Resize && m_placeholder)
        showPlaceholder();
    if (watched == txtAccountName) {
        // The event is not swallowed, so the box still receives its focus after the list has been
        // shown.
        if (event->type() == QEvent::FocusIn) {
            placeLookup();
            fraLV->show();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Down) {
                LvTemp->setFocus();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                PickAccountName();
                return true;
            }
        }
    }
    if (watched == LvTemp && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter is used up even when the list is empty, so it goes no further than this filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QTreeWidgetItem *it = LvTemp->currentItem(); it && LvTemp->topLevelItemCount() > 0)
                takeAccount(it->text(1).toLongLong(), it->text(0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCustomerDetails::keyPressEvent(QKeyEvent *e)
{
    // Escape arrives here when the focused child has not handled it.
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
