/*
 * Reads XML through a loop that bounds nesting and the length of single pieces. With a token
 * limit, bytes flow from the caller's device through a guard that scans them one by one and cuts
 * the flow at the first piece too long. The guard only records its refusal; the check in readNext
 * turns it into the stream reader's error. The other moves and the text reader go through
 * readNext, so depth and refusals are seen at each token. A reader serves one document, as neither
 * the depth nor a refusal is reset.
 */
#include "common/BoundedXmlReader.h"

#include <QtCore/QIODevice>

// Passes the document on from its device, following it lexically (text,
// tag, attribute value, comment, CDATA section, processing instruction) as
// it goes, and stops at the first piece longer than the limit: what was
// given before is handed on, nothing after it. A character is a UTF-8
// sequence or a UTF-16 unit (a pair counts once), an entity reference one
// character.
class BoundedXmlReader::TokenGuard : public QIODevice {
public:
    // The source is borrowed, not owned: it has to outlive the guard and be open for reading.
    TokenGuard(QIODevice *source, qint64 limit) : m_source(source), m_limit(limit) { open(QIODevice::ReadOnly); }
    // The scan's state only moves forward, so the guard must not offer seeking.
    bool isSequential() const override { return true; }
    // Empty while the document stays within the limit.
    QString refusal;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (!refusal.isEmpty() || !m_source)
            return -1;
        const qint64 got = m_source->read(data, maxSize);
        if (got <= 0)
            return got;
        for (qint64 i = 0; i < got; ++i) {
            // The refused byte is not handed on: i is the number of bytes accepted before it.
            // Later reads meet the refusal above and give -1.
            if (!byte(static_cast<unsigned char>(data[i])))
                return i > 0 ? i : -1;
        }
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    enum class State { Text, Lt, Bang, BangDash, BangBracket, Tag, Attribute, Comment, CData, Pi };
    enum class Encoding { Unknown, Utf8, Utf16Le, Utf16Be };

    bool refuse(const char *what)
    {
        refusal = BoundedXmlReader::TokenMessage(QString::fromLatin1(what), m_limit);
        return false;
    }

    bool byte(unsigned char b)
    {
        // The first byte is held until the second shows the encoding: 3C 00 is '<' in
        // little-endian UTF-16, 00 3C in big-endian. Without these or a byte order mark the scan
        // takes the document as UTF-8.
        if (m_encoding == Encoding::Unknown) {
            if (m_first < 0) {
                m_first = b;
                return true;
            }
            const int a = m_first;
            if ((a == 0xFF && b == 0xFE) || (a == 0x3C && b == 0x00))
                m_encoding = Encoding::Utf16Le;
            else if ((a == 0xFE && b == 0xFF) || (a == 0x00 && b == 0x3C))
                m_encoding = Encoding::Utf16Be;
            else
                m_encoding = Encoding::Utf8;
            // The held byte is scanned now too. A byte of the form 10xxxxxx continues a UTF-8
            // sequence and is not counted, so C3 A9 counts as one character.
            if (m_encoding == Encoding::Utf8)
                return unit(char16_t(a), (a & 0xC0) != 0x80) && unit(char16_t(b), (b & 0xC0) != 0x80);
            const char16_t u = m_encoding == Encoding::Utf16Le ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
            return unit(u, u < 0xDC00 || u > 0xDFFF);
        }
        if (m_encoding == Encoding::Utf8)
            return unit(char16_t(b), (b & 0xC0) != 0x80);
        // A UTF-16 unit may be split between two reads, so its first byte waits here across calls.
        if (m_pending < 0) {
            m_pending = b;
            return true;
        }
        const char16_t u = m_encoding == Encoding::Utf16Le ? char16_t(m_pending | (b << 8)) : char16_t((m_pending << 8) | b);
        m_pending = -1;
        return unit(u, u < 0xDC00 || u > 0xDFFF);
    }

    // One character of a text or attribute value: an entity reference counts
    // once, up to its ';' (a reference that goes on past any entity's name
    // is counted character by character).
    bool valueChar(char16_t u, bool counts, const char *what)
    {
        // The '&' alone is counted for a reference, so "&amp;" adds 1 to the run. Past 40
        // characters counting resumes, or a lone '&' would let a text of any length through.
        if (m_entity > 0) {
            if (u == u';')
                m_entity = 0;
            else if (++m_entity > 40)
                m_entity = 0;
            if (m_entity > 0 || u == u';')
                return true;
        } else if (u == u'&') {
            m_entity = 1;
        }
        if (counts && ++m_run > m_limit)
            return refuse(what);
        return true;
    }

