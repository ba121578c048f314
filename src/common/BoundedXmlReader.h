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
// QXmlStreamReader also holds each token whole before handing it on: one
// text, attribute or comment of 200 MB in a small compressed part is read
// into memory whole. A reader given a token limit (the reader of workbook
// parts gives a cell's 32,767 characters) looks at the document as its
// device gives it, and stops taking more of it at the first text, number,
// attribute value, comment, CDATA section or processing instruction longer
// than the limit, at a tag longer than kTagFactor times the limit, and at a
// document type declaration (whose entities could make a short text long):
// the reader's error names what was too long, and no more than the limit
// of the document is ever held. Element text gathered by readElementText is
// bounded by the same limit.
//
// The moves below hide QXmlStreamReader's own: call them on this type (not
// through a QXmlStreamReader reference), or the depth goes uncounted.

#include <QtCore/QXmlStreamReader>
#include <memory>

class BoundedXmlReader : public QXmlStreamReader {
public:
    // Far deeper than any workbook part or layout nests (a handful of
    // levels), far shallower than would strain memory.
    static constexpr int kMaxDepth = 256;
    // A whole tag (its name and every attribute) may be this many times the
    // token limit.
    static constexpr int kTagFactor = 4;

    // maxTokenChars 0: no limit on tokens (only the depth is bounded).
    explicit BoundedXmlReader(QIODevice *device, int maxDepth = kMaxDepth, int maxTokenChars = 0);
    explicit BoundedXmlReader(int maxDepth = kMaxDepth);
    ~BoundedXmlReader();

    TokenType readNext();
    bool readNextStartElement();
    void skipCurrentElement();
    // The text of the current element as QXmlStreamReader gives it, read
    // without recursion: with IncludeChildElements the text of every child
    // element is included, with SkipChildElements it is left out.
    QString readElementText(ReadElementTextBehaviour behaviour = ErrorOnUnexpectedElement);

    // Elements open at the current token (the document level is 0).
    int depth() const { return m_depth; }
    int maxTokenChars() const { return m_maxTokenChars; }
    // Whether the read ended at a token longer than the limit.
    bool tokenTooLong() const { return m_tokenTooLong; }
    // The message of a document nested too deeply.
    static QString DepthMessage(int maxDepth);
    // The message of a token too long: what ("a text", "an attribute", ...)
    // and the limit it passed.
    static QString TokenMessage(const QString &what, qint64 limit);
    // Ends the read at a text gathered by the caller that passed the limit.
    void refuseLongText();

private:
    class TokenGuard;
    void checkGuard();
    int m_maxDepth;
    int m_maxTokenChars = 0;
    int m_depth = 0;
    bool m_tokenTooLong = false;
    std::unique_ptr<TokenGuard> m_guard;
};
