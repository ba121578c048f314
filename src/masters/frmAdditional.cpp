/*
 * Edits the extra fields of one master or voucher kind: their number, their captions and, for
 * Items, a numeric mark and a formula each. The constructor builds ten fixed rows and fills them
 * through LoadAllTxt, and LoadOption shows as many as the count says. A formula is put together as
 * text in a side panel and travels from the row's hidden box to the panel and, on Finish, back
 * again. The database is written only when Apply gathers all the rows into one Definition. Rows
 * are indexed from 0, while field numbers and control names count from 1.
 */
#include "masters/frmAdditional.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "masters/AdditionalFields.h"

GARNAVO_REGISTER_WINDOW(frmAdditional)


namespace {
// Written as blue, green, red: 0xF3F3ED has red ED, green F3 and blue F3. The three values tell
// apart a button in its starting state, one whose field has a formula, and one whose formula was
// finished empty.
constexpr unsigned int kAdditionalUnset = 0xF3F3ED;
constexpr unsigned int kAdditionalHasFormula = 0x00FF00;
constexpr unsigned int kAdditionalEmptyFormula = 0xFFFFFF;

QPushButton *frmAdditionalButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
}  // namespace

frmAdditional::frmAdditional()
{
    setObjectName(QStringLiteral("frmAdditional"));
    setWindowTitle(QStringLiteral("ADDITIONAL FIELDS"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("ADDITIONAL FIELDS"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    outer->addWidget(lblHeader);

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *choice = new QGridLayout;
    cboMasterType = new QComboBox(this);
    cboMasterType->setObjectName(QStringLiteral("cboMasterType"));
    cboNoOfFields = new QComboBox(this);
    cboNoOfFields->setObjectName(QStringLiteral("cboNoOfFields"));
    // The entries run from 0 to kFields with none left out, so an entry's index equals the count
    // it shows. CheckAlready and LoadAllTxt rely on this when they pass a count as an index.
    for (int n = 0; n <= AdditionalFields::kFields; ++n)
        cboNoOfFields->addItem(QString::number(n));
    choice->addWidget(new QLabel(QStringLiteral("Master Type"), this), 0, 0);
    choice->addWidget(cboMasterType, 0, 1);
    choice->addWidget(new QLabel(QStringLiteral("No. of Fields"), this), 1, 0);
    choice->addWidget(cboNoOfFields, 1, 1);
    left->addLayout(choice);

    auto *rows = new QGridLayout;
    rows->setVerticalSpacing(3);
    // The rows are made once and later only shown or hidden. A hidden row therefore keeps its
    // caption, mark and formula, and cmdUpdate_Click still collects them.
    for (int k = 0; k < kRows; ++k) {
        lblF[k] = new QLabel(QStringLiteral("Field %1").arg(k + 1), this);
        lblF[k]->setObjectName(QStringLiteral("lblF%1").arg(k + 1));
        txtOT[k] = new QLineEdit(this);
        txtOT[k]->setObjectName(QStringLiteral("txtOT%1").arg(k + 1));
        txtOT[k]->setMaxLength(AdditionalFields::kCaptionLength);
        chkNumeric[k] = new QCheckBox(QStringLiteral("Numeric"), this);
        chkNumeric[k]->setObjectName(QStringLiteral("chkNumeric%1").arg(k + 1));
        chkFormula[k] = new QPushButton(QStringLiteral("f(x)"), this);
        chkFormula[k]->setObjectName(QStringLiteral("chkFormula%1").arg(k + 1));
        chkFormula[k]->setFixedWidth(44);
        chkFormula[k]->setToolTip(QStringLiteral("Formula"));
        // This box is kept out of the grid and hidden. It only holds the formula's text between
        // the panel and Apply.
        txtFormula[k] = new QLineEdit(this);
        txtFormula[k]->setObjectName(QStringLiteral("txtFormula%1").arg(k + 1));
        txtFormula[k]->hide();
        rows->addWidget(lblF[k], k, 0);
        rows->addWidget(txtOT[k], k, 1);
        rows->addWidget(chkNumeric[k], k, 2);
        rows->addWidget(chkFormula[k], k, 3);
        setFormulaColour(k, kAdditionalUnset);
        // k is captured by value because the loop is long over when the click comes. The panel
        // counts fields from 1, so the button of row 0 opens field 1.
        connect(chkFormula[k], &QPushButton::clicked, this, [this, k] { OpenFormula(k + 1); });
        txtOT[k]->installEventFilter(this);
    }
    rows->setColumnMinimumWidth(1, 260);
    left->addLayout(rows);
    left->addStretch();
    auto *buttons = new QHBoxLayout;
    cmdUpdate = frmAdditionalButton(this, QStringLiteral("cmdUpdate"), QStringLiteral("&Apply"));
    cmdClose = frmAdditionalButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    buttons->addStretch();
    buttons->addWidget(cmdUpdate);
    buttons->addWidget(cmdClose);
    left->addLayout(buttons);
    body->addLayout(left, 1);

    // The formula panel.
    fraFormula = new QGroupBox(QStringLiteral("Formula"), this);
    fraFormula->setObjectName(QStringLiteral("fraFormula"));
    auto *fl = new QGridLayout(fraFormula);
    txtFormulaName = new QTextEdit(fraFormula);
    txtFormulaName->setObjectName(QStringLiteral("txtFormulaName"));
    txtFormulaName->setReadOnly(true);
    txtFormulaName->setFixedHeight(60);
    lv1 = new QListWidget(fraFormula);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setToolTip(QStringLiteral("Fields Already Defined"));
    txtValue = new QLineEdit(fraFormula);
    txtValue->setObjectName(QStringLiteral("txtValue"));
    cmdGo = frmAdditionalButton(fraFormula, QStringLiteral("cmdGo"), QStringLiteral("Include this value"));
    cmdPlus = frmAdditionalButton(fraFormula, QStringLiteral("cmdPlus"), QStringLiteral("+"));
    cmdMinus = frmAdditionalButton(fraFormula, QStringLiteral("cmdMinus"), QStringLiteral("-"));
    cmdMultiply = frmAdditionalButton(fraFormula, QStringLiteral("cmdMultiply"), QStringLiteral("x"));
    cmdDivide = frmAdditionalButton(fraFormula, QStringLiteral("cmdDivide"), QStringLiteral("/"));
    cmdPower = frmAdditionalButton(fraFormula, QStringLiteral("cmdPower"), QStringLiteral("Power"));
    cmdPercent = frmAdditionalButton(fraFormula, QStringLiteral("cmdPercent"), QStringLiteral("%"));
    cmdMod = frmAdditionalButton(fraFormula, QStringLiteral("cmdMod"), QStringLiteral("mod"));
    cmdLeftBracket = frmAdditionalButton(fraFormula, QStringLiteral("cmdLeftBracket"), QStringLiteral("("));
    cmdRightBracket = frmAdditionalButton(fraFormula, QStringLiteral("cmdRightBracket"), QStringLiteral(")"));
    Image1 = frmAdditionalButton(fraFormula, QStringLiteral("Image1"), QStringLiteral("Clear"));
    Image1->setToolTip(QStringLiteral("Clear this formula"));
    chkFinish = frmAdditionalButton(fraFormula, QStringLiteral("chkFinish"), QStringLiteral("&Finish"));
    chkCancel = frmAdditionalButton(fraFormula, QStringLiteral("chkCancel"), QStringLiteral("&Cancel"));
    // Serves as the panel's memory: OpenFormula writes the number of the open field here and
    // chkFinish_Click reads it to find the row. It stays empty until a formula is first opened,
    // which reads as 0.
    lblFocus = new QLabel(fraFormula);
    lblFocus->setObjectName(QStringLiteral("lblFocus"));
    lblFocus->hide();
    auto *note = new QLabel(QStringLiteral("Be Careful while entering Formula Expression; No part of this expression can "
                                           "be edited;  You can only delete and recreate any formula"),
                            fraFormula);
    note->setObjectName(QStringLiteral("Label15"));
    note->setWordWrap(true);
    fl->addWidget(txtFormulaName, 0, 0, 1, 5);
    fl->addWidget(new QLabel(QStringLiteral("Fields Already Defined"), fraFormula), 1, 0, 1, 5);
    fl->addWidget(lv1, 2, 0, 1, 5);
    fl->addWidget(txtValue, 3, 0, 1, 3);
    fl->addWidget(cmdGo, 3, 3, 1, 2);
    const QList<QPushButton *> ops{cmdPlus, cmdMinus, cmdMultiply, cmdDivide, cmdPower,
                                   cmdPercent, cmdMod, cmdLeftBracket, cmdRightBracket, Image1};
    // Places the ten buttons in two lines of five. The left bracket has index 7, so it goes to row
    // 4 + 7 / 5 = 5 and column 7 % 5 = 2. The note in row 6 follows right below, so more than ten
    // buttons would run into it.
    for (int i = 0; i < ops.size(); ++i)
        fl->addWidget(ops[i], 4 + i / 5, i % 5);
    fl->addWidget(note, 6, 0, 1, 5);
    fl->addWidget(chkFinish, 7, 3);
    fl->addWidget(chkCancel, 7, 4);
    fraFormula->setFixedWidth(340);
    fraFormula->hide();
    body->addWidget(fraFormula);
    outer->addLayout(body, 1);

    // Ties each button to an operator value and not to its caption. The text that enters a formula
    // comes from AdditionalFields::Token, so a caption such as "x" can change without changing
    // what formulas contain.
    const QList<QPair<QPushButton *, AdditionalFields::Operator>> tokens{
        {cmdPlus, AdditionalFields::Operator::Plus},       {cmdMinus, AdditionalFields::Operator::Minus},       {cmdMultiply, AdditionalFields::Operator::Multiply},
        {cmdDivide, AdditionalFields::Operator::Divide},   {cmdPower, AdditionalFields::Operator::Power},       {cmdPercent, AdditionalFields::Operator::Percent},
        {cmdMod, AdditionalFields::Operator::Mod},         {cmdLeftBracket, AdditionalFields::Operator::LeftBracket},
        {cmdRightBracket, AdditionalFields::Operator::RightBracket}};
    for (const auto &t : tokens) {
        const AdditionalFields::Operator op = t.second;
        connect(t.first, &QPushButton::clicked, this, [this, op] { append(AdditionalFields::Token(op)); });
    }
    // The text goes in as typed and stays in the box, so the same value can be included again.
    connect(cmdGo, &QPushButton::clicked, this, [this] { append(txtValue->text()); });
    connect(lv1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { AppendReferenceOfRow(lv1->row(item)); });
    connect(Image1, &QPushButton::clicked, this, &frmAdditional::Image1_Click);
    connect(chkFinish, &QPushButton::clicked, this, &frmAdditional::chkFinish_Click);
    // Cancel leaves the field's formula as it was and closes the panel.
    connect(chkCancel, &QPushButton::clicked, fraFormula, &QWidget::hide);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmAdditional::cmdUpdate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The activated signal comes from a user's choice and not from setCurrentIndex. The count that
    // CheckAlready sets therefore does not reach LoadOption through the connection below, and
    // LoadOption has to be called here, after it.
    connect(cboMasterType, &QComboBox::activated, this, [this] {
        CheckAlready();
        LoadOption();
    });
    connect(cboNoOfFields, &QComboBox::activated, this, &frmAdditional::LoadOption);
    cboMasterType->installEventFilter(this);
    cboNoOfFields->installEventFilter(this);

    // Opening.
    cboMasterType->addItems(AdditionalFields::MasterTypes());
    cboMasterType->setCurrentIndex(0);
    cboNoOfFields->setCurrentIndex(0);
    // Puts the rows into their state for a count of 0. LoadAllTxt returns early when nothing is
    // stored for the first kind, and without this call the rows would then all stay visible.
    LoadOption();
    LoadAllTxt();
    resize(900, 560);
}

// Takes the field number from 1 and answers 0 for a number outside 1 to 10. The colour comes from
// m_colours because the button itself only holds a style sheet made from it.
unsigned int frmAdditional::formulaColour(int field) const
{
    return field >= 1 && field <= kRows ? m_colours[field - 1] : 0;
}

// Takes the row index from 0, unlike formulaColour, and expects it to be in range. The stored
// value and the button's look are changed together here so that they cannot drift apart.
void frmAdditional::setFormulaColour(int index, unsigned int bgr)
{
    m_colours[index] = bgr;
    chkFormula[index]->setStyleSheet(QStringLiteral("background-color: %1;").arg(VbColor(bgr).name()));
}

// Shows the first n rows and leaves all texts alone. Marks and formula buttons need both a shown
// row and the Items kind: a count of 3 gives rows 0 to 2 all four controls for Items, and only the
// label and the caption for another kind.
void frmAdditional::LoadOption()
{
    const int n = cboNoOfFields->currentText().toInt();
    const bool items = cboMasterType->currentText() == QLatin1String("Items");
    for (int k = 0; k < kRows; ++k) {
        const bool shown = k < n;
        lblF[k]->setVisible(shown);
        txtOT[k]->setVisible(shown);
        chkFormula[k]->setVisible(shown && items);
        chkNumeric[k]->setVisible(shown && items);
    }
}

// Fetches the count and the captions stored for the chosen kind. With nothing stored, the count
// goes to 0 and the captions are emptied. Load runs before any box is touched, so an error in it
// leaves the rows as they were.
void frmAdditional::CheckAlready()
{
    try {
        const std::optional<AdditionalFields::Definition> d = AdditionalFields::Load(gCompanyDb, cboMasterType->currentText());
        // The stored count is held between 0 and kFields so that it names an entry of the box: a
        // negative one picks the first entry, one that is too large the last.
        cboNoOfFields->setCurrentIndex(d ? qBound(0, d->count, AdditionalFields::kFields) : 0);
        for (int k = 0; k < kRows; ++k)
            txtOT[k]->setText(d ? d->captions[k] : QString());
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Loads everything stored for the chosen kind, formulas and marks included. Colours and ticks are
// only turned on here, so the method counts on rows still in the state the constructor gave them.
// With nothing stored it changes nothing.
void frmAdditional::LoadAllTxt()
{
    try {
        const std::optional<AdditionalFields::Definition> d = AdditionalFields::Load(gCompanyDb, cboMasterType->currentText());
        if (!d)
            return;
        cboNoOfFields->setCurrentIndex(qBound(0, d->count, AdditionalFields::kFields));
        for (int k = 0; k < kRows; ++k) {
            txtOT[k]->setText(d->captions[k]);
            txtFormula[k]->setText(d->formulas[k]);
            if (!d->formulas[k].isEmpty())
                setFormulaColour(k, kAdditionalHasFormula);
            if (d->numeric[k])
                chkNumeric[k]->setChecked(true);
        }
        // The count was set in code, which raises no activated signal, so the rows are brought in
        // line with it here.
        LoadOption();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Lists all ten rows, the hidden ones too, with the captions now in the boxes. A caption typed a
// moment ago can thus be used in a formula before it has been applied.
void frmAdditional::Lvwload()
{
    lv1->clear();
    for (int k = 0; k < kRows; ++k)
        lv1->addItem(AdditionalFields::FieldListLine(k + 1, txtOT[k]->text()));
}

// Collects all ten rows whatever the count is, so captions left in hidden rows go along. The
// message of success comes only once Apply has returned without an error.
void frmAdditional::cmdUpdate_Click()
{
    AdditionalFields::Definition d;
    d.count = cboNoOfFields->currentText().toInt();
    for (int k = 0; k < kRows; ++k) {
        d.captions[k] = txtOT[k]->text();
        d.numeric[k] = chkNumeric[k]->isChecked();
        d.formulas[k] = txtFormula[k]->text();
    }
    try {
        AdditionalFields::Apply(gCompanyDb, cboMasterType->currentText(), d);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Additional Fields Updated"), MsgBox::vbInformation);
}

// Opening another field while the panel is open replaces its text, and what was not finished for
// the former field is dropped. The list is filled anew each time so that it follows the captions.
// A number outside 1 to 10 is ignored.
void frmAdditional::OpenFormula(int field)
{
    if (field < 1 || field > kRows)
        return;
    fraFormula->show();
    Lvwload();
    lblFocus->setText(QString::number(field));
    txtFormulaName->setPlainText(txtFormula[field - 1]->text());
}

// Adds at the end wherever the cursor stands, since a formula can only be built up or cleared.
// Nothing is put between the old text and the token.
void frmAdditional::append(const QString &token)
{
    txtFormulaName->setPlainText(txtFormulaName->toPlainText() + token);
}

void frmAdditional::AppendReferenceOfRow(int row)
{
    if (row < 0 || row >= lv1->count())
        return;
    // The reference is worked out from the line's text, so AdditionalFields::FieldListLine, which
    // wrote the line, and ReferenceOfLine must agree on its form.
    append(AdditionalFields::ReferenceOfLine(lv1->item(row)->text()));
}

void frmAdditional::Image1_Click()
{
    // Only the panel's text is cleared. The row keeps its formula until Finish, so Cancel after a
    // clear still leaves the old formula in place.
    if (MsgBox::Show(QStringLiteral("Are you sure to clear the formula defined here....?"),
                     MsgBox::vbYesNo | MsgBox::vbQuestion, QStringLiteral("Clear Formula"))
        == MsgBox::vbYes)
        txtFormulaName->clear();
}

// Moves the panel's text into the hidden box of the row named in lblFocus: field 3 goes to index
// 2. With no field opened yet the label reads as 0 and nothing happens. The formula is still only
// in the window and is stored by Apply.
void frmAdditional::chkFinish_Click()
{
    const int k = lblFocus->text().toInt();
    if (k < 1 || k > kRows)
        return;
    fraFormula->hide();
    const QString formula = txtFormulaName->toPlainText();
    txtFormula[k - 1]->setText(formula);
    setFormulaColour(k - 1, formula.isEmpty() ? kAdditionalEmptyFormula : kAdditionalHasFormula);
}

bool frmAdditional::eventFilter(QObject *watched, QEvent *event)
{
    // A choice changed with the keyboard is picked up when the key is released, because by then
    // the box already holds the new entry. These events still go on to the base class.
    if (event->type() == QEvent::KeyRelease && watched == cboMasterType) {
        CheckAlready();
        LoadOption();
    } else if (event->type() == QEvent::KeyRelease && watched == cboNoOfFields) {
        LoadOption();
    } else if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Enter walks through the form: kind, count, first caption, down the shown captions, then
        // Apply. With a count of 3, Enter in the third caption goes to Apply because the fourth is
        // hidden; with a count of 0 the focus stays in the count box.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == cboMasterType) {
                cboNoOfFields->setFocus();
            } else if (watched == cboNoOfFields) {
                if (cboNoOfFields->currentText().toInt() > 0)
                    txtOT[0]->setFocus();
            } else {
                for (int i = 0; i < kRows; ++i) {
                    if (watched != txtOT[i])
                        continue;
                    // isHidden asks about the box itself. isVisible would also answer false while
                    // the window as a whole is not shown.
                    if (i + 1 < kRows && !txtOT[i + 1]->isHidden())
                        txtOT[i + 1]->setFocus();
                    else
                        cmdUpdate->setFocus();
                }
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmAdditional::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the whole window, even with the formula panel open; Cancel is what closes just
    // the panel.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
