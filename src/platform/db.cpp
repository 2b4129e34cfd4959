#include "platform/db.h"

#include "platform/paths.h"
#include "platform/program.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace plat {

// ---- values -------------------------------------------------------------------------------

QString Value::toString() const {
    if (isInteger()) return QString::number(std::get<std::int64_t>(v_));
    if (isReal()) return QString::number(std::get<double>(v_), 'g', QLocale::FloatingPointShortest);
    if (isText()) return std::get<QString>(v_);
    return QString();
}

std::optional<std::int16_t> Value::toInt16() const {
    double d = 0;
    if (isInteger()) {
        const std::int64_t i = std::get<std::int64_t>(v_);
        if (i < -32768 || i > 32767) return std::nullopt;
        return static_cast<std::int16_t>(i);
    } else if (isReal()) {
        d = std::get<double>(v_);
    } else if (isText()) {
        const QString t = std::get<QString>(v_).trimmed();
        bool ok = false;
        d = t.toDouble(&ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    const double r = static_cast<double>(RoundHalfEven(d));
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

QString Quote(const QString& text) {
    QString q = text;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// ---- connection ---------------------------------------------------------------------------

namespace detail {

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

    // A file whose working tables are refilled at every record keeps a write-ahead log with
    // normal syncing: one sync at checkpoints instead of several per refill, and a crash still
    // never leaves half a transaction. Files that are only read or get a row now and then
    // (start-up's, the scores) keep their journal and open without the log's cost. A folder
    // where the log cannot live keeps the rollback journal.
    bool walChecked = false;
    void UseWriteAheadLog() {
        if (walChecked) return;
        walChecked = true;
        if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK)
            sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }

    void RequireOpen() const {
        if (!db) Fatal(QStringLiteral("The database was used after it had been closed."), name);
    }

    void CloseHandle() {
        for (auto& [sql, c] : stmts)
            sqlite3_finalize(c.stmt);
        dropped += stmts.size();
        stmts.clear();
        tables.clear();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    // A prepared statement for the text, kept for the next use of the same text. Many texts
    // differ only in a number ("recordno=12"), so the least recently used ones are dropped.
    sqlite3_stmt* Prepare(const std::string& sql) {
        RequireOpen();
        ++clock;
        if (auto it = stmts.find(sql); it != stmts.end()) {
            it->second.lastUse = clock;
            return it->second.stmt;
        }
        constexpr std::size_t kKept = 128;
        if (stmts.size() >= kKept) {
            auto oldest = stmts.end();
            for (auto it = stmts.begin(); it != stmts.end(); ++it)
                if (!sqlite3_stmt_busy(it->second.stmt) &&
                    (oldest == stmts.end() || it->second.lastUse < oldest->second.lastUse))
                    oldest = it;
            if (oldest != stmts.end()) {
                sqlite3_finalize(oldest->second.stmt);
                stmts.erase(oldest);
                ++dropped;
            }
        }
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(s);
            Fail(msg + QStringLiteral("\n") + QString::fromStdString(sql));
        }
        stmts.emplace(sql, Cached{s, clock});
        return s;
    }

    // Runs a statement that returns no rows; any failure is fatal.
    void Run(const std::string& sql) {
        RequireOpen();
        char* err = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
            sqlite3_free(err);
            Fail(msg + QStringLiteral("\n") + QString::fromStdString(sql));
        }
    }

    std::shared_ptr<const TableInfo> Table(const QString& table);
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

} // namespace detail

namespace {

using detail::Connection;
using detail::TableInfo;
using detail::Use;

std::string Ident(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + n.toStdString() + '"';
}

void Bind(sqlite3_stmt* s, int i, const Value& v) {
    switch (v.raw().index()) {
    case 1:
        sqlite3_bind_int64(s, i, std::get<std::int64_t>(v.raw()));
        break;
    case 2:
        sqlite3_bind_double(s, i, std::get<double>(v.raw()));
        break;
    case 3: { // the value outlives the step, so SQLite need not copy it
        const QString& t = std::get<QString>(v.raw());
        const void* p = t.isNull() ? static_cast<const void*>(u"") : t.utf16();
        sqlite3_bind_text16(s, i, p, static_cast<int>(t.size() * 2), SQLITE_STATIC);
        break;
    }
    default:
        sqlite3_bind_null(s, i);
    }
}

// The program's query form: Select * from T [where C] [order by col [asc|desc]].
struct Query {
    QString table;
    QString where;
    QString order;
    bool desc = false;
};

std::optional<Query> ParseQuery(const QString& text) {
    // Quoted texts are blanked out first, so that a value such as 'x order by y' cannot be
    // taken for a keyword; the parts are then cut from the original text.
    QString masked = text;
    bool inQuote = false;
    for (QChar& ch : masked) {
        if (ch == QLatin1Char('\''))
            inQuote = !inQuote;
        else if (inQuote)
            ch = QLatin1Char('_');
    }
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*select\s+\*\s+from\s+(\[[^\]]+\]|\w+)(?:\s+where\s+(.+?))?)"
                       R"((?:\s+order\s+by\s+(\[[^\]]+\]|\w+)(?:\s+(asc|desc))?)?\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(masked);
    if (!m.hasMatch()) return std::nullopt;
    auto part = [&](int n) {
        QString p = text.mid(m.capturedStart(n), m.capturedLength(n));
        if (p.startsWith(QLatin1Char('['))) p = p.mid(1, p.size() - 2);
        return p;
    };
    Query q;
    q.table = part(1);
    if (m.capturedStart(2) >= 0) q.where = part(2);
    if (m.capturedStart(3) >= 0) q.order = part(3);
    q.desc = m.captured(4).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
    return q;
}

} // namespace

