/*
 * Parses a report template's text into a ReportTemplate, one "keyword: arguments" directive per
 * line, checking each argument as it goes and stopping at the first error. Reader holds the
 * template being built, the current line number for messages, one flag per directive that may
 * appear only once, and the running total of cell widths. Read walks the lines, Directive
 * dispatches on the keyword, and Cell handles a cell's option list. ParseReportTemplate hands back
 * either the template or the error text.
 */
#include "platform/report.h"
#include "platform/report_text.h"

#include <QRegularExpression>

namespace plat {

namespace {

struct Reader {
    ReportTemplate t;
    QString error;
    int line = 0;
    bool haveTitle = false, haveLines = false, haveCopy = false, haveBank = false,
         haveSection = false, haveNote = false;
    // This is the sum of the widths of all cells so far across the whole template: cells of 30, 40
    // and 40 fail at the third, at 110.
    int widths = 0;

    bool Fail(const QString& why) {
        error = line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(why) : why;
        return false;
    }

    // Marks a directive that may appear only once; its second occurrence fails.
    bool Once(bool& seen, const QString& keyword) {
        if (seen) return Fail(QStringLiteral("\"%1\" is given twice").arg(keyword));
        seen = true;
        return true;
    }

    // Checks the number of '|'-separated arguments. An empty argument still counts, since Read
    // keeps empty parts.
    bool Count(const QString& keyword, const QStringList& args, int least, int most) {
        if (args.size() >= least && args.size() <= most) return true;
        return Fail(least == most
                        ? QStringLiteral("\"%1\" takes %2 arguments").arg(keyword).arg(least)
                        : QStringLiteral("\"%1\" takes %2 to %3 arguments")
                              .arg(keyword)
                              .arg(least)
                              .arg(most));
    }

    // A text of the title block names its values as table.column; every other text names
    // columns of its own row.
    bool Text(const QString& text, bool qualified) {
        QString why;
        const std::optional<QStringList> names = reporttext::Names(text, &why);
        if (!names) return Fail(why);
        // For example, "{pupil.name}" passes in a title but fails in a cell, and "{name}" does the
        // opposite; any dot at all counts as naming a table.
        for (const QString& n : *names)
            if (n.contains(QLatin1Char('.')) != qualified)
                return Fail(qualified
                                ? QStringLiteral("\"{%1}\" needs a table: {table.column}").arg(n)
                                : QStringLiteral("\"{%1}\" names a column of the row: "
                                                 "no table here")
                                      .arg(n));
        return true;
    }

    bool Name(const QString& name, const QString& what) {
        // The name must be one or more word characters and nothing else, so an empty name, a space
        // or a dot fails.
        static const QRegularExpression word(QStringLiteral(R"(^\w+$)"));
        if (word.match(name).hasMatch()) return true;
        return Fail(QStringLiteral("\"%1\" is not a %2 name").arg(name, what));
    }

    bool Cell(const QStringList& args) {
        bool ok = false;
        ReportCellSpec c;
        // args[0] is the width and args[1] the text; Directive has already checked that both
        // exist.
        c.width = args[0].toInt(&ok);
        if (!ok || c.width < 1 || c.width > 100)
            return Fail(QStringLiteral("a cell's width is a whole percentage from 1 to 100"));
        widths += c.width;
        if (widths > 100) return Fail(QStringLiteral("the cells are wider than the line"));
        c.text = args[1];
        if (!Text(c.text, false)) return false;
        for (int i = 2; i < args.size(); ++i) {
            const QString& o = args[i];
            // Each option is a keyword, then an optional value after the first space: "size 12"
            // gives key "size" and value "12", while "bold" alone is bare. Flags must be bare and
            // the other options need a value; anything else is rejected as not a cell option.
            const QString key = o.section(QLatin1Char(' '), 0, 0).toLower();
            const QString value = o.section(QLatin1Char(' '), 1).trimmed();
            const bool bare = value.isEmpty();
            if (key == QLatin1String("answer") && bare) {
                c.answer = true;
            } else if (key == QLatin1String("bold") && bare) {
                c.bold = true;
            } else if (key == QLatin1String("center") && bare) {
                c.center = true;
            } else if (key == QLatin1String("student") && !bare) {
                if (!Text(value, false)) return false;
                c.student = value;
            } else if (key == QLatin1String("below") && !bare) {
                if (!Text(value, false)) return false;
                c.below = value;
            } else if (key == QLatin1String("if") && !bare) {
                if (!Name(value, QStringLiteral("column"))) return false;
                c.ifColumn = value;
            } else if (key == QLatin1String("size") && !bare) {
                // The size is in points from 4 to 72 inclusive; "size 3.5" and "size x" both fail.
                c.points = value.toDouble(&ok);
                if (!ok || c.points < 4 || c.points > 72)
                    return Fail(QStringLiteral("a size is a number of points from 4 to 72"));
            } else {
                return Fail(QStringLiteral("\"%1\" is not a cell option").arg(o));
            }
        }
        // This is checked after all options are read, so the order of the options does not matter.
        if (!c.student.isEmpty() && !c.answer)
            return Fail(QStringLiteral("\"student\" goes with \"answer\""));
        t.cells.push_back(c);
        return true;
    }

