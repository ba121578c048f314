// The grid's input: the current cell and the selection, keys, the cell
// editor, mouse presses, releases and moves, hit testing, tooltips and the
// window-level notices (focus, wheel, enter and leave, style changes).
#include "ui/grid/LynxGrid.h"

#include "ui/grid/GridImageList.h"
#include "ui/grid/LynxGridDetail.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <cmath>

namespace {
using namespace LynxGridDetail;

// Turns a Qt key into the number HandleKeyDown switches on: named keys by table, F keys, letters
// and digits by offset, punctuation by a second table, and the rest by their low 16 bits. Both
// keyPressEvent and eventFilter go through it, so the grid and its open edit box see the same
// codes. HandleKeyDown sets the code to 0 to say that it used the key.
int vbKeyCode(const QKeyEvent *e)
{
    const int k = e->key();
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    // Qt numbers these three runs without gaps, so an offset is enough: F2 gives 112 + 1 = 113,
    // which HandleKeyDown takes as the edit key, and C gives 65 + 2 = 67. Letters and digits must
    // be dealt with before the punctuation table, which maps shifted characters back onto the
    // digit codes.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
    // A character's key has the code of the key that types it. Qt names a
    // character's key by the character, and the ASCII punctuation sits where
    // the grid's moving keys are ('-' is 45, Insert; '.' Delete; '(' Down;
    // '%' Left): a minus typed into a cell would insert a row instead.
    const bool pad = e->modifiers() & Qt::KeypadModifier;
    // The pairs follow a US keyboard: '(' is typed with the 9 key and gives 57, the code Key_9
    // gives above. The keypad flag splits keys that exist twice, so '-' is 109 from the keypad and
    // 189 from the main block; neither collides with 45.
    switch (k) {
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return pad ? 106 : 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_Plus: return pad ? 107 : 187;
    case Qt::Key_Minus: return pad ? 109 : 189;
    case Qt::Key_Period: return pad ? 110 : 190;
    case Qt::Key_Slash: return pad ? 111 : 191;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: break;
    }
    return k & 0xFFFF;
}

// Packs the modifiers into bits that may be combined: 1 for Shift, 2 for Ctrl, 4 for Alt, so
// Ctrl+Shift is 3. The handlers test them with & 1 and & 2, and HandleMove compares the whole
// value with 0 to require that none is held.
int shiftBits(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

// The values are bits as well: 1 left, 2 right, 4 middle. Other buttons give 0, which HandlePress
// treats in the same branch as right and middle, since it singles out 1 alone.
int vbButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}
}  // namespace

// ---------------------------------------------------------------------------
// current cell and selection members

void LynxGrid::setRow(int vRow) { RowColSet(vRow, -1); }

// m_currentColPos is a place in the display order, while callers want the column's index, which
// stays the same when columns are dragged. With the order {2, 0, 1} and position 0 this answers 2.
// No columns gives 0; columns without a current one give -1.
int LynxGrid::Col() const
{
    if (m_cols.empty()) return 0;
    if (m_currentColPos == -1) return -1;
    return m_colOrder[m_currentColPos];
}

void LynxGrid::setCol(int vCol)
{
    RowColSet(-1, vCol);
    DrawGrid(m_paintEnabled);
}

// lNewCol is a column index; every caller inside the grid passes one too.
void LynxGrid::RowColSet(int lNewRow, int lNewCol)
{
    // Moves the current cell and the selection to a row and a column index, where -1 means that
    // the argument was not given. The column is taken over and scrolled to before the row is
    // checked, so a valid column stays set even if the row is then refused. A hidden or
    // out-of-range column stops the row move too. Standard exceptions end here and do not reach
    // the caller.
    try {
        bool colOK = true;
        int p = -1;
        if (lNewCol != -1) {
            colOK = false;
            if (lNewCol >= 0 && lNewCol < Cols() && m_cols[lNewCol].Visible) {
                m_currentColPos = std::min(ColumnPosition(lNewCol), Cols() - 1);
                SetScrollValue(0, m_currentColPos);
                colOK = true;
                p = m_currentColPos;
            }
        }
        // FixRef gets the row in a variable it can fill in; a request of -1 gets past the row < 0
        // test below only if it has done so. An empty grid, with m_lastRow at -1, leaves by one of
        // these two returns before rowAt is used.
        int row = lNewRow, dummy = -1;
        if (!FixRef(row, dummy) && m_lastRow < 0) return;
        if (m_lastRow < 0) return;
        if (row < 0 || row > m_lastRow || !rowAt(row).Visible || !colOK) return;
        bool changed = false;
        // The old selection is cleared when the row really changes, so naming the current row
        // again keeps several selected rows as they are. The answer is kept in changed, because
        // clearing rows needs a redraw even when the cell itself turns out not to move.
        if (row != m_row) {
            int a = -1, b = -1;
            changed = SelectRowRange(false, a, b);
        }
        SetCurrentCell(row, p, false, true);
        if (!(rowAt(row).Flags & kRowSelected)) {
            rowAt(row).Flags |= kRowSelected;
            emit SelectionChanged();
            changed = true;
        }
        if (SetCurrentCell(row, p, true, true) || changed) {
            m_row = row;
            // Scrolling is limited to rows outside the visible range; a row already in view is
            // made current without the list jumping under the user.
            if (row < m_rowFirstVisible || row > m_rowLastVisible) SetScrollValue(1, row);
            DrawGrid(m_paintEnabled);
        }
    } catch (const std::exception &) {
    }
}

void LynxGrid::setMultiSelect(int vNewValue)
{
    m_multiSelect = vNewValue;
    notify("MultiSelect");
    // Mode 0 allows one selected row, so a selection of several must not outlive the change. It is
    // cleared first and RowColSet then marks the current row again; the other way round the
    // clearing would take that mark away too.
    if (vNewValue == 0) {
        int a = -1, b = -1;
        SelectRowRange(false, a, b);
        RowColSet(-1, -1);
        RequestRedraw();
    }
}

// Counts the flags afresh at each call, so there is no counter to keep in step with the many
// places that set kRowSelected. The cost grows with the number of rows; an empty grid gives 0.
int LynxGrid::SelectedCount() const
{
    int n = 0;
    for (int s = 0; s <= m_lastRow; ++s)
        if (m_rows[s].Flags & kRowSelected) ++n;
    return n;
}

void LynxGrid::SelectedClearAll()
{
    int a = 0, b = m_lastRow;
    if (m_lastRow >= 0) SelectRowRange(false, a, b);
}

void LynxGrid::RowUnSelect()
{
    if (m_lastRow < 1) return;
    int a = -1, b = -1;
    SelectRowRange(false, a, b);
    DrawGrid(m_paintEnabled);
}

// In single mode this removes the current row, whatever its selection flag; in the other modes it
// removes the flagged rows. Between EnableRedraw(false) and EnableRedraw(true) there must be no
// return, or drawing would stay switched off.
void LynxGrid::DeleteSelected()
{
    if (m_multiSelect == 0) {
        if (m_lastRow >= 0 && m_row >= 0) RemoveRow(-1);
        return;
    }
    if (m_lastRow < 0) return;
    EnableRedraw(false);
    int p = 0;
    // The index stays put after a removal, because the next row has moved into its place, and
    // m_lastRow is read again on each pass. With rows 0 to 3 and rows 1 and 2 selected, p is 1 for
    // both removals and then meets the former row 3. Stepping on after a removal would skip the
    // second of two neighbouring rows.
    while (p <= m_lastRow) {
        if (rowAt(p).Flags & kRowSelected) RemoveRow(p);
        else ++p;
    }
    RowColSet(0, -1);
    EnableRedraw(true);
    DrawGrid(m_paintEnabled);
}

void LynxGrid::setAllowDelete(bool v) { m_allowDelete = v; notify("AllowDelete"); }
void LynxGrid::setAllowInsert(bool v) { m_allowInsert = v; notify("AllowInsert"); }

// ---------------------------------------------------------------------------
// keyboard

int LynxGrid::NextUnlockedRow(bool bUp) const
{
    // Starts from the next selectable row in the asked direction and steps past locked ones. With
    // row 4 current and row 5 locked, going down gives 6. Running off an end answers with row 0 or
    // m_lastRow instead of -1.
    int r = bUp ? PrevSelectableRow(1, 0) : NextSelectableRow(1, 0);
    while (r >= 0 && r <= m_lastRow && (rowAt(r).Flags & kRowLocked)) {
        r += bUp ? -1 : 1;
        if (r < 0) return 0;
        if (r > m_lastRow) return m_lastRow;
    }
    return r;
}

// Adds up row heights from fromRow upwards, starting with the header's height, and answers with
// the first row that no longer fits. With a header of 20, rows of 20 and a client height of 100,
// starting at row 10 the sum reaches 100 at row 7 and 120 at row 6, so 6 becomes the new top row.
// Hidden rows take no space. If everything fits the result is -1, which the Page Up case turns
// into 0.
int LynxGrid::PageUpRow(int fromRow) const
{
    int sum = m_headerHeight;
    for (int r = std::min(fromRow, m_lastRow); r >= 0; --r) {
        if (!rowAt(r).Visible) continue;
        sum += rowAt(r).Height;
        if (sum > clientSize().height()) return r;
    }
    return -1;
}