std::shared_ptr<const TableInfo> detail::Connection::Table(const QString& table) {
    const QString key = table.toLower();
    if (auto it = tables.constFind(key); it != tables.constEnd()) return *it;
    auto info = std::make_shared<TableInfo>();
    {
        Use s(Prepare("SELECT name FROM sqlite_master WHERE type IN ('table','view') AND "
                      "name=?1 COLLATE NOCASE"));
        const Value name(table); // bound without a copy: lives until the step
        Bind(*s, 1, name);
        if (sqlite3_step(*s) != SQLITE_ROW)
            Fail(QStringLiteral("The table '%1' is not in the database.").arg(table));
        info->name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(*s, 0)));
        info->sqlName = Ident(info->name);
    }
    {
        Use s(Prepare("SELECT name FROM pragma_table_info(?1)"));
        const Value name(info->name);
        Bind(*s, 1, name);
        while (sqlite3_step(*s) == SQLITE_ROW) {
            const QString col =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(*s, 0)));
            info->index.insert(col.toLower(), static_cast<int>(info->columns.size()));
            info->columns << col;
            info->sqlColumns.push_back(Ident(col));
        }
    }
    tables.insert(key, info);
    return info;
}

// ---- database -----------------------------------------------------------------------------

Database Database::Open(const QString& path) {
    const QString host = HostPath(path);
    const QString file =
        path == host ? path : path + QStringLiteral(" (") + host + QLatin1Char(')');
    if (!QFileInfo(host).isFile()) Fatal(QStringLiteral("The database file was not found."), file);
    sqlite3* h = nullptr;
    // READWRITE without CREATE: the program never makes a database of its own. The program
    // runs on one thread, so SQLite need not lock around every call.
    int rc = sqlite3_open_v2(host.toUtf8().constData(), &h,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) // the header is read only now: a file that is no database fails here
        rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg =
            h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(h);
        Fatal(QStringLiteral("The database file cannot be opened: %1").arg(msg), file);
    }
    // Another connection may be writing this moment (the table of contents and a load run on
    // the same file); waiting a little is always better than failing.
    sqlite3_busy_timeout(h, 5000);
    Database d;
    d.c_ = std::make_shared<detail::Connection>();
    d.c_->db = h;
    d.c_->name = path;
    d.c_->host = host;
    {
        Use s(d.c_->Prepare("PRAGMA encoding"));
        d.c_->utf8 =
            sqlite3_step(*s) == SQLITE_ROW &&
            qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(*s, 0)), "UTF-8") == 0;
    }
    return d;
}

bool Database::isOpen() const {
    return c_ && c_->db;
}

void Database::Close() {
    if (c_) c_->CloseHandle();
}

QString Database::name() const {
    return c_ ? c_->name : QString();
}

void Database::Execute(const QString& sql) {
    if (!c_) Fatal(QStringLiteral("The database was used before it was opened."));
    c_->Run(sql.toStdString());
    c_->tables.clear(); // the statement may have changed the tables
}

