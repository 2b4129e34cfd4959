// The pronoun, number, answer-list, past tense, irregular verb and comparative drill pages:
// what each page does of its own on the shared drill engine.

#include "demo_media.h"
#include "demo_pages_media.h"
#include "drill_fixture.h"
#include "harness/harness.h"
#include "lessons/frmLesson11.h"
#include "lessons/frmLesson17.h"
#include "lessons/frmLesson18.h"
#include "lessons/frmLesson18_2.h"
#include "lessons/frmLesson24.h"
#include "lessons/frmLesson4.h"
#include "lessons/lesson_forms.h"
#include "platform/db.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QApplication>
#include <QTest>

using harness::Click;
using harness::MoveAt;
using harness::MoveOver;
using harness::Seen;

namespace {

// Puts each test on page 1 of a Lesson record with no word list. Lesson rows are written into
// parlo.mdb for the record that At chooses.
class DrillFormsTest : public drilltest::DrillTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        MakeLearnerRun();
        GrammarModule& m = Module();
        RecordContext& c = m.Rec;
        c.CurPageNo = 1;
        c.CurTitle = QStringLiteral("drill");
        c.CurKind = QStringLiteral("Lesson");
        c.CurHasWords = QStringLiteral("NO");
    }

    // parlo.mdb here is the one MakeLearnerRun built in the program folder.
    void Lesson(const QString& sql) {
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
    }
    void At(int topic, int record) {
        // Narrowed to int16 as the record context stores them; every topic and record number used
        // here fits.
        Module().Rec.CurTopicNo = std::int16_t(topic);
        Module().Rec.CurRecordNo = std::int16_t(record);
    }
    // The shown record's explanation, rule lines "rule 1".. and words: row k has word1
    // "b<k>", word2 "f<k>" and word3 "x".
    void Record(int rows, int rules) {
        // Uses the current topic and record, so At must come first. For example, Record(3, 1)
        // writes one tip, the rule line "rule 1", and rows 3, 2 and 1 with word1 b3..b1 and word2
        // f3..f1.
        const int t = Module().Rec.CurTopicNo, r = Module().Rec.CurRecordNo;
        Lesson(QStringLiteral("INSERT INTO gram_tip VALUES (%1, %2, 'tips')").arg(t).arg(r));
        for (int i = 1; i <= rules; ++i)
            Lesson(QStringLiteral("INSERT INTO gram_tip2 VALUES (%1, %2, %3, 'rule %3')")
                       .arg(t)
                       .arg(r)
                       .arg(i));
        // Written in reverse: the page must order by orderno.
        for (int k = rows; k >= 1; --k)
            Lesson(QStringLiteral(
                       "INSERT INTO basic_data (topicno, recordno, orderno, word1, word2, word3) "
                       "VALUES (%1, %2, %3, 'b%3', 'f%3', 'x')")
                       .arg(t)
                       .arg(r)
                       .arg(k));
    }
    // basic_data2's 13 base words "adj1".., written in reverse of their orderno2.
    void BaseWords() {
        // Row k is (k, 'adjk'), so k=13 writes (13, 'adj13'). These base words become
        // frmLesson11's 13 labels.
        for (int k = 13; k >= 1; --k)
            Lesson(QStringLiteral("INSERT INTO basic_data2 VALUES (%1, 'adj%1')").arg(k));
    }

    // Maps a form name to its typed ShowForm so case tables can name pages as text. An unknown
    // name yields nullptr, which each caller asserts against.
    LessonDrillPage* ShowNamed(const QString& form) {
        if (form == QLatin1String("frmLesson4")) return harness::ShowForm<frmLesson4>();
        if (form == QLatin1String("frmLesson24")) return harness::ShowForm<frmLesson24>();
        if (form == QLatin1String("frmLesson17")) return harness::ShowForm<frmLesson17>();
        if (form == QLatin1String("frmLesson18")) return harness::ShowForm<frmLesson18>();
        if (form == QLatin1String("frmLesson18_2")) return harness::ShowForm<frmLesson18_2>();
        if (form == QLatin1String("frmLesson11")) return harness::ShowForm<frmLesson11>();
        return nullptr;
    }
    static void TypeAndEnter(const QString& text) {
        // Types into whatever holds focus, so each call also relies on the page having moved focus
        // to the expected box.
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The background (Base) color, as opposed to Ink's text color.
    static QColor Back(const plat::TextBox* t) { return t->palette().color(QPalette::Base); }
    // Counts the record's basic_data rows whose word3 still reads 'x'. After a page that clears
    // word3 is shown, this is 0.
    int Word3Left(int record) {
        plat::Database db = plat::Database::Open(inst->program() + QStringLiteral("/parlo.mdb"));
        plat::Recordset rs = db.OpenRecordset(
            QStringLiteral("Select * from basic_data where recordno=%1 and word3='x'").arg(record));
        int n = 0;
        for (; !rs.Eof(); rs.MoveNext())
            ++n;
        rs.Close();
        db.Close();
        return n;
    }
};

