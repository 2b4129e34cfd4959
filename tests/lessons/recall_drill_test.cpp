// The recall drills: the adverb and adjective pages, whose list is typed back in any boxes,
// and the present progressive page, checked in place for its -ing forms and in any order for
// its recall verbs.

#include "drill_fixture.h"
#include "harness/harness.h"
#include "lessons/frmLesson10.h"
#include "lessons/frmLesson2.h"
#include "lessons/frmLesson2_2.h"
#include "lessons/frmLesson3_2.h"
#include "lessons/frmLesson8.h"
#include "lessons/frmLesson9.h"
#include "platform/db.h"
#include "shell/module.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using harness::Click;
using harness::Seen;

namespace {

// Sixteen adverbs of record 67 (topic 9); the last ones carry an apostrophe and a capital.
const QStringList kAdverbs = {"slowly",  "quickly",   "carefully", "kindly", "happily", "easily",
                              "busily",  "heavily",   "fast",      "hard",   "always",  "usually",
                              "o'clock", "sometimes", "Seldom",    "never"};

// Fixture for the recall pages: SetUp fills the record context every page here reads, Record
// writes one record's rows into the program's parlo.mdb and points the context at it, Scalar reads
// one field back, and Show opens a page by its form name.
class RecallDrillTest : public drilltest::DrillTest {
  protected:
    // Topic and record numbers are left to Record, which the drill tests call before a page is
    // shown; the rest of the context is the same for every case here.
    void SetUp() override {
        ProgramTest::SetUp();
        MakeLearnerRun();
        RecordContext& c = Module().Rec;
        c.CurPageNo = 1;
        c.CurTitle = QStringLiteral("recall");
        c.CurKind = QStringLiteral("Lesson");
        c.CurHasWords = QStringLiteral("YES");
    }