// Each case decides what its key does and, where it moves, notes a target row in t and a target
// column position in c; the block after the switch then makes the move once for all of them.
// KeyCode comes back as 0 when the grid used the key, which eventFilter reads to keep it from the
// edit box. A key that is not consumed gets no move and no redraw from that block.
void LynxGrid::HandleKeyDown(int &KeyCode, int Shift)
{
    hideToolTip();
    m_rowMoveBlocked = m_colMoveBlocked = false;
    m_lastShift = Shift;
    // Held off until the EnableRedraw(true) after the switch, so several changes lead to one
    // repaint. For that reason the cases leave with break; a return from inside the switch would
    // leave the grid unpainted from then on.
    EnableRedraw(false);
    // Both start as the current place, so a case that leaves them alone asks for no move. t is a
    // row index, but c is a display position and not a column index.
    int t = m_row, c = m_currentColPos;
    bool clearSel = true, repaint = false;
    const int k = KeyCode;
    const bool shift = Shift & 1, ctrl = Shift & 2;
    auto consume = [&] { KeyCode = 0; };
    switch (k) {
    case 13:
    case 27:
        m_lastKeyCode = k;
        clearSel = false;
        // With trigger bit 32 HandleKeyPress does the opening, committing and discarding when the
        // same key arrives there as character 13 or 27. Acting here as well would handle one
        // keystroke twice, so the key is merely consumed.
        if (m_editTrigger & 32) {
            consume();
        } else if (k == 27) {
            DiscardEdit();
            consume();
        } else if (EditOrCommit(false)) {
            consume();
        }
        break;
    case 45:
        m_lastKeyCode = 45;
        consume();
        if (m_allowInsert && !m_editPending) {
            bool cancel = false;
            emit BeforeInsert(m_row, cancel);
            if (!cancel) {
                if (m_row == -1) m_row = 0;
                const int at = AddItem(QString(), m_row, false, true, false, true, 0);
                // Makes RowColSet see a move. If the current row was 4 and AddItem returns 4,
                // m_row becomes 5; RowColSet(4, -1) then finds a different row, clears the old
                // selection and marks the new row. t is set again afterwards, so that the block
                // after the switch does not go back to the old row.
                m_row = m_row + 1;
                RowColSet(at, -1);
                emit AfterInsert(m_row);
                repaint = true;
                t = m_row;
            }
        }
        break;
    case 46:
        // While a cell is being edited the key is not consumed, so the edit box gets it and
        // deletes a character. Otherwise it is consumed even if the host cancels or there is no
        // row to act on.
        if (m_allowDelete && !m_editPending) {
            consume();
            if (m_lastRow >= 0 && m_row >= 0) {
                bool cancel = false;
                // Focus mode 2 has a current cell, so Delete empties that cell; in the other modes
                // it removes the whole row. Boolean and locked columns are left alone in the first
                // case.
                if (m_focusRectMode == 2) {
                    if (m_currentColPos >= 0) {
                        const int col = m_colOrder[m_currentColPos];
                        if (m_cols[col].DataType != dtBoolean && !m_cols[col].Locked) {
                            // Both signals share one cancel flag, so a host can refuse the
                            // clearing in either handler.
                            emit BeforeEdit(m_row, col, cancel);
                            emit BeforeDelete(m_row, cancel);
                            if (!cancel) {
                                QString &text = rowAt(m_row).textRef(col);
                                // The column total is kept by differences and not summed anew, so
                                // the old number must be taken off before the text is cleared.
                                // With a total of 100 and a cell of 12.5 the total becomes 87.5.
                                m_colTotals[col] -= rVal(text);
                                text.clear();
                                // A cleared cell is a change the host must see, like a write.
                                MarkCellChanged(m_row, col, true);
                                QString nv;
                                bool c2 = false;
                                emit AfterEdit(m_row, col, nv, c2);
                                emit AfterDelete();
                                repaint = true;
                            }
                        }
                    }
                } else {
                    emit BeforeDelete(m_row, cancel);
                    if (!cancel) {
                        RemoveRow(-1);
                        emit AfterDelete();
                        repaint = true;
                    }
                }
                // Removing the last row leaves t one past the end: deleting row 4 of rows 0 to 4
                // makes m_lastRow 3 while t is still 4. The value -1 then stands for no target
                // row, and the selection step below is skipped.
                if (t > m_lastRow) t = -1;
            }
        }
        break;
    case 113:
        // Remembered as the sign that the user wants to work inside the text. The Left and Right
        // cases look for 113 and then leave the arrows to the edit box even at the ends of the
        // text.
        m_lastKeyCode = 113;
        clearSel = false;
        if ((m_editTrigger & 4) && EditOrCommit(false)) consume();
        break;
    case 32:
        clearSel = false;
        // Space has several meanings, tried in this order: the row's check box, a click on a cell
        // under the hand pointer, a button cell, and a yes/no cell. The first that applies takes
        // the key, so with row check boxes on it does not toggle a boolean cell.
        if (m_rowCheckBoxes) {
            if (m_row >= 0 && m_row <= m_lastRow) {
                m_typeAheadBlocked = true;
                repaint = true;
                rowAt(m_row).Flags ^= kRowChecked;
                emit RowCheckChanged(m_row);
                consume();
            }
        } else if (m_mousePointer == 99) {
            int s = m_lastShift;
            emit CellHandClick(m_mouseRow, Col(), s);
            m_lastShift = s;
        } else if (m_row >= 0 && m_currentColPos >= 0 && m_lastRow >= 0) {
            const int col = m_colOrder[m_currentColPos];
            if (m_cols[col].DataType == dtButton) {
                emit CellButtonClick(m_row, col);
            } else if (CanEdit() && m_cols[col].DataType == dtBoolean) {
                repaint = true;
                bool cancel = false;
                emit BeforeEdit(m_row, col, cancel);
                if (!cancel) {
                    GridCell &cell = cellAt(m_row, col);
                    // The state is held twice, as bit 2 of the cell's flags and as the text True
                    // or False. Both are written together here and in HandlePress; changing one
                    // alone would leave the two at odds. StartEdit turns boolean columns away, so
                    // they are changed by toggling and not by the editor.
                    const bool nv = !(cell.Flags & 2);
                    if (nv) cell.Flags |= 2;
                    else cell.Flags &= quint16(~2);
                    QString &text = rowAt(m_row).textRef(col);
                    text = nv ? QStringLiteral("True") : QStringLiteral("False");
                    MarkCellChanged(m_row, col, true);
                    QString v = text;
                    bool c2 = false;
                    emit AfterEdit(m_row, col, v, c2);
                    DrawGrid(true);
                    consume();
                }
            }
        }
        break;
    case 65:
        clearSel = false;
        if (ctrl && (m_multiSelect & 2)) {
            m_typeAheadBlocked = true;
            int a = -1, b = -1;
            SelectRowRange(true, a, b);
            emit SelectionChanged();
            repaint = true;
            consume();
        }
        break;
    case 67:
    case 86:
        // Ctrl+C and Ctrl+V are not consumed here; the host learns of them through KeyDown. The
        // block on type-ahead lasts until HandleKeyUp lifts it.
        if (ctrl) m_typeAheadBlocked = true;
        break;
    case 38:
    case 40:
        m_lastKeyCode = k;
        // Keeping clearSel false lets the rows already selected stay so; the block after the
        // switch then adds the target row, and Shift with the arrows extends the selection row by
        // row.
        if (shift && (m_multiSelect & 1)) clearSel = false;
        // A pending edit is committed before the row changes. If the host cancels it in AfterEdit,
        // UpdateCell answers false and the break leaves the key unconsumed, so the current cell
        // and the editor stay where they are.
        if (!UpdateCell(false)) break;
        t = NextUnlockedRow(k == 38);
        // A target outside the visible rows is reached by scrolling. Without a vertical scroll bar
        // it cannot be brought into view, so the current row is kept.
        if (t != -1 && (t < m_rowFirstVisible || t > m_rowLastVisible)) {
            if (ScrollBarShown(1)) SetScrollValue(1, t);
            else t = m_row;
        }
        consume();
        break;
    case 37:
    case 39:
        if (!m_editPending) {
            c = k == 37 ? PrevEditableColumn(false) : NextEditableColumn(false);
            // Needed after a page key: the block below the switch tests m_lastKeyCode for 33 and
            // 34 and then skips the cell move. A 34 left over from Page Down would make the next
            // Right arrow do nothing but use up the key.
            m_lastKeyCode = 0;
            consume();
        } else {
            // Within an open editor the arrow belongs to the caret until it stands at the end it
            // is moving towards: position 0 for Left, the text's length for Right. From there the
            // arrow commits the edit, unless the editor was opened with 113.
            const bool atEdge = k == 37 ? m_txtEdit->cursorPosition() == 0
                                        : m_txtEdit->cursorPosition() == m_txtEdit->text().size();
            if (m_lastKeyCode != 113 && atEdge) {
                m_lastKeyCode = k;
                if (EditOrCommit(false)) consume();
            }
        }
        break;
    case 33:
        m_lastKeyCode = 33;
        consume();
        if (!m_editPending && m_row != -1) {
            // Page Up and Page Down scroll the view and leave the current cell alone. Here the
            // start is the first visible row and not the current one, so repeated presses go on
            // upwards even when the current row is far out of view.
            int p = PageUpRow(m_rowFirstVisible);
            if (p < 0) p = 0;
            SetScrollValue(1, p);
            repaint = true;
        }
        break;
    case 34:
        m_lastKeyCode = 34;
        consume();
        if (!m_editPending && m_row < m_lastRow) {
            // The last visible row becomes the top one, so one row of the old page remains as a
            // point of reference.
            SetScrollValue(1, std::min(m_rowLastVisible, m_lastRow));
            repaint = true;
        }
        break;
    case 36:
    case 35: {
        const bool home = k == 36;
        m_lastKeyCode = k;
        if (shift) {
            if (!UpdateCell(false)) break;
            if (m_multiSelect != 0) {
                // Without this the block below would clear the range just selected, because t
                // differs from m_row. Shift+Home on row 5 selects 0 to 5 and Shift+End selects 5
                // to the last row; with no current row the range starts at 0.
                clearSel = false;
                int a = -1, b = -1;
                SelectRowRange(false, a, b);
                int from = home ? 0 : m_row, to = home ? m_row : m_lastRow;
                if (from < 0) from = 0;
                if (to < 0) to = 0;
                SelectRowRange(true, from, to);
                emit SelectionChanged();
                repaint = true;
            }
            t = home ? 0 : m_lastRow;
            SetScrollValue(1, home ? GetScrollMin(1) : GetScrollMax(1));
            consume();
        } else if (ctrl) {
            if (!UpdateCell(false)) break;
            t = home ? 0 : m_lastRow;
            SetScrollValue(1, home ? GetScrollMin(1) : GetScrollMax(1));
            consume();
        } else if (!m_editPending) {
            // Without Shift or Ctrl these keys move along the row, so c changes and t does not.
            // During an edit they are not consumed and move the caret in the edit box.
            c = home ? NextEditableColumn(true) : PrevEditableColumn(true);
            SetScrollValue(0, home ? GetScrollMin(0) : GetScrollMax(0));
            consume();
        }
        break;
    }
    default: break;
    }
    EnableRedraw(true);
    if (KeyCode == 0) {
        // The page keys have only scrolled. Going on to SetCurrentCell would give the current cell
        // attention the user did not ask for, so they redraw and stop here.
        if (m_lastKeyCode == 33 || m_lastKeyCode == 34) {
            if (repaint) DrawGrid(m_paintEnabled);
        } else {
            if (t != -1 && m_lastRow >= 0 && t <= m_lastRow) {
                // Clearing comes before the target row is marked, or the new mark would be wiped
                // with the old ones. Staying on the same row clears nothing, so a multiple
                // selection survives a move between columns.
                if (clearSel && t != m_row) {
                    int a = -1, b = -1;
                    if (SelectRowRange(false, a, b)) repaint = true;
                }
                if (!(rowAt(t).Flags & kRowSelected)) {
                    rowAt(t).Flags |= kRowSelected;
                    repaint = true;
                    emit SelectionChanged();
                }
            }
            // SetCurrentCell stands on the left of the || on purpose: it must run even if a
            // repaint is already due, and the other order would skip it.
            if (SetCurrentCell(t, c, true, true) || repaint) DrawGrid(m_paintEnabled);
        }
    }
    // The host gets the original key, not the 0 that marks it as consumed, so it also hears of
    // keys the grid has used. The two values are copies, and what a handler does to them has no
    // effect here.
    int kc = k, sh = Shift;
    emit KeyDown(kc, sh);
    // Enter on the current row of a list opens it as a double-click does.
    if (k == 13 && !(Shift & 7) && !m_allowEdit && m_row >= 0 && m_row <= m_lastRow &&
        isSignalConnected(QMetaMethod::fromSignal(&LynxGrid::DblClick)))
        emit DblClick();
}

