// Reports: reading a template, filling it from a database file, cutting it into pages and
// running it through the installed viewer.

#include "harness/harness.h"
#include "platform/paths.h"
#include "platform/report.h"

#include <QProcess>
#include <QRegularExpression>

using harness::Seen;

namespace {

using Kind = plat::ReportCell::Kind;

// A valid template for ReportDataTest's database. The title and field take values from the one
// Card row, lines come from item ordered by nr, and each line has three cells, the last marked as
// an answer cell. Because guide is NULL, the note comes out empty.
const char* kGood = R"(# a worksheet
title: Sheet {card.title}
field: Name | {card.name}
note: {card.guide}
lines: item | nr
cell: 10 | {nr}.
cell: 50 | {question}
cell: 30 | {answer} | answer
)";

// A parse failure is recorded with the parser's own error, and an empty template is returned so
// the calling test can still run to its end.
plat::ReportTemplate Parse(const QString& text) {
    QString error;
    std::optional<plat::ReportTemplate> t = plat::ParseReportTemplate(text, &error);
    EXPECT_TRUE(t.has_value()) << error.toStdString();
    return t.value_or(plat::ReportTemplate{});
}

TEST(ReportTemplate, RefusesWhatItCannotPrintAndSaysWhere) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"lines: t\ncell: 10 | x", "no \"title\""},
        {"title: T\ncell: 10 | x", "no \"lines\""},
        {"title: T\nlines: t", "no \"cell\""},
        {"title: T\nlines: t\nrow: 10 | x", "line 3: \"row\" is not a directive"},
        {"title: T\nlines: t\ncell 10 | x", "line 3: a directive is"},
        {"title: T\nlines: t\ncell: 0 | x", "line 3: a cell's width"},
        {"title: T\nlines: t\ncell: ten | x", "line 3: a cell's width"},
        {"title: T\nlines: t\ncell: 60 | x\ncell: 41 | y", "line 4: the cells are wider"},
        {"title: T\nlines: t\ncell: 10", "line 3: a cell has a width and a text"},
        {"title: T\nlines: t\ncell: 10 | x | italic", "line 3: \"italic\" is not a cell option"},
        {"title: T\nlines: t\ncell: 10 | x | student {y}", "line 3: \"student\" goes with"},
        {"title: T\nlines: t\ncell: 10 | x | size 200", "line 3: a size is"},
        {"title: T\nlines: t\ncell: 10 | {x", "line 3: \"{x\" has a brace"},
        {"title: T\nlines: t\ncell: 10 | {}", "line 3: \"{}\" has a brace"},
        {"title: T\nlines: t\ncell: 10 | {card.x}", "line 3: \"{card.x}\" names a column"},
        {"title: T {x}\nlines: t\ncell: 10 | x", "line 1: \"{x}\" needs a table"},
        {"title: T\ntitle: U\nlines: t\ncell: 10 | x", "line 2: \"title\" is given twice"},
        {"title: T\ncopy: answers\nlines: t\ncell: 10 | x", "line 2: a copy is"},
        {"title: T\nlines: t; drop\ncell: 10 | x", "line 2: \"t; drop\" is not a table name"},
        {"title: T\nsection: a | b | c\nlines: t\ncell: 10 | x", "line 2: \"section\" takes 4"},
        {"title: T\nbank: Words | b |\nlines: t\ncell: 10 | x", "line 2: a bank names its"},
    };
    // Every case must be refused, and its error must contain the fragment; the "line N" fragments
    // show the message points at the offending line.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(plat::ParseReportTemplate(QString::fromUtf8(c.text), &error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)))
            << c.text << " -> " << error.toStdString();
    }
    // Keywords in any case, comments, blank lines and a byte-order mark are fine.
    const plat::ReportTemplate t =
        Parse(QStringLiteral("\uFEFF# x\n\nTITLE: T\r\nLines: t | n\nCell: 100 | {a} | Answer"));
    // In "Lines: t | n" the column after the bar becomes the order column, even with the keyword
    // in mixed case.
    EXPECT_EQ(t.linesOrder, QStringLiteral("n"));
    // The option "Answer" counts as answer in any case.
    EXPECT_TRUE(t.cells.at(0).answer);
}

