#include "platform/db_internal.h"

#include "platform/paths.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace plat {

namespace {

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

} // namespace

// ---- connection ---------------------------------------------------------------------------

namespace detail {

// A file whose working tables are refilled at every record keeps a write-ahead log with
// normal syncing: one sync at checkpoints instead of several per refill, and a crash still
// never leaves half a transaction. Files that are only read or get a row now and then
// (start-up's, the scores) keep their journal and open without the log's cost. A folder
// where the log cannot live keeps the rollback journal.
void Connection::UseWriteAheadLog() {
    if (walChecked) return;
    walChecked = true;
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
}

void Connection::CloseHandle() {
    for (auto& [sql, c] : stmts)
        sqlite3_finalize(c.stmt);
    dropped += stmts.size();
    stmts.clear();
    tables.clear();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

sqlite3_stmt* Connection::Prepare(const std::string& sql) {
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
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &s, nullptr) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(s);
        Fail(msg + QStringLiteral("\n") + QString::fromStdString(sql));
    }
    stmts.emplace(sql, Cached{s, clock});
    return s;
}

void Connection::Run(const std::string& sql) {
    RequireOpen();
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        Fail(msg + QStringLiteral("\n") + QString::fromStdString(sql));
    }
}

namespace {

// Table descriptions shared by every connection to one file while its schema stays as it was:
// the program opens the same files again and again. Keyed by the file (its path and, should it
// be replaced, its inode) and the schema's version, which every change of a table raises.
QHash<QString, std::shared_ptr<const TableInfo>>& Described() {
    static QHash<QString, std::shared_ptr<const TableInfo>> d;
    return d;
}

} // namespace

QString Connection::SchemaKey() {
    struct stat st {};
    if (::stat(host.toLocal8Bit().constData(), &st) != 0) return QString();
    Use s(Prepare("PRAGMA schema_version"));
    if (sqlite3_step(*s) != SQLITE_ROW) return QString();
    return host + QLatin1Char('\n') + QString::number(st.st_dev) + QLatin1Char(':') +
           QString::number(st.st_ino) + QLatin1Char(':') +
           QString::number(sqlite3_column_int64(*s, 0)) + QLatin1Char('\n');
}

std::shared_ptr<const TableInfo> Connection::Table(const QString& table) {
    const QString key = table.toLower();
    if (auto it = tables.constFind(key); it != tables.constEnd()) return *it;
    const QString schema = SchemaKey();
    if (!schema.isEmpty())
        if (auto it = Described().constFind(schema + key); it != Described().constEnd()) {
            tables.insert(key, *it);
            return *it;
        }
    auto info = std::make_shared<TableInfo>();
    // The name as the file spells it and the columns in their order, in one statement.
    Use s(Prepare("SELECT m.name, c.name FROM sqlite_master m, pragma_table_info(m.name) c "
                  "WHERE m.type IN ('table','view') AND m.name=?1 COLLATE NOCASE"));
    const Value name(table); // bound without a copy: lives until the last step
    Bind(*s, 1, name);
    while (sqlite3_step(*s) == SQLITE_ROW) {
        if (info->name.isEmpty()) {
            info->name =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(*s, 0)));
            info->sqlName = QuoteName(info->name);
        }
        const QString col =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(*s, 1)));
        info->index.insert(col.toLower(), static_cast<int>(info->columns.size()));
        info->columns << col;
        info->sqlColumns.push_back(QuoteName(col));
    }
    if (info->name.isEmpty())
        Fail(QStringLiteral("The table '%1' is not in the database.").arg(table));
    tables.insert(key, info);
    if (!schema.isEmpty()) Described().insert(schema + key, info);
    return info;
}

} // namespace detail

using detail::Use;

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

void Database::RequireWritable() const {
    if (!c_) Fatal(QStringLiteral("The database was used before it was opened."));
    c_->RequireOpen();
    if (sqlite3_db_readonly(c_->db, "main") == 1 ||
        !QFileInfo(QFileInfo(c_->host).absolutePath()).isWritable())
        c_->Fail(QStringLiteral("The database file is read-only, so the program cannot save "
                                "to it. Make the file and its folder writable, then start "
                                "again."));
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

} // namespace plat