// Where a page's word labels come from: none, word1 of each row, or the base words of basic_data2.
enum class Labels { None, Word1, BasicData2 };

// For each page: the filled study view, Begin clearing the boxes, every answer typed while Enter
// walks the focus, and Quiz saving 100 into s4 with one "Good Job!" box.
TEST_F(DrillFormsTest, EachPageIsStudiedFromItsStudyViewToItsSavedScore) {
    struct Case {
        const char* form;
        int topic, record;
        int boxes;           // laid out
        int rules;           // rule lines laid out and filled
        char answer;         // '1': word1 is asked, '2': word2
        Labels labels;
        bool passSound;
        bool clearsWord3;
    };
    const Case cases[] = {
        {"frmLesson4", 3, 28, 35, 9, '1', Labels::None, true, true},
        {"frmLesson24", 7, 55, 54, 0, '2', Labels::Word1, true, true},
        {"frmLesson17", 13, 90, 30, 3, '2', Labels::Word1, true, true},
        {"frmLesson18", 21, 183, 12, 4, '2', Labels::Word1, false, true},
        {"frmLesson18_2", 21, 184, 16, 0, '2', Labels::Word1, false, true},
        // Two boxes per base word; the boxes show word2, the column the check expects.
        {"frmLesson11", 15, 115, 26, 6, '2', Labels::BasicData2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // PassSounds counts over the whole record, so earlier cases' plays are dropped first.
        Seen().sounds.clear();
        At(c.topic, c.record);
        // Each case has its own topic and record, so rows written for earlier cases stay out of
        // this page.
        Record(c.boxes, c.rules);
        if (c.labels == Labels::BasicData2) BaseWords();
        LessonDrillPage* page = ShowNamed(QLatin1String(c.form));
        ASSERT_NE(page, nullptr);

        ASSERT_EQ(int(page->txtWord.size()), c.boxes);
        EXPECT_EQ(page->BoxCount(), c.boxes);
        // Expected text of box i. With answer '2', box 0 is f1 and box 34 is f35, following
        // Record's rows in orderno order.
        const auto answer = [&](int i) {
            return QStringLiteral("%1%2").arg(c.answer == '1' ? 'b' : 'f').arg(i + 1);
        };
        for (int i = 0; i < c.boxes; ++i) {
            SCOPED_TRACE(i);
            // The study view shows every answer in orderno order, although Record wrote the rows
            // in reverse.
            EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), answer(i));
            if (c.labels == Labels::Word1)
                EXPECT_EQ(page->lblWord[std::size_t(i)]->Caption(), QStringLiteral("b%1").arg(i + 1));
        }
        if (c.labels == Labels::None) EXPECT_TRUE(page->lblWord.empty());
        if (c.labels == Labels::BasicData2) {
            ASSERT_EQ(page->lblWord.size(), 13u);
            for (int k = 0; k < 13; ++k)
                EXPECT_EQ(page->lblWord[std::size_t(k)]->Caption(), QStringLiteral("adj%1").arg(k + 1));
        }
        ASSERT_EQ(int(page->lblTopic3.size()), c.rules);
        for (int i = 0; i < c.rules; ++i)
            EXPECT_EQ(page->lblTopic3[std::size_t(i)]->Caption(), QStringLiteral("rule %1").arg(i + 1));
        // frmLesson11 leaves all 26 'x' values in place; each other page leaves none.
        EXPECT_EQ(Word3Left(c.record), c.clearsWord3 ? 0 : c.boxes);

        // From memory, box after box along the page's own grid.
        Click(page->picBegin);
        for (plat::TextBox* t : page->txtWord)
            EXPECT_EQ(t->Text(), QString());
        for (int i = 0; i < c.boxes; ++i) {
            ASSERT_EQ(Focused(*page), i);
            // Box 2 gets a leading space and upper case, for example " B3" or " F3". The score
            // still reaches 100 only if the check accepts that as right.
            TypeAndEnter(i == 2 ? QStringLiteral(" ") + answer(i).toUpper() : answer(i));
        }
        // Enter in the last box leaves focus there.
        EXPECT_EQ(Focused(*page), c.boxes - 1);
        // Cleared so the one box counted next is the one Quiz raised.
        Seen().boxes.clear();
        Click(page->picQuiz);
        EXPECT_EQ(S4(c.record), QStringLiteral("100"));
        // Only frmLesson18 and frmLesson18_2 pass without the pass sound.
        EXPECT_EQ(PassSounds(), c.passSound ? 1 : 0);
        ASSERT_EQ(Seen().boxes.size(), 1u);
        EXPECT_TRUE(Seen().boxes[0].text.startsWith(QStringLiteral("Good Job!")));
        EXPECT_TRUE(page->picNext->isVisible());
        // Unloads this page before the next case shows another.
        CloseAll();
    }
}

