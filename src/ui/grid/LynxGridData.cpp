// Sorting, find and filter, the CSV export, saved column layouts and the
// grid's stored design-time settings.
#include "ui/grid/LynxGrid.h"

#include "common/Facades.h"
#include "ui/grid/GridImageList.h"
#include "ui/grid/LynxGridDetail.h"

#include <QtCore/QCollator>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringConverter>
#include <QtCore/QTextStream>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <array>
#include <cmath>

namespace {
using namespace LynxGridDetail;
// Sorts, searches, filters and exports the grid's rows, and stores its column layout and property
// values. Rows keep their slots in m_rows: a sort permutes only m_rowOrder, and a new column order
// only m_colOrder, so the sort works on display positions that lead to slots. Sort settles the
// columns and directions, then SortRange orders the whole grid by the first column and SortRuns
// orders the ties by the second. The filters change nothing but each row's Visible flag, which
// ExportText can honour. Layouts pass through layoutSettings, while ReadProperties and
// WriteProperties exchange the design-time values with a property bag under names that both must
// spell alike. The image list at the end shares no state with the grid code here and numbers its
// images from 1.
QString g_layoutFile;  // where saved layouts go; empty = the user's settings

// The quicksort over a range of RowOrder: middle pivot (halves to even),
// one-pass partition with the pivot parked at the left end. The smaller part
// is sorted by recursion and the larger one in the loop, which gives the same
// order with a bounded stack.
//
// A range whose rows all fall in one class of the comparison (equal keys;
// or, for dates, all non-dates) is finished without comparing: in such a
// range every row goes before the pivot, or none does, and the steps of the
// quicksort reduce to their swaps. The order is the same; the time for long
// runs of equal keys drops from quadratic to linear.
template <typename Before, typename Same>
void quickSort(std::vector<int> &order, int first, int last, Before before, Same same)
{
    // Each pass puts at least one row in its final place, so the range shrinks until it holds one
    // row or none. An empty range, with last below first, ends at once; the recursive calls rely
    // on that when the pivot lands at an end.
    while (first < last) {
        bool uniform = true;
        // Every row is compared with the first one only, which suffices because same splits the
        // rows into classes. The scan stops at the first difference, so a mixed range usually
        // costs little extra.
        for (int i = first + 1; i <= last && uniform; ++i) uniform = same(order[first], order[i]);
        if (uniform) {
            // One comparison answers for the whole range, since the rows are all of one class. The
            // index first + 1 is valid because the loop guarantees at least two rows.
            const bool allBefore = before(order[first + 1], order[first]);
            while (first < last) {
                // Under the default rounding mode a half goes to the even number: range 0 to 1
                // gives 0, range 1 to 2 gives 2. The sort is not stable, and this choice decides
                // where ties end up. Three equal rows A, B, C, none before the pivot, become B, A,
                // C with middle 1, then B, C, A with middle 2.
                const int mid = int(std::nearbyint((double(first) + double(last)) / 2.0));
                std::swap(order[first], order[mid]);
                if (allBefore) {
                    // When every row goes before the pivot, the full partition would only swap
                    // rows with themselves and then send the pivot to the right end, so this one
                    // swap replaces it.
                    std::swap(order[first], order[last]);
                    --last;
                } else {
                    ++first;
                }
            }
            return;
        }
        // Must round exactly as in the uniform branch, or ties would come out in another order
        // depending on which branch handled them.
        const int mid = int(std::nearbyint((double(first) + double(last)) / 2.0));
        std::swap(order[first], order[mid]);
        const int pivot = order[first];
        // During the scan the positions first + 1 to lastSmall hold the rows that go before the
        // pivot, and those from lastSmall + 1 up to i the rows that do not. The pivot stays at
        // first until the scan ends.
        int lastSmall = first;
        for (int i = first + 1; i <= last; ++i) {
            if (before(order[i], pivot)) {
                ++lastSmall;
                std::swap(order[lastSmall], order[i]);
            }
        }
        // Drops the pivot between the two parts, at its final place. The row it trades with goes
        // before it, so the left part stays correct; if no row went before, the pivot swaps with
        // itself.
        std::swap(order[first], order[lastSmall]);
        // The recursive call gets at most half of the range, so the depth grows with the logarithm
        // of the row count even when the pivots split badly.
        if (lastSmall - first < last - lastSmall) {
            quickSort(order, first, lastSmall - 1, before, same);
            first = lastSmall + 1;
        } else {
            quickSort(order, lastSmall + 1, last, before, same);
            last = lastSmall - 1;
        }
    }
}

// Builds a string whose plain code unit order is the wanted text order, so that the sort compares
// keys without folding case again. Each character is replaced by one other, and text with
// characters beyond ASCII is case folded as a whole afterwards.
QString textSortKey(QStringView text)
{
    // Built once, on the first call. Space gets 1 and the 32 punctuation marks get 2 to 33 in code
    // order, all below the digits, which start at 48. Capitals take the code of their small
    // letter. So "A-b" becomes a, 14, b, and sorts before "a1".
    static const auto table = [] {
        std::array<ushort, 128> t{};
        ushort rank = 2;
        for (int c = 0; c < 128; ++c) t[c] = ushort(c);
        t[' '] = 1;
        for (int c = 33; c < 127; ++c) {
            const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (!alnum) t[c] = rank++;
        }
        for (int c = 'A'; c <= 'Z'; ++c) t[c] = ushort(c + 32);
        return t;
    }();
    QString key = text.toString();
    QChar *d = key.data();
    bool ascii = true;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const ushort u = d[i].unicode();
        if (u < 128) d[i] = QChar(table[u]);
        else ascii = false;
    }
    // The ranks given to spaces and punctuation have no case, so folding the remapped key leaves
    // them as they are and changes only the letters outside ASCII.
    return ascii ? key : key.toCaseFolded();
}

