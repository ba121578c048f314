#pragma once
// Batches for the barcode label benchmarks on top of the generated books:
// batches with barcodes, prices, company and group, a purchase line or two on
// each, production on some and three serials on one batch in ten.

#include <QtCore/QtGlobal>

class Db;

struct BarcodeLabelBooks {
    qint64 batches = 0;
    qint64 purchaseLines = 0;
    qint64 serials = 0;
};

// Adds `batches` batches over the items the books hold, in one transaction.
BarcodeLabelBooks AddBarcodeLabelBooks(Db &db, qint64 batches);