// A small database with a title card, question lines, a bank and sections.
class ReportDataTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        // The database file is rebuilt from empty for each test. The item rows go in with nr 2, 1,
        // 3, NULL, 3, so ordering by nr with ties kept in insertion order gives NULL, 1, 2, 3
        // ("They"), 3 ("We"). The words row holds an empty w2, and the part rows go in out of
        // order.
        ProgramTest::SetUp();
        db = inst->root() + QStringLiteral("/sheet.db");
        inst->WriteFile(db, QByteArray());
        inst->Sql(db, QStringLiteral(
                          "CREATE TABLE Card (title TEXT, name TEXT, guide TEXT);"
                          "INSERT INTO Card VALUES ('명사', '김민지', NULL);"
                          "CREATE TABLE item (nr INTEGER, part INTEGER, question TEXT, "
                          "answer TEXT, shown TEXT);"
                          "INSERT INTO item VALUES (2, 1, 'She has two ___.', 'boxes', 'b___s');"
                          "INSERT INTO item VALUES (1, 1, 'I see a ___.', 'cat', NULL);"
                          "INSERT INTO item VALUES (3, 2, 'They are ___.', '', NULL);"
                          "INSERT INTO item VALUES (NULL, 9, NULL, NULL, NULL);"
                          "INSERT INTO item VALUES (3, 2, 'We are ___.', 'here', NULL);"
                          "CREATE TABLE words (w1 TEXT, w2 TEXT, w3 TEXT);"
                          "INSERT INTO words VALUES ('is', '', 'are');"
                          "CREATE TABLE part (no INTEGER, caption TEXT);"
                          "INSERT INTO part VALUES (2, 'B. Verbs'), (1, 'A. Nouns');"));
    }
    std::optional<plat::Report> Read(const QString& text, QString* error = nullptr) {
        // The text is parsed through Parse, which must succeed, then filled from this fixture's
        // db; `error` receives why reading failed.
        return plat::ReadReport(Parse(text), db, error);
    }
    static QStringList Texts(const plat::ReportLine& l) {
        // Collects each cell's text in cell order, so a whole line compares in one check.
        QStringList out;
        for (const plat::ReportCell& c : l.cells)
            out << c.text;
        return out;
    }
    QString db;
};

TEST_F(ReportDataTest, LinesComeInTheColumnsOrderWithTheirValuesFilledIn) {
    const std::optional<plat::Report> r = Read(QString::fromUtf8(kGood));
    ASSERT_TRUE(r);
    // "{card.title}" takes the title column of the single Card row.
    EXPECT_EQ(r->title, QStringLiteral("Sheet 명사"));
    ASSERT_EQ(r->fields.size(), 1u);
    EXPECT_EQ(r->fields[0].second, QStringLiteral("김민지"));
    EXPECT_EQ(r->note, QString()); // a text of empty values prints nothing
    // NULL sorts first; rows with the same number keep the order they were added in.
    ASSERT_EQ(r->lines.size(), 5u);
    // lines[0] is the row whose nr and question are NULL: "{nr}." gives "" and not ".", because a
    // text whose values are all empty prints nothing.
    EXPECT_EQ(Texts(r->lines[0]), (QStringList{"", "", ""}));
    // With no copy directive, the answer cell stays blank with no text, as on a student copy.
    EXPECT_EQ(Texts(r->lines[1]), (QStringList{"1.", "I see a ___.", ""}));
    EXPECT_EQ(Texts(r->lines[3]), (QStringList{"3.", "They are ___.", ""}));
    EXPECT_EQ(Texts(r->lines[4]), (QStringList{"3.", "We are ___.", ""}));
    EXPECT_EQ(r->lines[1].cells[2].kind, Kind::Blank);
    // A cell keeps the width its template gives it, here 10.
    EXPECT_EQ(r->lines[1].cells[0].width, 10);
}

