#pragma once
// Reports: a template file run on a database file gives a printable document, laid out with
// QTextDocument and shown in a print preview whose print button reaches the system's printers
// and "print to file" (PDF). Every page carries the report's title block and "page n / m"; a
// page breaks between lines, never inside one. A cell's text wraps between words, never inside
// one: a cell with a word wider than its column is set smaller until the word fits (7 points
// at the least).
//
// ---- The template file -------------------------------------------------------------------
// A UTF-8 text file of directives, one per line: a keyword, a colon and its arguments, the
// arguments separated by " | ". Blank lines and lines starting with "#" are comments; keywords
// match without regard to case.
//
//   title:   <text>                          the heading of the title block (required)
//   field:   <label> | <text>                a field of the title block, left to right
//   note:    <text>                          a line of the title block under the fields
//   copy:    student | teacher               what answer cells show (below); student when absent
//   bank:    <caption> | <table> | <columns>  a box before the lines with the values of the
//                                            named columns (blank-separated) of the table's
//                                            first row, empty ones left out
//   lines:   <table> [| <column>]            one line per row of the table, in the order of the
//                                            column (stored order when none) (required)
//   section: <column> | <table> | <key> | <text>
//                                            a header before each line whose <column> differs
//                                            from the line before: <text> of the first row of
//                                            <table> whose <key> holds the same value (none when
//                                            no row does)
//   cell:    <width> | <text> [| <option>]...
//                                            a cell of every line, left to right; <width> in
//                                            percent of the line, all cells together at most 100
//
// Texts: "{column}" stands for a value of the line's row (of the section's row in a section
// text); in title, field and note texts "{table.column}" stands for the value in the first row
// of that table. A text whose values are all empty prints nothing, so "{orderno}." stays empty
// when orderno is. Names of tables and columns match without regard to case.
//
// Cell options:
//   answer          an answer cell: the student copy shows a blank line to write on, the
//                   teacher copy the text in red
//   student <text>  with answer: the student copy shows this text instead of the blank line
//   below <text>    a second line of the cell under its text, a point smaller (choices under
//                   their question); nothing when its values are all empty
//   if <column>     the cell prints nothing while the column is empty
//   bold            bold text
//   size <points>   the text's size (10.5 points when absent)
//   center          centred in its cell
//
// A template that cannot be read, or that names a table or column the database does not have,
// fails its run with a message naming the template; nothing is printed then.

#include <QLineF>
#include <QRectF>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;

namespace plat {

// ---- Templates

struct ReportCellSpec {
    int width = 0; // percent of the line
    QString text;
    bool answer = false;
    QString student; // what the student copy shows in an answer cell; a blank line when empty
    QString ifColumn;
    bool bold = false;
    bool center = false;
    double points = 0; // 0: the usual size
    QString below;     // a second line under the text
};

struct ReportTemplate {
    QString title;
    std::vector<std::pair<QString, QString>> fields; // label, text
    QString note;
    bool teacher = false;
    QString bankCaption, bankTable;
    QStringList bankColumns;
    QString linesTable, linesOrder;
    QString sectionColumn, sectionTable, sectionKey, sectionText;
    std::vector<ReportCellSpec> cells;
};

// Reads a template's text. On failure returns nothing and sets *error to the reason, with the
// line number.
std::optional<ReportTemplate> ParseReportTemplate(const QString& text, QString* error);

// ---- A report: the template's texts with the database's values filled in

struct ReportCell {
    enum class Kind {
        Text,   // printed as it stands
        Blank,  // a blank line to write on
        Answer, // an answer, in red
    };
    Kind kind = Kind::Text;
    QString text;
    int width = 0;
    bool bold = false;
    bool center = false;
    double points = 0;
    QString below; // printed under the text, a point smaller
};

struct ReportLine {
    QString section; // a header printed before the line, when not empty
    std::vector<ReportCell> cells;
};

struct Report {
    QString templateFile; // as the program named it
    QString name;         // the template's file name without its folder and extension
    bool teacher = false;
    QString title;
    std::vector<std::pair<QString, QString>> fields;
    QString note;
    QString bankCaption;
    QStringList bank;
    std::vector<ReportLine> lines;
};

// Fills a template from a database file (host path), read through a connection of its own.
// On failure (no such file, table or column) returns nothing and sets *error.
std::optional<Report> ReadReport(const ReportTemplate& t, const QString& databaseHostPath,
                                 QString* error);

// ---- Laying out and printing

// A4 upright, margins of 15 mm.
QPageLayout DefaultReportPage();

// A report laid out on pages of a given size. Layout units are 1/96 inch; painting scales
// them to the device.
class ReportDocument {
  public:
    explicit ReportDocument(const Report& report, const QPageLayout& page = DefaultReportPage());
    ~ReportDocument();
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    const Report& report() const { return report_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The lines (indexes into report().lines) that start on a page, first and last; an empty
    // range (first > last) for a page without any.
    std::pair<int, int> LinesOnPage(int page) const;
    // The rules drawn on a page under its blanks and answers.
    int RulesOnPage(int page) const;

    // Where a line stands in the body (layout units, body coordinates): the box of each cell's
    // text as laid out, empty for a cell that prints nothing, and the rules under its blanks
    // and answers. And, cell by cell as `text`, the cell's blocks as wrapped (its text, then
    // the line under it): each block's text and where each of its laid-out lines starts in it,
    // so that a wrap between words can be told from a word broken inside.
    struct WrappedBlock {
        QString text;
        std::vector<int> lineStarts;
    };
    struct LinePlacement {
        std::vector<QRectF> text;
        std::vector<QLineF> rules;
        std::vector<std::vector<WrappedBlock>> blocks;
    };
    const LinePlacement& Placement(int line) const { return placements_.at(std::size_t(line)); }

    // Paints every page on a printer, a PDF writer or a preview, on the device's own paper;
    // false when the device cannot be painted on.
    bool PaintAll(QPagedPaintDevice& device) const;
    // Writes the report as a PDF file (host path); false when the file cannot be written.
    bool WritePdf(const QString& hostPath) const;

  private:
    struct Page {
        double top = 0, bottom = 0; // the part of the body shown, in body coordinates
        int firstLine = 0, lastLine = -1;
    };
    void LayOut();
    void PaintPage(QPainter& p, int page) const;

    Report report_;
    QPageLayout layout_;
    std::unique_ptr<QTextDocument> header_;
    std::unique_ptr<QTextDocument> body_;
    std::vector<Page> pages_;
    std::vector<QLineF> rules_; // under blanks and answers, in body coordinates
    std::vector<LinePlacement> placements_;
    double paperWidth_ = 0, paperHeight_ = 0, margin_ = 0, headerHeight_ = 0;
};

// ---- Running a report

// Shows a finished report: the real one lays it out in a modal print preview, a test double
// records it.
class ReportViewer {
  public:
    virtual ~ReportViewer() = default;
    virtual void Show(const Report& report) = 0;
};
void InstallReportViewer(std::unique_ptr<ReportViewer> viewer);
std::unique_ptr<ReportViewer> RealReportViewer();

struct ReportFailure {
    QString failure;
    QString file; // the template, as the program named it
};

// Runs the template at `templatePath` (a program path) on the database at `databasePath` (a
// program path) and shows the report. Returns what went wrong when nothing could be shown.
std::optional<ReportFailure> RunReport(const QString& templatePath, const QString& databasePath);

} // namespace plat