    bool Directive(const QString& keyword, const QStringList& args) {
        if (keyword == QLatin1String("title")) {
            if (!Once(haveTitle, keyword) || !Count(keyword, args, 1, 1) || !Text(args[0], true))
                return false;
            t.title = args[0];
        } else if (keyword == QLatin1String("field")) {
            if (!Count(keyword, args, 2, 2) || !Text(args[0], true) || !Text(args[1], true))
                return false;
            t.fields.emplace_back(args[0], args[1]);
        } else if (keyword == QLatin1String("note")) {
            if (!Once(haveNote, keyword) || !Count(keyword, args, 1, 1) || !Text(args[0], true))
                return false;
            t.note = args[0];
        } else if (keyword == QLatin1String("copy")) {
            if (!Once(haveCopy, keyword) || !Count(keyword, args, 1, 1)) return false;
            // The value is compared without regard to case, and t.teacher is true only for
            // "teacher".
            const QString v = args[0].toLower();
            if (v != QLatin1String("student") && v != QLatin1String("teacher"))
                return Fail(QStringLiteral("a copy is \"student\" or \"teacher\""));
            t.teacher = v == QLatin1String("teacher");
        } else if (keyword == QLatin1String("bank")) {
            if (!Once(haveBank, keyword) || !Count(keyword, args, 3, 3) ||
                !Name(args[1], QStringLiteral("table")))
                return false;
            t.bankCaption = args[0];
            t.bankTable = args[1];
            // The third argument lists column names separated by spaces, with repeated spaces
            // skipped: "name  score" gives two columns.
            t.bankColumns = args[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (t.bankColumns.isEmpty()) return Fail(QStringLiteral("a bank names its columns"));
            for (const QString& c : t.bankColumns)
                if (!Name(c, QStringLiteral("column"))) return false;
        } else if (keyword == QLatin1String("lines")) {
            if (!Once(haveLines, keyword) || !Count(keyword, args, 1, 2) ||
                !Name(args[0], QStringLiteral("table")))
                return false;
            t.linesTable = args[0];
            // The optional second argument names the column the lines are ordered by; without it,
            // linesOrder keeps its default.
            if (args.size() == 2) {
                if (!Name(args[1], QStringLiteral("column"))) return false;
                t.linesOrder = args[1];
            }
        } else if (keyword == QLatin1String("section")) {
            if (!Once(haveSection, keyword) || !Count(keyword, args, 4, 4) ||
                !Name(args[0], QStringLiteral("column")) ||
                !Name(args[1], QStringLiteral("table")) ||
                !Name(args[2], QStringLiteral("column")) || !Text(args[3], false))
                return false;
            t.sectionColumn = args[0];
            t.sectionTable = args[1];
            t.sectionKey = args[2];
            t.sectionText = args[3];
        } else if (keyword == QLatin1String("cell")) {
            // A cell needs at least two arguments; the options after the text have no upper count.
            if (args.size() < 2) return Fail(QStringLiteral("a cell has a width and a text"));
            return Cell(args);
        } else {
            return Fail(QStringLiteral("\"%1\" is not a directive").arg(keyword));
        }
        return true;
    }

    bool Read(const QString& text) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& raw : lines) {
            ++line;
            QString s = raw.trimmed();
            // Drops a byte-order mark at the start of the first line, which trimmed() does not
            // remove.
            if (line == 1 && s.startsWith(QChar(0xFEFF))) s = s.mid(1).trimmed();
            if (s.isEmpty() || s.startsWith(QLatin1Char('#'))) continue;
            const qsizetype colon = s.indexOf(QLatin1Char(':'));
            // A line with no colon, or one starting with a colon (an empty keyword), fails. Only
            // the first colon separates the keyword, so later colons stay in the arguments.
            if (colon <= 0) return Fail(QStringLiteral("a directive is \"keyword: arguments\""));
            // The arguments are split on '|' and each one is trimmed: "cell: 30 | {name} | bold"
            // gives "30", "{name}" and "bold".
            QStringList args = s.mid(colon + 1).split(QLatin1Char('|'));
            for (QString& a : args)
                a = a.trimmed();
            if (!Directive(s.left(colon).trimmed().toLower(), args)) return false;
        }
        line = 0;
        // Title, lines and at least one cell are required; every other directive is optional.
        if (!haveTitle) return Fail(QStringLiteral("the template has no \"title\""));
        if (!haveLines) return Fail(QStringLiteral("the template has no \"lines\""));
        if (t.cells.empty()) return Fail(QStringLiteral("the template has no \"cell\""));
        return true;
    }
};

} // namespace

// On failure the partly built template is dropped, and the message goes to *error when error is
// not null.
std::optional<ReportTemplate> ParseReportTemplate(const QString& text, QString* error) {
    Reader r;
    if (r.Read(text)) return std::move(r.t);
    if (error) *error = r.error;
    return std::nullopt;
}

} // namespace plat
