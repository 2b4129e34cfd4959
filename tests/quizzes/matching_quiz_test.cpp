// The matching pages frmQuiz11 and frmQuiz12, driven as a learner uses them.
#include "quiz_fixture.h"

#include "platform/forms.h"
#include "quizzes/matching_quiz.h"
#include "shell/module.h"

#include <map>

using harness::Click;
using harness::Seen;
using quiztest::Ink;
using quiztest::Item;

namespace {

// Red marks a slot that is wrong or was clicked; black is a slot's normal ink.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// a2 is the extra text that frmQuiz12 shows a teacher as "Answer: a1 / a2".
Item Pair(const char* q1, const char* a1, const char* a2 = "") {
    Item i;
    i.q1 = q1;
    i.a1 = a1;
    i.a2 = a2;
    return i;
}

// Record 7: irregular plurals.
const std::vector<Item> kPlurals = {Pair("child", "children", "three children"),
                                    Pair("foot", "feet", "two feet"), Pair("mouse", "mice", "mice"),
                                    Pair("tooth", "teeth", "")};

// This is the box text both forms show after a failed check.
const QString kRetry = QStringLiteral(
    "틀린 답을 선택하였습니다.\n\n다시 <Begin>을 클릭하여 올바른 정답을 선택하십시오.");

// Pairs a form name with its settings factory, so each test can run over both matching forms.
struct Form {
    const char* name;
    MatchingSettings (*settings)();
};
const Form kForms[] = {{"frmQuiz11", &MatchingSettings::Quiz11},
                       {"frmQuiz12", &MatchingSettings::Quiz12}};

class MatchingQuizTest : public quiztest::QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        Study(7, 1, QStringLiteral("frmQuiz11"));
    }

    // The page of `form` over `items`, loaded.
    MatchingQuiz* Open(const Form& form, const std::vector<Item>& items) {
        Lesson(QStringLiteral("DELETE FROM quiz_data_new3"));
        Items(7, 1, items);
        answer.clear();
        for (const Item& i : items)
            answer[QString::fromUtf8(i.q1)] = QString::fromUtf8(i.a1);
        Module().Rec.CurUseForm = QLatin1String(form.name);
        const MatchingSettings settings = form.settings();
        plat::HandOver([settings] { return static_cast<plat::Form*>(new MatchingQuiz(settings)); });
        harness::Pump(30);
        auto* page = qobject_cast<MatchingQuiz*>(Page());
        EXPECT_NE(page, nullptr) << form.name;
        return page;
    }

    // Counts the visible labels in the list.
    static int Shown(const std::vector<plat::Label*>& labels) {
        int n = 0;
        for (const plat::Label* l : labels)
            n += l->isVisible() ? 1 : 0;
        return n;
    }
    // Reads the first `count` captions; `count` must not exceed the size of the list.
    static QStringList Captions(const std::vector<plat::Label*>& labels, int count) {
        QStringList l;
        for (int i = 0; i < count; ++i)
            l << labels[std::size_t(i)]->Caption();
        return l;
    }

    // Clicks, for each question from the top, the option that answers it; `wrong` takes
    // another option instead.
    void AnswerAll(MatchingQuiz* page, int rows, int wrong = -1) {
        for (int k = 0; k < rows; ++k) {
            const QString a1 = answer.at(page->lblWord[std::size_t(k)]->Caption());
            for (int i = 0; i < rows; ++i)
                if ((page->lblWord3[std::size_t(i)]->Caption() == a1) == (k != wrong)) {
                    Click(page->lblWord3[std::size_t(i)]);
                    break;
                }
        }
    }

    // Maps each loaded question to its a1; Open rebuilds it on every call.
    std::map<QString, QString> answer;
};

