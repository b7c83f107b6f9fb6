/*
 * Wraps a Qt SQLite connection under a unique connection name, registers the LUMVEN_PLEGAR
 * function and the LUMVEN collation on it, and turns every engine failure into a DbError. Database
 * opens or creates the file, nests transactions as one BEGIN plus numbered savepoints, and caches
 * per-table column and key metadata that schema-changing statements drop. Selection runs a
 * parameterised query and reads the current row through forgiving converters. KeyedTable finds a
 * row by its PrimaryKey index columns, buffers changes after addNew or edit, and writes them by
 * rowid on update. Both hold a reference to the Database, which must outlive them.
 */
#include "platform/db/Database.h"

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

// Doubles embedded quotes and wraps the result in double quotes so that table and column names can
// be spliced into SQL: a"b becomes "a""b".
QString quoted(const QString &identifier) {
    QString q = identifier;
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

// The engine's failure as a DbError: duplicates and foreign files get our own numbers,
// anything else keeps the engine's code and text.
DbError fromSqlError(const QSqlError &e, const QString &context = QString()) {
    const int native = e.nativeErrorCode().toInt();
    const QString text = e.databaseText();
    const int primary = native & 0xff; // extended codes carry the primary one in their low byte
    // Only UNIQUE violations become kErrDuplicateKey; other constraint failures, such as the
    // foreign keys enabled in connect, fall through with the engine's own code and text.
    if (primary == kSqliteConstraint && text.contains("UNIQUE", Qt::CaseInsensitive))
        return DbError(kErrDuplicateKey,
                       "Los cambios solicitados en la tabla no se realizaron correctamente porque "
                       "crearían valores duplicados en el índice PrimaryKey.");
    if (primary == kSqliteNotADb)
        return DbError(kErrNotDatabase, "El archivo no es una base de datos de LUMVEN.");
    // The engine's own message is preferred; Qt's combined text is used only when the driver gave
    // none.
    QString d = text.isEmpty() ? e.text() : text;
    if (!context.isEmpty())
        d = context + ": " + d;
    // A missing or non-positive native code is replaced by kErrStatement.
    return DbError(native > 0 ? native : kErrStatement, d);
}

// A value as it is handed to the engine: a null text is an empty text (text columns hold
// no NULL), a QDate is its ISO text.
QVariant toBind(const QVariant &v) {
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QString("");
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v;
}

// Parameters are positional: params[0] binds the first ?, params[1] the second, and so on.
void bindAll(QSqlQuery &q, const QVariantList &params) {
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, toBind(params[i]));
}

// Every statement path goes through here. It checks that the connection is open, then prepares,
// binds and executes, throwing a DbError at the first failure. Forward-only by default, so the
// returned query can only be stepped forward.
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

// --- functions registered on every connection ---

QString fromSqlite(const unsigned char *utf8, int bytes) {
    // The explicit byte count is needed because collation callbacks receive strings that are not
    // NUL-terminated.
    return QString::fromUtf8(reinterpret_cast<const char *>(utf8), bytes);
}

void sqlPlegar(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    // A SQL NULL yields NULL, so LUMVEN_PLEGAR(NULL) stays NULL like the built-in text functions.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char *t = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    const QByteArray out = plegar(fromSqlite(t, n)).toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, which is required because out is destroyed
    // when this function returns.
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Sort weight of one folded character: Ñ stands between N and O.
int peso(QChar c) {
    // Weights are doubled code points so that an odd slot exists between neighbours: N weighs 156,
    // Ñ 157 and O 158.
    if (c == QChar(0x00D1))
        return 'N' * 2 + 1;
    return c.unicode() * 2;
}

// Compares the folded texts character by character by weight, then by length, so "cafe" and "Café"
// compare equal. Only -1, 0 or 1 is returned. Both texts are folded again on every comparison.
int sqlCollation(void *, int n1, const void *s1, int n2, const void *s2) {
    const QString a = plegar(fromSqlite(static_cast<const unsigned char *>(s1), n1));
    const QString b = plegar(fromSqlite(static_cast<const unsigned char *>(s2), n2));
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = peso(a[i]) - peso(b[i]);
        if (d != 0)
            return d < 0 ? -1 : 1;
    }
    // A prefix sorts first: "AN" comes before "ANA".
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

// Shared by every Database object so that each connection gets a distinct Qt connection name.
std::atomic<int> connectionCounter{0};

} // namespace

