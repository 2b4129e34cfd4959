// Laying a report out on pages. QTextDocument wraps, draws the tables and finds fonts for
// Hangul; the pages are cut here, from the laid-out rows, so that a line is never split and a
// section header never stays alone at the foot of a page.
#include "platform/report.h"

#include "platform/services.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <map>
#include <tuple>

namespace plat {

namespace {

// Layout units are 1/96 inch, whatever the screen: fonts are set in these units too, so the
// same report lays out the same on every machine and scales to any printer.
constexpr double kUnitsPerPoint = 96.0 / 72.0;
constexpr double kBodyPoints = 10.5;
constexpr double kCellPadding = 4;
// Kept clear on the right of every cell but the last, so that the text of one column never
// runs up against the next.
constexpr double kColumnGap = 8;
// Between a blank's or an answer's rule and the text line it stands on.
constexpr double kRuleDrop = 2;
constexpr double kHeaderGap = 14; // between the title block and the first line
const QColor kInk(20, 20, 20);
const QColor kAnswerInk(200, 0, 0);
const QColor kTitleInk(20, 70, 80);
const QColor kSectionBack(226, 238, 238);

QFont ReportFont(double points, bool bold = false) {
    QFont f;
    // Latin text and blanks in DejaVu Sans, Hangul from NanumGothic: NanumGothic's table
    // maps control characters onto its blank, and a PDF's text then loses its blanks.
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("NanumGothic")});
    f.setPixelSize(qMax(1, qRound(points * kUnitsPerPoint)));
    f.setBold(bold);
    return f;
}

// The few character formats of a report, each made once: a worksheet asks for the same ones
// hundreds of times.
class CharFormats {
  public:
    const QTextCharFormat& operator()(double points, bool bold, const QColor& ink) {
        QTextCharFormat& f = made_[{qRound(points * 10), bold, ink.rgb()}];
        if (!f.hasProperty(QTextFormat::FontPixelSize)) {
            f.setFont(ReportFont(points, bold), QTextCharFormat::FontPropertiesAll);
            f.setForeground(ink);
        }
        return f;
    }

  private:
    std::map<std::tuple<int, bool, QRgb>, QTextCharFormat> made_;
};

QTextTableFormat PlainTable(const QList<QTextLength>& widths) {
    QTextTableFormat f;
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setColumnWidthConstraints(widths);
    f.setBorder(0);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    f.setCellSpacing(0);
    f.setCellPadding(kCellPadding);
    f.setMargin(0);
    return f;
}

std::unique_ptr<QTextDocument> NewDocument(double width) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false); // built once, never edited
    doc->setUseDesignMetrics(true);
    doc->setDocumentMargin(0);
    doc->setDefaultFont(ReportFont(kBodyPoints));
    doc->setTextWidth(width);
    return doc;
}

// The title block: the title, the fields side by side, the note.
std::unique_ptr<QTextDocument> Header(const Report& r, double width, CharFormats& chars) {
    auto doc = NewDocument(width);
    QTextCursor c(doc.get());
    c.setBlockCharFormat(chars(17, true, kTitleInk));
    c.insertText(r.title, chars(17, true, kTitleInk));
    if (!r.fields.empty()) {
        QList<QTextLength> widths;
        for (std::size_t i = 0; i < r.fields.size(); ++i)
            widths << QTextLength(QTextLength::PercentageLength, 100.0 / double(r.fields.size()));
        QTextTableFormat tf = PlainTable(widths);
        tf.setTopMargin(6);
        c.movePosition(QTextCursor::End);
        QTextTable* t = c.insertTable(1, int(r.fields.size()), tf);
        for (std::size_t i = 0; i < r.fields.size(); ++i) {
            QTextTableCellFormat gap;
            gap.setLeftPadding(kCellPadding);
            gap.setRightPadding(kCellPadding + (i + 1 < r.fields.size() ? kColumnGap : 0));
            t->cellAt(0, int(i)).setFormat(gap);
            QTextCursor cell = t->cellAt(0, int(i)).firstCursorPosition();
            cell.insertText(r.fields[i].first + QStringLiteral("  "),
                            chars(10, true, QColor(90, 90, 90)));
            cell.insertText(r.fields[i].second, chars(11, false, kInk));
        }
        c.movePosition(QTextCursor::End);
    }
    if (!r.note.isEmpty()) {
        QTextBlockFormat b;
        b.setTopMargin(4);
        c.insertBlock(b, chars(10, false, QColor(60, 60, 60)));
        c.insertText(r.note, chars(10, false, QColor(60, 60, 60)));
    }
    return doc;
}

