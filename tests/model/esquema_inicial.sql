-- The schema the first data folders were made with (lumven-install's schema.sql then), kept as
-- it was: every column that data/schema.sql holds beyond these needs its upgrade step.
--
-- LUMVEN database file (SQLite 3): the thirteen tables and their keys.
--
-- Conventions:
--   * Text columns are NOT NULL DEFAULT '': a text never holds NULL.
--   * Date columns are declared DATE and hold ISO text "yyyy-mm-dd" ('' for no date);
--     the program takes and shows them as "dd/mm/yyyy".
--   * Each table reached by key has one unique index, its PrimaryKey. SQLite index names
--     are per file, not per table, so the index of table T is named PrimaryKey_T.
--   * Whole numbers are INTEGER, the final means of PUNTOS_RESUMEN are REAL (rounded to
--     two decimals by their writer).
-- The program never creates a table: lumven-install runs this file once on a new file.

-- Accounts with a stored password (the administrator's row). PASSWORD holds an Argon2id
-- hash of the upper-cased password, never the password itself.
CREATE TABLE PASSWORD (
    USUARIO  TEXT NOT NULL DEFAULT '',
    PASSWORD TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_PASSWORD ON PASSWORD (USUARIO);

-- Students: one row per student, the latest data.
CREATE TABLE ALUMNOS (
    DNI       TEXT NOT NULL DEFAULT '',
    CODIGO    TEXT NOT NULL DEFAULT '',
    APEL1     TEXT NOT NULL DEFAULT '',
    APEL2     TEXT NOT NULL DEFAULT '',
    NOMBRE    TEXT NOT NULL DEFAULT '',
    FECHA_NAC DATE NOT NULL DEFAULT '',
    CENCOD    TEXT NOT NULL DEFAULT '',
    CURSO     TEXT NOT NULL DEFAULT '',
    GRUPO     TEXT NOT NULL DEFAULT '',
    MODALIDAD TEXT NOT NULL DEFAULT '',
    OPCION    TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_ALUMNOS ON ALUMNOS (CODIGO);

-- Questionnaires: one row per student and date. PASSWORD holds an Argon2id hash
-- ('' for a questionnaire merged from another file).
CREATE TABLE ALUMNOS_FECHAS (
    CODIGO    TEXT NOT NULL DEFAULT '',
    FECHA     DATE NOT NULL DEFAULT '',
    CURSO     TEXT NOT NULL DEFAULT '',
    GRUPO     TEXT NOT NULL DEFAULT '',
    MODALIDAD TEXT NOT NULL DEFAULT '',
    OPCION    TEXT NOT NULL DEFAULT '',
    PASSWORD  TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_ALUMNOS_FECHAS ON ALUMNOS_FECHAS (CODIGO, FECHA);

-- Schools; the first two characters of both codes are the province (15, 27, 32, 36).
CREATE TABLE CENTROS (
    CENCOD TEXT NOT NULL DEFAULT '',
    CENNOM TEXT NOT NULL DEFAULT '',
    CONDES TEXT NOT NULL DEFAULT '',
    CONCOD TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_CENTROS ON CENTROS (CENCOD);

-- Step 1: one row per aptitude (HMM, AES, ...) and statement 1 to 5.
CREATE TABLE PUNTOS_APTITUDES (
    CODIGO    TEXT NOT NULL DEFAULT '',
    FECHA     DATE NOT NULL DEFAULT '',
    AP_CODIGO TEXT NOT NULL DEFAULT '',
    PR_ORDEN  INTEGER DEFAULT 0,
    PUNTOS    INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX PrimaryKey_PUNTOS_APTITUDES ON PUNTOS_APTITUDES (CODIGO, FECHA, AP_CODIGO, PR_ORDEN);

-- Step 2: ESO marks, one row per subject "A" to "W" (first cycle, 3º and 4º ESO).
CREATE TABLE PUNTOS_NOTAS_MEDIAS_ESO (
    CODIGO    TEXT NOT NULL DEFAULT '',
    FECHA     DATE NOT NULL DEFAULT '',
    AS_CODIGO TEXT NOT NULL DEFAULT '',
    PUNTOS_1  INTEGER DEFAULT 0,
    PUNTOS_2  INTEGER DEFAULT 0,
    PUNTOS_3  INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX PrimaryKey_PUNTOS_NOTAS_MEDIAS_ESO ON PUNTOS_NOTAS_MEDIAS_ESO (CODIGO, FECHA, AS_CODIGO);

-- Step 2: Bacharelato marks, one row per subject "B11".."B124", "B21".."B236".
CREATE TABLE PUNTOS_NOTAS_MEDIAS_BACHI (
    CODIGO    TEXT NOT NULL DEFAULT '',
    FECHA     DATE NOT NULL DEFAULT '',
    AS_CODIGO TEXT NOT NULL DEFAULT '',
    PUNTOS    INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX PrimaryKey_PUNTOS_NOTAS_MEDIAS_BACHI ON PUNTOS_NOTAS_MEDIAS_BACHI (CODIGO, FECHA, AS_CODIGO);

-- Step 3: one row per interest statement 1 to 120 (a whole number: "12" and 12 are alike).
CREATE TABLE PUNTOS_PROFESIONES (
    CODIGO    TEXT NOT NULL DEFAULT '',
    FECHA     DATE NOT NULL DEFAULT '',
    PR_CODIGO INTEGER DEFAULT 0,
    PUNTOS    INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX PrimaryKey_PUNTOS_PROFESIONES ON PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO);

-- The summary of a questionnaire: the final mean of each area and the observations.
CREATE TABLE PUNTOS_RESUMEN (
    CODIGO    TEXT NOT NULL DEFAULT '',
    FECHA     DATE NOT NULL DEFAULT '',
    CENCOD    TEXT NOT NULL DEFAULT '',
    CURSO     TEXT NOT NULL DEFAULT '',
    GRUPO     TEXT NOT NULL DEFAULT '',
    MODALIDAD TEXT NOT NULL DEFAULT '',
    OPCION    TEXT NOT NULL DEFAULT '',
    PUNTOS1   REAL DEFAULT 0,
    PUNTOS2   REAL DEFAULT 0,
    PUNTOS3   REAL DEFAULT 0,
    PUNTOS4   REAL DEFAULT 0,
    PUNTOS5   REAL DEFAULT 0,
    PUNTOS6   REAL DEFAULT 0,
    PUNTOS7   REAL DEFAULT 0,
    PUNTOS8   REAL DEFAULT 0,
    PUNTOS9   REAL DEFAULT 0,
    PUNTOS10  REAL DEFAULT 0,
    PUNTOS11  REAL DEFAULT 0,
    PUNTOS12  REAL DEFAULT 0,
    OBSERV    TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_PUNTOS_RESUMEN ON PUNTOS_RESUMEN (CODIGO, FECHA);

-- Career-outlet catalogue (read only; filled by the installer).
CREATE TABLE RESUL_AREAS (
    CODAREA  INTEGER NOT NULL,
    DESCAREA TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_RESUL_AREAS ON RESUL_AREAS (CODAREA);

-- TIPO "F": vocational-training family; "U": university branch.
CREATE TABLE RESUL_FAMILIAS (
    CODAREA     INTEGER NOT NULL,
    CODFAMILIA  INTEGER NOT NULL,
    TIPO        TEXT NOT NULL DEFAULT '',
    DESCFAMILIA TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_RESUL_FAMILIAS ON RESUL_FAMILIAS (CODAREA, CODFAMILIA);

-- Groups of degrees within a university branch.
CREATE TABLE RESUL_GRUPOS (
    CODAREA    INTEGER NOT NULL,
    CODFAMILIA INTEGER NOT NULL,
    CODGRUPO   INTEGER NOT NULL,
    DESCGRUPO  TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_RESUL_GRUPOS ON RESUL_GRUPOS (CODAREA, CODFAMILIA, CODGRUPO);

-- Studies and careers: a cycle of a family (CODGRUPO 0) or a degree of a group.
CREATE TABLE RESUL_ELEMENTOS (
    CODAREA    INTEGER NOT NULL,
    CODFAMILIA INTEGER NOT NULL,
    CODGRUPO   INTEGER NOT NULL DEFAULT 0,
    CODELEM    INTEGER NOT NULL,
    DESCELEM   TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX PrimaryKey_RESUL_ELEMENTOS ON RESUL_ELEMENTOS (CODAREA, CODFAMILIA, CODGRUPO, CODELEM);
