#pragma once
// Fills in what the stock valuation needs on generated books: batch openings
// with conversion factors, prices, names and units; purchase quantities and
// values, sale quantities and values and stock values on the stock lines; a
// tax slab of goods on every item; and every tenth stock line left without
// its batch (as the order and purchase writers leave them).

class Db;

void ExtendBooksForStockValuation(Db &db);
