#pragma once
// Measurements for the orders the books generator made: five parameters for
// each stitching line, numbered in entry order and tied to their line
// (ON1 = the line's TransactionID), as the order screen saves them.

#include <QtCore/QtGlobal>

class Db;

// Adds the measurement rows in one statement; gives the number of rows.
qint64 AddOrderMeasurements(const Db &db);
