/*
 * A database layer for SQLite files, built on Qt SQL plus direct engine calls. It opens or creates
 * a file and registers a folding function and a collation on each connection. Engine failures
 * become DbError values and folder-level messages, and dates convert between d/m/yyyy and ISO
 * text. Database owns the connection, the schema cache (tables_) and a pool of prepared statements
 * keyed by SQL text, and it nests transactions through savepoints. Preparada borrows a pooled
 * statement and gives it back, and a generation count voids it once the connection closes.
 * Selection reads rows forward through a Preparada, and KeyedTable reads and writes one row by its
 * PrimaryKey index through statements cached per column set.
 */
#include "db/Database.h"
#include "db/PaxinasLidas.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lumven::db {

namespace {

constexpr int kSqliteConstraint = 19; // SQLITE_CONSTRAINT
constexpr int kSqliteNotADb = 26;     // SQLITE_NOTADB
constexpr int kSqliteCorrupt = 11;    // SQLITE_CORRUPT

// The engine's answer that a file is damaged (extended codes carry the primary one in their low byte).
bool codigoDano(int rc) {
    // rc > 0 keeps 0 (no error) out. An extended code such as 267 masks to 11, the corrupt case.
    return rc > 0 && ((rc & 0xff) == kSqliteCorrupt || (rc & 0xff) == kSqliteNotADb);
}

// The engine's failure as a DbError: duplicates and foreign files get our own numbers,
// anything else keeps the engine's code and text.
DbError fromSqlError(const QSqlError &e, const QString &context = QString()) {
    // The driver hands the code over as text. An empty or non-numeric code reads as 0, so primary
    // is 0 and the last return uses kErrStatement.
    const int native = e.nativeErrorCode().toInt();
    const QString text = e.databaseText();
    const int primary = native & 0xff; // extended codes carry the primary one in their low byte
    // Only UNIQUE violations become kErrDuplicateKey. Other constraint failures, such as a foreign
    // key or NOT NULL, keep the engine's code and text.
    if (primary == kSqliteConstraint && text.contains("UNIQUE", Qt::CaseInsensitive))
        return DbError(kErrDuplicateKey,
                       "Los cambios solicitados en la tabla no se realizaron correctamente porque "
                       "crearían valores duplicados en el índice PrimaryKey.");
    if (primary == kSqliteNotADb)
        return DbError(kErrNotDatabase, "El archivo no es una base de datos de LUMVEN.");
    // databaseText can be empty when the driver itself failed, so the driver's combined text is
    // used instead.
    QString d = text.isEmpty() ? e.text() : text;
    if (!context.isEmpty())
        d = context + ": " + d;
    // A native code of 0 or less means the engine gave none, so the program's statement number
    // stands in.
    return DbError(native > 0 ? native : kErrStatement, d);
}

// The same for a failure met through the engine's own calls on a connection of `db`.
DbError fromEngine(Database &db, sqlite3 *h, int rc) {
    // Unlike fromSqlError, this notes damage on the Database itself, because these calls do not
    // pass through run(Database&).
    if (codigoDano(rc))
        db.notarDano();
    const QString text = QString::fromUtf8(sqlite3_errmsg(h));
    const int primary = rc & 0xff;
    if (primary == kSqliteConstraint && text.contains("UNIQUE", Qt::CaseInsensitive))
        return DbError(kErrDuplicateKey,
                       "Los cambios solicitados en la tabla no se realizaron correctamente porque "
                       "crearían valores duplicados en el índice PrimaryKey.");
    if (primary == kSqliteNotADb)
        return DbError(kErrNotDatabase, "El archivo no es una base de datos de LUMVEN.");
    return DbError(rc > 0 ? rc : kErrStatement, text);
}

// A value as it is handed to the engine: a null text is an empty text (text columns hold
// no NULL), a QDate is its ISO text.
QVariant toBind(const QVariant &v) {
    // Only a null QString turns into "". Other null variants, such as QVariant(), pass through
    // unchanged and reach the engine as NULL.
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QString("");
    // Dates are stored as yyyy-mm-dd, the form fechaAIso builds, so they sort and compare
    // correctly as text.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v;
}

void bindAll(QSqlQuery &q, const QVariantList &params) {
    // Binding is positional, so params[0] fills the first '?'.
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, toBind(params[i]));
}

// Prepares, binds and executes in one call and throws a DbError on any failure. Forward-only means
// Qt keeps no rows for scrolling back.
QSqlQuery run(QSqlDatabase &qdb, const QString &sql, const QVariantList &params, bool forwardOnly = true) {
    if (!qdb.isOpen())
        throw DbError(kErrNotOpen, "La base de datos no está abierta.");
    QSqlQuery q(qdb);
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(sql))
        throw fromSqlError(q.lastError());
    bindAll(q, params);
    if (!q.exec())
        throw fromSqlError(q.lastError());
    return q;
}

// The same on a database's connection, which notes the damage the engine answered.
QSqlQuery run(Database &db, const QString &sql, const QVariantList &params, bool forwardOnly = true) {
    try {
        // The error is rethrown unchanged after the damage flag is set, so callers still see the
        // engine's failure.
        return run(db.handle(), sql, params, forwardOnly);
    } catch (const DbError &e) {
        if (esDano(e))
            db.notarDano();
        throw;
    }
}

// --- functions registered on every connection ---

QString fromSqlite(const unsigned char *utf8, int bytes) {
    return QString::fromUtf8(reinterpret_cast<const char *>(utf8), bytes);
}

void sqlPlegar(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    // A NULL argument gives NULL, so folding a NULL column does not turn it into text.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char *t = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    QByteArray out(reinterpret_cast<const char *>(t), n);
    // Fast path: ASCII letters are uppercased in place. The first byte at or above 0x80 stops the
    // loop, and the half-uppercased copy is then thrown away.
    bool ascii = true;
    for (char &c : out) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    // The whole text is folded again from the engine's original bytes t, not from out, which may
    // already be partly changed.
    if (!ascii) // accents and other scripts: the whole folding
        out = plegar(fromSqlite(t, n)).toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the result, because out is destroyed when the
    // function returns.
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Sort weight of one folded character: Ñ stands between N and O.
int peso(QChar c) {
    // Weights are doubled to leave odd slots. 'N' is 156, Ñ is 157 and 'O' is 158, so Ñ sorts
    // between them, and every other character keeps code-point order.
    if (c == QChar(0x00D1))
        return 'N' * 2 + 1;
    return c.unicode() * 2;
}

char mayuscula(unsigned char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c);
}