QStringList Database::Columns(const QString& table) {
    if (!c_) Fatal(QStringLiteral("The database was used before it was opened."));
    return c_->Table(table)->columns;
}

Database::Refill::Refill(Database& db) : c_(db.c_) {
    if (!c_) Fatal(QStringLiteral("The database was used before it was opened."));
    c_->RequireOpen();
    // IMMEDIATE takes the write lock now, so a refill never fails half-way on a busy file.
    if (c_->refillDepth == 0) {
        c_->UseWriteAheadLog();
        c_->Run("BEGIN IMMEDIATE");
        outer_ = true;
    }
    ++c_->refillDepth;
}

Database::Refill::~Refill() {
    --c_->refillDepth;
    if (outer_ && !done_ && c_->db) sqlite3_exec(c_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Refill::Commit() {
    if (done_) return;
    if (outer_) c_->Run("COMMIT");
    done_ = true;
}

// ---- record sets --------------------------------------------------------------------------

namespace detail {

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

// `utf8`: the file stores text as UTF-8, so its bytes can be taken as they lie in the page
// (as a blob: asking for text would copy each value only to end it with a zero).
void ReadRow(sqlite3_stmt* s, int first, int n, bool utf8, Row& r, qsizetype textHint = 0) {
    r.cells.assign(n, Cell());
    r.text.clear();
    r.text.reserve(textHint);
    for (int i = 0; i < n; ++i) {
        Cell& c = r.cells[i];
        sqlite3_value* v = sqlite3_column_value(s, first + i);
        c.type = sqlite3_value_type(v);
        switch (c.type) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            c.i = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            c.d = sqlite3_value_double(v);
            break;
        default: {
            const void* p = utf8 ? sqlite3_value_blob(v) : sqlite3_value_text(v);
            c.type = SQLITE_TEXT;
            c.off = static_cast<int>(r.text.size());
            c.len = sqlite3_value_bytes(v);
            if (c.len) r.text.append(static_cast<const char*>(p), c.len);
        }
        }
    }
}

Value ValueOf(const Cell& c, const QByteArray& text) {
    switch (c.type) {
    case SQLITE_INTEGER:
        return Value(c.i);
    case SQLITE_FLOAT:
        return Value(c.d);
    case SQLITE_TEXT:
        return Value(QString::fromUtf8(text.constData() + c.off, c.len));
    default:
        return Value();
    }
}

Pending PendingOf(const Value& v) {
    Pending p;
    switch (v.raw().index()) {
    case 1:
        p.cell.type = SQLITE_INTEGER, p.cell.i = std::get<std::int64_t>(v.raw());
        break;
    case 2:
        p.cell.type = SQLITE_FLOAT, p.cell.d = std::get<double>(v.raw());
        break;
    case 3:
        p.text = std::get<QString>(v.raw()).toUtf8();
        p.cell.type = SQLITE_TEXT;
        p.cell.len = static_cast<int>(p.text.size());
        break;
    default:
        break;
    }
    return p;
}

// The pending value outlives the step, so SQLite need not copy its text.
void BindPending(sqlite3_stmt* s, int k, const Pending& p) {
    switch (p.cell.type) {
    case SQLITE_INTEGER:
        sqlite3_bind_int64(s, k, p.cell.i);
        break;
    case SQLITE_FLOAT:
        sqlite3_bind_double(s, k, p.cell.d);
        break;
    case SQLITE_TEXT:
        sqlite3_bind_text(s, k, p.cell.len ? p.text.constData() + p.cell.off : "", p.cell.len,
                          SQLITE_STATIC);
        break;
    default:
        sqlite3_bind_null(s, k);
    }
}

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

    void Load() {
        if (loaded) return;
        c->RequireOpen();
        Use s(c->Prepare(select));
        const int n = static_cast<int>(t->columns.size());
        int rc;
        qsizetype hint = 0; // rows of one table tend to hold texts of like length
        while ((rc = sqlite3_step(*s)) == SQLITE_ROW) {
            Row& r = rows.emplace_back();
            r.rowid = sqlite3_column_int64(*s, 0);
            ReadRow(*s, 1, n, c->utf8, r, hint);
            hint = r.text.size() + r.text.size() / 4;
        }
        if (rc != SQLITE_DONE) c->Fail(QString::fromUtf8(sqlite3_errmsg(c->db)));
        loaded = true;
        pos = 0;
    }

    void Refresh(Row& r) {
        Use s(c->Prepare("SELECT * FROM " + t->sqlName + " WHERE rowid=?1"));
        sqlite3_bind_int64(*s, 1, r.rowid);
        const int n = static_cast<int>(t->columns.size());
        if (sqlite3_step(*s) == SQLITE_ROW) {
            ReadRow(*s, 0, n, c->utf8, r);
        } else { // deleted meanwhile by another connection
            r.cells.assign(n, Cell());
            r.text.clear();
        }
        r.stale = false;
    }

    bool HasCurrent() const { return !onDeleted && pos >= 0 && pos < size(); }

    // For the message: `what` needed the row, or the column at `column` was being read.
    Row& Current(const char* what, int column = -1) {
        Load();
        if (!HasCurrent())
            c->Fail(QStringLiteral("There is no current row in table '%1' (%2).")
                        .arg(t->name,
                             column >= 0 ? QStringLiteral("reading '%1'").arg(t->columns.at(column))
                                         : QString::fromLatin1(what)));
        Row& r = rows[pos];
        if (r.stale) Refresh(r);
        return r;
    }

    int Position(const QString& name) const {
        const int i = t->index.value(name.toLower(), -1);
        if (i < 0)
            c->Fail(QStringLiteral("The column '%1' is not in table '%2'.").arg(name, t->name));
        return i;
    }

    void CheckPosition(int i) const {
        if (i < 0 || i >= static_cast<int>(t->columns.size()))
            c->Fail(QStringLiteral("Table '%1' has no column at position %2.").arg(t->name).arg(i));
    }

    void MoveTo(int p) {
        Load();
        mode = Mode::None; // moving away drops an unsaved edit
        onDeleted = false;
        pos = std::clamp(p, -1, size());
    }

    void Step(int n) {
        Load();
        if (onDeleted) // between the rows on either side of the deleted one
            MoveTo(n > 0 ? pos - 1 + n : pos + n);
        else if (n != 0 || HasCurrent())
            MoveTo(pos + n);
    }

    void Write(sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            c->Fail(QStringLiteral("Table '%1' cannot be written: %2")
                        .arg(t->name, QString::fromUtf8(sqlite3_errmsg(c->db))));
    }
};

} // namespace detail