// Opens a new settings object on each call, owned by the caller. An explicit layout file wins;
// otherwise the application name, or the fixed fallback when it is empty, serves as both
// organization and application.
std::unique_ptr<QSettings> layoutSettings()
{
    if (!g_layoutFile.isEmpty()) return std::make_unique<QSettings>(g_layoutFile, QSettings::IniFormat);
    const QString app = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Garnavo")
                                                                      : QCoreApplication::applicationName();
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
}
}  // namespace

// ---------------------------------------------------------------------------
// sorting

int LynxGrid::ColSortState(int vCol) const
{
    checkCol(vCol);
    return m_cols[vCol].SortState;
}

// Reorders m_rowOrder between the positions first and last, both included, and leaves the rest
// alone, which lets SortRuns call it for one run at a time. Direction 1 is descending and any
// other value ascending. A range of one row or none returns untouched.
void LynxGrid::SortRange(int first, int last, int col, int direction)
{
    if (first >= last) return;
    const int type = m_cols[col].DataType;
    const bool desc = direction == 1;
    // Keys are read once per range (by row slot); the comparisons are those of
    // the column's type.
    if (type == dtNumber || type == dtBoolean) {
        // Sized for all slots, not for the range, because the comparisons receive slot numbers and
        // any slot may occur in the range. Slots outside the range keep 0 and are never compared.
        std::vector<double> key(m_rows.size(), 0.0);
        for (int p = first; p <= last; ++p) {
            const int s = m_rowOrder[p];
            const GridCell &c = m_rows[s].Cells[col];
            // A boolean cell counts by its flag bit, not by its text: -1 when set and 0 when not,
            // so an ascending sort puts the set cells first.
            key[s] = type == dtNumber ? rVal(m_rows[s].view(col)) : ((c.Flags & 2) ? -1.0 : 0.0);
        }
        auto same = [&](int a, int b) { return key[a] == key[b]; };
        if (desc) quickSort(m_rowOrder, first, last, [&](int a, int b) { return key[a] > key[b]; }, same);
        else quickSort(m_rowOrder, first, last, [&](int a, int b) { return key[a] < key[b]; }, same);
    } else if (type == dtDate) {
        std::vector<double> key(m_rows.size(), 0.0);
        std::vector<char> isDate(m_rows.size(), 0);
        for (int p = first; p <= last; ++p) {
            const int s = m_rowOrder[p];
            double v = 0;
            // The flag is kept apart from the value because no number could mark a non-date
            // without also being a possible date. The comparisons look at the flag first and use
            // the key only when both rows are dates.
            isDate[s] = ReadDate(m_rows[s].text(col), v) ? 1 : 0;
            key[s] = v;
        }
        auto same = [&](int a, int b) { return isDate[a] == isDate[b] && (!isDate[a] || key[a] == key[b]); };
        if (desc)
            quickSort(m_rowOrder, first, last, [&](int a, int b) {
                // Descending puts the non-dates after all the dates: a non-date never goes before
                // anything, and a date goes before every non-date.
                if (!isDate[a]) return false;
                if (!isDate[b]) return true;
                return key[a] > key[b];
            }, same);
        else
            quickSort(m_rowOrder, first, last, [&](int a, int b) {
                // Ascending puts the non-dates first. Two non-dates each claim to go before the
                // other, which is not a strict ordering; the quicksort above copes with it by its
                // uniform branch and index-bounded scans, but std::sort must not be given this
                // comparison.
                if (!isDate[a]) return true;
                if (!isDate[b]) return false;
                return key[a] < key[b];
            }, same);
    } else if (type == dtCustom) {
        bool ascending = desc;
        // The listener decides each comparison: setting swap to true puts row a before row b, and
        // without a listener it stays false. The answer is read as soon as the signal returns, so
        // the connection has to be direct; a queued one would answer too late. The scans are
        // bounded by indexes, so even contradictory answers cannot lead outside the range.
        quickSort(m_rowOrder, first, last, [&](int a, int b) {
            int c = col;
            bool swap = false;
            QString value1 = m_rows[a].text(col), value2 = m_rows[b].text(col);
            emit CustomSort(ascending, c, value1, value2, swap);
            // The second function says that no two rows are alike, which turns the uniform
            // shortcut off: only the listener knows what counts as equal here.
            return swap;
        }, [](int, int) { return false; });
    } else {
        // Case-insensitive order of the texts: case folded, spaces first,
        // then punctuation, digits and letters, as the user's text order has
        // them; one key per row, compared without further work.
        std::vector<QString> key(m_rows.size());
        for (int p = first; p <= last; ++p) {
            const int s = m_rowOrder[p];
            key[s] = textSortKey(m_rows[s].view(col));
        }
        auto same = [&](int a, int b) { return key[a] == key[b]; };
        // Case-sensitive on purpose: the keys are already folded, so comparing their code units is
        // enough and keeps the ranks of spaces and punctuation.
        if (desc) quickSort(m_rowOrder, first, last, [&](int a, int b) { return QString::compare(key[a], key[b], Qt::CaseSensitive) > 0; }, same);
        else quickSort(m_rowOrder, first, last, [&](int a, int b) { return QString::compare(key[a], key[b], Qt::CaseSensitive) < 0; }, same);
    }
}

// Sorts by the second column inside each stretch of rows whose first column holds the same text.
// It relies on SortRange having just brought such rows together. The texts are compared exactly,
// so "1" and "1.0" form separate runs even in a number column.
void LynxGrid::SortRuns()
{
    if (m_sortCol2 == -1) return;
    int start = 0;
    // Runs one position past the last row so that the final run is closed too. With the texts A,
    // A, B, position 2 differs and sorts rows 0 to 1, and position 3 closes the run of B, which
    // has one row and needs no sort.
    for (int p = 1; p <= m_lastRow + 1; ++p) {
        const bool same = p <= m_lastRow && rowAt(p).view(m_sortCol1) == rowAt(p - 1).view(m_sortCol1);
        if (!same) {
            if (p - 1 > start) SortRange(start, p - 1, m_sortCol2, m_cols[m_sortCol2].SortState);
            start = p;
        }
    }
}

