// The given-word drill of record 21 and its explanation page, and how routing reaches the
// recall and special pages by name.

#include "drill_fixture.h"
#include "harness/harness.h"
#include "lessons/frmLesson3.h"
#include "lessons/frmLesson3_2.h"
#include "lessons/lesson_forms.h"
#include "platform/db.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using harness::Click;
using harness::Seen;

namespace {

// One basic_data row of record 21: word1 is the phrase, and word3 holds the mark that makes the
// row given or asked.
struct Row {
    const char* word1;
    const char* word3;
};
// Record 21: the given words are marked "NONE"; "none" and an empty mark are asked.
const Row kRows[] = {
    {"the sun", "NONE"},  {"the moon", ""},      {"the earth", ""},     {"the sky", ""},
    {"the world", ""},    {"the piano", "NONE"}, {"the violin", ""},    {"the guitar", "none"},
    {"the drums", ""},    {"the flute", ""},     {"the cello", ""},     {"the first", "NONE"},
    {"the last", ""},     {"the best", ""},      {"the east", "NONE"},  {"the west", ""},
    {"the door", "NONE"}, {"the window", ""},    {"soccer", "NONE"},    {"baseball", ""},
    {"tennis", ""},       {"breakfast", "NONE"}, {"lunch", ""},         {"dinner", ""},
    {"by bus", "NONE"},   {"by car", ""},        {"rock 'n' roll", ""},
};
// 27 rows, matching the 27 boxes the page is expected to have.
constexpr int kRowCount = int(std::size(kRows));

// Mirrors IsGivenWord: only the exact upper-case NONE counts as given, so rows marked none or left
// empty are asked.
bool Given(int i) {
    return QLatin1String(kRows[i].word3) == QLatin1String("NONE");
}

// Fixture for the given-word drill frmLesson3_2 and the explanation page frmLesson3, on topic 2,
// record 21, with CurHasWords YES.
class GivenWordTest : public drilltest::DrillTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        MakeLearnerRun();
        RecordContext& c = Module().Rec;
        c.CurTopicNo = 2;
        c.CurRecordNo = 21;
        c.CurPageNo = 1;
        c.CurTitle = QStringLiteral("정관사 the의 쓰임 1");
        c.CurKind = QStringLiteral("Lesson");
        c.CurUseForm = QStringLiteral("frmLesson3");
        c.CurWordNo = 8;
        c.CurHasWords = QStringLiteral("YES");
    }

    void Lesson(const QString& sql) {
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
    }
    // Writes two tips rows, then rules 8 down to 1, then words 27 down to 1. The checks on order
    // therefore pass only if the pages order rows by rule and word number rather than by
    // insertion, and the explanation page is expected to show the first tips row written.
    void Record21() {
        Lesson(QStringLiteral("INSERT INTO gram_tip VALUES (2, 21, 'the: first tips')"));
        Lesson(QStringLiteral("INSERT INTO gram_tip VALUES (2, 21, 'the: second tips')"));
        for (int i = 8; i >= 1; --i)
            Lesson(QStringLiteral("INSERT INTO gram_tip2 VALUES (2, 21, %1, 'rule %1')").arg(i));
        // word2 is a constant 'x'; word1 and word3 go through plat::Quote, which lets rock 'n'
        // roll carry its apostrophes into the SQL.
        for (int k = kRowCount; k >= 1; --k)
            Lesson(QStringLiteral(
                       "INSERT INTO basic_data (topicno, recordno, orderno, word1, word2, word3) "
                       "VALUES (2, 21, %1, %2, 'x', %3)")
                       .arg(k)
                       .arg(plat::Quote(QLatin1String(kRows[k - 1].word1)),
                            plat::Quote(QLatin1String(kRows[k - 1].word3))));
    }
};

