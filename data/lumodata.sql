-- SPDX-FileCopyrightText: 2026 lumo maintainers
-- SPDX-License-Identifier: GPL-3.0-or-later
-- The shipped database: the monthly income-tax scale in force, threshold
-- 5000 on every row. Rates are fractions (0.03 is 3 %).
-- Amounts are NUMERIC(18,4): the SQLite ODBC driver hands them over as
-- text, so 1234.5678 reads back as 1234.5678.
-- The level jb is the key the user types. It is declared INT, not INTEGER:
-- SQLite makes an INTEGER PRIMARY KEY the row id and fills in a missing
-- level itself instead of refusing the row.
BEGIN TRANSACTION;

CREATE TABLE gz_sdssl (
    jb    INT           NOT NULL PRIMARY KEY,
    sdexx NUMERIC(18,4) NOT NULL,
    sdesx NUMERIC(18,4) NOT NULL,
    sl    REAL          NOT NULL,
    kc    NUMERIC(18,4) NOT NULL,
    js    NUMERIC(18,4) NOT NULL
);

INSERT INTO gz_sdssl (jb, sdexx, sdesx, sl, kc, js) VALUES
    (1,     0,      3000, 0.03,     0, 5000),
    (2,  3000,     12000, 0.1,    210, 5000),
    (3, 12000,     25000, 0.2,   1410, 5000),
    (4, 25000,     35000, 0.25,  2660, 5000),
    (5, 35000,     55000, 0.3,   4410, 5000),
    (6, 55000,     80000, 0.35,  7160, 5000),
    (7, 80000, 999999999, 0.45, 15160, 5000);

COMMIT;