TEST_F(ReportDataTest, AnswerCellsByCopy) {
    struct Case {
        const char* cell;
        bool teacher;
        Kind kind;
        const char* boxes; // the answer cell of "boxes" (shown "b___s")
        const char* empty; // of the line whose answer is the empty text
    } cases[] = {
        {"{answer} | answer", false, Kind::Blank, "", ""},
        {"{answer} | answer", true, Kind::Answer, "boxes", ""},
        {"{answer} | answer | student {shown}", false, Kind::Text, "b___s", ""},
        {"{answer} | answer | student {shown}", true, Kind::Answer, "boxes", ""},
        {"{answer} | answer | if answer", false, Kind::Blank, "", ""},
        {"({answer}) | bold | size 12 | center", false, Kind::Text, "(boxes)", ""},
    };
    for (const Case& c : cases) {
        // Each case builds a one-cell template whose copy directive names teacher or student.
        const QString text = QStringLiteral("title: T\ncopy: %1\nlines: item | nr\ncell: 40 | %2")
                                 .arg(c.teacher ? "teacher" : "student", c.cell);
        const std::optional<plat::Report> r = Read(text);
        ASSERT_TRUE(r) << c.cell;
        // lines[2] is the nr 2 row ("boxes", shown "b___s"); lines[3] is the first nr 3 row, whose
        // answer is the empty string.
        const plat::ReportCell& boxes = r->lines[2].cells[0];
        EXPECT_EQ(boxes.kind, c.kind) << c.cell;
        EXPECT_EQ(boxes.text, QString::fromUtf8(c.boxes)) << c.cell;
        // An empty answer gives empty text in every case, even "({answer})", whose parentheses
        // vanish because its only value is empty.
        EXPECT_EQ(r->lines[3].cells[0].text, QString::fromUtf8(c.empty)) << c.cell;
        EXPECT_EQ(r->teacher, c.teacher);
    }
    // The line under a question: its values filled in, nothing when they are all empty.
    {
        const std::optional<plat::Report> r = Read(QStringLiteral(
            "title: T\nlines: item | nr\ncell: 40 | {question} | below ({shown}   {answer})"));
        ASSERT_TRUE(r);
        // lines[2] has both shown and answer, so the below text is filled around them; lines[0]
        // has both NULL, so it prints nothing.
        EXPECT_EQ(r->lines[2].cells[0].below, QStringLiteral("(b___s   boxes)"));
        EXPECT_EQ(r->lines[0].cells[0].below, QString());
    }
    // "if" leaves the cell plain and empty while its column is: no line to write on.
    const std::optional<plat::Report> r = Read(
        QStringLiteral("title: T\nlines: item | nr\ncell: 40 | {answer} | answer | if answer"));
    ASSERT_TRUE(r);
    // lines[3]'s answer is '', so "if answer" leaves it plain text; lines[4] has "here", so it
    // gets a blank to write on.
    EXPECT_EQ(r->lines[3].cells[0].kind, Kind::Text);
    EXPECT_EQ(r->lines[4].cells[0].kind, Kind::Blank);
}