// Every box is filled right except one, which gets the other column of its row. Quiz then saves no
// score and replaces that box's text with the right answer in red.
TEST_F(DrillFormsTest, TheCheckJudgesTheColumnThePageAsksAndShowsItInRed) {
    struct Case {
        const char* form;
        int topic, record, boxes;
        int wrongBox;
        QString typedThere; // the other column of the row: wrong on this page
        QString shownInRed;
    };
    // frmLesson4 asks word1, so f9 in box 8 is wrong and b9 is shown. frmLesson11 and frmLesson24
    // ask word2, so b8 and b27 are wrong there.
    const Case cases[] = {
        {"frmLesson4", 3, 28, 35, 8, QStringLiteral("f9"), QStringLiteral("b9")},
        {"frmLesson11", 15, 115, 26, 7, QStringLiteral("b8"), QStringLiteral("f8")},
        {"frmLesson24", 7, 55, 54, 26, QStringLiteral("b27"), QStringLiteral("f27")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        At(c.topic, c.record);
        Record(c.boxes, 0);
        LessonDrillPage* page = ShowNamed(QLatin1String(c.form));
        ASSERT_NE(page, nullptr);
        Click(page->picBegin);
        // Every other box right.
        for (int i = 0; i < c.boxes; ++i)
            page->txtWord[std::size_t(i)]->SetText(
                i == c.wrongBox ? c.typedThere
                                : QStringLiteral("%1%2").arg(c.shownInRed.at(0)).arg(i + 1));
        Click(page->picQuiz);
        // A failed check writes no score row at all, so ScoreOf reports (none).
        EXPECT_EQ(S4(c.record), QStringLiteral("(none)"));
        plat::TextBox* wrong = page->txtWord[std::size_t(c.wrongBox)];
        EXPECT_EQ(wrong->Text(), c.shownInRed);
        EXPECT_EQ(Ink(wrong), QColor(Qt::red));
        // The wrong box stays unlocked, so the retry can type into it.
        EXPECT_FALSE(wrong->Locked());
        // The retry asks that box alone.
        Click(page->picBegin);
        EXPECT_EQ(wrong->Text(), QString());
        EXPECT_EQ(Focused(*page), c.wrongBox);
        CloseAll();
    }
}

TEST_F(DrillFormsTest, ThePronounTableMovesOnWithoutSelectingOnTheFirstPass) {
    At(3, 28);
    Record(35, 9);
    auto* page = harness::ShowForm<frmLesson4>();
    ASSERT_NE(page, nullptr);
    // Each box stands under its case heading; block 5 (it) has no possessive pronoun.
    ASSERT_EQ(page->Label1.size(), 35u);
    // Column headings, indexed by the column computed for each box below.
    const QStringList cases = {"주격", "소유격", "목적격", "소유대명사"};
    for (std::size_t i = 0; i < 35; ++i) {
        // Boxes 0 to 15 run four to a row, 16 to 18 form a three-box block, and from 19 the
        // four-column pattern starts again. For example, i=17 gives column 1 and i=22 gives
        // (22-19)%4 = 3.
        const int column = i < 16 ? int(i % 4) : i < 19 ? int(i - 16) : int((i - 19) % 4);
        EXPECT_EQ(page->Label1[i]->Caption(), cases[column]) << i;
        EXPECT_EQ(page->Label1[i]->x(), page->txtWord[i]->x());
        EXPECT_LT(page->Label1[i]->y(), page->txtWord[i]->y());
    }
    EXPECT_EQ(page->lblAnswer->Caption(), QStringLiteral("Quiz"));

    Click(page->picBegin);
    // Box 8 is prefilled, so moving into it would show whether the page selects its text.
    page->txtWord[8]->SetText(QStringLiteral("he"));
    page->txtWord[7]->SetFocus();
    QTest::keyClick(page->txtWord[7], Qt::Key_Return);
    EXPECT_EQ(Focused(*page), 8);
    // A forward Enter does not select the next box's text.
    EXPECT_FALSE(page->txtWord[8]->hasSelectedText());
    // Back up selects, as on every page.
    QTest::keyClick(page->txtWord[8], Qt::Key_Up);
    EXPECT_EQ(Focused(*page), 7);
    page->txtWord[7]->SetText(QStringLiteral("yours"));
    QTest::keyClick(page->txtWord[7], Qt::Key_Down); // not a walking key
    // Enter then Up brings focus back to box 7 with its typed text selected.
    QTest::keyClick(page->txtWord[7], Qt::Key_Return);
    QTest::keyClick(page->txtWord[8], Qt::Key_Up);
    EXPECT_EQ(page->txtWord[7]->selectedText(), QStringLiteral("yours"));
    // Nothing moves from the last box.
    page->txtWord[34]->SetFocus();
    // Enter, Up, PageUp and Left in box 34 all leave focus there.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Left})
        QTest::keyClick(page->txtWord[34], key);
    EXPECT_EQ(Focused(*page), 34);
}

TEST_F(DrillFormsTest, TheIrregularVerbPageHasOnePairPerRow) {
    for (const int rows : {5, 1}) {
        SCOPED_TRACE(rows);
        // Record 189 for five rows and 185 for one.
        At(21, std::int16_t(184 + rows)); // a record of its own per case
        Record(rows, 2);
        auto* page = harness::ShowForm<frmLesson18_2>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->BoxCount(), rows);
        // The page lays out 16 pairs and shows only as many as there are rows.
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(page->txtWord[std::size_t(i)]->isVisible(), i < rows);
            EXPECT_EQ(page->lblWord[std::size_t(i)]->isVisible(), i < rows);
        }
        // Pair 4 stands alone, left, in the third row.
        if (rows == 5) {
            EXPECT_EQ(page->txtWord[4]->x(), page->txtWord[0]->x());
            EXPECT_GT(page->txtWord[4]->y(), page->txtWord[2]->y());
        }
        Click(page->picBegin);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(page->txtWord[std::size_t(i)]->Text().isEmpty(), i < rows) << i;
        EXPECT_EQ(Focused(*page), 0);
        for (int i = 0; i < rows; ++i)
            TypeAndEnter(QStringLiteral("f%1").arg(i + 1));
        // Enter in the last pair shown stays there.
        EXPECT_EQ(Focused(*page), rows - 1);
        Click(page->picQuiz);
        EXPECT_EQ(S4(184 + rows), QStringLiteral("100"));
        // This page plays no pass sound.
        EXPECT_EQ(PassSounds(), 0);
        CloseAll();
    }
}