// Plain ASCII compares byte by byte, with no folding of whole texts: the answer is known at the
// first difference met before any other character (up to there the folded texts line up).
// Returns 2 when a character beyond ASCII comes first.
int compararAscii(int n1, const unsigned char *a, int n2, const unsigned char *b) {
    // Uppercasing ASCII bytes keeps the same order as the slow path's weights, so both paths
    // agree. For example "abc" against "ABD" differ at index 2, 'C' < 'D', which gives -1.
    const int n = std::min(n1, n2);
    for (int i = 0; i < n; ++i) {
        if (a[i] >= 0x80 || b[i] >= 0x80)
            return 2;
        const char x = mayuscula(a[i]), y = mayuscula(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // For "ab" against "abé" the common prefix is equal, but the longer text's extra bytes are
    // non-ASCII. They could fold to nothing or to letters, so the slow path must decide.
    for (int i = n; i < std::max(n1, n2); ++i) // the rest of the longer one could fold away
        if ((n1 > n2 ? a[i] : b[i]) >= 0x80)
            return 2;
    // Equal ASCII prefixes with plain endings: the shorter text sorts first, so "ab" comes before
    // "abc".
    return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
}

// Collation LUMVEN: case-insensitive and accent-insensitive, with Ñ as its own letter. "ÑA"
// against "OA" folds to the same texts and gives 157 < 158, which is -1. "NZ" against "ÑA" gives
// -1 at the first letter.
int sqlCollation(void *, int n1, const void *s1, int n2, const void *s2) {
    const int rapido =
        compararAscii(n1, static_cast<const unsigned char *>(s1), n2, static_cast<const unsigned char *>(s2));
    if (rapido != 2)
        return rapido;
    const QString a = plegar(fromSqlite(static_cast<const unsigned char *>(s1), n1));
    const QString b = plegar(fromSqlite(static_cast<const unsigned char *>(s2), n2));
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = peso(a[i]) - peso(b[i]);
        if (d != 0)
            return d < 0 ? -1 : 1;
    }
    // When one folded text is a prefix of the other, the shorter one sorts first.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

// Each connection needs a distinct Qt connection name. The counter is atomic so that two opens
// never draw the same number.
std::atomic<int> connectionCounter{0};

} // namespace

// run(Database&) uses this to decide whether to call notarDano. Both the program's foreign-file
// number and the engine's corrupt and not-a-database answers count.
bool esDano(const DbError &e) {
    // The engine's codes, extended ones included, are below 1024; ours are not.
    return e.number == kErrNotDatabase || (e.number < 1024 && codigoDano(e.number));
}

// Only engine codes (below 1024) whose primary part is SQLITE_FULL count as a full disk.
bool discoCheo(const DbError &e) {
    return e.number < 1024 && (e.number & 0xff) == SQLITE_FULL;
}

QString sinEspacioEnCarpeta(const QString &carpeta) {
    return QStringLiteral("No queda espacio en el disco de la carpeta de datos '%1'").arg(carpeta);
}

namespace {

// The engine's primary code of a failure it answered, its extended codes included; 0 for the
// program's own numbers, which are 1024 and over. The extended codes of a failed read or write, a
// file that cannot be written and one that cannot be opened run past 1024 too; none of the
// program's numbers ends in their primary code.
int codigoMotor(const DbError &e) {
    // The program's own foreign-file number maps back to the engine's code, so fallaNaCarpeta
    // reports it as damage.
    if (e.number == kErrNotDatabase)
        return SQLITE_NOTADB;
    const int primario = e.number & 0xff;
    if (e.number < 1024)
        return primario;
    return primario == SQLITE_IOERR || primario == SQLITE_READONLY || primario == SQLITE_CANTOPEN ? primario
                                                                                                  : 0;
}

} // namespace

// Gives a message naming the data folder when the failure concerns the file or the disk. For any
// other failure, such as constraints, statements or the program's own numbers, it returns an empty
// text.
QString fallaNaCarpeta(const DbError &e, const QString &carpeta) {
    switch (codigoMotor(e)) {
    case SQLITE_FULL:
        return sinEspacioEnCarpeta(carpeta);
    case SQLITE_BUSY: // another connection's lock; SQLITE_LOCKED is this connection's own
        return QStringLiteral("La base de datos de la carpeta de datos '%1' está en uso por otro programa")
            .arg(carpeta);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("No se puede escribir en la base de datos de la carpeta de datos '%1'")
            .arg(carpeta);
    case SQLITE_IOERR:
        return QStringLiteral("El disco de la carpeta de datos '%1' no se puede leer o escribir")
            .arg(carpeta);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("La base de datos de la carpeta de datos '%1' está dañada").arg(carpeta);
    case SQLITE_CANTOPEN:
        return QStringLiteral("No se puede abrir un archivo en la carpeta de datos '%1'").arg(carpeta);
    default:
        return QString();
    }
}

// --- dates and text folding ---

std::optional<QString> fechaAIso(const QString &ddmmyyyy) {
    // d{1,2}/d{1,2}/dddd, blanks allowed around it
    const QString t = ddmmyyyy.trimmed();
    // parte holds day, month and year, cifras counts the digits of each part, and p is the part
    // being read, from 0 to 2.
    int parte[3] = {0, 0, 0}, cifras[3] = {0, 0, 0}, p = 0;
    for (const QChar c : t) {
        // A third '/' (p already 2) falls through to the final else and is refused.
        if (c == '/' && p < 2) {
            ++p;
        } else if (c >= '0' && c <= '9' && c.unicode() < 0x80) {
            // Day and month take at most 2 digits and the year exactly 4. A third day digit or a
            // fifth year digit is refused at once.
            if (cifras[p] == (p == 2 ? 4 : 2))
                return std::nullopt; // a part longer than its digits
            parte[p] = parte[p] * 10 + (c.unicode() - '0');
            ++cifras[p];
        } else {
            return std::nullopt;
        }
    }
    // A missing part, an empty part or a two-digit year is refused. The years are never widened.
    if (p != 2 || cifras[0] < 1 || cifras[0] > 2 || cifras[1] < 1 || cifras[1] > 2 || cifras[2] != 4)
        return std::nullopt;
    // QDate refuses a 31st in a 30-day month and 29 February in a year that is not leap. Year 0 is
    // refused outright.
    if (parte[2] < 1 || !QDate::isValid(parte[2], parte[1], parte[0]))
        return std::nullopt;
    // The text is built digit by digit rather than through locale formatting, so day 5 and month 3
    // come out as "05" and "03".
    const auto c = [](int n) { return QChar(u'0' + n); };
    const int y = parte[2], m = parte[1], d = parte[0];
    const QChar iso[10] = {c(y / 1000), c(y / 100 % 10), c(y / 10 % 10), c(y % 10), u'-',
                           c(m / 10),   c(m % 10),       u'-',           c(d / 10), c(d % 10)};
    return QString(iso, 10);
}

// Inner double quotes are doubled, so a"b becomes "a""b" and stays a single identifier in the SQL.
QString entreAspas(const QString &identificador) {
    QString q = identificador;
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

// Same as fechaAIso, but a bad date throws kErrBadDate naming the text instead of returning
// nothing.
QString fechaParametro(const QString &ddmmyyyy) {
    const auto iso = fechaAIso(ddmmyyyy);
    if (!iso)
        throw DbError(kErrBadDate, "La fecha \"" + ddmmyyyy + "\" no es válida.");
    return *iso;
}

QString fechaDesdeIso(const QString &iso) {
    // "yyyy-mm-dd" (and whatever follows) turned around without a calendar's formatting.
    auto cifra = [&](int i) { return iso[i] >= '0' && iso[i] <= '9' && iso[i].unicode() < 0x80; };
    // Checks for the yyyy-mm-dd shape. Anything after the tenth character is ignored and dropped
    // from the result.
    if (iso.size() >= 10 && iso[4] == '-' && iso[7] == '-' && cifra(0) && cifra(1) && cifra(2) && cifra(3) &&
        cifra(5) && cifra(6) && cifra(8) && cifra(9)) {
        const auto n = [&](int i) { return iso[i].unicode() - '0'; };
        const int y = n(0) * 1000 + n(1) * 100 + n(2) * 10 + n(3), m = n(5) * 10 + n(6), d = n(8) * 10 + n(9);
        // A well-formed but impossible date, such as month 13, is returned as stored, not
        // rearranged.
        if (y >= 1 && QDate::isValid(y, m, d)) {
            const QChar out[10] = {iso[8], iso[9], '/', iso[5], iso[6], '/', iso[0], iso[1], iso[2], iso[3]};
            return QString(out, 10);
        }
    }
    return iso; // not a stored date (empty, or written by another program): as it is
}

// Uppercases, keeps ASCII and Ñ, and splits every other character (NFD), dropping its nonspacing
// marks. So "á" becomes "A", while "ñ" becomes "Ñ" and keeps its tilde.
QString plegar(const QString &texto) {
    const QString upper = texto.toUpper();
    QString out;
    out.reserve(upper.size());
    for (const QChar c : upper) {
        if (c.unicode() < 0x80 || c == QChar(0x00D1)) {
            out += c;
            continue;
        }
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        for (const QChar p : parts)
            if (p.category() != QChar::Mark_NonSpacing)
                out += p;
    }
    return out;
}

// In a LIKE pattern '%' and '_' are wildcards. They are escaped with a backslash, which only acts
// when the LIKE names '\' as its escape. With prefijo, "50%" becomes "50\%%", meaning "starts with
// 50%".
QString patronLiteral(const QString &texto, bool prefijo) {
    QString p;
    p.reserve(texto.size() + 4);
    for (const QChar c : texto) {
        if (c == '\\' || c == '%' || c == '_')
            p += '\\';
        p += c;
    }
    if (prefijo)
        p += '%';
    return p;
}

// --- Database ---

Database::Database() = default;

// Closing finalizes the pooled statements before the Qt connection is removed.
Database::~Database() {
    close();
}

void Database::connect(const QString &path) {
    // Every connect, reopens included, registers a new name, so no earlier Qt connection is ever
    // reused.
    connName_ = QString("lumven-%1").arg(++connectionCounter);
    instalarContadorPaxinas();
    qdb_ = QSqlDatabase::addDatabase("QSQLITE", connName_);
    qdb_.setDatabaseName(path);
    // A file locked by another program is given up after a second, not five.
    qdb_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    // close() removes the name just registered, so a failed open leaves no connection behind.
    if (!qdb_.open()) {
        const QSqlError e = qdb_.lastError();
        close();
        throw DbError(kErrOpen, "No se puede abrir el archivo '" + path + "': " + e.text());
    }
    path_ = path;
    // Qt wraps the native sqlite3* in a QVariant. Its type name is checked before the cast,
    // because another driver would wrap something else.
    const QVariant h = qdb_.driver()->handle();
    sqlite3 *handle = (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
                          ? *static_cast<sqlite3 *const *>(h.constData())
                          : nullptr;
    // Without the native handle neither LUMVEN_PLEGAR nor the collation can be registered, so the
    // open is refused.
    if (!handle) {
        close();
        throw DbError(kErrOpen, "No se puede abrir el archivo '" + path + "'.");
    }
    // Used by the program's own fold and searches, never by anything stored in the file; harmless,
    // so it runs where no schema is trusted (a merge) too.
    sqlite3_create_function_v2(handle, "LUMVEN_PLEGAR", 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, sqlPlegar,
                               nullptr, nullptr, nullptr);
    // Statements that say COLLATE LUMVEN fail on a connection where this collation is not
    // registered, which is why each connect registers it.
    sqlite3_create_collation_v2(handle, "LUMVEN", SQLITE_UTF8, nullptr, sqlCollation, nullptr);
    try {
        // SQLite turns foreign-key enforcement on per connection, and it is off by default.
        run(qdb_, "PRAGMA foreign_keys = ON", {});
        // A page cache that holds a district's register (64 MB at most, taken as used).
        run(qdb_, "PRAGMA cache_size = -65536", {});
    } catch (const DbError &) {
        close();
        throw;
    }
}

// The engine opens any file without reading it, so the PASSWORD table query is the first real
// read. A foreign file fails there, with its own answer or with a count of 0.
void Database::open(const QString &path) {
    close();
    const QString p = path.trimmed();
    const QFileInfo fi(p);
    // An empty path or a missing file gives kErrNoFile. A directory gives kErrOpen.
    if (p.isEmpty() || !fi.exists())
        throw DbError(kErrNoFile, "No se encuentra el archivo '" + p + "'.");
    if (!fi.isFile())
        throw DbError(kErrOpen, "'" + p + "' no es un archivo.");
    connect(p);
    try {
        QSqlQuery q = run(qdb_, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                          {QString("PASSWORD")});
        if (!q.next() || q.value(0).toInt() == 0)
            throw DbError(kErrNotDatabase, "El archivo '" + p + "' no es una base de datos de LUMVEN.");
    } catch (const DbError &e) {
        close();
        // A missing PASSWORD table and the engine's not-a-database answer both surface as the same
        // message naming the file. Other failures keep their own error.
        if (e.number == kErrNotDatabase)
            throw DbError(kErrNotDatabase, "El archivo '" + p + "' no es una base de datos de LUMVEN.");
        throw;
    }
}

// Creates an empty file and connects to it. No tables are made here, and no PASSWORD check is run.
void Database::createNew(const QString &path) {
    close();
    const QString p = path.trimmed();
    if (p.isEmpty() || QFileInfo::exists(p))
        throw DbError(kErrOpen, "El archivo '" + p + "' ya existe.");
    // Readable by its owner only; the engine gives its journal the same mode.
    const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DbError(kErrOpen, "No se puede crear el archivo '" + p +
                                    "': " + QString::fromLocal8Bit(std::strerror(errno)) + ".");
    ::close(fd);
    connect(p);
}

// Every statement this connection prepared is finalized and the pool is emptied. Raising
// generacion_ makes every live Preparada see its statement as gone, so it neither uses it nor
// returns it to the pool.
void Database::finalizarPreparadas() {
    for (sqlite3_stmt *st : preparadas_)
        sqlite3_finalize(st);
    preparadas_.clear();
    libres_.clear();
    ++generacion_;
}

// Resets the schema cache, the transaction depth and the damage flag even when no connection is
// open. Statements are finalized before the connection closes, because SQLite will not fully close
// a connection with live statements.
void Database::close() {
    tables_.clear();
    depth_ = 0;
    danoVisto_ = false;
    finalizarPreparadas();
    if (connName_.isEmpty())
        return;
    if (qdb_.isOpen())
        qdb_.close();
    // Qt requires every QSqlDatabase copy to be dropped before removeDatabase, so the member is
    // emptied first.
    qdb_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connName_);
    connName_.clear();
    path_.clear();
}

bool Database::isOpen() const {
    return !connName_.isEmpty() && qdb_.isOpen();
}

QSqlDatabase &Database::handle() {
    return qdb_;
}

// Returns the number of rows changed. A statement whose first word is CREATE, DROP or ALTER
// empties the schema cache only after it succeeds.
int Database::exec(const QString &sql, const QVariantList &params) {
    static const QRegularExpression ddl("^\\s*(CREATE|DROP|ALTER)\\b",
                                        QRegularExpression::CaseInsensitiveOption);
    QSqlQuery q = run(*this, sql, params);
    if (ddl.match(sql).hasMatch())
        tables_.clear(); // the schema changed: read it again when next asked
    return q.numRowsAffected();
}

// Runs several statements at once through the engine with no parameters. Damage is noted, and the
// engine's message, or "error N" when it gave none, is thrown with its code. The schema cache is
// emptied after every successful script.
void Database::execScript(const QString &sql) {
    if (!isOpen())
        throw DbError(kErrNotOpen, "La base de datos no está abierta.");
    const QVariant h = qdb_.driver()->handle();
    sqlite3 *handle = *static_cast<sqlite3 *const *>(h.constData());
    char *err = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        if (codigoDano(rc))
            notarDano();
        const QString d = err ? QString::fromUtf8(err) : QString("error %1").arg(rc);
        sqlite3_free(err);
        throw DbError(rc, d);
    }
    tables_.clear();
}

// Nesting: three begins issue BEGIN, SAVEPOINT lumven_1 and SAVEPOINT lumven_2, leaving depth 3.
// depth_ grows only after exec succeeds, so a failed begin leaves it unchanged.
void Database::begin() {
    if (depth_ == 0)
        exec("BEGIN");
    else
        exec(QString("SAVEPOINT lumven_%1").arg(depth_));
    ++depth_;
}

// At depth 2, RELEASE lumven_1 closes the savepoint opened at depth 1. Only the outermost COMMIT
// writes anything to the file.
void Database::commit() {
    if (depth_ == 0)
        throw DbError(kErrTransaction, "Commit sin BeginTrans.");
    if (depth_ == 1)
        exec("COMMIT");
    else
        exec(QString("RELEASE lumven_%1").arg(depth_ - 1));
    --depth_;
}

// Returns null when closed. Callers such as Preparada turn that into kErrNotOpen.
sqlite3 *Database::nativo() {
    if (!isOpen())
        return nullptr;
    const QVariant h = qdb_.driver()->handle();
    return *static_cast<sqlite3 *const *>(h.constData());
}

// depth_ alone can be wrong after some failures, when the engine ends the transaction itself. The
// engine's autocommit flag is 0 only while a transaction is really open.
bool Database::transaccionAbierta() {
    if (depth_ == 0 || !isOpen())
        return false;
    return sqlite3_get_autocommit(nativo()) == 0;
}

void Database::rollback() {
    if (depth_ == 0)
        throw DbError(kErrTransaction, "Rollback sin BeginTrans.");
    // When the engine has already rolled back, a ROLLBACK would itself fail. Setting depth to 0
    // matches the engine, which has undone every level.
    if (!transaccionAbierta()) {
        depth_ = 0; // the engine rolled every level back
        return;
    }
    --depth_;
    if (depth_ == 0) {
        exec("ROLLBACK");
    } else {
        // ROLLBACK TO undoes the work but leaves the savepoint open. RELEASE then drops it, so the
        // next begin at this depth can reuse the name. Going from depth 3 to 2 runs ROLLBACK TO
        // lumven_2 and then RELEASE lumven_2.
        exec(QString("ROLLBACK TO lumven_%1").arg(depth_));
        exec(QString("RELEASE lumven_%1").arg(depth_));
    }
}

// The cache is keyed by the trimmed upper-case name. The first lookup only hits when the caller
// passes that exact form, and the second handles any other spelling.
const TableInfo &Database::tableInfo(const QString &table) {
    if (auto it = tables_.find(table); it != tables_.end()) // asked as the schema spells it
        return it->second;
    const QString wanted = table.trimmed().toUpper();
    if (auto it = tables_.find(wanted); it != tables_.end())
        return it->second;

    QSqlQuery t =
        run(*this, "SELECT name FROM sqlite_master WHERE type = 'table' AND upper(name) = ?", {wanted});
    if (!t.next())
        throw DbError(kErrNoTable, "No se encuentra la tabla '" + table + "'.");
    TableInfo info;
    info.name = t.value(0).toString();

    // A column counts as text when its declared type contains CHAR, TEXT or CLOB, so VARCHAR(50)
    // is text. DATE columns are both date and text.
    QSqlQuery cols = run(*this, "SELECT name, type FROM pragma_table_info(?)", {info.name});
    while (cols.next()) {
        const QString name = cols.value(0).toString();
        const QString type = cols.value(1).toString().toUpper();
        info.columns << name;
        if (type == "DATE")
            info.dateCols << name;
        if (type == "DATE" || type.contains("CHAR") || type.contains("TEXT") || type.contains("CLOB"))
            info.textCols << name;
    }

    // The unique index PrimaryKey_<TABLE> (index names are per file, hence the suffix).
    QSqlQuery idx = run(*this, "SELECT name, \"unique\" FROM pragma_index_list(?)", {info.name});
    QString indexName;
    while (idx.next()) {
        const QString n = idx.value(0).toString();
        // Only a unique index named PrimaryKey_<table> or PrimaryKey, in any case, gives the key.
        // If both exist, the one listed last wins. With neither, keys stay empty and KeyedTable
        // refuses the table.
        if (idx.value(1).toInt() == 1 && (n.compare("PrimaryKey_" + info.name, Qt::CaseInsensitive) == 0 ||
                                          n.compare("PrimaryKey", Qt::CaseInsensitive) == 0))
            indexName = n;
    }
    if (!indexName.isEmpty()) {
        // seqno order gives the key's column order, which is the order keyParams expects the
        // caller's key values in.
        QSqlQuery k = run(*this, "SELECT name FROM pragma_index_info(?) ORDER BY seqno", {indexName});
        while (k.next())
            info.keys << k.value(0).toString();
    }
    for (const QString &c : info.columns) {
        info.isDate.push_back(info.dateCols.contains(c));
        info.isText.push_back(info.textCols.contains(c));
    }
    for (const QString &k : info.keys) {
        const int i = int(info.columns.indexOf(k));
        info.keyIndex.push_back(i);
        // The mask covers only the first 64 columns, matching KeyedTable's 64-column limit.
        if (i >= 0 && i < 64)
            info.keyMask |= quint64(1) << i;
    }
    // The entry is stored under the upper-case name, so later calls with any spelling find it
    // without a query.
    return tables_.emplace(wanted, std::move(info)).first->second;
}

// --- reading values ---

namespace {

int toInteger(const QVariant &v) {
    if (v.isNull())
        return 0;
    bool ok = false;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return v.toInt();
    case QMetaType::Double:
        return int(std::nearbyint(v.toDouble())); // half to even
    default:
        break;
    }
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    const qlonglong l = s.toLongLong(&ok);
    if (ok)
        return int(l);
    const double d = s.toDouble(&ok);
    if (ok)
        return int(std::nearbyint(d));
    throw DbError(kErrTypeMismatch, "No coinciden los tipos: '" + s + "' no es un número.");
}

// Like toInteger but without rounding. Null and blank text give 0.0, and text that is not a number
// throws.
double toNumber(const QVariant &v) {
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0.0;
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok)
        throw DbError(kErrTypeMismatch, "No coinciden los tipos: '" + s + "' no es un número.");
    return d;
}