TEST_F(ReportDataTest, SectionHeadersAndTheBank) {
    // The bank takes caption | table | columns, with the table named here in another case than in
    // the database. The section takes caption | table | key column | text, and a line's part value
    // is looked up in the table's key column.
    const std::optional<plat::Report> r = Read(QStringLiteral(
        "title: T\nbank: Word Bank | WORDS | w1 w2 w3\nsection: Part | part | no | {caption}\n"
        "lines: item\ncell: 50 | {question}"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->bankCaption, QStringLiteral("Word Bank"));
    // The bank takes the one words row column by column and drops the empty w2.
    EXPECT_EQ(r->bank, (QStringList{"is", "are"}));
    QStringList sections;
    // Lines keep their stored order because the template gives no order column.
    for (const plat::ReportLine& l : r->lines)
        sections << l.section;
    // Stored order: parts 1, 1, 2, 9 (no such part: no header), 2 (a new header: part changed).
    EXPECT_EQ(sections, (QStringList{"A. Nouns", "", "B. Verbs", "", "B. Verbs"}));
}

TEST_F(ReportDataTest, NamesTheTableOrColumnTheDatabaseLacks) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"title: {sheet.title}\nlines: item\ncell: 10 | x", "table \"sheet\""},
        {"title: {card.titel}\nlines: item\ncell: 10 | x",
         "column \"titel\" of the table \"Card\""},
        {"title: T\nlines: items\ncell: 10 | x", "table \"items\""},
        {"title: T\nlines: item | order\ncell: 10 | x", "column \"order\""},
        {"title: T\nlines: item\ncell: 10 | {questions}", "column \"questions\""},
        {"title: T\nlines: item\ncell: 10 | x | answer | student {s}", "column \"s\""},
        {"title: T\nlines: item\ncell: 10 | x | if y", "column \"y\""},
        {"title: T\nlines: item\ncell: 10 | x | below {choices}", "column \"choices\""},
        {"title: T\nbank: B | words | w1 w4\nlines: item\ncell: 10 | x", "column \"w4\""},
        {"title: T\nsection: part | part | no | {x}\nlines: item\ncell: 10 | x", "column \"x\""},
        {"title: T\nsection: part | parts | no | x\nlines: item\ncell: 10 | x", "table \"parts\""},
    };
    // Each error must name what the database lacks; for "card.titel" the message gives the table
    // as "Card", spelled as the database has it.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(Read(QString::fromUtf8(c.text), &error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)))
            << c.text << " -> " << error.toStdString();
    }
    QString error;
    // A database file that does not exist fails the read, and the error names the file.
    EXPECT_FALSE(plat::ReadReport(Parse(QString::fromUtf8(kGood)),
                                  inst->root() + QStringLiteral("/none.db"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("none.db"))) << error.toStdString();
}

// A report of `count` lines, every `every`-th opening a section.
plat::Report ManyLines(int count, int every = 5, const QString& tall = QString()) {
    plat::Report r;
    r.title = QStringLiteral("Grammar WorkSheet");
    r.fields = {{QStringLiteral("Topic"), QStringLiteral("명사")}};
    for (int i = 0; i < count; ++i) {
        plat::ReportLine l;
        if (i % every == 0) l.section = QStringLiteral("Section %1").arg(i / every + 1);
        // Widths 8 + 60 + 30 make 98, and only the last cell is a blank, so each line has exactly
        // one rule.
        l.cells.push_back({Kind::Text, QStringLiteral("%1.").arg(i + 1), 8});
        l.cells.push_back({Kind::Text,
                           i == 7 && !tall.isEmpty() ? tall : QStringLiteral("Line %1").arg(i + 1),
                           60});
        l.cells.push_back({Kind::Blank, QString(), 30});
        r.lines.push_back(l);
    }
    return r;
}

TEST(ReportDocument, PagesBreakBetweenLinesAndKeepHeadersWithTheirLines) {
    harness::ResetRun();
    for (int count : {0, 3, 40, 200}) {
        const plat::ReportDocument doc(ManyLines(count));
        SCOPED_TRACE(count);
        ASSERT_GE(doc.PageCount(), 1);
        if (count == 0) {
            // An empty report still has one page, and first greater than last marks that it holds
            // no line.
            EXPECT_EQ(doc.PageCount(), 1);
            EXPECT_GT(doc.LinesOnPage(0).first, doc.LinesOnPage(0).second);
            continue;
        }
        int next = 0;
        for (int p = 0; p < doc.PageCount(); ++p) {
            const auto [first, last] = doc.LinesOnPage(p);
            ASSERT_LE(first, last) << "page " << p << " has no line";
            EXPECT_EQ(first, next) << "page " << p;
            // Every line has one blank to write on, drawn on the page the line is on.
            EXPECT_EQ(doc.RulesOnPage(p), last - first + 1) << "page " << p;
            next = last + 1;
        }
        EXPECT_EQ(next, count);
        // Two hundred lines need more than three pages; three lines fit on one.
        if (count == 200) EXPECT_GT(doc.PageCount(), 3);
        if (count <= 3) EXPECT_EQ(doc.PageCount(), 1);
    }
    // A line taller than a page is cut rather than pushed on for ever.
    QString tall;
    // Four hundred repeats of one sentence make the eighth line's middle cell taller than a page.
    // Ten ordinary lines would fit on one page, so more than two pages can only come from cutting
    // that line.
    for (int i = 0; i < 400; ++i)
        tall += QStringLiteral("A very long line of a worksheet. ");
    const plat::ReportDocument doc(ManyLines(10, 5, tall));
    EXPECT_GT(doc.PageCount(), 2);
}