using detail::Mode;
using detail::RecordsetData;

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

namespace {
RecordsetData& Data(const std::unique_ptr<RecordsetData>& d) {
    if (!d) Fatal(QStringLiteral("A record set was used after it had been closed."));
    d->c->RequireOpen();
    return *d;
}
} // namespace

Recordset Database::OpenRecordset(const QString& query) {
    if (!c_) Fatal(QStringLiteral("The database was used before it was opened."));
    c_->RequireOpen();
    const std::optional<Query> q = ParseQuery(query);
    if (!q) c_->Fail(QStringLiteral("The query is not of the form the program uses:\n") + query);
    auto d = std::make_unique<RecordsetData>();
    d->c = c_;
    d->t = c_->Table(q->table);
    std::string sql = "SELECT rowid, * FROM " + d->t->sqlName;
    if (!q->where.isEmpty()) sql += " WHERE (" + q->where.toStdString() + ')';
    // Ties (and a query without an order) keep the order in which rows were added.
    sql += " ORDER BY ";
    if (!q->order.isEmpty())
        sql += d->t->sqlColumns.at(d->Position(q->order)) + (q->desc ? " DESC, " : ", ");
    sql += "rowid";
    // Preparing checks every name of the query without reading a row.
    c_->Prepare(sql);
    d->select = std::move(sql);
    Recordset rs;
    rs.d_ = std::move(d);
    return rs;
}

bool Recordset::isOpen() const {
    return d_ && d_->c->db;
}
void Recordset::Close() {
    d_.reset();
}
QString Recordset::table() const {
    return d_ ? d_->t->name : QString();
}

bool Recordset::BOF() const {
    RecordsetData& d = Data(d_);
    d.Load();
    return d.rows.empty() || (!d.onDeleted && d.pos < 0);
}

bool Recordset::Eof() const {
    RecordsetData& d = Data(d_);
    d.Load();
    return d.rows.empty() || (!d.onDeleted && d.pos >= d.size());
}

int Recordset::RecordCount() const {
    RecordsetData& d = Data(d_);
    d.Load();
    return d.size();
}