struct Item {
    double top = 0, bottom = 0;
    bool keepWithNext = false; // a section header goes to the page of its first line
    int line = -1;             // the report line it shows, or -1
};

// A cell's first and last blocks, looked up by position: a cursor made on a laid-out document
// shapes its line again to find its x, which cost more than the layout itself.
QTextBlock FirstBlock(const QTextDocument& doc, const QTextTableCell& cell) {
    return doc.findBlock(cell.firstPosition());
}
QTextBlock LastBlock(const QTextDocument& doc, const QTextTableCell& cell) {
    return doc.findBlock(cell.lastPosition());
}

// Where a row of the lines table starts: the top of its first cell (every cell of a row starts
// there; a section header's merged cell too).
double RowTop(QTextDocument& doc, QTextTable* t, int row) {
    const QTextTableCell cell = t->cellAt(row, 0);
    const QTextTableCellFormat f = cell.format().toTableCellFormat();
    const double padding =
        f.hasProperty(QTextFormat::TableCellTopPadding) ? f.topPadding() : kCellPadding;
    return doc.documentLayout()->blockBoundingRect(FirstBlock(doc, cell)).top() - padding;
}

// Where a row ends: below the last block of its tallest cell.
double RowBottom(QTextDocument& doc, QTextTable* t, int row) {
    double bottom = 0;
    for (int col = 0; col < t->columns(); ++col) {
        const QTextBlock last = LastBlock(doc, t->cellAt(row, col));
        bottom = std::max(bottom, doc.documentLayout()->blockBoundingRect(last).bottom());
    }
    return bottom + kCellPadding;
}

// Where a cell's text stands once laid out: the box of its lines (empty when it prints
// nothing) and the foot of its first line (0 without one). One pass over its blocks, since
// finding a block inside a table is what costs.
struct CellPlace {
    QRectF text;
    double firstLineBottom = 0;
    std::vector<ReportDocument::WrappedBlock> blocks;
};
CellPlace PlaceOf(QTextDocument& doc, const QTextTableCell& cell) {
    CellPlace place;
    const QTextBlock end = LastBlock(doc, cell).next();
    for (QTextBlock b = FirstBlock(doc, cell); b.isValid() && b != end; b = b.next()) {
        const QTextLayout* lines = b.layout();
        ReportDocument::WrappedBlock& wrapped = place.blocks.emplace_back();
        wrapped.text = b.text();
        if (lines->lineCount() == 0) continue;
        const QPointF at = doc.documentLayout()->blockBoundingRect(b).topLeft();
        if (place.firstLineBottom == 0 && b.position() == cell.firstPosition())
            place.firstLineBottom = at.y() + lines->lineAt(0).rect().bottom();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            wrapped.lineStarts.push_back(line.textStart());
            if (line.naturalTextWidth() > 0) place.text |= line.naturalTextRect().translated(at);
        }
    }
    return place;
}