// NULL reads as "" rather than a null QString, so callers never see a null text.
QString toText(const QVariant &v) {
    if (v.isNull())
        return QString("");
    return v.toString();
}

DbError noRow() {
    return DbError(kErrNoCurrentRow, "No hay un registro activo.");
}

DbError noColumn(const QString &col) {
    return DbError(kErrNoColumn, "Elemento no encontrado en esta colección: '" + col + "'.");
}

} // namespace

// --- Preparada ---

Preparada::Preparada(Database &db, const QString &sql) : db_(&db), sql_(sql) {
    // The statement belongs to the native connection, so a closed Database refuses to prepare.
    sqlite3 *h = db.nativo();
    if (!h)
        throw DbError(kErrNotOpen, "La base de datos no está abierta.");
    // The generation is recorded now. After a close, devolver and st() see the difference and
    // leave the finalized statement alone.
    generacion_ = db.generacion_;
    auto it = db.libres_.find(sql_);
    // An idle statement prepared earlier for the same SQL text is reused, the most recently
    // returned one first.
    if (it != db.libres_.end() && !it->second.empty()) {
        st_ = it->second.back();
        it->second.pop_back();
        return;
    }
    const QByteArray utf8 = sql_.toUtf8();
    const int rc =
        sqlite3_prepare_v3(h, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st_, nullptr);
    if (rc != SQLITE_OK) {
        // Finalizing a null statement is a no-op, so this is harmless even when nothing was
        // prepared.
        sqlite3_finalize(st_);
        st_ = nullptr;
        throw fromEngine(db, h, rc);
    }
    db.preparadas_.insert(st_);
}