// A column of -1 keeps the one already in use, and a sort type of -1 steps the first column
// through its cycle: unsorted 0, ascending 2, descending 1, then 0 again. The current row is
// followed to its new position, and SortComplete is emitted once the order stands.
void LynxGrid::Sort(int vCol1, int vCol1SortType, int vCol2, int vCol2SortType)
{
    if (m_lastRow == -1) return;
    // A false result ends the sort before any column, direction or row order has changed.
    if (!UpdateCell(false)) return;
    const int n = Cols();
    if ((vCol1 != -1 && (vCol1 < 0 || vCol1 >= n)) || (vCol2 != -1 && (vCol2 < 0 || vCol2 >= n)))
        throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    // The choice is worked out in locals so that the members change only after the last range
    // check. A second column without a first moves up to be the first, and a column named twice is
    // used once.
    int s1 = m_sortCol1, s2 = m_sortCol2;
    if (vCol1 != -1) s1 = vCol1;
    if (vCol2 != -1) s2 = vCol2;
    if (s1 == -1 && s2 != -1) {
        s1 = s2;
        s2 = -1;
    } else if (s1 == s2) {
        s2 = -1;
    }
    // Repeats the range check because a column kept from an earlier sort was not covered by the
    // first one. It also catches the case where no column was given and none was in use.
    if (s1 < 0 || s1 >= n || (s2 != -1 && s2 >= n)) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    m_sortCol1 = s1;
    m_sortCol2 = s2;
    // A reference into the column, so the new direction is stored there as well as used below.
    int &st = m_cols[s1].SortState;
    if (vCol1SortType != -1) st = vCol1SortType;
    else if (st == 0) st = 2;
    else if (st == 2) st = 1;
    else if (st == 1) st = 0;
    // Without a type of its own the second column takes the direction the first has just received,
    // not a step in its own cycle.
    if (m_sortCol2 != -1) m_cols[m_sortCol2].SortState = vCol2SortType != -1 ? vCol2SortType : st;
    // Holds the slot, not the position, because only the slot survives the reordering. With no
    // current row, slot 0 is followed instead.
    const int remembered = m_row >= 0 ? m_rowOrder[m_row] : 0;
    if (st != 0) {
        SortRange(0, m_lastRow, m_sortCol1, st);
        SortRuns();
    } else {
        // Unsorted means slot order, so each position points to the slot of the same number again
        // and both sort columns are dropped.
        for (int i = 0; i <= m_lastRow; ++i) m_rowOrder[i] = i;
        m_sortCol1 = m_sortCol2 = -1;
    }
    for (int i = 0; i <= m_lastRow; ++i) {
        // Each slot occurs once in the order, so the search can stop at the first hit.
        if (m_rowOrder[i] == remembered) {
            RowColSet(i, -1);
            break;
        }
    }
    emit SortComplete();
}

// ---------------------------------------------------------------------------
// find and filter

static bool matches(QStringView cell, QStringView text, int mode)
{
    // Modes 1 and 4 compare by order, the others by content. For the text "BA", mode 1 accepts
    // "BOB" and "COD", while mode 4 also wants the same first letter and accepts only "BOB". Mode
    // 4 rejects an empty cell or text before it reads the first characters. A mode not listed
    // matches nothing.
    switch (mode) {
    case 0: return cell == text;
    case 1: return cell.compare(text, Qt::CaseSensitive) >= 0;
    case 2: return cell.contains(text, Qt::CaseSensitive);
    case 4:
        return !cell.isEmpty() && !text.isEmpty() && cell[0] == text[0] && cell.compare(text, Qt::CaseSensitive) >= 0;
    case 5: return cell.size() >= text.size() && cell.startsWith(text, Qt::CaseSensitive);
    case 6: return cell.size() >= text.size() && cell.endsWith(text, Qt::CaseSensitive);
    default: return false;
    }
}

// A cell against the searched text (upper-cased already unless the case
// must match).
static bool matchesCell(QStringView cell, const QString &text, int mode, bool matchCase)
{
    return matchCase ? matches(cell, text, mode) : matches(cell.toString().toUpper(), text, mode);
}

// Returns a display position, not a slot, or -1 when nothing matches or the search text is empty.
// Hidden rows are searched too. The starting row is included, so a search for the next hit passes
// the last result plus 1; past the last row that falls back to 0 and begins again at the top.
int LynxGrid::FindItem(const QString &SearchText, int SearchColumn, int SearchMode, bool MatchCase, int StartingRow) const
{
    if (m_lastRow == -1 || SearchText.isEmpty()) return -1;
    if (StartingRow < 0 || StartingRow > m_lastRow) StartingRow = 0;
    if (SearchColumn == -1) SearchColumn = m_searchColumn;
    if (SearchColumn < 0) return -1;
    checkCol(SearchColumn);
    // Folded once here, since matchesCell upper-cases only the cell and expects the text to be
    // ready.
    const QString text = MatchCase ? SearchText : SearchText.toUpper();
    for (int r = StartingRow; r <= m_lastRow; ++r) {
        if (matchesCell(rowAt(r).view(SearchColumn), text, SearchMode, MatchCase)) return r;
    }
    return -1;
}

// Hides the rows that do not match and never shows one again, so successive filters narrow the
// view until FilterOff is called. Rows above StartingRow keep their state. Unlike FindItem, a
// starting row out of range does nothing, and -1 does not stand for the default search column.
void LynxGrid::FilterOn(const QString &FilterText, int SearchColumn, int SearchMode, bool MatchCase, int StartingRow)
{
    if (m_lastRow == -1 || StartingRow < 0 || StartingRow > m_lastRow) return;
    checkCol(SearchColumn);
    EnableRedraw(false);
    const QString text = MatchCase ? FilterText : FilterText.toUpper();
    bool any = false;
    for (int r = StartingRow; r <= m_lastRow; ++r) {
        // Rows already hidden are passed over, so any becomes true only when this call hides a row
        // and the scroll bars are recalculated only then.
        if (!matchesCell(rowAt(r).view(SearchColumn), text, SearchMode, MatchCase) && rowAt(r).Visible) {
            rowAt(r).Visible = false;
            any = true;
        }
    }
    if (any) UpdateScrollBars();
    EnableRedraw(true);
    DrawGrid(m_paintEnabled);
}

