/*
 * Tests the third-person verb drill page frmLesson7 from start to finish. SetUp points the
 * module's record context at topic 6, record 48, and Record() writes that record's tip, rule and
 * word rows into parlo.mdb. Each test then shows the form through the harness, clicks the Begin
 * and Answer images, types into boxes and checks text, lock state, ink, focus, message boxes,
 * sounds and the saved result. Other tests compare Enter movement and layout between frmLesson and
 * frmLesson7, and check that routing by CurUseForm shows each page. Message boxes and sounds are
 * recorded in Seen() and build up across clicks, so tests clear those lists before the action they
 * check.
 */
#include "demo_media.h"
#include "demo_pages_media.h"
#include "drill_fixture.h"
#include "harness/harness.h"
#include "lessons/frmLesson.h"
#include "lessons/frmLesson7.h"
#include "lessons/lesson_forms.h"
#include "platform/db.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

using harness::Click;
using harness::MoveOver;
using harness::Seen;

namespace {

// Record() writes this text into gram_tip through plat::Quote, and the first test compares it
// character for character with txtStory after the page loads.
const QString kTips = QStringLiteral("주어가 3인칭 단수이면 동사 뒤에 -s나 -es를 붙입니다.");

// The third-person forms of record 48 (topic 6), in box order.
const QStringList kBase = {"like",  "eat",   "read", "walk",  "play", "say", "buy",
                           "study", "cry",   "fly",  "try",   "pass", "fix", "mix",
                           "watch", "teach", "wash", "brush", "have", "do",  "go"};
// Runs parallel to kBase: entry i is the answer expected in box i and goes into word2 of row i+1.
// Both lists have 21 entries, one per frmLesson7 box, so passing them whole fills every box, while
// mid(0, 19) leaves the last two boxes without rows.
const QStringList kThird = {"likes",   "eats",    "reads",  "walks",   "plays",  "says",  "buys",
                            "studies", "cries",   "flies",  "tries",   "passes", "fixes", "mixes",
                            "watches", "teaches", "washes", "brushes", "has",    "does",  "goes"};

// Fixture for frmLesson7 on record 48. Each test seeds the lesson database with Record() or
// Lesson() before calling ShowForm, because the page reads those rows when it loads.
class DrillPageTest : public drilltest::DrillTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        MakeLearnerRun();
        // The page under test reads this shared context, so these values decide which rows it
        // loads and which form routing picks.
        GrammarModule& m = Module();
        RecordContext& c = m.Rec;
        c.CurRecordNo = 48;
        c.CurTopicNo = 6;
        c.CurPageNo = 1;
        c.CurTitle = QStringLiteral("3인칭 단수 현재형 1");
        c.CurKind = QStringLiteral("Lesson");
        c.CurUseForm = QStringLiteral("frmLesson7");
        // With NO the page hides picPre but keeps Label2, as the first test checks; the layout
        // test sets YES so that picPre can be placed and seen.
        c.CurHasWords = QStringLiteral("NO");
    }

    void Lesson(const QString& sql) {
        // Runs one SQL statement against parlo.mdb in the program folder, the same file the first
        // test reopens to see what loading left behind.
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
    }
    // The record's explanation, rule lines and words, as the loader leaves them.
    void Record(int topic, int record, const QStringList& base, const QStringList& answers,
                int rules) {
        // Writes one gram_tip row holding kTips, then `rules` rule rows, then one basic_data row
        // per word, all under the given topic and record.
        Lesson(QStringLiteral("INSERT INTO gram_tip VALUES (%1, %2, %3)")
                   .arg(topic)
                   .arg(record)
                   .arg(plat::Quote(kTips)));
        // QString::arg replaces every %3, so rule row i gets i+1 both as its number and in its
        // caption: for i = 1 the row is (topic, record, 2, 'rule 2').
        for (int i = 0; i < rules; ++i)
            Lesson(QStringLiteral("INSERT INTO gram_tip2 VALUES (%1, %2, %3, 'rule %3')")
                       .arg(topic)
                       .arg(record)
                       .arg(i + 1));
        // orderno counts from 1 in list order. word1 is the base form shown on the label and word2
        // the answer, and word3 is set to 'x' so that the first test can show that loading clears
        // it.
        for (int i = 0; i < base.size(); ++i)
            Lesson(QStringLiteral(
                       "INSERT INTO basic_data (topicno, recordno, orderno, word1, word2, word3) "
                       "VALUES (%1, %2, %3, %4, %5, 'x')")
                       .arg(topic)
                       .arg(record)
                       .arg(i + 1)
                       .arg(plat::Quote(base[i]), plat::Quote(answers[i])));
    }

    // Types into the focused box and presses Enter, as a learner walks the grid.
    static void TypeAndEnter(const QString& text) {
        // Types into whatever box the page has focused, so the text reaches the intended box only
        // if the page's Enter handling moved focus there; the walking test asserts the focus
        // before each call.
        QWidget* box = QApplication::focusWidget();
        // A fatal gtest assertion inside a helper returns only from the helper, so the caller
        // keeps running, but the test is still marked failed.
        ASSERT_NE(box, nullptr);
        Type(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Latin letters as keys; Hangul as the input method commits it.
    static void Type(QWidget* box, const QString& text) {
        // ASCII characters go through real key clicks, so the box sees key events. Every other
        // character becomes one input-method commit, which inserts text without any key event.
        for (const QChar ch : text) {
            if (ch.unicode() < 128) {
                QTest::keyClicks(box, QString(ch));
            } else {
                QInputMethodEvent e;
                e.setCommitString(QString(ch));
                QApplication::sendEvent(box, &e);
            }
        }
    }
    // Here the pass sound counts only as played without waiting for it.
    int PassSounds() {
        // Counts each recorded sound whose path ends in contestbegin.wav, in any case, and that
        // was played with wait false. The list keeps growing across clicks until a test clears it.
        int n = 0;
        for (const harness::PlayedSound& s : Seen().sounds)
            if (s.path.endsWith(QStringLiteral("contestbegin.wav"), Qt::CaseInsensitive) && !s.wait)
                ++n;
        return n;
    }
};

TEST_F(DrillPageTest, LoadShowsTheStudyViewAndBeginEmptiesEveryBox) {
    // 19 words and six rule lines: boxes 19 and 20 keep their layout texts.
    Record(6, 48, kBase.mid(0, 19), kThird.mid(0, 19), 6);
    auto* page = harness::ShowForm<frmLesson7>();
    ASSERT_NE(page, nullptr);
    // Before Begin the study view shows each answer already filled into its box, next to its base
    // form.
    EXPECT_EQ(page->txtStory->Text(), kTips);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(page->lblTopic3[std::size_t(i)]->Caption(), QStringLiteral("rule %1").arg(i + 1));
    EXPECT_FALSE(page->lblTopic3[5]->isVisible());
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(page->lblWord[std::size_t(i)]->Caption(), kBase[i]);
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), kThird[i]);
        EXPECT_FALSE(page->txtWord[std::size_t(i)]->Locked());
    }
    EXPECT_EQ(page->txtWord[19]->Text(), QStringLiteral("houses"));
    EXPECT_EQ(page->lblWord[20]->Caption(), QStringLiteral("house"));
    // Before Begin only Begin and Next are offered; Answer (picQuiz) and lblAnswer appear once
    // Begin has been clicked.
    EXPECT_TRUE(page->picBegin->isVisible());
    EXPECT_FALSE(page->picQuiz->isVisible());
    EXPECT_FALSE(page->lblAnswer->isVisible());
    EXPECT_TRUE(page->picNext->isVisible());
    // A record without words: no way to the vocabulary, yet its caption stays.
    EXPECT_FALSE(page->picPre->isVisible());
    EXPECT_TRUE(page->Label2->isVisible());
    // The page sets the module's score column when it loads; the given-word page expects the same
    // value.
    EXPECT_EQ(Module().ScoreColumn, 4);
    // The loader clears word3 of the record's rows.
    {
        // The file is opened apart from the page so the stored rows can be read directly. An empty
        // result, with Eof at once, means no basic_data row still holds the 'x' that Record()
        // wrote.
        plat::Database db = plat::Database::Open(inst->program() + QStringLiteral("/parlo.mdb"));
        plat::Recordset rs =
            db.OpenRecordset(QStringLiteral("Select * from basic_data where word3='x'"));
        EXPECT_TRUE(rs.Eof());
    }

    // Begin clears all 21 boxes, including boxes 19 and 20 that still held layout text, and moves
    // focus to box 0.
    Click(page->picBegin);
    for (plat::TextBox* t : page->txtWord)
        EXPECT_EQ(t->Text(), QString());
    EXPECT_EQ(Focused(*page), 0);
    EXPECT_FALSE(page->picBegin->isVisible());
    EXPECT_TRUE(page->picQuiz->isVisible());
    EXPECT_TRUE(page->lblAnswer->isVisible());
}