TEST_F(DrillFormsTest, TheComparativePageWalksTwoBoxesPerBaseWord) {
    At(15, 115);
    Record(26, 6);
    BaseWords();
    auto* page = harness::ShowForm<frmLesson11>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblAnswer->Caption(), QStringLiteral("Anaswer"));
    // Begin keeps its layout place, eight pixels above Answer.
    EXPECT_EQ(page->picBegin->pos(), QPoint(872, 336));
    EXPECT_EQ(page->picQuiz->pos(), QPoint(872, 344));
    // Row k holds base-word label k with boxes 2k and 2k+1 on one line, left to right. For
    // example, k=3 pairs label 3 with boxes 6 and 7.
    for (std::size_t k = 0; k < 13; ++k) {
        EXPECT_EQ(page->txtWord[2 * k]->y(), page->lblWord[k]->y());
        EXPECT_EQ(page->txtWord[2 * k + 1]->y(), page->lblWord[k]->y());
        EXPECT_LT(page->lblWord[k]->x(), page->txtWord[2 * k]->x());
        EXPECT_LT(page->txtWord[2 * k]->x(), page->txtWord[2 * k + 1]->x());
    }
    // The two boxes of a row have different backgrounds.
    EXPECT_NE(Back(page->txtWord[0]), Back(page->txtWord[1]));
    Click(page->picBegin);
    struct Step {
        int from, to;
    };
    // Enter walks 0 to 1 to 2 and 3 to 4 one box at a time, and stays on 25, the last box.
    for (const Step& s : {Step{0, 1}, Step{1, 2}, Step{3, 4}, Step{25, 25}}) {
        page->txtWord[std::size_t(s.from)]->SetFocus();
        QTest::keyClick(page->txtWord[std::size_t(s.from)], Qt::Key_Return);
        EXPECT_EQ(Focused(*page), s.to) << s.from;
    }
    // Box 1 (right column of the first row) sits beside box 0's base word, box 2 to the right.
    EXPECT_EQ(page->txtWord[2]->y(), page->txtWord[1]->y());
    // Box 4 starts the row below box 3.
    EXPECT_GT(page->txtWord[4]->y(), page->txtWord[3]->y());
}