// Shows every hidden row from StartingRow on, whatever hid it. A starting row out of range is
// moved to the nearest valid one, where FilterOn would give up.
void LynxGrid::FilterOff(int StartingRow)
{
    if (m_lastRow == -1) return;
    StartingRow = std::clamp(StartingRow, 0, m_lastRow);
    EnableRedraw(false);
    bool any = false;
    for (int r = StartingRow; r <= m_lastRow; ++r) {
        if (!rowAt(r).Visible) {
            rowAt(r).Visible = true;
            any = true;
        }
    }
    if (any) UpdateScrollBars();
    EnableRedraw(true);
    SetScrollValue(1, m_row);
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setSearchColumn(int v)
{
    // Stored without a check; FindItem tests the value when it falls back on it, and a negative
    // one makes the search return -1.
    m_searchColumn = v;
    notify("SearchColumn");
}

// ---------------------------------------------------------------------------
// CSV export

namespace {
// A spreadsheet program opening the file reads a field that begins with =,
// +, - or @ as a formula; party names and notes come from outside, so such a
// field (unless it is a plain number) is written with a leading apostrophe,
// which shows the text as it is.
QString csvField(QString t)
{
    // Fields are written without quotes, so a comma inside one would start a new column. This
    // comes before the number test: "-1,5" turns into "-1 5", is no longer a number and gets the
    // apostrophe, while "-12.5" stays as it is.
    t.replace(QLatin1Char(','), QLatin1Char(' '));
    if (t.isEmpty()) return t;
    const QChar c = t[0];
    if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')) {
        bool number = false;
        t.toDouble(&number);
        if (!number) t.prepend(QLatin1Char('\''));
    }
    return t;
}
}  // namespace

// Writes the caption if there is one, the column headings, one line per row and, when shown, the
// totals, which end without a line break. Columns follow the display order, and every field, the
// last included, is followed by a comma.
QString LynxGrid::ExportText(bool vbVisibleColsOnly, bool vbVisibleRowsOnly, bool vbBooleanAsText) const
{
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    if (!m_caption.isEmpty()) out += m_caption + crlf;
    auto colShown = [&](int ci) { return !vbVisibleColsOnly || m_cols[ci].Visible; };
    for (int p = 0; p < Cols(); ++p) {
        const int ci = m_colOrder[p];
        if (!colShown(ci)) continue;
        out += csvField(m_cols[ci].Caption) + QLatin1Char(',');
    }
    out += crlf;
    for (int r = 0; r <= m_lastRow; ++r) {
        const GridRow &row = rowAt(r);
        if (vbVisibleRowsOnly && !row.Visible) {
            // A hidden row still takes an empty line, so the lines keep matching the row positions
            // in the grid.
            out += crlf;
            continue;
        }
        for (int p = 0; p < Cols(); ++p) {
            const int ci = m_colOrder[p];
            if (!colShown(ci)) continue;
            QString t = row.text(ci);
            // Booleans become -1 or 0 only when the export is limited to visible columns and text
            // was not asked for; otherwise the cell's own text goes out.
            if (m_cols[ci].DataType == dtBoolean && vbVisibleColsOnly && !vbBooleanAsText) {
                const QString u = t.trimmed().toUpper();
                // "true" and "5" give -1, "False" and "0.0" give 0. Text that is neither, an empty
                // cell included, throws and ends the whole export.
                bool ok = false;
                const double d = u.toDouble(&ok);
                if (u == QLatin1String("TRUE") || (ok && d != 0)) t = QStringLiteral("-1");
                else if (u == QLatin1String("FALSE") || (ok && d == 0)) t = QStringLiteral("0");
                else throw LynxGridError(13, QStringLiteral("Type mismatch"));
            }
            out += csvField(t) + QLatin1Char(',');
        }
        out += crlf;
    }
    if (m_totalsLineShow) {
        for (int p = 0; p < Cols(); ++p) {
            const int ci = m_colOrder[p];
            if (!colShown(ci)) continue;
            out += TotalsCsvText(ci) + QLatin1Char(',');
        }
    }
    return out;
}

