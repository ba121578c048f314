#pragma once
// Item lines for the order and purchase register and the sale summary on
// the generator's books: the party's name, an agent, rates, taxes, net
// amounts and batch numbers on every line of the orders, sales and
// purchases, as the entry screens save them.

#include <QtCore/QtGlobal>

class Db;

// Fills the line columns the register and the summary show; gives the
// number of lines touched.
qint64 CompleteRegisterLines(const Db &db);
