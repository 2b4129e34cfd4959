// The two-part lesson of record 15: the first part on its own record, the second part on
// record 16's words, each word of a list once in any box, first-letter hints and a retry that
// walks the words still wrong.

#include "drill_fixture.h"
#include "harness/harness.h"
#include "lessons/frmLesson2.h"
#include "lessons/frmLesson2_2.h"
#include "platform/db.h"
#include "shell/module.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using harness::Click;
using harness::Seen;

namespace {

// 28 words of the first part (record 15): a proper noun and an apostrophe among them.
const QStringList kKinds = {
    "Korea",       "Seoul",     "water",    "milk",      "juice",     "coffee", "air",
    "smoke",       "bread",     "rice",     "cheese",    "butter",    "sugar",  "salt",
    "paper",       "gold",      "love",     "peace",     "happiness", "health", "advice",
    "information", "knowledge", "homework", "furniture", "o'clock",   "money",  "news"};
// 23 counting phrases of the second part (record 16); "a piece of" twice.
const QStringList kPhrases = {"a glass of", "a cup of",  "a bottle of", "a piece of",  "a slice of",
                              "a loaf of",  "a bowl of", "a jar of",    "a box of",    "a sheet of",
                              "a bar of",   "a cube of", "a pound of",  "a kilo of",   "a liter of",
                              "a piece of", "a can of",  "a tube of",   "a carton of", "a lot of",
                              "a little",   "glasses",   "pieces"};

const QString kFirstPassed =
    QStringLiteral("Good Job!  <Next> 버튼을 클릭하여 다음 단계 학습을 하십시오.\n\n"
                   "다음 단계의 학습까지 완료되어야 해당 레슨 학습이 종료된 것으로 처리됩니다.");
const QString kFirstFailed =
    QStringLiteral("틀린 단어들이 있습니다.  <Begin>을 클릭한 후 올바른 답을 입력하십시오.");
const QString kSecondFailed = QStringLiteral("틀린 단어들이 있습니다.  올바른 답을 입력하십시오.");

class TwoPartLessonTest : public drilltest::DrillTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        MakeLearnerRun();
        RecordContext& c = Module().Rec;
        c.CurTopicNo = 1;
        c.CurRecordNo = 15;
        c.CurPageNo = 15;
        c.CurTitle = QStringLiteral("셀 수 없는 명사 15");
        c.CurKind = QStringLiteral("Lesson");
        c.CurUseForm = QStringLiteral("frmLesson2");
        c.CurWordNo = 8;
        c.CurHasWords = QStringLiteral("YES");
        Lesson(QStringLiteral("INSERT INTO gram_tip VALUES (1, 15, 'tips of 15')"));
        Words(15, kKinds, 7);
        Words(16, kPhrases, 10);
    }

    void Lesson(const QString& sql) {
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
    }
    // The rows of a record as LoadRecordTables leaves them, written in reverse.
    void Words(int record, const QStringList& words, int rules) {
        for (int i = rules; i >= 1; --i)
            Lesson(QStringLiteral("INSERT INTO gram_tip2 VALUES (1, %1, %2, 'rule %1.%2')")
                       .arg(record)
                       .arg(i));
        for (int k = int(words.size()); k >= 1; --k)
            Lesson(QStringLiteral(
                       "INSERT INTO basic_data (topicno, recordno, orderno, word1, word2, word3) "
                       "VALUES (1, %1, %2, %3, 'x', 'y')")
                       .arg(record)
                       .arg(k)
                       .arg(plat::Quote(words[k - 1])));
    }
    static void Fill(LessonDrillPage& page, const QStringList& typed) {
        for (int i = 0; i < typed.size(); ++i)
            page.txtWord[std::size_t(i)]->SetText(typed[i]);
    }
};

