// What each click quiz adds to the frame, driven as a learner does.
#include "quiz_fixture.h"

#include "quizzes/frmQuiz3.h"
#include "quizzes/frmQuiz5.h"
#include "quizzes/frmQuiz7.h"
#include "quizzes/frmQuiz8.h"
#include "shell/module.h"

using harness::Click;
using harness::Seen;
using quiztest::Item;

namespace {

// Adds nothing of its own; every helper used below (Lesson, Study, Items, Sounds, BoxTexts, S4,
// Scores) comes from quiztest::QuizTest.
class ChoiceFormsTest : public quiztest::QuizTest {};

// Null and empty choice texts both hide their choice. The third and fourth choices are judged
// apart: with an empty q4 and a q5 of "herself", the third stays hidden and "herself" still shows
// in the fourth slot rather than moving up.
TEST_F(ChoiceFormsTest, MultipleChoiceShowsTheThirdAndFourthChoiceOnlyWhenGiven) {
    // q4 and q5 become the item's fourth and fifth text fields. third and fourth are the expected
    // visibility of lblWord2[2] and lblWord2[3].
    struct Case {
        const char *q4, *q5;
        bool third, fourth;
    } cases[] = {
        {nullptr, nullptr, false, false}, {"", "", false, false},
        {"", "herself", false, true},     {"she", nullptr, true, false},
        {"she", "herself", true, true},
    };
    for (const Case& c : cases) {
        // Building a std::string from a null char pointer is undefined, so null texts are spelled
        // out as "NULL" in the trace.
        SCOPED_TRACE(std::string(c.q4 ? c.q4 : "NULL") + " / " + (c.q5 ? c.q5 : "NULL"));
        // Removes the rows the previous case wrote, so each page is built from this case's single
        // item only.
        Lesson(QStringLiteral("DELETE FROM quiz_data_new3"));
        Study(31, 3, QStringLiteral("frmQuiz8"));
        // Item fields run q1 (the question), q2 to q7, then a1 and a2. Here q2 "her" and q3 "hers"
        // fill the first two choices, and a1 "hers" is the answer.
        Items(31, 3,
              {{"The red bag is ___.", "her", "hers", c.q4, c.q5, nullptr, nullptr, "hers", ""}});
        // A null page means the form was never shown; ASSERT_NE then ends this case before any
        // caption is read.
        auto* page = harness::ShowForm<frmQuiz8>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->lblWord2[0]->Caption(), QStringLiteral("her"));
        EXPECT_TRUE(page->lblWord2[1]->isVisible());
        EXPECT_EQ(page->lblWord2[2]->isVisible(), c.third);
        EXPECT_EQ(page->lblWord2[3]->isVisible(), c.fourth);
        // Only read when the fourth choice is expected, which in every such case means q5 is
        // non-null.
        if (c.fourth) EXPECT_EQ(page->lblWord2[3]->Caption(), QString::fromUtf8(c.q5));
        // Unloading and pumping before the next case lets the next ShowForm build a fresh frmQuiz8
        // from the reset rows.
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

// Three one-blank items whose a1 differs in letter case. After the last item the page must stay
// silent on further clicks.
TEST_F(ChoiceFormsTest, TwoChoiceJudgesLetterCaseAsideAndIgnoresClicksOnceFinished) {
    Study(61, 8, QStringLiteral("frmQuiz7"));
    Items(61, 8,
          {{"How ___ water do you drink?", "many", "much", nullptr, nullptr, nullptr, nullptr,
            "Much", ""},
           {"I have ___ friends.", "many", "much", nullptr, nullptr, nullptr, nullptr, "many", ""},
           {"There isn't ___ milk.", "many", "much", nullptr, nullptr, nullptr, nullptr, "much",
            ""}});
    auto* page = harness::ShowForm<frmQuiz7>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->lblWord2[0]->isVisible());
    EXPECT_TRUE(page->lblWord2[1]->isVisible());
    // Called only to empty the recorded sounds, so the later read holds just what these clicks
    // played.
    Sounds();
    // "much" each time: right for a1 "Much" and "much", wrong for "many".
    for (int k = 0; k < 3; ++k)
        Click(page->lblWord2[1]);
    // Two of three right: 2/3 is 66.67 percent, and the saved score reads 67.
    EXPECT_EQ(S4(61), QStringLiteral("67"));
    // One box comes from the single wrong pick and one more after it; the wrong-pick box comes
    // first and quotes that item's a1, "many".
    ASSERT_EQ(BoxTexts().size(), 2);
    EXPECT_EQ(BoxTexts()[0], QStringLiteral("틀린 답을 선택하였습니다.\n\n올바른 문장은 many"));
    Sounds();
    // This click comes after the last item, so it must neither play a sound nor add a box.
    Click(page->lblWord2[0]);
    EXPECT_TRUE(Sounds().isEmpty());
    EXPECT_EQ(BoxTexts().size(), 2);
}

// The button texts, the memo and the judging rule all depend on the record number alone. Every
// case uses the same item with empty q2 and q3, so nothing on the buttons comes from the item.
TEST_F(ChoiceFormsTest, ButtonChoiceTakesTheRecordsButtonsAndRule) {
    // click is an index into cmdOne, shown is the visible button texts in order, and sounds and
    // score are what that one click must produce.
    struct Case {
        int record;
        const char* a1;
        int click;
        QStringList shown;
        const char* memo;
        QStringList sounds;
        const char* score;
    } cases[] = {
        // Conjunctions: a wrong click is silent.
        {155,
         "but",
         0,
         {"and", "or", "but"},
         "빈 칸에 들어갈 알맞는 단어를 클릭하십시오.",
         {},
         "0"},
        {110, "3", 2, {"1", "2", "3", "4", "5"}, "번호를 클릭하십시오.", {"correct.wav"}, "100"},
        {5,
         "Blank",
         3,
         {"<a>", "<an>", "<the>", "Not Need"},
         "문장의 빈 칸에 들어갈 관사를 선택하십시오.",
         {"correct.wav"},
         "100"},
        {5,
         "Blank",
         0,
         {"<a>", "<an>", "<the>", "Not Need"},
         "문장의 빈 칸에 들어갈 관사를 선택하십시오.",
         {"wrongit.wav"},
         "0"},
        // Above the conjunctions: the article buttons, judged by the article rule.
        {161,
         "an",
         1,
         {"<a>", "<an>", "<the>", "Not Need"},
         "문장의 빈 칸에 들어갈 관사를 선택하십시오.",
         {"correct.wav"},
         "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Both tables are emptied so that S4 reads only this case's score and the page sees only
        // this case's item.
        Lesson(QStringLiteral("DELETE FROM quiz_data_new3"));
        Scores(QStringLiteral("DELETE FROM score"));
        Study(c.record, 2, QStringLiteral("frmQuiz5"));
        Items(c.record, 2,
              {{"I saw ___ owl.", "", "", nullptr, nullptr, nullptr, nullptr, c.a1, ""}});
        auto* page = harness::ShowForm<frmQuiz5>();
        ASSERT_NE(page, nullptr);
        // Only visible buttons are collected, in cmdOne order; that order must match shown
        // exactly.
        QStringList shown;
        for (plat::CommandButton* b : page->cmdOne)
            if (b->isVisible()) shown << b->text();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(page->lblMemo->Caption(), QString::fromUtf8(c.memo));
        EXPECT_EQ(page->lblWord->Caption(), QStringLiteral("I saw ___ owl."));
        Sounds();
        // With record 5, index 3 is "Not Need", which the article rule counts right for a1
        // "Blank", while index 0, "<a>", is wrong. With record 110, index 2 is "3", equal to a1.
        Click(page->cmdOne[std::size_t(c.click)]);
        EXPECT_EQ(Sounds(), c.sounds);
        // A single item makes the score all or nothing: "100" for a right click and "0" for a
        // wrong one.
        EXPECT_EQ(S4(c.record), QString::fromUtf8(c.score));
        // Begin keeps the buttons.
        Click(page->picBegin);
        QStringList again;
        for (plat::CommandButton* b : page->cmdOne)
            if (b->isVisible()) again << b->text();
        EXPECT_EQ(again, c.shown);
        // Recorded boxes are cleared so boxes from this case do not pile up into the next case.
        plat::UnloadAllForms();
        harness::Pump(5);
        Seen().boxes.clear();
    }
}

// Each item has two blanks. lblWord4 and lblWord5 carry a first-blank choice each (q4, q5) and
// lblWord6 and lblWord7 a second-blank choice each (q6, q7). lblWord8 shows the first-blank pick,
// and picQuiz submits.
TEST_F(ChoiceFormsTest, TwoBlanksRefusesAnEmptyBlankAndJudgesBothPicksTogether) {
    Study(32, 3, QStringLiteral("frmQuiz3"));
    Items(32, 3,
          {{"그는 스스로를 자랑스러워한다.", "He is proud of", "___ .", "he", "himself", "his",
            "him", "himself", "him"},
           {"They made ___ a cake.", "They made", "___ a cake.", "them", "themselves", "their",
            "theirs", "themselves", "theirs"}});
    auto* page = harness::ShowForm<frmQuiz3>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->picQuiz->isVisible());
    EXPECT_TRUE(page->lblQuiz->isVisible());
    EXPECT_EQ(page->lblWord8->Caption(), QString());
    // Either item may be shown first; the check on the Korean question text decides which captions
    // and messages the rest of the test expects.
    const bool first = page->lblWord->Caption().startsWith(QStringLiteral("그는"));
    EXPECT_EQ(page->lblWord2->Caption(),
              first ? QStringLiteral("He is proud of") : QStringLiteral("They made"));

    // One blank picked: refused, nothing counted.
    Sounds();
    // Only the first blank is filled before submitting, so the answer is refused with a box, no
    // sound, and no move to the next item.
    Click(page->lblWord5);
    Click(page->picQuiz);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("답을 선택하십시오.")});
    EXPECT_TRUE(Sounds().isEmpty());
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("1"));

    // A second pick replaces the first; q5 and q6 ("himself"/"themselves", "his"/"their")
    // make the first item wrong on its second blank, the second item wrong on its first.
    Click(page->lblWord4);
    Click(page->lblWord5);
    Click(page->lblWord6);
    EXPECT_EQ(page->lblWord8->Caption(),
              first ? QStringLiteral("himself") : QStringLiteral("themselves"));
    // Submitting moves the page to item 2 and empties lblWord8. It also reports both right
    // answers, a1 then a2, joined by " / ".
    Click(page->picQuiz);
    EXPECT_EQ(Sounds(), QStringList{"wrongit.wav"});
    EXPECT_EQ(BoxTexts().last(), first ? QStringLiteral("올바른 답은 himself / him")
                                       : QStringLiteral("올바른 답은 themselves / theirs"));
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("2"));
    EXPECT_EQ(page->lblWord8->Caption(), QString());

    // The other item, right.
    Click(page->lblWord5);
    Click(page->lblWord7);
    Click(page->picQuiz);
    EXPECT_EQ(Sounds(), QStringList{"correct.wav"});
    // One of two right gives 50.
    EXPECT_EQ(S4(32), QStringLiteral("50"));
    // With the quiz finished, the submit controls hide and Begin is offered.
    EXPECT_FALSE(page->picQuiz->isVisible());
    EXPECT_FALSE(page->lblQuiz->isVisible());
    EXPECT_TRUE(page->picBegin->isVisible());

    // Picks still fill the blanks; Begin empties them and asks again.
    Click(page->lblWord4);
    EXPECT_FALSE(page->lblWord8->Caption().isEmpty());
    // Begin restarts from item 1 of 2 with an empty blank and the submit controls shown again.
    Click(page->picBegin);
    EXPECT_EQ(page->lblWord8->Caption(), QString());
    EXPECT_TRUE(page->picQuiz->isVisible());
    EXPECT_TRUE(page->lblQuiz->isVisible());
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("1"));
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("2"));
}

} // namespace
