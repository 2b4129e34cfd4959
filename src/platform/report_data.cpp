// Filling a report template from its database. The report reads through a connection of its
// own, as a report engine beside the program would: a template that names a missing table or
// column is the template's failure, told to the user, and never ends the program.
#include "platform/db.h"
#include "platform/report.h"
#include "platform/report_text.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <sqlite3.h>
#include <sys/stat.h>

#include <map>

namespace plat {

namespace {

// Turns one result column into text by its storage type. NULL gives an empty QString. Integers are
// written in decimal. Text and blobs are read as UTF-8 over their full byte count, so an embedded
// NUL does not cut the value short.
QString ColumnText(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT:
        // Uses the fewest digits that read back as the same double, so 0.1 prints as "0.1", not
        // "0.10000000000000001".
        return QString::number(sqlite3_column_double(s, i), 'g', QLocale::FloatingPointShortest);
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                 sqlite3_column_bytes(s, i));
    }
}

// A table as it was read: its name as stored in the file, each column's position, and every row as
// text. Column lookups ignore case because both the index keys and the lookups are lower-cased.
struct Table {
    QString name;
    QHash<QString, int> index; // lower-case column name -> position
    std::vector<QStringList> rows;

    bool Has(const QString& column) const { return index.contains(column.toLower()); }
    // An unknown column maps to position -1, and QStringList::value returns an empty string for an
    // out-of-range index, so a missing column reads as empty text.
    QString Value(const QStringList& row, const QString& column) const {
        return row.value(index.value(column.toLower(), -1));
    }
};

// The report's own connection stays open for the next run on the same file: opening reads the
// whole schema, which costs more than reading a worksheet's rows. A file replaced under the
// same name is opened afresh.
class KeptConnection {
  public:
    ~KeptConnection() { Close(); }