void Recordset::MoveFirst() {
    Data(d_).MoveTo(0);
}
void Recordset::MoveLast() {
    RecordsetData& d = Data(d_);
    d.Load();
    d.MoveTo(d.rows.empty() ? 0 : d.size() - 1);
}
void Recordset::MoveNext() {
    Data(d_).Step(1);
}
void Recordset::MovePrevious() {
    Data(d_).Step(-1);
}
void Recordset::Move(int rows) {
    Data(d_).Step(rows);
}

void Recordset::FindFirst(const QString& criterion) {
    RecordsetData& d = Data(d_);
    d.Load();
    std::unordered_set<std::int64_t> match;
    {
        Use s(d.c->Prepare("SELECT rowid FROM " + d.t->sqlName + " WHERE (" +
                           criterion.toStdString() + ')'));
        while (sqlite3_step(*s) == SQLITE_ROW)
            match.insert(sqlite3_column_int64(*s, 0));
    }
    for (int i = 0; i < d.size(); ++i) {
        if (match.count(d.rows[i].rowid)) {
            d.MoveTo(i);
            d.noMatch = false;
            return;
        }
    }
    d.noMatch = true;
}

bool Recordset::NoMatch() const {
    return Data(d_).noMatch;
}

int Recordset::FieldCount() const {
    return static_cast<int>(Data(d_).t->columns.size());
}

QString Recordset::FieldName(int pos) const {
    RecordsetData& d = Data(d_);
    d.CheckPosition(pos);
    return d.t->columns.at(pos);
}

Value Recordset::Field(const QString& name) const {
    RecordsetData& d = Data(d_);
    const int i = d.Position(name);
    if (d.mode != Mode::None) return detail::ValueOf(d.buffer[i].cell, d.buffer[i].text);
    const detail::Row& r = d.Current(nullptr, i);
    return detail::ValueOf(r.cells[i], r.text);
}

Value Recordset::Field(int pos) const {
    RecordsetData& d = Data(d_);
    d.CheckPosition(pos);
    if (d.mode != Mode::None) return detail::ValueOf(d.buffer[pos].cell, d.buffer[pos].text);
    const detail::Row& r = d.Current(nullptr, pos);
    return detail::ValueOf(r.cells[pos], r.text);
}

QString Recordset::Text(const QString& name) const {
    return Field(name).toString();
}

std::int16_t Recordset::Int16(const QString& name) const {
    const Value v = Field(name);
    if (const auto n = v.toInt16()) return *n;
    d_->c->Fail(QStringLiteral("The column '%1' of table '%2' holds '%3', not a whole number "
                               "from -32768 to 32767.")
                    .arg(name, d_->t->name, v.isNull() ? QStringLiteral("NULL") : v.toString()));
}

void Recordset::AddNew() {
    RecordsetData& d = Data(d_);
    d.Load();
    d.mode = Mode::Adding;
    d.buffer.assign(d.t->columns.size(), detail::Pending());
    d.dirty.assign(d.t->columns.size(), 0);
}

void Recordset::Edit() {
    RecordsetData& d = Data(d_);
    const detail::Row& r = d.Current("editing");
    d.buffer.clear();
    for (const detail::Cell& c : r.cells)
        d.buffer.push_back({c, r.text});
    d.mode = Mode::Editing;
    d.dirty.assign(d.t->columns.size(), 0);
}

void Recordset::SetField(const QString& name, const Value& v) {
    RecordsetData& d = Data(d_);
    SetField(d.Position(name), v);
}

void Recordset::SetField(int pos, const Value& v) {
    RecordsetData& d = Data(d_);
    d.CheckPosition(pos);
    if (d.mode == Mode::None)
        d.c->Fail(QStringLiteral("The column '%1' of table '%2' was set without AddNew or Edit.")
                      .arg(d.t->columns.at(pos), d.t->name));
    d.buffer[pos] = detail::PendingOf(v);
    d.dirty[pos] = 1;
}