    // Every write goes to the parlo.mdb under the program folder, the same file the Scalar checks
    // read.
    void Lesson(const QString& sql) {
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
    }
    // The record's explanation, rule lines and rows (word1, word2); word3 "x" on every row.
    void Record(int topic, int record, const QStringList& word1, const QStringList& word2 = {},
                int rules = 4) {
        // The context is pointed at the record first, so a page shown afterwards reads these rows.
        // Example: Record(9, 67, kAdverbs) writes the tip 'tips of 67', rules 'rule 1' to 'rule
        // 4', and sixteen basic_data rows from orderno 16 down to 1. Rows past the end of word2
        // get "old", so with thirteen -ing forms, rows 14 to 28 hold "old".
        Module().Rec.CurTopicNo = std::int16_t(topic);
        Module().Rec.CurRecordNo = std::int16_t(record);
        Lesson(QStringLiteral("INSERT INTO gram_tip VALUES (%1, %2, 'tips of %2')")
                   .arg(topic)
                   .arg(record));
        // Rule numbers run from 1, matching the captions "rule 1" onward that are checked against
        // lblTopic3.
        for (int i = 1; i <= rules; ++i)
            Lesson(QStringLiteral("INSERT INTO gram_tip2 VALUES (%1, %2, %3, 'rule %3')")
                       .arg(topic)
                       .arg(record)
                       .arg(i));
        // Written in reverse: the page must order by orderno.
        for (int k = int(word1.size()); k >= 1; --k)
            Lesson(QStringLiteral(
                       "INSERT INTO basic_data (topicno, recordno, orderno, word1, word2, word3) "
                       "VALUES (%1, %2, %3, %4, %5, 'x')")
                       .arg(topic)
                       .arg(record)
                       .arg(k)
                       .arg(plat::Quote(word1[k - 1]),
                            plat::Quote(word2.value(k - 1, QStringLiteral("old")))));
    }
    // Opens the file for each read and returns the field of the first row, or "(none)" when the
    // query finds no row, so a missing row and an empty field give different results.
    QString Scalar(const QString& file, const QString& query, const QString& field) {
        plat::Database db = plat::Database::Open(file);
        plat::Recordset rs = db.OpenRecordset(query);
        const QString s = rs.Eof() ? QStringLiteral("(none)") : rs.Text(field);
        rs.Close();
        db.Close();
        return s;
    }
    // Any name not matched above, including a misspelt one, opens frmLesson3_2.
    LessonDrillPage* Show(const QString& form) {
        if (form == QLatin1String("frmLesson10")) return harness::ShowForm<frmLesson10>();
        if (form == QLatin1String("frmLesson9")) return harness::ShowForm<frmLesson9>();
        if (form == QLatin1String("frmLesson8")) return harness::ShowForm<frmLesson8>();
        if (form == QLatin1String("frmLesson2")) return harness::ShowForm<frmLesson2>();
        if (form == QLatin1String("frmLesson2_2")) return harness::ShowForm<frmLesson2_2>();
        return harness::ShowForm<frmLesson3_2>();
    }
};

// n distinct words "a1", "a2", ...
QStringList Words(int n, const QString& stem = QStringLiteral("a")) {
    // Words(3) gives "a1", "a2", "a3"; Words(2, "b") gives "b1", "b2"; an n of zero or less gives
    // an empty list.
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << stem + QString::number(i);
    return l;
}

// Each case shows its record and checks the study view, then types the list back from the last box
// down with mixed case and padding, and expects a pass that locks every box.
TEST_F(RecallDrillTest, TheListTypedBackInAnyBoxesPasses) {
    struct Case {
        const char* form;
        int topic, record;
        QStringList words;
    };
    // frmLesson9 has 45 boxes, so Words(44) plus "isn't" fills it exactly, while record 61's
    // thirty words leave fifteen boxes over.
    const Case cases[] = {
        {"frmLesson10", 9, 67, kAdverbs},
        {"frmLesson9", 8, 60, Words(44) << QStringLiteral("isn't")},
        // A shorter list: the words may stand in the boxes past it.
        {"frmLesson9", 8, 61, Words(30, QStringLiteral("b"))},
    };
    for (const Case& c : cases) {
        // The trace joins the form name and the record, as in "frmLesson960", so a failure names
        // its case.
        SCOPED_TRACE(c.form + std::to_string(c.record));
        // Cleared for each case so PassSounds counts only this case's passes: 1 after the first
        // check and 2 after the second.
        Seen().sounds.clear();
        Record(c.topic, c.record, c.words);
        LessonDrillPage* page = Show(QLatin1String(c.form));
        ASSERT_NE(page, nullptr);
        // This is the page's box count, not the list length: record 61's thirty words go into
        // boxes 44 down to 15, and boxes 0 to 14 stay empty.
        const int boxes = int(page->txtWord.size());
        EXPECT_EQ(page->txtStory->Text(), QStringLiteral("tips of %1").arg(c.record));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page->lblTopic3[std::size_t(i)]->Caption(),
                      QStringLiteral("rule %1").arg(i + 1));
        // The study view is the list; each word is made its own answer.
        for (int i = 0; i < c.words.size(); ++i)
            EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), c.words[i]);
        // Record wrote word2 "old" and word3 "x" on each row. Finding no row where word2 differs
        // from word1 or word3 is non-empty shows that every row of the record was rewritten when
        // the page was shown.
        EXPECT_EQ(Scalar(inst->program() + QStringLiteral("/parlo.mdb"),
                         QStringLiteral("Select * from basic_data where recordno=%1 and "
                                        "(word2 <> word1 or word3 <> '')")
                             .arg(c.record),
                         QStringLiteral("word1")),
                  QStringLiteral("(none)"));
        EXPECT_TRUE(page->picNext->isVisible());
        EXPECT_TRUE(page->picPre->isVisible());

        // Begin must empty every box, including the boxes past the list, and focus box 0.
        Click(page->picBegin);
        for (plat::TextBox* t : page->txtWord)
            EXPECT_EQ(t->Text(), QString());
        EXPECT_EQ(Focused(*page), 0);
        // From the last box backwards, with stray capitals and blanks.
        for (int i = 0; i < c.words.size(); ++i) {
            const QString w = c.words[i];
            page->txtWord[std::size_t(boxes - 1 - i)]->SetText(
                i % 3 == 0 ? QStringLiteral("  ") + w.toUpper() + QStringLiteral(" ")
                           : w.toLower());
        }
        // Cleared so this check's message is the only one counted.
        Seen().boxes.clear();
        Click(page->picQuiz);
        EXPECT_EQ(S4(c.record), QStringLiteral("100"));
        EXPECT_EQ(PassSounds(), 1);
        ASSERT_EQ(Seen().boxes.size(), 1u);
        EXPECT_TRUE(
            Seen().boxes[0].text.startsWith(QStringLiteral("Good Job!  Lesson Completed!")));
        // A pass locks each box but leaves picQuiz shown and Begin hidden, and a second check
        // passes again with a second sound.
        for (plat::TextBox* t : page->txtWord)
            EXPECT_TRUE(t->Locked());
        // Answer stays, and checks (and saves) again.
        EXPECT_TRUE(page->picQuiz->isVisible());
        EXPECT_FALSE(page->picBegin->isVisible());
        Click(page->picQuiz);
        EXPECT_EQ(PassSounds(), 2);
        CloseAll();
    }
}