Preparada::~Preparada() {
    devolver();
}

// The source gives up its statement, so only one object ever returns it to the pool.
Preparada::Preparada(Preparada &&o) noexcept
    : db_(o.db_), st_(o.st_), sql_(std::move(o.sql_)), generacion_(o.generacion_) {
    o.st_ = nullptr;
}

Preparada &Preparada::operator=(Preparada &&o) noexcept {
    if (this != &o) {
        // The statement this object held is returned before it takes the other's.
        devolver();
        db_ = o.db_;
        st_ = o.st_;
        sql_ = std::move(o.sql_);
        generacion_ = o.generacion_;
        o.st_ = nullptr;
    }
    return *this;
}

void Preparada::devolver() {
    if (!st_)
        return;
    // A statement of a connection closed since has been finalized with it.
    if (db_->generacion_ == generacion_) {
        // The reset and the cleared bindings mean the next borrower of the same SQL starts from no
        // row and with all parameters NULL.
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        db_->libres_[sql_].push_back(st_);
    }
    st_ = nullptr;
}

sqlite3_stmt *Preparada::st() const {
    // A moved-from object, or one whose connection closed since it was made, has no usable
    // statement.
    if (!st_ || db_->generacion_ != generacion_)
        throw DbError(kErrNotOpen, "La base de datos no está abierta.");
    return st_;
}