    // The connection to `host`, or nullptr and *error.
    sqlite3* To(const QString& host, QString* error) {
        // Device and inode identify the file itself, so a file replaced under the same path is
        // seen as a different file.
        struct stat st {};
        // A missing path or a non-regular file also closes the kept connection, so a later run
        // cannot reuse a handle to a file that is gone.
        if (::stat(host.toUtf8().constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            Close();
            *error = QStringLiteral("The database file %1 was not found.").arg(host);
            return nullptr;
        }
        if (db_ && host == host_ && st.st_ino == ino_ && st.st_dev == dev_) return db_;
        Close();
        // Opened read-only, so filling a report can never change the database.
        if (sqlite3_open_v2(host.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            *error = QStringLiteral("The database file %1 cannot be opened: %2")
                         .arg(host, QString::fromUtf8(sqlite3_errmsg(db_)));
            // sqlite3_open_v2 can hand back a handle even when it fails. Its message is read
            // first, then Close releases the handle and resets db_ to null.
            Close();
            return nullptr;
        }
        // While another connection holds a lock, a read waits up to 5 seconds before it fails as
        // busy.
        sqlite3_busy_timeout(db_, 5000);
        host_ = host;
        ino_ = st.st_ino;
        dev_ = st.st_dev;
        return db_;
    }

    void Close() {
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
    QString host_;
    ino_t ino_ = 0;
    dev_t dev_ = 0;
};

// One connection for the whole process, created on first use and closed by its destructor at exit.
// Every Source goes through it.
KeptConnection& Kept() {
    static KeptConnection c;
    return c;
}

class Source {
  public:
    // When the open fails, db_ stays null and error is set. ReadReport checks ok() before it reads
    // anything.
    explicit Source(const QString& host) { db_ = Kept().To(host, &error); }

    bool ok() const { return error.isEmpty(); }

    // Every row of a table, in the order of `order` (the stored order when empty); nothing
    // when the table or the column is not in the file.
    const Table* Read(const QString& table, const QString& order = QString()) {
        // Both parts are lower-cased, so "Lines" ordered by "Num" and "lines" ordered by "num"
        // share one cache entry. The returned pointers stay valid because std::map nodes do not
        // move when more entries are added.
        const QString key = table.toLower() + QLatin1Char('|') + order.toLower();
        if (auto it = read_.find(key); it != read_.end()) return &it->second;
        Table t;
        if (!Describe(table, t)) {
            error = QStringLiteral("The template names the table \"%1\", which the database "
                                   "does not have.")
                        .arg(table);
            return nullptr;
        }
        if (!order.isEmpty() && !Column(t, order)) return nullptr;
        // Uses the name as the file stores it, which Describe found without regard to case.
        std::string sql = "SELECT * FROM " + QuoteName(t.name);
        // Rows with equal keys keep the order in which they were added.
        if (!order.isEmpty()) sql += " ORDER BY " + QuoteName(order) + ", rowid";
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(db_));
            // prepare may leave s null, and finalizing a null statement does nothing.
            sqlite3_finalize(s);
            return nullptr;
        }
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0, n = sqlite3_column_count(s); i < n; ++i)
                row << ColumnText(s, i);
            t.rows.push_back(std::move(row));
        }
        // A step that ends in anything but DONE, such as a busy timeout, sets the error. The rows
        // read so far are dropped and not cached, so a later Read starts over.
        if (rc != SQLITE_DONE) error = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(s);
        if (!error.isEmpty()) return nullptr;
        return &read_.emplace(key, std::move(t)).first->second;
    }

    // True when the table has the column; otherwise sets the error.
    bool Column(const Table& t, const QString& column) {
        if (t.Has(column)) return true;
        error = QStringLiteral("The template names the column \"%1\" of the table \"%2\", which "
                               "the database does not have.")
                    .arg(column, t.name);
        return false;
    }

    QString error;

  private:
    // Finds the table in sqlite_master without regard to case and takes its stored name. It then
    // lists the table's columns in declared order, so position i matches the column order of
    // SELECT *. Only type 'table' matches, so a view is reported as missing.
    bool Describe(const QString& table, Table& t) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT name FROM sqlite_master WHERE type='table' AND name=?1 "
                           "COLLATE NOCASE",
                           -1, &s, nullptr);
        const QByteArray name = table.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bound bytes.
        sqlite3_bind_text(s, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(s) == SQLITE_ROW;
        if (found) t.name = ColumnText(s, 0);
        sqlite3_finalize(s);
        if (!found) return false;
        sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info(?1)", -1, &s, nullptr);
        const QByteArray actual = t.name.toUtf8();
        sqlite3_bind_text(s, 1, actual.constData(), int(actual.size()), SQLITE_TRANSIENT);
        for (int i = 0; sqlite3_step(s) == SQLITE_ROW; ++i)
            t.index.insert(ColumnText(s, 0).toLower(), i);
        sqlite3_finalize(s);
        return true;
    }

    sqlite3* db_ = nullptr;
    std::map<QString, Table> read_;
};

// Checks every "{name}" of a text against a table's columns.
bool Columns(Source& src, const Table& t, const QString& text) {
    // When Names gives no list, the text is checked against nothing. A text without "{name}"
    // always passes.
    for (const QString& n : reporttext::Names(text, nullptr).value_or(QStringList()))
        if (!src.Column(t, n)) return false;
    return true;
}

// A title-block text: its "{table.column}" values come from each table's first row.
std::optional<QString> TitleText(Source& src, const QString& text) {
    // This first pass checks every name, so the Expand callback below can dereference t without a
    // null check; its Read calls are then cache hits. For "school.name" it reads table "school"
    // and column "name". Everything after the first dot counts as the column.
    for (const QString& n : reporttext::Names(text, nullptr).value_or(QStringList())) {
        const Table* t = src.Read(n.section(QLatin1Char('.'), 0, 0));
        if (!t || !src.Column(*t, n.section(QLatin1Char('.'), 1))) return std::nullopt;
    }
    return reporttext::Expand(text, [&](const QString& n) {
        const Table* t = src.Read(n.section(QLatin1Char('.'), 0, 0));
        // An empty table gives empty text.
        return t->rows.empty() ? QString()
                               : t->Value(t->rows.front(), n.section(QLatin1Char('.'), 1));
    });
}