// The failed check must rewrite the list in its own order and mark only the missing words. The
// retry then walks those words box by box until a second check passes.
TEST_F(RecallDrillTest, AFailureRedrawsTheListWithExactlyTheMissingWordsRed) {
    Record(9, 67, kAdverbs);
    auto* page = harness::ShowForm<frmLesson10>();
    ASSERT_NE(page, nullptr);
    Click(page->picBegin);
    // Missing: "hard" (typed twice as "fast"), "o'clock" (a stray quote), "never" (left out).
    QStringList typed = kAdverbs;
    // After reversing, box j holds kAdverbs[15 - j]. Replacing "hard" with "fast" leaves "fast"
    // twice and "hard" never, "o'clock" gains a trailing quote, and "never" becomes empty in box
    // 0.
    std::reverse(typed.begin(), typed.end());
    typed.replaceInStrings(QStringLiteral("hard"), QStringLiteral("fast"));
    typed.replaceInStrings(QStringLiteral("o'clock"), QStringLiteral("o'clock'"));
    typed.replaceInStrings(QStringLiteral("never"), QString());
    for (int i = 0; i < 16; ++i)
        page->txtWord[std::size_t(i)]->SetText(typed[i]);
    Seen().boxes.clear();
    Click(page->picQuiz);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_TRUE(Seen().boxes[0].text.startsWith(QStringLiteral("틀린 단어들이 있습니다.  정답을")));
    EXPECT_EQ(S4(67), QStringLiteral("(none)"));
    // A failure brings Begin back and hides Quiz and the answer label.
    EXPECT_TRUE(page->picBegin->isVisible());
    EXPECT_FALSE(page->picQuiz->isVisible());
    EXPECT_FALSE(page->lblAnswer->isVisible());
    // These are the kAdverbs positions of "hard", "o'clock" and "never": the red marks follow the
    // list's order, not the boxes the words were typed in.
    const std::vector<int> missing = {9, 12, 15};
    const auto isMissing = [&](int i) {
        return std::find(missing.begin(), missing.end(), i) != missing.end();
    };
    // Each box shows its list word again; missing ones are red and left unlocked for typing, the
    // rest black and locked.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const plat::TextBox* t = page->txtWord[std::size_t(i)];
        EXPECT_EQ(t->Text(), kAdverbs[i]);
        EXPECT_EQ(Ink(t), isMissing(i) ? QColor(Qt::red) : QColor(Qt::black));
        EXPECT_EQ(t->Locked(), !isMissing(i));
    }

    // The retry: a first letter in each missing word's box, the first one selected.
    Click(page->picBegin);
    // Missing boxes get only their first letter and the others keep the whole word. Box 9 turns
    // black again and holds focus with its hint "h" selected, so typing "hard" replaces the hint.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(),
                  isMissing(i) ? kAdverbs[i].left(1) : kAdverbs[i])
            << i;
    EXPECT_EQ(Ink(page->txtWord[9]), QColor(Qt::black));
    EXPECT_EQ(Focused(*page), 9);
    EXPECT_EQ(page->txtWord[9]->selectedText(), QStringLiteral("h"));
    QTest::keyClicks(page->txtWord[9], QStringLiteral("hard"));
    QTest::keyClick(page->txtWord[9], Qt::Key_Return);
    // Enter passes over boxes 10 and 11 and lands on the next missing box, 12.
    EXPECT_EQ(Focused(*page), 12);
    QTest::keyClicks(page->txtWord[12], QStringLiteral("O'Clock"));
    QTest::keyClick(page->txtWord[12], Qt::Key_Return);
    // The last box: no key moves on.
    EXPECT_EQ(Focused(*page), 15);
    QTest::keyClicks(page->txtWord[15], QStringLiteral("never"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Left})
        QTest::keyClick(page->txtWord[15], key);
    EXPECT_EQ(Focused(*page), 15);
    // "O'Clock" differs in capitals from "o'clock" and still passes with the rest.
    Click(page->picQuiz);
    EXPECT_EQ(S4(67), QStringLiteral("100"));
}