void Preparada::bind(const QVariantList &params) {
    sqlite3_stmt *s = st();
    // Reset first, so a statement in the middle of its rows can be bound again.
    sqlite3_reset(s);
    int rc = SQLITE_OK;
    for (int i = 0; i < params.size() && rc == SQLITE_OK; ++i) {
        const QVariant v = toBind(params[i]);
        const int n = i + 1;
        // toBind has already turned a null QString into "". Only other nulls, such as QVariant(),
        // bind as NULL.
        if (v.isNull()) {
            rc = sqlite3_bind_null(s, n);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Bool:
            rc = sqlite3_bind_int(s, n, v.toInt());
            break;
        // These types can exceed the int range, so they bind as 64-bit.
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(s, n, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(s, n, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes the engine copy, because b and u die when the case ends.
            rc = sqlite3_bind_blob(s, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        // Text and any other type bind as UTF-8 text from toString(). A QDate has already become
        // its ISO text.
        default: {
            const QByteArray u = v.toString().toUtf8();
            rc = sqlite3_bind_text(s, n, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    // Two values for a statement with three '?' throw "espera 3 parámetros y recibió 2", even
    // though the unbound one would just read as NULL.
    if (rc == SQLITE_OK && params.size() != sqlite3_bind_parameter_count(s))
        throw DbError(kErrStatement, QString("La sentencia espera %1 parámetros y recibió %2.")
                                         .arg(sqlite3_bind_parameter_count(s))
                                         .arg(params.size()));
    if (rc != SQLITE_OK)
        throw fromEngine(*db_, sqlite3_db_handle(s), rc);
}

bool Preparada::step() {
    sqlite3_stmt *s = st();
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is built from the connection before the reset, and the reset leaves the statement
    // ready to run again.
    const DbError e = fromEngine(*db_, sqlite3_db_handle(s), sqlite3_errcode(sqlite3_db_handle(s)));
    sqlite3_reset(s);
    throw e;
}

void Preparada::reset() {
    // Does nothing on a statement that has been moved away or finalized with its connection.
    if (st_ && db_->generacion_ == generacion_)
        sqlite3_reset(st_);
}

namespace {

// One column of the current row as Qt SQL gives it: whole numbers as qlonglong, decimals as
// double, text as QString, NULL as a null text.
QVariant columnValue(sqlite3_stmt *s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i));
    case SQLITE_NULL:
        // A null QString makes isNull() true while toText gives "".
        return QVariant(QMetaType::fromType<QString>());
    default:
        return fromSqlite(sqlite3_column_text(s, i), sqlite3_column_bytes(s, i));
    }
}

} // namespace

// --- Selection ---

Selection::Selection(Database &db, const QString &sql, const QVariantList &params)
    : q_(db, sql), db_(db), sql_(sql), params_(params) {
    // The statement is bound now. It first runs at the first next().
    q_.bind(params_);
}

Selection::~Selection() = default;

bool Selection::next() {
    onRow_ = q_.step();
    // Read after the first step: a statement kept from before a change of the schema is
    // prepared again by it, and `SELECT *` may then give other columns.
    if (onRow_ && nombres_.isEmpty()) {
        sqlite3_stmt *st = q_.st();
        const int n = sqlite3_column_count(st);
        nombres_.reserve(n);
        for (int i = 0; i < n; ++i)
            nombres_ << QString::fromUtf8(sqlite3_column_name(st, i));
    }
    return onRow_;
}

// Exact name first, then a case-insensitive one. With names [A,B,C], after B is read siguiente_ is
// 2, so C is found on the first comparison. The modulo handles siguiente_ equal to n, and a
// case-insensitive match does not move it.
int Selection::columna(const QString &col) const {
    if (!onRow_)
        throw noRow();
    // Rows are read column after column in the same order: try the one after the last first.
    const int n = int(nombres_.size());
    for (int k = 0; k < n; ++k) {
        const int i = (siguiente_ + k) % n;
        if (nombres_[i] == col) {
            siguiente_ = i + 1;
            return i;
        }
    }
    for (int i = 0; i < n; ++i)
        if (nombres_[i].compare(col, Qt::CaseInsensitive) == 0)
            return i;
    throw noColumn(col);
}

QVariant Selection::field(const QString &col) const {
    const int i = columna(col);
    return columnValue(q_.st(), i);
}

// Text is taken straight from the engine, and NULL is "". Numbers go through toString, so 5
// becomes "5".
QString Selection::text(const QString &col) const {
    const int i = columna(col);
    sqlite3_stmt *st = q_.st();
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_TEXT:
        return fromSqlite(sqlite3_column_text(st, i), sqlite3_column_bytes(st, i));
    case SQLITE_NULL:
        return QString("");
    default:
        return toText(columnValue(st, i));
    }
}
int Selection::integer(const QString &col) const {
    return toInteger(field(col));
}
double Selection::number(const QString &col) const {
    return toNumber(field(col));
}
// A stored ISO date reads as dd/mm/yyyy. Any other text reads as stored.
QString Selection::date(const QString &col) const {
    return fechaDesdeIso(text(col));
}
QVariant Selection::value(const QString &col) const {
    return field(col);
}
bool Selection::isNull(const QString &col) const {
    const int i = columna(col);
    return sqlite3_column_type(q_.st(), i) == SQLITE_NULL;
}

// Counts by running the selection again as a subquery with the same parameters, on another query.
// This selection's position is untouched. Trailing semicolons are chopped, because a ';' inside
// the parentheses would be a syntax error.
int Selection::count() {
    QString inner = sql_.trimmed();
    while (inner.endsWith(';'))
        inner.chop(1);
    QSqlQuery q = run(db_, "SELECT COUNT(*) FROM (" + inner + ")", params_);
    return q.next() ? q.value(0).toInt() : 0;
}

// --- KeyedTable ---

namespace {

// kSelect is reached through writeSql's default case, and its column set is always 0.
enum WriteKind { kInsert, kAddOrEdit, kUpdateByRowid, kUpdateByKey, kDeleteByRowid, kDeleteByKey, kSelect };

bool has(quint64 mask, int i) {
    return (mask >> i) & 1;
}

} // namespace

// Masks are 64-bit, so a table with more than 64 columns is refused. current_ and changes_ are
// indexed by column position.
KeyedTable::KeyedTable(Database &db, const QString &table) : db_(db), info_(&db.tableInfo(table)) {
    if (info_->keys.isEmpty())
        throw DbError(kErrNoIndex, "'PrimaryKey' no es un índice de la tabla '" + info_->name + "'.");
    if (info_->columns.size() > 64)
        throw DbError(kErrStatement, "La tabla '" + info_->name + "' tiene más de 64 columnas.");
    current_.resize(info_->columns.size());
    changes_.resize(info_->columns.size());
}

KeyedTable::~KeyedTable() = default;

int KeyedTable::column(const QString &col) const {
    const QStringList &cols = info_->columns;
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i] == col)
            return i;
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].compare(col, Qt::CaseInsensitive) == 0)
            return i;
    throw noColumn(col);
}