// Receives one character at a time after HandleKeyDown has seen the key. With trigger bit 32
// typing opens the editor, and Enter and Escape commit and discard. What is left over may drive
// the type-ahead search and goes to the host as KeyPress. KeyAscii is set to 0 for a character
// that is used up.
void LynxGrid::HandleKeyPress(int &KeyAscii)
{
    if (!m_keyInputEnabled) return;
    bool swallowed = false;
    if (m_editTrigger & 32) {
        if (!m_editPending) {
            // EditOrCommit answers true even if the cell refused to open, for example because the
            // host cancelled RequestEdit. That is why m_editPending is tested again before the
            // character is put into the box. The column's input filter runs in between and can
            // reject the character by making it 0.
            if (EditOrCommit(false)) {
                txtEdit_KeyPress(KeyAscii);
                if (KeyAscii != 0 && KeyAscii != 13 && m_editPending && m_editColPos >= 0 &&
                    !m_cols[m_colOrder[m_editColPos]].BoundControl) {
                    // The key typed on a cell is its first character; a
                    // Backspace empties it, never leaving the control
                    // character in the cell.
                    if (KeyAscii == 8) {
                        m_txtEdit->clear();
                    } else if (KeyAscii >= 32) {
                        // Typed over the whole text, as the user's edit.
                        m_txtEdit->selectAll();
                        m_txtEdit->insert(QString(QChar(KeyAscii)));
                    }
                }
            }
        } else if (KeyAscii == 27) {
            DiscardEdit();
            KeyAscii = 0;
            swallowed = true;
        } else if (KeyAscii == 13) {
            // The true allows UpdateCell to move on to the next column or row, as m_editMove says,
            // after a commit with Enter.
            if (EditOrCommit(true)) {
                KeyAscii = 0;
                swallowed = true;
            }
        }
    }
    if ((KeyAscii == 27 || KeyAscii == 13) && (m_editTrigger & 2)) {
        KeyAscii = 0;
        swallowed = true;
    }
    // Letters and digits below 256 search the list. The search is off while a cell is edited,
    // after a swallowed key, and while a key that HandleKeyDown has blocked is still down.
    if (!swallowed && !m_typeAheadBlocked && !m_editPending && KeyAscii > 0 && KeyAscii < 256 &&
        QChar(KeyAscii).isLetterOrNumber())
        TypeAhead(QChar(KeyAscii));
    if (!swallowed) emit KeyPress(KeyAscii);
}

void LynxGrid::HandleKeyUp(int &KeyCode, int Shift)
{
    // Ends the block that HandleKeyDown set for Ctrl+A, Ctrl+C, Ctrl+V and Space. The shift state
    // is stored after the signal, so a change made by the handler is what later clicks report.
    m_typeAheadBlocked = false;
    int sh = Shift;
    emit KeyUp(KeyCode, sh);
    m_lastShift = sh;
}

void LynxGrid::TypeAhead(QChar ch)
{
    // Characters typed less than a second apart build one search text, and the clock restarts with
    // each. 'm' and then 'a' 600 ms later search for "ma"; an 'r' 1100 ms after that begins anew
    // with "r". The started flag keeps the clock from being read before its first start.
    if (m_typeAheadStarted && m_typeAheadClock.elapsed() < 1000) m_typeAheadText += ch;
    else m_typeAheadText = QString(ch);
    m_typeAheadClock.start();
    m_typeAheadStarted = true;
    const int r = FindItem(m_typeAheadText, m_searchColumn, smTypeAhead, false, 0);
    if (r >= 0) {
        // A match near the end may lie beyond the last position the scroll bar can take, so the
        // scroll value is capped while the current cell still goes to the match itself.
        if (r > GetScrollMax(1)) SetScrollValue(1, GetScrollMax(1));
        else SetScrollValue(1, r);
        SetCurrentCell(r, m_currentColPos, true, true);
        DrawGrid(m_paintEnabled);
    }
}

void LynxGrid::keyPressEvent(QKeyEvent *e)
{
    // Taken before HandleKeyDown, because Escape may end the edit there. Reading the flag
    // afterwards would hand that same Escape to the window as well, and it could close while the
    // user meant to leave the cell.
    const bool editing = m_editPending;
    int code = vbKeyCode(e);
    HandleKeyDown(code, shiftBits(e->modifiers()));
    const QString text = e->text();
    // With Ctrl held, a key that HandleKeyDown left alone sends its characters on only if it is a
    // letter. Ctrl+5 still has code 53 at this point and stops here, while a consumed key, now 0,
    // goes through.
    if (!text.isEmpty() && !(e->modifiers() & Qt::ControlModifier && code != 0 && !(code >= 65 && code <= 90))) {
        for (QChar ch : text) {
            int ka = ch.unicode();
            // The Delete key carries this character as its text. HandleKeyDown has dealt with the
            // key already, so it must not arrive a second time as typed input.
            if (ka == 0x7F) continue;
            HandleKeyPress(ka);
        }
    }
    // Esc with no cell being edited is the window's (it closes the window or
    // the panel the grid is in), as Esc in any other control of it.
    if (e->key() == Qt::Key_Escape && !editing) {
        e->ignore();
        return;
    }
    e->accept();
}

void LynxGrid::keyReleaseEvent(QKeyEvent *e)
{
    // A held key produces repeated releases. Passing them on would lift the type-ahead block and
    // report KeyUp while the key is still down.
    if (e->isAutoRepeat()) return;
    int code = vbKeyCode(e);
    HandleKeyUp(code, shiftBits(e->modifiers()));
}

// ---------------------------------------------------------------------------
// editing

void LynxGrid::setAllowEdit(bool v)
{
    m_allowEdit = v;
    notify("Editable");
    // Editing needs a visible current cell, so focus mode 0 is raised to 2. A mode chosen earlier
    // is kept, and switching editing off does not bring the 0 back.
    if (v && m_focusRectMode == 0) m_focusRectMode = 2;
}

void LynxGrid::setEditTrigger(int v) { m_editTrigger = v; notify("EditTrigger"); }
void LynxGrid::setEditMove(int v) { m_editMove = v; notify("EditMove"); }
void LynxGrid::setBackColorEdit(OleColor v) { m_backColorEdit = v; notify("BackColorEdit"); }
void LynxGrid::setForeColorEdit(OleColor v) { m_foreColorEdit = v; notify("ForeColorEdit"); }

// Makes a control of the host the editor of one column in place of the grid's text box.
// PositionEditor reads MoveControl as bits: 1 fits the height, 2 the width, 4 the left edge and 8
// the top. So 15 lays the control over the cell and 0 leaves its place and size alone.
void LynxGrid::BindControl(int vCol, QWidget *Ctrl, int MoveControl)
{
    checkCol(vCol);
    m_cols[vCol].BoundControl = Ctrl;
    m_cols[vCol].MoveControl = quint16(MoveControl);
}

