#pragma once
// Checks a GSTR-1 or GSTR-3B upload file against the layout the GST portal
// takes, read with Qt's own JSON reader (not the writer's library): the
// members each object must or may hold and their JSON types, dates
// dd-mm-yyyy inside the return's period, places of supply as two digits,
// the tax heads an invoice's place of supply calls for, item numbers from
// the rate, running numbers, and every number written with two decimals at
// most. Each problem is one line naming the path and what is wrong; an
// empty list means the file holds the layout.

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QStringList>

namespace portal_layout {

// Numbers of the raw text that are not plain decimals with at most two
// decimals (exponents, three decimals, a leading "+" or zeros).
QStringList NumberProblems(const QByteArray &bytes);

// The GSTR-1 file of the period from..to (fp is to's month).
QStringList Gstr1Problems(const QByteArray &bytes, const QDate &from, const QDate &to);

// The GSTR-3B file of the period from..to (ret_period is to's month).
QStringList Gstr3bProblems(const QByteArray &bytes, const QDate &from, const QDate &to);

// A return file as the program writes it, GSTR-1 or GSTR-3B by its members,
// over the period its own period member gives (a quarter's file may hold
// dates of the quarter's three months).
QStringList ReturnFileProblems(const QByteArray &bytes);

// Keeps a return file the test wrote in the test output's gst/ folder as
// <test>_<name> (<test>.json without a name) and gives ReturnFileProblems of it, so that every file the
// tests keep is one the portal takes.
QStringList KeepReturnFile(const QString &path, const QString &name);

}  // namespace portal_layout
