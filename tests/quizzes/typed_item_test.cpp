// The typed item quizzes: frmQuiz6 (a whole sentence), frmQuiz4 (the correction of one word)
// and frmQuiz10 (one word per blank), driven as a learner types into them.
#include "quiz_fixture.h"

#include "platform/db.h"
#include "quizzes/frmQuiz10.h"
#include "quizzes/frmQuiz4.h"
#include "quizzes/frmQuiz6.h"
#include "quizzes/typed_rules.h"
#include "shell/module.h"

#include <QTest>

using harness::Click;
using harness::Seen;
using quiztest::Item;

namespace {

// A message box double that also lets a test look at the run while a box is open.
class WatchedBoxes : public plat::MessageBoxes {
  public:
    explicit WatchedBoxes(std::function<void(const QString&)> onShow)
        : onShow_(std::move(onShow)) {}
    plat::MsgAnswer Show(const QString& text, plat::MsgIcon icon, plat::MsgButtons buttons,
                         const QString& title) override {
        Seen().boxes.push_back({text, icon, buttons, title});
        onShow_(text);
        return plat::MsgAnswer::Ok;
    }

  private:
    std::function<void(const QString&)> onShow_;
};

const std::vector<Item> kSentences = {
    {.q1 = "그는 학생이다.", .a1 = "He is a student.", .a2 = ""},
    {.q1 = "나는 배고프다.", .a1 = "I am hungry.", .a2 = ""},
    {.q1 = "그들은 바쁘다.", .a1 = "They are busy.", .a2 = ""},
    {.q1 = "그것은 고양이다.", .a1 = "It is a cat.", .a2 = ""},
    {.q1 = "우리는 친구이다.", .a1 = "We are friends.", .a2 = ""},
    {.q1 = "너는 키가 크다.", .a1 = "You are tall.", .a2 = ""},
    {.q1 = "그녀는 의사이다.", .a1 = "She is a doctor.", .a2 = ""},
    {.q1 = "이것은 내 책이다.", .a1 = "This is my book.", .a2 = ""},
};

template <class F> QString FormName();
template <> QString FormName<frmQuiz6>() {
    return QStringLiteral("frmQuiz6");
}
template <> QString FormName<frmQuiz4>() {
    return QStringLiteral("frmQuiz4");
}
template <> QString FormName<frmQuiz10>() {
    return QStringLiteral("frmQuiz10");
}

class TypedItemTest : public quiztest::QuizTest {
  protected:
    template <class F>
    F* Open(int record, int topic, const std::vector<Item>& items,
            const QString& kind = QStringLiteral("Quiz")) {
        Lesson(QStringLiteral("DELETE FROM quiz_data_new3"));
        Study(record, topic, FormName<F>(), kind);
        Items(record, topic, items);
        known.clear();
        for (const Item& i : items)
            known[QString::fromUtf8(i.q1)] = i;
        plat::UnloadAllForms();
        return harness::ShowForm<F>();
    }
    const Item& Current(const plat::Label* prompt) const { return known.at(prompt->Caption()); }
    static void Enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }
    std::map<QString, Item> known;
};

// ---- frmQuiz6