// Opens the editor on a cell given by row and display position. An edit still open is committed
// first, and if that is refused the old editor stays. After the checks the host may cancel through
// RequestEdit, which is asked before any edit state is changed, so a refusal leaves nothing to
// undo. m_editPending is set at the very end; callers test it to learn whether an editor really
// opened.
void LynxGrid::StartEdit(int row, int colPos)
{
    if (m_editPending && !UpdateCell(false)) return;
    if (!CanEdit() || colPos < 0 || colPos >= Cols() || row < 0 || row > m_lastRow) return;
    const int ci = m_colOrder[colPos];
    if (m_cols[ci].DataType == dtBoolean) return;
    bool cancel = false;
    emit RequestEdit(row, ci, cancel);
    if (cancel) return;
    m_editRow = row;
    m_editColPos = colPos;
    // Works from m_editRow and m_editColPos, so those two must be set first.
    PositionEditor();
    const GridCell &cell = cellAt(row, ci);
    const CellStyle *st = styleOf(cell);
    QPalette pal;
    pal.setColor(QPalette::Base, QColor::fromRgb(TranslateColorRgb(m_backColorEdit)));
    pal.setColor(QPalette::Text, QColor::fromRgb(TranslateColorRgb(m_foreColorEdit)));
    pal.setColor(QPalette::Window, QColor::fromRgb(TranslateColorRgb(m_backColorEdit)));
    pal.setColor(QPalette::WindowText, QColor::fromRgb(TranslateColorRgb(m_foreColorEdit)));
    QFont f = m_font;
    if (m_cols[ci].DataType != dtProgressBar) {
        f.setBold(cell.Flags & 16);
        f.setItalic(cell.Flags & 32);
        f.setUnderline(cell.Flags & 64);
    }
    if (st && !st->FontName.isEmpty()) f.setFamily(st->FontName);
    QWidget *bound = m_cols[ci].BoundControl;
    if (!bound) {
        m_txtEdit->setPalette(pal);
        m_txtEdit->setFont(f);
        const int a = cell.Alignment;
        Qt::Alignment al = Qt::AlignVCenter;
        // The low two bits of the alignment give the horizontal side, as in CellPartRect: 0, 4 and
        // 8 are left, 1, 5 and 9 centred, the rest right. The vertical part is not used, since the
        // one-line box is centred in height.
        if (a == 0 || a == 4 || a == 8) al |= Qt::AlignLeft;
        else if (a == 1 || a == 5 || a == 9) al |= Qt::AlignHCenter;
        else al |= Qt::AlignRight;
        m_txtEdit->setAlignment(al);
        m_txtEdit->setText(rowAt(row).text(ci));
        m_txtEdit->selectAll();
        m_txtEdit->show();
        m_txtEdit->setFocus();
    } else {
        // The control's former parent is remembered so that DiscardEdit and UpdateCell can give it
        // back. Null means the control already lived in the viewport and has nowhere to return to;
        // clearing it first keeps the parent of an earlier control from being used for this one.
        m_editorOldParent = nullptr;
        if (bound->parentWidget() != viewport()) {
            m_editorOldParent = bound->parentWidget();
            bound->setParent(viewport());
        }
        // Placed again because setParent moves a widget to the corner of its new parent. Any part
        // of the geometry set before that would be lost.
        PositionEditor();
        bound->setPalette(pal);
        bound->setFont(f);
        bound->setEnabled(true);
        bound->setVisible(true);
        bound->raise();
        if (auto *combo = qobject_cast<QComboBox *>(bound)) {
            if (isVisible()) combo->showPopup();
        }
        bound->setFocus();
    }
    m_editPending = true;
}

// One entry for both directions: it commits an open edit or opens one on the current cell. The
// result says whether editing is allowed at all, not whether the step worked, so callers that
// depend on an open editor must look at m_editPending.
bool LynxGrid::EditOrCommit(bool bMove)
{
    if (!CanEdit()) return false;
    if (m_editPending) UpdateCell(bMove);
    else if (m_row != -1 && m_currentColPos != -1) StartEdit(m_row, m_currentColPos);
    return true;
}

void LynxGrid::PositionEditor()
{
    if (m_editRow < 0 || m_editColPos < 0 || m_editRow > m_lastRow) return;
    int left = 0, right = 0;
    bool rw = false;
    ColumnLeft(m_editColPos, left, right, rw);
    // The text box is kept inside the grid lines, except on the left of a gutter column. With a
    // cell from 100 to 180 and lines of 1 pixel it starts at 101 and is 79 wide. The std::max
    // calls below keep a size of at least 1 for very small cells.
    if (!IsGutterColumn(m_editColPos)) left += m_gridLineWidth;
    const int top = RowTop(m_editRow);
    const int h = rowAt(m_editRow).Height;
    const int ci = m_colOrder[m_editColPos];
    QWidget *bound = m_cols[ci].BoundControl;
    if (!bound) {
        m_txtEdit->setGeometry(left, top + m_gridLineWidth, std::max(right - left, 1), std::max(h - m_gridLineWidth, 1));
        return;
    }
    const int mc = m_cols[ci].MoveControl;
    // Starting from the control's own geometry means that the parts whose bits are not set stay as
    // the host arranged them.
    QRect g = bound->geometry();
    if (mc & 4) g.moveLeft(left);
    if (mc & 8) g.moveTop(top + m_gridLineWidth);
    if (mc & 2) g.setWidth(std::max(right - left, 1));
    if (mc & 1) g.setHeight(std::max(h - m_gridLineWidth, 1));
    bound->setGeometry(g);
}

// Closes the editor without AfterEdit and without touching the cell's text, so the old value
// stands. The column position is checked against the column count before it is used, and a
// position out of range falls back to hiding the text box.
void LynxGrid::DiscardEdit()
{
    if (!m_editPending) return;
    const int ci = (m_editColPos >= 0 && m_editColPos < Cols()) ? m_colOrder[m_editColPos] : -1;
    QWidget *bound = ci >= 0 ? m_cols[ci].BoundControl.data() : nullptr;
    if (bound) {
        if (m_editorOldParent) bound->setParent(m_editorOldParent);
        bound->setVisible(false);
    } else {
        m_txtEdit->hide();
    }
    m_editPending = false;
    setFocus();
}

void LynxGrid::txtEdit_KeyPress(int &KeyAscii)
{
    if (m_editColPos < 0 && m_currentColPos >= 0) m_editColPos = m_currentColPos;
    if (m_editColPos < 0 || m_editColPos >= Cols()) return;
    const int ci = m_colOrder[m_editColPos];
    // A filter of ">" turns letters to upper case and "<" to lower case; any other text lists the
    // characters allowed. With "0123456789" a '5' passes and an 'a' becomes 0, which callers take
    // as rejected. Codes 8 and 46 pass any list. EditKeyPress comes last and so carries the
    // filtered code.
    const QString f = m_cols[ci].InputFilter;
    if (!f.isEmpty() && f != QLatin1String("<") && f != QLatin1String(">")) {
        if (KeyAscii != 8 && KeyAscii != 46 && !f.contains(QChar(KeyAscii))) KeyAscii = 0;
    }
    if (f == QLatin1String(">")) KeyAscii = QChar(KeyAscii).toUpper().unicode();
    if (f == QLatin1String("<")) KeyAscii = QChar(KeyAscii).toLower().unicode();
    emit EditKeyPress(ci, KeyAscii);
}

// Ends an open edit by storing its value. True means the caller may go on, either because nothing
// was being edited or because the edit is closed; false means the host cancelled in AfterEdit and
// the editor is still open. Callers about to move the current cell depend on that difference.
bool LynxGrid::UpdateCell(bool bAllowMove)
{
    if (!m_editPending) return true;
    const int ci = m_colOrder[m_editColPos];
    QWidget *bound = m_cols[ci].BoundControl;
    QString value;
    bool changed;
    if (!bound) {
        value = m_txtEdit->text();
        // A value made up of spaces alone counts as empty. This is done before the comparison, so
        // typing three spaces into an empty cell is no change and does not trouble the host.
        if (value.trimmed().isEmpty() && !value.isEmpty() && value.count(QLatin1Char(' ')) == value.size()) value.clear();
        changed = m_editRow > m_lastRow || value != rowAt(m_editRow).view(ci);
    } else {
        // The grid does not read a bound control, so it cannot tell whether anything changed and
        // asks the host each time. The value goes out empty, and what it holds after AfterEdit
        // becomes the cell's text.
        changed = true;
    }
    if (changed) {
        bool cancel = false;
        emit AfterEdit(m_editRow, ci, value, cancel);
        if (cancel) return false;
    }
    EnableRedraw(false);
    if (bound) {
        if (m_editorOldParent) bound->setParent(m_editorOldParent);
        bound->setVisible(false);
    } else {
        m_txtEdit->hide();
    }
    m_editPending = false;
    // The row is checked again because rows may have gone while the editor was open. The edit is
    // then closed without being stored.
    if (changed && m_editRow >= 0 && m_editRow <= m_lastRow) {
        // Repeated because an AfterEdit handler may have put another value in place of the one
        // tidied above.
        if (!value.isEmpty() && value.count(QLatin1Char(' ')) == value.size()) value.clear();
        QString &text = rowAt(m_editRow).textRef(ci);
        // Old number out, new number in: a total of 100 with a cell going from 12 to 15 becomes
        // 103. This must happen before the text is overwritten, as rVal(text) still has to see the
        // old value.
        m_colTotals[ci] = m_colTotals[ci] - rVal(text) + rVal(value);
        text = value;
        CalcRowHeight(m_editRow);
        // The user's edit is marked as a host write is, so that screens which
        // save changed rows see it.
        MarkCellChanged(m_editRow, ci, true);
        RequestRedraw();
    }
    if (bAllowMove) {
        if (m_editMove == 1) m_currentColPos = NextEditableColumn(false);
        else if (m_editMove == 2) m_row = NextSelectableRow(1, 0);
        // m_row may have been changed directly just above, so RowColSet will find its row already
        // current and will not clear the old selection itself. Without this call both rows would
        // stay marked.
        int a = -1, b = -1;
        SelectRowRange(false, a, b);
        RowColSet(m_row, m_currentColPos >= 0 ? m_colOrder[m_currentColPos] : -1);
    }
    EnableRedraw(true);
    DrawGrid(m_paintEnabled);
    // After the text box the focus returns to the grid. After a bound control it does so if the
    // grid or the text box holds it, so a user who has gone on to another control is not pulled
    // back.
    if (hasFocus() || m_txtEdit->hasFocus() || !bound) setFocus();
    return true;
}

void LynxGrid::ForceCellEdit(int lNewRow, int lNewCol, bool bBlankCell)
{
    RowColSet(lNewRow, lNewCol);
    if (m_lastRow < 0 || m_row < 0 || m_currentColPos < 0) return;
    m_lastKeyCode = 113;
    // Lets the host open a cell while editing is switched off for the user. The setting is raised
    // just around StartEdit and put back whether or not an editor opened.
    const bool saved = m_allowEdit;
    m_allowEdit = true;
    StartEdit(m_row, m_currentColPos);
    m_allowEdit = saved;
    // Must follow StartEdit, which fills the box with the cell's text. If the edit was refused,
    // nothing is cleared.
    if (bBlankCell && m_editPending) m_txtEdit->clear();
}

