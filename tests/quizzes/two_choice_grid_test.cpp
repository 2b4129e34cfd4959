// The two-choice grid quiz, driven as a learner uses it.
#include "quiz_fixture.h"

#include "quizzes/frmQuiz.h"
#include "shell/module.h"

#include <algorithm>
#include <map>

using harness::Click;
using harness::Seen;
using quiztest::Ink;
using quiztest::Item;

namespace {

// The lit and unlit colours the grid paints.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Record 4: plurals of nouns in -y.
const std::vector<Item> kPlurals = {
    {"baby", "babys", "babies", nullptr, nullptr, nullptr, nullptr, "babies", ""},
    {"toy", "toies", "toys", nullptr, nullptr, nullptr, nullptr, "toys", ""},
    {"city", "cities", "citys", nullptr, nullptr, nullptr, nullptr, "cities", ""},
};

// The box expected after any failed check: it tells the learner to press Begin and choose again.
const QString kRetry = QStringLiteral(
    "틀린 답을 선택하였습니다.\n\n다시 <Begin>을 클릭하여 올바른 정답을 선택하십시오.");

class TwoChoiceGridTest : public quiztest::QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        // Record 4 of topic 1, shown with the frmQuiz grid.
        Study(4, 1, QStringLiteral("frmQuiz"));
    }

    frmQuiz* Open(const std::vector<Item>& items) {
        // Rows are written before ShowForm, since the page reads them when it loads.
        Items(4, 1, items);
        for (const Item& i : items)
            answer[QString::fromUtf8(i.q1)] = QString::fromUtf8(i.a1);
        auto* page = harness::ShowForm<frmQuiz>();
        EXPECT_NE(page, nullptr);
        return page;
    }

    // The row on screen that asks `q1`.
    static int RowOf(const frmQuiz* page, const QString& q1) {
        // Only visible rows are searched; -1 means the question is not on screen.
        for (int k = 0; k < int(page->lblWord.size()); ++k)
            if (page->lblWord[std::size_t(k)]->isVisible() &&
                page->lblWord[std::size_t(k)]->Caption() == q1)
                return k;
        return -1;
    }

    // Clicks the choice of row k that is right, or the other one.
    void Pick(frmQuiz* page, int k, bool right) {
        const QString a1 = answer.at(page->lblWord[std::size_t(k)]->Caption());
        // The comparison is exact: lblWord2 counts as right only when its caption equals a1;
        // otherwise lblWord3 is treated as the right choice.
        const bool firstIsRight = page->lblWord2[std::size_t(k)]->Caption() == a1;
        Click(firstIsRight == right ? page->lblWord2[std::size_t(k)]
                                    : page->lblWord3[std::size_t(k)]);
    }

    // Every shown row answered right except `wrongRow` (none when -1).
    void AnswerAll(frmQuiz* page, int rows, int wrongRow = -1) {
        // wrongRow is a screen row index from 0, not an item's position in the seed list.
        for (int k = 0; k < rows; ++k)
            Pick(page, k, k != wrongRow);
    }

    std::map<QString, QString> answer;
};

TEST_F(TwoChoiceGridTest, LoadShowsEveryRowOnceAndNothingBelow) {
    auto* page = Open(kPlurals);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Module().ScoreColumn, 4);
    // The guide label shows CurGuide from the context that Study filled.
    EXPECT_EQ(page->lblSubTopic->Caption(), Module().Rec.CurGuide);
    QStringList asked;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(page->lblWord[std::size_t(k)]->isVisible());
        const QString q1 = page->lblWord[std::size_t(k)]->Caption();
        asked << q1;
        const auto item = std::find_if(kPlurals.begin(), kPlurals.end(), [&](const Item& i) {
            return q1 == QString::fromUtf8(i.q1);
        });
        ASSERT_NE(item, kPlurals.end());
        EXPECT_EQ(page->lblWord2[std::size_t(k)]->Caption(), QString::fromUtf8(item->q2));
        EXPECT_EQ(page->lblWord3[std::size_t(k)]->Caption(), QString::fromUtf8(item->q3));
        EXPECT_EQ(page->lblWord4[std::size_t(k)]->Caption(), QString());
        // The answer cell starts empty but visible.
        EXPECT_TRUE(page->lblWord4[std::size_t(k)]->isVisible());
        // Row k shows the row the draw numbered k + 1.
        EXPECT_EQ(Column(4, "orderno").at(q1), QString::number(k + 1));
    }
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"baby", "city", "toy"}));
    // The grid has 15 rows; every row past the record's three stays hidden.
    for (int k = 3; k < 15; ++k)
        for (plat::Label* l : {page->lblWord[std::size_t(k)], page->lblWord2[std::size_t(k)],
                               page->lblWord3[std::size_t(k)], page->lblWord4[std::size_t(k)]})
            EXPECT_FALSE(l->isVisible()) << k;
    // Outside a final test the grid counts nothing.
    for (plat::Label* l : {page->lblCurrent2, page->lblCurrent, page->lblTotal2, page->lblTotal})
        EXPECT_FALSE(l->isVisible());
    EXPECT_TRUE(page->picQuiz->isVisible());
    EXPECT_TRUE(page->lblQuiz->isVisible());
    EXPECT_FALSE(page->picBegin->isVisible());
    EXPECT_TRUE(page->picNext->isVisible());
    EXPECT_FALSE(page->picPre->isVisible());
    EXPECT_TRUE(page->Label6->isVisible());
}