TEST_F(DrillPageTest, TypingAllRightPassesSavesAndCanBeCheckedAgain) {
    Record(6, 48, kBase, kThird, 5);
    auto* page = harness::ShowForm<frmLesson7>();
    ASSERT_NE(page, nullptr);
    Click(page->picBegin);
    // Each Enter must move focus from box i to box i+1, so the assert at the start of each turn
    // checks the walk before box i is typed into.
    for (int i = 0; i < 21; ++i) {
        ASSERT_EQ(Focused(*page), i);
        // Capitals and blanks around are no fault.
        TypeAndEnter(i == 3 ? QStringLiteral(" WALKS ") : kThird[i]);
    }
    // Enter in the last box stays there.
    EXPECT_EQ(Focused(*page), 20);
    // Typing alone saves nothing; a result is written only when Answer is clicked.
    EXPECT_EQ(S4(48), QStringLiteral("(none)"));

    // Answer stays visible after a pass, so it can be clicked again. Only the message boxes are
    // cleared between rounds, so in round 2 PassSounds counts both plays and must return 2.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Seen().boxes.clear();
        Click(page->picQuiz);
        EXPECT_EQ(S4(48), QStringLiteral("100"));
        EXPECT_EQ(PassSounds(), round);
        ASSERT_EQ(Seen().boxes.size(), 1u);
        EXPECT_EQ(Seen().boxes[0].text,
                  QStringLiteral("Good Job!  Lesson Completed!\n\n다음 레슨을 학습하려면 "
                                 "<Next>버튼을 클릭하십시오."));
        EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
        // On a pass every box locks and keeps the text as typed, including the blanks and capitals
        // in box 3.
        for (plat::TextBox* t : page->txtWord)
            EXPECT_TRUE(t->Locked());
        EXPECT_EQ(page->txtWord[3]->Text(), QStringLiteral(" WALKS "));
        EXPECT_TRUE(page->picQuiz->isVisible());
        EXPECT_FALSE(page->picBegin->isVisible());
        EXPECT_TRUE(page->picNext->isVisible());
    }
}