// ---------------------------------------------------------------------------
// hit testing

int LynxGrid::ColumnAtX(double x) const
{
    if (m_cols.empty()) return 0;
    const int h = GetScrollValue(0);
    int acc = 0;
    for (int p = 0; p < Cols(); ++p) {
        // Columns scrolled off to the left take no space, but those up to m_freezeAtCol stay in
        // view and are still counted.
        if (p < h && p > m_freezeAtCol) continue;
        const GridColumn &c = m_cols[m_colOrder[p]];
        if (!c.Visible) continue;
        // The right limit reaches 4 pixels past the column's edge, and the first match wins, so
        // the strip where a width is dragged belongs to the column on its left. With widths 50 and
        // 80 and no row numbers, x = 54 is position 0 and x = 55 is position 1. The sum leaves out
        // the row number strip, so its width is added here.
        if (acc < x && x <= acc + c.WidthPx + m_rowNumberWidth + 4) return p;
        acc += c.WidthPx;
    }
    return -1;
}

int LynxGrid::RowAtY(double y) const
{
    if (m_lastRow == -1) return -1;
    int b = m_headerHeight;
    if (b > 0 && y <= b) return -1;
    if (b <= 0) b = 0;
    // Starts at the top row in view and adds heights below the header. With a header of 20, rows
    // of 18 and top row 3, y = 38 gives row 3 and y = 39 gives row 4. A hidden row adds no height,
    // so the click goes to the next visible one. The header and the space under the last row both
    // give -1.
    for (int r = std::max(GetScrollValue(1), 0); r <= m_lastRow; ++r) {
        if (rowAt(r).Visible) b += rowAt(r).Height;
        if (y <= b) return r;
    }
    return -1;
}

// Gives the place of one part of a cell in viewport pixels: kind 0 is the whole cell, 1 the check
// box and any other the image. HandlePress and CellRelease use it to tell whether a click hit the
// part or just the cell. A row or position out of range gives an empty rectangle.
QRect LynxGrid::CellPartRect(int row, int colPos, int rowTop, int kind) const
{
    if (colPos < 0 || colPos >= Cols() || row < 0 || row > m_lastRow) return QRect();
    const GridColumn &c = m_cols[m_colOrder[colPos]];
    const int rowHeight = rowAt(row).Height;
    int w, h, a;
    if (kind == 0) {
        w = c.WidthPx;
        h = rowHeight;
        a = c.Alignment;
    } else if (kind == 1) {
        w = h = m_checkBoxSize;
        a = c.Alignment;
    } else {
        w = m_listImageWidth;
        h = m_listImageHeight;
        a = c.ImageAlignment;
    }
    const int L = c.Left, W = c.WidthPx;
    int x = 0, y = 0;
    if (a < 0 || a > 10 || a == 3 || a == 7) {
        x = 0;
        y = 0;
    } else {
        // Bits 0 and 1 choose left, centre or right, bits 2 and 3 top, middle or bottom. For
        // alignment 5, a column at 100 with width 80, a box of 13, and a row at 40 with height 20,
        // x is 133.5 and y is 43.5, which round to 134 and 44.
        const int hz = a & 3, vt = a & 12;
        if (hz == 0) x = L + 1;
        else if (hz == 1) x = roundEven(W / 2.0 + L - w / 2.0);
        else x = L + W - w - 1;
        if (vt == 0) y = rowTop + 2;
        else if (vt == 4) y = roundEven(rowTop + rowHeight / 2.0 - h / 2.0);
        else y = rowTop + rowHeight - h - 2;
    }
    // A QRect built from two points includes both corners, hence the -1 to get exactly w by h
    // pixels. The row number strip is added here because the column's Left does not count it.
    return QRect(QPoint(x + m_rowNumberWidth, y), QPoint(x + m_rowNumberWidth + w - 1, y + h - 1));
}

int LynxGrid::MouseCol() const
{
    if (m_cols.empty()) return 0;
    if (m_mouseColPos < 0 || m_mouseColPos >= Cols()) return -1;
    return m_colOrder[m_mouseColPos];
}

// m_mousePointer records which cursor is showing: 0 the normal one, 7 and 9 the row and column
// resize arrows, 99 the hand. The viewport is touched when the state changes and not on every
// mouse move. The click code tests for 99, so the field and the cursor must change together.
void LynxGrid::SetHandCursor(bool on)
{
    if (on) {
        if (m_mousePointer != 99) {
            m_mousePointer = 99;
            viewport()->setCursor(Qt::PointingHandCursor);
        }
    } else if (m_mousePointer != 0) {
        m_mousePointer = 0;
        viewport()->unsetCursor();
    }
}

void LynxGrid::setAllowColumnResizing(bool v) { m_allowColumnResizing = v; notify("AllowColumnResizing"); }
void LynxGrid::setAllowRowResizing(bool v) { m_allowRowResizing = v; notify("AllowRowResizing"); }
void LynxGrid::setAllowColumnSort(bool v) { m_allowColumnSort = v; notify("ColumnSort"); }
void LynxGrid::setAllowColumnSwap(bool v)
{
    m_allowColumnSwap = v;
    // Swapping and dragging both begin with a pressed header that is moved, so the two settings
    // exclude each other. setAllowColumnDrag does the same the other way round.
    if (v) m_allowColumnDrag = false;
    notify("ColumnSwap");
}
void LynxGrid::setAllowColumnDrag(bool v)
{
    m_allowColumnDrag = v;
    if (v) m_allowColumnSwap = false;
    notify("ColumnDrag");
}
void LynxGrid::setAllowColumnHover(bool v)
{
    m_allowColumnHover = v;
    notify("HotHeaderTracking");
    // Repaints the header so that a column drawn as hot does not stay that way once moves no
    // longer update it.
    if (!v) redrawHeaderRow(false);
}
void LynxGrid::setAllowWordWrap(bool v)
{
    m_allowWordWrap = v;
    notify("AllowWordWrap");
    DrawGrid(m_paintEnabled);
}

// ---------------------------------------------------------------------------
// mouse

void LynxGrid::HandlePress(int Button, int Shift, float X, float Y)
{
    hideToolTip();
    // A tooltip wait that is running is stopped right here, and the flag is taken back. With no
    // timer running the flag stays set, and the next CheckToolTip ends its wait at once.
    m_toolTipCancel = true;
    if (m_toolTipTimer->isActive()) {
        m_toolTipTimer->stop();
        m_toolTipWaiting = false;
        m_toolTipCancel = false;
    }
    m_rowMoveBlocked = m_colMoveBlocked = false;
    m_lastShift = Shift;
    bool selChanged = false;
    if (m_lastRow >= 0) {
        m_lastKeyCode = 0;
        m_dragScrollDirection = 0;
        m_dragTimer->stop();
        const int col = ColumnAtX(X);
        // Near a row's lower edge the position may already belong to the row below, so the row
        // that HandleMove picked for resizing takes precedence.
        const int row = m_resizeRow != -1 ? m_resizeRow : RowAtY(Y);
        if (Button == 1 && row != -1 && (rowAt(row).Flags & kRowLocked)) {
            m_rowMoveBlocked = m_colMoveBlocked = true;
            return;
        }
        if (Button == 1) {
            m_pressedRow = row;
            m_buttonDown = true;
            bool repaint = false;
            if (Y < m_headerHeight) {
                // Pointer 9 means the press is on a column's edge and starts a resize, so it must
                // not count as a press on the header and sort on release.
                if ((m_allowColumnSort || m_allowColumnSwap || m_allowColumnDrag) && m_mousePointer != 9) {
                    m_pressedHeaderCol = col;
                    if (col != -1) redrawHeaderCell(m_mouseColPos, 3);
                }
            } else if (m_pressedRow != -1 && UpdateCell(false)) {
                bool checkBoxDone = false;
                if (m_rowCheckBoxes && X <= m_rowNumberWidth + 15) {
                    rowAt(m_pressedRow).Flags ^= kRowChecked;
                    // The press is used up by the check box. With the button marked as up,
                    // HandleMove will not turn a small movement into a drag over rows.
                    m_buttonDown = false;
                    repaint = true;
                    emit RowCheckChanged(m_pressedRow);
                    checkBoxDone = true;
                }
                if (!checkBoxDone) {
                    if (col != -1 && m_cols[m_colOrder[col]].DataType == dtBoolean && CanEdit()) {
                        const int t = RowTop(m_pressedRow, -1);
                        const QRect r = CellPartRect(m_pressedRow, col, t, 1);
                        if (r.left() <= X && X <= r.left() + m_checkBoxSize && r.top() <= Y && Y <= r.top() + m_checkBoxSize) {
                            repaint = true;
                            const int ci = m_colOrder[col];
                            bool cancel = false;
                            emit BeforeEdit(m_pressedRow, ci, cancel);
                            if (!cancel) {
                                const bool nv = !(cellAt(m_pressedRow, ci).Flags & 2);
                                QString v = nv ? QStringLiteral("True") : QStringLiteral("False");
                                // The host is asked before anything is written, first by
                                // BeforeEdit and then by AfterEdit with the new text. A cancel in
                                // either leaves both the flag and the text as they were.
                                emit AfterEdit(m_pressedRow, ci, v, cancel);
                                if (!cancel) {
                                    // Fetched again after the signals instead of being held across
                                    // them, as a handler may have changed the rows in the
                                    // meantime.
                                    GridCell &cell = cellAt(m_pressedRow, ci);
                                    if (nv) cell.Flags |= 2;
                                    else cell.Flags &= quint16(~2);
                                    rowAt(m_pressedRow).textRef(ci) = nv ? QStringLiteral("True") : QStringLiteral("False");
                                    MarkCellChanged(m_pressedRow, ci, true);
                                }
                            }
                        }
                    }
                    const bool ctrl = Shift & 2, shift = Shift & 1;
                    int a = -1, b = -1;
                    // The order of these tests decides what a click means. In mode 2, or with
                    // Ctrl, it toggles one row; Shift takes the range from the current row; a
                    // plain click selects that row alone. Because mode 2 is tested first, Shift
                    // has no range effect there.
                    if (m_multiSelect != 0 && (ctrl || m_multiSelect == 2)) {
                        rowAt(m_pressedRow).Flags ^= kRowSelected;
                        selChanged = true;
                    } else if (m_multiSelect != 0 && shift) {
                        // The results are held in two variables so that both calls run; joined by
                        // || the second would be skipped when the first answers true. With row 3
                        // current and a press on row 7, rows 3 to 7 end up selected.
                        bool c1 = SelectRowRange(false, a, b);
                        int from = m_row == -1 ? 0 : m_row, to = m_pressedRow;
                        bool c2 = SelectRowRange(true, from, to);
                        selChanged = c1 || c2;
                    } else if (m_multiSelect != 0) {
                        SelectRowRange(false, a, b);
                        rowAt(m_pressedRow).Flags |= kRowSelected;
                        selChanged = true;
                    } else if (ctrl) {
                        // In single mode Ctrl on a selected row takes the selection off. The state
                        // is read before the clearing, which would otherwise make it look
                        // unselected.
                        const bool was = rowAt(m_pressedRow).Flags & kRowSelected;
                        SelectRowRange(false, a, b);
                        if (!was) rowAt(m_pressedRow).Flags |= kRowSelected;
                        selChanged = true;
                    } else if (!(rowAt(m_pressedRow).Flags & kRowSelected)) {
                        SelectRowRange(false, a, b);
                        rowAt(m_pressedRow).Flags |= kRowSelected;
                        selChanged = true;
                    }
                    // Comes after the selection code, because a Shift range starts from the row
                    // that was current before this click.
                    if (SetCurrentCell(m_pressedRow, col, false, true)) repaint = true;
                }
                if (repaint || (col != -1 && m_cols[m_colOrder[col]].DataType == dtButton)) DrawGrid(m_paintEnabled);
            }
        } else {
            m_pressedRow = row;
            // A press with another button on a row that is already selected keeps a multiple
            // selection whole, so a command can apply to all of it. On an unselected row it first
            // becomes the one selected row.
            if (row != -1 && (!(rowAt(row).Flags & kRowSelected) || m_multiSelect == 0)) {
                if (UpdateCell(false)) {
                    const bool c1 = SetCurrentCell(row, col, false, true);
                    int a = -1, b = -1;
                    const bool c2 = SelectRowRange(false, a, b);
                    const bool was = rowAt(row).Flags & kRowSelected;
                    rowAt(row).Flags |= kRowSelected;
                    selChanged = c1 || c2 || !was;
                    DrawGrid(m_paintEnabled);
                }
            }
        }
        if (selChanged) emit SelectionChanged();
    }
    int b = Button, s = Shift;
    float x = X, y = Y;
    emit MouseDown(b, s, x, y);
}

