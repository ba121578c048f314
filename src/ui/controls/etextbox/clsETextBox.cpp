#include "ui/controls/etextbox/clsETextBox.h"

#include "ui/controls/button/ButtonMath.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace {

// Text of the box as the edit control holds it: lines joined by CR LF.
QString boxText(const QPlainTextEdit *box)
{
    QString t = box->toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

} // namespace

int clsETextBox::CountCharacters(const QString &text)
{
    int n = 0;
    for (QChar c : text)
        if (qint16(c.unicode()) > 32)
            ++n;
    return n;
}

int clsETextBox::CountWords(const QString &text)
{
    const QString t = lvb::TrimBlanks(text);
    int words = 0;
    int i = 0;
    const int n = int(t.size());
    while (i < n) {
        const int lo = t.at(i).unicode() & 0xFF;
        if ((lo >= 65 && lo <= 90) || (lo >= 97 && lo <= 122)) {
            ++words;
            ++i;
            while (i < n && (t.at(i).unicode() & 0xFF) >= 33)
                ++i;
            ++i; // past the character that ended the word
        } else {
            ++i;
        }
    }
    return words;
}

int clsETextBox::BottomLineOf(int top, int visible, int count)
{
    if (top == count - 1)
        return top;
    if (top + visible > count)
        return count - 1;
    return top + visible - 1;
}

double clsETextBox::LineNumber() const
{
    if (!m_box)
        return -1;
    const QTextCursor c = m_box->textCursor();
    return m_box->document()->findBlock(c.selectionStart()).blockNumber();
}

double clsETextBox::LineCount() const { return m_box ? m_box->document()->blockCount() : -1; }

double clsETextBox::VisibleLines() const
{
    if (!m_box)
        return -1;
    const int h = m_box->viewport()->height();
    const int lh = QFontMetrics(m_box->font()).height();
    return lh > 0 ? std::nearbyint(double(h) / lh) : 0;
}

double clsETextBox::TopLine() const
{
    if (!m_box)
        return -1;
    return m_box->cursorForPosition(QPoint(0, 0)).blockNumber();
}

double clsETextBox::BottomLine() const
{
    if (!m_box)
        return -1;
    return BottomLineOf(int(TopLine()), int(VisibleLines()), int(LineCount()));
}

double clsETextBox::CharacterCount() const { return m_box ? CountCharacters(boxText(m_box)) : -1; }

double clsETextBox::WordCount() const { return m_box ? CountWords(boxText(m_box)) : -1; }

bool clsETextBox::CanUndo() const { return m_box && m_box->document()->isUndoAvailable(); }

bool clsETextBox::IsDirty() const { return m_box && m_box->document()->isModified(); }

double clsETextBox::CaretPos() const
{
    if (!m_box)
        return -1;
    const QTextCursor c = m_box->textCursor();
    const QTextBlock b = m_box->document()->findBlock(c.selectionStart());
    return c.selectionEnd() - b.position() + 1;
}

void clsETextBox::setReadOnly(bool on)
{
    m_readOnly = on;
    if (m_box)
        m_box->setReadOnly(on);
}

void clsETextBox::setSoftBreaks(bool on)
{
    m_softBreaks = on;
    if (m_box)
        m_box->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void clsETextBox::ClearUndoBuffer()
{
    if (m_box)
        m_box->document()->clearUndoRedoStacks();
}

void clsETextBox::UnSelect()
{
    if (m_box)
        m_box->textCursor().removeSelectedText();
}

bool clsETextBox::LoadTEXT(const QString &fileName)
{
    if (!m_box || lvb::TrimBlanks(fileName).isEmpty())
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder dec(QStringDecoder::Latin1);
    const QString all = dec(f.readAll());
    QString loaded;
    QString line;
    auto takeLine = [&]() {
        QCoreApplication::processEvents();
        if (loaded.isEmpty())
            loaded = line;
        else
            loaded += QLatin1String("\r\n") + line;
        line.clear();
    };
    for (int i = 0; i < all.size(); ++i) {
        const QChar c = all.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < all.size() && all.at(i + 1) == QLatin1Char('\n'))
                ++i;
            takeLine();
        } else if (c == QLatin1Char('\n')) {
            takeLine();
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        takeLine();
    QString current = boxText(m_box);
    const QString next = current.isEmpty() ? loaded : current + QLatin1String("\r\n") + loaded;
    QString plain = next;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_box->setPlainText(plain);
    return true;
}

bool clsETextBox::SaveTEXT(const QString &fileName)
{
    if (!m_box || lvb::TrimBlanks(fileName).isEmpty())
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QStringEncoder enc(QStringEncoder::Latin1);
    const QByteArray data = enc(lvb::TrimBlanks(boxText(m_box)) + QLatin1String("\r\n"));
    return f.write(data) == data.size();
}

void clsETextBox::Clear()
{
    if (m_box)
        m_box->setPlainText(QString());
}

double clsETextBox::LineLength(int lineNum) const
{
    if (!m_box)
        return -1;
    const int count = m_box->document()->blockCount();
    if (lineNum > count)
        return -2;
    const QTextBlock b = m_box->document()->findBlockByNumber(lineNum);
    if (!b.isValid())
        return lineNum == count ? 0 : -2;
    return b.length() - 1;
}

QString clsETextBox::LineData(int lineNum)
{
    if (!m_box)
        return QStringLiteral("ERROR");
    const QTextBlock b = m_box->document()->findBlockByNumber(lineNum);
    if (!b.isValid())
        return QString();
    QTextCursor c(m_box->document());
    c.setPosition(b.position());
    c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    m_box->setTextCursor(c);
    return c.selectedText();
}

double clsETextBox::LineIndex(int lineNum) const
{
    if (!m_box)
        return -1;
    const QTextBlock b = m_box->document()->findBlockByNumber(lineNum);
    return b.isValid() ? b.position() : -1;
}

bool clsETextBox::Undo()
{
    if (!m_box || !m_box->document()->isUndoAvailable())
        return false;
    m_box->undo();
    return true;
}
