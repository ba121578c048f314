-- Earlier texts of the triggers that keep the ledger's and the stock's sums,
-- each giving the same figures as the trigger of its name does today (a rule
-- rewritten to cost less, not to mean something else). A file whose sums
-- differ from today's layout only in triggers of such a text gets today's
-- triggers put in their place at its next open, its sums kept as they are;
-- any other difference makes the sums anew from the lines.
--
-- Each entry is a whole CREATE TRIGGER statement as an earlier release wrote
-- it, ending in a line of its own that reads END; and is only ever added to:
-- a file may carry any earlier text. A text that means anything else than
-- today's rule does not belong here.

-- The ledger's rule as it selected its figures through nested subqueries
-- (each month and day start compared in turn), and the trigger of the sums
-- it handed them to; the two were written and are replaced together.
CREATE TRIGGER IF NOT EXISTS trLedgerLineMove INSTEAD OF INSERT ON LedgerLineMove
BEGIN
    INSERT INTO LedgerLineSums
    SELECT NEW.a, m, CASE WHEN m > 0 THEN 10 * t + (d >= ym || t || '1') + (d >= ym || t || '2') + (d >= ym || t || '3')
               + (d >= ym || t || '4') + (d >= ym || t || '5') + (d >= ym || t || '6') + (d >= ym || t || '7')
               + (d >= ym || t || '8') + (d >= ym || t || '9') END,
           NEW.s, NEW.s * (1 - w), p, CASE WHEN NEW.b IS NULL OR NEW.b = 0 OR NEW.b = '' THEN p ELSE 0 END,
           CASE WHEN NEW.b = 1 THEN p ELSE 0 END, dp, cp, NEW.s * (1 - sw)
    FROM (SELECT d, m, w, sw, p, dp, cp, ym, (d >= ym || '10') + (d >= ym || '20') + (d >= ym || '30') AS t
          FROM (SELECT d, m, w, sw, CASE WHEN w AND r IS NOT NULL THEN NEW.s * r ELSE 0 END AS p,
                       CASE WHEN sw AND q IS NOT NULL AND NEW.c = 'D' COLLATE BINARY THEN NEW.s * q ELSE 0 END AS dp,
                       CASE WHEN sw AND q IS NOT NULL AND NEW.c = 'C' COLLATE BINARY THEN NEW.s * q ELSE 0 END AS cp,
                       y || '-' || CASE WHEN m % 100 < 10 THEN '0' ELSE '' END || (m % 100) || '-' AS ym
                FROM (SELECT d, y, r, q,
              CASE WHEN d IS NULL THEN 0 WHEN y BETWEEN 1000 AND 9999 AND d >= y || '-01' AND d < y || '-13'
                   THEN y * 100 + 1 + (d >= y || '-02') + (d >= y || '-03') + (d >= y || '-04') + (d >= y || '-05') + (d >= y || '-06') + (d >= y || '-07') + (d >= y || '-08') + (d >= y || '-09') + (d >= y || '-10') + (d >= y || '-11') + (d >= y || '-12') ELSE -1 END AS m,
              CASE WHEN x IS NULL OR (x = x + 0 AND x > -1e11 AND x < 1e11 AND x * 100 - r > -1e-4 AND x * 100 - r < 1e-4)
                   THEN 1 ELSE 0 END AS w,
              CASE WHEN v IS NULL OR ((NEW.c = 'D' COLLATE BINARY OR NEW.c = 'C' COLLATE BINARY) AND v = v + 0
                   AND v > -1e11 AND v < 1e11 AND v * 100 - q > -1e-4 AND v * 100 - q < 1e-4) THEN 1 ELSE 0 END AS sw
          FROM (SELECT NEW.d AS d, CAST(NEW.d AS INTEGER) AS y, NEW.x AS x, NEW.v AS v,
                       CAST(NEW.x * 100 + CASE WHEN NEW.x < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS r,
                       CAST(NEW.v * 100 + CASE WHEN NEW.v < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS q)
                LIMIT -1 OFFSET 0) LIMIT -1 OFFSET 0) LIMIT -1 OFFSET 0)
    WHERE NEW.a = CAST(NEW.a AS INTEGER);
END;
CREATE TRIGGER IF NOT EXISTS trLedgerLineSums INSTEAD OF INSERT ON LedgerLineSums
BEGIN
    INSERT INTO LedgerMonthTotal (AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise, DebitPaise, CreditPaise, OddSide)
    SELECT NEW.a, NEW.m, NEW.n, NEW.o, NEW.f, NEW.g, NEW.h, NEW.dr, NEW.cr, NEW.so WHERE 1
    ON CONFLICT (AccountID, Month) DO UPDATE SET Lines = Lines + excluded.Lines, Odd = Odd + excluded.Odd,
        FullPaise = FullPaise + excluded.FullPaise, MainPaise = MainPaise + excluded.MainPaise,
        MyPaise = MyPaise + excluded.MyPaise, DebitPaise = DebitPaise + excluded.DebitPaise,
        CreditPaise = CreditPaise + excluded.CreditPaise, OddSide = OddSide + excluded.OddSide;
    INSERT INTO LedgerDayTotal (Month, AccountID, Day, FullPaise, MainPaise, MyPaise, DebitPaise, CreditPaise)
    SELECT NEW.m, NEW.a, NEW.k, NEW.f, NEW.g, NEW.h, NEW.dr, NEW.cr WHERE NEW.m > 0
    ON CONFLICT (Month, AccountID, Day) DO UPDATE SET FullPaise = FullPaise + excluded.FullPaise,
        MainPaise = MainPaise + excluded.MainPaise, MyPaise = MyPaise + excluded.MyPaise,
        DebitPaise = DebitPaise + excluded.DebitPaise, CreditPaise = CreditPaise + excluded.CreditPaise;
END;

-- The stock rule that computed every column in nested subqueries and placed
-- a date by counting all the month and day starts it does not sort before.
CREATE TRIGGER IF NOT EXISTS trStockLineMove INSTEAD OF INSERT ON StockLineMove
BEGIN
    INSERT INTO StockLineSums
    SELECT CASE WHEN NEW.b IS NULL THEN 0 ELSE NEW.b END, CASE WHEN NEW.i IS NULL THEN '' ELSE NEW.i END,
           CASE WHEN m > 0 THEN 100 * m + 10 * t + (d >= ym || t || '1') + (d >= ym || t || '2') + (d >= ym || t || '3')
               + (d >= ym || t || '4') + (d >= ym || t || '5') + (d >= ym || t || '6') + (d >= ym || t || '7')
               + (d >= ym || t || '8') + (d >= ym || t || '9') END,
           NEW.s, NEW.s * (1 - w), NEW.s * rq, CASE WHEN mb THEN NEW.s * rq ELSE 0 END,
           CASE WHEN pur THEN NEW.s * rt ELSE 0 END, CASE WHEN pur THEN NEW.s * rf ELSE 0 END,
           CASE WHEN pur THEN NEW.s * rs ELSE 0 END, CASE WHEN inw THEN NEW.s * rt ELSE 0 END,
           CASE WHEN inw THEN NEW.s * rq ELSE 0 END, CASE WHEN buy THEN NEW.s * ra ELSE 0 END,
           CASE WHEN buy THEN NEW.s * rf ELSE 0 END
    FROM (SELECT d, m, rq, rt, rs, rf, ra, pur, inw, buy, mb, ym,
                 CASE WHEN m > 0 AND wq AND (NOT pur OR (wt AND ws AND wf)) AND (NOT inw OR wt) AND (NOT buy OR (wa AND wf))
                      THEN 1 ELSE 0 END AS w,
                 (d >= ym || '10') + (d >= ym || '20') + (d >= ym || '30') AS t
          FROM (SELECT d, m, pur, inw, buy, mb,
                       CASE WHEN xq IS NULL THEN 0 ELSE rq END AS rq, CASE WHEN xt IS NULL THEN 0 ELSE rt END AS rt,
                       CASE WHEN xs IS NULL THEN 0 ELSE rs END AS rs, CASE WHEN xf IS NULL THEN 0 ELSE rf END AS rf,
                       CASE WHEN xa IS NULL THEN 0 ELSE ra END AS ra,
                       xq IS NULL OR (xq = xq + 0 AND xq > -1e8 AND xq < 1e8 AND xq * 10000 - rq > -1e-3 AND xq * 10000 - rq < 1e-3) AS wq,
                       xt IS NULL OR (xt = xt + 0 AND xt > -1e8 AND xt < 1e8 AND xt * 10000 - rt > -1e-3 AND xt * 10000 - rt < 1e-3) AS wt,
                       xs IS NULL OR (xs = xs + 0 AND xs > -1e8 AND xs < 1e8 AND xs * 10000 - rs > -1e-3 AND xs * 10000 - rs < 1e-3) AS ws,
                       xf IS NULL OR (xf = xf + 0 AND xf > -1e8 AND xf < 1e8 AND xf * 10000 - rf > -1e-3 AND xf * 10000 - rf < 1e-3) AS wf,
                       xa IS NULL OR (xa = xa + 0 AND xa > -1e8 AND xa < 1e8 AND xa * 10000 - ra > -1e-3 AND xa * 10000 - ra < 1e-3) AS wa,
                       CASE WHEN m > 0 THEN y || '-' || CASE WHEN m % 100 < 10 THEN '0' ELSE '' END || (m % 100) || '-' END AS ym
                FROM (SELECT d, y, xq, xt, xs, xf, xa, rq, rt, rs, rf, ra,
              CASE WHEN d IS NULL THEN 0 WHEN y BETWEEN 1000 AND 9999 AND d >= y || '-01' AND d < y || '-13'
                   THEN y * 100 + 1 + (d >= y || '-02') + (d >= y || '-03') + (d >= y || '-04') + (d >= y || '-05') + (d >= y || '-06') + (d >= y || '-07') + (d >= y || '-08') + (d >= y || '-09') + (d >= y || '-10') + (d >= y || '-11') + (d >= y || '-12') ELSE -1 END AS m,
              NEW.k = 'Purchase' COLLATE NOCASE AS pur,
              (NEW.k = 'Purchase' COLLATE NOCASE OR NEW.k = 'Sale Return' COLLATE NOCASE OR NEW.k = 'Credit Note' COLLATE NOCASE) AS inw,
              (NEW.k = 'Purchase' COLLATE NOCASE OR NEW.k = 'Purchase Challan' COLLATE NOCASE
                   OR NEW.k = 'Purchase Return' COLLATE NOCASE OR NEW.k = 'Debit Note' COLLATE NOCASE) AS buy,
              NEW.u IS NULL OR NEW.u = 0 OR NEW.u = '' AS mb
          FROM (SELECT NEW.d AS d, CAST(NEW.d AS INTEGER) AS y, NEW.q AS xq, NEW.t AS xt, NEW.st AS xs, NEW.fr AS xf,
                       NEW.fa AS xa,
                       CAST(NEW.q * 10000 + CASE WHEN NEW.q < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS rq,
                       CAST(NEW.t * 10000 + CASE WHEN NEW.t < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS rt,
                       CAST(NEW.st * 10000 + CASE WHEN NEW.st < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS rs,
                       CAST(NEW.fr * 10000 + CASE WHEN NEW.fr < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS rf,
                       CAST(NEW.fa * 10000 + CASE WHEN NEW.fa < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS ra)
                LIMIT -1 OFFSET 0) LIMIT -1 OFFSET 0) LIMIT -1 OFFSET 0)
    WHERE m <> 0;
END;