TEST_F(GivenWordTest, GivenWordsStayLockedAndOnlyTheWrongBoxesAreAskedAgain) {
    // The page reads record 21 whatever record routed to it.
    Module().Rec.CurRecordNo = 40;
    Record21();
    auto* page = harness::ShowForm<frmLesson3_2>();
    ASSERT_NE(page, nullptr);
    // The same score column that frmLesson7 sets.
    EXPECT_EQ(Module().ScoreColumn, 4);
    ASSERT_EQ(page->txtWord.size(), 27u);
    ASSERT_EQ(page->lblTopic3.size(), 8u);
    EXPECT_EQ(page->lblTopic3[7]->Caption(), QStringLiteral("rule 8"));
    for (int i = 0; i < kRowCount; ++i) {
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), QLatin1String(kRows[i].word1));
        EXPECT_FALSE(page->txtWord[std::size_t(i)]->Locked());
    }
    EXPECT_EQ(page->Label2->Caption(), QStringLiteral("Pre Lesson"));

    Click(page->picBegin);
    // After Begin a given box keeps its whole phrase and locks, while an asked box shows only its
    // first letter as a hint, so the moon becomes t.
    for (int i = 0; i < kRowCount; ++i) {
        SCOPED_TRACE(i);
        const plat::TextBox* t = page->txtWord[std::size_t(i)];
        const QString word = QLatin1String(kRows[i].word1);
        EXPECT_EQ(t->Text(), Given(i) ? word : word.left(1));
        EXPECT_EQ(t->Locked(), Given(i));
    }
    // Box 0 is given, so focus starts on box 1 with its hint letter selected, and the first key
    // typed replaces it.
    EXPECT_EQ(Focused(*page), 1);
    EXPECT_EQ(page->txtWord[1]->selectedText(), QStringLiteral("t"));
    // Before the first Answer Enter visits every box, a locked given word too.
    Enter(page->txtWord[4]);
    // Box 5 holds a locked given word, yet Enter from box 4 still lands on it.
    EXPECT_EQ(Focused(*page), 5);

    // All asked boxes typed: capitals, blanks and an apostrophe right; 3 and 17 wrong, 20 empty.
    for (int i = 0; i < kRowCount; ++i) {
        if (Given(i)) continue;
        QString typed = QLatin1String(kRows[i].word1);
        if (i == 2) typed = QStringLiteral("  The Earth ");
        // sky alone lacks the article, so it does not match the stored phrase the sky.
        if (i == 3) typed = QStringLiteral("sky");
        if (i == 17) typed = QStringLiteral("the window'");
        if (i == 20) typed.clear();
        page->txtWord[std::size_t(i)]->SetText(typed);
    }
    Seen().boxes.clear();
    Click(page->picQuiz);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_TRUE(Seen().boxes[0].text.startsWith(QStringLiteral("틀린 단어들이 있습니다.")));
    EXPECT_EQ(S4(21), QStringLiteral("(none)"));
    const std::vector<int> wrong = {3, 17, 20};
    const auto isWrong = [&](int i) {
        return std::find(wrong.begin(), wrong.end(), i) != wrong.end();
    };
    // A right box keeps the learner's blanks and capitals; only wrong boxes are refilled with the
    // stored phrase.
    EXPECT_EQ(page->txtWord[2]->Text(), QStringLiteral("  The Earth "));
    for (int i = 0; i < kRowCount; ++i) {
        SCOPED_TRACE(i);
        const plat::TextBox* t = page->txtWord[std::size_t(i)];
        EXPECT_EQ(Ink(t), isWrong(i) ? QColor(Qt::red) : QColor(Qt::black));
        if (isWrong(i)) EXPECT_EQ(t->Text(), QLatin1String(kRows[i].word1));
        // Unlike frmLesson7, the check locks nothing here: lock state still follows the given mark
        // alone.
        EXPECT_EQ(t->Locked(), Given(i));
    }
    EXPECT_TRUE(page->picBegin->isVisible());
    EXPECT_FALSE(page->picQuiz->isVisible());
    // The walk after an Answer: along the boxes still wrong.
    struct Step {
        int from, to; // -1: stays
    };
    // The list walk over wrong boxes 3, 17 and 20: Enter from 3 goes to 17, from unlisted 10 back
    // to the first, 3, and from 17 to 20. Box 20 is the last listed and stays, and 26 stays as the
    // last of the 27 boxes.
    for (const Step& s : {Step{3, 17}, Step{10, 3}, Step{17, 20}, Step{20, -1}, Step{26, -1}}) {
        Enter(page->txtWord[std::size_t(s.from)]);
        EXPECT_EQ(Focused(*page), s.to < 0 ? s.from : s.to) << s.from;
    }

    // The retry asks the wrong boxes only; a right box keeps the learner's text.
    Click(page->picBegin);
    // On the retry a wrong box gets its first letter again instead of becoming empty, and its ink
    // goes back to black.
    EXPECT_EQ(page->txtWord[3]->Text(), QStringLiteral("t"));
    EXPECT_EQ(Ink(page->txtWord[3]), QColor(Qt::black));
    EXPECT_EQ(page->txtWord[17]->Text(), QStringLiteral("t"));
    EXPECT_EQ(page->txtWord[20]->Text(), QStringLiteral("t"));
    EXPECT_EQ(page->txtWord[2]->Text(), QStringLiteral("  The Earth "));
    EXPECT_EQ(Focused(*page), 3);
    page->txtWord[3]->SetText(QStringLiteral("the sky"));
    page->txtWord[17]->SetText(QStringLiteral("the window"));
    // A box right before is not checked again.
    page->txtWord[2]->SetText(QStringLiteral("earth"));
    Click(page->picQuiz);
    // Box 20 still holds only the hint t, so it fails again, while 3 and 17 now pass.
    EXPECT_EQ(Ink(page->txtWord[20]), QColor(Qt::red));
    EXPECT_EQ(Ink(page->txtWord[3]), QColor(Qt::black));
    EXPECT_EQ(page->txtWord[2]->Text(), QStringLiteral("earth"));
    EXPECT_EQ(Ink(page->txtWord[2]), QColor(Qt::black));

    Click(page->picBegin);
    // Only box 20 is still wrong, so focus goes there and the earlier answers stay as entered.
    EXPECT_EQ(Focused(*page), 20);
    EXPECT_EQ(page->txtWord[3]->Text(), QStringLiteral("the sky"));
    // Tennis passes against the stored tennis because the check ignores case.
    page->txtWord[20]->SetText(QStringLiteral("Tennis"));
    Seen().boxes.clear();
    Seen().sounds.clear();
    Click(page->picQuiz);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_TRUE(Seen().boxes[0].text.startsWith(QStringLiteral("Good Job!  Lesson Completed!")));
    // This page's pass message has no icon, where frmLesson7 shows Information; exactly one sound
    // is recorded.
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::None);
    EXPECT_EQ(Seen().sounds.size(), 1u);
    // The score goes on the routed record; the drill is over for this visit.
    EXPECT_EQ(S4(40), QStringLiteral("100"));
    EXPECT_TRUE(page->picNext->isVisible());
    EXPECT_FALSE(page->picBegin->isVisible());
    // After the pass only Next remains; Begin, Answer and the answer label are hidden.
    EXPECT_FALSE(page->picQuiz->isVisible());
    EXPECT_FALSE(page->lblAnswer->isVisible());
}

