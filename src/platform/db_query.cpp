/*
 * Turns stored values into text and 16-bit integers, quotes literals and names for SQL, and turns
 * the program's one query form into a Query and then into an ordered SELECT. ParseQuery blanks
 * quoted text before matching, then cuts the table, condition and order column from the original
 * text. OrderedSelect resolves the order column through ColumnPosition, which ends the program on
 * an unknown name. It always ends the ORDER BY with rowid, so rows that tie keep the order they
 * were added in.
 */
#include "platform/db_internal.h"

#include "platform/services.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace plat {

// ---- values -------------------------------------------------------------------------------

QString Value::toString() const {
    if (isInteger()) return QString::number(std::get<std::int64_t>(v_));
    // FloatingPointShortest gives the shortest text that reads back as the same double, so 0.1
    // prints as "0.1" and not as a long expansion.
    if (isReal()) return QString::number(std::get<double>(v_), 'g', QLocale::FloatingPointShortest);
    if (isText()) return std::get<QString>(v_);
    return QString();
}

std::optional<std::int16_t> Value::toInt16() const {
    double d = 0;
    if (isInteger()) {
        const std::int64_t i = std::get<std::int64_t>(v_);
        // An integer out of range gives nothing instead of wrapping round.
        if (i < -32768 || i > 32767) return std::nullopt;
        return static_cast<std::int16_t>(i);
    } else if (isReal()) {
        d = std::get<double>(v_);
    } else if (isText()) {
        // Spaces around the text are dropped, so " 12 " reads as 12; text that is no number gives
        // nothing.
        const QString t = std::get<QString>(v_).trimmed();
        bool ok = false;
        d = t.toDouble(&ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // NaN and the infinities have no whole value and must not reach the rounding or the cast.
    if (!std::isfinite(d)) return std::nullopt;
    // The range is checked after rounding, so a real or a text that rounds past 32767 or below
    // -32768 gives nothing.
    const double r = static_cast<double>(RoundHalfEven(d));
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

QString Quote(const QString& text) {
    QString q = text;
    // Each single quote is doubled, as SQL writes it inside a literal: O'Neil becomes 'O''Neil'.
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

std::string QuoteName(const QString& name) {
    QString n = name;
    // The same for names, with double quotes: a"b becomes "a""b".
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + n.toStdString() + '"';
}

// ---- queries ------------------------------------------------------------------------------

namespace detail {

std::optional<Query> ParseQuery(const QString& text) {
    // Quoted texts are blanked out first, so that a value such as 'x order by y' cannot be
    // taken for a keyword; the parts are then cut from the original text.
    QString masked = text;
    bool inQuote = false;
    // Each character is replaced one for one, so positions in the masked text are positions in the
    // original. The quote marks stay, so a doubled '' just closes and reopens.
    for (QChar& ch : masked) {
        if (ch == QLatin1Char('\''))
            inQuote = !inQuote;
        else if (inQuote)
            ch = QLatin1Char('_');
    }
    // The condition is matched lazily, so a trailing "order by" clause is not swallowed into it. A
    // name is either bracketed or one word.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*select\s+\*\s+from\s+(\[[^\]]+\]|\w+)(?:\s+where\s+(.+?))?)"
                       R"((?:\s+order\s+by\s+(\[[^\]]+\]|\w+)(?:\s+(asc|desc))?)?\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(masked);
    if (!m.hasMatch()) return std::nullopt;
    auto part = [&](int n) {
        // The span is taken from the original text, so quoted values come back intact; "[My
        // Table]" becomes "My Table".
        QString p = text.mid(m.capturedStart(n), m.capturedLength(n));
        if (p.startsWith(QLatin1Char('['))) p = p.mid(1, p.size() - 2);
        return p;
    };
    Query q;
    q.table = part(1);
    // capturedStart is -1 for an optional group that took no part.
    if (m.capturedStart(2) >= 0) q.where = part(2);
    if (m.capturedStart(3) >= 0) q.order = part(3);
    // Without a direction the capture is empty, so only "desc", in any case, makes the order
    // descending.
    q.desc = m.captured(4).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
    return q;
}

int ColumnPosition(const Connection& c, const TableInfo& t, const QString& name) {
    const int i = t.index.value(name.toLower(), -1);
    if (i < 0) c.Fail(QStringLiteral("The column '%1' is not in table '%2'.").arg(name, t.name));
    return i;
}

std::string OrderedSelect(const Connection& c, const TableInfo& t, const Query& q,
                          const std::string& columns) {
    // Example: table T, condition a=1 and order b desc give: SELECT cols FROM "T" WHERE (a=1)
    // ORDER BY "b" DESC, rowid.
    std::string sql = "SELECT " + columns + " FROM " + t.sqlName;
    if (!q.where.isEmpty()) sql += " WHERE (" + q.where.toStdString() + ')';
    sql += " ORDER BY ";
    if (!q.order.isEmpty())
        sql += t.sqlColumns.at(std::size_t(ColumnPosition(c, t, q.order))) +
               (q.desc ? " DESC, " : ", ");
    return sql + "rowid";
}

} // namespace detail

} // namespace plat
