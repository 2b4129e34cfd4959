// The quiz page frame, driven through the multiple-choice page as a learner uses it.
#include "quiz_fixture.h"

#include "quizzes/frmQuiz8.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <set>

using harness::Click;
using harness::MoveOver;
using harness::Seen;
using quiztest::Item;

namespace {

// Record 31's items: q2..q7 are the choices, where nullptr is stored as NULL and "" as an empty
// value; a1 is the answer to pick, and a2 appears only on the teacher line and is empty in three
// items.
const std::vector<Item> kPossessives = {
    {"This book is ___. (나의 것)", "my", "mine", "me", nullptr, nullptr, nullptr, "mine", ""},
    {"Is this pen ___? (너의 것)", "your", "yours", "you", "", nullptr, nullptr, "yours", "yours"},
    {"The red bag is ___. (그녀의 것)", "her", "hers", "she", "herself", nullptr, nullptr, "hers",
     ""},
    {"These shoes are ___. (그들의 것)", "their", "theirs", nullptr, nullptr, nullptr, nullptr,
     "theirs", ""},
};

// A bare 1500 by 1500 form registered under the name frmQuiz3, so that Next can go on to record 32
// without a real quiz page.
class StandIn : public plat::Form {
  public:
    explicit StandIn(const QString& name) : plat::Form(name, 1500, 1500) {}
};

class QuizPageTest : public quiztest::QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        Study(31, 3, QStringLiteral("frmQuiz8"));
        Items(31, 3, kPossessives);
        // Maps each question to its a1, so Answer can find the right choice for whichever item the
        // page drew next.
        for (const Item& i : kPossessives)
            answers[QString::fromUtf8(i.q1)] = QString::fromUtf8(i.a1);
    }

    frmQuiz8* Open() {
        auto* page = harness::ShowForm<frmQuiz8>();
        EXPECT_NE(page, nullptr);
        return page;
    }

    // Clicks the right choice of the item on screen, or a wrong one.
    void Answer(frmQuiz8* page, bool right) {
        // at throws if the caption is not one of the seeded questions, which fails the test
        // instead of letting it click blindly.
        const QString a1 = answers.at(page->lblWord->Caption());
        for (plat::Label* choice : page->lblWord2) {
            if (!choice->isVisible()) continue;
            // Letter case is ignored, matching the multiple-choice rule; when right is false, the
            // first visible choice that differs from a1 is clicked.
            if ((choice->Caption().compare(a1, Qt::CaseInsensitive) == 0) == right) {
                Click(choice);
                return;
            }
        }
        // Reached only when no visible choice fits the request, for example asking for a wrong
        // choice when every visible choice equals a1.
        ADD_FAILURE() << "no such choice for " << page->lblWord->Caption().toStdString();
    }

    frmQuiz8* OpenWithAnUnfinishedRecord(bool teacher);

    // The teacher line of an item, spelled out: an empty a2 leaves it ending in " / ".
    static QString LineOf(const QString& q1) {
        for (const Item& i : kPossessives)
            if (QString::fromUtf8(i.q1) == q1)
                return QStringLiteral("Answer: ") + QString::fromUtf8(i.a1) +
                       QStringLiteral(" / ") + QString::fromUtf8(i.a2);
        return QStringLiteral("(no such item)");
    }

    std::map<QString, QString> answers;
};

TEST_F(QuizPageTest, LoadDrawsAnOrderAndAsksEveryItemInIt) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    // The page is expected to choose score column 4, the s4 that S4 later reads.
    EXPECT_EQ(Module().ScoreColumn, 4);
    EXPECT_EQ(page->lblTopic->Caption(), QStringLiteral("소유대명사 3"));
    EXPECT_EQ(page->lblSubTopic->Caption(), QStringLiteral("보기 중 알맞은 답을 고르세요."));
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("1"));
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("4"));
    EXPECT_TRUE(page->lblCurrent->isVisible());
    EXPECT_FALSE(page->picBegin->isVisible());
    EXPECT_TRUE(page->picNext->isVisible());
    EXPECT_FALSE(page->picPre->isVisible()); // the record has no words
    EXPECT_TRUE(page->Label5->isVisible());
    EXPECT_FALSE(page->lblAnswer->isVisible());

    // orderno holds 1..4 once each, and the items come in that order.
    const std::map<QString, QString> order = Column(31, "orderno");
    // Inverting the q1-to-orderno map gives orderno-to-q1; four keys running from 1 to 4 show that
    // each number was used exactly once.
    std::map<int, QString> byNumber;
    for (const auto& [q1, n] : order)
        byNumber[n.toInt()] = q1;
    ASSERT_EQ(byNumber.size(), 4u);
    EXPECT_EQ(byNumber.begin()->first, 1);
    EXPECT_EQ(byNumber.rbegin()->first, 4);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(page->lblWord->Caption(), byNumber[k]);
        EXPECT_EQ(page->lblCurrent->Caption(), QString::number(k));
        // A right answer moves on, so the next pass checks the item numbered k + 1.
        Answer(page, true);
    }
}