// Saves the export as a file on the desktop, replacing one of the same name, and offers to open
// it. An empty grid is reported before any file is touched. LynxGridError failures from building
// the text or from the file end in one message box and do not reach the caller.
void LynxGrid::ExportGrid(const QString &strGridName, bool vbVisibleColsOnly, bool vbVisibleRowsOnly, bool vbBooleanAsText)
{
    if (m_lastRow == -1) {
        MsgBox::Show(QStringLiteral("No grid rows to export."), MsgBox::vbOKOnly | MsgBox::vbInformation);
        return;
    }
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty()) MsgBox::Show(QStringLiteral("Unknown error"), MsgBox::vbOKOnly);
    // The grid name comes from the host; only its bare file name is used.
    QString name = QFileInfo(strGridName).fileName();
    name.remove(QLatin1Char('/'));
    // When no desktop folder is known, the export goes on in the root directory after the message.
    const QString path = QDir(desktop.isEmpty() ? QDir::rootPath() : desktop).filePath(name + QStringLiteral(".csv"));
    QFile file(path);
    try {
        if (QFile::exists(path) && !QFile::remove(path))
            throw LynxGridError(70, QStringLiteral("Permission denied"));
        const QString text = ExportText(vbVisibleColsOnly, vbVisibleRowsOnly, vbBooleanAsText);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw LynxGridError(75, QStringLiteral("Path/File access error"));
        // Latin-1 takes one byte per character and cannot hold characters beyond U+00FF.
        auto enc = QStringEncoder(QStringConverter::Latin1);
        const QByteArray bytes = enc.encode(text);
        if (file.write(bytes) != bytes.size()) throw LynxGridError(61, QStringLiteral("Disk full"));
        file.close();
    } catch (const LynxGridError &e) {
        // The error may come before the file was opened, for example from ExportText, so the close
        // is conditional.
        if (file.isOpen()) file.close();
        MsgBox::Show(QStringLiteral("Error# %1\r\n%2").arg(e.number()).arg(QString::fromStdString(e.what())),
                     MsgBox::vbOKOnly | MsgBox::vbCritical, QStringLiteral("LynxGrid.Export"));
        return;
    }
    const int answer = MsgBox::Show(QStringLiteral("File ") + name + QStringLiteral(".csv") +
                                        QStringLiteral(" was saved to your desktop.") + QStringLiteral("\r\n") +
                                        QStringLiteral("Do you want to open it?"),
                                    MsgBox::vbYesNo | MsgBox::vbQuestion);
    if (answer == MsgBox::vbYes) {
        if (!UrlOpener::Open(path))
            MsgBox::Show(QStringLiteral("Unable to open target file."), MsgBox::vbOKOnly | MsgBox::vbInformation);
    }
}

// ---------------------------------------------------------------------------
// saved column layouts

void LynxGrid::setLayoutSettingsFile(const QString &iniPath) { g_layoutFile = iniPath; }

// Stores each width under W and the column's index, not its display position, so widths stay with
// their columns when the order changes. Seven significant digits are written.
void LynxGrid::ColWidthsSave(const QString &UniqueGridName)
{
    if (m_cols.empty()) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    auto s = layoutSettings();
    s->beginGroup(UniqueGridName);
    for (int i = 0; i < Cols(); ++i) s->setValue(QStringLiteral("W%1").arg(i), QString::number(m_cols[i].Width, 'g', 7));
    s->endGroup();
    // Writes the values out now, rather than when the settings object gets round to it.
    s->sync();
}

void LynxGrid::ColWidthsLoad(const QString &UniqueGridName)
{
    if (m_cols.empty()) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    auto s = layoutSettings();
    s->beginGroup(UniqueGridName);
    for (int i = 0; i < Cols(); ++i) {
        // A column of no width stays so, whatever a stored layout holds.
        if (m_cols[i].NoWidth) continue;
        // A column without a stored entry falls back on its present width in the same text form,
        // so both cases go through the same conversion.
        const QString v = s->value(QStringLiteral("W%1").arg(i), QString::number(m_cols[i].Width, 'g', 7)).toString();
        setColWidth(i, float(rVal(v)));
    }
    s->endGroup();
}

// Writes one entry per display position holding the column index shown there. Count is the highest
// position, not the number of columns: four columns give a Count of 3 and the entries 0 to 3.
// ColOrderLoad depends on this.
void LynxGrid::ColOrderSave(const QString &UniqueGridName)
{
    if (m_cols.empty()) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    const int n = Cols() - 1;
    auto s = layoutSettings();
    s->beginGroup(UniqueGridName);
    s->setValue(QStringLiteral("Count"), QString::number(n));
    for (int p = 0; p <= n; ++p) s->setValue(QString::number(p), QString::number(m_colOrder[p]));
    s->endGroup();
    s->sync();
}

void LynxGrid::ColOrderLoad(const QString &UniqueGridName)
{
    auto s = layoutSettings();
    s->beginGroup(UniqueGridName);
    const int count = roundEven(rVal(s->value(QStringLiteral("Count"), QString()).toString()));
    if (m_cols.empty()) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    const int n = Cols() - 1;
    // A layout saved with another number of columns is ignored and the present order stays.
    if (count != n) return;
    std::vector<int> order(size_t(n) + 1);
    for (int p = 0; p <= n; ++p)
        order[p] = roundEven(rVal(s->value(QString::number(p), QString::number(p)).toString()));
    s->endGroup();
    // A stored order that is not a permutation of the columns (edited by
    // hand, or from another version of the screen) is not applied.
    std::vector<int> check = order;
    // A permutation of the columns sorts to 0, 1, 2 and so on. A stored 2, 0, 1 passes; 0, 0, 2
    // fails at position 1, where it would show one column twice and lose another.
    std::sort(check.begin(), check.end());
    for (int p = 0; p <= n; ++p)
        if (check[p] != p) return;
    m_colOrder = order;
    RequestRedraw();
    emit ColumnOrderChanged(0, 0);
}

// Puts the columns back in index order. The name is not used and the stored layout is not touched,
// so a later ColOrderLoad can still bring the saved order back. A single column has no other order
// and returns at once.
void LynxGrid::ColOrderRestore(const QString &)
{
    if (m_cols.empty()) throw LynxGridError(9, QStringLiteral("Subscript out of range"));
    const int n = Cols() - 1;
    if (n == 0) return;
    for (int p = 0; p <= n; ++p) m_colOrder[p] = p;
    RowColSet(-1, m_rememberedCol);
    RequestRedraw();
    emit ColumnOrderChanged(0, 0);
}

// ---------------------------------------------------------------------------
// design-time properties

