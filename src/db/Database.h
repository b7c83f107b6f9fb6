#pragma once
// The database file: one SQLite file reached through Qt SQL.
// Every failure is thrown as DbError, with a number and a description.
// Values are always bound as parameters, never pasted into statement text.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

namespace lumven::db {

struct DbError : std::exception {
    int number = 0;
    QString description;
    DbError(int n, QString d) : number(n), description(std::move(d)), what_(description.toStdString()) {}
    const char *what() const noexcept override { return what_.c_str(); }

  private:
    std::string what_;
};

// Error numbers of our own (the engine's own codes are passed on where it gives one).
enum ErrorNumber {
    kErrTypeMismatch = 13,   // a value that cannot be read as the type asked for
    kErrNoCurrentRow = 3021, // no current row
    kErrDuplicateKey = 3022, // a second row with the same key
    kErrNoFile = 3024,       // the file does not exist
    kErrOpen = 3044,         // the file cannot be opened
    kErrStatement = 3061,    // a statement the engine refused
    kErrNoTable = 3078,      // the table does not exist
    kErrNoColumn = 3265,     // no column of that name
    kErrNotDatabase = 3343,  // the file is not a database of this kind
    kErrNotOpen = 3420,      // the connection is closed
    kErrBadDate = 3464,      // a text that is no date where a date is expected
    kErrNoIndex = 3800,      // the table has no PrimaryKey index
    kErrTransaction = 3246,  // commit or rollback without a transaction
};

// Whether a failure is the engine's answer that a file is damaged: malformed, corrupt, or no
// database at all.
bool esDano(const DbError &e);

// Whether a failure is the engine's answer that the disk is full.
bool discoCheo(const DbError &e);
// A full disk in the program's words, naming the data folder where the file written is.
QString sinEspacioEnCarpeta(const QString &carpeta);
// The engine's failure of the data file itself (its disk full, the file in use by another program,
// not writable, unreadable or damaged, a journal that cannot be made) in the program's words,
// naming the data folder; empty for any other failure.
QString fallaNaCarpeta(const DbError &e, const QString &carpeta);

// Dates travel as "dd/mm/yyyy" and are stored as ISO "yyyy-mm-dd".
// An impossible date gives nullopt; never read month first.
std::optional<QString> fechaAIso(const QString &ddmmyyyy);
// The same for a value bound to a statement: throws DbError kErrBadDate on an impossible date.
QString fechaParametro(const QString &ddmmyyyy);
// An identifier (a table or column name) quoted for a statement's text.
QString entreAspas(const QString &identificador);
// ISO text back to "dd/mm/yyyy"; "" stays "".
QString fechaDesdeIso(const QString &iso);

// Folds a text for comparison: upper case, accents removed (ñ kept apart from n).
QString plegar(const QString &texto);
// A typed text as a LIKE pattern that matches it literally (escape character '\'),
// with '%' appended when prefijo is set.
QString patronLiteral(const QString &texto, bool prefijo);

// What keyed access needs to know of a table, read from the file's schema.
struct TableInfo {
    QString name;         // as the schema spells it
    QStringList columns;  // every column, in table order
    QStringList keys;     // the unique PrimaryKey index's columns, in index order
    QStringList dateCols; // columns declared DATE
    QStringList textCols; // columns holding text (never NULL: a null value is stored as "")
    // By column position: date, text and key columns (a table has at most 64 columns).
    std::vector<char> isDate, isText;
    quint64 keyMask = 0;
    std::vector<int> keyIndex; // the key's columns' positions, in index order
    // Statement texts of keyed writes, by kind and the set of columns written.
    mutable std::map<std::pair<int, quint64>, QString> writes;
};

class Database {
  public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing database file (path trimmed). A missing file, or a file that is not
    // a database of this system, throws DbError; no file is ever created.
    void open(const QString &path);
    // Makes a new, empty database file and opens it (the installer's first step).
    // Refuses a path where a file already exists.
    void createNew(const QString &path);
    void close();
    bool isOpen() const;
    QString path() const { return path_; }
    QSqlDatabase &handle();
    // The engine's own connection (nullptr when closed), for what Qt SQL does not reach.
    sqlite3 *nativo();

    // A statement run once with its parameters (DELETE, UPDATE, INSERT, DDL). Returns rows affected.
    int exec(const QString &sql, const QVariantList &params = {});
    // Several statements without parameters (the schema of a new file).
    void execScript(const QString &sql);

    // Transactions for writes that must be all or nothing. They nest: an inner begin/rollback
    // undoes only its own part; the outermost commit makes everything durable.
    void begin();
    void commit();
    // Rolls back the innermost open level. When the engine has already rolled the whole
    // transaction back itself (a full disk, an I/O error), there is nothing left to undo.
    void rollback();
    bool enTransaccion() const { return depth_ > 0; }
    // Whether the engine still holds a transaction open (false once it has rolled it back).
    bool transaccionAbierta();

    // The schema of a table (cached per connection); throws kErrNoTable.
    const TableInfo &tableInfo(const QString &table);

