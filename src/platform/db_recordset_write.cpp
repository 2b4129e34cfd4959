/*
 * Writing side of record sets. AddNew and Edit fill a buffer of pending values with one dirty flag
 * per column. SetField and CopyLeadingColumns change entries, and Update writes only the dirty
 * columns. Update keeps its statement text while the mode and the dirty columns repeat. Because
 * the connection's cache may finalize statements, Update checks the connection's `dropped` count
 * before reusing its kept pointer. Delete and EmptyTable write straight to the table. AppendRows
 * streams the rows of a source query, in a record set's order, into a target table as bound SQLite
 * values.
 */
#include "platform/db_internal.h"

#include <algorithm>

namespace plat {

using detail::Data;
using detail::Mode;
using detail::RecordsetData;
using detail::Use;

void Recordset::AddNew() {
    RecordsetData& d = Data(d_, opened_);
    d.Load();
    d.mode = Mode::Adding;
    // Every cell starts as NULL and nothing is dirty, so columns never set are left to the table's
    // defaults.
    d.buffer.assign(d.t->columns.size(), detail::Pending());
    d.dirty.assign(d.t->columns.size(), 0);
}

void Recordset::Edit() {
    RecordsetData& d = Data(d_, opened_);
    const detail::Row& r = d.Current("editing");
    d.buffer.clear();
    // Each cell keeps its row's text, shared and not converted, so columns left alone read back as
    // stored.
    for (const detail::Cell& c : r.cells)
        d.buffer.push_back({c, r.text});
    d.mode = Mode::Editing;
    d.dirty.assign(d.t->columns.size(), 0);
}

void Recordset::SetField(const QString& name, const Value& v) {
    RecordsetData& d = Data(d_, opened_);
    SetField(d.Position(name), v);
}

void Recordset::SetField(int pos, const Value& v) {
    RecordsetData& d = Data(d_, opened_);
    d.CheckPosition(pos);
    if (d.mode == Mode::None)
        d.c->Fail(QStringLiteral("The column '%1' of table '%2' was set without AddNew or Edit.")
                      .arg(d.t->columns.at(pos), d.t->name));
    d.buffer[pos] = detail::PendingOf(v);
    d.dirty[pos] = 1;
}

void Recordset::Update() {
    RecordsetData& d = Data(d_, opened_);
    if (d.mode == Mode::None)
        d.c->Fail(QStringLiteral("Table '%1' was updated without AddNew or Edit.").arg(d.t->name));
    const Mode mode = d.mode;
    d.mode = Mode::None;
    const int n = static_cast<int>(d.dirty.size());
    const int set = static_cast<int>(std::count(d.dirty.begin(), d.dirty.end(), 1));
    // Edit with nothing set writes nothing and leaves the row unmarked.
    if (mode == Mode::Editing && set == 0) return; // nothing changed: nothing to write
    // A refill writes row after row with the same columns: the statement is made once.
    if (mode != d.writeMode || d.dirty != d.writeColumns) {
        const detail::TableInfo& t = *d.t;
        std::string sql;
        if (mode == Mode::Adding && set == 0) {
            sql = "INSERT INTO " + t.sqlName + " DEFAULT VALUES";
        } else if (mode == Mode::Adding) {
            std::string names, params;
            // k numbers the dirty columns from 1 in column order. Example: columns a,b,c with b
            // and c set give INSERT INTO "T" ("b","c") VALUES (?1,?2).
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
            // The rowid is the last parameter: with two columns set, the statement ends WHERE
            // rowid=?3.
            sql += " WHERE rowid=?" + std::to_string(set + 1);
        }
        d.writeSql = std::move(sql);
        d.writeMode = mode;
        d.writeColumns = d.dirty;
        d.writeStmt = nullptr;
    }
    // `dropped` grows whenever any statement is finalized. A change means writeStmt may have been
    // freed, so the statement is fetched or prepared again from its text.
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
        // The row holds only its rowid and is marked stale, so its cells are read back later with
        // the defaults the table filled in.
        d.rows.push_back({sqlite3_last_insert_rowid(d.c->db), {}, {}, true});
        if (atEnd) d.pos = d.size();
    } else {
        detail::Row& r = d.rows[d.pos];
        sqlite3_bind_int64(*s, set + 1, r.rowid);
        d.Write(*s);
        // No changed row means another write removed it since it was loaded.
        if (sqlite3_changes(d.c->db) == 0)
            d.c->Fail(
                QStringLiteral("The row being changed is no longer in table '%1'.").arg(d.t->name));
        r.stale = true;
    }
    d.buffer.clear();
}

void Recordset::CancelUpdate() {
    RecordsetData& d = Data(d_, opened_);
    d.mode = Mode::None;
    d.buffer.clear();
}