// On both forms the questions follow the orderno draw and the options follow the orderno2 draw.
// The slots start empty and the turn starts at the top. The counters stay hidden outside a final.
// lblNote exists only on the form whose options wait for Begin.
TEST_F(MatchingQuizTest, LoadShowsTheQuestionsSlotsAndOptionsInTwoOrders) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        auto* page = Open(form, kPlurals);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Shown(page->lblWord), 4);
        EXPECT_EQ(Shown(page->lblWord2), 4);
        EXPECT_EQ(Shown(page->lblWord3), 4);
        const std::map<QString, QString> orderno = Column(7, "orderno");
        const std::map<QString, QString> orderno2 = Column(7, "orderno2");
        for (int k = 0; k < 4; ++k) {
            const auto i = std::size_t(k);
            EXPECT_TRUE(page->lblWord[i]->isVisible());
            EXPECT_EQ(orderno.at(page->lblWord[i]->Caption()), QString::number(k + 1));
            EXPECT_EQ(page->lblWord2[i]->Caption(), QString());
            // Option k answers the row the option draw numbered k + 1.
            QString owner;
            for (const auto& [q1, a1] : answer)
                if (a1 == page->lblWord3[i]->Caption()) owner = q1;
            ASSERT_FALSE(owner.isEmpty()) << k;
            EXPECT_EQ(orderno2.at(owner), QString::number(k + 1));
        }
        EXPECT_EQ(page->Slots().NextSlot(), 0);
        for (plat::Label* l :
             {page->lblCurrent2, page->lblCurrent, page->lblTotal2, page->lblTotal})
            EXPECT_FALSE(l->isVisible());
        EXPECT_TRUE(page->picQuiz->isVisible());
        EXPECT_TRUE(page->picNext->isVisible());
        EXPECT_EQ(page->lblNote != nullptr, page->Matching().optionsWaitForBegin);
        // The page is closed before the next form opens, so Page() then finds the new one.
        page->BackToTable();
        harness::Pump(10);
    }
}

TEST_F(MatchingQuizTest, OptionClicksFillTheSlotsDownToTheLastShownOneAndNoFurther) {
    // Items point into `texts`. Reserving 40 places for the 30 strings keeps them from moving, so
    // those pointers stay valid.
    std::vector<Item> fifteen;
    std::vector<std::string> texts;
    texts.reserve(40);
    for (int i = 1; i <= 15; ++i) {
        texts.push_back("q" + std::to_string(i));
        texts.push_back("a" + std::to_string(i));
        fifteen.push_back(Pair(texts[texts.size() - 2].c_str(), texts.back().c_str()));
    }
    struct Case {
        const std::vector<Item>* items;
        int rows;
    };
    // A named copy of kPlurals lets a Case point at it beside the fifteen-row table.
    const std::vector<Item> four(kPlurals);
    for (const Form& form : kForms)
        for (const Case c : {Case{&four, 4}, Case{&fifteen, 15}}) {
            SCOPED_TRACE(std::string(form.name) + " " + std::to_string(c.rows));
            auto* page = Open(form, *c.items);
            ASSERT_NE(page, nullptr);
            // Twenty clicks on the first option: each shown slot takes it once, in turn.
            for (int click = 1; click <= 20; ++click)
                Click(page->lblWord3[0], 0);
            const QString first = page->lblWord3[0]->Caption();
            for (int k = 0; k < 15; ++k)
                EXPECT_EQ(page->lblWord2[std::size_t(k)]->Caption(), k < c.rows ? first : QString())
                    << k;
            EXPECT_EQ(page->Slots().NextSlot(), c.rows);

            // A slot click marks it and keeps its text; the turn does not move.
            Click(page->lblWord2[1]);
            EXPECT_EQ(Ink(page->lblWord2[1]), kRed);
            EXPECT_EQ(page->lblWord2[1]->Caption(), first);

            // Re-Set empties every slot and starts again at the top; the mark's colour stays
            // until an option is written into the slot.
            Click(page->cmdReset);
            EXPECT_EQ(Captions(page->lblWord2, 15).join(QString()), QString());
            EXPECT_EQ(Ink(page->lblWord2[1]), kRed);
            // After Re-Set, option 1 fills slot 0 and option 2 fills slot 1, and writing into slot
            // 1 turns it black again.
            Click(page->lblWord3[1]);
            Click(page->lblWord3[2]);
            EXPECT_EQ(page->lblWord2[0]->Caption(), page->lblWord3[1]->Caption());
            EXPECT_EQ(page->lblWord2[1]->Caption(), page->lblWord3[2]->Caption());
            EXPECT_EQ(Ink(page->lblWord2[1]), kBlack);
            page->BackToTable();
            harness::Pump(10);
        }
}

