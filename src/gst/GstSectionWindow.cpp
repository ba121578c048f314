/*
 * Builds the common body of the GSTR-1 section windows and runs their loads and exports with one
 * treatment of errors. A derived window hands its Frame to the constructor, then puts its own
 * buttons, checks and options into the strips left open in the top row. Loaded rows go through
 * setRows into m_rows, and the model reads them back through cell whenever the list paints. The
 * period of the last successful load is kept beside the rows, and the portal check and the sheet
 * heading use it in place of the pickers.
 */
#include "gst/GstSectionWindow.h"

#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookRowsModel.h"
#include "books/DayBookWindowParts.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "gst/PortalCheck.h"
#include "ui/controls/period/PeriodPanel.h"

namespace {
// Only "r" and "c" act, and other letters leave the column as the model has it. With "lrc", column
// 1 is set right and column 2 centred; columns past the end of the text are not touched.
void alignColumns(DayBookRowsModel *model, const QString &alignment)
{
    for (int c = 0; c < alignment.size(); ++c) {
        if (alignment.at(c) == QLatin1Char('r'))
            model->setRightAligned(c);
        else if (alignment.at(c) == QLatin1Char('c'))
            model->setCentred(c);
    }
}
}  // namespace

// The top row runs from left to right: titles, period, checks, zero-rate tick, options, a stretch,
// then buttons. The strips for checks, options and buttons are created here even when they stay
// empty, because the add functions insert into them without testing for null.
GstSectionWindow::GstSectionWindow(const Frame &frame)
{
    using namespace DayBookWindowParts;
    setObjectName(QString::fromLatin1(frame.objectName));
    setWindowTitle(frame.caption);
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    lblHeader = Header(this, frame.header);
    left->addWidget(lblHeader);
    Label1 = new QLabel(frame.title, this);
    Label1->setObjectName(QString::fromLatin1(frame.titleName));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    left->addWidget(Label1);
    left->addStretch(1);
    top->addLayout(left);

    PeriodVariant variant;
    variant.opening = PeriodVariant::Default::MaxDateRecord;
    variant.fromCopiesOnLeave = true;
    variant.toCopiesOnLeave = true;
    period = new PeriodPanel(variant, this);
    period->setObjectName(QStringLiteral("period"));
    period->lblFromDate->setText(QStringLiteral("From"));
    period->lblToDate->setText(QStringLiteral("To"));
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK = period->cmdOK;
    SaveNotice::Follow(this, cmdOK);
    top->addWidget(period);
    m_checks = new QVBoxLayout;
    // The stretch goes in first, so boxes added later stand below it and are pushed to the bottom
    // of the row.
    m_checks->addStretch(1);
    top->addLayout(m_checks);
    // Without a caption chkZeroRate stays null, so code shared by several sections has to test it
    // before reading the tick.
    if (!frame.zeroRateCaption.isEmpty()) {
        chkZeroRate = new QCheckBox(frame.zeroRateCaption, this);
        chkZeroRate->setObjectName(QStringLiteral("chkZeroRate"));
        chkZeroRate->setChecked(true);
        top->addWidget(chkZeroRate, 0, Qt::AlignBottom);
    }
    m_options = new QHBoxLayout;
    top->addLayout(m_options);
    top->addStretch(1);
    m_buttons = new QHBoxLayout;
    top->addLayout(m_buttons);
    root->addLayout(top);

    m_model = new DayBookRowsModel(frame.headings, this);
    alignColumns(m_model, frame.alignment);
    Lv1 = MakeBookListView(this, "Lv1", m_model, frame.widths);
    m_widths = frame.widths;
    root->addWidget(Lv1, 1);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    SetListStripes(Lv1, Picture1, 0xFFFFFF, 0xF3F3ED);

    if (!frame.totalLabels.isEmpty()) {
        QList<QPair<QString, QLineEdit *>> boxes;
        // Names count from 1 while the list counts from 0: totals.at(0) is txtV1 and totals.at(4)
        // is txtV5.
        for (int i = 0; i < frame.totalLabels.size(); ++i) {
            const QByteArray name = "txtV" + QByteArray::number(i + 1);
            QLineEdit *box = ValueBox(this, name.constData());
            totals.append(box);
            boxes.append({frame.totalLabels.at(i), box});
        }
        root->addLayout(Totals(this, boxes));
    }
    period->setUp();
    // As wide as the screen allows: the sections list many columns, and a
    // wider screen shows their headings and texts whole.
    resize(1366, 560);
}