void LynxGrid::HandleRelease(int Button, int Shift, float X, float Y)
{
    if (m_cols.empty()) return;
    if (Button == 1) {
        const int c = ColumnAtX(X), r = RowAtY(Y);
        if (r != -1 && (rowAt(r).Flags & kRowLocked)) {
            m_rowMoveBlocked = m_colMoveBlocked = true;
            SelectedClearAll();
            RowColSet(-1, -1);
            if (c != -1) emit ColumnClick(m_colOrder[c]);
            return;
        }
        // What the release means depends on what the moves before it set up: a column swap or
        // drag, a resize, then a click on the header or on a cell. The first that applies is used,
        // so the end of a drag is not also taken as a click that sorts.
        if (m_swapSourceCol != -1) {
            if (c >= 0) {
                std::swap(m_colOrder[m_swapSourceCol], m_colOrder[c]);
                DrawGrid(m_paintEnabled);
                emit ColumnOrderChanged(c, m_swapSourceCol);
            }
        } else if (m_dragSourceCol != -1) {
            const int s = m_dragSourceCol;
            if (c != -1 && c != s) {
                const int curCol = m_currentColPos >= 0 ? m_colOrder[m_currentColPos] : -1;
                const int t = m_colOrder[s];
                // Takes the column out of its place and closes the gap by shifting the ones
                // between. With the order A B C D, moving position 0 to 2 shifts B and C left and
                // gives B C A D. Dragging the other way shifts them right.
                if (s > c)
                    for (int i = s; i > c; --i) m_colOrder[i] = m_colOrder[i - 1];
                else
                    for (int i = s; i < c; ++i) m_colOrder[i] = m_colOrder[i + 1];
                m_colOrder[c] = t;
                if (curCol >= 0) RowColSet(-1, curCol);  // the current column follows its column
                DrawGrid(m_paintEnabled);
                emit ColumnOrderChanged(c, s);
            }
        } else if (m_resizeCol != -1 || m_resizeRow != -1) {
            // During the resize HandleMove only draws; the scroll ranges are brought up to date
            // once, when the size is final.
            UpdateScrollBars();
            DrawGrid(m_paintEnabled);
        } else if (r == -1) {
            HeaderRelease(c);
        } else if (m_pressedRow == -1) {
            // The press began on the header but ended over a row. It is no click on either, so
            // just the header's pressed look is removed.
            redrawHeaderRow(false);
        } else {
            CellRelease(X, Y);
        }
    }
    m_buttonDown = false;
    if (m_mouseRow != -1 && m_mouseColPos != -1 && m_lastRow >= 0 && m_mouseColPos < Cols()) {
        const int ci = m_colOrder[m_mouseColPos];
        if (m_cols[ci].DataType == dtButton) {
            DrawGrid(m_paintEnabled);
            emit CellButtonClick(m_mouseRow, ci);
        }
        if (m_mousePointer == 99) {
            int s = m_lastShift;
            emit CellHandClick(m_mouseRow, ci, s);
            m_lastShift = s;
        }
    } else if (m_pressedRow == -1) {
        DrawGrid(m_paintEnabled);
    }
    // These positions belong to one press. Left set, they would make the next release swap or
    // resize a column again.
    m_pressedHeaderCol = m_swapSourceCol = m_dragSourceCol = m_resizeCol = m_resizeRow = -1;
    m_dragScrollDirection = 0;
    m_dragTimer->stop();
    if (m_pressedRow == -1) redrawHeaderRow(false);
    int b = Button, s = Shift;
    float x = X, y = Y;
    emit MouseUp(b, s, x, y);
    // HandleClick runs after this method and passes m_lastShift on with CellClick, so a change
    // made in the MouseUp handler carries over.
    m_lastShift = s;
}

void LynxGrid::HeaderRelease(int c)
{
    // A header click counts when press and release are on the same column; leaving it before
    // letting go calls the sort off.
    if (c == m_pressedHeaderCol && c != -1) {
        if (m_allowColumnSort) {
            const int k = m_colOrder[m_pressedHeaderCol];
            // Ctrl keeps the first sort column with its direction and makes this one the second.
            // Without Ctrl it becomes the first, and changing the first drops the second. Sorted
            // by 2, Ctrl and a click on 5 sort by 2 and then 5; a plain click on 5 sorts by 5
            // alone.
            if ((m_lastShift & 2) && m_sortCol1 != -1) {
                if (m_sortCol2 != k) m_cols[k].SortState = 0;
                Sort(m_sortCol1, m_cols[m_sortCol1].SortState, k, -1);
            } else {
                if (m_sortCol1 != k) {
                    m_cols[k].SortState = 0;
                    m_sortCol2 = -1;
                }
                Sort(k, -1, m_sortCol2, m_sortCol2 != -1 ? m_cols[m_sortCol2].SortState : -1);
            }
            RowColSet(-1, k);
        } else {
            redrawHeaderRow(false);
        }
    }
    if (c != -1) emit ColumnClick(m_colOrder[c]);
}

void LynxGrid::CellRelease(float X, float Y)
{
    if (m_mouseRow < 0 || m_mouseColPos < 0 || m_mouseRow > m_lastRow || m_mouseColPos >= Cols()) return;
    m_rememberedCol = m_mouseColPos;
    const int ci = m_colOrder[m_mouseColPos];
    const GridCell &cell = cellAt(m_mouseRow, ci);
    const CellStyle *st = styleOf(cell);
    const QRect r = CellPartRect(m_mouseRow, m_mouseColPos, RowTop(m_mouseRow, -1), 2);
    const bool inImage = r.left() <= X && X <= r.left() + m_listImageWidth && r.top() <= Y && Y <= r.top() + m_listImageHeight;
    if (st && st->Image != 0) {
        if (inImage) emit CellImageClick(m_mouseRow, ci);
    } else if ((cell.Flags & 128) && m_allowWordWrap && m_expandRowImage > 0 && inImage) {
        // The height of a row showing one line: with an offset of 1 and a line height of 15 it is
        // 19. A row of exactly that height is opened with -1, and any other height is brought back
        // to it, so the image works as a toggle. A cell with an image of its own reports
        // CellImageClick instead.
        const int single = 2 * m_minVerticalOffset + m_lineHeight + 2;
        if (rowAt(m_mouseRow).Height == single) setRowHeight(m_mouseRow, -1);
        else setRowHeight(m_mouseRow, float(single));
    }
    emit ColumnClick(ci);
}

void LynxGrid::HandleClick()
{
    // Trigger bit 8 opens the editor on a single click; HandleDblClick uses bit 16 in the same
    // way. Locked rows are left out of both.
    if (m_mouseRow != -1 && m_mouseRow <= m_lastRow && !(rowAt(m_mouseRow).Flags & kRowLocked) && (m_editTrigger & 8))
        EditOrCommit(false);
    if (m_pressedRow != -1) {
        emit Click();
        int s = m_lastShift;
        emit CellClick(m_mouseRow, MouseCol(), s);
        m_lastShift = s;
    }
}

