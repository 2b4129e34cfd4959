/*
 * Builds the worksheet lines for each kind of worksheet from the working tables of the lesson
 * database. RunFill picks one fill by kind. The question kinds copy each quiz_data_New3 row to one
 * line, choosing which question columns go into word1 to word3. The pair kinds set two source rows
 * side by side on one line. The letter-box kind masks each word, and the word-bank kind also fills
 * basic_data and the one-row sample table. RenumberQuiz only rewrites the quiz table's orderno,
 * and FinalMix first copies the topic's sections into tablework_final and then draws the questions
 * of each section.
 */
#include "worksheet/worksheet_fills.h"

#include <array>

namespace {

using plat::Value;

// Written into the unused word columns and returned by PartOf for Part::Empty, so an unused column
// holds an empty string and not a null.
const QString kEmpty = QStringLiteral("");

// ---- Question lines

enum class Part { Empty, Q1, Q2, Q3, Choices };

// word1 to word3 of a question line by kind; word4 and word5 are always a1 and a2.
std::array<Part, 3> QuestionParts(WorksheetKind kind) {
    // For example, SwappedQuestions puts q2 in word1 and q1 in word2 and leaves word3 empty, while
    // BracketChoices puts the built choice line in word1 ahead of q1.
    switch (kind) {
    case WorksheetKind::ThreeQuestions: return {Part::Q1, Part::Q2, Part::Q3};
    case WorksheetKind::TwoQuestions: return {Part::Q1, Part::Q2, Part::Empty};
    case WorksheetKind::SwappedQuestions: return {Part::Q2, Part::Q1, Part::Empty};
    case WorksheetKind::BracketChoices: return {Part::Choices, Part::Q1, Part::Empty};
    default: return {Part::Q1, Part::Empty, Part::Empty}; // OneQuestion, WordBank
    }
}

// Reads one part from the current row of the quiz recordset. Choices is the only part built from
// several columns (q2, q3 and q4) and not read from a single one.
Value PartOf(const plat::Recordset& q, Part part) {
    switch (part) {
    case Part::Q1: return q.Field(QStringLiteral("q1"));
    case Part::Q2: return q.Field(QStringLiteral("q2"));
    case Part::Q3: return q.Field(QStringLiteral("q3"));
    case Part::Choices:
        return ChoiceLine(q.Field(QStringLiteral("q2")), q.Field(QStringLiteral("q3")),
                          q.Field(QStringLiteral("q4")));
    case Part::Empty: break;
    }
    return kEmpty;
}

// Appends one line per quiz_data_New3 row, in stored order, and numbers orderno from 1. The kind
// only decides which question columns fill word1 to word3.
void FillQuestionLines(WorksheetKind kind, plat::Database& db, plat::Recordset& lines) {
    const std::array<Part, 3> parts = QuestionParts(kind);
    plat::Recordset q = db.OpenRecordset(QStringLiteral("Select * from quiz_data_New3"));
    int lineNumber = 1;
    for (; !q.Eof(); q.MoveNext()) {
        lines.AddNew();
        lines.SetField(QStringLiteral("word1"), PartOf(q, parts[0]));
        lines.SetField(QStringLiteral("word2"), PartOf(q, parts[1]));
        lines.SetField(QStringLiteral("word3"), PartOf(q, parts[2]));
        lines.SetField(QStringLiteral("word4"), q.Field(QStringLiteral("a1")));
        lines.SetField(QStringLiteral("word5"), q.Field(QStringLiteral("a2")));
        lines.SetField(QStringLiteral("orderno"), lineNumber++);
        lines.Update();
    }
}

// ---- Pairs: two source rows side by side on one line

void FillPairs(plat::Database& db, plat::Recordset& lines, const QString& query,
               const QString& firstColumn, const QString& secondColumn) {
    // With source rows A, B, C, D and E: A opens pair 1 with orderno 1, and B becomes word3/word4
    // of that line with orderno2 2. C opens pair 2 with orderno 3, D fills it with orderno2 4, and
    // E opens pair 3 with orderno 5, whose second half stays empty with orderno2 0.
    plat::Recordset src = db.OpenRecordset(query);
    int lineNumber = 1, pairNumber = 1;
    bool opens = true;
    for (; !src.Eof(); src.MoveNext()) {
        const Value first = src.Field(firstColumn), second = src.Field(secondColumn);
        if (opens) {
            lines.AddNew();
            lines.SetField(QStringLiteral("word1"), first);
            lines.SetField(QStringLiteral("word2"), second);
            lines.SetField(QStringLiteral("word3"), kEmpty);
            lines.SetField(QStringLiteral("word4"), kEmpty);
            lines.SetField(QStringLiteral("word5"), kEmpty);
            lines.SetField(QStringLiteral("recordno"), pairNumber);
            lines.SetField(QStringLiteral("orderno"), lineNumber);
            lines.SetField(QStringLiteral("orderno2"), 0);
            lines.Update();
        } else {
            // Looks up the line this row completes by its pair number. If no line matches, the
            // second half is dropped, but the pair number still advances, so later pairs keep
            // their numbers.
            lines.FindFirst(QStringLiteral("recordno=%1").arg(pairNumber));
            if (!lines.NoMatch()) {
                lines.Edit();
                lines.SetField(QStringLiteral("orderno2"), lineNumber);
                lines.SetField(QStringLiteral("word3"), first);
                lines.SetField(QStringLiteral("word4"), second);
                lines.Update();
            }
            ++pairNumber;
        }
        // Counts source rows and not lines, so orderno and orderno2 both keep each row's position
        // in the source.
        ++lineNumber;
        opens = !opens;
    }
}

// ---- Letter boxes

void FillLetterBoxes(plat::Database& db, plat::Recordset& lines, int topicNo, int recordNo) {
    // Each basic_data3 row of this topic and record gives one line: the masks go in word1 to word4
    // and the plain words in word5 to word8.
    plat::Recordset words = db.OpenRecordset(
        QStringLiteral("Select * from basic_data3 where topicno=%1 and recordno=%2")
            .arg(topicNo)
            .arg(recordNo));
    for (; !words.Eof(); words.MoveNext()) {
        lines.AddNew();
        lines.SetField(QStringLiteral("recordno"), words.Field(QStringLiteral("recordno")));
        for (int slot = 1; slot <= 4; ++slot) {
            const Value w = words.Field(QStringLiteral("word%1").arg(slot));
            // "Blank" marks an empty slot; the first word always counts.
            const bool counts = slot == 1 || (!w.isNull() && w.toString() != QLatin1String("Blank"));
            // For example, "go" in slot 1 gives word1 "□□" and word5 "go". A null or "Blank" slot
            // 2 leaves word2 and word6 empty.
            lines.SetField(QStringLiteral("word%1").arg(slot),
                           counts ? LetterBoxMask(w.toString()) : kEmpty);
            lines.SetField(QStringLiteral("word%1").arg(slot + 4), counts ? w.toString() : kEmpty);
        }
        lines.SetField(QStringLiteral("orderno"), 0);
        lines.SetField(QStringLiteral("orderno2"), 0);
        lines.SetField(QStringLiteral("vtitle"), words.Field(QStringLiteral("vtitle")));
        lines.Update();
    }
}

// ---- Word bank: the distinct answers, twelve of them in sample

constexpr int kBankSlots = 12;

// Rebuilds basic_data as the list of distinct non-null a1 answers, copies up to twelve of them
// into the single sample row, and then writes the question lines as for OneQuestion.
void FillWordBank(plat::Database& db, plat::Recordset& lines) {
    // The bank starts empty, so it holds only answers from the current quiz table. The FindFirst
    // below keeps each answer once.
    plat::EmptyTable(db, QStringLiteral("basic_data"));
    {
        plat::Recordset bank = db.OpenRecordset(QStringLiteral("Select * From basic_data"));
        plat::Recordset q = db.OpenRecordset(QStringLiteral("Select * from quiz_data_New3"));
        for (; !q.Eof(); q.MoveNext()) {
            const Value a1 = q.Field(QStringLiteral("a1"));
            // A question without an answer adds nothing to the bank.
            if (a1.isNull()) continue;
            // The criterion compares as the database does, without regard to case.
            bank.FindFirst(QStringLiteral("word1=") + plat::Quote(a1.toString()));
            if (!bank.NoMatch()) continue;
            bank.AddNew();
            bank.SetField(QStringLiteral("word1"), a1);
            bank.Update();
        }
    }
    // sample is emptied and given one row with all twelve slots set to empty strings, so a slot
    // that no bank word reaches holds an empty string.
    plat::EmptyTable(db, QStringLiteral("sample"));
    plat::Recordset sample = db.OpenRecordset(QStringLiteral("Select * from sample"));
    sample.AddNew();
    for (int w = 1; w <= kBankSlots; ++w)
        sample.SetField(QStringLiteral("w%1").arg(w), kEmpty);
    sample.Update();

    // Both are reopened so the bank reads the rows just added and the edits land on the one sample
    // row.
    plat::Recordset bank = db.OpenRecordset(QStringLiteral("Select * From basic_data"));
    sample = db.OpenRecordset(QStringLiteral("Select * from sample"));
    // Stops at twelve words or at the end of the bank. With 15 distinct answers only the first 12
    // in the bank's order are kept; with 5, slots w6 to w12 stay empty.
    for (int w = 1; w <= kBankSlots && !bank.Eof(); ++w, bank.MoveNext()) {
        sample.Edit();
        sample.SetField(QStringLiteral("w%1").arg(w), bank.Field(QStringLiteral("word1")));
        sample.Update();
    }
    FillQuestionLines(WorksheetKind::OneQuestion, db, lines);
}

// ---- Renumbering: the questions of records up to 7 first

// Rows of records up to 7 are numbered first, then those of records from 8, each in stored
// order; a row of neither (no record number) gets 0. One pass counts, one pass writes.
void RenumberQuiz(plat::Database& db) {
    // For example, rows with recordno 3, 9, 5 and null count early = 2. The second pass then gives
    // orderno 1, 3, 2 and 0 in that order.
    plat::Recordset q = db.OpenRecordset(QStringLiteral("Select * From quiz_data_new3"));
    int early = 0;
    for (; !q.Eof(); q.MoveNext())
        if (const auto r = q.Field(QStringLiteral("recordno")).toInt16(); r && *r <= 7) ++early;
    int nextEarly = 1, nextLate = early + 1;
    for (q.MoveFirst(); !q.Eof(); q.MoveNext()) {
        const auto r = q.Field(QStringLiteral("recordno")).toInt16();
        q.Edit();
        // r is empty when the row has no usable record number, and such a row gets 0 and not a
        // place in either run.
        q.SetField(QStringLiteral("orderno"), !r ? 0 : *r <= 7 ? nextEarly++ : nextLate++);
        q.Update();
    }
}

// ---- Final-test mix: the topic's sections, the drawn questions of each

// Sections whose records ask in two parts carry the second part too.
bool CarriesSecondPart(int sectionStart) {
    return sectionStart == 121 || sectionStart == 134 || sectionStart == 165 ||
           sectionStart == 208;
}

// Copies the topic's rows from tablework_final_data into the emptied tablework_final. It then adds
// a line for each quiz row whose recordno lies in a section's range, numbered across all sections.
FillOutcome FillFinalMix(plat::Database& db, plat::Recordset& lines, int topicNo) {
    plat::EmptyTable(db, QStringLiteral("tablework_final"));
    plat::Recordset data = db.OpenRecordset(
        QStringLiteral("Select * from tablework_final_data where topicno=%1").arg(topicNo));
    // A topic without sections returns before anything is copied, which leaves tablework_final
    // empty and tempword untouched.
    if (data.Eof()) return FillOutcome::NoSections;
    {
        plat::Recordset sections = db.OpenRecordset(QStringLiteral("Select * from tablework_final"));
        for (; !data.Eof(); data.MoveNext()) {
            sections.AddNew();
            // Only the first 14 columns of each data row go into the section row.
            plat::CopyLeadingColumns(data, sections, 14);
            sections.Update();
        }
    }
    int lineNumber = 1;
    // Reopened to read the section rows just written, in the table's order.
    plat::Recordset sections = db.OpenRecordset(QStringLiteral("Select * From tablework_final"));
    for (; !sections.Eof(); sections.MoveNext()) {
        const int from = sections.Int16(QStringLiteral("recordno"));
        const int to = sections.Int16(QStringLiteral("recordno2"));
        // Both ends are inclusive, so a section with recordno 16 and recordno2 19 draws the quiz
        // rows of records 16, 17, 18 and 19.
        plat::Recordset q = db.OpenRecordset(
            QStringLiteral("Select * from quiz_data_new3 where recordno>=%1 and recordno <=%2")
                .arg(from)
                .arg(to));
        for (; !q.Eof(); q.MoveNext()) {
            lines.AddNew();
            lines.SetField(QStringLiteral("word1"), q.Field(QStringLiteral("q1")));
            // Only sections that start at one of the listed record numbers set word2; the lines of
            // other sections leave it unset.
            if (CarriesSecondPart(from))
                lines.SetField(QStringLiteral("word2"), q.Field(QStringLiteral("q2")));
            // recordno holds the section's first record for every line of that section, not the
            // quiz row's own number.
            lines.SetField(QStringLiteral("recordno"), from);
            lines.SetField(QStringLiteral("word7"), q.Field(QStringLiteral("a1")));
            lines.SetField(QStringLiteral("orderno"), lineNumber++);
            lines.Update();
        }
    }
    return FillOutcome::Written;
}

} // namespace

