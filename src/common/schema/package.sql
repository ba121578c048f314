-- Package database (Package.mdb): dealer branding, pictures and help-video links.
--
-- Plain SQLite, run as one script. Safe to run again on an existing file:
-- tables and indexes are created only when missing and seed rows only when
-- absent. Text columns compare without regard to case; dates are ISO text
-- (yyyy-MM-dd, or yyyy-MM-dd HH:mm:ss where a time is kept).

CREATE TABLE IF NOT EXISTS Develop (
    SplashPicture BLOB,
    MainPicture BLOB,
    ON10 REAL,
    OM2 TEXT COLLATE NOCASE,
    OM3 TEXT COLLATE NOCASE,
    Company TEXT COLLATE NOCASE,
    email TEXT COLLATE NOCASE,
    Website TEXT COLLATE NOCASE,
    mobile TEXT COLLATE NOCASE,
    OT7 TEXT COLLATE NOCASE,
    OT8 TEXT COLLATE NOCASE,
    VideoLink TEXT COLLATE NOCASE,
    OT2 TEXT COLLATE NOCASE,
    OM1 TEXT COLLATE NOCASE,
    OT3 TEXT COLLATE NOCASE,
    OT4 TEXT COLLATE NOCASE,
    Product TEXT COLLATE NOCASE,
    CSTNo TEXT COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS MainVideos (
    id INTEGER PRIMARY KEY,
    SerialNo REAL,
    Title TEXT COLLATE NOCASE,
    VideoLink TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    ReleaseDate TEXT COLLATE NOCASE,
    ON1 REAL
);

CREATE TABLE IF NOT EXISTS VideosLink (
    id INTEGER PRIMARY KEY,
    SerialNo REAL,
    Title TEXT COLLATE NOCASE,
    VideoLink TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    ReleaseDate TEXT COLLATE NOCASE
);

-- ---------------------------------------------------------------------------
-- Rows a fresh installation starts with.
-- ---------------------------------------------------------------------------

-- Branding row: one row, read by the splash, the home panel and the company
-- creation (country). No dealer is named yet: the contact columns stay empty
-- and the installer's own picture columns stay empty, so the built-in
-- pictures are shown.
INSERT INTO Develop (Company, Product, email, Website, mobile, OT2, OT7, OT8, ON10)
SELECT 'Garnavo', 'Garnavo', '', '', '', 'INDIA', 'N', 'N', 0
WHERE NOT EXISTS (SELECT 1 FROM Develop);

CREATE INDEX IF NOT EXISTS ixMainVideosOrder ON MainVideos(SerialNo);
CREATE INDEX IF NOT EXISTS ixVideosLinkOrder ON VideosLink(SerialNo);

PRAGMA user_version = 1;