    // Moves the state on by one character. Where a case calls unit again, the character that ended
    // one state also belongs to the next and must be seen there.
    bool unit(char16_t u, bool counts)
    {
        switch (m_state) {
        case State::Text:
            if (u == u'<') {
                m_state = State::Lt;
                m_entity = 0;
                return true;
            }
            // The run starts anew after a tag, comment or CDATA section, so an element's text in
            // several pieces is measured piece by piece here; readElementText checks the sum.
            return valueChar(u, counts, "a text or number");
        case State::Lt:
            m_tag = 2;
            if (u == u'!') {
                m_state = State::Bang;
                return true;
            }
            if (u == u'?') {
                m_state = State::Pi;
                m_run = 0;
                m_mark = 0;
                return true;
            }
            m_state = State::Tag;
            return unit(u, counts);
        case State::Bang:
            if (u == u'-') {
                m_state = State::BangDash;
                return true;
            }
            if (u == u'[') {
                m_state = State::BangBracket;
                m_mark = 0;
                return true;
            }
            // <!DOCTYPE and its kin: no workbook part declares one, and the
            // entities of one could make a short document's text long.
            return refuse("a document type declaration");
        case State::BangDash:
            if (u == u'-') {
                m_state = State::Comment;
                m_run = 0;
                m_mark = 0;
                return true;
            }
            m_state = State::Tag;  // not XML: the reader's own error follows
            return unit(u, counts);
        case State::BangBracket: {
            static const char16_t cdata[] = u"CDATA[";
            // In this state m_mark is the position in "CDATA[" matched so far.
            if (u == cdata[m_mark]) {
                if (++m_mark == 6) {
                    m_state = State::CData;
                    m_run = 0;
                    m_mark = 0;
                }
                return true;
            }
            m_state = State::Tag;
            return unit(u, counts);
        }
        case State::Tag:
            // m_tag runs on through the attribute values, so many short attributes are bounded
            // together: with a limit of 100, the tag is refused when the count reaches 401.
            if (counts && ++m_tag > qint64(kTagFactor) * m_limit)
                return refuse("a tag");
            if (u == u'"' || u == u'\'') {
                m_state = State::Attribute;
                m_quote = u;
                m_run = 0;
                m_entity = 0;
            } else if (u == u'>') {
                m_state = State::Text;
                m_run = 0;
                m_entity = 0;
            }
            return true;
        case State::Attribute:
            if (counts && ++m_tag > qint64(kTagFactor) * m_limit)
                return refuse("a tag");
            // Only the quote that opened the value closes it; a '>' or the other quote inside is
            // part of the value.
            if (u == m_quote) {
                m_state = State::Tag;
                m_entity = 0;
                return true;
            }
            return valueChar(u, counts, "an attribute");
        case State::Comment:
        case State::CData:
        case State::Pi: {
            // Each ends at its own closing mark: "-->", "]]>", "?>".
            const char16_t mark = m_state == State::Comment ? u'-' : m_state == State::CData ? u']' : u'?';
            // With a limit of 5, "abcde]]" counts to 7, which is 5 + 2 and passes; "abcdef]]"
            // reaches 8 and is refused at its last bracket.
            const int needed = m_state == State::Pi ? 1 : 2;
            // More marks than needed still close, so "]]]>" ends a CDATA section.
            if (u == u'>' && m_mark >= needed) {
                m_state = State::Text;
                m_run = 0;
                m_mark = 0;
                return true;
            }
            m_mark = u == mark ? m_mark + 1 : 0;
            // The closing mark's own characters are counted on the way.
            if (counts && ++m_run > m_limit + needed)
                return refuse(m_state == State::Comment ? "a comment"
                              : m_state == State::CData ? "a text or number"
                                                        : "a processing instruction");
            return true;
        }
        }
        return true;
    }

    QIODevice *m_source;
    qint64 m_limit;
    Encoding m_encoding = Encoding::Unknown;
    // -1 means that no byte is held, since 0 is a byte UTF-16 really has.
    int m_first = -1, m_pending = -1;
    State m_state = State::Text;
    qint64 m_run = 0;  // characters of the text, value, comment ... under way
    qint64 m_tag = 0;  // characters of the tag under way
    int m_entity = 0;  // characters of the entity reference under way
    int m_mark = 0;
    char16_t m_quote = u'"';
};