// On a failed check, only the wrong slot is rewritten with the right answer in red, no score is
// saved and no sound plays. Quiz then gives way to Begin. Begin keeps the option order, empties
// the slots and redraws the question order.
TEST_F(MatchingQuizTest, AFailedCheckShowsTheAnswersAndBeginDrawsANewQuestionOrder) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        auto* page = Open(form, kPlurals);
        ASSERT_NE(page, nullptr);
        // optionsWaitForBegin is true only on frmQuiz11's settings, so it tells the two forms
        // apart in the checks below.
        const bool q11 = page->Matching().optionsWaitForBegin;
        const QStringList options = Captions(page->lblWord3, 4);
        AnswerAll(page, 4, /*wrong=*/2);
        const QString wrongQ1 = page->lblWord[2]->Caption();
        Seen().boxes.clear();
        Sounds();
        Click(page->picQuiz);

        ASSERT_EQ(BoxTexts(), QStringList{kRetry});
        EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
        EXPECT_EQ(Sounds(), QStringList());
        EXPECT_EQ(S4(7), QStringLiteral("(none)"));
        EXPECT_EQ(page->lblWord2[2]->Caption(), answer.at(wrongQ1));
        EXPECT_EQ(Ink(page->lblWord2[2]), kRed);
        EXPECT_EQ(Ink(page->lblWord2[0]), kBlack);
        EXPECT_FALSE(page->picQuiz->isVisible());
        EXPECT_FALSE(page->lblQuiz->isVisible());
        EXPECT_TRUE(page->picBegin->isVisible());
        // frmQuiz12 marks the wrong row in `correct`; frmQuiz11 leaves every row alone.
        for (const auto& [q1, mark] : Column(7, "correct"))
            EXPECT_EQ(mark, !q11 && q1 == wrongQ1 ? QStringLiteral("NO") : QString())
                << q1.toStdString();

        // Re-Set clears the red answers; an option click then waits for Begin on frmQuiz11
        // only.
        Click(page->cmdReset);
        EXPECT_EQ(page->lblWord2[2]->Caption(), QString());
        Click(page->lblWord3[3]);
        // After a failed check, frmQuiz11 ignores option clicks until Begin, while frmQuiz12
        // writes option 3 into slot 0 straight away.
        EXPECT_EQ(page->lblWord2[0]->Caption(), q11 ? QString() : options[3]);
        EXPECT_FALSE(page->picQuiz->isVisible());

        Click(page->picBegin);
        EXPECT_TRUE(page->picQuiz->isVisible());
        EXPECT_TRUE(page->lblQuiz->isVisible());
        EXPECT_FALSE(page->picBegin->isVisible());
        EXPECT_EQ(Captions(page->lblWord2, 4).join(QString()), QString());
        EXPECT_EQ(page->Slots().NextSlot(), 0);
        EXPECT_EQ(Captions(page->lblWord3, 4), options);
        const std::map<QString, QString> orderno = Column(7, "orderno");
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(orderno.at(page->lblWord[std::size_t(k)]->Caption()), QString::number(k + 1));
        // After Begin, option clicks fill from slot 0 again on both forms.
        Click(page->lblWord3[0]);
        EXPECT_EQ(page->lblWord2[0]->Caption(), options[0]);
        page->BackToTable();
        harness::Pump(10);
    }
}