TEST_F(TwoChoiceGridTest, APickIsCopiedAndLitAndTheOtherChoiceGoesBlack) {
    // "bus" offers two equal choices; "key" has its right answer first.
    auto* page = Open({{"bus", "buses", "buses", nullptr, nullptr, nullptr, nullptr, "buses", ""},
                       {"key", "keys", "keies", nullptr, nullptr, nullptr, nullptr, "keys", ""}});
    ASSERT_NE(page, nullptr);
    const int key = RowOf(page, QStringLiteral("key"));
    ASSERT_GE(key, 0);
    const auto k = std::size_t(key);
    // Clicking a choice copies its caption into the answer cell and lights that choice red.
    Click(page->lblWord3[k]);
    EXPECT_EQ(page->lblWord4[k]->Caption(), QStringLiteral("keies"));
    EXPECT_EQ(Ink(page->lblWord3[k]), kRed);
    EXPECT_EQ(Ink(page->lblWord2[k]), kBlack);
    // A second thought replaces the pick; the answer keeps its own colour.
    Click(page->lblWord2[k]);
    EXPECT_EQ(page->lblWord4[k]->Caption(), QStringLiteral("keys"));
    EXPECT_EQ(Ink(page->lblWord2[k]), kRed);
    EXPECT_EQ(Ink(page->lblWord3[k]), kBlack);
    EXPECT_EQ(Ink(page->lblWord4[k]), kBlack);
    // Two equal choices give the same answer whichever is clicked.
    const auto b = std::size_t(RowOf(page, QStringLiteral("bus")));
    Click(page->lblWord3[b]);
    EXPECT_EQ(page->lblWord4[b]->Caption(), QStringLiteral("buses"));
    // Both rows are right, so the check saves 100.
    Click(page->picQuiz);
    EXPECT_EQ(S4(4), QStringLiteral("100"));
}

TEST_F(TwoChoiceGridTest, AWrongRowShowsItsAnswerInRedAndBeginStartsANewRound) {
    auto* page = Open(kPlurals);
    ASSERT_NE(page, nullptr);
    // Screen row 1 is answered wrongly, and every other row rightly.
    AnswerAll(page, 3, /*wrongRow=*/1);
    const QString wrongQ1 = page->lblWord[1]->Caption();
    const QString rightPick = page->lblWord4[0]->Caption();
    Sounds();
    Click(page->picQuiz);

    ASSERT_EQ(BoxTexts(), QStringList{kRetry});
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
    // A failed check plays no sound and saves no score row.
    EXPECT_EQ(Sounds(), QStringList());
    EXPECT_EQ(S4(4), QStringLiteral("(none)"));
    // The wrong row's answer cell is overwritten with a1 in red, and both of its choices go black.
    EXPECT_EQ(page->lblWord4[1]->Caption(), answer.at(wrongQ1));
    EXPECT_EQ(Ink(page->lblWord4[1]), kRed);
    EXPECT_EQ(Ink(page->lblWord2[1]), kBlack);
    EXPECT_EQ(Ink(page->lblWord3[1]), kBlack);
    // A right row is left as the learner made it.
    EXPECT_EQ(page->lblWord4[0]->Caption(), rightPick);
    EXPECT_EQ(Ink(page->lblWord4[0]), kBlack);
    EXPECT_FALSE(page->picQuiz->isVisible());
    EXPECT_FALSE(page->lblQuiz->isVisible());
    EXPECT_TRUE(page->picBegin->isVisible());
    // The frame leaves `correct` alone on this page.
    for (const auto& [q1, mark] : Column(4, "correct"))
        EXPECT_EQ(mark, QString()) << q1.toStdString();

    // Picking still works before Begin; the red answer stays red.
    Click(page->lblWord2[1]);
    EXPECT_EQ(page->lblWord4[1]->Caption(), page->lblWord2[1]->Caption());
    EXPECT_EQ(Ink(page->lblWord4[1]), kRed);

    // Begin clears every pick and colour and renumbers orderno, and the rows are then laid out in
    // the new order.
    Click(page->picBegin);
    EXPECT_FALSE(page->picBegin->isVisible());
    EXPECT_TRUE(page->picQuiz->isVisible());
    EXPECT_TRUE(page->lblQuiz->isVisible());
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto i = std::size_t(k);
        EXPECT_EQ(page->lblWord4[i]->Caption(), QString());
        for (plat::Label* l : {page->lblWord2[i], page->lblWord3[i], page->lblWord4[i]})
            EXPECT_EQ(Ink(l), kBlack);
        // The rows follow the new draw.
        EXPECT_EQ(Column(4, "orderno").at(page->lblWord[i]->Caption()), QString::number(k + 1));
    }
}