    // Whether damage has been met since the file was opened: the engine answered a statement of
    // this connection that a file is malformed or corrupt, or notarDano() was told of damage
    // found otherwise (in a copy of the file).
    bool danoVisto() const { return danoVisto_; }
    void notarDano() { danoVisto_ = true; }

  private:
    friend class Preparada;
    void connect(const QString &path);
    void finalizarPreparadas();
    QSqlDatabase qdb_;
    QString connName_;
    QString path_;
    int depth_ = 0;
    bool danoVisto_ = false;
    std::map<QString, TableInfo> tables_;
    // Statements prepared once per connection: the free ones by their text, and every one made,
    // finalized when the connection closes (a new connection has a new generation).
    std::unordered_map<QString, std::vector<sqlite3_stmt *>> libres_;
    std::unordered_set<sqlite3_stmt *> preparadas_;
    quint64 generacion_ = 0;
};

// A statement of the connection's cache, taken for one use and given back (reset, its values
// unbound) when it goes. Two uses of the same text at once get two statements.
class Preparada {
  public:
    Preparada() = default;
    Preparada(Database &db, const QString &sql);
    ~Preparada();
    Preparada(Preparada &&o) noexcept;
    Preparada &operator=(Preparada &&o) noexcept;
    Preparada(const Preparada &) = delete;
    Preparada &operator=(const Preparada &) = delete;

    void bind(const QVariantList &params); // values as Qt SQL would bind them
    bool step();                           // true on a row; a failure throws DbError
    void reset();
    sqlite3_stmt *st() const; // throws kErrNotOpen once the connection has closed

  private:
    void devolver();
    Database *db_ = nullptr;
    sqlite3_stmt *st_ = nullptr;
    QString sql_;
    quint64 generacion_ = 0;
};

// Runs the body inside a transaction; on any exception rolls back what is still open and
// rethrows that first exception (a failing rollback never hides it).
template <class F> void enTransaccion(Database &db, F &&body) {
    db.begin();
    try {
        body();
        db.commit();
    } catch (...) {
        try {
            if (db.enTransaccion())
                db.rollback();
        } catch (const DbError &) {
        }
        throw;
    }
}

// A read-only selection walked row by row, columns read by name.
// NULL reads as "" or 0 (isNull() tells it apart).
// Dates are stored ISO: a date in a condition is bound as fechaParametro("dd/mm/yyyy"), and a
// date column is read with date() (text() gives the stored ISO text).
class Selection {
  public:
    Selection(Database &db, const QString &sql, const QVariantList &params = {});
    ~Selection();
    bool next(); // moves to the next row; false at the end
    QString text(const QString &col) const;
    int integer(const QString &col) const; // a decimal value is rounded half to even
    double number(const QString &col) const;
    QString date(const QString &col) const; // stored ISO date as "dd/mm/yyyy"
    QVariant value(const QString &col) const;
    bool isNull(const QString &col) const;
    int count(); // the number of rows of the selection

  private:
    int columna(const QString &col) const; // the column's index on the current row
    QVariant field(const QString &col) const;
    Preparada q_;
    Database &db_;
    QString sql_;
    QVariantList params_;
    QStringList nombres_; // the columns' names, read at the first row
    mutable int siguiente_ = 0;
    bool onRow_ = false;
};

// Keyed access to one row through the table's PrimaryKey index.
// seek() tells whether a row matched; then addNew() or edit(), set columns, update().
class KeyedTable {
  public:
    KeyedTable(Database &db, const QString &table);
    ~KeyedTable();
    const QStringList &keyColumns() const { return info_->keys; }
    // Key values in the index's column order; a date key part is given as "dd/mm/yyyy".
    bool seek(const QVariantList &key);
    bool noMatch() const { return !found_; }
    void addNew();
    void edit();
    // Edits the key's row, or adds it with the key's columns set when there is none: update()
    // writes it in one statement, without reading it first.
    void editOrAddNew(const QVariantList &key);
    // A text set into a DATE column is read day first ("dd/mm/yyyy"; "" for no date).
    void set(const QString &col, const QVariant &value);
    QString text(const QString &col) const;
    double number(const QString &col) const;
    int integer(const QString &col) const;
    QString date(const QString &col) const;
    void update(); // stores the row; a duplicate key throws
    void remove(); // deletes the row found

  private:
    QVariant field(const QString &col) const;
    int column(const QString &col) const;                  // its position; throws kErrNoColumn
    QVariantList keyParams(const QVariantList &key) const; // dates as stored
    bool load(const QVariantList &params) const;           // reads the key's row into current_
    const QString &writeSql(int kind, quint64 cols) const;
    void put(int col, const QVariant &value);
    Database &db_;
    const TableInfo *info_;
    // Values by column position; a bit of the mask tells the ones held.
    mutable std::vector<QVariant> current_;
    mutable quint64 known_ = 0;
    std::vector<QVariant> changes_;
    quint64 changed_ = 0;
    mutable qint64 rowid_ = 0;    // 0 when the row is known by its key only
    mutable bool loaded_ = false; // current_ holds the whole stored row
    QVariantList key_;            // the current row's key, as stored
    mutable bool found_ = false;
    enum class Mode { None, Add, Edit, AddOrEdit } mode_ = Mode::None;
};

} // namespace lumven::db