// The word bank: its caption across the box, then six words to a row.
QTextTable* AddBank(QTextCursor& c, const Report& r, CharFormats& chars) {
    constexpr int kAcross = 6;
    const int rows = 1 + int((r.bank.size() + kAcross - 1) / kAcross);
    QList<QTextLength> widths;
    for (int i = 0; i < kAcross; ++i)
        widths << QTextLength(QTextLength::PercentageLength, 100.0 / kAcross);
    QTextTableFormat tf = PlainTable(widths);
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderBrush(QColor(120, 120, 120));
    tf.setBorderCollapse(true);
    tf.setBottomMargin(10);
    QTextTable* bank = c.insertTable(rows, kAcross, tf);
    bank->mergeCells(0, 0, 1, kAcross);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor cap = bank->cellAt(0, 0).firstCursorPosition();
    cap.setBlockFormat(centred);
    cap.insertText(r.bankCaption, chars(kBodyPoints, true, kTitleInk));
    for (int i = 0; i < r.bank.size(); ++i) {
        QTextCursor w = bank->cellAt(1 + i / kAcross, i % kAcross).firstCursorPosition();
        w.setBlockFormat(centred);
        w.insertText(r.bank[i], chars(kBodyPoints, false, kInk));
    }
    c.movePosition(QTextCursor::End);
    return bank;
}

// The lines: one table, a row per line and one per section header, so that the columns line
// up down the page. `rowLine` gets the report line of each row, -1 for a header.
QTextTable* AddLines(QTextCursor& c, const Report& r, CharFormats& chars,
                     std::vector<int>& rowLine) {
    QList<QTextLength> widths;
    int used = 0;
    for (const ReportCell& cell : r.lines.front().cells) {
        widths << QTextLength(QTextLength::PercentageLength, cell.width);
        used += cell.width;
    }
    if (used < 100) widths << QTextLength(QTextLength::PercentageLength, 100 - used);
    const int columns = int(widths.size());
    int rows = 0;
    for (const ReportLine& l : r.lines)
        rows += l.section.isEmpty() ? 1 : 2;
    // Cells keep the table's own format: they start at the top of their row, and the gap
    // between columns is a margin of their blocks. A format per cell would be read again and
    // again while the table is laid out.
    QTextTable* table = c.insertTable(rows, columns, PlainTable(widths));
    int row = 0;
    for (int i = 0; i < int(r.lines.size()); ++i) {
        const ReportLine& l = r.lines[std::size_t(i)];
        if (!l.section.isEmpty()) {
            table->mergeCells(row, 0, 1, columns);
            QTextTableCell cell = table->cellAt(row, 0);
            QTextTableCellFormat back;
            back.setBackground(kSectionBack);
            back.setTopPadding(kCellPadding + 2);
            cell.setFormat(back);
            cell.firstCursorPosition().insertText(l.section,
                                                  chars(kBodyPoints + 0.5, true, kTitleInk));
            rowLine.push_back(-1);
            ++row;
        }
        for (int k = 0; k < int(l.cells.size()) && k < columns; ++k) {
            const ReportCell& rc = l.cells[std::size_t(k)];
            QTextCursor at = table->cellAt(row, k).firstCursorPosition();
            QTextBlockFormat b;
            if (rc.center) b.setAlignment(Qt::AlignHCenter);
            if (k + 1 < columns) b.setRightMargin(kColumnGap);
            if (!b.properties().isEmpty()) at.setBlockFormat(b);
            const QColor& ink = rc.kind == ReportCell::Kind::Answer ? kAnswerInk : kInk;
            const double points = rc.points > 0 ? rc.points : kBodyPoints;
            at.insertText(rc.text, chars(points, rc.bold, ink));
            if (!rc.below.isEmpty()) {
                b.setTopMargin(2);
                at.insertBlock(b, chars(points - 1, false, kInk));
                at.insertText(rc.below, chars(points - 1, false, kInk));
            }
        }
        rowLine.push_back(i);
        ++row;
    }
    return table;
}

// ---- Words kept whole
//
// Qt wraps a cell's text between words, but a word wider than its line it breaks anywhere:
// "furnit / ure". A block that Qt broke inside a word is set smaller, down to kLeastPoints,
// until its widest word fits its line.

constexpr double kLeastPoints = 7;
// Room left on the line, against rounding between this measure and Qt's own.
constexpr double kFitSlack = 1;

bool InWord(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == QChar(0x25A1); // a letter box
}