void LynxGrid::HandleDblClick()
{
    if (m_mouseRow != -1 && m_mouseRow <= m_lastRow && !(rowAt(m_mouseRow).Flags & kRowLocked) && (m_editTrigger & 16)) {
        // Treated like F2, so that the arrows then move within the text instead of leaving the
        // cell at its ends.
        m_lastKeyCode = 113;
        EditOrCommit(false);
    }
    if (m_pressedRow != -1) {
        emit DblClick();
    } else if (m_mousePointer == 9 && m_allowColumnResizing && m_resizeCol >= 0 && m_resizeCol < Cols()) {
        ColWidthAutoSize(m_colOrder[m_resizeCol]);
    }
}

// Keeps m_mouseRow and m_mouseColPos up to date, which the release, click, tooltip and cursor code
// rely on. With the left button down it carries on a resize, a row selection or a header drag;
// with no button it looks for edges that can be dragged and sets the cursor.
void LynxGrid::HandleMove(int Button, int Shift, float X, float Y)
{
    m_colMoveBlocked = false;
    if (m_zoneScanBusy) return;
    if (m_lastRow >= 0) {
        const int colPos = ColumnAtX(X), row = RowAtY(Y);
        // Tooltips are restarted when the mouse enters another cell, not on each small movement
        // within one, which would close a tooltip as soon as it appeared.
        if (colPos != m_mouseColPos || row != m_mouseRow) {
            hideToolTip();
            m_mouseColPos = colPos;
            m_mouseRow = row;
            if (row == -1) m_toolTipCancel = true;
            else CheckToolTip(row, colPos);
        }
        if (m_allowColumnSort || m_allowColumnSwap || m_allowColumnDrag) {
            if (m_pressedHeaderCol != -1) {
                // The header looks pressed while the mouse is over it and normal when it is
                // elsewhere, showing beforehand whether letting go will count as a click.
                if (m_mouseRow == -1 && m_mouseColPos == m_pressedHeaderCol) redrawHeaderCell(m_mouseColPos, 3);
                else redrawHeaderCell(m_pressedHeaderCol, 1);
            }
            if (Button == 0 && m_allowColumnHover) {
                if (Y < m_headerHeight) {
                    if (m_mouseColPos != m_hotHeaderCol) {
                        redrawHeaderRow(false);
                        redrawHeaderCell(m_mouseColPos, 2);
                        m_hotHeaderCol = m_mouseColPos;
                    }
                } else if (m_hotHeaderCol != -1) {
                    redrawHeaderRow(false);
                }
            }
        }
        if (Button == 1) {
            if (m_resizeRow != -1) {
                // The origin was set to the mouse position less the row's height. A row of 20
                // taken hold of at Y = 100 gives 80, so moving to 112 makes the row 32 high. Sizes
                // not above the default row height are ignored.
                const int h = roundEven(Y - m_resizeOriginY);
                if (h > m_defaultRowHeight && m_resizeRow <= m_lastRow) {
                    rowAt(m_resizeRow).Height = h;
                    DrawGrid(m_paintEnabled);
                }
            } else if (m_resizeCol != -1) {
                const int w = roundEven(X - m_resizeOriginX);
                if (w > 4 && m_resizeCol < Cols()) {
                    GridColumn &c = m_cols[m_colOrder[m_resizeCol]];
                    c.WidthPx = w;
                    // The width is kept in pixels and in the host's unit; both must change
                    // together.
                    c.Width = float(fromPixelsX(w));
                    DrawGrid(m_paintEnabled);
                    emit ColumnSizeChanged(m_colOrder[m_resizeCol], c.MoveControl);
                    // An open editor has to follow the column, or it would stay behind over other
                    // cells.
                    if (m_editPending) PositionEditor();
                }
            } else if (m_pressedRow != -1) {
                if (Y < 0 && m_buttonDown) {
                    StartDragAutoScroll(1);
                } else if (Y > clientSize().height() && m_buttonDown) {
                    StartDragAutoScroll(2);
                } else if (Shift == 0 && m_buttonDown && m_mouseRow != -1) {
                    // Coming back into the grid first ends the automatic scrolling; selecting by
                    // mouse goes on with the next move.
                    if (m_dragScrollDirection != 0) {
                        m_dragScrollDirection = 0;
                        m_dragTimer->stop();
                    } else {
                        int a = -1, b = -1;
                        // The range is built anew from the pressed row on each move, so it can
                        // shrink as well as grow. Pressing on 4 and dragging to 8 and back to 6
                        // leaves 4 to 6 selected.
                        SelectRowRange(false, a, b);
                        if (m_multiSelect != 0) {
                            int f = m_pressedRow, t = m_mouseRow;
                            SelectRowRange(true, f, t);
                        } else {
                            rowAt(m_mouseRow).Flags |= kRowSelected;
                        }
                        if (SetCurrentCell(m_mouseRow, m_mouseColPos, false, true)) {
                            emit SelectionChanged();
                            DrawGrid(m_paintEnabled);
                        }
                    }
                }
            } else if (!m_editPending) {
                if (m_allowColumnSwap) {
                    redrawHeaderRow(true);
                    // The source is taken once, at the first move after the header was pressed,
                    // and stays until HandleRelease resets it.
                    if (m_pressedHeaderCol >= 0 && m_swapSourceCol == -1) m_swapSourceCol = m_pressedHeaderCol;
                } else if (m_allowColumnDrag) {
                    redrawHeaderRow(true);
                    if (m_pressedHeaderCol >= 0 && m_dragSourceCol == -1) m_dragSourceCol = m_pressedHeaderCol;
                }
            }
        } else if (Button == 0) {
            m_resizeCol = m_resizeRow = -1;
            int pointer = 0;
            if (m_mouseRow == -1 && m_allowColumnResizing) {
                m_zoneScanBusy = true;
                int edge = m_rowNumberWidth;
                const int h = GetScrollValue(0);
                for (int p = 0; p < Cols(); ++p) {
                    if (p < h && p > m_freezeAtCol) continue;
                    const GridColumn &c = m_cols[m_colOrder[p]];
                    if (!c.Visible || c.NoWidth) continue;
                    edge += c.WidthPx;
                    // The grip is less than 4 pixels to either side of the edge: with an edge at
                    // 130 it covers 127 to 133. The column found is kept in m_resizeCol, so a
                    // press that follows starts resizing it.
                    if (edge - 4 < X && X < edge + 4) {
                        pointer = 9;
                        m_resizeCol = p;
                        m_resizeOriginX = roundEven(X - c.WidthPx);
                        break;
                    }
                }
                m_zoneScanBusy = false;
            } else if (m_mouseRow != -1 && m_allowRowResizing) {
                m_zoneScanBusy = true;
                int edge = m_headerHeight;
                for (int r = std::max(GetScrollValue(1), 0); r <= m_lastRow; ++r) {
                    if (!rowAt(r).Visible) continue;
                    edge += rowAt(r).Height;
                    if (edge - 4 < Y && Y < edge + 4) {
                        pointer = 7;
                        // Just past the edge RowAtY would name the row below, so the search goes
                        // back 8 pixels. With the edge at 60 and Y at 63 it looks at 55, which
                        // lies in the row above, the one to be resized.
                        m_resizeRow = RowAtY(Y - 8);
                        if (m_resizeRow >= 0) m_resizeOriginY = roundEven(Y - rowAt(m_resizeRow).Height);
                        break;
                    }
                }
                m_zoneScanBusy = false;
            }
            // A hand is not replaced by the normal cursor here; SetHandCursor below decides that
            // from the cell's style, and the cursor does not flicker between the two.
            if (pointer != m_mousePointer && !(pointer == 0 && m_mousePointer == 99)) {
                m_mousePointer = pointer;
                if (pointer == 9) viewport()->setCursor(Qt::SizeHorCursor);
                else if (pointer == 7) viewport()->setCursor(Qt::SizeVerCursor);
                else viewport()->unsetCursor();
            }
        }
        if (m_mouseRow != -1 && m_resizeCol == -1 && m_resizeRow == -1 && m_mouseColPos >= 0 && m_mouseColPos < Cols()) {
            const CellStyle *st = styleOf(cellAt(m_mouseRow, m_colOrder[m_mouseColPos]));
            SetHandCursor(st && st->HandPointer);
        }
    }
    int b = Button, s = Shift;
    float x = X, y = Y;
    emit MouseMove(b, s, x, y);
}

void LynxGrid::mousePressEvent(QMouseEvent *e)
{
    setFocus();
    m_pressWasDouble = false;
    HandlePress(vbButton(e->button()), shiftBits(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void LynxGrid::mouseReleaseEvent(QMouseEvent *e)
{
    const int button = vbButton(e->button());
    HandleRelease(button, shiftBits(e->modifiers()), float(e->position().x()), float(e->position().y()));
    // HandleRelease comes first, since it settles the shift state that the click reports. Letting
    // go outside the viewport is no click, and neither is the release that ends a double-click.
    if (button == 1 && !m_pressWasDouble && viewport()->rect().contains(e->position().toPoint())) HandleClick();
    m_pressWasDouble = false;
}

void LynxGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Qt sends this event in place of the second press. The flag stops the release that follows
    // from being taken as one more click.
    m_pressWasDouble = true;
    if (e->button() == Qt::LeftButton) HandleDblClick();
}

void LynxGrid::mouseMoveEvent(QMouseEvent *e)
{
    // A move event names no button of its own, so the buttons held down are read. If several are
    // held, left goes before right and right before middle.
    const int button = (e->buttons() & Qt::LeftButton) ? 1 : (e->buttons() & Qt::RightButton) ? 2 : (e->buttons() & Qt::MiddleButton) ? 4 : 0;
    HandleMove(button, shiftBits(e->modifiers()), float(e->position().x()), float(e->position().y()));
    if (!m_mouseInside) {
        m_mouseInside = true;
        emit MouseEnter();
    }
}

void LynxGrid::wheelEvent(QWheelEvent *e)
{
    // The horizontal delta is used when there is no vertical one. Ctrl turns the wheel to the
    // horizontal bar, number 0. One event makes one scroll request, however large its delta is.
    const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    const int bar = (e->modifiers() & Qt::ControlModifier) ? 0 : 1;
    HandleScrollRequest(bar, delta < 0 ? 1 : 0, true);
    e->accept();
}

void LynxGrid::focusInEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusInEvent(e);
    // A list reached by the keys shows where they act: its first row shown
    // becomes the current one, as in the program's other lists. A click
    // makes its own row current.
    if (!m_allowEdit && m_row < 0 && e->reason() != Qt::MouseFocusReason) {
        for (int r = 0; r <= m_lastRow; ++r)
            if (rowAt(r).Visible) {
                RowColSet(r, -1);
                break;
            }
    }
    if (m_focusRectHide) DrawGrid(m_paintEnabled, false);
}

void LynxGrid::focusOutEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusOutEvent(e);
    if (m_focusRectHide && !m_editPending) DrawGrid(m_paintEnabled, true);
}

