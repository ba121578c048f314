/*
 * Lists the members narrowed by five search boxes, shows a summary of the clicked one, and adds,
 * changes, deletes or prints membership cards, leaving the database work to MemberCards. New and
 * an opened row share one card, and the caption of cmdSave tells which of the two modes it is in.
 * Each date on the card is held twice, as text in its box and as a dtp date; dateRule brings the
 * two together and Save stores the dtp dates. After a save or delete the card is emptied, set to
 * new mode and hidden, and the list is loaded again.
 */
#include "masters/frmMember.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "masters/MastersHooks.h"
#include "masters/MastersUi.h"
#include "masters/MemberCards.h"
#include "masters/ModVoucherUpdate.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "common/PrintRequest.h"

GARNAVO_REGISTER_WINDOW(frmMember)

namespace frmMemberParts {

// The caption of cmdSave is also the mode of the card: UpdateMode compares it with kUpdate. Set it
// through these two constants, since a caption changed for looks alone would turn an update into a
// new member.
const QString kSave = QStringLiteral("&Save");
const QString kUpdate = QStringLiteral("&Update");

// The object name repeats the member name because boxes are looked up by it: the Enter table in
// eventFilter and the focus name of a refused save both go through findChild.
QLineEdit *box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPushButton *button(QWidget *parent, const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Lets through Escape (27), Backspace (8), Enter (13), '-' (45), '/' (47) and the digits. The
// point (46) passes only when the caller asks for it, which eventFilter does for Valid From alone:
// "1.4" can be typed there, while in the birthday box the point is swallowed.
bool dateKey(QChar c, bool point)
{
    const ushort u = c.unicode();
    return u == 27 || u == 8 || u == 13 || u == 45 || u == 47 || (u >= '0' && u <= '9') || (point && u == 46);
}

}  // namespace frmMemberParts

// build comes first because the later steps use its widgets. Index 2 of the title list is "Mr.".
// GuardForm follows once the boxes exist and the starting title is in place.
frmMember::frmMember()
{
    setObjectName(QStringLiteral("frmMember"));
    setWindowTitle(QStringLiteral("MEMBER LIST"));
    build();
    resize(1000, 640);
    cboTitle->setCurrentIndex(2);
    Lv1Load();
    Windows::GuardForm(this, {txtSearch, txtSearch1, txtSearch2, txtSearch3, txtSearch4});
}

void frmMember::build()
{
    auto *outer = new QVBoxLayout(this);
    lblHeader = MastersUi::Header(this, QStringLiteral("MEMBER LIST"));
    outer->addWidget(lblHeader);

    auto *search = new QGridLayout;
    const char *labels[] = {"Search Member Name", "Search Mobile No.", "Search Card No.", "Search City", "Search Membership No."};
    const char *names[] = {"txtSearch", "txtSearch1", "txtSearch2", "txtSearch3", "txtSearch4"};
    // The three arrays run side by side: index i gives the label, the object name and the member
    // to fill. A change in one box runs Lv1Load, which reads all five and fills Lv1, so no text
    // may be set here before those widgets exist.
    QLineEdit **boxes[] = {&txtSearch, &txtSearch1, &txtSearch2, &txtSearch3, &txtSearch4};
    for (int i = 0; i < 5; ++i) {
        search->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), 0, i);
        *boxes[i] = frmMemberParts::box(this, names[i]);
        search->addWidget(*boxes[i], 1, i);
        connect(*boxes[i], &QLineEdit::textChanged, this, &frmMember::Lv1Load);
    }
    outer->addLayout(search);

    auto *middle = new QHBoxLayout;
    auto *listColumn = new QVBoxLayout;
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setHeaderLabels({QString(), QStringLiteral("S.N"), QStringLiteral("Card No."), QStringLiteral("Name"), QStringLiteral("City"),
                          QStringLiteral("Mobile"), QStringLiteral("Valid From"), QStringLiteral("Valid Upto")});
    // Divided by 15 in whole numbers: 2400 gives 160 and 3500 gives 233. Column 0 also carries the
    // tick box and gets 30 more, so 250 becomes 16 + 30 = 46.
    const int widths[] = {250, 800, 2400, 3500, 2500, 2000, 1500, 1500};
    for (int i = 0; i < 8; ++i)
        Lv1->setColumnWidth(i, widths[i] / 15 + (i == 0 ? 30 : 0));
    Lv1->installEventFilter(this);
    Lv1->setMinimumHeight(160);
    listColumn->addWidget(Lv1, 1);
    fraCard = buildCard();
    listColumn->addWidget(fraCard);
    middle->addLayout(listColumn, 1);

    auto *summary = new QFrame(this);
    summary->setObjectName(QStringLiteral("fraSummary"));
    auto *sg = new QGridLayout(summary);
    const char *captions[] = {"Member Name", "Card No. :  ", "City :", "Mobile :", "Birthday :", "Anniversary :",
                              "Last Visit Dt. :", "Valid From :", "Valid Up To :", "This Month Sale :", "Six Month Sale :",
                              "Total Sale :"};
    // Row i ties together the caption, lblDetails[i] and labels[i] of the summary that
    // GetSelectDetail reads. A row added or moved here has to change in the same way there.
    for (int i = 0; i < 12; ++i) {
        sg->addWidget(new QLabel(QString::fromLatin1(captions[i]), summary), i, 0);
        lblDetails[i] = new QLabel(summary);
        lblDetails[i]->setObjectName(QStringLiteral("lblDetails_%1").arg(i));
        lblDetails[i]->setMinimumWidth(140);
        if (i > 0) {
            lblDetails[i]->setAutoFillBackground(true);
            QPalette p = lblDetails[i]->palette();
            p.setColor(QPalette::Window, VbColor(0xFDF5E1));
            lblDetails[i]->setPalette(p);
        }
        sg->addWidget(lblDetails[i], i, 1);
    }
    sg->setRowStretch(12, 1);
    middle->addWidget(summary);
    outer->addLayout(middle, 1);

    fraSMS = new QFrame(this);
    fraSMS->setObjectName(QStringLiteral("fraSMS"));
    fraSMS->setFrameShape(QFrame::StyledPanel);
    auto *sv = new QVBoxLayout(fraSMS);
    lblClose1 = new QLabel(QStringLiteral("SEND SMS TO SELECTED PARTIES  X"), fraSMS);
    lblClose1->setObjectName(QStringLiteral("lblClose1"));
    // The X is only part of the caption. A QLabel has no clicked signal, so the press is caught in
    // eventFilter, and it counts anywhere on the label.
    lblClose1->installEventFilter(this);
    sv->addWidget(lblClose1);
    txtMessage = new QPlainTextEdit(fraSMS);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setMaximumHeight(70);
    sv->addWidget(txtMessage);
    sv->addWidget(new QLabel(QStringLiteral("To Enable sending SMS, make sure you have correctly entered SMS API in Options"), fraSMS));
    fraSMS->hide();
    outer->addWidget(fraSMS);

    auto *buttons = new QHBoxLayout;
    cmdNew = frmMemberParts::button(this, QStringLiteral("&New"), "cmdNew");
    cmdPrint = frmMemberParts::button(this, QStringLiteral("&Print"), "cmdPrint");
    cmdSMS = frmMemberParts::button(this, QStringLiteral("S&MS"), "cmdSMS");
    cmdClose = frmMemberParts::button(this, QStringLiteral("&Close"), "cmdClose");
    for (QPushButton *b : {cmdNew, cmdPrint, cmdSMS, cmdClose})
        buttons->addWidget(b);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    // These boxes are never shown; they carry the state of the open card. txtAccountID tells Save
    // and Delete which member is meant, and txtPhoto holds the path of the picture.
    auto *work = new QFrame(this);
    work->setObjectName(QStringLiteral("fraHidden"));
    work->hide();
    txtAccountID = frmMemberParts::box(work, "txtAccountID");
    txtAmount1 = frmMemberParts::box(work, "txtAmount1");
    txtPhoto = frmMemberParts::box(work, "txtPhoto");

    // The card print shows in the report preview once one is installed.
    connect(cmdNew, &QPushButton::clicked, this, &frmMember::cmdNew_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMember::cmdPrint_Click);
    connect(cmdSMS, &QPushButton::clicked, this, [this] { fraSMS->setVisible(!fraSMS->isVisible()); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Column 0 holds the account id as text, and this is how a row is traced back to its member. A
    // double click sends itemClicked first, so the summary is loaded as well as the card.
    connect(Lv1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *it) { GetSelectDetail(ModVoucherUpdate::RecordIdValue(it->text(0))); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, &frmMember::OpenSelectedMember);
}

// The card is built hidden and handed back to build, which places it under the list; cmdNew_Click
// and OpenSelectedMember show it. The frame is the parent of its widgets, so they are deleted with
// it.
QFrame *frmMember::buildCard()
{
    auto *f = new QFrame(this);
    f->setObjectName(QStringLiteral("fraCard"));
    f->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(f);
    lblClose = new QLabel(QStringLiteral("Membership Form  X"), f);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setStyleSheet(QStringLiteral("background:#1F3B73; color:white; font-weight:bold; padding:2px;"));
    lblClose->installEventFilter(this);
    g->addWidget(lblClose, 0, 0, 1, 5);
    txtON10 = frmMemberParts::box(f, "txtON10");
    txtDLNo1 = frmMemberParts::box(f, "txtDLNo1");
    cboTitle = new QComboBox(f);
    cboTitle->setObjectName(QStringLiteral("cboTitle"));
    cboTitle->setEditable(true);
    cboTitle->addItems({QStringLiteral("Dr."), QStringLiteral("Er."), QStringLiteral("Mr."), QStringLiteral("Mrs."), QStringLiteral("Ms.")});
    txtAccountName = frmMemberParts::box(f, "txtAccountName");
    txtAddress = frmMemberParts::box(f, "txtAddress");
    cboCity = new QComboBox(f);
    cboCity->setObjectName(QStringLiteral("cboCity"));
    cboCity->setEditable(true);
    txtMobile = frmMemberParts::box(f, "txtMobile");
    txtBirthday = frmMemberParts::box(f, "txtBirthday");
    txtAnniversary = frmMemberParts::box(f, "txtAnniversary");
    txtOD1 = frmMemberParts::box(f, "txtOD1");
    txtOD2 = frmMemberParts::box(f, "txtOD2");
    txtDiscountRate = frmMemberParts::box(f, "txtDiscountRate");
    // Puts a label at column c and its box at c + 1, so a call with c = 2 fills columns 2 and 3.
    // The title and name below are placed by hand because the title combo sits where a label
    // would.
    auto row = [&](int r, int c, const QString &label, QWidget *w) {
        g->addWidget(new QLabel(label, f), r, c);
        g->addWidget(w, r, c + 1);
    };
    row(1, 0, QStringLiteral("Membership No."), txtON10);
    row(1, 2, QStringLiteral("Card No."), txtDLNo1);
    g->addWidget(cboTitle, 2, 0);
    g->addWidget(txtAccountName, 2, 1, 1, 3);
    row(3, 0, QStringLiteral("Address :"), txtAddress);
    row(3, 2, QStringLiteral("City :"), cboCity);
    row(4, 0, QStringLiteral("Mobile No. :"), txtMobile);
    row(4, 2, QStringLiteral("Date of Birth :"), txtBirthday);
    row(5, 0, QStringLiteral("Date of Anniversary :"), txtAnniversary);
    row(5, 2, QStringLiteral("Valid From :"), txtOD1);
    row(6, 0, QStringLiteral("Valid Upto :"), txtOD2);
    row(6, 2, QStringLiteral("Spl. Discount [%]"), txtDiscountRate);
    ImgPhoto = new QLabel(f);
    ImgPhoto->setObjectName(QStringLiteral("ImgPhoto"));
    ImgPhoto->setFixedSize(96, 110);
    ImgPhoto->setFrameShape(QFrame::Box);
    ImgPhoto->setAlignment(Qt::AlignCenter);
    ImgPhoto->setText(QStringLiteral("Photo"));
    g->addWidget(ImgPhoto, 1, 4, 4, 1);
    lblPhoto = new QLabel(QStringLiteral("<u>Select Photo</u>"), f);
    lblPhoto->setObjectName(QStringLiteral("lblPhoto"));
    lblPhoto->installEventFilter(this);
    g->addWidget(lblPhoto, 5, 4);
    chkDeactivate = new QCheckBox(QStringLiteral("Deactivate Card"), f);
    chkDeactivate->setObjectName(QStringLiteral("chkDeactivate"));
    g->addWidget(chkDeactivate, 7, 0, 1, 2);
    cmdSave = frmMemberParts::button(f, frmMemberParts::kSave, "cmdSave");
    cmdDelete = frmMemberParts::button(f, QStringLiteral("&Delete"), "cmdDelete");
    // Delete needs an account id, so it stays off until OpenSelectedMember has loaded a member.
    cmdDelete->setEnabled(false);
    g->addWidget(cmdSave, 7, 2);
    g->addWidget(cmdDelete, 7, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{txtON10, txtDLNo1, txtAddress, cboCity, txtMobile, txtBirthday, txtAnniversary,
                                                       txtOD1, txtOD2, txtDiscountRate})
        w->setMinimumWidth(130);
    // Keys in these boxes pass through eventFilter for the date characters and the Enter order.
    // The two combo boxes are no QLineEdits, so they skip enterIn there and follow the name table.
    for (QWidget *w : std::initializer_list<QWidget *>{txtON10, txtDLNo1, cboTitle, txtAccountName, txtAddress, cboCity, txtMobile,
                                                       txtBirthday, txtAnniversary, txtOD1, txtOD2, txtDiscountRate})
        w->installEventFilter(this);
    // After the window's own filter, so that a refused key never reaches it.
    AmountBox::Attach(txtDiscountRate, QStringLiteral("Spl. Discount [%]"), AmountText::Sign::NotNegative);
    connect(cmdSave, &QPushButton::clicked, this, &frmMember::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMember::cmdDelete_Click);
    f->hide();
    return f;
}

bool frmMember::UpdateMode() const
{
    return cmdSave->text() == frmMemberParts::kUpdate;
}

// A null widget is allowed, so the result of findChild can be passed straight in. isVisible is
// false while a parent is hidden, so the card has to be shown before one of its boxes is given the
// focus.
void frmMember::focusTo(QWidget *w)
{
    if (w && w->isVisible())
        w->setFocus();
}

// ---- the list ---------------------------------------------------------------

void frmMember::Lv1Load()
{
    // The rows are fetched before the old ones are cleared, so a failed query leaves the list as
    // it stood.
    QList<MemberCards::ListRow> rows;
    try {
        rows = MemberCards::LoadMembers(gCompanyDb, {txtSearch->text(), txtSearch1->text(), txtSearch2->text(), txtSearch3->text(),
                                                     txtSearch4->text()});
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    Lv1->clear();
    for (const MemberCards::ListRow &r : rows) {
        // The id goes into column 0 as text, where the click, open and print code reads it back.
        // Each load makes new, unticked rows, so a change in a search box also drops the ticks set
        // for printing.
        auto *it = new QTreeWidgetItem(
            {QString::number(r.id), r.number, r.card, r.name, r.city, r.mobile, r.validFrom, r.validUpto});
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
        Lv1->addTopLevelItem(it);
    }
    SetListStripes(Lv1, nullptr, 0xFFFFFF, 0xF3F3ED);
}

// The labels are written only once a summary has arrived; an error or an unknown id returns before
// that.
void frmMember::GetSelectDetail(qint64 accountId)
{
    std::optional<MemberCards::Summary> s;
    try {
        s = MemberCards::LoadSummary(gCompanyDb, accountId, Clock::today());
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    if (!s)
        return;
    for (int i = 0; i < 12; ++i)
        if (i != 10)
            lblDetails[i]->setText(s->labels[i]);
}

// ---- the card -----------------------------------------------------------------

void frmMember::Clean()
{
    // txtOD1 is left out because New and opening a member both write it. The dtp dates and
    // txtAccountID are not touched either: setNewMode clears the id, and a date behind a blank box
    // is cleared at Save by completeDatesBeforeSave.
    for (QLineEdit *e : {txtON10, txtDLNo1, txtAccountName, txtAddress, txtMobile, txtBirthday, txtAnniversary, txtOD2, txtDiscountRate,
                         txtPhoto})
        e->clear();
    cboCity->setEditText(QString());
    ImgPhoto->setPixmap(QPixmap());
    // A QLabel shows either a picture or a text, so the word has to be set again after the pixmap
    // is dropped.
    ImgPhoto->setText(QStringLiteral("Photo"));
}

void frmMember::setNewMode()
{
    // A card begun with New is always a new member: a fresh id at Save and
    // no balance, never the member opened before.
    cmdSave->setText(frmMemberParts::kSave);
    txtAccountID->clear();
    txtAmount1->setText(QStringLiteral("0"));
    cmdDelete->setEnabled(false);
}

// The entry state is read before anything is written, since the steps below fill in a date and a
// number themselves. Valid Upto gets no date here; it is proposed when Valid From goes through
// dateRule.
void frmMember::cmdNew_Click()
{
    // A card begun and set aside comes back as it was; New over a member
    // opened and changed drops the change only after Yes.
    bool fresh = !Windows::HoldsEntry(this);
    if (UpdateMode()) {
        if (!Windows::MayDropEntry(this))
            return;
        fresh = true;
        Clean();
        // Clean empties the boxes but not the dates behind them, and these belonged to the member
        // that was open. dtpDate gets its new value below.
        dtpBirthday = dtpAnniversary = dtpUpToDate = QDate();
    }
    // Must come before the focus and the number: proposeNumber does nothing while the caption
    // still says update.
    setNewMode();
    fraCard->show();
    txtOD1->setText(FormatDMY(Clock::today()));
    dtpDate = Clock::today();
    focusTo(txtON10);
    // Giving the focus to txtON10 already proposes a number through eventFilter. This call covers
    // the cases without a focus event, as when the box had the focus before or the window is not
    // visible.
    proposeNumber();
    // The form is settled only for a fresh card, after its defaults are in. An entry that was set
    // aside and taken up again is still an entry, so it is not settled.
    if (fresh)
        Windows::SettleForm(this);
}

// Runs each time txtON10 gets the focus. In new mode the next number replaces whatever the box
// holds; in update mode the member's own number stays and only the colour is set.
void frmMember::proposeNumber()
{
    SetFocusColor(txtON10, true);
    if (UpdateMode())
        return;
    try {
        txtON10->setText(QString::number(MemberCards::NextMembershipNumber(gCompanyDb)));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Checks one date box, rewrites it in the common format and stores the date in its dtp member.
// False means the user has been told and sent back to the box. Only the four date boxes may be
// passed: one that is neither txtOD1, txtBirthday nor txtAnniversary is taken for txtOD2.
bool frmMember::dateRule(QLineEdit *box)
{
    if (box == txtOD1) {
        const auto from = MemberCards::CompleteValidFrom(box->text(), gFYStartYear.toInt(), gFYEndYear.toInt());
        if (!from) {
            MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation);
            focusTo(box);
            return false;
        }
        dtpDate = *from;
        box->setText(FormatDMY(*from));
        // A checked start date always brings a new end date and replaces what Valid Upto held, so
        // an end date of the user's own has to be entered after it.
        dtpUpToDate = MemberCards::ProposedValidUpto(*from);
        txtOD2->setText(FormatDMY(dtpUpToDate));
        return true;
    }
    bool ok = true;
    // There are three outcomes: ok false is unreadable text, ok true with an invalid date is a
    // blank box, and a valid date is stored. The blank case leaves the dtp date as it was, so the
    // caller has to clear it.
    const QDate d = MemberCards::ReadCardDate(box->text(), &ok);
    if (!ok) {
        const QString what = box == txtBirthday ? QStringLiteral("Enter Proper Date of Birth In 'dd-MM-yyyy' Format")
                             : box == txtAnniversary ? QStringLiteral("Enter Proper Date of Anniversary In 'dd-MM-yyyy' Format")
                                                     : QStringLiteral("Enter Proper Valid Upto Dater In 'dd-MM-yyyy' Format");
        MsgBox::Show(what + QStringLiteral("\nor leave it blank"), MsgBox::vbInformation, QStringLiteral("Date not entered properly"));
        focusTo(box);
        return false;
    }
    if (!d.isValid())
        return true;  // a blank box passes
    box->setText(FormatDMY(d));
    (box == txtBirthday ? dtpBirthday : box == txtAnniversary ? dtpAnniversary : dtpUpToDate) = d;
    return true;
}

// Valid From goes first because checking it rewrites Valid Upto, which the loop then reads. It is
// checked only if its text no longer matches dtpDate, so an untouched start date does not
// overwrite the end date.
bool frmMember::completeDatesBeforeSave()
{
    // A date box edited without Enter is completed and checked here, so the
    // dates stored are the ones the boxes show.
    if (txtOD1->text() != FormatDMY(dtpDate) && !dateRule(txtOD1))
        return false;
    // Catches a start date that is missing although the text and dtpDate agree, which the
    // comparison above lets pass.
    if (!dtpDate.isValid() && !dateRule(txtOD1))
        return false;
    for (QLineEdit *b : {txtBirthday, txtAnniversary, txtOD2}) {
        if (!dateRule(b))
            return false;
        // dateRule accepts a blank box without touching its date. Without this step a birthday
        // that was wiped out would be saved again from dtpBirthday.
        if (b->text().trimmed().isEmpty())
            (b == txtBirthday ? dtpBirthday : b == txtAnniversary ? dtpAnniversary : dtpUpToDate) = QDate();
    }
    return true;
}

// Handles Enter in the card number and date boxes. True means the key is dealt with, also when the
// entry was refused and the focus stays; false sends eventFilter on to its name table.
bool frmMember::enterIn(QLineEdit *box)
{
    if (box == txtDLNo1) {
        // Only a new card is checked for a holder: in update mode the number normally belongs to
        // the opened member, who would be reported as the holder.
        if (!UpdateMode()) {
            try {
                if (MemberCards::CardHolder(gCompanyDb, txtDLNo1->text())) {
                    MsgBox::Show(QStringLiteral("Card Already Exits"), MsgBox::vbCritical, QString());
                    focusTo(txtDLNo1);
                    return true;
                }
            } catch (const std::exception &e) {
                ShowError(e);
                return true;
            }
        }
        focusTo(cboTitle);
        return true;
    }
    if (box == txtBirthday || box == txtAnniversary || box == txtOD1 || box == txtOD2) {
        if (!dateRule(box))
            return true;
        // The order is birthday, anniversary, Valid From, Valid Upto, discount. Valid Upto comes
        // after Valid From, so the user lands on the end date just proposed and can change it.
        QWidget *next = box == txtBirthday ? static_cast<QWidget *>(txtAnniversary)
                        : box == txtAnniversary ? static_cast<QWidget *>(txtOD1)
                        : box == txtOD1         ? static_cast<QWidget *>(txtOD2)
                                                : static_cast<QWidget *>(txtDiscountRate);
        focusTo(next);
        return true;
    }
    return false;
}

void frmMember::cmdSave_Click()
{
    // Read once at the start, because setNewMode resets the caption before the closing message
    // asks whether this was an addition or an update.
    const bool isNew = !UpdateMode();
    if (!MastersHooks::RequireAccountsRight(isNew ? MastersHooks::AccountAction::Add : MastersHooks::AccountAction::Modify))
        return;
    if (!completeDatesBeforeSave())
        return;
    MemberCards::Card c;
    c.accountId = ModVoucherUpdate::RecordIdValue(txtAccountID->text());
    c.membershipNo = txtON10->text();
    c.cardNo = txtDLNo1->text();
    c.title = cboTitle->currentText();
    c.name = txtAccountName->text();
    c.address = txtAddress->text();
    c.city = cboCity->currentText();
    c.mobile = txtMobile->text();
    c.photo = txtPhoto->text();
    c.discount = txtDiscountRate->text();
    // The dates come from the dtp members, not from the text, which is why completeDatesBeforeSave
    // has to succeed first. A null QDate stands for a blank box.
    c.validFrom = dtpDate;
    c.validUpto = dtpUpToDate;
    c.birthday = txtBirthday->text().isEmpty() ? QDate() : dtpBirthday;
    c.anniversary = txtAnniversary->text().isEmpty() ? QDate() : dtpAnniversary;
    try {
        const MemberCards::SaveResult r = MemberCards::SaveMember(gCompanyDb, c, isNew, gCompanyStateCode);
        if (!r.ok) {
            MsgBox::Show(r.message, r.style, r.title);
            // r.focus is the object name of the box to correct. The card keeps its contents and
            // its mode, so the user can mend that box and save again.
            focusTo(fraCard->findChild<QWidget *>(r.focus));
            return;
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    Clean();
    setNewMode();
    MsgBox::Show(isNew ? QStringLiteral("New Member has been Added") : QStringLiteral("Member has been Updated"),
                 MsgBox::vbInformation, QString());
    Lv1Load();
    fraCard->hide();
    focusTo(cmdNew);
    Windows::SettleForm(this);
}

// Loads the current row into the card for updating. The member is fetched before Clean, so an
// error or a missing record leaves the card as it was.
void frmMember::OpenSelectedMember()
{
    QTreeWidgetItem *it = Lv1->currentItem();
    if (!it)
        return;
    // The list stands beside the card: a member opened over a card being
    // filled drops what was typed only after Yes.
    if (!Windows::MayDropEntry(this))
        return;
    std::optional<MemberCards::Card> c;
    try {
        c = MemberCards::LoadCard(gCompanyDb, ModVoucherUpdate::RecordIdValue(it->text(0)));
    } catch (const std::exception &e) {
        MsgBox::Show(QStringLiteral("Error 0\n ") + QString::fromStdString(e.what()), MsgBox::vbInformation, QString());
        return;
    }
    if (!c)
        return;
    Clean();
    txtAccountID->setText(QString::number(c->accountId));
    txtAccountName->setText(c->name);
    txtAddress->setText(c->address);
    cboCity->setEditText(c->city);
    txtMobile->setText(c->mobile);
    txtDLNo1->setText(c->cardNo);
    // Each date is set in both places, the dtp member and the box. An invalid date leaves its box
    // empty, which dateRule later accepts as blank, except for Valid From, which Save insists on.
    dtpDate = c->validFrom;
    txtOD1->setText(c->validFrom.isValid() ? FormatDMY(c->validFrom) : QString());
    dtpUpToDate = c->validUpto;
    txtOD2->setText(c->validUpto.isValid() ? FormatDMY(c->validUpto) : QString());
    dtpBirthday = c->birthday;
    txtBirthday->setText(c->birthday.isValid() ? FormatDMY(c->birthday) : QString());
    dtpAnniversary = c->anniversary;
    txtAnniversary->setText(c->anniversary.isValid() ? FormatDMY(c->anniversary) : QString());
    txtPhoto->setText(c->photo);
    txtON10->setText(c->membershipNo);
    txtDiscountRate->setText(c->discount);
    cboTitle->setEditText(c->title);
    // Clean has already put the word "Photo" back, and it stays if the file cannot be loaded.
    // txtPhoto keeps the path even then, so an update does not lose it.
    if (!c->photo.isEmpty())
        showPhoto(c->photo);
    fraCard->show();
    // The mode has to change before the focus moves: focusing txtON10 calls proposeNumber, which
    // in new mode would replace the member's number with the next free one.
    cmdSave->setText(frmMemberParts::kUpdate);
    cmdDelete->setEnabled(true);
    focusTo(txtON10);
    Windows::SettleForm(this);
}

// The right is checked first, then whether the member may be deleted, and only then is the user
// asked, so nobody confirms a deletion that is already ruled out. DeleteMember can still refuse,
// with a message of its own.
void frmMember::cmdDelete_Click()
{
    const qint64 id = ModVoucherUpdate::RecordIdValue(txtAccountID->text());
    if (!MastersHooks::RequireAccountsRight(MastersHooks::AccountAction::Delete))
        return;
    try {
        const MemberCards::DeleteResult check = MemberCards::CheckDeletable(gCompanyDb, id);
        if (!check.message.isEmpty()) {
            MsgBox::Show(check.message, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            return;
        }
        if (MsgBox::Show(QStringLiteral("Are You Sure To Delete Account"), MsgBox::vbYesNo | MsgBox::vbQuestion, QString()) !=
            MsgBox::vbYes) {
            // After a No the button stays off until a member is opened again.
            cmdDelete->setEnabled(false);
            return;
        }
        const MemberCards::DeleteResult r = MemberCards::DeleteMember(gCompanyDb, id);
        if (!r.deleted) {
            MsgBox::Show(r.message, MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
            return;
        }
    } catch (const std::exception &e) {
        MsgBox::Show(QStringLiteral("Error 0\n ") + QString::fromStdString(e.what()), MsgBox::vbOKOnly, QString());
        return;
    }
    MsgBox::Show(QStringLiteral("Member Delete"), MsgBox::vbInformation, QString());
    Clean();
    // Also clears txtAccountID, so the id of the deleted member cannot reach a later Save or
    // Delete.
    setNewMode();
    Lv1Load();
    fraCard->hide();
    focusTo(cmdNew);
    Windows::SettleForm(this);
}

// Collects the ids of the ticked rows in list order. The rows now in the list are the ones looked
// at, and the current row does not count unless it is ticked.
void frmMember::cmdPrint_Click()
{
    QList<qint64> ids;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i)
        if (Lv1->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << ModVoucherUpdate::RecordIdValue(Lv1->topLevelItem(i)->text(0));
    // The cards are staged before the preview is requested; if that throws, no preview opens.
    try {
        MemberCards::StageCards(gCompanyDb, gLabelDb, ids);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // The cards read the label buffer; the preview keeps the laid-out cards,
    // and its Print button (which would print anew) stays hidden.
    // On each card (band "Section5") "picCake" shows the photograph whose
    // file the card's "adoFileName" names, by its bare name in Images.
    PrintRequest::Request r;
    r.layout = QStringLiteral("MemberShipCard.rpt");
    r.zoom = 100;
    r.hidePrint = true;
    r.pictureBand = QStringLiteral("Section5");
    r.fileObject = QStringLiteral("adoFileName");
    r.pictureObject = QStringLiteral("picCake");
    PrintRequest::Show(r);
}

// A missing file or one that is not a picture gives a null pixmap, and the label is left alone.
void frmMember::showPhoto(const QString &path)
{
    QPixmap pic(path);
    if (pic.isNull())
        return;
    // The picture is fitted into the 96 x 110 label without distortion: one of 480 x 640 becomes
    // 82 x 110.
    ImgPhoto->setPixmap(pic.scaled(ImgPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A cancelled dialog gives an empty path and changes nothing. The path goes into txtPhoto only
// after the picture has loaded, and reaches the member at Save.
void frmMember::lblPhoto_Click()
{
    const QString file = FileDialogs::OpenFile(this, QStringLiteral("Select File"), QString(), QStringLiteral("Apps (*.jpg);;All files (*)"));
    if (file.isEmpty())
        return;
    QPixmap pic(file);
    if (pic.isNull())
        return;  // not a picture: the card keeps its photo
    ImgPhoto->setPixmap(pic.scaled(ImgPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    txtPhoto->setText(file);
}

// ---- keys ---------------------------------------------------------------------

bool frmMember::eventFilter(QObject *watched, QEvent *event)
{
    // These labels act as buttons. Closing the card only hides it; its contents stay for the next
    // New.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblClose) {
            fraCard->hide();
            return true;
        }
        if (watched == lblClose1) {
            fraSMS->hide();
            return true;
        }
        if (watched == lblPhoto) {
            lblPhoto_Click();
            return true;
        }
    }
    // There is no return here: the box still needs its own FocusIn handling.
    if (watched == txtON10 && event->type() == QEvent::FocusIn)
        proposeNumber();
    if (event->type() == QEvent::KeyPress && watched != Lv1) {
        auto *k = static_cast<QKeyEvent *>(event);
        auto *box = qobject_cast<QLineEdit *>(watched);
        const bool dateBox = box == txtBirthday || box == txtAnniversary || box == txtOD1 || box == txtOD2;
        // Returning true swallows the key, so the character never gets into the box. Keys without
        // text, such as the arrows, pass, and Enter, Escape and Backspace are let through by key
        // code.
        if (dateBox && !k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter &&
            k->key() != Qt::Key_Escape && k->key() != Qt::Key_Backspace && !frmMemberParts::dateKey(k->text().at(0).toUpper(), box == txtOD1))
            return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (box && enterIn(box))
                return true;
            // Pairs of object names, from the box left to the one entered. The card number and
            // date boxes are missing because enterIn always answers for them. The last step only
            // focuses cmdSave; it does not save.
            static const QList<QPair<QString, QString>> next = {
                {"txtON10", "txtDLNo1"},        {"cboTitle", "txtAccountName"}, {"txtAccountName", "txtAddress"},
                {"txtAddress", "cboCity"},      {"cboCity", "txtMobile"},       {"txtMobile", "txtBirthday"},
                {"txtDiscountRate", "cmdSave"},
            };
            for (const auto &[from, to] : next)
                if (watched->objectName() == from) {
                    focusTo(fraCard->findChild<QWidget *>(to));
                    return true;
                }
        }
    }
    // Enter on the list opens the current row as a double click does; returning true keeps the key
    // from the tree itself.
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            OpenSelectedMember();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmMember::keyPressEvent(QKeyEvent *event)
{
    // The first Escape puts the card aside with its contents, and the next one, with no card
    // showing, closes the window.
    if (event->key() == Qt::Key_Escape) {
        if (fraCard->isVisible())
            fraCard->hide();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}