// --- dates and text folding ---

std::optional<QString> fechaAIso(const QString &ddmmyyyy) {
    // Accepts one- or two-digit day and month, a four-digit year and surrounding blanks; QDate
    // then rejects impossible combinations such as day 31 in a 30-day month.
    static const QRegularExpression re("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$");
    const auto m = re.match(ddmmyyyy);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid() || d.year() < 1)
        return std::nullopt;
    return d.toString(Qt::ISODate);
}

// The strict variant, for values that must reach the engine: invalid text throws kErrBadDate
// instead of being stored.
QString fechaParametro(const QString &ddmmyyyy) {
    const auto iso = fechaAIso(ddmmyyyy);
    if (!iso)
        throw DbError(kErrBadDate, "La fecha \"" + ddmmyyyy + "\" no es válida.");
    return *iso;
}

QString fechaDesdeIso(const QString &iso) {
    // Only the first 10 characters are parsed, so a stored value with a time part after the date
    // still shows as dd/MM/yyyy.
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    if (!d.isValid())
        return iso; // not a stored date (empty, or written by another program): as it is
    return d.toString("dd/MM/yyyy");
}

QString plegar(const QString &texto) {
    // Upper-casing first makes case irrelevant; then each non-ASCII character except Ñ is
    // decomposed and its combining marks are dropped, so É becomes E while Ñ survives for peso.
    const QString upper = texto.toUpper();
    QString out;
    out.reserve(upper.size());
    for (const QChar c : upper) {
        // The test runs after upper-casing, so a lower-case ñ is kept as Ñ too.
        if (c.unicode() < 0x80 || c == QChar(0x00D1)) {
            out += c;
            continue;
        }
        // A character with no decomposition comes back as itself and is kept whole.
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        for (const QChar p : parts)
            if (p.category() != QChar::Mark_NonSpacing)
                out += p;
    }
    return out;
}

// Escapes backslash, % and _ with a backslash so the text matches literally in a LIKE that
// declares backslash as its escape character. prefijo appends % for a starts-with match: 50%
// becomes 50\%%.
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

// Destruction closes the connection and removes its named Qt connection.
Database::~Database() {
    close();
}

