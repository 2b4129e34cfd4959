/*
 * Turns SQLite result rows into `Row` values and back, and keeps a record set's rows and its
 * current position. `ReadRow` fills one `Cell` per column: numbers are stored in the cell, and
 * text is appended to the row's single `text` buffer, which the cell indexes by offset and length.
 * `ValueOf` and `PendingOf` convert between cells and `Value`, and `BindPending` binds a pending
 * cell to a statement parameter. `RecordsetData` loads every row of its select once, on first use.
 * Rows flagged stale are re-read by rowid when they become current. Moves clamp the position to
 * the slots before the first and after the last row.
 */
#include "platform/db_internal.h"

#include <algorithm>

namespace plat::detail {

// ---- rows ---------------------------------------------------------------------------------

// `utf8`: the file stores text as UTF-8, so its bytes can be taken as they lie in the page
// (as a blob: asking for text would copy each value only to end it with a zero).
void ReadRow(sqlite3_stmt* s, int first, int n, bool utf8, Row& r, qsizetype textHint) {
    // Every cell is reset to a default `Cell`, so a row read again (as `Refresh` does) keeps no
    // value from its earlier read.
    r.cells.assign(n, Cell());
    r.text.clear();
    // The hint is only a capacity; it is 0 for the first row read and whatever the caller passes
    // after that.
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
            // The pointer is taken before `sqlite3_value_bytes`, so the byte count is that of the
            // form just produced, blob bytes or UTF-8 text.
            const void* p = utf8 ? sqlite3_value_blob(v) : sqlite3_value_text(v);
            // The default branch covers both blobs and text, and both end up stored as text.
            c.type = SQLITE_TEXT;
            // Offsets index into the row's shared buffer; for texts "ab" then "xyz", the cells get
            // off 0 / len 2 and off 2 / len 3.
            c.off = static_cast<int>(r.text.size());
            c.len = sqlite3_value_bytes(v);
            // An empty value appends nothing, yet it still gets the current buffer size as its
            // offset.
            if (c.len) r.text.append(static_cast<const char*>(p), c.len);
        }
        }
    }
}

// Text is decoded from the slice `off`..`off+len` of the row's buffer. NULL and any other type
// give an empty `Value`.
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

// Variant index 1 is int64, 2 is double and 3 is QString; any other alternative leaves the cell as
// it was constructed.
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
        // The length is counted in UTF-8 bytes, not characters: "é" is one QChar but two bytes.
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
        // Empty text binds a literal "" of length 0, so the parameter is empty text rather than
        // the NULL a null pointer would bind.
        sqlite3_bind_text(s, k, p.cell.len ? p.text.constData() + p.cell.off : "", p.cell.len,
                          SQLITE_STATIC);
        break;
    default:
        sqlite3_bind_null(s, k);
    }
}

// ---- a set's rows and position ------------------------------------------------------------

void RecordsetData::Load() {
    // Rows are read once; later calls return at once, even if the table has changed since.
    if (loaded) return;
    c->RequireOpen();
    Use s(c->Prepare(select));
    const int n = static_cast<int>(t->columns.size());
    int rc;
    qsizetype hint = 0; // rows of one table tend to hold texts of like length
    while ((rc = sqlite3_step(*s)) == SQLITE_ROW) {
        Row& r = rows.emplace_back();
        // Column 0 of the select holds the rowid, so the cells are read from column 1 on.
        r.rowid = sqlite3_column_int64(*s, 0);
        ReadRow(*s, 1, n, c->utf8, r, hint);
        // The next row reserves about 1.25 times this row's text: 40 bytes gives a hint of 50.
        hint = r.text.size() + r.text.size() / 4;
    }
    if (rc != SQLITE_DONE) c->Fail(QString::fromUtf8(sqlite3_errmsg(c->db)));
    loaded = true;
    // Position 0 is the first row.
    pos = 0;
}

void RecordsetData::Refresh(Row& r) {
    // `SELECT *` returns no rowid column, so `ReadRow` starts at column 0 here.
    Use s(c->Prepare("SELECT * FROM " + t->sqlName + " WHERE rowid=?1"));
    sqlite3_bind_int64(*s, 1, r.rowid);
    const int n = static_cast<int>(t->columns.size());
    if (sqlite3_step(*s) == SQLITE_ROW) {
        ReadRow(*s, 0, n, c->utf8, r);
    } else { // deleted meanwhile by another connection
        r.cells.assign(n, Cell());
        r.text.clear();
    }
    // The flag is cleared even for a vanished row, so that row is not queried again; it now reads
    // as all defaults.
    r.stale = false;
}

// The failure message names the column when one is given, and the `what` text otherwise.
Row& RecordsetData::Current(const char* what, int column) {
    Load();
    if (!HasCurrent())
        c->Fail(QStringLiteral("There is no current row in table '%1' (%2).")
                    .arg(t->name, column >= 0
                                      ? QStringLiteral("reading '%1'").arg(t->columns.at(column))
                                      : QString::fromLatin1(what)));
    Row& r = rows[pos];
    // Stale rows are re-read lazily, only when they are accessed as the current row.
    if (r.stale) Refresh(r);
    return r;
}

int RecordsetData::Position(const QString& name) const {
    return ColumnPosition(*c, *t, name);
}

void RecordsetData::CheckPosition(int i) const {
    if (i < 0 || i >= static_cast<int>(t->columns.size()))
        c->Fail(QStringLiteral("Table '%1' has no column at position %2.").arg(t->name).arg(i));
}

void RecordsetData::MoveTo(int p) {
    Load();
    mode = Mode::None; // moving away drops an unsaved edit
    onDeleted = false;
    // Positions -1 and size() are the slots before the first and after the last row. With 3 rows,
    // 7 clamps to 3 and -5 clamps to -1.
    pos = std::clamp(p, -1, size());
}

void RecordsetData::Step(int n) {
    Load();
    // After a delete, `pos` already holds the row that followed the deleted one. So at pos 2, a
    // step of +1 stays at 2 and a step of -1 goes to 1.
    if (onDeleted) // between the rows on either side of the deleted one
        MoveTo(n > 0 ? pos - 1 + n : pos + n);
    else if (n != 0 || HasCurrent())
        MoveTo(pos + n);
}

// Only one step is taken, and either DONE or ROW counts as success.
void RecordsetData::Write(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        c->Fail(QStringLiteral("Table '%1' cannot be written: %2")
                    .arg(t->name, QString::fromUtf8(sqlite3_errmsg(c->db))));
}

} // namespace plat::detail
