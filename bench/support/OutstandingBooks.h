#pragma once
// Readies generated books for the outstanding analysis and the auto
// collection report: party group names copied into the accounts, cities
// (every seventh party none), mobiles, and the signed openings of every
// tenth party left empty, as older files keep them.

class Db;

void PrepareOutstandingBooks(Db &db);
