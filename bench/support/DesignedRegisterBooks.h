#pragma once
// Sale bills of the designed register on top of the generated books: bills
// with SubType "Target" of 2 to 5 lines each, spread over the year, each line
// on an item and batch of the generator, with the party, agent and item texts
// copied into the line and the bill's texts (narration, transport, customer)
// on the voucher.

#include <QtCore/QDate>
#include <QtCore/QtGlobal>
#include <cstdint>

class Db;

// Adds bills until `lines` sale lines are written, in one transaction; gives
// the number of bills.
qint64 AddDesignedRegisterSales(const Db &db, qint64 lines, const QDate &yearStart, std::uint32_t seed = 11);