// Gives one output character per UTF-16 unit of the word, so "to go" becomes "□□ □□" and an empty
// word gives an empty mask.
QString LetterBoxMask(const QString& word) {
    QString mask;
    for (const QChar ch : word)
        mask += ch == QLatin1Char(' ') ? QChar(u' ') : QChar(0x25A1);
    return mask;
}

// Returns a default Value when q2 or q3 is null. When q4 is empty the closing uses the two-choice
// form; otherwise the third choice is added before the bracket.
Value ChoiceLine(const Value& q2, const Value& q3, const Value& q4) {
    if (q2.isNull() || q3.isNull()) return {};
    const QString head = QStringLiteral("( ") + q2.toString() + QStringLiteral("    ") + q3.toString();
    if (!q4.toString().isEmpty())
        return head + QStringLiteral("   ") + q4.toString() + QStringLiteral(" ) ");
    return head + QStringLiteral("  )");
}

FillOutcome RunFill(WorksheetKind kind, plat::Database& db, plat::Recordset& lines, int recordNo,
                    int topicNo) {
    switch (kind) {
    case WorksheetKind::OneQuestion:
    case WorksheetKind::ThreeQuestions:
    case WorksheetKind::TwoQuestions:
    case WorksheetKind::SwappedQuestions:
    case WorksheetKind::BracketChoices: FillQuestionLines(kind, db, lines); break;
    case WorksheetKind::PairsBasic:
        FillPairs(db, lines, QStringLiteral("Select * From basic_data"), QStringLiteral("word1"),
                  QStringLiteral("word2"));
        break;
    case WorksheetKind::PairsQuiz:
        FillPairs(db, lines, QStringLiteral("Select * From quiz_data_new3"), QStringLiteral("q1"),
                  QStringLiteral("a1"));
        break;
    case WorksheetKind::LetterBoxes: FillLetterBoxes(db, lines, topicNo, recordNo); break;
    case WorksheetKind::WordBank: FillWordBank(db, lines); break;
    case WorksheetKind::RenumberQuiz: RenumberQuiz(db); break;
    case WorksheetKind::FinalMix: return FillFinalMix(db, lines, topicNo);
    case WorksheetKind::DirectQuiz:
    case WorksheetKind::NoWorksheet:
    case WorksheetKind::None: break;
    }
    return FillOutcome::Written;
}
