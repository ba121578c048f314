#pragma once
// "DAY BOOK": the posting lines of a period voucher by voucher, in three
// views that F9 steps through, narrowed live by four search boxes, with the
// total debit and credit, the print, the workbook (Alt+E) and the reopening
// of a line's voucher.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "books/DayBookData.h"

class TypedSearch;
class DayBookRowsModel;
class PeriodPanel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

class frmDayBook : public QWidget {
    Q_OBJECT
public:
    frmDayBook();
    ~frmDayBook() override;

    Q_INVOKABLE void GetSimpleSearch();
    Q_INVOKABLE void BookViewToggle();
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void PrintList();
    // Alt+E: every line of the loaded list as a workbook in Temp/, named to
    // the user and opened.
    Q_INVOKABLE void Lv1ExportToExcel();
    // The path of the last workbook written.
    QString LastWorkbook() const { return m_lastWorkbook; }

    QLabel *lblHeader;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QLineEdit *txtSearch, *txtSearch1, *txtSearch2, *txtSearch3;
    QLineEdit *txtV1, *txtV2;
    QTableView *Lv1;
    DayBookRowsModel *model;
    QProgressBar *ProgressBar1;

    // The lines read so far: the first screens, more as the list is scrolled.
    const std::vector<DayBook::Line> &lines() const { return m_lines; }
    // Reads the rest of the period's lines into the list.
    void FetchAll();
    // Ctrl+End: the rest of a long period read with its progress shown and
    // the windows answering; Cancel keeps the lines read before.
    void ReadToEnd();
    // A search typed into the boxes is about to start with its key, or is
    // being read on its own connection; the list shows the earlier one.
    bool Searching() const;
    // The searches a newer key made stale before they were read (tests).
    int StaleSearches() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Read;
    void showRead(const DayBook::Query &q, Read &&read);
    void showTotals();
    std::vector<DayBook::Line> m_lines;
    TypedSearch *m_search;
    std::unique_ptr<DayBook::Pager> m_pager;  // the rest of the loaded period's lines
    DayBook::Query m_loaded;
    DayBook::Totals m_totals;
    QString m_lastWorkbook;
    // The rest of the list is being read with the windows answering: a
    // reload (a save elsewhere) waits for it to end.
    bool m_readingAll = false;
    bool m_reloadWaiting = false;
};