TEST_F(QuizPageTest, AnswersAreJudgedCountedMarkedAndTheScoreSaved) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    // Discards any sounds from loading, so the list below holds only the four answers.
    Sounds();
    QString wrongItem;
    for (int k = 1; k <= 4; ++k) {
        if (k == 2) wrongItem = page->lblWord->Caption();
        Answer(page, k != 2);
    }
    // A right answer plays correct.wav and a wrong one wrongit.wav, in the order the answers were
    // given.
    EXPECT_EQ(Sounds(), (QStringList{"correct.wav", "wrongit.wav", "correct.wav", "correct.wav"}));
    const QString a1 = answers.at(wrongItem);
    ASSERT_EQ(BoxTexts().size(), 2);
    // The first box is the wrong-answer notice naming a1; the second is the end-of-quiz notice.
    EXPECT_EQ(BoxTexts()[0], QStringLiteral("틀린 답을 선택하였습니다.\n\n올바른 문장은 ") + a1);
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
    EXPECT_EQ(Seen().boxes[0].title, plat::kProgramTitle);
    EXPECT_EQ(
        BoxTexts()[1],
        QStringLiteral("퀴즈가 종료되었습니다.\n\n다음 레슨을 학습하려면 <Next>를 클릭하세요."));
    // Only the wrongly answered row is marked NO; the right rows keep the empty value that Items
    // wrote.
    for (const auto& [q1, correct] : Column(31, "correct"))
        EXPECT_EQ(correct, q1 == wrongItem ? QStringLiteral("NO") : QString()) << q1.toStdString();
    // 3 right out of 4 gives 75, following PercentScore.
    EXPECT_EQ(S4(31), QStringLiteral("75"));
    EXPECT_EQ(page->quizActive, QStringLiteral("NO"));
    EXPECT_TRUE(page->picBegin->isVisible());
    EXPECT_TRUE(page->picNext->isVisible());
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("4"));

    // Finished: the last item stays, and its choices do nothing.
    Seen().boxes.clear();
    // Clicks after the finish must play nothing and show nothing.
    Click(page->lblWord2[0]);
    Click(page->lblWord2[1]);
    EXPECT_TRUE(Sounds().isEmpty());
    EXPECT_TRUE(BoxTexts().isEmpty());

    // Begin asks again in a new order, and the next finish saves over the first: 0 right is
    // saved as 0.
    Click(page->picBegin);
    EXPECT_FALSE(page->picBegin->isVisible());
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("1"));
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("4"));
    std::set<QString> asked;
    for (int k = 1; k <= 4; ++k) {
        asked.insert(page->lblWord->Caption());
        Answer(page, false);
    }
    // Four distinct captions show that each item was asked once in the second round.
    EXPECT_EQ(asked.size(), 4u);
    // The second finish overwrites 75 with 0, so a score of zero is still saved.
    EXPECT_EQ(S4(31), QStringLiteral("0"));
    EXPECT_EQ(page->rightCount, 0);
}