TEST_F(TwoChoiceGridTest, APassSavesOneHundredAndBeginCanTakeItAgain) {
    auto* page = Open(kPlurals);
    ASSERT_NE(page, nullptr);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // s4 is reset to 0 before each round, so the 100 checked below comes from this round's
        // save.
        Scores(QStringLiteral("UPDATE score SET s4='0'"));
        Seen().boxes.clear();
        Sounds();
        AnswerAll(page, 3);
        Click(page->picQuiz);
        EXPECT_EQ(S4(4), QStringLiteral("100"));
        // A pass plays contestbegin.wav, and the only box shown is the end-of-quiz notice.
        EXPECT_EQ(Sounds(), QStringList{"contestbegin.wav"});
        ASSERT_EQ(BoxTexts(), QStringList{QStringLiteral(
                                  "퀴즈가 종료되었습니다.\n\n다음 레슨을 학습하려면 <Next>를 "
                                  "클릭하세요.")});
        EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
        EXPECT_TRUE(page->picNext->isVisible());
        EXPECT_TRUE(page->picBegin->isVisible());
        EXPECT_FALSE(page->picQuiz->isVisible());
        // The picks stay as they were until Begin.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(page->lblWord4[std::size_t(k)]->Caption(),
                      answer.at(page->lblWord[std::size_t(k)]->Caption()));
        // Begin at the end of round 1 sets up round 2 on the same page.
        Click(page->picBegin);
    }
}

TEST_F(TwoChoiceGridTest, ARowWithoutAPickIsWrongUnlessItsAnswerIsEmpty) {
    // Neither row is picked: "deer" has a non-empty a1 and is judged wrong, while the row whose a1
    // is empty passes without a pick.
    auto* page = Open({{"deer", "deer", "deers", nullptr, nullptr, nullptr, nullptr, "deer", ""},
                       {"(none)", "", "", nullptr, nullptr, nullptr, nullptr, "", ""}});
    ASSERT_NE(page, nullptr);
    Click(page->picQuiz);
    const int deer = RowOf(page, QStringLiteral("deer"));
    ASSERT_GE(deer, 0);
    EXPECT_EQ(page->lblWord4[std::size_t(deer)]->Caption(), QStringLiteral("deer"));
    EXPECT_EQ(Ink(page->lblWord4[std::size_t(deer)]), kRed);
    // With two rows, 1 - deer is the index of the other row.
    EXPECT_EQ(Ink(page->lblWord4[std::size_t(1 - deer)]), kBlack);
    EXPECT_EQ(BoxTexts(), QStringList{kRetry});
}

TEST_F(TwoChoiceGridTest, ExitReturnsToTheTableOfContentsAndTheProgramRunsOn) {
    auto* page = Open(kPlurals);
    ASSERT_NE(page, nullptr);
    // Exit unloads only frmQuiz, ends nothing and returns to frmTable.
    Click(page->picExit, 30);
    EXPECT_EQ(Seen().unloaded, std::vector<QString>{QStringLiteral("frmQuiz")});
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(Seen().ends.empty());
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmTable"));
}

TEST_F(TwoChoiceGridTest, ARecordLongerThanTheGridShowsAndChecksItsFirstFifteenRows) {
    std::vector<Item> many;
    std::vector<std::string> texts;
    // Reserving more than the 18 strings keeps texts from reallocating, so the c_str pointers
    // stored in many stay valid, including short strings held inside the string object.
    texts.reserve(60);
    for (int i = 1; i <= 18; ++i) {
        texts.push_back("word" + std::to_string(i));
        many.push_back({texts.back().c_str(), "right", "wrong", nullptr, nullptr, nullptr, nullptr,
                        "right", ""});
    }
    auto* page = Open(many);
    ASSERT_NE(page, nullptr);
    QStringList shown;
    // 18 rows are seeded, but only the first 15 reach the grid.
    for (int k = 0; k < 15; ++k) {
        ASSERT_TRUE(page->lblWord[std::size_t(k)]->isVisible());
        shown << page->lblWord[std::size_t(k)]->Caption();
        Click(page->lblWord2[std::size_t(k)]);
    }
    for (int i = 16; i <= 18; ++i)
        EXPECT_FALSE(shown.contains(QStringLiteral("word%1").arg(i)));
    const std::map<QString, QString> order = Column(4, "orderno");
    // Rows past fifteen keep orderno 16, 17 and 18 in seed order, outside the draw.
    for (int i = 16; i <= 18; ++i)
        EXPECT_EQ(order.at(QStringLiteral("word%1").arg(i)), QString::number(i));
    // All fifteen shown rows are right and the three hidden ones are not counted, so the score is
    // 100.
    Click(page->picQuiz);
    EXPECT_EQ(S4(4), QStringLiteral("100"));

    // Begin draws again among the same fifteen.
    Click(page->picBegin);
    // Every row shown after Begin is one of the first fifteen.
    for (int k = 0; k < 15; ++k)
        EXPECT_TRUE(shown.contains(page->lblWord[std::size_t(k)]->Caption()));
}

} // namespace