// The statement of a keyed write, made once per table and set of columns.
const QString &KeyedTable::writeSql(int kind, quint64 cols) const {
    const auto clave = std::make_pair(kind, cols);
    if (auto it = info_->writes.find(clave); it != info_->writes.end())
        return it->second;
    const QString tabla = entreAspas(info_->name);
    QStringList names, marks, sets, keys;
    for (int i = 0; i < info_->columns.size(); ++i)
        if (has(cols, i)) {
            names << entreAspas(info_->columns[i]);
            marks << "?";
            sets << entreAspas(info_->columns[i]) + " = ?";
        }
    for (const QString &k : info_->keys)
        keys << entreAspas(k) + " = ?";
    QString sql;
    switch (kind) {
    // With no column changed, the insert uses DEFAULT VALUES.
    case kInsert:
        sql = "INSERT INTO " + tabla +
              (names.isEmpty() ? QString(" DEFAULT VALUES")
                               : " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")");
        break;
    // With key A and mask 0b11 the statement is INSERT INTO "T" ("A", "B") VALUES (?, ?) ON
    // CONFLICT ("A") DO UPDATE SET "B" = excluded."B". When only key columns are set, it is DO
    // NOTHING.
    case kAddOrEdit: {
        // One statement: the row is added, or the key's row gets the other columns.
        QStringList keyNames, updates;
        for (const QString &k : info_->keys)
            keyNames << entreAspas(k);
        for (int i = 0; i < info_->columns.size(); ++i)
            if (has(cols, i) && !has(info_->keyMask, i))
                updates << entreAspas(info_->columns[i]) + " = excluded." + entreAspas(info_->columns[i]);
        sql = "INSERT INTO " + tabla + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") +
              ") ON CONFLICT (" + keyNames.join(", ") + ") DO " +
              (updates.isEmpty() ? QString("NOTHING") : "UPDATE SET " + updates.join(", "));
        break;
    }
    // The set values come first and the rowid is the last parameter.
    case kUpdateByRowid:
        sql = "UPDATE " + tabla + " SET " + sets.join(", ") + " WHERE _rowid_ = ?";
        break;
    case kUpdateByKey:
        sql = "UPDATE " + tabla + " SET " + sets.join(", ") + " WHERE " + keys.join(" AND ");
        break;
    case kDeleteByRowid:
        sql = "DELETE FROM " + tabla + " WHERE _rowid_ = ?";
        break;
    case kDeleteByKey:
        sql = "DELETE FROM " + tabla + " WHERE " + keys.join(" AND ");
        break;
    default:
        // The rowid comes as column 0 and the table's columns after it, which is why load shifts
        // every column by one.
        sql = "SELECT _rowid_ AS lumven_rowid, * FROM " + tabla + " WHERE " + keys.join(" AND ") + " LIMIT 1";
        break;
    }
    return info_->writes.emplace(clave, sql).first->second;
}