// Only the identical sentence is right; the score box comes before the save, and the Enter
// copy leaves the box empty at the end.
TEST_F(TypedItemTest, SentenceQuizScoresThreeOfEightAndSavesAfterItsBox) {
    auto* p = Open<frmQuiz6>(45, 5, kSentences);
    ASSERT_NE(p, nullptr);
    plat::TextBox* box = p->txtWord.front();

    // An empty box is refused, and nothing moves.
    Enter(box);
    Click(p->picQuiz);
    EXPECT_EQ(BoxTexts(), (QStringList{EmptyAnswerText(), EmptyAnswerText()}));
    EXPECT_EQ(p->itemNo, 1);
    EXPECT_EQ(p->lblCurrent->Caption(), QStringLiteral("1"));

    QString scoreSeenWhileBoxOpen = QStringLiteral("not shown");
    plat::Install({.boxes = std::make_unique<WatchedBoxes>([&](const QString& text) {
                       if (text.startsWith(QStringLiteral("Grammar Quiz Completed.")))
                           scoreSeenWhileBoxOpen = S4(45);
                   })});
    // Right, right, right, then the near misses: each of them is wrong.
    const std::vector<std::function<QString(const QString&)>> answers = {
        [](const QString& a) { return a; },
        [](const QString& a) { return a; },
        [](const QString& a) { return a; },
        [](const QString& a) { return a.chopped(1); },                  // no full stop
        [](const QString& a) { return a.toLower(); },                   // a small capital
        [](const QString& a) { return a + QLatin1Char(' '); },          // a blank at the end
        [](const QString& a) { return QString(a).replace(" ", "  "); }, // doubled blanks
        [](const QString&) { return QStringLiteral("   "); },           // blanks are no answer
    };
    Seen().boxes.clear();
    Sounds();
    for (std::size_t k = 0; k < answers.size(); ++k) {
        const QString q1 = p->lblWord->Caption();
        const QString a1 = QString::fromUtf8(Current(p->lblWord).a1);
        EXPECT_EQ(p->lblCurrent->Caption(), QString::number(k + 1));
        EXPECT_EQ(box->Text(), QString()) << k;
        box->SetText(answers[k](a1));
        if (k % 2 == 0)
            Click(p->picQuiz);
        else
            Enter(box);
        EXPECT_EQ(Column(45, "correct").at(q1), k >= 3 ? QStringLiteral("NO") : QString()) << k;
        if (k >= 3) {
            ASSERT_GT(Seen().boxes.size(), k - 3);
            EXPECT_EQ(Seen().boxes[k - 3].text, WrongSentenceText(a1));
        }
    }
    EXPECT_EQ(Sounds(), (QStringList{"correct.wav", "correct.wav", "correct.wav", "wrongit.wav",
                                     "wrongit.wav", "wrongit.wav", "wrongit.wav", "wrongit.wav"}));
    ASSERT_EQ(Seen().boxes.size(), 6u);
    EXPECT_EQ(Seen().boxes.back().text,
              QStringLiteral("Grammar Quiz Completed.\n\n점수는 38 입니다\n\n"
                             "다시 문제를 풀려면 <Begin>을 클릭하십시오."));
    EXPECT_EQ(scoreSeenWhileBoxOpen, QStringLiteral("(none)"));
    EXPECT_EQ(S4(45), QStringLiteral("38"));
    int marked = 0;
    for (const auto& [q1, correct] : Column(45, "correct"))
        marked += correct == QLatin1String("NO");
    EXPECT_EQ(marked, 5);
    // The last answer came from Enter: the box is empty; the quiz takes no more answers.
    EXPECT_EQ(box->Text(), QString());
    EXPECT_TRUE(p->picBegin->isVisible());
    EXPECT_TRUE(p->picNext->isVisible());
    EXPECT_FALSE(p->picQuiz->isVisible());
    box->SetText(QStringLiteral("He is a student."));
    Enter(box);
    EXPECT_EQ(Seen().boxes.size(), 6u);
}

TEST_F(TypedItemTest, SentencePromptGoesToTheLinesItsRecordNames) {
    const std::vector<Item> one = {{.q1 = "prompt", .q2 = "둘째 줄", .a1 = "A.", .a2 = ""}};
    struct Case {
        int record;
        const char* word;
        const char* korean;
    } cases[] = {
        {121, "prompt", "둘째 줄"}, {136, "prompt", "둘째 줄"}, {128, "", "prompt"},
        {149, "", "prompt"},        {124, "prompt", ""},        {150, "prompt", ""},
    };
    for (const Case& c : cases) {
        auto* p = Open<frmQuiz6>(c.record, 15, one);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->lblWord->Caption(), QString::fromUtf8(c.word)) << c.record;
        EXPECT_EQ(p->lblKorean->Caption(), QString::fromUtf8(c.korean)) << c.record;
    }
}

// A teacher finds the answer in the box and on the answer line; the button copy keeps the last
// sentence in the box.
TEST_F(TypedItemTest, SentenceQuizForATeacher) {
    Module().TeacherSetting = QStringLiteral("Teacher");
    auto* p = Open<frmQuiz6>(45, 5, {kSentences.begin(), kSentences.begin() + 3});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->lblAnswer->isVisible());
    for (int k = 0; k < 3; ++k) {
        const Item& item = Current(p->lblWord);
        EXPECT_EQ(p->txtWord.front()->Text(), QString::fromUtf8(item.a1));
        EXPECT_EQ(p->lblAnswer->Caption(), TeacherLine(QString::fromUtf8(item.a1), QString()));
        if (k < 2)
            Enter(p->txtWord.front());
        else
            Click(p->picQuiz);
    }
    EXPECT_EQ(S4(45), QStringLiteral("100"));
    EXPECT_FALSE(p->txtWord.front()->Text().isEmpty());
}