// Copies the layout settings from the spec, then fills in text from the row. An answer cell shows
// the answer itself on the teacher's copy. On a student's copy it shows the spec's student text
// when there is one, and otherwise a Blank with no text.
ReportCell Cell(const ReportTemplate& t, const ReportCellSpec& spec, const Table& lines,
                const QStringList& row) {
    const auto value = [&](const QString& column) { return lines.Value(row, column); };
    ReportCell c;
    c.width = spec.width;
    c.bold = spec.bold;
    c.center = spec.center;
    c.points = spec.points;
    // When the ifColumn value is empty on this row, the cell keeps its layout but has no text and
    // keeps its default kind.
    if (!spec.ifColumn.isEmpty() && value(spec.ifColumn).isEmpty()) return c;
    c.text = reporttext::Expand(spec.text, value);
    c.below = reporttext::Expand(spec.below, value);
    if (!spec.answer) return c;
    if (t.teacher) {
        c.kind = ReportCell::Kind::Answer;
    } else if (!spec.student.isEmpty()) {
        c.text = reporttext::Expand(spec.student, value);
    } else {
        c.kind = ReportCell::Kind::Blank;
        c.text.clear();
    }
    return c;
}

} // namespace

// Checks every table and column the template names before it turns any row into cells, so a
// template error returns with no partial report. The error is written only when error is not null.
std::optional<Report> ReadReport(const ReportTemplate& t, const QString& databaseHostPath,
                                 QString* error) {
    Source src(databaseHostPath);
    const auto fail = [&]() -> std::optional<Report> {
        if (error) *error = src.error;
        return std::nullopt;
    };
    if (!src.ok()) return fail();

    Report r;
    r.teacher = t.teacher;
    const std::optional<QString> title = TitleText(src, t.title);
    if (!title) return fail();
    r.title = *title;
    for (const auto& [label, text] : t.fields) {
        const std::optional<QString> l = TitleText(src, label), v = TitleText(src, text);
        if (!l || !v) return fail();
        r.fields.emplace_back(*l, *v);
    }
    const std::optional<QString> note = TitleText(src, t.note);
    if (!note) return fail();
    r.note = *note;

    if (!t.bankTable.isEmpty()) {
        const Table* bank = src.Read(t.bankTable);
        if (!bank) return fail();
        for (const QString& c : t.bankColumns)
            if (!src.Column(*bank, c)) return fail();
        r.bankCaption = t.bankCaption;
        // Bank words come from the first row only, one per bank column, and empty values are
        // skipped.
        if (!bank->rows.empty())
            for (const QString& c : t.bankColumns)
                if (const QString w = bank->Value(bank->rows.front(), c); !w.isEmpty()) r.bank << w;
    }

    // The lines are read sorted by linesOrder, with equal keys kept in stored order.
    const Table* lines = src.Read(t.linesTable, t.linesOrder);
    if (!lines) return fail();
    for (const ReportCellSpec& c : t.cells) {
        if (!Columns(src, *lines, c.text) || !Columns(src, *lines, c.student) ||
            !Columns(src, *lines, c.below))
            return fail();
        if (!c.ifColumn.isEmpty() && !src.Column(*lines, c.ifColumn)) return fail();
    }
    const Table* sections = nullptr;
    if (!t.sectionTable.isEmpty()) {
        sections = src.Read(t.sectionTable);
        if (!sections || !src.Column(*lines, t.sectionColumn) ||
            !src.Column(*sections, t.sectionKey) || !Columns(src, *sections, t.sectionText))
            return fail();
    }

    QString previous;
    // A section header is set on the first row and on each row whose section value differs from
    // the row before. For example, values A, A, B, A give headers on rows 0, 2 and 3. The first
    // section row whose key matches supplies the text. When no row matches, the line has no
    // header.
    for (std::size_t i = 0; i < lines->rows.size(); ++i) {
        const QStringList& row = lines->rows[i];
        ReportLine line;
        if (sections) {
            const QString at = lines->Value(row, t.sectionColumn);
            if (i == 0 || at != previous)
                for (const QStringList& s : sections->rows)
                    if (sections->Value(s, t.sectionKey) == at) {
                        line.section = reporttext::Expand(
                            t.sectionText, [&](const QString& c) { return sections->Value(s, c); });
                        break;
                    }
            previous = at;
        }
        for (const ReportCellSpec& spec : t.cells)
            line.cells.push_back(Cell(t, spec, *lines, row));
        r.lines.push_back(std::move(line));
    }
    return r;
}

} // namespace plat
