#pragma once
// GSTR-2 composition, nil-rated, exempted and non-GST inward supplies: four
// rows of rate-0 purchases by region and registration, three kinds.

#include "gst/Gstr2Window.h"

class frmGSTR2_NilRated : public Gstr2Window {
    Q_OBJECT
public:
    frmGSTR2_NilRated();
public Q_SLOTS:
    void l1Load();
};
