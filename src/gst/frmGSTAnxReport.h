#pragma once
// The menu of the GST annexure ANX-1: its B2B and B2C entries open the two
// annexure tables; the other entries and the headings do nothing.

#include "gst/GstMenuWindow.h"

class frmGSTAnxReport : public GstMenuWindow {
    Q_OBJECT
public:
    frmGSTAnxReport();
};