TEST_F(TwoPartLessonTest, TheFirstPartPassesWithEveryWordOnceInAnyBoxAndSavesNothing) {
    auto* page = harness::ShowForm<frmLesson2>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Module().ScoreColumn, 5);
    EXPECT_EQ(page->txtStory->Text(), QStringLiteral("tips of 15"));
    ASSERT_EQ(page->lblTopic3.size(), 7u);
    EXPECT_EQ(page->lblTopic3[6]->Caption(), QStringLiteral("rule 15.7"));
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), kKinds[i]);
    EXPECT_TRUE(page->picNext->isVisible());
    EXPECT_TRUE(page->picPre->isVisible());

    Click(page->picBegin);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), kKinds[i].left(1));
    EXPECT_EQ(Focused(*page), 0);
    EXPECT_FALSE(page->txtWord[0]->hasSelectedText());
    // Completing box 0's word, then Enter selects the next hint, so typing replaces it.
    QTest::keyClicks(page->txtWord[0], QStringLiteral("orea"));
    QTest::keyClick(page->txtWord[0], Qt::Key_Return);
    EXPECT_EQ(Focused(*page), 1);
    EXPECT_EQ(page->txtWord[1]->selectedText(), QStringLiteral("S"));

    // Reversed, with capitals and blanks that still claim.
    QStringList typed = kKinds;
    std::reverse(typed.begin(), typed.end());
    typed[2] = QStringLiteral(" O'CLOCK ");
    typed[27] = QStringLiteral("korea");
    Fill(*page, typed);
    Seen().boxes.clear();
    Module().PageScore = 0;
    Click(page->picQuiz);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, kFirstPassed);
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
    EXPECT_EQ(PassSounds(), 1);
    EXPECT_EQ(Module().PageScore, 100);
    EXPECT_EQ(ScoreOf(15, "s4"), QStringLiteral("(none)"));
    EXPECT_TRUE(page->picBegin->isVisible());
    EXPECT_FALSE(page->picQuiz->isVisible());
    for (plat::TextBox* t : page->txtWord)
        EXPECT_FALSE(t->Locked());

    // Begin after a pass: the list is empty; the words typed in other capitals are asked
    // again, the rest stand whole, and the walk starts from the first box.
    Click(page->picBegin);
    EXPECT_EQ(page->txtWord[0]->Text(), QStringLiteral("K"));
    EXPECT_EQ(page->txtWord[25]->Text(), QStringLiteral("o"));
    EXPECT_EQ(page->txtWord[2]->Text(), QStringLiteral("water"));
    EXPECT_EQ(Focused(*page), 0);
    Enter(page->txtWord[5]);
    EXPECT_EQ(Focused(*page), 5);
}

TEST_F(TwoPartLessonTest, AFailureRedrawsTheListAndTheRetryWalksTheWordsStillWrong) {
    auto* page = harness::ShowForm<frmLesson2>();
    ASSERT_NE(page, nullptr);
    Click(page->picBegin);
    QStringList typed = kKinds;
    std::rotate(typed.begin(), typed.begin() + 5, typed.end());
    // Box of "milk" (list row 3): "water" again, so "milk" is never claimed; "Seoul" in lower
    // case claims but is not exact; "gold" gets a stray quote; "news" stays empty.
    const auto at = [&](const char* w) { return int(typed.indexOf(QLatin1String(w))); };
    typed[at("milk")] = QStringLiteral("water");
    typed[at("Seoul")] = QStringLiteral("seoul");
    typed[at("gold")] = QStringLiteral("gold' or word2='NONE");
    typed[at("news")] = QString();
    Fill(*page, typed);
    Seen().boxes.clear();
    Click(page->picQuiz);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, kFirstFailed);
    EXPECT_EQ(PassSounds(), 0);
    // The list in its own order: unclaimed words and "Seoul" red.
    const std::vector<int> red = {1, 3, 15, 27};
    const auto isRed = [&](int i) { return std::find(red.begin(), red.end(), i) != red.end(); };
    for (int i = 0; i < 28; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), kKinds[i]);
        EXPECT_EQ(Ink(page->txtWord[std::size_t(i)]),
                  isRed(i) ? QColor(Qt::red) : QColor(Qt::black));
        EXPECT_FALSE(page->txtWord[std::size_t(i)]->Locked());
    }
    EXPECT_TRUE(page->picBegin->isVisible());

    Click(page->picBegin);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), isRed(i) ? kKinds[i].left(1) : kKinds[i])
            << i;
        EXPECT_EQ(Ink(page->txtWord[std::size_t(i)]), QColor(Qt::black));
    }
    EXPECT_EQ(Focused(*page), 1);
    EXPECT_EQ(page->txtWord[1]->selectedText(), QStringLiteral("S"));
    struct Step {
        int from, to; // -1: stays
    };
    for (const Step& s : {Step{1, 3}, Step{3, 15}, Step{8, 1}, Step{15, 27}, Step{27, -1}}) {
        Enter(page->txtWord[std::size_t(s.from)]);
        EXPECT_EQ(Focused(*page), s.to < 0 ? s.from : s.to) << s.from;
    }
    // Back up from the first box does nothing.
    page->txtWord[0]->SetFocus();
    QTest::keyClick(page->txtWord[0], Qt::Key_Left);
    EXPECT_EQ(Focused(*page), 0);

    // Every box is checked again from scratch: a word shown whole still counts.
    page->txtWord[1]->SetText(QStringLiteral("Seoul"));
    page->txtWord[3]->SetText(QStringLiteral("milk"));
    page->txtWord[15]->SetText(QStringLiteral("gold"));
    page->txtWord[27]->SetText(QStringLiteral("news"));
    Click(page->picQuiz);
    EXPECT_EQ(Seen().boxes.back().text, kFirstPassed);
}