bool LynxGrid::viewportEvent(QEvent *e)
{
    // The flag set by the first move pairs the signals, so MouseLeave is emitted only after a
    // MouseEnter. Tooltip, cursor and hot header are put back here because no further moves will
    // come to do it.
    if (e->type() == QEvent::Leave && m_mouseInside) {
        m_mouseInside = false;
        hideToolTip();
        SetHandCursor(false);
        m_mousePointer = 0;
        viewport()->unsetCursor();
        redrawHeaderRow(false);
        emit MouseLeave();
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void LynxGrid::changeEvent(QEvent *e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::PaletteChange) {
        // The host hears of the change before the colours are applied and drawn, so what it sets
        // in its handler is part of the same redraw.
        emit ThemeChanged();
        ApplyThemeColor();
        DrawGrid(m_paintEnabled, false);
    }
}

bool LynxGrid::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_txtEdit) {
        if (e->type() == QEvent::KeyPress) {
            // The grid sees the key first; a key it consumes never reaches the
            // edit box, though its character still goes to the grid's key-press
            // handling (Enter and Escape commit and discard there).
            auto *ke = static_cast<QKeyEvent *>(e);
            int code = vbKeyCode(ke);
            HandleKeyDown(code, shiftBits(ke->modifiers()));
            const bool consumed = code == 0;
            const QString text = ke->text();
            // Keys without a single character, such as the arrows, and Ctrl combinations have
            // nothing to filter. The edit box gets them unless HandleKeyDown consumed them.
            if (text.size() != 1 || text[0].unicode() == 0x7F || (ke->modifiers() & Qt::ControlModifier))
                return consumed;
            const int typed = text[0].unicode();
            int ka = typed;
            HandleKeyPress(ka);
            // HandleKeyPress may have committed or discarded the edit, so the state is tested
            // again. Returning true keeps the character from a box that is closed or no longer
            // wants it.
            if (consumed || ka == 0 || !m_editPending || !m_txtEdit->isVisible()) return true;
            if (ka == 13 || ka == 27) return true;
            int fa = ka;
            txtEdit_KeyPress(fa);
            if (fa == 0) return true;
            // The filter has changed the character, so the new one is inserted here and the
            // original is stopped. With the filter ">" a typed 'a' goes in as 'A'; letting the
            // event through would put in the 'a'.
            if (fa != typed) {
                m_txtEdit->insert(QString(QChar(fa)));
                return true;
            }
            return false;
        }
        if (e->type() == QEvent::KeyRelease) {
            auto *ke = static_cast<QKeyEvent *>(e);
            if (!ke->isAutoRepeat()) {
                int code = vbKeyCode(ke);
                HandleKeyUp(code, shiftBits(ke->modifiers()));
            }
            return false;
        }
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (m_editTrigger & 16) {
                m_lastKeyCode = 113;
                // An editor is already open here, so this commits it. The true below keeps the box
                // from doing its own double-click selection.
                EditOrCommit(false);
            }
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, e);
}

void LynxGrid::dragEnterEvent(QDragEnterEvent *e)
{
    if (m_allowEdit && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void LynxGrid::dropEvent(QDropEvent *e)
{
    if (!m_allowEdit || !e->mimeData()->hasUrls()) return;
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.isEmpty()) return;
    const QPointF pos = viewport()->mapFrom(this, e->position().toPoint());
    const int row = RowAtY(pos.y()), colPos = ColumnAtX(pos.x());
    if (row == -1 || colPos == -1) return;
    const int ci = m_colOrder[colPos];
    // Only the first of several dropped files is used, and its local path becomes the cell's
    // value. Number and boolean columns take it through setCellValue, the others as plain text.
    const QString path = urls.first().toLocalFile();
    if (m_cols[ci].DataType == dtNumber || m_cols[ci].DataType == dtBoolean) setCellValue(row, ci, path);
    else setCellText(row, ci, path);
    e->acceptProposedAction();
}

// ---------------------------------------------------------------------------
// tooltips for cut-off cell texts

void LynxGrid::setAutoToolTips(bool v) { m_autoToolTips = v; notify("AutoToolTips"); }

QWidget *LynxGrid::toolTipWindow() const { return m_picToolTip; }

void LynxGrid::hideToolTip()
{
    if (m_picToolTip) m_picToolTip->hide();
}

void LynxGrid::CheckToolTip(int row, int col)
{
    // One wait at a time: a second request while one is running is dropped. Cells that are empty,
    // boolean or under an open editor have nothing to show.
    if (!m_autoToolTips || m_toolTipWaiting) return;
    if (row < 0 || col < 0 || m_editPending || row > m_lastRow || col >= Cols()) return;
    const int ci = m_colOrder[col];
    if (m_cols[ci].DataType == dtBoolean) return;
    if (rowAt(row).view(ci).isEmpty()) return;
    m_toolTipWaiting = true;
    if (m_toolTipCancel) {  // a cancel that came before the wait ends it at once
        m_toolTipWaiting = false;
        m_toolTipCancel = false;
        return;
    }
    m_toolTipTimer->start(1500);
}

// Shows a cell's whole text in a label laid over the cell, but only if the cell cuts it off. It
// measures with the cell's own font and format, takes off the space that padding and images use,
// and compares. The label is then made wide enough for the text, or wrapped when the screen ends
// too soon.
void LynxGrid::ShowToolTip(int row, int col)
{
    if (row == -1) return;
    hideToolTip();
    if (m_editPending || row < 0 || col < 0 || row > m_lastRow || col >= Cols()) return;
    const int ci = m_colOrder[col];
    const GridColumn &column = m_cols[ci];
    const GridCell &cell = cellAt(row, ci);
    const QString cellText = rowAt(row).text(ci);
    if (cellText.isEmpty() || column.DataType == dtBoolean) return;
    QFont f = m_font;
    f.setBold(cell.Flags & 16);
    f.setItalic(cell.Flags & 32);
    const CellStyle *st = styleOf(cell);
    if (st && !st->FontName.isEmpty()) f.setFamily(st->FontName);
    const QFontMetrics fm(f);
    const QString text = column.Format.isEmpty() ? cellText : FormatText(cellText, column.Format);
    const int pad = roundEven(fm.horizontalAdvance(QStringLiteral("ABCDWXYZ")) / 14.0);
    const int vpad = m_minVerticalOffset * 2 + 2;
    const int rowHeight = rowAt(row).Height;
    int textWidth = roundEven(fm.horizontalAdvance(text));
    int avail = column.WidthPx - (IsGutterColumn(col) ? m_gutterWidth : 0);
    // The measuring width is at least that of the cell, so the label's text is not wrapped more
    // narrowly than the column. This has to be done before padding and image are taken off avail
    // below.
    if (textWidth < avail) textWidth = avail;
    avail -= pad + ((st && st->Image) ? m_listImageWidth : 0);
    bool cut;
    if ((cell.Flags & 128) && m_allowWordWrap) {
        if (rowHeight > m_lineHeight + vpad && m_expandRowImage > 0) avail -= pad + m_listImageWidth;
        avail -= 2;
        const QRect m = DrawCellText(nullptr, f, text, QRect(0, 0, column.WidthPx, 0), 0x410);
        // Wrapped text is cut if it is too high or too wide; single-line text is judged by width
        // alone. With a text 120 wide, a pad of 5 and 100 available, 125 is more than 100 and the
        // tooltip is shown.
        cut = m.height() + vpad > rowHeight || m.width() + pad > avail;
    } else {
        const QRect m = DrawCellText(nullptr, f, text, QRect(0, 0, 0, 0), 0x420);
        cut = m.width() + pad > avail;
    }
    if (!cut) return;
    const int pad2 = pad * 2;
    QRect m = DrawCellText(nullptr, f, text, QRect(0, 0, textWidth, 0), 0x410);
    int left = 0, right = 0;
    bool rw = false;
    ColumnLeft(col, left, right, rw);
    const int rowY = RowTop(row);
    const QPoint origin = viewport()->mapToGlobal(QPoint(left, rowY));
    const QScreen *screen = this->screen();
    // QRect's right is the last pixel inside, hence the + 1: on a screen of 1920 starting at 0, a
    // cell at 1800 has 120 pixels of room. Without a screen the large number means no limit.
    const int room = screen ? roundEven(double(screen->geometry().right() + 1 - origin.x())) : 100000;
    bool wrapped = false;
    if (room < textWidth) {
        textWidth = room - pad2;
        m = DrawCellText(nullptr, f, text, QRect(0, 0, textWidth, 0), 0x410);
        wrapped = true;
    }
    const int w = m.width() + pad2 + 3;
    // At least as high as the row, so that the label covers the cell's cut-off text completely.
    const int h = m.height() < rowHeight ? rowHeight : m.height() + vpad;
    m_picToolTip->setFont(f);
    m_picToolTip->setText(text);
    m_picToolTip->setWordWrap(wrapped || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')));
    m_picToolTip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_picToolTip->setContentsMargins(3, 0, 3, 0);
    m_picToolTip->setGeometry(origin.x(), origin.y(), w, h);
    m_picToolTip->show();
    m_picToolTip->raise();
}