void Database::connect(const QString &path) {
    // A fresh name on every connect lets several Database objects hold separate Qt connections at
    // once.
    connName_ = QString("lumven-%1").arg(++connectionCounter);
    qdb_ = QSqlDatabase::addDatabase("QSQLITE", connName_);
    qdb_.setDatabaseName(path);
    // A file locked by another program is given up after a second, not five.
    qdb_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    // close() removes the connection name just added, so a failed open leaves nothing registered
    // with Qt.
    if (!qdb_.open()) {
        const QSqlError e = qdb_.lastError();
        close();
        throw DbError(kErrOpen, "No se puede abrir el archivo '" + path + "': " + e.text());
    }
    path_ = path;
    // The driver exposes its native handle as a QVariant; the type name is checked before the cast
    // because only a sqlite3* can be read this way.
    const QVariant h = qdb_.driver()->handle();
    sqlite3 *handle = (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
                          ? *static_cast<sqlite3 *const *>(h.constData())
                          : nullptr;
    if (!handle) {
        close();
        throw DbError(kErrOpen, "No se puede abrir el archivo '" + path + "'.");
    }
    // Functions and collations belong to a handle, so they are registered on each new connection;
    // a statement using COLLATE LUMVEN or LUMVEN_PLEGAR cannot run on a connection without them.
    sqlite3_create_function_v2(handle, "LUMVEN_PLEGAR", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               sqlPlegar, nullptr, nullptr, nullptr);
    sqlite3_create_collation_v2(handle, "LUMVEN", SQLITE_UTF8, nullptr, sqlCollation, nullptr);
    try {
        // SQLite leaves foreign-key enforcement off unless each connection turns it on.
        run(qdb_, "PRAGMA foreign_keys = ON", {});
    } catch (const DbError &) {
        close();
        throw;
    }
}

void Database::open(const QString &path) {
    // Any previous connection is closed first, even if the new path then fails.
    close();
    const QString p = path.trimmed();
    const QFileInfo fi(p);
    if (p.isEmpty() || !fi.exists())
        throw DbError(kErrNoFile, "No se encuentra el archivo '" + p + "'.");
    if (!fi.isFile())
        throw DbError(kErrOpen, "'" + p + "' no es un archivo.");
    connect(p);
    try {
        // The presence of a PASSWORD table is what marks a file as this program's database; a file
        // without it ends as kErrNotDatabase.
        QSqlQuery q = run(qdb_, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                          {QString("PASSWORD")});
        if (!q.next() || q.value(0).toInt() == 0)
            throw DbError(kErrNotDatabase, "El archivo '" + p + "' no es una base de datos de LUMVEN.");
    } catch (const DbError &e) {
        close();
        // The kErrNotDatabase message is rebuilt so that it names the file; other errors propagate
        // unchanged after the close.
        if (e.number == kErrNotDatabase)
            throw DbError(kErrNotDatabase, "El archivo '" + p + "' no es una base de datos de LUMVEN.");
        throw;
    }
}

void Database::createNew(const QString &path) {
    close();
    const QString p = path.trimmed();
    // Refuses an existing path, the opposite of open, so an existing file is never overwritten.
    if (p.isEmpty() || QFileInfo::exists(p))
        throw DbError(kErrOpen, "El archivo '" + p + "' ya existe.");
    // Readable by its owner only; the engine gives its journal the same mode.
    const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL also makes creation fail if the file appears between the check above and this call.
    if (fd < 0)
        throw DbError(kErrOpen, "No se puede crear el archivo '" + p +
                                    "': " + QString::fromLocal8Bit(std::strerror(errno)) + ".");
    ::close(fd);
    // The empty file is taken by SQLite as a new database; no tables are created here and no
    // PASSWORD check is made.
    connect(p);
}

void Database::close() {
    // The cached table metadata and the transaction depth are reset even when nothing was open.
    tables_.clear();
    depth_ = 0;
    if (connName_.isEmpty())
        return;
    if (qdb_.isOpen())
        qdb_.close();
    // The QSqlDatabase copy is released before removeDatabase, which needs the connection to be
    // unused.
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

int Database::exec(const QString &sql, const QVariantList &params) {
    // Schema changes are detected by a case-insensitive match on the statement's first word.
    static const QRegularExpression ddl("^\\s*(CREATE|DROP|ALTER)\\b",
                                        QRegularExpression::CaseInsensitiveOption);
    QSqlQuery q = run(qdb_, sql, params);
    if (ddl.match(sql).hasMatch())
        tables_.clear(); // the schema changed: read it again when next asked
    // The row count reported by the driver for the statement just run.
    return q.numRowsAffected();
}

// Runs several semicolon-separated statements in one call through sqlite3_exec, which a single
// QSqlQuery cannot do; the engine's result code becomes the DbError number.
void Database::execScript(const QString &sql) {
    if (!isOpen())
        throw DbError(kErrNotOpen, "La base de datos no está abierta.");
    const QVariant h = qdb_.driver()->handle();
    sqlite3 *handle = *static_cast<sqlite3 *const *>(h.constData());
    char *err = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString d = err ? QString::fromUtf8(err) : QString("error %1").arg(rc);
        // The message is allocated by the engine and must be released with sqlite3_free, which
        // accepts null.
        sqlite3_free(err);
        throw DbError(rc, d);
    }
    // A script may change the schema, so the cache is always dropped.
    tables_.clear();
}

// Depth 0 opens a real transaction; each deeper level opens a savepoint named after the depth
// before it, so the second begin creates lumven_1 and the third lumven_2.
void Database::begin() {
    if (depth_ == 0)
        exec("BEGIN");
    else
        exec(QString("SAVEPOINT lumven_%1").arg(depth_));
    ++depth_;
}

// Level n above 1 releases lumven_(n-1), the savepoint its begin created; releasing merges its
// changes into the enclosing level, and only the outermost COMMIT makes them permanent.
void Database::commit() {
    if (depth_ == 0)
        throw DbError(kErrTransaction, "Commit sin BeginTrans.");
    if (depth_ == 1)
        exec("COMMIT");
    else
        exec(QString("RELEASE lumven_%1").arg(depth_ - 1));
    --depth_;
}

sqlite3 *Database::nativo() {
    if (!isOpen())
        return nullptr;
    const QVariant h = qdb_.driver()->handle();
    return *static_cast<sqlite3 *const *>(h.constData());
}

// Reports whether the engine still has a transaction open: SQLite can roll back by itself and
// return to autocommit while depth_ still counts levels.
bool Database::transaccionAbierta() {
    if (depth_ == 0 || !isOpen())
        return false;
    return sqlite3_get_autocommit(nativo()) == 0;
}

void Database::rollback() {
    if (depth_ == 0)
        throw DbError(kErrTransaction, "Rollback sin BeginTrans.");
    if (!transaccionAbierta()) {
        depth_ = 0; // the engine rolled every level back
        return;
    }
    // Decrementing first yields this level's savepoint name: at depth 3 the savepoint is lumven_2.
    --depth_;
    if (depth_ == 0) {
        exec("ROLLBACK");
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, so the RELEASE
        // that follows removes it, matching the push made by begin.
        exec(QString("ROLLBACK TO lumven_%1").arg(depth_));
        exec(QString("RELEASE lumven_%1").arg(depth_));
    }
}

const TableInfo &Database::tableInfo(const QString &table) {
    // Cache keys are trimmed and upper-cased, so "alumnos " and "ALUMNOS" share one entry; the
    // stored name keeps the schema's spelling.
    const QString wanted = table.trimmed().toUpper();
    if (auto it = tables_.find(wanted); it != tables_.end())
        return it->second;

    QSqlQuery t =
        run(qdb_, "SELECT name FROM sqlite_master WHERE type = 'table' AND upper(name) = ?", {wanted});
    if (!t.next())
        throw DbError(kErrNoTable, "No se encuentra la tabla '" + table + "'.");
    TableInfo info;
    info.name = t.value(0).toString();

    // The type is the declared type text, matched by substring: VARCHAR(50) and NTEXT count as
    // text, and DATE columns are both date and text columns.
    QSqlQuery cols = run(qdb_, "SELECT name, type FROM pragma_table_info(?)", {info.name});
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
    QSqlQuery idx = run(qdb_, "SELECT name, \"unique\" FROM pragma_index_list(?)", {info.name});
    QString indexName;
    // Either index name is accepted, provided the index is unique; if several qualify, the last
    // one listed wins.
    while (idx.next()) {
        const QString n = idx.value(0).toString();
        if (idx.value(1).toInt() == 1 && (n.compare("PrimaryKey_" + info.name, Qt::CaseInsensitive) == 0 ||
                                          n.compare("PrimaryKey", Qt::CaseInsensitive) == 0))
            indexName = n;
    }
    // A table without such an index gets an empty key list, which KeyedTable rejects.
    if (!indexName.isEmpty()) {
        QSqlQuery k = run(qdb_, "SELECT name FROM pragma_index_info(?) ORDER BY seqno", {indexName});
        while (k.next())
            info.keys << k.value(0).toString();
    }
    // Returns a reference into the cache, which stays valid until the cache is cleared by a schema
    // change, execScript or close.
    return tables_.emplace(wanted, std::move(info)).first->second;
}

// --- reading values ---

namespace {

// NULL and blank text read as 0. Integer types are used as they are, while doubles and decimal
// text round half to even (2.5 gives 2, 3.5 gives 4). Text that is not a number throws
// kErrTypeMismatch.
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
    // Text is tried as an integer first, then as a decimal such as "7.5", which is rounded like a
    // double.
    const qlonglong l = s.toLongLong(&ok);
    if (ok)
        return int(l);
    const double d = s.toDouble(&ok);
    if (ok)
        return int(std::nearbyint(d));
    throw DbError(kErrTypeMismatch, "No coinciden los tipos: '" + s + "' no es un número.");
}

// NULL and blank text read as 0.0; Double, Int and LongLong convert directly, and any other type
// goes through its text, which must parse as a number.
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

QString toText(const QVariant &v) {
    // NULL reads as an empty text, matching toBind, which stores no NULL in text columns.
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

// --- Selection ---

Selection::Selection(Database &db, const QString &sql, const QVariantList &params)
    : db_(db), sql_(sql), params_(params) {
    // The query runs during construction, so a bad statement throws from the constructor; sql_ and
    // params_ are kept for count().
    q_ = std::make_unique<QSqlQuery>(run(db_.handle(), sql_, params_));
}

Selection::~Selection() = default;

bool Selection::next() {
    // onRow_ gates field reads: after the last row it is false, and every read throws noRow.
    onRow_ = q_->next();
    // A false result from next() means the end of the rows unless the query also reports an error,
    // which is then thrown.
    if (!onRow_ && q_->lastError().isValid())
        throw fromSqlError(q_->lastError());
    return onRow_;
}

QVariant Selection::field(const QString &col) const {
    if (!onRow_)
        throw noRow();
    // A column name that is not in the result throws noColumn instead of returning an invalid
    // value.
    const int i = q_->record().indexOf(col);
    if (i < 0)
        throw noColumn(col);
    return q_->value(i);
}

QString Selection::text(const QString &col) const {
    return toText(field(col));
}
int Selection::integer(const QString &col) const {
    return toInteger(field(col));
}
double Selection::number(const QString &col) const {
    return toNumber(field(col));
}
QString Selection::date(const QString &col) const {
    // Stored ISO text is shown as dd/MM/yyyy; empty or non-date text comes back unchanged.
    return fechaDesdeIso(toText(field(col)));
}
QVariant Selection::value(const QString &col) const {
    return field(col);
}
bool Selection::isNull(const QString &col) const {
    return field(col).isNull();
}

// Counts by wrapping the statement in a subquery run with the same parameters. This costs a second
// execution but leaves the current row where it is. Trailing semicolons are stripped because they
// are not allowed inside the parentheses.
int Selection::count() {
    QString inner = sql_.trimmed();
    while (inner.endsWith(';'))
        inner.chop(1);
    QSqlQuery q = run(db_.handle(), "SELECT COUNT(*) FROM (" + inner + ")", params_);
    return q.next() ? q.value(0).toInt() : 0;
}

// --- KeyedTable ---

KeyedTable::KeyedTable(Database &db, const QString &table) : db_(db), info_(&db.tableInfo(table)) {
    // Metadata comes through the Database cache; a table with no PrimaryKey index cannot be
    // addressed by key and is refused.
    if (info_->keys.isEmpty())
        throw DbError(kErrNoIndex, "'PrimaryKey' no es un índice de la tabla '" + info_->name + "'.");
}

KeyedTable::~KeyedTable() = default;

// Maps a column name given in any case to the schema's spelling, which is the key used in
// current_, changes_ and the generated SQL.
QString KeyedTable::column(const QString &col) const {
    for (const QString &c : info_->columns)
        if (c.compare(col, Qt::CaseInsensitive) == 0)
            return c;
    throw noColumn(col);
}

// Key values are matched in index order. A date key given as dd/mm/yyyy text is converted to ISO
// so it compares equal to the stored value.
bool KeyedTable::seek(const QVariantList &key) {
    const QStringList &keys = info_->keys;
    if (key.size() != keys.size())
        throw DbError(kErrStatement,
                      QString("La clave de '%1' tiene %2 partes.").arg(info_->name).arg(keys.size()));
    QStringList where;
    QVariantList params;
    for (int i = 0; i < keys.size(); ++i) {
        where << quoted(keys[i]) + " = ?";
        if (info_->dateCols.contains(keys[i]) && key[i].typeId() == QMetaType::QString)
            params << fechaParametro(key[i].toString());
        else
            params << key[i];
    }
    // The rowid is fetched first, under an alias, so that update and remove can address the row;
    // the copy loop below starts at 1 to skip it.
    QSqlQuery q = run(db_.handle(),
                      "SELECT _rowid_ AS lumven_rowid, * FROM " + quoted(info_->name) + " WHERE " +
                          where.join(" AND ") + " LIMIT 1",
                      params);
    // Seeking discards any pending edit and leaves no mode set, whether a row is found or not.
    current_.clear();
    changes_.clear();
    mode_ = Mode::None;
    found_ = q.next();
    rowid_ = 0;
    if (found_) {
        const QSqlRecord r = q.record();
        rowid_ = q.value(0).toLongLong();
        for (int i = 1; i < r.count(); ++i)
            current_.insert(r.fieldName(i), q.value(i));
    }
    return found_;
}

// found_ and current_ are left as they are; in Add mode field() returns null for every column not
// yet set.
void KeyedTable::addNew() {
    changes_.clear();
    mode_ = Mode::Add;
}

void KeyedTable::edit() {
    if (!found_)
        throw noRow();
    changes_.clear();
    mode_ = Mode::Edit;
}

// The key values are set in both cases: an insert needs them, and in Edit mode they rewrite the
// same values.
bool KeyedTable::editOrAddNew(const QVariantList &key) {
    const bool encontrada = seek(key);
    if (encontrada)
        edit();
    else
        addNew();
    for (int i = 0; i < key.size(); ++i)
        set(info_->keys[i], key[i]);
    return encontrada;
}

void KeyedTable::set(const QString &col, const QVariant &value) {
    if (mode_ == Mode::None)
        throw DbError(kErrNoCurrentRow, "Update o CancelUpdate sin AddNew o Edit.");
    // Names are accepted in any case and stored under the schema's spelling.
    const QString c = column(col);
    QVariant v = value;
    // A date column takes a QDate, an empty value (stored as '') or dd/mm/yyyy text, which must be
    // valid or kErrBadDate is thrown; a text column turns null into ''.
    if (info_->dateCols.contains(c)) {
        if (v.typeId() == QMetaType::QDate)
            v = v.toDate().toString(Qt::ISODate);
        else if (v.isNull() || v.toString().trimmed().isEmpty())
            v = QString("");
        else
            v = fechaParametro(v.toString());
    } else if (info_->textCols.contains(c)) {
        v = toText(v);
    }
    changes_.insert(c, v);
}

// Works like set, but refuses columns that are not date columns with kErrTypeMismatch.
void KeyedTable::setDate(const QString &col, const QString &ddmmyyyy) {
    if (!info_->dateCols.contains(column(col)))
        throw DbError(kErrTypeMismatch, "La columna '" + col + "' no es una fecha.");
    set(col, ddmmyyyy);
}

// Pending changes take precedence over the stored row. In Add mode an unset column reads as null;
// otherwise a row must have been found.
QVariant KeyedTable::field(const QString &col) const {
    const QString c = column(col);
    if (auto it = changes_.find(c); it != changes_.end())
        return it.value();
    if (mode_ == Mode::Add)
        return QVariant();
    if (!found_)
        throw noRow();
    return current_.value(c);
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
    QStringList cols;
    QVariantList params;
    for (auto it = changes_.cbegin(); it != changes_.cend(); ++it) {
        cols << quoted(it.key());
        params << it.value();
    }
    // The insert lists only the changed columns so that the rest take their defaults; with no
    // changes it uses DEFAULT VALUES.
    if (mode_ == Mode::Add) {
        QString sql = "INSERT INTO " + quoted(info_->name);
        if (cols.isEmpty())
            sql += " DEFAULT VALUES";
        else
            sql += " (" + cols.join(", ") + ") VALUES (" + QStringList(cols.size(), "?").join(", ") + ")";
        QSqlQuery q = run(db_.handle(), sql, params);
        // The new rowid is kept for later updates; current_ becomes exactly the inserted values,
        // so columns left to their defaults are absent from it.
        rowid_ = q.lastInsertId().toLongLong();
        current_ = changes_;
        found_ = true;
    } else if (!cols.isEmpty()) {
        QStringList sets;
        for (const QString &c : cols)
            sets << c + " = ?";
        // The rowid is the last parameter, matching the WHERE placeholder that follows all the SET
        // ones.
        params << rowid_;
        run(db_.handle(), "UPDATE " + quoted(info_->name) + " SET " + sets.join(", ") + " WHERE _rowid_ = ?",
            params);
        for (auto it = changes_.cbegin(); it != changes_.cend(); ++it)
            current_.insert(it.key(), it.value());
    }
    changes_.clear();
    mode_ = Mode::None;
}

void KeyedTable::remove() {
    // Needs a row that was located and no insert pending; after the delete no current row remains
    // until the next seek.
    if (!found_ || mode_ == Mode::Add)
        throw noRow();
    run(db_.handle(), "DELETE FROM " + quoted(info_->name) + " WHERE _rowid_ = ?", {rowid_});
    found_ = false;
    current_.clear();
    changes_.clear();
    mode_ = Mode::None;
}

} // namespace lumven::db