// Key values come in the index's seqno order. A date key given as text is converted from
// dd/mm/yyyy to ISO, and a bad date throws kErrBadDate.
QVariantList KeyedTable::keyParams(const QVariantList &key) const {
    const QStringList &keys = info_->keys;
    if (key.size() != keys.size())
        throw DbError(kErrStatement,
                      QString("La clave de '%1' tiene %2 partes.").arg(info_->name).arg(keys.size()));
    QVariantList params;
    params.reserve(key.size());
    for (int i = 0; i < keys.size(); ++i) {
        const int c = info_->keyIndex[i];
        if (c >= 0 && info_->isDate[c] && key[i].typeId() == QMetaType::QString)
            params << fechaParametro(key[i].toString());
        else
            params << toBind(key[i]);
    }
    return params;
}

// Reads the key's row into current_ (const, with mutable state). known_ marks the n columns read,
// so 3 columns give 0b111. When nothing is found current_ keeps stale values, but known_ is 0.
bool KeyedTable::load(const QVariantList &params) const {
    Preparada q(db_, writeSql(kSelect, 0));
    q.bind(params);
    known_ = 0;
    loaded_ = found_ = q.step();
    rowid_ = 0;
    if (found_) {
        sqlite3_stmt *st = q.st();
        rowid_ = sqlite3_column_int64(st, 0);
        const int n = std::min(sqlite3_column_count(st) - 1, int(current_.size()));
        for (int i = 0; i < n; ++i)
            current_[i] = columnValue(st, i + 1);
        // For n of 64 or more the whole mask is used, because shifting by 64 is undefined.
        known_ = n >= 64 ? ~quint64(0) : (quint64(1) << n) - 1;
    }
    return found_;
}