TEST_F(DrillPageTest, AFailureShowsTheAnswersAndARetryAsksOnlyTheWrongBoxes) {
    Record(6, 48, kBase, kThird, 5);
    auto* page = harness::ShowForm<frmLesson7>();
    ASSERT_NE(page, nullptr);
    Click(page->picBegin);
    // Wrong: 3 (an apostrophe), 7 (Hangul), 12 (left empty).
    for (int i = 0; i < 21; ++i) {
        // For box 12 an empty string makes TypeAndEnter press Enter alone, which still moves focus
        // on, so boxes 13 to 20 get their right answers.
        QString typed = kThird[i];
        if (i == 3) typed = QStringLiteral("walk's");
        if (i == 7) typed = QStringLiteral("공부하다");
        if (i == 12) typed.clear();
        TypeAndEnter(typed);
    }
    Seen().boxes.clear();
    // A failure gives one message, no pass sound and no saved result, and hands control back to
    // Begin with Answer and lblAnswer hidden.
    Click(page->picQuiz);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text,
              QStringLiteral("틀린 단어들이 있습니다.  정답을 확인한 후 <Begin>을 클릭하여 "
                             "올바른 답을 입력하십시오."));
    EXPECT_EQ(PassSounds(), 0);
    EXPECT_EQ(S4(48), QStringLiteral("(none)"));
    EXPECT_TRUE(page->picBegin->isVisible());
    EXPECT_FALSE(page->picQuiz->isVisible());
    EXPECT_FALSE(page->lblAnswer->isVisible());
    const std::vector<int> wrong = {3, 7, 12};
    // After a failure every box shows its stored answer. Wrong boxes turn red and stay editable;
    // right ones stay black and lock.
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        const bool isWrong = std::find(wrong.begin(), wrong.end(), i) != wrong.end();
        plat::TextBox* t = page->txtWord[std::size_t(i)];
        EXPECT_EQ(t->Text(), kThird[i]); // the answer as stored, not as typed
        EXPECT_EQ(Ink(t), isWrong ? QColor(Qt::red) : QColor(Qt::black));
        EXPECT_EQ(t->Locked(), !isWrong);
    }

    // The retry: only the red boxes empty; Enter walks from wrong box to wrong box.
    Click(page->picBegin);
    // On a retry Begin empties only boxes 3, 7 and 12, resets their ink to black and focuses the
    // first of them.
    for (int i = 0; i < 21; ++i) {
        const bool isWrong = std::find(wrong.begin(), wrong.end(), i) != wrong.end();
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), isWrong ? QString() : kThird[i]);
    }
    EXPECT_EQ(Ink(page->txtWord[3]), QColor(Qt::black));
    EXPECT_EQ(Focused(*page), 3);
    TypeAndEnter(kThird[3]);
    EXPECT_EQ(Focused(*page), 7);
    TypeAndEnter(kThird[7]);
    EXPECT_EQ(Focused(*page), 12);
    TypeAndEnter(kThird[12]);
    EXPECT_EQ(Focused(*page), 13); // a right box, locked
    // From a right box clicked into, Enter skips the first wrong box after it.
    page->txtWord[5]->SetFocus();
    QTest::keyClick(page->txtWord[5], Qt::Key_Return);
    EXPECT_EQ(Focused(*page), 12);

    Seen().boxes.clear();
    // Boxes 3, 7 and 12 now hold right answers, so this Answer passes. The failed Answer played no
    // pass sound, so exactly one is recorded.
    Click(page->picQuiz);
    EXPECT_EQ(S4(48), QStringLiteral("100"));
    EXPECT_EQ(PassSounds(), 1);
}

