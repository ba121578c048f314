#pragma once
// A long report (a year's day book) printed or written as a PDF with its
// progress told: the step hears of the pages counted (total 0) a slice at a
// time, then of each page printed or written of all of them. A step that
// asks the work to stop ends it with WorkCancelled: the printer's job is
// stopped and no file is left at the PDF's name (every PDF and print to a
// file is written under a working name and put at its own once whole).

#include "common/WorkSteps.h"
#include "printing/ReportEngine.h"

namespace Report {

// Throws ReportError or WorkCancelled.
void PrintDocument(PagedReport &report, QPrinter &printer, const WorkStep &step, PaintLog *log = nullptr);
void WritePdf(PagedReport &report, const QString &path, const WorkStep &step, PaintLog *log = nullptr);

}  // namespace Report