// A question of several lines with its choices under it, and its answer beside it: the cells
// of the row start together, the line to write on stands level with the question's first line
// (an answer that wraps is ruled under its last), and no column's text runs up against the
// next one's.
TEST(ReportDocument, ARowsCellsStartTogetherAndItsBlankStandsByTheFirstLine) {
    harness::ResetRun();
    const QString question = QStringLiteral(
        "Seoul and Busan are big ____, and the two cities have many old markets, parks and "
        "museums that visitors from all over the country come to see every year.");
    const QString choices = QStringLiteral("citys    cityes    cities    city");
    for (const bool teacher : {false, true}) {
        SCOPED_TRACE(teacher ? "teacher" : "student");
        plat::Report r;
        r.title = QStringLiteral("Grammar WorkSheet");
        r.teacher = teacher;
        plat::ReportLine l;
        // Widths 6 + 40 + 18 + 16 + 20 make 100.
        l.cells.push_back({Kind::Text, QStringLiteral("1."), 6, true});
        plat::ReportCell q{Kind::Text, question, 40};
        q.below = choices;
        l.cells.push_back(q);
        // Words as wide as their column, so that they reach its right edge.
        l.cells.push_back({Kind::Text, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), 18});
        l.cells.push_back(teacher ? plat::ReportCell{Kind::Answer,
                                                     QStringLiteral("cities, towns and villages "
                                                                    "of every size"),
                                                     16}
                                  : plat::ReportCell{Kind::Blank, QString(), 16});
        l.cells.push_back({Kind::Text, QStringLiteral("(2 points)"), 20});
        // The line is placed twice, so the checks also hold for a line that does not open the
        // page.
        r.lines = {l, l};
        const plat::ReportDocument doc(r);
        for (int line = 0; line < 2; ++line) {
            // Placement gives one text rectangle per cell, in cell order, and the rules drawn for
            // the line.
            const plat::ReportDocument::LinePlacement& at = doc.Placement(line);
            ASSERT_EQ(at.text.size(), 5u);
            const QRectF number = at.text[0];
            // The question and its choices take several lines.
            EXPECT_GT(at.text[1].height(), 3 * number.height());
            // Cells 1, 2 and 4 hold plain text and must start within one unit of the number's top.
            for (std::size_t k : {1u, 2u, 4u})
                EXPECT_NEAR(at.text[k].top(), number.top(), 1.0) << "cell " << k;
            ASSERT_EQ(at.rules.size(), 1u);
            // The line's single rule belongs to cell 3; y1 is its height on the page.
            const double rule = at.rules[0].y1();
            if (teacher) {
                EXPECT_NEAR(at.text[3].top(), number.top(), 1.0);
                EXPECT_GT(at.text[3].height(), 1.5 * number.height()); // the answer wraps
                // On the teacher copy the answer wraps, so the rule lies just under its last line,
                // within 4 units.
                EXPECT_GT(rule, at.text[3].bottom());
                EXPECT_LT(rule, at.text[3].bottom() + 4);
            } else {
                // On the student copy cell 3 has no text, so the rule lies just under the number's
                // single line.
                EXPECT_GT(rule, number.bottom());
                EXPECT_LT(rule, number.bottom() + 4);
            }
            // At least 3 mm between one column's text or rule and the next column's.
            const auto extent = [&](std::size_t k) {
                const QLineF& r = at.rules[0];
                const QRectF ruled(r.x1(), r.y1(), r.x2() - r.x1(), 0.01);
                return k != 3 ? at.text[k] : at.text[k].isEmpty() ? ruled : at.text[k] | ruled;
            };
            for (std::size_t k = 0; k + 1 < at.text.size(); ++k)
                EXPECT_GE(extent(k + 1).left() - extent(k).right(), 3 * 96 / 25.4)
                    << "between cells " << k << " and " << k + 1;
        }
    }
}

