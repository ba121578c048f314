#pragma once
// The XML reader of files from outside (workbook parts, report layouts).
// QXmlStreamReader keeps its element stack on the heap, but its
// readElementText(IncludeChildElements) calls itself once per nested
// element, so a few kilobytes of nested tags exhaust the stack. This reader
// reads element text in a loop instead, and refuses a document whose
// elements nest deeper than a limit: readNext raises the reader's error
// ("... nested more than N levels deep"), which ends the read like any
// other XML error and is reported by the caller with its message.
//
// The moves below hide QXmlStreamReader's own: call them on this type (not
// through a QXmlStreamReader reference), or the depth goes uncounted.

#include <QtCore/QXmlStreamReader>

class BoundedXmlReader : public QXmlStreamReader {
public:
    // Far deeper than any workbook part or layout nests (a handful of
    // levels), far shallower than would strain memory.
    static constexpr int kMaxDepth = 256;

    explicit BoundedXmlReader(QIODevice *device, int maxDepth = kMaxDepth);
    explicit BoundedXmlReader(int maxDepth = kMaxDepth);

    TokenType readNext();
    bool readNextStartElement();
    void skipCurrentElement();
    // The text of the current element as QXmlStreamReader gives it, read
    // without recursion: with IncludeChildElements the text of every child
    // element is included, with SkipChildElements it is left out.
    QString readElementText(ReadElementTextBehaviour behaviour = ErrorOnUnexpectedElement);

    // Elements open at the current token (the document level is 0).
    int depth() const { return m_depth; }
    // The message of a document nested too deeply.
    static QString DepthMessage(int maxDepth);

private:
    int m_maxDepth;
    int m_depth = 0;
};