// The order is a contract with setTotals, which fills by position: the first value lands under
// "Total Bills Amount", the fifth under "Total Tax Amount".
QStringList GstSectionWindow::FiveTotalLabels()
{
    return {QStringLiteral("Total Bills Amount"), QStringLiteral("Taxable Amount"), QStringLiteral("IGST Amount"),
            QStringLiteral("Additional Tax"), QStringLiteral("Total Tax Amount")};
}

QPushButton *GstSectionWindow::addButton(const char *name, const QString &caption)
{
    QPushButton *b = DayBookWindowParts::Button(this, name, caption);
    m_buttons->addWidget(b, 0, Qt::AlignBottom);
    return b;
}

QCheckBox *GstSectionWindow::addCheck(const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    m_checks->addWidget(box);
    return box;
}

// Rows may differ in length, so the column is tested against its own row. An index outside the
// rows gives empty text, which also covers a request that arrives after setColumns has emptied
// m_rows.
QString GstSectionWindow::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).size())
        return QString();
    return m_rows.at(row).at(column);
}

QDate GstSectionWindow::fromDate() const
{
    return period->fromDate();
}

QDate GstSectionWindow::toDate() const
{
    return period->toDate();
}

QDate GstSectionWindow::loadedFrom() const
{
    return m_loadedFrom.isValid() ? m_loadedFrom : fromDate();
}

QDate GstSectionWindow::loadedTo() const
{
    return m_loadedTo.isValid() ? m_loadedTo : toDate();
}

void GstSectionWindow::datepickaa()
{
    period->datepickaa();
}

void GstSectionWindow::maxdaterecord()
{
    period->maxdaterecord();
}

// The loader finishes before setRows is entered, so an exception from it leaves rows and loaded
// period untouched. Callers should set totals only after true, otherwise the strip would no longer
// belong to the rows above it.
bool GstSectionWindow::load(const std::function<Gstr1Sections::Rows()> &loader)
{
    try {
        setRows(loader());
        return true;
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
}

void GstSectionWindow::setRows(Gstr1Sections::Rows rows)
{
    m_rows = std::move(rows);
    // Rows are set right after their loader read the pickers.
    m_loadedFrom = fromDate();
    m_loadedTo = toDate();
    // The function given to the model holds no copy; it reads m_rows at each call. The rows must
    // therefore be in place before the reset, and a change in their number needs a new one.
    m_model->reset(int(m_rows.size()), [this](int row, int column) { return cell(row, column); });
    applyWidths();
}

// The shorter of the two lists decides. Three values for five boxes fill txtV1 to txtV3 and leave
// the old text in the other two; surplus values are ignored.
void GstSectionWindow::setTotals(const QStringList &values)
{
    for (int i = 0; i < totals.size() && i < values.size(); ++i)
        totals.at(i)->setText(values.at(i));
}

void GstSectionWindow::setColumns(const QStringList &headings, const QList<int> &widths, const QString &alignment)
{
    // The old rows go first, so that no cell of the former layout can be read under the new
    // headings.
    m_rows.clear();
    m_model->setColumns(headings);
    alignColumns(m_model, alignment);
    m_widths.clear();
    // One width is kept for each heading. A missing one becomes 1500 twips, which applyWidths
    // turns into 100 pixels, and widths beyond the headings are dropped.
    for (int c = 0; c < headings.size(); ++c)
        m_widths << widths.value(c, 1500);
    applyWidths();
}

void GstSectionWindow::applyWidths()
{
    // A reset of the model gives the header its default sections again.
    for (int c = 0; c < m_widths.size() && c < m_model->columnCount(); ++c) {
        const int twips = m_widths.at(c);
        // The hidden state is written both ways, so a column hidden under an earlier set shows
        // again when its new width is not 0.
        Lv1->setColumnHidden(c, twips == 0);
        // Fifteen twips make one pixel at 96 dots per inch: 1200 becomes 80. The division drops
        // the remainder.
        if (twips > 0)
            Lv1->setColumnWidth(c, twips / 15);
    }
}

void GstSectionWindow::addOption(QWidget *control)
{
    m_options->addWidget(control, 0, Qt::AlignBottom);
}

void GstSectionWindow::addOption(QLayout *controls)
{
    m_options->addLayout(controls);
}

// The box is in no layout because it is never shown; its object name is what lets a menu preset
// find it.
QLineEdit *GstSectionWindow::addKindBox()
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtTranType"));
    box->hide();
    return box;
}