// Whether Qt broke one of the block's words: a line that starts, not after a space, between
// two letters of a word, or where Unicode allows no break at all.
bool BreaksAWord(const QTextBlock& b) {
    const QTextLayout* lines = b.layout();
    if (lines->lineCount() < 2) return false;
    const QString text = b.text();
    for (int i = 1; i < lines->lineCount(); ++i) {
        const int at = lines->lineAt(i).textStart();
        if (at <= 0 || at >= text.size() || text[at - 1].isSpace()) continue;
        if (InWord(text[at - 1]) && InWord(text[at])) return true;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        breaks.setPosition(at);
        if (!breaks.isAtBoundary()) return true;
    }
    return false;
}

// The block's formats, each font scaled.
std::vector<QTextLayout::FormatRange> FormatsOf(const QTextBlock& b, double scale) {
    std::vector<QTextLayout::FormatRange> formats;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        QTextCharFormat format = f.charFormat();
        QFont font = format.font();
        font.setPixelSize(qMax(1, int(font.pixelSize() * scale)));
        format.setFont(font, QTextCharFormat::FontPropertiesAll);
        formats.push_back({f.position() - b.position(), f.length(), format});
    }
    return formats;
}

// The width of the widest of the text's words (split at spaces) in the given formats.
double WidestWord(const QString& text, const std::vector<QTextLayout::FormatRange>& formats) {
    QTextLayout layout(text);
    QTextOption o;
    o.setUseDesignMetrics(true);
    o.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(o);
    layout.setFormats(QList<QTextLayout::FormatRange>(formats.begin(), formats.end()));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    double widest = 0;
    for (int from = 0; from < text.size();) {
        while (from < text.size() && text[from].isSpace())
            ++from;
        int to = from;
        while (to < text.size() && !text[to].isSpace())
            ++to;
        if (to > from) widest = std::max(widest, line.cursorToX(to) - line.cursorToX(from));
        from = to;
    }
    return widest;
}

// Sets a block that Qt broke inside a word smaller, at least by a pixel, until its widest word
// fits its line or it is as small as it may be; false when it already is.
bool ShrinkToFit(QTextDocument& doc, const QTextBlock& b) {
    const QString text = b.text();
    const double room = b.layout()->lineAt(0).width() - kFitSlack;
    double pixels = 0;
    for (auto it = b.begin(); !it.atEnd(); ++it)
        pixels = std::max(pixels, double(it.fragment().charFormat().font().pixelSize()));
    const double least = kLeastPoints * kUnitsPerPoint;
    if (pixels <= least) return false;
    double scale = 1;
    std::vector<QTextLayout::FormatRange> formats = FormatsOf(b, scale);
    double widest = WidestWord(text, formats);
    do {
        // A pixel at least each time: widths do not scale exactly, and Qt found the word too
        // wide even where this measure finds it fits.
        scale = std::max(least / pixels, std::min(scale * room / widest, scale - 1 / pixels));
        formats = FormatsOf(b, scale);
        widest = WidestWord(text, formats);
    } while (widest > room && pixels * scale > least);
    QTextCursor c(&doc);
    for (const QTextLayout::FormatRange& f : formats) {
        c.setPosition(b.position() + f.start);
        c.setPosition(b.position() + f.start + f.length, QTextCursor::KeepAnchor);
        c.setCharFormat(f.format);
    }
    return true;
}

// Every block of a document that Qt broke inside a word, set smaller to fit.
void KeepWordsWhole(QTextDocument& doc) {
    // A second round for a block that still breaks by Qt's own measure.
    for (int round = 0; round < 2; ++round) {
        doc.documentLayout()->documentSize(); // lays out what is not laid out yet
        std::vector<QTextBlock> broken;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            if (BreaksAWord(b)) broken.push_back(b);
        bool changed = false;
        for (const QTextBlock& b : broken)
            changed = ShrinkToFit(doc, b) || changed;
        if (!changed) return;
    }
}