// ---- frmQuiz4

TEST_F(TypedItemTest, CorrectionChipsCountsAndTheOrderOfRefusals) {
    std::vector<Item> items = {
        {.q1 = "She don't like the 10th floor.", .a1 = "doesn't", .a2 = ""},
        // One word is still a chip, so the item can be answered.
        {.q1 = "Goed.", .a1 = "Went.", .a2 = ""},
        // Fifteen words: too long for the chips, so never asked.
        {.q1 = "I was very tired that I goes to bed early last night after my dinner.",
         .a1 = "went",
         .a2 = ""},
    };
    auto* p = Open<frmQuiz4>(13, 1, items);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lblTotal->Caption(), QStringLiteral("2"));
    const std::map<QString, QString> counts = Column(13, "orderno2");
    EXPECT_EQ(counts.at(QString::fromUtf8(items[0].q1)), QStringLiteral("6"));
    EXPECT_EQ(counts.at(QString::fromUtf8(items[2].q1)), QStringLiteral("15"));

    for (int k = 0; k < 2; ++k) {
        QStringList chips;
        for (plat::Label* chip : p->lblWord2)
            if (chip->isVisible()) chips << chip->Caption();
        if (p->lblWord->Caption() == QString::fromUtf8(items[0].q1)) {
            EXPECT_EQ(chips, (QStringList{"She", "don't", "like", "the", "10th", "floor"}));
            // No word chosen: that is refused before the empty box.
            Seen().boxes.clear();
            Click(p->picQuiz);
            EXPECT_EQ(BoxTexts(), QStringList{SelectWordText()});
            Click(p->lblWord2[1]);
            EXPECT_EQ(p->lblWord3->Caption(), QStringLiteral("don't"));
            EXPECT_TRUE(p->txtWord.front()->hasFocus());
            Click(p->picQuiz);
            EXPECT_EQ(BoxTexts().back(), EmptyAnswerText());
            p->txtWord.front()->SetText(QStringLiteral(" Doesn't "));
            Enter(p->txtWord.front());
        } else {
            EXPECT_EQ(chips, QStringList{"Goed."});
            Click(p->lblWord2[0]);
            p->txtWord.front()->SetText(QStringLiteral("goes"));
            Click(p->picQuiz);
            EXPECT_EQ(BoxTexts().back(), WrongWordText(QStringLiteral("Went.")));
        }
    }
    EXPECT_EQ(S4(13), QStringLiteral("50"));
}

