/*
 * Reading side of record sets. Database::OpenRecordset checks a query and builds the RecordsetData
 * that holds the connection, the table description and the SELECT text. Navigation hands positions
 * to MoveTo and Step, and counting members call Load first. FindFirst runs its criterion as a
 * separate query and keeps only rowids, so the set's own order picks the match. While AddNew or
 * Edit is pending, fields are read from the edit buffer. Every member goes through Data, which
 * ends the program for a set that was never opened or is closed, or whose connection is closed.
 */
#include "platform/db_internal.h"

#include <unordered_set>

namespace plat {

namespace detail {

RecordsetData& Data(const std::unique_ptr<RecordsetData>& d, bool opened) {
    // `opened` only chooses the message: a set that was closed has a null d_, just like one that
    // was never opened.
    if (!d)
        Fatal(opened ? QStringLiteral("A record set was used after it had been closed.")
                     : QStringLiteral("A record set was used before it was opened."));
    d->c->RequireOpen();
    return *d;
}

} // namespace detail

using detail::Data;
using detail::Mode;
using detail::ParseQuery;
using detail::Query;
using detail::RecordsetData;
using detail::Use;

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset Database::OpenRecordset(const QString& query) {
    if (!c_) Fatal(QStringLiteral("The database was used before it was opened."));
    c_->RequireOpen();
    const std::optional<Query> q = ParseQuery(query);
    if (!q) c_->Fail(QStringLiteral("The query is not of the form the program uses:\n") + query);
    auto d = std::make_unique<RecordsetData>();
    d->c = c_;
    d->t = c_->Table(q->table);
    std::string sql = detail::OrderedSelect(*c_, *d->t, *q, "rowid, *");
    // Preparing checks every name of the query without reading a row.
    c_->Prepare(sql);
    d->select = std::move(sql);
    Recordset rs;
    rs.d_ = std::move(d);
    // opened_ stays true after Close, so later use reports "after it had been closed".
    rs.opened_ = true;
    return rs;
}

bool Recordset::isOpen() const {
    // The set also counts as not open once its Database's connection has been closed.
    return d_ && d_->c->db;
}
void Recordset::Close() {
    d_.reset();
}
QString Recordset::table() const {
    return d_ ? d_->t->name : QString();
}

bool Recordset::BOF() const {
    RecordsetData& d = Data(d_, opened_);
    d.Load();
    // An empty set is both BOF and Eof. After a delete, pos may equal size(), yet onDeleted keeps
    // Eof false until the next move.
    return d.rows.empty() || (!d.onDeleted && d.pos < 0);
}

bool Recordset::Eof() const {
    RecordsetData& d = Data(d_, opened_);
    d.Load();
    return d.rows.empty() || (!d.onDeleted && d.pos >= d.size());
}

int Recordset::RecordCount() const {
    RecordsetData& d = Data(d_, opened_);
    d.Load();
    return d.size();
}

void Recordset::MoveFirst() {
    Data(d_, opened_).MoveTo(0);
}
void Recordset::MoveLast() {
    RecordsetData& d = Data(d_, opened_);
    d.Load();
    d.MoveTo(d.rows.empty() ? 0 : d.size() - 1);
}
void Recordset::MoveNext() {
    Data(d_, opened_).Step(1);
}
void Recordset::MovePrevious() {
    Data(d_, opened_).Step(-1);
}
void Recordset::Move(int rows) {
    Data(d_, opened_).Step(rows);
}

void Recordset::FindFirst(const QString& criterion) {
    RecordsetData& d = Data(d_, opened_);
    d.Load();
    std::unordered_set<std::int64_t> match;
    {
        // The criterion is put into the SQL unchanged and runs against the whole table. Rows
        // outside the set may match, but only rowids the set holds count.
        Use s(d.c->Prepare("SELECT rowid FROM " + d.t->sqlName + " WHERE (" +
                           criterion.toStdString() + ')'));
        while (sqlite3_step(*s) == SQLITE_ROW)
            match.insert(sqlite3_column_int64(*s, 0));
    }
    // The scan runs in the set's order, so the first match follows its ORDER BY, not the rowid.
    for (int i = 0; i < d.size(); ++i) {
        if (match.count(d.rows[i].rowid)) {
            d.MoveTo(i);
            d.noMatch = false;
            return;
        }
    }
    // With no match the position stays where it was.
    d.noMatch = true;
}

bool Recordset::NoMatch() const {
    return Data(d_, opened_).noMatch;
}

int Recordset::FieldCount() const {
    return static_cast<int>(Data(d_, opened_).t->columns.size());
}

QString Recordset::FieldName(int pos) const {
    RecordsetData& d = Data(d_, opened_);
    d.CheckPosition(pos);
    return d.t->columns.at(pos);
}

Value Recordset::Field(const QString& name) const {
    RecordsetData& d = Data(d_, opened_);
    const int i = d.Position(name);
    // During AddNew or Edit the buffer answers, so a value just set reads back before Update. A
    // column not set after AddNew reads as NULL.
    if (d.mode != Mode::None) return detail::ValueOf(d.buffer[i].cell, d.buffer[i].text);
    const detail::Row& r = d.Current(nullptr, i);
    return detail::ValueOf(r.cells[i], r.text);
}

Value Recordset::Field(int pos) const {
    RecordsetData& d = Data(d_, opened_);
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
    // Fail does not return. Example: 40000, or the text 'abc', ends the program with a message
    // naming the column, the table and the value.
    d_->c->Fail(QStringLiteral("The column '%1' of table '%2' holds '%3', not a whole number "
                               "from -32768 to 32767.")
                    .arg(name, d_->t->name, v.isNull() ? QStringLiteral("NULL") : v.toString()));
}

} // namespace plat
