-- WhatsApp database (wa/WaDB.mdb): queue read by the WhatsApp senders.
--
-- Plain SQLite, run as one script. Safe to run again on an existing file:
-- tables and indexes are created only when missing and seed rows only when
-- absent. Text columns compare without regard to case; dates are ISO text
-- (yyyy-MM-dd, or yyyy-MM-dd HH:mm:ss where a time is kept).

CREATE TABLE IF NOT EXISTS wa (
    wanumber TEXT COLLATE NOCASE,
    Msg TEXT COLLATE NOCASE,
    M1 TEXT COLLATE NOCASE,
    t1 TEXT COLLATE NOCASE
);

PRAGMA user_version = 1;