// Each record is judged on its own column; records the table does not name are judged on a1,
// so they can be passed (and failed) like the others.
TEST_F(TypedItemTest, CorrectionIsJudgedOnA1A2OrEither) {
    struct Case {
        int record;
        Item item;
        const char* typed;
        bool right;
        const char* named;
    } cases[] = {
        {34, {.q1 = "This is she book.", .a1 = "her", .a2 = ""}, "HER", true, ""},
        {13, {.q1 = "I have two child.", .a1 = "children", .a2 = ""}, "children", true, ""},
        {13, {.q1 = "I have two child.", .a1 = "children", .a2 = ""}, "childs", false, "children"},
        {46, {.q1 = "They is happy.", .a1 = "are", .a2 = ""}, "is", false, "are"},
        {18,
         {.q1 = "I need some informations.", .a1 = "informations", .a2 = "information"},
         "information",
         true,
         ""},
        {19,
         {.q1 = "I need some informations.", .a1 = "informations", .a2 = "information"},
         "informations",
         false,
         "information"},
        {250,
         {.q1 = "The man which lives here is kind.", .a1 = "who", .a2 = "that"},
         "that",
         true,
         ""},
        {251,
         {.q1 = "The man which lives here is kind.", .a1 = "who", .a2 = "that"},
         "whom",
         false,
         "who or that"},
        {250, {.q1 = "The boy which came is Tom.", .a1 = "who", .a2 = ""}, "  ", false, "who"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        auto* p = Open<frmQuiz4>(c.record, 1, {c.item});
        ASSERT_NE(p, nullptr);
        Seen().boxes.clear();
        Sounds();
        Click(p->lblWord2[1]);
        p->txtWord.front()->SetText(QString::fromUtf8(c.typed));
        Click(p->picQuiz);
        EXPECT_EQ(Sounds().front(), c.right ? "correct.wav" : "wrongit.wav");
        QStringList boxes = BoxTexts();
        if (!c.right) {
            ASSERT_EQ(boxes.size(), 2);
            EXPECT_EQ(boxes.front(), WrongWordText(QString::fromUtf8(c.named)));
        }
        EXPECT_EQ(boxes.back(), QuizScoreText(c.right ? 100 : 0));
        EXPECT_EQ(S4(c.record), c.right ? QStringLiteral("100") : QStringLiteral("0"));
    }
}

// A teacher's box holds the word the record is judged on, so Enter alone is right.
TEST_F(TypedItemTest, CorrectionTeacherPrefillsTheJudgedColumn) {
    Module().TeacherSetting = QStringLiteral("Teacher");
    auto* p = Open<frmQuiz4>(
        18, 1, {{.q1 = "I need some informations.", .a1 = "informations", .a2 = "information"}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtWord.front()->Text(), QStringLiteral("information"));
    EXPECT_TRUE(p->lblAnswer->isVisible());
    Click(p->lblWord2[3]);
    Enter(p->txtWord.front());
    EXPECT_EQ(S4(18), QStringLiteral("100"));
    EXPECT_EQ(p->txtWord.front()->Text(), QString());
}

// ---- frmQuiz10

// The typed words and the expected ones go through the same filter: "don't" is right where
// a1 holds don't, whether a1 has one word or more; "dont" is not.
TEST_F(TypedItemTest, BlankFillSplitsA1AndComparesBothSidesAlike) {
    struct Case {
        const char* a1;
        const char* q3;
        std::vector<const char*> typed;
        bool right;
    } cases[] = {
        {"don't know", "2", {"Don't", "know"}, true},
        {"don't know", "2", {"dont", "know"}, false},
        {"don't", "1", {" Don't "}, true},
        {"has gone", "2", {"has", "gone."}, true},
        {"has gone", "2", {"have", "gone"}, false},
        {"went", "1", {" Went "}, true},
        {"has  gone", "2", {"has", "  "}, true},
        {"is", "2", {"is", "the"}, false}, // a box beyond the words faces an empty word
        {"a b c d e", "4", {"a", "b", "c", "d"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a1);
        auto* p = Open<frmQuiz10>(12, 1, {{.q1 = "___", .q2 = "한국어", .q3 = c.q3, .a1 = c.a1}});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->blankCount, int(c.typed.size()));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(p->txtWord[std::size_t(k)]->isVisible(), k < p->blankCount);
        for (std::size_t k = 0; k < c.typed.size(); ++k)
            p->txtWord[k]->SetText(QString::fromUtf8(c.typed[k]));
        Seen().boxes.clear();
        Click(p->picQuiz);
        EXPECT_EQ(S4(12), c.right ? QStringLiteral("100") : QStringLiteral("0"));
        if (!c.right) EXPECT_EQ(BoxTexts().front(), WrongSentenceText(QString::fromUtf8(c.a1)));
        EXPECT_EQ(BoxTexts().back(), QuizFinishedText());
    }
}

TEST_F(TypedItemTest, BlankFillKeysWalkTheBoxesAndStepBack) {
    auto* p = Open<frmQuiz10>(12, 1,
                              {{.q1 = "I ___ ___ ___ Seoul.",
                                .q2 = "나는 서울에 가지 않았다.",
                                .q3 = "3",
                                .a1 = "did not go"},
                               {.q1 = "She ___ tall.", .q2 = "Blank", .q3 = "1", .a1 = "is"}});
    ASSERT_NE(p, nullptr);
    // Start from the three-box item, whichever came first.
    if (p->blankCount == 1) {
        EXPECT_EQ(p->lblKorean->Caption(), QString());
        p->txtWord[0]->SetText(QStringLiteral("is"));
        Enter(p->txtWord[0]);
    }
    ASSERT_EQ(p->blankCount, 3);
    EXPECT_EQ(p->lblKorean->Caption(), QStringLiteral("나는 서울에 가지 않았다."));
    std::vector<plat::TextBox*>& box = p->txtWord;
    Seen().boxes.clear();
    Enter(box[0]); // an empty box is passed over
    EXPECT_TRUE(box[1]->hasFocus());
    EXPECT_TRUE(Seen().boxes.empty());
    box[0]->SetText(QStringLiteral("did"));
    box[2]->SetText(QStringLiteral("go"));
    const int item = p->itemNo;
    Enter(box[2]); // the last box checks: box 1 is empty
    EXPECT_EQ(BoxTexts(), QStringList{EmptyWordText()});
    EXPECT_EQ(p->itemNo, item);

    // Backspace steps back to the box before, its whole text chosen, and edits neither box.
    box[2]->SetFocus();
    QTest::keyClick(box[2], Qt::Key_Backspace);
    EXPECT_TRUE(box[1]->hasFocus());
    EXPECT_EQ(box[2]->Text(), QStringLiteral("go"));
    QTest::keyClick(box[1], Qt::Key_Left);
    EXPECT_TRUE(box[0]->hasFocus());
    EXPECT_EQ(box[0]->selectedText(), QStringLiteral("did"));
    // In the first box Backspace is a plain Backspace.
    box[0]->setCursorPosition(3);
    QTest::keyClick(box[0], Qt::Key_Backspace);
    EXPECT_EQ(box[0]->Text(), QStringLiteral("di"));
    EXPECT_TRUE(box[0]->hasFocus());
}

TEST_F(TypedItemTest, BlankFillKoreanLineBlankIsEmptied) {
    auto* p = Open<frmQuiz10>(12, 1,
                              {{.q1 = "One ___.", .q2 = "첫째 줄", .q3 = "1", .a1 = "a"},
                               {.q1 = "Two ___.", .q2 = "Blank", .q3 = "1", .a1 = "b"}});
    ASSERT_NE(p, nullptr);
    // Until the drawn order has asked the "Blank" item after the other one.
    bool blankAfterLine = false;
    for (int round = 0; round < 10 && !blankAfterLine; ++round) {
        for (int k = 0; k < 2; ++k) {
            const bool blank = p->lblWord->Caption() == QStringLiteral("Two ___.");
            blankAfterLine = blankAfterLine || (blank && k == 1);
            EXPECT_EQ(p->lblKorean->Caption(), blank ? QString() : QStringLiteral("첫째 줄"));
            p->txtWord[0]->SetText(QStringLiteral("x"));
            Enter(p->txtWord[0]);
        }
        Click(p->picBegin);
    }
    EXPECT_TRUE(blankAfterLine);
}

// A q3 the four boxes cannot show is a data error that names the record; the page never
// scores it.
TEST_F(TypedItemTest, BlankFillRefusesARecordWithABoxCountBeyondFour) {
    for (const char* q3 : {"5", "0", ""}) {
        SCOPED_TRACE(q3);
        Seen().boxes.clear();
        Seen().forms.clear();
        auto* p = Open<frmQuiz10>(
            12, 1,
            {{.q1 = "I ___ it.", .q2 = "Blank", .q3 = "1", .a1 = "like"},
             {.q1 = "a ___ ___ ___ ___ ___", .q2 = "Blank", .q3 = q3, .a1 = "a b c d e"}});
        EXPECT_EQ(p, nullptr);
        harness::Pump(20);
        ASSERT_EQ(Seen().boxes.size(), 1u);
        EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
        EXPECT_EQ(Seen().boxes[0].text,
                  BlankCountErrorText(1, 12, QStringLiteral("a ___ ___ ___ ___ ___"),
                                      QString::fromUtf8(q3)));
        EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("recordno 12")));
        EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
        EXPECT_EQ(S4(12), QStringLiteral("(none)"));
    }
}

// A teacher's Answer counts the item right unchecked; Enter in the last box still checks.
TEST_F(TypedItemTest, BlankFillTeacherAnswersFromTheButtonOnly) {
    Module().TeacherSetting = QStringLiteral("Teacher");
    auto* p = Open<frmQuiz10>(12, 1,
                              {{.q1 = "One ___.", .q2 = "Blank", .q3 = "1", .a1 = "a"},
                               {.q1 = "Two ___.", .q2 = "Blank", .q3 = "1", .a1 = "b"}});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->lblAnswer->isVisible());
    Sounds();
    Click(p->picQuiz); // every box empty
    p->txtWord[0]->SetText(QStringLiteral("wrong"));
    Enter(p->txtWord[0]);
    EXPECT_EQ(Sounds(), (QStringList{"correct.wav", "wrongit.wav"}));
    EXPECT_EQ(S4(12), QStringLiteral("50"));
}

} // namespace