// The first thirteen rows pair a base verb (word1) with its -ing form (word2); the -ing boxes are
// aligned with the base labels. Rows 14 to 28 are recall verbs, shown in boxes 13 to 27.
TEST_F(RecallDrillTest, TheProgressivePageChecksItsIngFormsInPlaceAndItsVerbsInAnyOrder) {
    const QStringList base = {"read", "play", "make", "write", "run",   "swim",  "sit",
                              "stop", "lie",  "die",  "tie",   "begin", "forget"};
    const QStringList ing = {"reading",  "playing",   "making",    "writing", "running",
                             "swimming", "sitting",   "stopping",  "lying",   "dying",
                             "tying",    "beginning", "forgetting"};
    const QStringList recall = {"like",    "love",  "hate",       "see",     "hear",
                                "smell",   "taste", "have",       "own",     "belong",
                                "possess", "know",  "understand", "believe", "don't"};
    // Five rule lines, and word2 is given only for the thirteen -ing rows, so rows 14 to 28 get
    // "old".
    Record(10, 73, base + recall, ing, 5);
    auto* page = harness::ShowForm<frmLesson8>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->lblWord.size(), 13u);
    ASSERT_EQ(page->txtWord.size(), 28u);
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(page->lblWord[std::size_t(k)]->Caption(), base[k]);
        EXPECT_EQ(page->txtWord[std::size_t(k)]->Text(), ing[k]);
        // Each -ing box sits at the same height as its base-verb label.
        EXPECT_EQ(page->txtWord[std::size_t(k)]->y(), page->lblWord[std::size_t(k)]->y());
    }
    // Row 5, "run", must keep the word2 "running" that Record wrote.
    for (int k = 13; k < 28; ++k)
        EXPECT_EQ(page->txtWord[std::size_t(k)]->Text(), recall[k - 13]);
    // Only the recall rows are their own answers.
    EXPECT_EQ(Scalar(inst->program() + QStringLiteral("/parlo.mdb"),
                     QStringLiteral("Select * from basic_data where recordno=73 and orderno=5"),
                     QStringLiteral("word2")),
              QStringLiteral("running"));

    // Begin empties the -ing boxes but gives each recall box its first letter.
    Click(page->picBegin);
    for (int k = 0; k < 28; ++k)
        EXPECT_EQ(page->txtWord[std::size_t(k)]->Text(),
                  k < 13 ? QString() : recall[k - 13].left(1))
            << k;
    // Enter on the first pass runs from the -ing part into the recall part.
    Enter(page->txtWord[12]);
    // Box 12 is the last -ing box; on the first pass, Enter goes on to box 13, the first recall
    // box.
    EXPECT_EQ(Focused(*page), 13);

    // -ing box 4 wrong, its right form in recall box 20 (whose own verb is missing); -ing box 1
    // holds box 0's form. The recall verbs otherwise in reverse order.
    for (int k = 0; k < 13; ++k)
        page->txtWord[std::size_t(k)]->SetText(ing[k]);
    // "runing" is wrong in place. "Reading" in box 1 is box 0's form, and it does not count for
    // box 1 because -ing boxes are checked in place.
    page->txtWord[4]->SetText(QStringLiteral("runing"));
    page->txtWord[1]->SetText(QStringLiteral("Reading"));
    // Box 20 is recall position 7. Reversing fifteen verbs leaves index 7 where it was, so "have"
    // is typed only there; the swap below leaves "have" missing and puts "running", which is not a
    // recall verb, in its place.
    QStringList typed = recall;
    std::reverse(typed.begin(), typed.end());
    // Box 20 would hold "have" (reversed list position 7).
    typed[7] = QStringLiteral("running");
    for (int k = 13; k < 28; ++k)
        page->txtWord[std::size_t(k)]->SetText(typed[k - 13]);
    Click(page->picQuiz);
    EXPECT_EQ(S4(73), QStringLiteral("(none)"));
    // Box 20 is red as the list position of the missing "have", not because "running" was typed
    // there.
    const std::vector<int> wrong = {1, 4, 20};
    for (int k = 0; k < 28; ++k) {
        SCOPED_TRACE(k);
        const bool isWrong = std::find(wrong.begin(), wrong.end(), k) != wrong.end();
        const plat::TextBox* t = page->txtWord[std::size_t(k)];
        // After the failure, every box shows its answer: -ing forms in place and recall verbs in
        // list order.
        EXPECT_EQ(t->Text(), k < 13 ? ing[k] : recall[k - 13]);
        EXPECT_EQ(Ink(t), isWrong ? QColor(Qt::red) : QColor(Qt::black));
        EXPECT_EQ(t->Locked(), !isWrong);
    }

    // The retry: wrong -ing boxes empty, the wrong recall box its first letter.
    Click(page->picBegin);
    // The wrong -ing boxes are emptied, unlike the wrong recall box, and focus starts at box 1,
    // the first wrong box.
    EXPECT_EQ(page->txtWord[1]->Text(), QString());
    EXPECT_EQ(page->txtWord[4]->Text(), QString());
    EXPECT_EQ(page->txtWord[20]->Text(), QStringLiteral("h"));
    EXPECT_EQ(page->txtWord[5]->Text(), ing[5]);
    EXPECT_EQ(Focused(*page), 1);
    // Correcting only the three wrong boxes is enough to pass, because the others still hold their
    // answers.
    page->txtWord[1]->SetText(QStringLiteral("playing"));
    page->txtWord[4]->SetText(QStringLiteral("running"));
    page->txtWord[20]->SetText(QStringLiteral("have"));
    Click(page->picQuiz);
    EXPECT_EQ(S4(73), QStringLiteral("100"));
}

