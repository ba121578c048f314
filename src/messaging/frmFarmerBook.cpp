/*
 * Builds a window listing the customer lines that FarmerBook::Load reads from the company
 * database, with a tick box on the rows. The constructor creates and wires the controls but reads
 * no data, so the list is empty until LoadList runs, here through the OK button. LoadList, Select
 * All and the Excel export share the list lv1 and act on the rows it holds at that moment. The
 * message panel fraSMS starts hidden, and its visibility decides what the Escape key does.
 */
#include "messaging/frmFarmerBook.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/ErrorBox.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "messaging/SmsTemplates.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmFarmerBook)

frmFarmerBook::frmFarmerBook(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFarmerBook"));
    setWindowTitle(QStringLiteral("FARMER BOOK"));
    auto *v = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("Farmer Book"), this);
    SetHeadingFont(header);
    v->addWidget(header);
    auto *row = new QHBoxLayout;
    const QStringList fields = {QStringLiteral("FarmerName"), QStringLiteral("Address"), QStringLiteral("VillageName"),
                                QStringLiteral("ContactNo1"), QStringLiteral("ContactNo2")};
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch1 = new QComboBox(this);
    cboSearch1->setObjectName(QStringLiteral("cboSearch1"));
    for (QComboBox *c : {cboSearch, cboSearch1})
        c->addItems(fields);
    // Both selectors get the same five fields and start at index 0, so the second is moved to
    // index 1, "Address", to begin on a different field.
    cboSearch1->setCurrentIndex(1);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch1 = new QLineEdit(this);
    txtSearch1->setObjectName(QStringLiteral("txtSearch1"));
    row->addWidget(cboSearch);
    row->addWidget(txtSearch, 1);
    row->addWidget(cboSearch1);
    row->addWidget(txtSearch1, 1);
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdOK = button("cmdOK", QStringLiteral("&OK"));
    cmdExcel = button("cmdExcel", QStringLiteral("Excel"));
    cmdSMS = button("cmdSMS", QStringLiteral("SMS"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    // The casts give the braced list one element type; with QPushButton and QCheckBox pointers
    // mixed, the loop would not compile.
    for (QWidget *w : {static_cast<QWidget *>(cmdOK), static_cast<QWidget *>(chkSelectAll), static_cast<QWidget *>(cmdExcel),
                       static_cast<QWidget *>(cmdSMS), static_cast<QWidget *>(cmdClose)})
        row->addWidget(w);
    v->addLayout(row);

    lv1 = new QTreeWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setRootIsDecorated(false);
    lv1->setAllColumnsShowFocus(true);
    lv1->setHeaderLabels({QStringLiteral("Farmer Name"), QStringLiteral("Village"), QStringLiteral("Contact No. 1"),
                          QStringLiteral("Contact No. 2"), QStringLiteral("Last Sale Dt."), QStringLiteral("Pan Card"),
                          QStringLiteral("Adhar Card")});
    // One width per header label, in the same order: index 1, "Village", gets 130 pixels. A new
    // column needs a label, a width, a higher loop limit and a text in LoadList.
    const int widths[] = {200, 130, 110, 110, 90, 110, 120};
    for (int i = 0; i < 7; ++i)
        lv1->setColumnWidth(i, widths[i]);
    SetListStripes(lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    v->addWidget(lv1, 1);

    fraSMS = new QFrame(this);
    fraSMS->setObjectName(QStringLiteral("fraSMS"));
    fraSMS->setFrameShape(QFrame::StyledPanel);
    auto *sv = new QVBoxLayout(fraSMS);
    auto *title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("SEND SMS TO SELECTED PARTIES"), fraSMS), 1);
    lblClose = new QPushButton(QStringLiteral("X"), fraSMS);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setFlat(true);
    title->addWidget(lblClose);
    sv->addLayout(title);
    sv->addWidget(new QLabel(QStringLiteral("Send this message to the selected parties"), fraSMS));
    sv->addWidget(new QPlainTextEdit(fraSMS));
    sv->addWidget(new QLabel(QStringLiteral("To Enable sending SMS, make sure to correctly entered SMS API in Help>> SMS Templates"),
                             fraSMS));
    // A hidden widget takes no room in the layout, so the list has the full height until the SMS
    // button shows the panel.
    fraSMS->hide();
    v->addWidget(fraSMS);

    connect(cmdOK, &QPushButton::clicked, this, &frmFarmerBook::LoadList);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ExportListToExcel(lv1); });
    connect(cmdSMS, &QPushButton::clicked, this, [this] { fraSMS->setVisible(!fraSMS->isVisible()); });
    connect(lblClose, &QPushButton::clicked, fraSMS, &QWidget::hide);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // Listens to clicked, which fires for user actions and not for setChecked, so setting the box
    // from code would leave the rows alone. Unticking clears the rows' ticks as well.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this] {
        const Qt::CheckState s = chkSelectAll->checkState() == Qt::Checked ? Qt::Checked : Qt::Unchecked;
        for (int i = 0; i < lv1->topLevelItemCount(); ++i)
            lv1->topLevelItem(i)->setCheckState(0, s);
    });
    resize(960, 520);
}

void frmFarmerBook::LoadList()
{
    // The lines are loaded into a local list first, so a failed read shows the error and leaves
    // the previous rows on screen.
    QList<FarmerBook::Line> lines;
    try {
        lines = FarmerBook::Load(gCompanyDb);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // Clearing deletes the old items, and with them their ticks; pointers to rows must not be kept
    // across a reload.
    lv1->clear();
    for (const auto &l : lines) {
        // Passing lv1 as parent appends the row and gives the list ownership. The seven texts must
        // stay in the order of the header labels.
        auto *item = new QTreeWidgetItem(lv1, {l.name, l.village, l.contact1, l.contact2, FormatDMY(l.lastSale),
                                               l.pan, l.aadhaar});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The tick box is drawn only once a check state has been set; the flag above merely lets
        // the user change it.
        item->setCheckState(0, Qt::Unchecked);
    }
}

void frmFarmerBook::keyPressEvent(QKeyEvent *event)
{
    // Escape works in two stages: with the message panel open, the first press hides it and the
    // next closes the window. The key is handled here and not passed on.
    if (event->key() == Qt::Key_Escape) {
        if (fraSMS->isVisible())
            fraSMS->hide();
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