// Any pending changes and mode are dropped. key_ is kept for later reads on demand and for
// key-based writes.
bool KeyedTable::seek(const QVariantList &key) {
    const QVariantList params = keyParams(key);
    changed_ = 0;
    mode_ = Mode::None;
    key_ = params;
    return load(params);
}

// Values read earlier stay in current_, but field() gives null for every column not set while in
// Add mode.
void KeyedTable::addNew() {
    changed_ = 0;
    mode_ = Mode::Add;
}

void KeyedTable::edit() {
    if (!found_)
        throw noRow();
    changed_ = 0;
    mode_ = Mode::Edit;
}

// Nothing is read. The key columns are set as changes so that they go into the upsert, and the row
// is read only if a column that was not set is asked for.
void KeyedTable::editOrAddNew(const QVariantList &key) {
    key_ = keyParams(key);
    known_ = changed_ = 0;
    loaded_ = found_ = false;
    rowid_ = 0;
    mode_ = Mode::AddOrEdit;
    for (int i = 0; i < key_.size(); ++i)
        put(info_->keyIndex[i], key_[i]);
}

void KeyedTable::put(int col, const QVariant &value) {
    changes_[col] = value;
    changed_ |= quint64(1) << col;
}

// Date column: a QDate becomes ISO, blank or null becomes "", and other text must be dd/mm/yyyy or
// kErrBadDate is thrown. Text column: null becomes "".
void KeyedTable::set(const QString &col, const QVariant &value) {
    if (mode_ == Mode::None)
        throw DbError(kErrNoCurrentRow, "Update o CancelUpdate sin AddNew o Edit.");
    const int c = column(col);
    QVariant v = value;
    if (info_->isDate[c]) {
        if (v.typeId() == QMetaType::QDate)
            v = v.toDate().toString(Qt::ISODate);
        else if (v.isNull() || v.toString().trimmed().isEmpty())
            v = QString("");
        else
            v = fechaParametro(v.toString());
    } else if (info_->isText[c]) {
        v = toText(v);
    }
    put(c, v);
}

// A pending change wins. After an upsert, or on a found row with a column never read, the row is
// read by its key. The values this object wrote, saved before the read because load overwrites
// current_ and known_, are put back over the stored ones. An upsert target with no stored row
// gives null.
QVariant KeyedTable::field(const QString &col) const {
    const int c = column(col);
    if (has(changed_, c))
        return changes_[c];
    if (mode_ == Mode::Add)
        return QVariant();
    // A row known by its key alone (edited or added without reading it) is read when asked.
    if (!loaded_ && !key_.isEmpty() && (mode_ == Mode::AddOrEdit || (found_ && !has(known_, c)))) {
        const quint64 written = known_;
        const std::vector<QVariant> values = current_;
        if (load(key_)) {
            for (int i = 0; i < int(values.size()); ++i)
                if (has(written, i))
                    current_[i] = values[i];
        } else if (mode_ == Mode::AddOrEdit) {
            return QVariant();
        }
    }
    if (!found_)
        throw noRow();
    return has(known_, c) ? current_[c] : QVariant();
}

QString KeyedTable::text(const QString &col) const {
    return toText(field(col));
}
double KeyedTable::number(const QString &col) const {
    return toNumber(field(col));
}
int KeyedTable::integer(const QString &col) const {
    return toInteger(field(col));
}
QString KeyedTable::date(const QString &col) const {
    return fechaDesdeIso(toText(field(col)));
}

void KeyedTable::update() {
    if (mode_ == Mode::None)
        throw DbError(kErrNoCurrentRow, "Update o CancelUpdate sin AddNew o Edit.");
    // Parameters in column order, matching the placeholders writeSql builds for the same mask.
    QVariantList params;
    for (int i = 0; i < int(changes_.size()); ++i)
        if (has(changed_, i))
            params << changes_[i];
    auto keep = [&] {
        for (int i = 0; i < int(changes_.size()); ++i)
            if (has(changed_, i))
                current_[i] = changes_[i];
        known_ |= changed_;
    };
    // After an insert, current_ holds exactly what was written, every other column reads as null,
    // and key_ is rebuilt from the written key columns for later key-based writes.
    if (mode_ == Mode::Add) {
        Preparada q(db_, writeSql(kInsert, changed_));
        q.bind(params);
        q.step();
        rowid_ = sqlite3_last_insert_rowid(db_.nativo());
        known_ = 0;
        keep();
        known_ = ~quint64(0); // the columns not set read as no value
        for (int i = 0; i < int(current_.size()); ++i)
            if (!has(changed_, i))
                current_[i] = QVariant();
        loaded_ = found_ = true;
        key_.clear();
        for (int k : info_->keyIndex)
            key_ << (has(changed_, k) ? changes_[k] : QVariant());
    } else if (mode_ == Mode::AddOrEdit) {
        Preparada q(db_, writeSql(kAddOrEdit, changed_));
        q.bind(params);
        q.step();
        keep();
        found_ = true;
    } else if (changed_ != 0) {
        const bool byRowid = rowid_ > 0;
        if (byRowid)
            params << rowid_;
        else
            params << key_;
        Preparada q(db_, writeSql(byRowid ? kUpdateByRowid : kUpdateByKey, changed_));
        q.bind(params);
        q.step();
        keep();
        // A changed key column updates key_, so a later key-based write or read on demand still
        // finds the row.
        for (int i = 0; i < info_->keys.size(); ++i)
            if (has(changed_, info_->keyIndex[i]))
                key_[i] = changes_[info_->keyIndex[i]];
    }
    changed_ = 0;
    mode_ = Mode::None;
}

// Needs a row that exists here, so a pending Add, or an upsert not yet saved, throws noRow. The
// row is deleted by rowid when known, by key otherwise, and all state is cleared.
void KeyedTable::remove() {
    if (!found_ || mode_ == Mode::Add)
        throw noRow();
    const bool byRowid = rowid_ > 0;
    Preparada q(db_, writeSql(byRowid ? kDeleteByRowid : kDeleteByKey, 0));
    q.bind(byRowid ? QVariantList{rowid_} : key_);
    q.step();
    found_ = loaded_ = false;
    rowid_ = 0;
    known_ = changed_ = 0;
    mode_ = Mode::None;
}

} // namespace lumven::db
