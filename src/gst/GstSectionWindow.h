#pragma once
// The frame every GSTR-1 section window shares: heading and section title,
// the period panel (pickers bounded by the year, opening on the latest
// voucher date, a picker's date copied into its box when it is left), an
// optional zero-rate tick, the section's buttons, the list and the totals
// strip. A loader runs under the error box and replaces the list only when
// it succeeded, so a failed load leaves the previous rows and totals as they
// were. Exports write the rows the list holds and open the file.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>

#include "gst/Gstr1Sections.h"
#include "gst/SectionFiles.h"

class DayBookRowsModel;
class PeriodPanel;
class PeriodPicker;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QVBoxLayout;

class GstSectionWindow : public QWidget {
    Q_OBJECT
public:
    QLabel *lblHeader = nullptr;
    QLabel *Label1 = nullptr;  // the section title (named by the window)
    PeriodPanel *period = nullptr;
    QLineEdit *txtFromDate = nullptr, *txtToDate = nullptr;
    PeriodPicker *dtpFromDate = nullptr, *dtpToDate = nullptr;
    QPushButton *cmdOK = nullptr;
    QCheckBox *chkZeroRate = nullptr;
    QTableView *Lv1 = nullptr;
    QWidget *Picture1 = nullptr;
    QList<QLineEdit *> totals;  // txtV1 ...

    const Gstr1Sections::Rows &rows() const { return m_rows; }
    // The totals strip of the B2C large and advances windows.
    static QStringList FiveTotalLabels();
    QString cell(int row, int column) const;
    QDate fromDate() const;
    QDate toDate() const;
    // The period the rows on screen were loaded for (the pickers' until a
    // first load): exports head their sheets with it, whatever the pickers
    // show when Excel is pressed.
    QDate loadedFrom() const;
    QDate loadedTo() const;

public Q_SLOTS:
    // The period panel's members.
    void datepickaa();
    void maxdaterecord();

protected:
    struct Frame {
        const char *objectName;
        QString caption, header;
        const char *titleName;  // "Label1" or "lblHeader1"
        QString title;
        QStringList headings;
        QList<int> widths;   // twips, 0 hides
        QString alignment;   // one letter a column: l, r or c
        QStringList totalLabels;
        QString zeroRateCaption;  // empty: no tick
    };
    explicit GstSectionWindow(const Frame &frame);
    QPushButton *addButton(const char *name, const QString &caption);
    // A check box right of the period, the boxes stacked in the order added;
    // it starts ticked.
    QCheckBox *addCheck(const char *name, const QString &caption);

    // Runs the loader; on success the list takes its rows and gives true, on
    // failure the error box shows and the list keeps what it had.
    bool load(const std::function<Gstr1Sections::Rows()> &loader);
    void setRows(Gstr1Sections::Rows rows);
    void setTotals(const QStringList &values);
    void setHeading(int column, const QString &text);
    // Replaces the column set (headings, widths in twips with 0 hiding a
    // column, one alignment letter a column) and empties the list.
    void setColumns(const QStringList &headings, const QList<int> &widths, const QString &alignment);
    // Places a control (or a layout of them) between the period and the buttons.
    void addOption(QWidget *control);
    void addOption(QLayout *controls);
    // The hidden txtTranType a menu writes its kinds into (empty until then).
    QLineEdit *addKindBox();
    // The four bill-class boxes, named in the order B2B local, B2C local,
    // B2B inter-state, B2C inter-state, all ticked: the local ones on the
    // left, the B2B ones on top.
    QList<QCheckBox *> addClassBoxes(const std::array<const char *, 4> &names);
    // ProgressBar1 under the list, hidden.
    QProgressBar *addProgressBar();
    // Colours the texts of the rows shown (an invalid colour: the list's own).
    void setForeground(const std::function<QColor(int row, int column)> &colour);
    // The exports: written, named to the user, then opened; a failure shows
    // the error box. A return section's files are first put to the checks of
    // every return file (PortalCheck) over the period loaded.
    void exportCsv(const QString &word, const QStringList &headings, const Gstr1Sections::Rows &rows);
    void exportWorkbook(const SectionFiles::Sheet &sheet);
    SectionFiles::Sheet sheet(const QString &word, const QString &sheetName, const QString &title) const;
    // A workbook of the window's own layout: written by the writer at a new
    // path in Temp, then opened. A failure shows the error box and leaves no
    // partial file. Gives the path, or empty text after a failure.
    QString writeAndOpen(const QString &stem, const std::function<void(const QString &path)> &write);

    void keyPressEvent(QKeyEvent *event) override;

private:
    Gstr1Sections::Rows m_rows;
    DayBookRowsModel *m_model = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QVBoxLayout *m_checks = nullptr;
    QHBoxLayout *m_options = nullptr;
    QList<int> m_widths;  // twips of the columns shown, 0 hiding
    QDate m_loadedFrom, m_loadedTo;

protected:
    // False for a window whose files are no return the portal takes. The
    // files of the others are GSTR-1 sections: checked over the outward
    // supplies of the period, the rows they carry.
    bool m_portalFile = true;

private:
    bool portalAllows();
    void applyWidths();
};