TEST_F(GivenWordTest, ARecordWithNothingToAskOrNoWordsNeverFails) {
    // Every word given: Begin shows them, nothing is asked, and Answer has nothing wrong.
    Lesson(QStringLiteral("INSERT INTO basic_data (topicno, recordno, orderno, word1, word3) "
                          "VALUES (2, 21, 1, 'the sun', 'NONE'), (2, 21, 2, 'soccer', 'NONE')"));
    // Both rows are given: Begin locks box 0, Enter still moves on to box 1, and Answer passes for
    // record 21 because nothing was asked.
    auto* page = harness::ShowForm<frmLesson3_2>();
    ASSERT_NE(page, nullptr);
    Click(page->picBegin);
    EXPECT_TRUE(page->txtWord[0]->Locked());
    Enter(page->txtWord[0]);
    EXPECT_EQ(Focused(*page), 1);
    Click(page->picQuiz);
    EXPECT_EQ(S4(21), QStringLiteral("100"));
    // Closed here so that the page shown next loads from the emptied table.
    CloseAll();

    // No words at all: the check says so and saves nothing.
    Lesson(QStringLiteral("DELETE FROM basic_data"));
    page = harness::ShowForm<frmLesson3_2>();
    ASSERT_NE(page, nullptr);
    Click(page->picBegin);
    Seen().boxes.clear();
    // With no rows at all, Answer reports a Critical error and answerChecked stays NO.
    Click(page->picQuiz);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
    EXPECT_EQ(page->answerChecked, QStringLiteral("NO"));
}

