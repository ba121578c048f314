/*
 * Builds the options window from the table OptionsMap::Fields(), where a field names its control,
 * page, group and caption; the widgets made are kept by name in m_controls. Opening builds the
 * pages, fills the lists read from the database, puts the fixed lists on their start entries and
 * then lays the stored row over all that. Between widgets and database the values travel as an
 * OptionsMap::Screen, which fromWidgets gathers and toWidgets shows. Apply passes such a Screen to
 * OptionsMap::ApplyScreen and, when a figure is refused, brings the control at fault into view.
 */
#include "masters/frmOptions.h"

#include <QtCore/QRegularExpression>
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

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "ui/controls/button/WrappingCheckBox.h"
#include "ui/controls/etextbox/AmountBox.h"

GARNAVO_REGISTER_WINDOW(frmOptions)


namespace {

// Where each page's groups stand: columns of group boxes, top to bottom.
struct OptionsPageColumns {
    OptionsMap::Page page;
    // The outer list runs left to right, the inner one top to bottom. Each string is both the
    // caption of the box and the key compared with a field's group.
    QList<QStringList> columns;
};

const QList<OptionsPageColumns> &frmOptionsLayout()
{
    // Built once, on the first call, so the returned reference stays valid. The names have to
    // match the fields' groups letter for letter: a field whose group is not on its page gets no
    // control.
    static const QList<OptionsPageColumns> layout = {
        {OptionsMap::Page::General, {{"No. of Decimals Places", "Sale / Purchase"}, {"I-Form/J-Form", "Other Settings", "General"}}},
        {OptionsMap::Page::Stock, {{"Opening Stock", "Closing Stock", "Item Valuation"}, {"Negative Stock Treatment", "Warnings"}}},
        {OptionsMap::Page::POS, {{"Printing Related Options", "Skip", "Entry Settings"}, {"Defaults", "Fiscal Printer", "Pole Display"}}},
        {OptionsMap::Page::Printing, {{"Printing"}, {"Commission Agents", "Side Menu", "Language Preferences"}}},
        {OptionsMap::Page::Date, {{"Date Settings", "TDS Calculation"}, {"Serial No.'s Settings", "Rename"}}},
    };
    return layout;
}

// Cells side by side within a group (one where not named).
int frmOptionsGroupColumns(const QString &group)
{
    // buildPage divides by this number, so it has to stay at least 1. With 5 across, the eighth
    // "Skip" field (n = 7) lands in row 7 / 5 = 1, column 7 % 5 = 2.
    if (group == QLatin1String("Skip"))
        return 5;
    if (group == QLatin1String("Rename"))
        return 3;
    if (group == QLatin1String("No. of Decimals Places"))
        return 3;
    if (group == QLatin1String("Serial No.'s Settings"))
        return 2;
    return 1;
}

// Explanatory lines that buildPage puts below the cells of a group; a group not named here has
// none.
QStringList frmOptionsNotes(const QString &group)
{
    if (group == QLatin1String("Opening Stock"))
        return {"Manual: Opening Balances of Stock Accounts will be considered ",
                "Automatic: Items Opening Stock Qty multiplied by valuation price"};
    if (group == QLatin1String("Closing Stock"))
        return {"Manual: Values of month end closing stock to input manually",
                "Balance x Rate: Items Closing Stock Balances multiplied by valuation price",
                "Automatic :  High Speed : High Performance"};
    if (group == QLatin1String("Side Menu"))
        return {"For Screen Resolution more than 1024 x 768 it is recomended to activate"};
    if (group == QLatin1String("Language Preferences"))
        return {"Leave it Blank to Apply Default Font"};
    return {};
}

QPushButton *frmOptionsButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

const QString kChosenLook = QStringLiteral("background-color: rgb(44,143,209); color: white;");
const QString kNormalLook = QStringLiteral("background-color: rgb(224,224,224); color: black;");

}  // namespace