BoundedXmlReader::BoundedXmlReader(QIODevice *device, int maxDepth, int maxTokenChars)
    : m_maxDepth(maxDepth), m_maxTokenChars(qMax(0, maxTokenChars))
{
    if (m_maxTokenChars > 0) {
        m_guard = std::make_unique<TokenGuard>(device, m_maxTokenChars);
        setDevice(m_guard.get());
    } else {
        setDevice(device);
    }
}

// No guard is made here: a device set later is bounded in depth only.
BoundedXmlReader::BoundedXmlReader(int maxDepth) : m_maxDepth(maxDepth) {}

BoundedXmlReader::~BoundedXmlReader()
{
    // The stream reader keeps the guard as its device: it lets go of it first.
    if (m_guard)
        setDevice(nullptr);
}

QString BoundedXmlReader::DepthMessage(int maxDepth)
{
    return QStringLiteral("its elements are nested more than %1 levels deep").arg(maxDepth);
}

QString BoundedXmlReader::TokenMessage(const QString &what, qint64 limit)
{
    if (what.startsWith(QLatin1String("a document type")))
        return QStringLiteral("it holds %1, which it may not").arg(what);
    return QStringLiteral("it holds %1 longer than %2 characters").arg(what).arg(limit);
}

void BoundedXmlReader::refuseLongText()
{
    // Set before the error is raised, so that a refusal of the guard can't replace this message
    // later.
    m_tokenTooLong = true;
    raiseError(TokenMessage(QStringLiteral("a text or number"), m_maxTokenChars));
}

void BoundedXmlReader::checkGuard()
{
    // Runs after the parser's own move: input cut short by the guard may look to it like a
    // premature end, and raising the refusal then replaces that message.
    if (m_guard && !m_guard->refusal.isEmpty() && !m_tokenTooLong) {
        m_tokenTooLong = true;
        raiseError(m_guard->refusal);
    }
}

QXmlStreamReader::TokenType BoundedXmlReader::readNext()
{
    const TokenType t = QXmlStreamReader::readNext();
    // The guard scans ahead of the parser, so a refusal may end the read while the token just
    // parsed is itself within the limit.
    checkGuard();
    if (m_tokenTooLong)
        return QXmlStreamReader::tokenType();
    if (t == StartElement) {
        // With the default limit the 256th nested element passes and the 257th is refused. The
        // raised error makes the token Invalid, which ends the loops below.
        if (++m_depth > m_maxDepth) {
            raiseError(DepthMessage(m_maxDepth));
            return QXmlStreamReader::tokenType();
        }
    } else if (t == EndElement) {
        --m_depth;
    }
    return t;
}

bool BoundedXmlReader::readNextStartElement()
{
    while (readNext() != Invalid) {
        if (isEndElement() || isEndDocument())
            return false;
        if (isStartElement())
            return true;
    }
    return false;
}

void BoundedXmlReader::skipCurrentElement()
{
    // The current element counts as the first open one: for an element with one child, open goes
    // 1, 2, 1, 0, and the reader stops on the element's own end tag.
    int open = 1;
    while (open > 0 && readNext() != Invalid) {
        if (isEndElement())
            --open;
        else if (isStartElement())
            ++open;
    }
}

QString BoundedXmlReader::readElementText(ReadElementTextBehaviour behaviour)
{
    if (!isStartElement())
        return {};
    QString result;
    int inner = 0;  // child elements open below the element read
    for (;;) {
        switch (readNext()) {
        case Characters:
        case EntityReference:
            if (inner == 0 || behaviour == IncludeChildElements) {
                result += text();
                // Bounds the sum of the pieces. An error returns the text gathered so far, so the
                // caller has to ask hasError() before using it.
                if (m_maxTokenChars > 0 && result.size() > m_maxTokenChars) {
                    refuseLongText();
                    return result;
                }
            }
            break;
        case EndElement:
            if (inner == 0)
                return result;
            --inner;
            break;
        case ProcessingInstruction:
        case Comment:
            break;
        case StartElement:
            // Both other behaviours walk through the child; inner tells its end tag from that of
            // the element read.
            if (behaviour != ErrorOnUnexpectedElement) {
                ++inner;
                break;
            }
            raiseError(QStringLiteral("Expected character data."));
            return result;
        default:
            if (hasError() || atEnd())
                return result;
            break;
        }
    }
}