// Another record left unfinished, a next record to go on to, and the page opened by a
// teacher or a learner.
frmQuiz8* QuizPageTest::OpenWithAnUnfinishedRecord(bool teacher) {
    // Only the exact spelling "Teacher" is used for the teacher case; the learner case uses
    // lower-case "teacher".
    Module().TeacherSetting = teacher ? QStringLiteral("Teacher") : QStringLiteral("teacher");
    // Record 30 gets a score row with s4 0, the unfinished record that a learner's Next is
    // expected to stop at.
    Scores(QStringLiteral("INSERT INTO score (studentno, program, recordno, s4, vtitle) VALUES "
                          "('s1', 'Parlo1', 30, 0, '소유격 고르기 2')"));
    // In the course plan, 31 on page 4 uses frmQuiz8 and 32 on page 5 uses frmQuiz3, so Next from
    // 31 leads to 32.
    Lesson(
        QStringLiteral("INSERT INTO tablework (recordno, topicno, pageno, Type, Title, guide, "
                       "wordno, useform, Data, quizno) VALUES (31, 3, 4, 'Quiz', 'a', 'g', 0, "
                       "'frmQuiz8', 'Q', 4), (32, 3, 5, 'Quiz', 'b', 'g', 0, 'frmQuiz3', 'Q', 4)"));
    StandInForm(QStringLiteral("frmQuiz3"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz3"))); });
    return Open();
}

TEST_F(QuizPageTest, ATeacherSeesTheAnswerLineAndNextSkipsTheUnfinishedCheck) {
    auto* page = OpenWithAnUnfinishedRecord(true);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->lblAnswer->isVisible());
    EXPECT_EQ(page->lblAnswer->Caption(), LineOf(page->lblWord->Caption()));
    Answer(page, true);
    // After an answer, the line follows the new item on screen.
    EXPECT_EQ(page->lblAnswer->Caption(), LineOf(page->lblWord->Caption()));
    Click(page->picNext);
    // A teacher's Next goes straight to frmQuiz3 and makes 32 the current record.
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmQuiz3"));
    EXPECT_EQ(Module().Rec.CurRecordNo, 32);
}

TEST_F(QuizPageTest, ALearnersNextStopsAtTheUnfinishedRecordAndTheLineStaysHidden) {
    auto* page = OpenWithAnUnfinishedRecord(false);
    ASSERT_NE(page, nullptr);
    // Written for everyone, shown to a teacher only.
    EXPECT_FALSE(page->lblAnswer->isVisible());
    EXPECT_EQ(page->lblAnswer->Caption(), LineOf(page->lblWord->Caption()));
    Click(page->picNext);
    // A learner gets three boxes, and the page stays loaded on record 31.
    ASSERT_EQ(BoxTexts().size(), 3); // Next?, the unfinished record, then the notice
    EXPECT_TRUE(BoxTexts()[2].startsWith(QStringLiteral("현재 학습이 끝나지 않은")));
    EXPECT_FALSE(page->IsUnloaded());
    EXPECT_EQ(Module().Rec.CurRecordNo, 31);
}

TEST_F(QuizPageTest, ARecordWithoutQuizRowsIsNamedAndLeftForTheTable) {
    // With no quiz rows at all, the page is expected to name the table and record, return to
    // frmTable and save no score.
    Lesson(QStringLiteral("DELETE FROM quiz_data_new3"));
    harness::ShowForm<frmQuiz8>();
    // Pending events are processed before the checks, so the report and the return to frmTable
    // have taken place.
    harness::Pump(20);
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(BoxTexts()[0], NoQuizRowsText(3, 31));
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmQuiz8", "frmTable"}));
    EXPECT_EQ(Seen().unloaded.front(), QStringLiteral("frmQuiz8"));
    EXPECT_EQ(S4(31), QStringLiteral("(none)"));
}

TEST_F(QuizPageTest, AChoiceLightsRedByTheButtonsHoverRuleSilently) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    Sounds();
    // Red is the lit colour and black the unlit one.
    const QColor red(255, 0, 0), black(Qt::black);
    MoveOver(page->lblWord2[0]);
    EXPECT_EQ(quiztest::Ink(page->lblWord2[0]), red);
    // One lit at a time, buttons included, until the pointer crosses the form.
    MoveOver(page->lblWord2[1]);
    // Only one label is lit at a time, so the second choice stays black while the first is red.
    EXPECT_EQ(quiztest::Ink(page->lblWord2[1]), black);
    MoveOver(page->picTable);
    // Hovering over the table button swaps its picture to backs1.jpg and plays no sound.
    EXPECT_TRUE(page->picTable->PictureName().endsWith(QStringLiteral("backs1.jpg")));
    EXPECT_TRUE(Sounds().isEmpty());
    // The next item keeps the colour.
    Answer(page, true);
    Sounds();
    // The lit choice keeps its colour across the move to the next item.
    EXPECT_EQ(quiztest::Ink(page->lblWord2[0]), red);
    // Moving over the form itself resets every choice to black, after which a new hover lights
    // again.
    MoveOver(page);
    for (plat::Label* choice : page->lblWord2)
        EXPECT_EQ(quiztest::Ink(choice), black);
    MoveOver(page->lblWord2[1]);
    EXPECT_EQ(quiztest::Ink(page->lblWord2[1]), red);
    EXPECT_TRUE(Sounds().isEmpty());
}

} // namespace
