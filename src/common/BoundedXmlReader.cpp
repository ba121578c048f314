#include "common/BoundedXmlReader.h"

BoundedXmlReader::BoundedXmlReader(QIODevice *device, int maxDepth) : QXmlStreamReader(device), m_maxDepth(maxDepth) {}

BoundedXmlReader::BoundedXmlReader(int maxDepth) : m_maxDepth(maxDepth) {}

QString BoundedXmlReader::DepthMessage(int maxDepth)
{
    return QStringLiteral("its elements are nested more than %1 levels deep").arg(maxDepth);
}

QXmlStreamReader::TokenType BoundedXmlReader::readNext()
{
    const TokenType t = QXmlStreamReader::readNext();
    if (t == StartElement) {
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
            if (inner == 0 || behaviour == IncludeChildElements)
                result += text();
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