frmOptions::frmOptions()
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("OPTIONS"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);

    auto *top = new QHBoxLayout;
    lblHeader = new QLabel(QStringLiteral("OPTIONS"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    cmdUpdate = frmOptionsButton(this, QStringLiteral("cmdUpdate"), QStringLiteral("&Apply"));
    cmdClose = frmOptionsButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdUpdate->setStyleSheet(QStringLiteral("background-color: rgb(192,0,0); color: white; padding: 4px 14px;"));
    cmdClose->setStyleSheet(QStringLiteral("background-color: rgb(128,128,128); color: white; padding: 4px 14px;"));
    top->addWidget(lblHeader);
    top->addStretch();
    top->addWidget(cmdUpdate);
    top->addWidget(cmdClose);
    outer->addLayout(top);

    auto *body = new QHBoxLayout;
    body->setSpacing(6);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    cmdGeneral = frmOptionsButton(this, QStringLiteral("cmdGeneral"), QStringLiteral("&1. General"));
    cmdStock = frmOptionsButton(this, QStringLiteral("cmdStock"), QStringLiteral("&2. Stock"));
    cmdPrinting = frmOptionsButton(this, QStringLiteral("cmdPrinting"), QStringLiteral("&3. Printing"));
    // "&&" shows one ampersand, while the single "&" makes Alt+4 the shortcut.
    cmdDate = frmOptionsButton(this, QStringLiteral("cmdDate"), QStringLiteral("&4. Date && Serial No."));
    cmdPOS = frmOptionsButton(this, QStringLiteral("cmdPOS"), QStringLiteral("&5. POS Settings"));
    // The page buttons are one width, at least 132, and wider where a font
    // needs more for the longest caption.
    buttons->addStrut(132);
    for (QPushButton *b : {cmdGeneral, cmdStock, cmdPrinting, cmdDate, cmdPOS}) {
        b->setFixedHeight(57);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    body->addLayout(buttons);

    // All five frames share one layout with equal stretch. Hidden widgets take no room in a Qt
    // layout, so the one page shown gets the whole width beside the buttons.
    auto makeFrame = [this, body](const char *name) {
        auto *f = new QWidget(this);
        f->setObjectName(QString::fromLatin1(name));
        body->addWidget(f, 1);
        return f;
    };
    fraGeneral = makeFrame("fraGeneral");
    fraStock = makeFrame("fraStock");
    fraPrinting = makeFrame("fraPrinting");
    fraDate = makeFrame("fraDate");
    fraPOS = makeFrame("fraPOS");
    outer->addLayout(body, 1);

    // The hidden frame: nothing shows it, its country list still loads and saves.
    Frame4 = new QGroupBox(this);
    // It has no layout yet; buildPage adds one with the Date page and makes the frame findable as
    // the group "Frame4".
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->hide();

    // The pages come before all loading: control() finds only what buildPage has put into
    // m_controls, and the list and option loaders below work through it.
    buildPage(OptionsMap::Page::General, fraGeneral);
    buildPage(OptionsMap::Page::Stock, fraStock);
    buildPage(OptionsMap::Page::POS, fraPOS);
    buildPage(OptionsMap::Page::Printing, fraPrinting);
    buildPage(OptionsMap::Page::Date, fraDate);

    connect(cmdGeneral, &QPushButton::clicked, this, &frmOptions::cmdGeneral_Click);
    connect(cmdStock, &QPushButton::clicked, this, &frmOptions::cmdStock_Click);
    connect(cmdPrinting, &QPushButton::clicked, this, &frmOptions::cmdPrinting_Click);
    connect(cmdDate, &QPushButton::clicked, this, &frmOptions::cmdDate_Click);
    connect(cmdPOS, &QPushButton::clicked, this, &frmOptions::cmdPOS_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmOptions::cmdUpdate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    // Opening.
    cmdGeneral_Click();
    // The names hidden here also go into m_hidden, which Apply hands to ApplyScreen so that it
    // knows which controls the user could not see. "lblLimit" is the caption label that buildPage
    // names for txtThreshholdLimit.
    if (gCompanyCountry == QLatin1String("Pakistan")) {
        for (const char *name : {"txtThreshholdLimit", "lblLimit", "chkEWayBill"})
            if (QWidget *w = control(QString::fromLatin1(name))) {
                w->hide();
                m_hidden << QString::fromLatin1(name);
            }
    }
    // The order matters. The first three leave their lists on the first entry, CboListIndexSort
    // sets the fixed lists, and LoadOption comes last so that stored choices replace these starts.
    // Run earlier, it would choose entries in lists still empty and have its choices reset.
    LoadAllAccount();
    LoadAllSaleType();
    LoadAllStateList();
    CboListIndexSort();
    LoadOption();
    resize(980, 700);
}

// Works in three passes: group boxes from the layout table, then this page's fields in table order
// into the next free cell of their group, then the notes. It installs a layout on the frame, so it
// has to run once per page.
void frmOptions::buildPage(OptionsMap::Page page, QWidget *frame)
{
    auto *grid = new QHBoxLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    // Both tables belong to this call, so a field finds only groups of its own page.
    QHash<QString, QGroupBox *> groups;
    QHash<QString, int> cellsUsed;
    for (const OptionsPageColumns &p : frmOptionsLayout()) {
        if (p.page != page)
            continue;
        for (const QStringList &column : p.columns) {
            auto *col = new QVBoxLayout;
            col->setSpacing(4);
            for (const QString &g : column) {
                auto *box = new QGroupBox(g, frame);
                // Only letters are kept: "Serial No.'s Settings" becomes "fraSerialNosSettings".
                // remove() changes the string in place, hence the copy of g.
                box->setObjectName(QStringLiteral("fra") + QString(g).remove(QRegularExpression(QStringLiteral("[^A-Za-z]"))));
                auto *gl = new QGridLayout(box);
                gl->setContentsMargins(6, 4, 6, 4);
                gl->setHorizontalSpacing(8);
                gl->setVerticalSpacing(2);
                groups.insert(g, box);
                col->addWidget(box);
            }
            col->addStretch();
            // Each column keeps the width its options need on one line
            // where the page has it, and both give alike where it has not.
            grid->addLayout(col);
        }
    }
    if (page == OptionsMap::Page::Date) {
        // The constructor installs the layout on Frame4, so the pointer itself is not needed
        // afterwards.
        auto *gl = new QGridLayout(Frame4);
        Q_UNUSED(gl);
        groups.insert(QStringLiteral("Frame4"), Frame4);
    }

    for (const OptionsMap::Field &f : OptionsMap::Fields()) {
        if (f.page != page)
            continue;
        // value() gives null for a group this page does not have. The field is then skipped, and
        // control() later returns null for its name.
        QGroupBox *box = groups.value(f.group);
        if (!box)
            continue;
        // The cast is unchecked. It holds because each box put into groups got a QGridLayout
        // above, Frame4 included.
        auto *gl = static_cast<QGridLayout *>(box->layout());
        const int across = frmOptionsGroupColumns(f.group);
        // operator[] starts a new group at 0, and the old count is this field's cell number. In
        // "Rename", 3 across, the fifth field has n = 4 and goes to row 1, column 1.
        const int n = cellsUsed[f.group]++;
        const int row = n / across, col = n % across;

        QWidget *w = nullptr;
        QWidget *cell = nullptr;
        // The prefix of the control's name picks the widget: "chk" a check box, "cbo" a combo box,
        // anything else a line edit. w is the control itself and cell is what goes into the grid;
        // a check box carries its own caption, so there the two are the same.
        if (f.control.startsWith(QLatin1String("chk"))) {
            // A long option takes a second line where the page is narrow.
            auto *c = new WrappingCheckBox(f.caption, box);
            w = cell = c;
        } else {
            cell = new QWidget(box);
            auto *v = new QVBoxLayout(cell);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(1);
            if (!f.caption.isEmpty()) {
                auto *l = new QLabel(f.caption, cell);
                // The fixed name "lblLimit" is the one the constructor looks up to hide this
                // caption together with its box.
                l->setObjectName(f.control == QLatin1String("txtThreshholdLimit") ? QStringLiteral("lblLimit")
                                                                                   : QStringLiteral("lbl_") + f.control);
                v->addWidget(l);
                // Labels are kept beside the controls so that control() can find them too.
                m_controls.insert(l->objectName(), l);
            }
            if (f.control.startsWith(QLatin1String("cbo"))) {
                auto *c = new QComboBox(cell);
                c->setEditable(f.editable);
                c->addItems(f.entries);
                // A fixed list of short entries (decimal places, a count)
                // needs no box for twelve letters: its longest entry sets
                // the least width, so a row of such boxes gives way to a
                // wider font.
                qsizetype letters = 12;
                // Entries of one letter give a least width of 1, while a longest entry of 20
                // letters is held at 12. Editable boxes, and lists without entries at this point,
                // keep 12.
                if (!f.editable && !f.entries.isEmpty()) {
                    qsizetype longest = 1;
                    for (const QString &e : f.entries)
                        longest = std::max(longest, e.size());
                    letters = std::min(letters, longest);
                }
                c->setMinimumContentsLength(int(letters));
                // With this policy the width follows the letters set above and not the contents,
                // so a long name loaded later does not widen the page.
                c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                w = c;
            } else {
                auto *box = new QLineEdit(cell);
                // A box of figures tells at once what its save refuses.
                if (const std::optional<AmountText::Field> rule = OptionsMap::FigureRule(f))
                    AmountBox::Attach(box, *rule);
                w = box;
            }
            v->addWidget(w);
        }
        w->setObjectName(f.control);
        // The name is the key for all later access, so it has to be unique among the fields; a
        // second insert would replace the first widget here.
        m_controls.insert(f.control, w);
        gl->addWidget(cell, row, col);
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const QStringList notes = frmOptionsNotes(it.key());
        auto *gl = static_cast<QGridLayout *>(it.value()->layout());
        // Rounds up to the first row below the cells: 7 cells at 5 across give (7 + 4) / 5 = 2,
        // since rows 0 and 1 are taken. A group without cells gives 0.
        int row = (cellsUsed.value(it.key()) + frmOptionsGroupColumns(it.key()) - 1) / frmOptionsGroupColumns(it.key());
        for (const QString &note : notes) {
            auto *l = new QLabel(note, it.value());
            l->setWordWrap(true);
            l->setStyleSheet(QStringLiteral("color:#555555;"));
            gl->addWidget(l, row++, 0, 1, frmOptionsGroupColumns(it.key()));
        }
    }
    // The check box is made like the others, so fromWidgets still reads it, but it is not shown.
    // The test is needed because this runs at the end of each page, when the control may not have
    // been built yet.
    if (QWidget *hidden = control(QStringLiteral("chkHideBatchesGoingNegative")))
        hidden->hide();
}

// Null for an unknown name. Callers test for it or use qobject_cast, which passes null through.
QWidget *frmOptions::control(const QString &name) const
{
    return m_controls.value(name);
}

// isHidden() reports the frame's own hide state. isVisible() would be false for all five as long
// as the window itself is not on screen.
QWidget *frmOptions::currentPage() const
{
    for (QWidget *f : {fraGeneral, fraStock, fraPrinting, fraDate, fraPOS})
        if (!f->isHidden())
            return f;
    return nullptr;
}

frmOptions *frmOptions::OpenOnPOSPage()
{
    // Show may give no window, and then null is passed on to the caller.
    auto *w = Windows::Show<frmOptions>();
    if (w)
        w->cmdPOS_Click();
    return w;
}

// Both loops cover all five, so the page open before is closed without having to be remembered.
// Button and frame have to be passed as a matching pair.
void frmOptions::showPage(QPushButton *button, QWidget *frame)
{
    for (QPushButton *b : {cmdGeneral, cmdStock, cmdPrinting, cmdDate, cmdPOS})
        b->setStyleSheet(b == button ? kChosenLook : kNormalLook);
    for (QWidget *f : {fraGeneral, fraStock, fraPrinting, fraDate, fraPOS})
        f->setVisible(f == frame);
}

void frmOptions::cmdGeneral_Click() { showPage(cmdGeneral, fraGeneral); }
void frmOptions::cmdStock_Click() { showPage(cmdStock, fraStock); }
void frmOptions::cmdPrinting_Click() { showPage(cmdPrinting, fraPrinting); }
void frmOptions::cmdDate_Click() { showPage(cmdDate, fraDate); }
void frmOptions::cmdPOS_Click()
{
    try {
        showPage(cmdPOS, fraPOS);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmOptions::fillList(const QString &list, const QStringList &names)
{
    // The names are kept even when there is no combo box to fill. LoadRow and ApplyScreen work
    // with m_lists, so its order has to stay that of the box.
    m_lists.insert(list, names);
    auto *c = qobject_cast<QComboBox *>(control(list));
    if (!c)
        return;
    c->clear();
    c->addItems(names);
    // A list just filled stands on its first entry, an empty one on no entry.
    c->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

// The three loaders each read the lists and take one. Each has its own try block, so a failure is
// reported and the next list is still attempted. A list missing from the result comes out empty
// and empties its box.
void frmOptions::LoadAllAccount()
{
    try {
        fillList(OptionsMap::kAccountList, OptionsMap::ReadLoadedLists(gCompanyDb).value(OptionsMap::kAccountList));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmOptions::LoadAllSaleType()
{
    try {
        fillList(OptionsMap::kSaleTypeList, OptionsMap::ReadLoadedLists(gCompanyDb).value(OptionsMap::kSaleTypeList));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmOptions::LoadAllStateList()
{
    try {
        fillList(OptionsMap::kStateList, OptionsMap::ReadLoadedLists(gCompanyDb).value(OptionsMap::kStateList));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmOptions::CboListIndexSort()
{
    const OptionsMap::Screen start = OptionsMap::StartScreen(m_lists);
    for (const OptionsMap::Field &f : OptionsMap::Fields()) {
        // Lists filled from the database have no fixed entries in the table; they are passed over
        // and keep the first entry set by fillList.
        if (!f.control.startsWith(QLatin1String("cbo")) || f.entries.isEmpty())
            continue;
        if (auto *c = qobject_cast<QComboBox *>(control(f.control)); c && c->count() > 0)
            c->setCurrentIndex(start.value(f.control).index);
    }
}

void frmOptions::LoadOption()
{
    // Nothing is reported: a row that cannot be read leaves the controls as
    // the opening set them.
    try {
        const std::optional<QVariantMap> row = OptionsMap::ReadRow(gCompanyDb);
        // Without a stored row the start values stay.
        if (!row)
            return;
        // Starting from the widgets gives a field that LoadRow leaves alone its present value, so
        // toWidgets writes the same thing back.
        OptionsMap::Screen screen = fromWidgets();
        OptionsMap::LoadRow(*row, screen, m_lists);
        toWidgets(screen);
    } catch (...) {
    }
}

void frmOptions::toWidgets(const OptionsMap::Screen &screen)
{
    for (const OptionsMap::Field &f : OptionsMap::Fields()) {
        // Fields that are not stored keep whatever their control shows.
        if (f.form == OptionsMap::Form::NotStored)
            continue;
        QWidget *w = control(f.control);
        const OptionsMap::Shown s = screen.value(f.control);
        // The casts give null for a missing control, so such a field falls through all three
        // branches without effect.
        if (auto *c = qobject_cast<QCheckBox *>(w)) {
            c->setChecked(s.checked);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (c->isEditable())
                c->setEditText(s.text);
            else
                c->setCurrentIndex(s.index < c->count() ? s.index : -1);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(s.text);
        }
    }
}

// Takes in all fields, including hidden ones and those not stored. A field without a control still
// gets an entry, with the default values of Shown.
OptionsMap::Screen frmOptions::fromWidgets() const
{
    OptionsMap::Screen screen;
    for (const OptionsMap::Field &f : OptionsMap::Fields()) {
        QWidget *w = control(f.control);
        OptionsMap::Shown s;
        if (auto *c = qobject_cast<QCheckBox *>(w)) {
            s.checked = c->isChecked();
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            // Both index and text are taken, because an editable box may hold a text that is not
            // in its list.
            s.index = c->currentIndex();
            s.text = c->currentText();
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            s.text = e->text();
        }
        screen.insert(f.control, s);
    }
    return screen;
}

void frmOptions::showPageOf(const QString &controlName)
{
    const OptionsMap::Field *f = OptionsMap::FindField(controlName);
    if (!f)
        return;
    // Going through the click handlers marks the page's button as well as showing its frame. A
    // name not found above leaves the open page as it is.
    switch (f->page) {
    case OptionsMap::Page::General: cmdGeneral_Click(); break;
    case OptionsMap::Page::Stock: cmdStock_Click(); break;
    case OptionsMap::Page::POS: cmdPOS_Click(); break;
    case OptionsMap::Page::Printing: cmdPrinting_Click(); break;
    case OptionsMap::Page::Date: cmdDate_Click(); break;
    }
}

void frmOptions::cmdUpdate_Click()
{
    OptionsMap::Screen screen = fromWidgets();
    try {
        // There are three outcomes: a refusal naming one control, an exception, or an empty result
        // that goes on to the message at the end. Only the last reports the options as updated.
        if (const std::optional<OptionsMap::FigureRefusal> refused = OptionsMap::ApplyScreen(gCompanyDb, screen, m_lists, m_hidden)) {
            // The box named is shown, on its page, with the cursor in it.
            showPageOf(refused->control);
            QWidget *box = control(refused->control);
            // The page has to be shown before this, since a widget on a hidden page cannot take
            // the cursor. Focus is set again after the message, which takes it while open.
            if (box)
                box->setFocus();
            MsgBox::Show(refused->message, MsgBox::vbInformation, QString());
            if (box)
                box->setFocus();
            return;
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // ApplyScreen gets the Screen itself, and this one text is copied back so that the box shows
    // it as it stands after the call.
    if (auto *font = qobject_cast<QLineEdit *>(control(QStringLiteral("txtFont"))))
        font->setText(screen.value(QStringLiteral("txtFont")).text);
    MsgBox::Show(QStringLiteral("Option Updated"), MsgBox::vbInformation, QString());
}

void frmOptions::keyPressEvent(QKeyEvent *event)
{
    // Escape closes without going through cmdUpdate_Click, so changes not applied are not written.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