// Every drill page of these lessons, its grid and its button column.
TEST_F(RecallDrillTest, EachPageKeepsItsBoxesApartAndClearOfItsButtons) {
    // quizTop, nextTop and preTop are the top edges of the button column at x 872; Begin and Quiz
    // share one place.
    struct Case {
        const char* form;
        int boxes, rules, quizTop, nextTop, preTop;
    };
    const Case cases[] = {
        {"frmLesson10", 16, 4, 344, 456, 560},   {"frmLesson9", 45, 4, 376, 496, 600},
        {"frmLesson8", 28, 5, 344, 456, 560},    {"frmLesson2", 28, 7, 368, 496, 600},
        {"frmLesson2_2", 23, 10, 368, 496, 600}, {"frmLesson3_2", 27, 8, 344, 456, 560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // No Record call precedes this, so the counts checked below do not depend on rows written
        // by this test.
        LessonDrillPage* page = Show(QLatin1String(c.form));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(int(page->txtWord.size()), c.boxes);
        // BoxCount must agree with the number of boxes created.
        EXPECT_EQ(page->BoxCount(), c.boxes);
        EXPECT_EQ(int(page->lblTopic3.size()), c.rules);
        EXPECT_EQ(page->picBegin->pos(), QPoint(872, c.quizTop));
        EXPECT_EQ(page->picQuiz->pos(), QPoint(872, c.quizTop));
        EXPECT_EQ(page->picNext->pos(), QPoint(872, c.nextTop));
        EXPECT_EQ(page->picPre->pos(), QPoint(872, c.preTop));
        // Boxes, rule labels and base-verb labels go into one list, so pairs of different kinds
        // are checked too.
        std::vector<QWidget*> parts(page->txtWord.begin(), page->txtWord.end());
        parts.insert(parts.end(), page->lblTopic3.begin(), page->lblTopic3.end());
        parts.insert(parts.end(), page->lblWord.begin(), page->lblWord.end());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // QRect::right() is x + width - 1, so each part must end at or before column 872,
            // where the buttons start.
            EXPECT_LE(parts[i]->geometry().right(), 872) << i;
            // Pages without a story box skip the check that each part lies below it.
            if (page->txtStory) EXPECT_GT(parts[i]->y(), page->txtStory->geometry().bottom()) << i;
            // Each part is compared with every earlier part, so each pair is checked once.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                    << i << ' ' << j;
        }
        // Closes the shown pages before the next case opens its own.
        CloseAll();
    }
}

} // namespace
