#pragma once
// What a laid-out report shows: its text runs and its pictures, all pages.

#include <QtCore/QStringList>

#include "printing/ReportEngine.h"

inline QStringList PreviewTexts(const Report::Document &doc)
{
    QStringList texts;
    for (const Report::Page &p : doc.pages)
        for (const Report::PaintOp &op : p.ops)
            if (op.kind == Report::PaintOp::Text)
                texts << op.text;
    return texts;
}

inline int PreviewImages(const Report::Document &doc)
{
    int n = 0;
    for (const Report::Page &p : doc.pages)
        for (const Report::PaintOp &op : p.ops)
            n += op.kind == Report::PaintOp::Image;
    return n;
}