TEST_F(TwoPartLessonTest, RecordFifteenIsFinishedByTheSecondPartOnItsOwnScoreRow) {
    auto* first = harness::ShowForm<frmLesson2>();
    ASSERT_NE(first, nullptr);
    // Next before any check: straight on, no question.
    Seen().boxes.clear();
    Click(first->picNext);
    EXPECT_TRUE(Seen().boxes.empty());
    auto* page = harness::ActiveForm<frmLesson2_2>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Module().Rec.CurRecordNo, 15);
    EXPECT_EQ(Module().ScoreColumn, 4);
    ASSERT_EQ(page->lblTopic3.size(), 10u);
    EXPECT_EQ(page->lblTopic3[9]->Caption(), QStringLiteral("rule 16.10"));
    ASSERT_EQ(page->txtWord.size(), 23u);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), kPhrases[i]);
    EXPECT_TRUE(page->picPre->isVisible());
    EXPECT_EQ(page->Label1->Caption(), QStringLiteral("Pre Lesson"));

    Click(page->picBegin);
    EXPECT_EQ(page->txtWord[20]->Text(), QStringLiteral("a"));
    // Reversed; "a piece of" (listed twice) typed once, its other box a stray quote (a miss),
    // and "pieces" in capitals: claimed, yet shown red.
    QStringList typed = kPhrases;
    std::reverse(typed.begin(), typed.end());
    typed[7] = QStringLiteral("a bottle of'");
    typed[0] = QStringLiteral("PIECES");
    Fill(*page, typed);
    Click(page->picQuiz);
    EXPECT_EQ(Seen().boxes.back().text, kSecondFailed);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(page->txtWord[std::size_t(i)]->Text(), kPhrases[i]) << i;
        EXPECT_EQ(Ink(page->txtWord[std::size_t(i)]),
                  i == 15 || i == 22 ? QColor(Qt::red) : QColor(Qt::black))
            << i;
    }
    EXPECT_EQ(ScoreOf(15, "s4"), QStringLiteral("(none)"));

    Click(page->picBegin);
    EXPECT_EQ(page->txtWord[3]->Text(), QStringLiteral("a piece of"));
    EXPECT_EQ(page->txtWord[15]->Text(), QStringLiteral("a"));
    EXPECT_EQ(page->txtWord[22]->Text(), QStringLiteral("p"));
    EXPECT_EQ(Focused(*page), 15);
    page->txtWord[15]->SetText(QStringLiteral("a piece of"));
    page->txtWord[22]->SetText(QStringLiteral("pieces"));
    Seen().sounds.clear();
    Click(page->picQuiz);
    EXPECT_EQ(Seen().boxes.back().text,
              QStringLiteral("Good Job!  Lesson Completed!\n\n다음 레슨을 학습하려면 "
                             "<Next>버튼을 클릭하십시오."));
    EXPECT_EQ(PassSounds(), 1);
    EXPECT_EQ(ScoreOf(15, "s4"), QStringLiteral("100"));
    EXPECT_EQ(ScoreOf(15, "s5"), QString());
    EXPECT_EQ(ScoreOf(16, "s4"), QStringLiteral("(none)"));
    EXPECT_TRUE(page->picBegin->isVisible());

    // Pre Lesson: a fresh first part.
    Click(page->picPre);
    auto* again = harness::ActiveForm<frmLesson2>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->answerChecked, QStringLiteral("NO"));
    EXPECT_EQ(Module().ScoreColumn, 5);
    EXPECT_EQ(again->txtWord[0]->Text(), QStringLiteral("Korea"));
    EXPECT_EQ(harness::FormsShown(), QStringList({"frmLesson2", "frmLesson2_2", "frmLesson2"}));
}

TEST_F(TwoPartLessonTest, WithoutWordsPreLessonIsHiddenButItsCaptionStays) {
    Module().Rec.CurHasWords = QStringLiteral("NO");
    Module().Rec.CurWordNo = 0;
    auto* first = harness::ShowForm<frmLesson2>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->picPre->isVisible());
    Click(first->picNext);
    auto* page = harness::ActiveForm<frmLesson2_2>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->picPre->isVisible());
    EXPECT_TRUE(page->Label1->isVisible());
    EXPECT_TRUE(page->picNext->isVisible());
    // Enter in the last box does nothing, in any state.
    Click(page->picBegin);
    page->txtWord[22]->SetFocus();
    QTest::keyClick(page->txtWord[22], Qt::Key_Return);
    EXPECT_EQ(Focused(*page), 22);
}

} // namespace
