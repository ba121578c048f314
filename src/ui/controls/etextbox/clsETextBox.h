#pragma once
// Questions and small services about one multi-line text box: current line,
// line count, visible lines, first and last visible line, caret column,
// character and word counts, changed text, undo, single lines, read-only,
// loading and saving text files. Lines and positions count from 0; -1 means
// that no text box is attached.

#include <QtCore/QPointer>
#include <QtCore/QString>

class QPlainTextEdit;

class clsETextBox {
public:
    void seteTextBox(QPlainTextEdit *box) { m_box = box; }
    QPlainTextEdit *eTextBox() const { return m_box; }

    double LineNumber() const;
    double LineCount() const;
    double VisibleLines() const;
    double TopLine() const;
    double BottomLine() const;
    double CharacterCount() const;
    double WordCount() const;
    bool CanUndo() const;
    bool IsDirty() const;
    double CaretPos() const;
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    void setSoftBreaks(bool on);
    bool SoftBreaks() const { return m_softBreaks; }
    void ClearUndoBuffer();
    void UnSelect();
    // Appends the file's lines below the text (empty leading lines dropped).
    // Returns false (box untouched) when the file cannot be read.
    bool LoadTEXT(const QString &fileName);
    // Writes the text trimmed of spaces and a line break.
    bool SaveTEXT(const QString &fileName);
    void Clear();
    double LineLength(int lineNum) const;
    QString LineData(int lineNum);
    double LineIndex(int lineNum) const;
    bool Undo();

    // The counting rules on plain text.
    static int CountCharacters(const QString &text);
    static int CountWords(const QString &text);
    static int BottomLineOf(int top, int visible, int count);

private:
    QPointer<QPlainTextEdit> m_box;
    bool m_readOnly = false;
    bool m_softBreaks = false;
};