void Recordset::Delete() {
    RecordsetData& d = Data(d_, opened_);
    // Any pending AddNew or Edit is dropped unwritten.
    d.mode = Mode::None;
    const detail::Row& r = d.Current("deleting");
    Use s(d.c->Prepare("DELETE FROM " + d.t->sqlName + " WHERE rowid=?1"));
    sqlite3_bind_int64(*s, 1, r.rowid);
    d.Write(*s);
    // After the erase, pos indexes the row that followed; onDeleted hides it until the next move.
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
    RecordsetData& t = Data(target.d_, target.opened_);
    if (t.mode == Mode::None)
        t.c->Fail(QStringLiteral("Rows were copied into table '%1' without AddNew or Edit.")
                      .arg(t.t->name));
    // Both tables must have at least n columns, checked through the highest position, n-1.
    t.CheckPosition(n - 1);
    RecordsetData& s = Data(source.d_, source.opened_);
    s.CheckPosition(n - 1);
    const detail::Row& row = s.Current("copying");
    // Straight from row to row: this runs for every column of every refilled row.
    for (int i = 0; i < n; ++i) {
        // Each cell keeps its source row's shared text, so no value is converted on the way.
        t.buffer[i] = {row.cells[i], row.text};
        t.dirty[i] = 1;
    }
}

namespace {

// Fills target column to[k] from source column from[k] for each row the query finds.
void Append(detail::Connection& tc, const detail::TableInfo& t, const std::vector<int>& to,
            detail::Connection& sc, const detail::TableInfo& s, const detail::Query& q,
            const std::vector<int>& from) {
    std::string names, params, columns;
    for (std::size_t k = 0; k < to.size(); ++k) {
        if (k) names += ',', params += ',', columns += ',';
        names += t.sqlColumns[std::size_t(to[k])];
        params += '?' + std::to_string(k + 1);
        columns += s.sqlColumns[std::size_t(from[k])];
    }
    // The rows in the order a record set of the same query has.
    const std::string select = detail::OrderedSelect(sc, s, q, columns);
    Use read(sc.Prepare(select));
    Use write(tc.Prepare("INSERT INTO " + t.sqlName + " (" + names + ") VALUES (" + params +
                         ')'));
    const int n = static_cast<int>(to.size());
    int rc;
    while ((rc = sqlite3_step(*read)) == SQLITE_ROW) {
        for (int k = 0; k < n; ++k)
            sqlite3_bind_value(*write, k + 1, sqlite3_column_value(*read, k));
        if (sqlite3_step(*write) != SQLITE_DONE)
            tc.Fail(QStringLiteral("Table '%1' cannot be written: %2")
                        .arg(t.name, QString::fromUtf8(sqlite3_errmsg(tc.db))));
        // The reset lets the same insert run again for the next row.
        sqlite3_reset(*write);
    }
    // Any other end than SQLITE_DONE is a failed read of the source.
    if (rc != SQLITE_DONE) sc.Fail(QString::fromUtf8(sqlite3_errmsg(sc.db)));
}

// Both connections open and the query of the program's form, or the end of the program.
detail::Query ParsedFor(const std::shared_ptr<detail::Connection>& tc,
                        const std::shared_ptr<detail::Connection>& sc, const QString& query) {
    if (!tc || !sc) Fatal(QStringLiteral("The database was used before it was opened."));
    tc->RequireOpen();
    sc->RequireOpen();
    const std::optional<detail::Query> q = detail::ParseQuery(query);
    // The query reads the source, so its file is the one named in the message.
    if (!q) sc->Fail(QStringLiteral("The query is not of the form the program uses:\n") + query);
    return *q;
}

} // namespace

void AppendRows(Database& target, const QString& table, const QStringList& to, Database& source,
                const QString& query, const QStringList& from) {
    const detail::Query q = ParsedFor(target.c_, source.c_, query);
    // The lists pair column for column, so their lengths must match.
    if (to.size() != from.size())
        Fatal(QStringLiteral("A copy into table '%1' names %2 columns to fill and %3 to read.")
                  .arg(table)
                  .arg(to.size())
                  .arg(from.size()));
    const auto t = target.c_->Table(table);
    const auto s = source.c_->Table(q.table);
    std::vector<int> into, outOf;
    for (const QString& name : to)
        into.push_back(detail::ColumnPosition(*target.c_, *t, name));
    for (const QString& name : from)
        outOf.push_back(detail::ColumnPosition(*source.c_, *s, name));
    Append(*target.c_, *t, into, *source.c_, *s, q, outOf);
}

void AppendRows(Database& target, const QString& table, Database& source, const QString& query,
                int n) {
    const detail::Query q = ParsedFor(target.c_, source.c_, query);
    const auto t = target.c_->Table(table);
    const auto s = source.c_->Table(q.table);
    // n is checked after both tables are looked up, so an unknown table is reported first.
    if (n < 1) Fatal(QStringLiteral("A copy into table '%1' names no column.").arg(table));
    // Each table must have at least n columns; the message names the one that falls short.
    for (const auto& [c, info] : {std::pair{target.c_.get(), t.get()}, {source.c_.get(), s.get()}})
        if (n > static_cast<int>(info->columns.size()))
            c->Fail(QStringLiteral("Table '%1' has %2 columns, fewer than the %3 to copy.")
                        .arg(info->name)
                        .arg(info->columns.size())
                        .arg(n));
    // The same positions 0 to n-1 on both sides copy the first n columns by position; their names
    // play no part.
    std::vector<int> columns(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        columns[std::size_t(i)] = i;
    Append(*target.c_, *t, columns, *source.c_, *s, q, columns);
}

} // namespace plat