// A cell wraps between words, never inside one: Qt would break a word wider than its cell
// anywhere. A cell with a word too wide is set smaller to fit; a cell whose words fit keeps
// its size.
TEST(ReportDocument, ACellWrapsBetweenWordsAndSetsATooWideWordSmaller) {
    harness::ResetRun();
    // `boxes` builds a run of n U+25A1 squares, one word with no space inside.
    const auto boxes = [](int n) { return QString(n, QChar(0x25A1)); };
    struct Case {
        const char* what;
        QString text;
        int width;
        double points;
        bool smaller; // set smaller than asked, to fit
    } cases[] = {
        {"a Korean sentence", QStringLiteral("그는 저녁 식사 후에 피아노를 친다."), 14, 10.5,
         false},
        {"a Korean word wider than its cell", QStringLiteral("그 고양이는 검은색이었다."), 12, 10.5,
         true},
        {"an English sentence", QStringLiteral("She likes to listen to music after school."), 10,
         10.5, false},
        {"a word wider than its cell", QStringLiteral("breakfast"), 10, 10.5, true},
        {"choices, one too wide", QStringLiteral("a soccer    soccer    furnitures"), 9, 10.5,
         true},
        {"a run of letter boxes", boxes(9), 21, 12, true},
        {"letter boxes of two words", boxes(4) + QLatin1Char(' ') + boxes(5), 16, 12, false},
    };
    // Letters, digits and the square count as word characters, so a line starting between two of
    // them breaks inside a word.
    const auto inWord = [](QChar c) { return c.isLetterOrNumber() || c == QChar(0x25A1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Report r;
        r.title = QStringLiteral("Grammar WorkSheet");
        plat::ReportLine l;
        l.cells.push_back({Kind::Text, QStringLiteral("1."), 6, true});
        plat::ReportCell cell{Kind::Text, c.text, c.width};
        cell.points = c.points;
        l.cells.push_back(cell);
        // The same words as one line in a cell wide enough: their size as asked.
        plat::ReportCell wide = cell;
        // The copy gets the rest of 90 units, enough that it sets on one line (checked below); its
        // height is one line at the asked size.
        wide.width = 90 - c.width;
        l.cells.push_back(wide);
        r.lines = {l};
        const plat::ReportDocument doc(r);
        const plat::ReportDocument::LinePlacement& at = doc.Placement(0);
        ASSERT_EQ(at.blocks.size(), 3u);
        ASSERT_EQ(at.blocks[1].size(), 1u);
        const plat::ReportDocument::WrappedBlock& wrapped = at.blocks[1][0];
        ASSERT_FALSE(wrapped.lineStarts.empty());
        // No wrapped line may start with a word character right after another one.
        for (const int start : wrapped.lineStarts)
            EXPECT_FALSE(start > 0 && inWord(wrapped.text[start - 1]) &&
                         inWord(wrapped.text[start]))
                << "a line starts inside a word at " << start << ": " << wrapped.text.toStdString();
        // Within its own column: clear of the next one's text.
        EXPECT_LT(at.text[1].right() + 3 * 96 / 25.4, at.text[2].left());
        ASSERT_EQ(at.blocks[2][0].lineStarts.size(), 1u);
        const double lines = double(wrapped.lineStarts.size());
        // Mean line height of the wrapped cell: a cell set smaller falls below 95% of the one-line
        // copy, and one at the asked size stays within a unit of it.
        const double lineHeight = at.text[1].height() / lines;
        if (c.smaller)
            EXPECT_LT(lineHeight, 0.95 * at.text[2].height());
        else
            EXPECT_NEAR(lineHeight, at.text[2].height(), 1.0);
    }
}

// The text of one page of a PDF, as pdftotext reads it back.
QString PdfPage(const QString& pdf, int page) {
    QProcess p;
    // "-f" and "-l" bound the page range to one page, "-layout" keeps the columns apart, and "-"
    // sends the text to standard output; the process gets up to 20 seconds.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportDocument, APdfCarriesTheTitleBlockAndPageNumberOnEveryPage) {
    harness::ResetRun();
    QTemporaryDir dir;
    // Every line opens a section, so the page break falls between a header and the line
    // before it: the header must go over with its line.
    for (int every : {5, 1}) {
        SCOPED_TRACE(every);
        const QString pdf = dir.filePath(QStringLiteral("sheet%1.pdf").arg(every));
        // Forty-five lines in fives, or 25 lines each opening a section, both span at least two
        // pages, as the check below requires.
        const int count = every == 5 ? 45 : 25;
        const plat::ReportDocument doc(ManyLines(count, every));
        ASSERT_TRUE(doc.WritePdf(pdf));
        const int pages = doc.PageCount();
        ASSERT_GE(pages, 2);
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfPage(pdf, page);
            EXPECT_TRUE(text.contains(QStringLiteral("Grammar WorkSheet"))) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("명사"))) << page;
            // Each page carries the title, the field value and a footer of the form "page n /
            // total".
            EXPECT_TRUE(text.contains(QStringLiteral("page %1 / %2").arg(page).arg(pages))) << page;
            const auto [first, last] = doc.LinesOnPage(page - 1);
            for (int i = 0; i < count; ++i) {
                const bool here = i >= first && i <= last;
                const QRegularExpression line(QStringLiteral("\\bLine %1\\b").arg(i + 1));
                EXPECT_EQ(text.contains(line), here) << "line " << i + 1 << " page " << page;
                // Only lines that open a section have a header, and it must sit on the same page
                // as its line.
                if (i % every != 0) continue;
                const QRegularExpression header(
                    QStringLiteral("\\bSection %1\\b").arg(i / every + 1));
                EXPECT_EQ(text.contains(header), here) << "header of line " << i + 1;
            }
        }
    }
    const plat::ReportDocument doc(ManyLines(3));
    // A PDF cannot be written into a folder that does not exist; WritePdf reports this as false.
    EXPECT_FALSE(doc.WritePdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf"))));
}

