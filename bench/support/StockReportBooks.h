#pragma once
// Adds what the stock reports read to generated books: stock items and
// garments with their batches and openings, and order and purchase vouchers
// whose item lines carry the stock columns as the order and purchase
// postings write them (an order's stitching line without a movement and its
// sale line taking the quantity out; a purchase's lines bringing it in).

#include <QtCore/QDate>
#include <cstdint>

class Db;

struct StockReportBooksPlan {
    int items = 2000;        // every second one a garment
    qint64 orders = 50000;   // two lines each: stitching and sale
    qint64 purchases = 25000;  // four lines each
    QDate yearStart = QDate(2025, 4, 1);
    std::uint32_t seed = 36;
};

struct StockReportBooksSummary {
    qint64 firstItem = 0, items = 0, lines = 0, vouchers = 0;
    qint64 busiestItem = 0, busiestItemLines = 0;  // the stock item with the most lines
};

// Adds the items, batches, vouchers and lines in one transaction, then
// analyses the file.
StockReportBooksSummary AddStockReportBooks(Db &db, const StockReportBooksPlan &plan);