TEST_F(GivenWordTest, TheExplanationPageLeadsBackToAFreshDrill) {
    Record21();
    auto* drill = harness::ShowForm<frmLesson3_2>();
    ASSERT_NE(drill, nullptr);
    Click(drill->picBegin);
    // No box was typed into, yet answerChecked turns YES once the check has run.
    Click(drill->picQuiz);
    EXPECT_EQ(drill->answerChecked, QStringLiteral("YES"));

    // picPre leads to frmLesson3, which shows the first tips row and hides its Quiz button.
    Click(drill->picPre);
    auto* page = harness::ActiveForm<frmLesson3>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->txtStory->Text(), QStringLiteral("the: first tips"));
    EXPECT_TRUE(page->picNext->isVisible());
    EXPECT_TRUE(page->picPre->isVisible());
    EXPECT_FALSE(page->Button(PageButton::Quiz)->isVisible());
    EXPECT_TRUE(page->Label2->isVisible());

    // On record 21 Next asks nothing and saves nothing.
    Seen().boxes.clear();
    // Next from the explanation of record 21 opens a new drill: answerChecked back to NO, Begin
    // offered, phrases shown and unlocked, and no result saved.
    Click(page->picNext);
    EXPECT_TRUE(Seen().boxes.empty());
    auto* again = harness::ActiveForm<frmLesson3_2>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->answerChecked, QStringLiteral("NO"));
    EXPECT_TRUE(again->picBegin->isVisible());
    EXPECT_EQ(again->txtWord[1]->Text(), QStringLiteral("the moon"));
    EXPECT_FALSE(again->txtWord[0]->Locked());
    EXPECT_EQ(S4(21), QStringLiteral("(none)"));
    EXPECT_EQ(harness::FormsShown(), QStringList({"frmLesson3_2", "frmLesson3", "frmLesson3_2"}));
}

TEST_F(GivenWordTest, OnAnotherRecordTheExplanationIsSavedBeforeTheQuestion) {
    // Record 22 has neither an explanation row nor words, so picPre stays hidden on this page.
    Module().Rec.CurRecordNo = 22;
    Module().Rec.CurHasWords = QStringLiteral("NO");
    auto* page = harness::ShowForm<frmLesson3>();
    ASSERT_NE(page, nullptr);
    // No explanation row: "NO", without an icon, once; the page still works.
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, QStringLiteral("NO"));
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::None);
    EXPECT_FALSE(page->picPre->isVisible());
    EXPECT_TRUE(page->Label2->isVisible());

    // Queued before the click as the reply to the next-lesson question. The result is still saved
    // when the learner answers No, and the learner then goes back to frmTable.
    Seen().answers.push_back(plat::MsgAnswer::No);
    Click(page->picNext);
    EXPECT_EQ(Seen().boxes.back().text, QStringLiteral("다음 레슨을 학습하시겠습니까?"));
    EXPECT_EQ(S4(22), QStringLiteral("100"));
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmTable"));
}

TEST_F(GivenWordTest, RoutingShowsEachPageByItsNameAndKeepsVideoOnlyRecords) {
    RegisterLessonForms();
    struct Case {
        const char* useForm;
        int topic, record;
        const char* shown;
    };
    // Each case sets the use form, topic and record and names the form expected last. frmLesson3
    // leads to frmLesson3_2 on record 21 and to frmTable on record 22.
    const Case cases[] = {
        {"frmLesson10", 9, 67, "frmLesson10"},
        {"frmLesson9", 8, 60, "frmLesson9"},
        {"frmLesson8", 10, 73, "frmLesson8"},
        {"frmLesson2", 1, 15, "frmLesson2"},
        {"frmLesson3", 2, 21, "frmLesson3_2"},
        {"frmLesson3_2", 2, 21, "frmLesson3_2"},
        // Any other record of the explanation page only shows its video and is scored.
        {"frmLesson3", 2, 22, "frmTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useForm + std::to_string(c.record));
        RecordContext& rc = Module().Rec;
        rc.CurUseForm = QLatin1String(c.useForm);
        rc.CurTopicNo = std::int16_t(c.topic);
        rc.CurRecordNo = std::int16_t(c.record);
        Seen().forms.clear();
        ShowPageForm();
        harness::Pump(30);
        ASSERT_FALSE(harness::FormsShown().isEmpty());
        EXPECT_EQ(harness::FormsShown().last(), QLatin1String(c.shown));
        // In none of the cases does routing show the explanation page itself.
        EXPECT_FALSE(harness::FormsShown().contains(QStringLiteral("frmLesson3")));
        CloseAll();
    }
    // The record 22 case, which showed no lesson page, still saved its result.
    EXPECT_EQ(S4(22), QStringLiteral("100"));
}

} // namespace