void LynxGrid::setBorderStyle(int v)
{
    m_borderStyle = v;
    setFrameShape(v == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
    notify("BorderStyle");
}

void LynxGrid::setCaption(const QString &v)
{
    m_caption = v;
    notify("Caption");
    // The metrics are recalculated before the redraw is requested, so the drawing does not use
    // those of the old caption.
    CalcMetrics();
    RequestRedraw();
}

void LynxGrid::setCaptionAlignment(int v) { m_captionAlignment = v; notify("CaptionAlignment"); RequestRedraw(); }
void LynxGrid::setDisplayEllipsis(bool v) { m_displayEllipsis = v; notify("DisplayEllipsis"); RequestRedraw(); }

void LynxGrid::setGridFont(const QFont &f)
{
    m_font = f;
    notify("Font");
    CalcMetrics();
    // An existing editor takes over only the size and keeps its own family and style. A font sized
    // in pixels reports a point size of -1, and then the editor's size stays too.
    if (m_txtEdit) {
        QFont ef = m_txtEdit->font();
        ef.setPointSizeF(f.pointSizeF() > 0 ? f.pointSizeF() : ef.pointSizeF());
        m_txtEdit->setFont(ef);
    }
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setFontHeader(const QFont &f)
{
    m_fontHeader = f;
    notify("FontHeader");
    CalcMetrics();
    DrawGrid(m_paintEnabled);
}

namespace {
struct PropDef {
    const char *name;
    QVariant writeDefault;
};
}  // namespace

// Gives a grid its starting values before any stored settings are read. Two differ from what
// ReadProperties assumes for a missing entry: AllowColumnResizing is true here and false there,
// ShowRowNumbersVary false here and true there.
void LynxGrid::InitProperties()
{
    m_font = m_fontHeader = QWidget::font();
    m_applySelectionToImages = false;
    // In OLE colours a top byte of 0x80 marks the index of a system colour; values without it,
    // such as 0xC0C0C0 below, are fixed colours in blue, green, red order.
    m_backColor = 0x80000005;
    m_backColorBkg = 0x8000000C;
    m_backColorEdit = 0x80000018;
    m_backColorSel = 0x8000000D;
    m_foreColor = 0x80000008;
    m_foreColorEdit = 0x80000017;
    m_foreColorHdr = 0x80000008;
    m_foreColorSel = 0x8000000E;
    m_backColorEvenRows = 0xEDEBE0;
    m_backColorEvenRowsEnabled = true;
    m_themeFrom = TranslateColor(0x404080);
    m_themeTo = TranslateColor(0xC0E0FF);
    m_gridColor = 0xC0C0C0;
    m_progressBarColor = 0x8080FF;
    m_alphaBlendSelection = false;
    m_borderStyle = 1;
    m_displayEllipsis = true;
    m_focusRectMode = 0;
    m_focusRectColor = 0xFFFF;
    m_focusRectStyle = 1;
    m_gridLines = 1;
    m_gridLineWidth = 1;
    m_themeColor = 6;
    m_themeStyle = 2;
    m_columnHeaders = true;
    m_centerRowImage = true;
    m_scrollBars = 2;
    m_minVerticalOffset = 2;
    m_columnHeaderLines = 1;
    m_caption.clear();
    m_captionAlignment = 5;
    m_columnHeaderSmall = false;
    m_scrollBarStyle = 0;
    m_totalsLineShow = false;
    m_keepTextForecolor = false;
    m_showRowNumbers = false;
    m_showRowNumbersVary = false;
    m_allowColumnResizing = true;
    m_allowRowResizing = m_allowWordWrap = m_rowCheckBoxes = false;
    m_allowColumnSwap = m_allowColumnDrag = m_allowColumnSort = false;
    m_allowEdit = m_allowDelete = m_allowInsert = false;
    m_editTrigger = 52;
    m_editMove = 0;
    m_focusRowHighlight = true;
    m_focusRowHighlightStyle = 0;
    m_focusRectHide = false;
    m_allowColumnHover = true;
    m_multiSelect = 0;
    m_scrollTrack = true;
    m_autoToolTips = true;
    m_freezeAtCol = -1;
    m_cacheIncrement = 10;
    m_keyInputEnabled = true;
    m_maxLineCount = 0;
    m_minRowHeight = 0;
    m_scaleUnits = 1;
    m_searchColumn = 0;
    m_paintEnabled = m_redraw = false;
    m_defaultRowHeight = 0;
    ApplyThemeColor();
    // Assigns the same value again, but through the setter, because the member alone would not
    // change the widget's frame.
    setBorderStyle(m_borderStyle);
}

// Loads every stored property, with a default for each missing one, and then brings the widget in
// line: enabled state, frame, theme colours, cleared contents and metrics. The fields come first
// because those steps work on the new values. They are set directly, so no change notices are sent
// from here for them.
void LynxGrid::ReadProperties(GridPropertyBag &bag)
{
    auto rb = [&](const char *n, bool d) { return bag.ReadProperty(QString::fromLatin1(n), d).toBool(); };
    auto ri = [&](const char *n, int d) { return bag.ReadProperty(QString::fromLatin1(n), d).toInt(); };
    // Colours travel as 64-bit numbers because a system colour such as 0x80000005 is 2147483653,
    // above the largest signed 32-bit value.
    auto rc = [&](const char *n, OleColor d) { return OleColor(bag.ReadProperty(QString::fromLatin1(n), qint64(d)).toLongLong()); };
    const QFont ambient = QWidget::font();
    QVariant fv = bag.ReadProperty(QStringLiteral("Font"), ambient);
    m_font = fv.value<QFont>();
    // The header font falls back on the grid font just read, so the two reads must stay in this
    // order.
    QVariant fh = bag.ReadProperty(QStringLiteral("FontHeader"), m_font);
    m_fontHeader = fh.value<QFont>();
    m_applySelectionToImages = rb("ApplySelectionToImages", false);
    m_backColor = rc("BackColor", 0x80000005);
    m_backColorBkg = rc("BackColorBkg", 0x8000000C);
    m_backColorEdit = rc("BackColorEdit", 0x80000018);
    m_backColorSel = rc("BackColorSel", 0x8000000D);
    m_foreColor = rc("ForeColor", 0x80000008);
    m_foreColorEdit = rc("ForeColorEdit", 0x80000017);
    m_foreColorHdr = rc("ForeColorHdr", 0x80000008);
    m_foreColorSel = rc("ForeColorSel", 0x8000000E);
    m_backColorEvenRows = rc("BackColorEvenRows", 0xEDEBE0);
    m_backColorEvenRowsEnabled = rb("BackColorEvenRowsEnabled", true);
    m_themeFrom = rc("CustomColorFrom", TranslateColor(0x404080));
    m_themeTo = rc("CustomColorTo", TranslateColor(0xC0E0FF));
    m_gridColor = rc("GridColor", 0xC0C0C0);
    m_progressBarColor = rc("ProgressBarColor", 0x8080FF);
    m_alphaBlendSelection = rb("AlphaBlendSelection", false);
    m_borderStyle = ri("BorderStyle", 1);
    m_displayEllipsis = rb("DisplayEllipsis", true);
    m_focusRectMode = ri("FocusRectMode", 0);
    m_focusRectColor = rc("FocusRectColor", 0xFFFF);
    m_focusRectStyle = ri("FocusRectStyle", 1);
    // The absolute value makes a stored -1 count as 1; MultiSelect is read in the same way.
    m_gridLines = std::abs(ri("GridLines", 1));
    m_gridLineWidth = ri("GridLineWidth", 1);
    m_themeColor = ri("ThemeColor", 6);
    m_themeStyle = ri("ThemeStyle", 2);
    m_columnHeaders = rb("ShowColumnHeaders", true);
    m_centerRowImage = rb("CenterRowImage", true);
    m_scrollBars = ri("ScrollBars", 2);
    m_minVerticalOffset = ri("MinVerticalOffset", 2);
    m_columnHeaderLines = qint16(ri("ColumnHeaderLines", 1));
    m_caption = bag.ReadProperty(QStringLiteral("Caption"), QString()).toString();
    m_captionAlignment = ri("CaptionAlignment", 5);
    m_appearance = ri("Appearance", 1);
    m_columnHeaderSmall = rb("ColumnHeaderSmall", false);
    m_scrollBarStyle = ri("ScrollBarStyle", 0);
    m_totalsLineShow = rb("TotalsLineShow", false);
    m_keepTextForecolor = rb("FocusRowHighlightKeepTextForecolor", false);
    m_showRowNumbers = rb("ShowRowNumbers", false);
    m_showRowNumbersVary = rb("ShowRowNumbersVary", true);
    m_allowColumnResizing = rb("AllowColumnResizing", false);
    m_allowRowResizing = rb("AllowRowResizing", false);
    m_allowWordWrap = rb("AllowWordWrap", false);
    m_rowCheckBoxes = rb("Checkboxes", false);
    m_allowColumnSwap = rb("ColumnSwap", false);
    m_allowColumnDrag = rb("ColumnDrag", false);
    m_allowColumnSort = rb("ColumnSort", false);
    m_allowEdit = rb("Editable", false);
    m_allowDelete = rb("AllowDelete", false);
    m_allowInsert = rb("AllowInsert", false);
    m_editTrigger = ri("EditTrigger", 52);
    m_editMove = ri("EditMove", 0);
    m_focusRowHighlight = rb("FullRowSelect", true);
    m_focusRowHighlightStyle = ri("FocusRowHighlightStyle", 0);
    m_focusRectHide = rb("HideSelection", false);
    m_allowColumnHover = rb("HotHeaderTracking", true);
    m_multiSelect = std::abs(ri("MultiSelect", 0));
    m_scrollTrack = rb("ScrollTrack", true);
    m_autoToolTips = rb("AutoToolTips", true);
    const bool enabled = rb("Enabled", true);
    m_freezeAtCol = ri("FreezeAtCol", -1);
    m_cacheIncrement = ri("CacheIncrement", 10);
    // Reads the same entry as the widget's enabled state above, so after loading both have the
    // same value.
    m_keyInputEnabled = rb("Enabled", true);
    m_maxLineCount = ri("MaxLineCount", 0);
    m_minRowHeight = ri("MinRowHeight", 0);
    m_scaleUnits = ri("ScaleUnits", 1);
    m_searchColumn = ri("SearchColumn", 0);
    QWidget::setEnabled(enabled);
    setFrameShadow(m_appearance == 0 ? QFrame::Plain : QFrame::Sunken);
    ApplyThemeColor();
    setFrameShape(m_borderStyle == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
    Clear();
    CalcMetrics();
    // Run mode: the scroll bars take the grid's ranges from now on.
    m_scrollAttached = true;
    for (int bar = 0; bar < 2; ++bar) {
        m_sbPage[bar] = 5;
        m_sbMax[bar] = 5;
        m_sbMin[bar] = 0;
        m_sbPos[bar] = 0;
    }
    SetScrollMin(1, 0);
    SetScrollMin(0, 0);
}

// Hands the bag each value together with its default. The names are the stored ones and often
// differ from the members, as with Editable for m_allowEdit; changing one here but not in
// ReadProperties would cut the grid off from settings already saved.
void LynxGrid::WriteProperties(GridPropertyBag &bag) const
{
    auto w = [&](const char *n, const QVariant &v, const QVariant &d) { bag.WriteProperty(QString::fromLatin1(n), v, d); };
    // Widened to 64 bits to match how ReadProperties takes colours back.
    auto wc = [&](const char *n, OleColor v, OleColor d) { w(n, qint64(v), qint64(d)); };
    const QFont ambient = QWidget::font();
    w("Font", m_font, ambient);
    w("FontHeader", m_fontHeader, ambient);
    w("ApplySelectionToImages", m_applySelectionToImages, false);
    wc("BackColor", m_backColor, 0x80000005);
    wc("BackColorBkg", m_backColorBkg, 0x8000000C);
    wc("BackColorEdit", m_backColorEdit, 0x80000018);
    wc("BackColorSel", m_backColorSel, 0x8000000D);
    wc("ForeColor", m_foreColor, 0x80000008);
    wc("ForeColorEdit", m_foreColorEdit, 0x80000017);
    wc("ForeColorHdr", m_foreColorHdr, 0x80000008);
    wc("ForeColorSel", m_foreColorSel, 0x8000000E);
    wc("BackColorEvenRows", m_backColorEvenRows, 0xEDEBE0);
    w("BackColorEvenRowsEnabled", m_backColorEvenRowsEnabled, true);
    wc("CustomColorFrom", m_themeFrom, 0x404080);
    wc("CustomColorTo", m_themeTo, 0xC0E0FF);
    wc("GridColor", m_gridColor, 0xC0C0C0);
    wc("ProgressBarColor", m_progressBarColor, 0x8080FF);
    w("AlphaBlendSelection", m_alphaBlendSelection, false);
    w("BorderStyle", m_borderStyle, 1);
    w("DisplayEllipsis", m_displayEllipsis, true);
    w("FocusRectMode", m_focusRectMode, 0);
    wc("FocusRectColor", m_focusRectColor, 0xFFFF);
    w("FocusRectStyle", m_focusRectStyle, 1);
    w("GridLines", m_gridLines, 1);
    w("GridLineWidth", m_gridLineWidth, 1);
    w("ThemeColor", m_themeColor, 6);
    w("ThemeStyle", m_themeStyle, 2);
    w("ShowColumnHeaders", m_columnHeaders, true);
    w("CenterRowImage", m_centerRowImage, true);
    w("ScrollBars", m_scrollBars, 2);
    w("MinVerticalOffset", m_minVerticalOffset, 2);
    w("ColumnHeaderLines", m_columnHeaderLines, 1);
    w("Caption", m_caption, QString());
    w("CaptionAlignment", m_captionAlignment, 5);
    w("Appearance", m_appearance, 1);
    // An empty QVariant as the default equals neither true nor false, so a bag that skips values
    // equal to their default would still write this one.
    w("ColumnHeaderSmall", m_columnHeaderSmall, QVariant());
    w("ScrollBarStyle", m_scrollBarStyle, 0);
    w("TotalsLineShow", m_totalsLineShow, QVariant());
    w("FocusRowHighlightKeepTextForecolor", m_keepTextForecolor, QVariant());
    w("ShowRowNumbers", m_showRowNumbers, QVariant());
    w("ShowRowNumbersVary", m_showRowNumbersVary, QVariant());
    w("AllowColumnResizing", m_allowColumnResizing, false);
    w("AllowRowResizing", m_allowRowResizing, false);
    w("AllowWordWrap", m_allowWordWrap, false);
    w("Checkboxes", m_rowCheckBoxes, false);
    w("ColumnSwap", m_allowColumnSwap, false);
    w("ColumnDrag", m_allowColumnDrag, false);
    w("ColumnSort", m_allowColumnSort, false);
    w("Editable", m_allowEdit, false);
    w("AllowDelete", m_allowDelete, false);
    w("AllowInsert", m_allowInsert, false);
    w("EditTrigger", m_editTrigger, 52);
    w("EditMove", m_editMove, 0);
    w("FullRowSelect", m_focusRowHighlight, true);
    w("FocusRowHighlightStyle", m_focusRowHighlightStyle, 0);
    w("HideSelection", m_focusRectHide, false);
    w("HotHeaderTracking", m_allowColumnHover, true);
    w("MultiSelect", m_multiSelect, 0);
    w("ScrollTrack", m_scrollTrack, true);
    w("AutoToolTips", m_autoToolTips, true);
    w("Enabled", isEnabled(), true);
    w("FreezeAtCol", m_freezeAtCol, -1);
    w("CacheIncrement", m_cacheIncrement, 10);
    // The second "Enabled" holds whether typed characters are taken; the
    // bag keeps the last write of a name.
    w("Enabled", m_keyInputEnabled, true);
    w("MaxLineCount", m_maxLineCount, 0);
    w("MinRowHeight", m_minRowHeight, 0);
    w("ScaleUnits", m_scaleUnits, 1);
    w("SearchColumn", m_searchColumn, 0);
}

// ---------------------------------------------------------------------------
// the grid's own image list

GridImageList::GridImageList(int imageWidth, int imageHeight) : m_width(imageWidth), m_height(imageHeight) {}

// Returns the new image's number, counted from 1. Pictures of another size are stretched to the
// list's size without keeping their proportions. The image and its key are appended together
// because the two lists are matched by position; a key may occur twice, and IndexOfKey then finds
// the first.
int GridImageList::Add(const QPixmap &picture, const QString &key)
{
    m_images.push_back(picture.size() == QSize(m_width, m_height)
                           ? picture
                           : picture.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_keys.append(key);
    return Count();
}

// Both lists are emptied together to keep them matched; the image size stays.
void GridImageList::Clear()
{
    m_images.clear();
    m_keys.clear();
}

// Returns 0 for no image, which is free because numbering starts at 1: a key at list position 0
// gives 1. An empty key is not looked up, so images added without a key cannot be found this way.
int GridImageList::IndexOfKey(const QString &key) const
{
    if (key.isEmpty()) return 0;
    const int i = int(m_keys.indexOf(key));
    return i < 0 ? 0 : i + 1;
}

// Throws for an unknown number, whereas Draw quietly paints nothing.
QString GridImageList::Key(int index) const
{
    if (!Has(index)) throw std::out_of_range("image number");
    return m_keys[index - 1];
}

void GridImageList::Draw(QPainter &painter, int index, int x, int y, int style) const
{
    if (!Has(index)) return;
    painter.drawPixmap(x, y, m_images[size_t(index) - 1]);
    // Style 2 lays the highlight colour over the image at alpha 110 of 255, about 43 percent, so
    // the picture still shows through. SourceAtop keeps the target's own transparency, so fully
    // transparent spots stay clear. The save and restore keep the mode from affecting later
    // painting.
    if (style == 2) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor tint = QPalette().color(QPalette::Highlight);
        tint.setAlpha(110);
        painter.fillRect(QRect(x, y, m_width, m_height), tint);
        painter.restore();
    }
}