// Captions and names are paired by index, and the returned list keeps that order. The remainder of
// i by 2 gives the row and the quotient the column: i = 2, "B2B Interstate", lands in row 0,
// column 1.
QList<QCheckBox *> GstSectionWindow::addClassBoxes(const std::array<const char *, 4> &names)
{
    static const char *const captions[4] = {"B2B Local", "B2C (S) Local", "B2B Interstate", "B2C (S) Interstate"};
    QList<QCheckBox *> boxes;
    auto *grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto *box = new QCheckBox(QString::fromLatin1(captions[i]), this);
        box->setObjectName(QString::fromLatin1(names[size_t(i)]));
        box->setChecked(true);
        grid->addWidget(box, i % 2, i / 2);
        boxes << box;
    }
    addOption(grid);
    return boxes;
}

QProgressBar *GstSectionWindow::addProgressBar()
{
    auto *bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->hide();
    // The bar is appended to the window's outer layout, so it comes below the totals strip where
    // there is one.
    layout()->addWidget(bar);
    return bar;
}

// The rows stay the same, but the model is reset to take the colour function, so the widths have
// to be applied again. The row count is read from m_rows at the call, hence this follows the load
// it colours.
void GstSectionWindow::setForeground(const std::function<QColor(int row, int column)> &colour)
{
    m_model->reset(int(m_rows.size()), [this](int row, int column) { return cell(row, column); }, colour);
    applyWidths();
}

void GstSectionWindow::setHeading(int column, const QString &text)
{
    m_model->setHeading(column, text);
}

// Gives true at once for a window with m_portalFile off. Otherwise both a refusal and an error
// during the check show their message here and give false, so the caller just stops.
bool GstSectionWindow::portalAllows()
{
    if (!m_portalFile)
        return true;
    try {
        PortalCheck::Require(QStringLiteral("file"), gCompanyDb, loadedFrom(), loadedTo(), gCompanyGSTIN,
                             PortalCheck::Supplies::Outward);
        return true;
    } catch (const PortalCheck::Refused &r) {
        MsgBox::Show(r.text(), MsgBox::vbExclamation);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    return false;
}

void GstSectionWindow::exportCsv(const QString &word, const QStringList &headings, const Gstr1Sections::Rows &rows)
{
    // The check stands before the writing, so a refused period produces no file.
    if (!portalAllows())
        return;
    try {
        const QString path = SectionFiles::WriteCsv(word, headings, rows);
        SectionFiles::OpenForUser(path);
    } catch (const SectionFiles::ExportError &e) {
        MsgBox::Show(e.text(), MsgBox::vbInformation);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void GstSectionWindow::exportWorkbook(const SectionFiles::Sheet &sheet)
{
    if (!portalAllows())
        return;
    try {
        const QString path = SectionFiles::WriteWorkbook(sheet);
        SectionFiles::OpenForUser(path);
    } catch (const SectionFiles::ExportError &e) {
        MsgBox::Show(e.text(), MsgBox::vbInformation);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Fills only the head of the sheet; headings, rows and whatever else the section needs are for the
// caller to add before exportWorkbook.
SectionFiles::Sheet GstSectionWindow::sheet(const QString &word, const QString &sheetName, const QString &title) const
{
    SectionFiles::Sheet s;
    s.fileWord = word;
    s.sheetName = sheetName;
    s.title = title;
    s.period = SectionFiles::PeriodText(loadedFrom(), loadedTo());
    return s;
}

QString GstSectionWindow::writeAndOpen(const QString &stem, const std::function<void(const QString &path)> &write)
{
    // Declared outside the try so that the handler can see it. It is still empty when no temporary
    // name could be made, and then there is nothing to remove. A failure to open the finished file
    // also ends in the handler and removes it.
    QString path;
    try {
        path = ProgramFolder::NewTempFile(stem);
        write(path);
        SectionFiles::OpenForUser(path);
        return path;
    } catch (const std::exception &e) {
        if (!path.isEmpty())
            QFile::remove(path);
        ShowInfoError(e);
        return QString();
    }
}

void GstSectionWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // The return follows directly, so the key does not reach the base handler and no member is
        // used after the close.
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