TEST_F(ReportDataTest, ARunShowsTheReportOrNamesTheTemplateThatFailed) {
    const QString folder = inst->drive(QLatin1Char('C')) + QStringLiteral("/Sheets");
    inst->WriteFile(folder + QStringLiteral("/good.rpt"), kGood);
    inst->WriteFile(folder + QStringLiteral("/broken.rpt"), "title: T\nlines: item\n");
    inst->WriteFile(folder + QStringLiteral("/stale.rpt"), "title: T\nlines: gone\ncell: 9 | x");

    // File names match without regard to case.
    EXPECT_FALSE(plat::RunReport(QStringLiteral("C:\\SHEETS\\Good.RPT"), db));
    // A run that shows its report returns no failure and leaves the shown report in the harness's
    // record: name from the file's base name, the template path as passed, and the five item
    // lines.
    ASSERT_EQ(Seen().reports.size(), 1u);
    EXPECT_EQ(Seen().reports[0].name, QStringLiteral("good"));
    EXPECT_EQ(Seen().reports[0].templateFile, QStringLiteral("C:\\SHEETS\\Good.RPT"));
    EXPECT_EQ(Seen().reports[0].lines.size(), 5u);

    struct Case {
        const char* file;
        const char* failure;
    } cases[] = {
        {"C:\\Sheets\\none.rpt", "was not found"},
        {"C:\\Sheets\\broken.rpt", "cannot be read: the template has no \"cell\""},
        {"C:\\Sheets\\stale.rpt", "table \"gone\""},
    };
    for (const Case& c : cases) {
        // Each failure carries the path as passed and a message saying whether the file was
        // missing, the template did not parse, or the database lacks something it names.
        const std::optional<plat::ReportFailure> f = plat::RunReport(QString::fromUtf8(c.file), db);
        ASSERT_TRUE(f) << c.file;
        EXPECT_EQ(f->file, QString::fromUtf8(c.file));
        EXPECT_TRUE(f->failure.contains(QString::fromUtf8(c.failure)))
            << c.file << " -> " << f->failure.toStdString();
    }
    // Failed runs add nothing to the shown reports.
    EXPECT_EQ(Seen().reports.size(), 1u);
}

} // namespace