void Recordset::Update() {
    RecordsetData& d = Data(d_);
    if (d.mode == Mode::None)
        d.c->Fail(QStringLiteral("Table '%1' was updated without AddNew or Edit.").arg(d.t->name));
    const Mode mode = d.mode;
    d.mode = Mode::None;
    const int n = static_cast<int>(d.dirty.size());
    const int set = static_cast<int>(std::count(d.dirty.begin(), d.dirty.end(), 1));
    if (mode == Mode::Editing && set == 0) return; // nothing changed: nothing to write
    // A refill writes row after row with the same columns: the statement is made once.
    if (mode != d.writeMode || d.dirty != d.writeColumns) {
        const detail::TableInfo& t = *d.t;
        std::string sql;
        if (mode == Mode::Adding && set == 0) {
            sql = "INSERT INTO " + t.sqlName + " DEFAULT VALUES";
        } else if (mode == Mode::Adding) {
            std::string names, params;
            for (int i = 0, k = 0; i < n; ++i) {
                if (!d.dirty[i]) continue;
                if (k++) names += ',', params += ',';
                names += t.sqlColumns[i];
                params += '?' + std::to_string(k);
            }
            sql = "INSERT INTO " + t.sqlName + " (" + names + ") VALUES (" + params + ')';
        } else {
            sql = "UPDATE " + t.sqlName + " SET ";
            for (int i = 0, k = 0; i < n; ++i) {
                if (!d.dirty[i]) continue;
                if (k++) sql += ", ";
                sql += t.sqlColumns[i] + "=?" + std::to_string(k);
            }
            sql += " WHERE rowid=?" + std::to_string(set + 1);
        }
        d.writeSql = std::move(sql);
        d.writeMode = mode;
        d.writeColumns = d.dirty;
        d.writeStmt = nullptr;
    }
    if (!d.writeStmt || d.writeDropped != d.c->dropped) {
        d.writeStmt = d.c->Prepare(d.writeSql);
        d.writeDropped = d.c->dropped;
    }
    Use s(d.writeStmt);
    for (int i = 0, k = 0; i < n; ++i)
        if (d.dirty[i]) detail::BindPending(*s, ++k, d.buffer[i]);
    if (mode == Mode::Adding) {
        d.Write(*s);
        // The new row joins the end of the set; the current row stays the one it was.
        const bool atEnd = !d.onDeleted && d.pos >= d.size();
        d.rows.push_back({sqlite3_last_insert_rowid(d.c->db), {}, {}, true});
        if (atEnd) d.pos = d.size();
    } else {
        detail::Row& r = d.rows[d.pos];
        sqlite3_bind_int64(*s, set + 1, r.rowid);
        d.Write(*s);
        if (sqlite3_changes(d.c->db) == 0)
            d.c->Fail(
                QStringLiteral("The row being changed is no longer in table '%1'.").arg(d.t->name));
        r.stale = true;
    }
    d.buffer.clear();
}

void Recordset::CancelUpdate() {
    RecordsetData& d = Data(d_);
    d.mode = Mode::None;
    d.buffer.clear();
}

void Recordset::Delete() {
    RecordsetData& d = Data(d_);
    d.mode = Mode::None;
    const detail::Row& r = d.Current("deleting");
    Use s(d.c->Prepare("DELETE FROM " + d.t->sqlName + " WHERE rowid=?1"));
    sqlite3_bind_int64(*s, 1, r.rowid);
    d.Write(*s);
    d.rows.erase(d.rows.begin() + d.pos);
    d.onDeleted = true;
}

void EmptyTable(Database& db, const QString& table) {
    if (!db.c_) Fatal(QStringLiteral("The database was used before it was opened."));
    detail::Connection& c = *db.c_;
    // One DELETE does what deleting row by row through a set does, at a fraction of the cost.
    Use s(c.Prepare("DELETE FROM " + c.Table(table)->sqlName));
    if (sqlite3_step(*s) != SQLITE_DONE)
        c.Fail(QStringLiteral("Table '%1' cannot be emptied: %2")
                   .arg(table, QString::fromUtf8(sqlite3_errmsg(c.db))));
}

void CopyLeadingColumns(const Recordset& source, Recordset& target, int n) {
    RecordsetData& t = Data(target.d_);
    if (t.mode == Mode::None)
        t.c->Fail(QStringLiteral("Rows were copied into table '%1' without AddNew or Edit.")
                      .arg(t.t->name));
    t.CheckPosition(n - 1);
    RecordsetData& s = Data(source.d_);
    s.CheckPosition(n - 1);
    const detail::Row& row = s.Current("copying");
    // Straight from row to row: this runs for every column of every refilled row.
    for (int i = 0; i < n; ++i) {
        t.buffer[i] = {row.cells[i], row.text};
        t.dirty[i] = 1;
    }
}

} // namespace plat