TEST_F(DrillFormsTest, TheAnswerListWritesIntoTheMarkedBox) {
    At(13, 90);
    Lesson(QStringLiteral("INSERT INTO gram_tip VALUES (13, 90, 'tips')"));
    // Five meanings and their answers; the loop below adds a sixth row.
    const QStringList meaning = {"~안에", "~위에", "오후에", "(시각) ~에", "~의 맞은편에"};
    const QStringList answer = {"in", "on", "in the afternoon", "at", "across from"};
    // "on" twice: the list keeps both.
    for (int k = 0; k < 6; ++k)
        Lesson(QStringLiteral(
                   "INSERT INTO basic_data (topicno, recordno, orderno, word1, word2) "
                   "VALUES (13, 90, %1, %2, %3)")
                   .arg(k + 1)
                   .arg(plat::Quote(k < 5 ? meaning[k] : QStringLiteral("(요일) ~에")),
                        plat::Quote(k < 5 ? answer[k] : QStringLiteral("On"))));
    auto* page = harness::ShowForm<frmLesson17>();
    ASSERT_NE(page, nullptr);
    // The list stays hidden until Begin.
    EXPECT_FALSE(page->ComBo1->isVisible());
    QStringList listed;
    for (int i = 0; i < page->ComBo1->count(); ++i)
        listed << page->ComBo1->itemText(i);
    // Six entries for six rows, listed in the order shown rather than row order, with 'on' and
    // 'On' kept apart.
    EXPECT_EQ(listed, QStringList({"across from", "at", "in", "in the afternoon", "on", "On"}));

    // Picks an entry as a user would: sets the index, emits activated, then lets events run so the
    // page writes the entry into its marked box.
    const auto choose = [&](const QString& entry) {
        const int at = page->ComBo1->findText(entry);
        ASSERT_GE(at, 0);
        page->ComBo1->setCurrentIndex(at);
        emit page->ComBo1->activated(at);
        harness::Pump(5);
    };
    Click(page->picBegin);
    EXPECT_TRUE(page->ComBo1->isVisible());
    EXPECT_TRUE(page->lblTitle->isVisible());
    // No box clicked yet: the list writes into box 0.
    choose(QStringLiteral("in"));
    EXPECT_EQ(page->txtWord[0]->Text(), QStringLiteral("in"));

    Click(page->txtWord[2]);
    // Clicking a box gives it a red background and makes it the list's target.
    EXPECT_EQ(Back(page->txtWord[2]), QColor(Qt::red));
    EXPECT_EQ(page->selectedBox, 2);
    Click(page->txtWord[1]);
    // Clicking another box moves the target and returns box 2 to white.
    EXPECT_EQ(Back(page->txtWord[2]), QColor(Qt::white));
    choose(QStringLiteral("on"));
    Click(page->txtWord[2]);
    choose(QStringLiteral("at")); // wrong for box 2
    for (const int i : {3, 4, 5}) {
        Click(page->txtWord[std::size_t(i)]);
        // answer.value(5, "on") falls back to "on" because answer has five items, so box 5 gets
        // lowercase "on" for its "On" row.
        choose(answer.value(i, QStringLiteral("on")));
    }
    Click(page->picQuiz);
    EXPECT_EQ(S4(90), QStringLiteral("(none)"));
    EXPECT_EQ(Ink(page->txtWord[2]), QColor(Qt::red));
    // The wrong box now shows row 3's right answer, "in the afternoon", in red.
    EXPECT_EQ(page->txtWord[2]->Text(), QStringLiteral("in the afternoon"));

    // Begin takes the red mark away but keeps the box the list writes into, and the list
    // writes into a box that the check locked.
    Click(page->picBegin);
    EXPECT_EQ(Back(page->txtWord[5]), QColor(Qt::white));
    // The target stays on box 5, the last box clicked before Quiz.
    EXPECT_EQ(page->selectedBox, 5);
    Click(page->txtWord[2]);
    choose(QStringLiteral("in the afternoon"));
    Click(page->txtWord[0]);
    ASSERT_TRUE(page->txtWord[0]->Locked());
    // Box 0 was right and locked by the check, yet the list overwrites it with "at", which is
    // wrong for row 1.
    choose(QStringLiteral("at"));
    EXPECT_EQ(page->txtWord[0]->Text(), QStringLiteral("at"));
    Click(page->picQuiz);
    // One wrong box is enough to keep the score from being saved.
    EXPECT_EQ(S4(90), QStringLiteral("(none)"));
    Click(page->picBegin);
    Click(page->txtWord[0]);
    choose(QStringLiteral("in"));
    Click(page->picQuiz);
    // Once box 0 reads "in", the check passes, which also shows that box 5's lowercase "on" was
    // accepted for "On".
    EXPECT_EQ(S4(90), QStringLiteral("100"));
}