TEST_F(DrillPageTest, ARecordWithoutDrillWordsNeverPasses) {
    // Only a tips row is written, with no basic_data rows, so Answer has nothing to compare: it
    // reports a Critical error naming the record, saves nothing, leaves answerChecked at NO and
    // keeps the page loaded.
    Lesson(QStringLiteral("INSERT INTO gram_tip VALUES (6, 48, 'tips')"));
    auto* page = harness::ShowForm<frmLesson7>();
    ASSERT_NE(page, nullptr);
    Click(page->picBegin);
    Click(page->picQuiz);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
    EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("recordno 48")));
    EXPECT_EQ(S4(48), QStringLiteral("(none)"));
    EXPECT_EQ(PassSounds(), 0);
    EXPECT_EQ(page->answerChecked, QStringLiteral("NO"));
    EXPECT_FALSE(page->IsUnloaded());
}

TEST_F(DrillPageTest, EnterFollowsEachFormsGrid) {
    struct Case {
        const char* form;
        int from;
        int to; // -1: stays
    };
    // Each case pairs a start box with the expected box; -1 makes the expected box the start box
    // itself.
    const Case cases[] = {
        {"frmLesson", 1, 2},   // to the start of the next row
        {"frmLesson", 7, 8},   // past the row's empty third column
        {"frmLesson", 27, -1}, // the last box
        {"frmLesson7", 6, 7},  {"frmLesson7", 20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.from));
        LessonDrillPage* page = nullptr;
        // Both forms are used through the LessonDrillPage base, which exposes the boxes and
        // buttons these checks need.
        if (QLatin1String(c.form) == QLatin1String("frmLesson"))
            page = harness::ShowForm<frmLesson>();
        else
            page = harness::ShowForm<frmLesson7>();
        ASSERT_NE(page, nullptr);
        // No rows are seeded for either form; only the Enter walk after Begin is under test.
        Click(page->picBegin);
        plat::TextBox* from = page->txtWord[std::size_t(c.from)];
        from->SetFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(Focused(*page), c.to < 0 ? c.from : c.to);
        if (c.to >= 0) {
            // The next box is on the same line or the next one, further right or back at the start.
            const QPoint a = from->pos(), b = page->txtWord[std::size_t(c.to)]->pos();
            EXPECT_TRUE(b.y() > a.y() || (b.y() == a.y() && b.x() > a.x()));
        }
        // All forms are closed and events pumped before the next case shows its own page.
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

TEST_F(DrillPageTest, TheVerbAndPluralPagesKeepTheirPlaces) {
    // YES makes picPre visible, so its position and visibility can be checked on both forms.
    Module().Rec.CurHasWords = QStringLiteral("YES");
    struct Case {
        const char* form;
        int quizTop, nextTop, preTop, boxes, rules;
        const char* background;
    };
    // On both forms Quiz and Begin share one place, Next sits 112 below it and Pre 104 below Next;
    // frmLesson's column sits 40 higher, since 384 - 344 = 40.
    const Case cases[] = {
        {"frmLesson7", 384, 496, 600, 21, 6, "Main2.jpg"},
        {"frmLesson", 344, 456, 560, 28, 8, "Main1.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        LessonDrillPage* page = nullptr;
        if (QLatin1String(c.form) == QLatin1String("frmLesson"))
            page = harness::ShowForm<frmLesson>();
        else
            page = harness::ShowForm<frmLesson7>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->picQuiz->pos(), QPoint(872, c.quizTop));
        EXPECT_EQ(page->picBegin->pos(), QPoint(872, c.quizTop));
        EXPECT_EQ(page->picNext->pos(), QPoint(872, c.nextTop));
        EXPECT_EQ(page->picPre->pos(), QPoint(872, c.preTop));
        EXPECT_TRUE(page->picPre->isVisible());
        // The drill state's boxCount must agree with the widget count: 21 for frmLesson7 and 28
        // for frmLesson.
        EXPECT_EQ(int(page->txtWord.size()), c.boxes);
        EXPECT_EQ(page->Drill().boxCount, c.boxes);
        EXPECT_EQ(int(page->lblTopic3.size()), c.rules);
        // Every box sits 1320 twips right of its label, and no two pairs share a place.
        for (std::size_t i = 0; i < page->txtWord.size(); ++i) {
            EXPECT_EQ(page->txtWord[i]->y(), page->lblWord[i]->y());
            // 88 is those 1320 twips at 15 twips per pixel.
            EXPECT_EQ(page->txtWord[i]->x() - page->lblWord[i]->x(), 88);
            // Each box is compared with every earlier one, 378 pairs for 28 boxes, so two boxes
            // placed on the same spot fail.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(page->txtWord[i]->pos(), page->txtWord[j]->pos());
        }
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

TEST_F(DrillPageTest, RoutingShowsEachPageByItsName) {
    // Registers the lesson forms by name so that ShowPageForm can show the one named in
    // CurUseForm.
    RegisterLessonForms();
    struct Case {
        const char* form;
        int topic, record;
    };
    for (const Case& c : {Case{"frmLesson7", 6, 48}, Case{"frmLesson", 1, 1}}) {
        SCOPED_TRACE(c.form);
        RecordContext& rc = Module().Rec;
        rc.CurUseForm = QLatin1String(c.form);
        rc.CurTopicNo = std::int16_t(c.topic);
        rc.CurRecordNo = std::int16_t(c.record);
        Seen().forms.clear();
        ShowPageForm();
        // Events are pumped before the list of shown forms is read, and the last name on it must
        // be the requested form.
        harness::Pump(30);
        ASSERT_FALSE(harness::FormsShown().isEmpty());
        EXPECT_EQ(harness::FormsShown().last(), QLatin1String(c.form));
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

} // namespace