// Where each page starts and ends in the body: a line that does not fit starts the next page
// (with its section header); only a line taller than a whole page is cut.
std::vector<std::pair<double, double>> CutPages(const std::vector<Item>& items, double room,
                                                double height) {
    std::vector<std::pair<double, double>> pages;
    double start = 0;
    const auto close = [&](double end) {
        pages.emplace_back(start, end);
        start = end;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.bottom - start > room && it.top > start + 0.5) {
            double at = it.top;
            if (i > 0 && items[i - 1].keepWithNext && items[i - 1].top > start + 0.5)
                at = items[i - 1].top;
            close(at);
        }
        while (it.bottom - start > room)
            close(start + room);
    }
    close(std::max(height, start));
    return pages;
}

} // namespace

QPageLayout DefaultReportPage() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

ReportDocument::ReportDocument(const Report& report, const QPageLayout& page)
    : report_(report), layout_(page) {
    LayOut();
}

ReportDocument::~ReportDocument() = default;

void ReportDocument::LayOut() {
    const QRectF paper = layout_.fullRectPoints();
    paperWidth_ = paper.width() * kUnitsPerPoint;
    paperHeight_ = paper.height() * kUnitsPerPoint;
    margin_ = layout_.marginsPoints().left() * kUnitsPerPoint;
    const double width = paperWidth_ - 2 * margin_;

    CharFormats chars;
    header_ = Header(report_, width, chars);
    KeepWordsWhole(*header_);
    headerHeight_ = header_->documentLayout()->documentSize().height();

    body_ = NewDocument(width);
    QTextCursor c(body_.get());
    QTextTable* bank = report_.bank.isEmpty() ? nullptr : AddBank(c, report_, chars);
    std::vector<int> rowLine;
    QTextTable* lines = report_.lines.empty() ? nullptr : AddLines(c, report_, chars, rowLine);
    KeepWordsWhole(*body_);

    // Everything is laid out now, in one long column: where each part stands.
    QAbstractTextDocumentLayout* layout = body_->documentLayout();
    const double height = layout->documentSize().height();
    std::vector<Item> items;
    rules_.clear();
    placements_.assign(report_.lines.size(), LinePlacement{});
    if (bank) {
        const QRectF r = layout->frameBoundingRect(bank);
        items.push_back({r.top(), r.bottom() + 10, false, -1});
    }
    if (lines) {
        const QRectF frame = layout->frameBoundingRect(lines);
        // Row r runs from its top to the next row's; the last to its own bottom.
        std::vector<double> tops;
        for (int row = 0; row < lines->rows(); ++row)
            tops.push_back(RowTop(*body_, lines, row));
        tops.push_back(RowBottom(*body_, lines, lines->rows() - 1));
        // A blank or an answer is written on a rule across its cell, from where the cell's text
        // starts to where the next cell's padding begins, as the table placed them.
        std::vector<double> lefts;
        for (int col = 0; col < lines->columns(); ++col)
            lefts.push_back(
                layout
                    ->blockBoundingRect(
                        FirstBlock(*body_, lines->cellAt(int(rowLine.size()) - 1, col)))
                    .left());
        lefts.push_back(frame.right() + kCellPadding);
        for (int row = 0; row < lines->rows(); ++row) {
            const int line = rowLine[std::size_t(row)];
            const double bottom = tops[std::size_t(row) + 1];
            items.push_back({tops[std::size_t(row)], bottom, line < 0, line});
            if (line < 0) continue;
            const std::vector<ReportCell>& cells = report_.lines[std::size_t(line)].cells;
            LinePlacement& placed = placements_[std::size_t(line)];
            // A blank stands level with the first line of its question, however many lines the
            // question or its choices take; an answer that wraps is ruled under its last line.
            std::vector<CellPlace> places;
            double firstLine = 0;
            for (int col = 0; col < lines->columns(); ++col) {
                places.push_back(PlaceOf(*body_, lines->cellAt(row, col)));
                firstLine = std::max(firstLine, places.back().firstLineBottom);
            }
            for (std::size_t k = 0; k < cells.size() && k + 1 < lefts.size(); ++k) {
                const QRectF text = places[k].text;
                placed.text.push_back(text);
                placed.blocks.push_back(std::move(places[k].blocks));
                if (cells[k].kind == ReportCell::Kind::Text) continue;
                const double y =
                    std::max(firstLine, text.isEmpty() ? 0.0 : text.bottom()) + kRuleDrop;
                const double right = int(k) + 1 < lines->columns() ? kCellPadding + kColumnGap
                                                                   : kCellPadding;
                rules_.push_back(QLineF(lefts[k], y, lefts[k + 1] - kCellPadding - right, y));
                placed.rules.push_back(rules_.back());
            }
        }
    }

    pages_.clear();
    for (const auto& [top, bottom] :
         CutPages(items, paperHeight_ - 2 * margin_ - headerHeight_ - kHeaderGap, height)) {
        Page p{top, bottom, int(report_.lines.size()), -1};
        for (const Item& it : items)
            if (it.line >= 0 && it.top >= top - 0.5 && it.top < bottom - 0.5) {
                p.firstLine = std::min(p.firstLine, it.line);
                p.lastLine = std::max(p.lastLine, it.line);
            }
        if (p.lastLine < 0) p.firstLine = 0;
        pages_.push_back(p);
    }
}

