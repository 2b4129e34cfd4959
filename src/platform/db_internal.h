#pragma once
// What the files of the database layer share: the connection with its statement cache and
// table descriptions, the rows a record set keeps, and the query form. Not for use outside
// src/platform/db*.cpp.

#include "platform/db.h"

#include "platform/program.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat::detail {

// ---- connection ---------------------------------------------------------------------------

struct TableInfo {
    QString name; // as the file spells it
    QStringList columns;
    std::string sqlName;                 // quoted for SQL
    std::vector<std::string> sqlColumns; // quoted for SQL
    QHash<QString, int> index;           // lower-case name -> position
};

struct Connection {
    sqlite3* db = nullptr;
    QString name; // the program path, for messages
    QString host;
    int refillDepth = 0;
    bool utf8 = true; // how the file stores text

    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, Cached> stmts;
    std::uint64_t clock = 0;
    std::uint64_t dropped = 0; // statements finalized so far: a kept pointer is stale if it grew
    QHash<QString, std::shared_ptr<const TableInfo>> tables; // lower-case name

    ~Connection() { CloseHandle(); }

    QString File() const {
        return name == host ? name : name + QStringLiteral(" (") + host + QLatin1Char(')');
    }

    [[noreturn]] void Fail(const QString& failure) const { Fatal(failure, File()); }

    bool walChecked = false;
    void UseWriteAheadLog();

    void RequireOpen() const {
        if (!db) Fatal(QStringLiteral("The database was used after it had been closed."), name);
    }

    void CloseHandle();

    // A prepared statement for the text, kept for the next use of the same text. Many texts
    // differ only in a number ("recordno=12"), so the least recently used ones are dropped.
    sqlite3_stmt* Prepare(const std::string& sql);

    // Runs a statement that returns no rows; any failure is fatal.
    void Run(const std::string& sql);

    std::shared_ptr<const TableInfo> Table(const QString& table);
    // The file and its schema's version, as the shared table descriptions know them; empty
    // when the file cannot be looked at.
    QString SchemaKey();
};

// Leaves a cached statement reset on every path, so that no read transaction outlives a call.
class Use {
public:
    explicit Use(sqlite3_stmt* s) : s_(s) {}
    ~Use() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return s_; }

private:
    sqlite3_stmt* s_;
};

// ---- queries ------------------------------------------------------------------------------

// The program's query form: Select * from T [where C] [order by col [asc|desc]].
struct Query {
    QString table;
    QString where;
    QString order;
    bool desc = false;
};

std::optional<Query> ParseQuery(const QString& text);

// A column's position in a table; a name the table lacks ends the program, naming both.
int ColumnPosition(const Connection& c, const TableInfo& t, const QString& name);

// The statement that reads `columns` (SQL) of the rows a query finds, in the order every read of
// a query has: by its order column, and rows that tie (every row, without one) in the order
// they were added.
std::string OrderedSelect(const Connection& c, const TableInfo& t, const Query& q,
                          const std::string& columns);

// ---- record sets --------------------------------------------------------------------------

// A stored value as SQLite gives it. A text stays UTF-8 in its row's buffer until someone asks
// for it, so that a row copied from set to set is never converted.
struct Cell {
    int type = SQLITE_NULL;
    std::int64_t i = 0;   // SQLITE_INTEGER
    double d = 0;         // SQLITE_FLOAT
    int off = 0, len = 0; // SQLITE_TEXT: bytes in the text of the row that holds the cell
};

struct Row {
    std::int64_t rowid = 0;
    QByteArray text;
    std::vector<Cell> cells;
    bool stale = false; // written by this set: read back before use (defaults, conversions)
};

// A value about to be written, with the text its cell points into (shared, not copied).
struct Pending {
    Cell cell;
    QByteArray text;
};

void ReadRow(sqlite3_stmt* s, int first, int n, bool utf8, Row& r, qsizetype textHint = 0);
Value ValueOf(const Cell& c, const QByteArray& text);
Pending PendingOf(const Value& v);
void BindPending(sqlite3_stmt* s, int k, const Pending& p);

enum class Mode { None, Adding, Editing };

struct RecordsetData {
    std::shared_ptr<Connection> c;
    std::shared_ptr<const TableInfo> t;
    std::string select;
    bool loaded = false;
    std::vector<Row> rows;
    // The current row; -1 before the first, rows.size() after the last. After a delete, pos
    // is the row that followed the deleted one, and `onDeleted` says there is no current row.
    int pos = 0;
    bool onDeleted = false;
    bool noMatch = false;
    Mode mode = Mode::None;
    std::vector<Pending> buffer;
    std::vector<char> dirty;
    // The last write's statement text, for the columns it set.
    Mode writeMode = Mode::None;
    std::vector<char> writeColumns;
    std::string writeSql;
    sqlite3_stmt* writeStmt = nullptr;
    std::uint64_t writeDropped = 0;

    int size() const { return static_cast<int>(rows.size()); }

    void Load();
    void Refresh(Row& r);

    bool HasCurrent() const { return !onDeleted && pos >= 0 && pos < size(); }

    // For the message: `what` needed the row, or the column at `column` was being read.
    Row& Current(const char* what, int column = -1);

    int Position(const QString& name) const;
    void CheckPosition(int i) const;
    void MoveTo(int p);
    void Step(int n);
    void Write(sqlite3_stmt* stmt);
};

RecordsetData& Data(const std::unique_ptr<RecordsetData>& d, bool opened);

} // namespace plat::detail