TEST_F(MatchingQuizTest, APassSavesOneHundredWithTheSoundOnlyOnFrmQuiz11) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        // The score table is emptied, so S4(7) shows only this form's result.
        Scores(QStringLiteral("DELETE FROM score"));
        auto* page = Open(form, kPlurals);
        ASSERT_NE(page, nullptr);
        const bool q11 = page->Matching().optionsWaitForBegin;
        // The second round follows Begin after a pass, checking that a passed page can be passed
        // again with the same results.
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            Seen().boxes.clear();
            Sounds();
            AnswerAll(page, 4);
            Click(page->picQuiz);
            EXPECT_EQ(S4(7), QStringLiteral("100"));
            EXPECT_EQ(Sounds(), q11 ? QStringList{"contestbegin.wav"} : QStringList());
            EXPECT_EQ(BoxTexts(),
                      QStringList{QStringLiteral("퀴즈가 종료되었습니다.\n\n다음 레슨을 학습하려면 "
                                                 "<Next>를 클릭하세요.")});
            EXPECT_TRUE(page->picNext->isVisible());
            EXPECT_TRUE(page->picBegin->isVisible());
            EXPECT_FALSE(page->picQuiz->isVisible());
            // A pass leaves the correct column empty on both forms.
            for (const auto& [q1, mark] : Column(7, "correct"))
                EXPECT_EQ(mark, QString());
            Click(page->picBegin);
        }
        page->BackToTable();
        harness::Pump(10);
    }
}

TEST_F(MatchingQuizTest, OnlyFrmQuiz12ShowsATeacherTheAnswersOfOneRow) {
    // Logging in as a teacher with the module set to Teacher shows the answer line on frmQuiz12
    // only.
    inst->SetLogin(QStringLiteral("s1"), QStringLiteral("Teacher"));
    Module().TeacherSetting = QStringLiteral("Teacher");
    auto* q11 = Open(kForms[0], kPlurals);
    ASSERT_NE(q11, nullptr);
    EXPECT_EQ(q11->lblAnswer, nullptr);
    q11->BackToTable();
    harness::Pump(10);

    auto* page = Open(kForms[1], kPlurals);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->lblAnswer, nullptr);
    EXPECT_TRUE(page->lblAnswer->isVisible());
    std::map<QString, QString> a2;
    for (const Item& i : kPlurals)
        a2[QString::fromUtf8(i.a1)] = QString::fromUtf8(i.a2);
    // After loading: the row of the first option.
    const QString option = page->lblWord3[0]->Caption();
    EXPECT_EQ(page->lblAnswer->Caption(),
              QStringLiteral("Answer: ") + option + QStringLiteral(" / ") + a2.at(option));
    // After Begin: the row of the first question.
    Click(page->picQuiz);
    Click(page->picBegin);
    const QString a1 = answer.at(page->lblWord[0]->Caption());
    EXPECT_EQ(page->lblAnswer->Caption(),
              QStringLiteral("Answer: ") + a1 + QStringLiteral(" / ") + a2.at(a1));

    page->BackToTable();
    harness::Pump(10);
    // With the teacher setting cleared, frmQuiz12 still has lblAnswer but keeps it hidden.
    Module().TeacherSetting.clear();
    page = Open(kForms[1], kPlurals);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->lblAnswer->isVisible());
}

TEST_F(MatchingQuizTest, ARecordLongerThanTheGridOffersTheAnswersOfTheQuestionsShown) {
    std::vector<Item> many;
    std::vector<std::string> texts;
    // Reserving 60 places for the 36 strings keeps the pointers held by `many` valid.
    texts.reserve(60);
    for (int i = 1; i <= 18; ++i) {
        texts.push_back("q" + std::to_string(i));
        texts.push_back("a" + std::to_string(i));
        many.push_back(Pair(texts[texts.size() - 2].c_str(), texts.back().c_str()));
    }
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        auto* page = Open(form, many);
        ASSERT_NE(page, nullptr);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            EXPECT_EQ(Shown(page->lblWord), 15);
            EXPECT_EQ(Shown(page->lblWord3), 15);
            QStringList wanted;
            for (int k = 0; k < 15; ++k)
                wanted << answer.at(page->lblWord[std::size_t(k)]->Caption());
            QStringList offered = Captions(page->lblWord3, 15);
            wanted.sort();
            offered.sort();
            EXPECT_EQ(offered, wanted);
            Seen().boxes.clear();
            AnswerAll(page, 15);
            Click(page->picQuiz);
            // Answering the 15 shown questions scores 100 on each round, though the record holds
            // 18.
            EXPECT_EQ(S4(7), QStringLiteral("100"));
            Click(page->picBegin);
        }
        page->BackToTable();
        harness::Pump(10);
    }
}

} // namespace