std::pair<int, int> ReportDocument::LinesOnPage(int page) const {
    const Page& p = pages_.at(std::size_t(page));
    return {p.firstLine, p.lastLine};
}

namespace {
bool OnPage(const QLineF& rule, double top, double bottom) {
    return rule.y1() > top && rule.y1() <= bottom;
}
} // namespace

int ReportDocument::RulesOnPage(int page) const {
    const Page& pg = pages_.at(std::size_t(page));
    return int(std::count_if(rules_.begin(), rules_.end(),
                             [&](const QLineF& r) { return OnPage(r, pg.top, pg.bottom); }));
}

void ReportDocument::PaintPage(QPainter& p, int page) const {
    const Page& pg = pages_.at(std::size_t(page));
    const double width = paperWidth_ - 2 * margin_;

    p.save();
    p.translate(margin_, margin_);
    header_->drawContents(&p);
    p.setPen(QPen(kTitleInk, 1.2));
    p.drawLine(QLineF(0, headerHeight_ + 5, width, headerHeight_ + 5));
    p.restore();

    p.save();
    const double bodyTop = margin_ + headerHeight_ + kHeaderGap;
    p.translate(margin_, bodyTop - pg.top);
    const QRectF shown(0, pg.top, width, pg.bottom - pg.top);
    p.setClipRect(shown);
    body_->drawContents(&p, shown);
    p.setPen(QPen(kInk, 0.8));
    for (const QLineF& rule : rules_)
        if (OnPage(rule, pg.top, pg.bottom)) p.drawLine(rule);
    p.restore();

    p.save();
    p.setFont(ReportFont(9));
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(0, paperHeight_ - margin_, paperWidth_, margin_ / 2),
               Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("page %1 / %2").arg(page + 1).arg(PageCount()));
    p.restore();
}

bool ReportDocument::PaintAll(QPagedPaintDevice& device) const {
    // The device's own paper (a teacher may pick Letter in the print dialog): lay out again
    // when it differs.
    const QPageLayout want(device.pageLayout().pageSize(), device.pageLayout().orientation(),
                           layout_.margins(), layout_.units());
    std::unique_ptr<ReportDocument> other;
    const ReportDocument* doc = this;
    if (want.fullRectPoints().size() != layout_.fullRectPoints().size()) {
        other = std::make_unique<ReportDocument>(report_, want);
        doc = other.get();
    }
    // The pages draw their own margins.
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
    else
        device.setPageMargins(QMarginsF());

    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = device.logicalDpiX() / 96.0;
    for (int page = 0; page < doc->PageCount(); ++page) {
        if (page > 0) device.newPage();
        p.save();
        p.scale(scale, scale);
        doc->PaintPage(p, page);
        p.restore();
    }
    return p.end();
}

bool ReportDocument::WritePdf(const QString& hostPath) const {
    QPdfWriter pdf(hostPath);
    pdf.setPageLayout(layout_);
    pdf.setTitle(report_.title);
    pdf.setCreator(kProgramTitle);
    return PaintAll(pdf);
}

} // namespace plat