TEST_F(DrillFormsTest, ATeachersBeginFillsEveryAnswerAndPasses) {
    // With TeacherSetting set to "Teacher", Begin fills each box with its word2 answer instead of
    // clearing it, so Quiz passes with nothing typed.
    Module().TeacherSetting = QStringLiteral("Teacher");
    At(13, 90);
    Record(30, 3);
    auto* page = harness::ShowForm<frmLesson17>();
    ASSERT_NE(page, nullptr);
    Click(page->picBegin);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), QStringLiteral("f%1").arg(i + 1));
    Click(page->picQuiz);
    EXPECT_EQ(S4(90), QStringLiteral("100"));
}

TEST_F(DrillFormsTest, TheInstructionLinesHoldTheirWholeLayoutArea) {
    // Each line's place in twips; a move anywhere over it, past its text too, is a move over
    // the label and not over the bare form, so a lit button stays lit.
    struct Case {
        const char* form;
        int left, top, width;
    } cases[] = {
        {"frmLesson4", 720, 3600, 12975},  {"frmLesson24", 720, 3240, 12975},
        {"frmLesson17", 720, 3600, 8775},  {"frmLesson17", 720, 3960, 8535},
        {"frmLesson18", 720, 3720, 12975}, {"frmLesson18_2", 840, 1560, 12975},
        {"frmLesson11", 720, 4800, 12975},
    };
    // One record serves every form, since only the layout is checked.
    At(1, 40);
    Record(3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        LessonDrillPage* page = ShowNamed(QLatin1String(c.form));
        ASSERT_NE(page, nullptr);
        // A move onto a bare spot of the form, then over picNext, lights the button: its picture
        // becomes next2.jpg.
        MoveAt(page, QPoint(2, 700));
        MoveOver(page->picNext);
        ASSERT_TRUE(page->picNext->PictureName().endsWith(QStringLiteral("next2.jpg")));
        // Twips converted to pixels with plat::Px; each line is 255 twips high.
        const QRect area(plat::Px(c.left), plat::Px(c.top), plat::Px(c.width), plat::Px(255));
        // Points just inside both ends of the line, the far one past its text, must leave the
        // button lit.
        for (const QPoint at : {area.topLeft() + QPoint(2, 2), area.bottomRight() - QPoint(4, 2)})
            MoveAt(page, at);
        EXPECT_TRUE(page->picNext->PictureName().endsWith(QStringLiteral("next2.jpg")));
        CloseAll();
    }
}

TEST_F(DrillFormsTest, RoutingShowsEachPageByItsName) {
    // Registers the lesson forms so that ShowPageForm can find each one by CurUseForm.
    RegisterLessonForms();
    struct Case {
        const char* form;
        int topic, record;
    };
    for (const Case& c : {Case{"frmLesson4", 3, 28}, Case{"frmLesson24", 7, 55},
                          Case{"frmLesson17", 13, 90}, Case{"frmLesson18", 21, 183},
                          Case{"frmLesson18_2", 21, 184}, Case{"frmLesson11", 15, 115}}) {
        SCOPED_TRACE(c.form);
        Module().Rec.CurUseForm = QLatin1String(c.form);
        At(c.topic, c.record);
        // Cleared so that the last name shown belongs to this case.
        Seen().forms.clear();
        ShowPageForm();
        // The hand-over is deferred, so the form appears only once events run.
        harness::Pump(30);
        ASSERT_FALSE(harness::FormsShown().isEmpty());
        EXPECT_EQ(harness::FormsShown().last(), QLatin1String(c.form));
        CloseAll();
    }
}

} // namespace
