#pragma once
// The database layer: SQLite files used the way the program's forms use them — updatable
// record sets over "Select * from T where ... order by ..." queries, criteria, quoting and
// 16-bit numbers. Every write reaches the file at once. A record set never holds a statement
// or a read transaction open between calls, so it never blocks another connection.
//
// Failures that the program cannot go on from (a missing file, table or column, a number
// that is not a 16-bit integer where one is required) go through plat::Fatal, which names
// the failure and the file and ends the program; the calls below never return garbage.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plat {

// One stored value: NULL, a whole number, a real number or a text. NULL stays distinct from
// the empty text.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(std::int64_t{v}) {}
    Value(std::int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const QString& v) : v_(v) {}
    Value(const char* v) : v_(QString::fromUtf8(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<QString>(v_); }

    // NULL reads as the empty text; numbers as their decimal form ("72.5", "100").
    QString toString() const;
    // The value as a 16-bit integer: a fraction (stored or written in a text) rounds half to
    // even; NULL, empty or non-numeric text and values outside -32768..32767 give nothing.
    std::optional<std::int16_t> toInt16() const;

    const std::variant<std::monostate, std::int64_t, double, QString>& raw() const { return v_; }
    bool operator==(const Value& o) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, QString> v_;
};

// A text value as it goes into a query text or a criterion: in single quotes, every single
// quote inside doubled. The only way typed text reaches SQL.
QString Quote(const QString& text);
// A table or column name as it goes into SQL: in double quotes, every double quote doubled.
std::string QuoteName(const QString& name);

namespace detail {
struct Connection;
struct RecordsetData;
} // namespace detail

class Recordset;

// An open database file. Opening never creates a file: a missing or unreadable file is
// fatal. Copies share one connection; Close() closes it for all of them.
class Database {
public:
    Database() = default;
    // `path` is a program path ("C:\A_Oakmere\Main\dicword.mdb" or a host path), resolved by
    // plat::HostPath.
    static Database Open(const QString& path);

    bool isOpen() const;
    void Close();
    // The program path the database was opened by (for messages).
    QString name() const;

    // Ends the program with a message naming the file when the program could not write to
    // it: SQLite opened it read-only (its permissions, a read-only medium), or its folder
    // lets no journal be made beside it. For start-up, so that no score is lost later.
    void RequireWritable() const;

    // An updatable result of one query in the program's form: "Select * from T [where C]
    // [order by col [desc]]". Without an order, rows come in the order they were added. A
    // missing table or column is fatal.
    Recordset OpenRecordset(const QString& query);

    // Runs a statement as it stands (schema scripts, tools and benchmarks; never typed text).
    void Execute(const QString& sql);

    // The names of a table's columns in their order; a missing table is fatal.
    QStringList Columns(const QString& table);

    // A refill runs in one transaction: fast, and a failure leaves the old rows. Nested
    // refills join the outer one.
    class Refill {
    public:
        explicit Refill(Database& db);
        ~Refill(); // rolls back unless Commit() was called
        void Commit();
        Refill(const Refill&) = delete;
        Refill& operator=(const Refill&) = delete;

    private:
        std::shared_ptr<detail::Connection> c_;
        bool done_ = false;
        bool outer_ = false;
    };

private:
    std::shared_ptr<detail::Connection> c_;
    friend class Recordset;
    friend void EmptyTable(Database& db, const QString& table);
    friend void AppendRows(Database& target, const QString& table, const QStringList& to,
                           Database& source, const QString& query, const QStringList& from);
    friend void AppendRows(Database& target, const QString& table, Database& source,
                           const QString& query, int n);
};

// An updatable record set. Rows are read on first use and then kept; the set sees its own
// writes (an added row joins the end, a deleted row leaves it). Field names match in any
// case; positions count from 0 in the table's own column order.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool isOpen() const;
    void Close();

    // An empty set is at both BOF and Eof. Moving past either end stays there; it is no error.
    // Right after Delete there is no current row, and neither BOF nor Eof is set: MoveNext
    // goes to the row that followed the deleted one, MovePrevious to the one before it.
    bool BOF() const;
    bool Eof() const;
    // All rows of the set (reading them if not yet read), without the deleted ones.
    int RecordCount() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    void Move(int rows);

    // Finds the first row of the set that meets the criterion ("orderno=3",
    // "Program='Parlo1'"), in the set's order; NoMatch() tells whether none did, and then the
    // current row is unchanged.
    void FindFirst(const QString& criterion);
    bool NoMatch() const;

    int FieldCount() const;
    QString FieldName(int pos) const;
    // The current row's value (while adding or editing: the value being written). A missing
    // column, or no current row, is fatal.
    Value Field(const QString& name) const;
    Value Field(int pos) const;
    // Text of a field: NULL gives the empty text.
    QString Text(const QString& name) const;
    // A number the program uses: a 16-bit integer or fatal (empty, NULL or out of range).
    std::int16_t Int16(const QString& name) const;

    // Writing: AddNew or Edit, then SetField, then Update (written at once). Delete removes
    // the current row at once. As in DAO, after AddNew + Update the current row is the one
    // that was current before AddNew (at Eof, it stays Eof); the new row is the set's last.
    // Any move, FindFirst or Delete drops an edit that was not updated. Columns that an added
    // row never set get the table's default (NULL).
    void AddNew();
    void Edit();
    void SetField(const QString& name, const Value& v);
    void SetField(int pos, const Value& v);
    void Update();
    void CancelUpdate();
    void Delete();

    QString table() const;

private:
    std::unique_ptr<detail::RecordsetData> d_;
    bool opened_ = false; // once opened, a set with no data has been closed
    friend class Database;
    friend void CopyLeadingColumns(const Recordset& source, Recordset& target, int n);
};

// Deletes every row of a table, as the program empties a working table before refilling it
// (one DELETE: the same outcome as deleting row by row through a record set). An empty table
// is left as it is; a missing table is fatal.
void EmptyTable(Database& db, const QString& table);

// Sets the target's columns 0..n-1 to the source's current values at the same positions, as
// stored. The target must be adding or editing.
void CopyLeadingColumns(const Recordset& source, Recordset& target, int n);

// Adds to a table the rows that a query of the program's form finds in another database, in
// the query's order: column to[i] of each new row takes column from[i] of its row, as stored,
// and the other columns stay empty. Row to row with no record set between, as a refill copies
// a record's rows.
void AppendRows(Database& target, const QString& table, const QStringList& to, Database& source,
                const QString& query, const QStringList& from);
// The same for the columns 0..n-1 of both tables, by position.
void AppendRows(Database& target, const QString& table, Database& source, const QString& query,
                int n);

} // namespace plat
