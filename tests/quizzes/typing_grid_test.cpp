// The typing grids frmQuiz9 (two forms of each word) and frmQuiz2 (one word each), driven as a
// learner types into them.
#include "quiz_fixture.h"

#include "platform/db.h"
#include "quizzes/frmQuiz2.h"
#include "quizzes/frmQuiz9.h"
#include "quizzes/typed_rules.h"
#include "shell/module.h"

#include <QTest>

using harness::Click;
using harness::Seen;
using quiztest::Item;

namespace {

// Record 185: a verb's past tense and past participle.
const std::vector<Item> kVerbs = {
    {.q1 = "See", .a1 = "saw", .a2 = "seen"},
    {.q1 = "eat", .a1 = "ate", .a2 = "eaten"},
    {.q1 = "write", .a1 = "wrote", .a2 = "written"},
};
// Record 57: ordinals.
const std::vector<Item> kOrdinals = {
    {.q1 = "1", .a1 = "first"},      {.q1 = "2", .a1 = "second"},
    {.q1 = "3", .a1 = "third"},      {.q1 = "5", .a1 = "fifth"},
    {.q1 = "9", .a1 = "ninth"},      {.q1 = "12", .a1 = "twelfth"},
    {.q1 = "20", .a1 = "twentieth"}, {.q1 = "21", .a1 = "twenty-first"},
    {.q1 = "30", .a1 = "thirtieth"}, {.q1 = "100", .a1 = "hundredth"},
};

template <class F> QString FormName() {
    return std::is_same_v<F, frmQuiz9> ? QStringLiteral("frmQuiz9") : QStringLiteral("frmQuiz2");
}

class TypingGridTest : public quiztest::QuizTest {
  protected:
    template <class F>
    F* Open(int record, int topic, const std::vector<Item>& items,
            const QString& kind = QStringLiteral("Quiz")) {
        Study(record, topic, FormName<F>(), kind);
        Items(record, topic, items);
        known.clear();
        for (const Item& i : items)
            known[QString::fromUtf8(i.q1).toLower()] = i;
        plat::UnloadAllForms();
        return harness::ShowForm<F>();
    }

    // The row that shows question `q1` (as the page shows it).
    static int Row(const TypingGridPage& p, const QString& q1) {
        for (int k = 0; k < int(p.lblWord.size()); ++k)
            if (p.lblWord[std::size_t(k)]->isVisible() &&
                p.lblWord[std::size_t(k)]->Caption().compare(q1, Qt::CaseInsensitive) == 0)
                return k;
        ADD_FAILURE() << "no row shows " << q1.toStdString();
        return 0;
    }
    const Item& ItemOf(const TypingGridPage& p, int row) const {
        return known.at(p.lblWord[std::size_t(row)]->Caption().toLower());
    }
    // Types the right answers into every box, but `wrong1` (first column) and `wrong2` (second)
    // by question.
    void TypeRows(TypingGridPage& p, const QStringList& wrong1 = {},
                  const QStringList& wrong2 = {}) {
        for (int k = 0; k < p.GridCount(); ++k) {
            const Item& item = ItemOf(p, k);
            const QString q = QString::fromUtf8(item.q1).toLower();
            p.txtWord[std::size_t(k)]->SetText(wrong1.contains(q) ? QStringLiteral("x")
                                                                  : QString::fromUtf8(item.a1));
            if (!p.txtWord2.empty())
                p.txtWord2[std::size_t(k)]->SetText(
                    wrong2.contains(q) ? QStringLiteral("x") : QString::fromUtf8(item.a2));
        }
    }
    static void Enter(plat::TextBox* box) { QTest::keyClick(box, Qt::Key_Return); }
    static int Focused(const std::vector<plat::TextBox*>& boxes) {
        for (std::size_t k = 0; k < boxes.size(); ++k)
            if (boxes[k]->hasFocus()) return int(k);
        return -1;
    }
    QStringList List(const char* table) {
        plat::Database db = plat::Database::Open(inst->program() + QStringLiteral("/parlo.mdb"));
        plat::Recordset rs = db.OpenRecordset(
            QStringLiteral("Select * from %1 order by orderno").arg(QLatin1String(table)));
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext())
            rows << QStringLiteral("%1:%2").arg(rs.Text(QStringLiteral("orderno")),
                                                rs.Text(QStringLiteral("blankno")));
        return rows;
    }

    std::map<QString, Item> known;
};

TEST_F(TypingGridTest, LoadShowsTheRowsAndEmptiesTheAnswers) {
    Lesson(QStringLiteral("INSERT INTO blankno (blankno, orderno) VALUES (7, 0);"
                          "INSERT INTO blankno2 (blankno, orderno) VALUES (7, 0)"));
    auto* p9 = Open<frmQuiz9>(185, 20, kVerbs);
    ASSERT_NE(p9, nullptr);
    QStringList shown;
    for (int k = 0; k < 15; ++k) {
        const bool row = k < 3;
        EXPECT_EQ(p9->lblWord[std::size_t(k)]->isVisible(), row) << k;
        EXPECT_EQ(p9->txtWord[std::size_t(k)]->isVisible(), row) << k;
        EXPECT_EQ(p9->txtWord2[std::size_t(k)]->isVisible(), row) << k;
        if (row) shown << p9->lblWord[std::size_t(k)]->Caption();
    }
    shown.sort();
    // The question word is shown lower-cased.
    EXPECT_EQ(shown, (QStringList{"eat", "see", "write"}));
    EXPECT_TRUE(List("blankno").isEmpty());
    EXPECT_TRUE(List("blankno2").isEmpty());
    EXPECT_FALSE(p9->lblCurrent->isVisible());
    EXPECT_TRUE(p9->picQuiz->isVisible());
    EXPECT_FALSE(p9->picBegin->isVisible());
    EXPECT_TRUE(p9->picNext->isVisible());
    EXPECT_EQ(Module().FinalQuestionNo, 0); // a grid counts questions only in a final test

    // frmQuiz2 shows its question as stored and empties a2, where it keeps the typed answers.
    Lesson(QStringLiteral("DELETE FROM quiz_data_new3"));
    std::vector<Item> withOld = {{.q1 = "I will", .a1 = "I'll", .a2 = "old answer"}};
    auto* p2 = Open<frmQuiz2>(175, 19, withOld);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->lblWord[0]->Caption(), QStringLiteral("I will"));
    EXPECT_TRUE(p2->txtWord2.empty());
    EXPECT_EQ(Column(175, "a2").at(QStringLiteral("I will")), QString());
}

// Capitals and blanks around a typed word do not count; the stored answer keeps the capital
// and loses the blanks. A row without an expected answer never fails its box.
TEST_F(TypingGridTest, CapitalsAndBlanksAreForgivenAndAPassSavesOneHundred) {
    std::vector<Item> items = kVerbs;
    items.push_back({.q1 = "go", .a1 = "went", .a2 = nullptr});
    auto* p = Open<frmQuiz9>(185, 20, items);
    ASSERT_NE(p, nullptr);
    TypeRows(*p);
    p->txtWord[std::size_t(Row(*p, "see"))]->SetText(QStringLiteral("  Saw "));
    p->txtWord2[std::size_t(Row(*p, "write"))]->SetText(QStringLiteral("WRITTEN"));
    p->txtWord2[std::size_t(Row(*p, "go"))]->SetText(QString());
    Sounds();
    Click(p->picQuiz);

    EXPECT_EQ(BoxTexts(), QStringList{QuizFinishedText()});
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Information);
    EXPECT_TRUE(Sounds().isEmpty()); // a pass by the button is silent
    EXPECT_EQ(S4(185), QStringLiteral("100"));
    EXPECT_EQ(Column(185, "q2").at(QStringLiteral("See")), QStringLiteral("Saw"));
    EXPECT_EQ(Column(185, "q3").at(QStringLiteral("write")), QStringLiteral("WRITTEN"));
    EXPECT_TRUE(p->picBegin->isVisible());
    EXPECT_TRUE(p->picNext->isVisible());
    EXPECT_FALSE(p->picQuiz->isVisible());
    EXPECT_EQ(p->sequentialEntry, QStringLiteral("NO"));
}

// A failed check shows the expected answers in their boxes, so Enter in the last box must not
// check again until Begin has cleared them: that check would pass with 100 unearned.
TEST_F(TypingGridTest, WordPairGridFailsShowsAnswersAndEnterInTheLastBoxWaitsForBegin) {
    auto* p = Open<frmQuiz9>(185, 20, kVerbs);
    ASSERT_NE(p, nullptr);
    TypeRows(*p, {"eat"}, {"see", "write"});
    Click(p->picQuiz);

    EXPECT_EQ(BoxTexts(), QStringList{WrongTypedAnswersText(false)});
    EXPECT_EQ(BoxTexts().front(), QStringLiteral("틀린 정답들을 입력하였습니다.\n\n다시 <Begin>를 "
                                                 "클릭하여 올바른 정답을 입력하십시오."));
    const int eat = Row(*p, "eat"), see = Row(*p, "see"), write = Row(*p, "write");
    plat::TextBox* eat1 = p->txtWord[std::size_t(eat)];
    EXPECT_EQ(eat1->Text(), QStringLiteral("ate"));
    EXPECT_EQ(quiztest::Ink(eat1), QColor(255, 0, 0));
    EXPECT_TRUE(eat1->Locked());
    EXPECT_FALSE(p->txtWord[std::size_t(see)]->Locked());
    EXPECT_EQ(p->txtWord2[std::size_t(see)]->Text(), QStringLiteral("seen"));
    EXPECT_EQ(List("blankno"), QStringList{QStringLiteral("0:%1").arg(eat)});
    QStringList second = {QStringLiteral("%1").arg(std::min(see, write)),
                          QStringLiteral("%1").arg(std::max(see, write))};
    EXPECT_EQ(List("blankno2"), (QStringList{"0:" + second[0], "1:" + second[1]}));
    EXPECT_FALSE(p->picQuiz->isVisible());
    EXPECT_TRUE(p->picBegin->isVisible());
    EXPECT_EQ(S4(185), QStringLiteral("(none)"));
    EXPECT_EQ(p->sequentialEntry, QStringLiteral("YES")); // a failure keeps the walk

    // Enter still walks every box, locked ones too, but the last box does not check.
    Seen().boxes.clear();
    Enter(p->txtWord[0]);
    EXPECT_EQ(Focused(p->txtWord2), 0);
    Enter(p->txtWord2[2]);
    EXPECT_TRUE(Seen().boxes.empty());
    EXPECT_EQ(S4(185), QStringLiteral("(none)"));

    // Begin clears exactly the wrong boxes and puts the focus on the first wrong first box.
    Click(p->picBegin);
    EXPECT_EQ(eat1->Text(), QString());
    EXPECT_FALSE(eat1->Locked());
    EXPECT_EQ(quiztest::Ink(eat1), QColor(Qt::black));
    EXPECT_EQ(p->txtWord[std::size_t(see)]->Text(), QStringLiteral("saw"));
    EXPECT_EQ(p->txtWord2[std::size_t(see)]->Text(), QString());
    EXPECT_EQ(p->txtWord2[std::size_t(eat)]->Text(), QStringLiteral("eaten"));
    EXPECT_EQ(Focused(p->txtWord), eat);
    EXPECT_TRUE(p->picQuiz->isVisible());
    EXPECT_FALSE(p->picBegin->isVisible());

    // Now Enter in the last box checks; a pass there plays the fanfare and its own box.
    TypeRows(*p);
    Sounds();
    Enter(p->txtWord2[2]);
    EXPECT_EQ(BoxTexts(), QStringList{GoodJobNextText()});
    EXPECT_EQ(BoxTexts().front(),
              QStringLiteral("Good Job!  다음 레슨을 학습하려면 <Next> 버튼을 클릭하십시오."));
    EXPECT_EQ(Sounds(), QStringList{QStringLiteral("contestbegin.wav")});
    EXPECT_EQ(S4(185), QStringLiteral("100"));
    EXPECT_TRUE(p->picBegin->isVisible());
    EXPECT_TRUE(p->picNext->isVisible());

    // After a pass Enter walks only the listed boxes: there are none, so nothing happens.
    Seen().boxes.clear();
    p->txtWord[0]->SetFocus();
    Enter(p->txtWord[0]);
    Enter(p->txtWord2[2]);
    EXPECT_EQ(Focused(p->txtWord), 0);
    EXPECT_TRUE(Seen().boxes.empty());
}

TEST_F(TypingGridTest, OnlySecondColumnWrongBeginLeavesTheFocusAndEnterFailsWithItsParticle) {
    auto* p = Open<frmQuiz9>(185, 20, kVerbs);
    ASSERT_NE(p, nullptr);
    TypeRows(*p, {}, {"eat"});
    p->txtWord2[2]->SetFocus();
    Enter(p->txtWord2[2]); // the last box checks from the start
    EXPECT_EQ(BoxTexts(), QStringList{WrongTypedAnswersText(true)});
    EXPECT_TRUE(BoxTexts().front().contains(QStringLiteral("다시 <Begin>을 클릭하여")));
    EXPECT_TRUE(List("blankno").isEmpty());
    const int eat = Row(*p, "eat");
    Click(p->picBegin);
    EXPECT_EQ(p->txtWord2[std::size_t(eat)]->Text(), QString());
    EXPECT_EQ(Focused(p->txtWord2), 2);
}

// frmQuiz2 walks the wrong boxes from its first failed check on: Begin focuses the first, Enter
// goes to the next, from the last nowhere, and from a box not listed to the second one.
TEST_F(TypingGridTest, WordGridWalksFromWrongBoxToWrongBox) {
    auto* p = Open<frmQuiz2>(57, 7, kOrdinals);
    ASSERT_NE(p, nullptr);
    // Sequential: Enter walks down; the last box does nothing.
    Enter(p->txtWord[3]);
    EXPECT_EQ(Focused(p->txtWord), 4);
    Enter(p->txtWord[9]);
    EXPECT_EQ(Focused(p->txtWord), 4);
    EXPECT_TRUE(Seen().boxes.empty());

    // Rows 2, 5 and 9 wrong.
    TypeRows(*p);
    for (int k : {2, 5, 9})
        p->txtWord[std::size_t(k)]->SetText(QStringLiteral("wrong"));
    Click(p->picQuiz);
    EXPECT_EQ(BoxTexts(), QStringList{WrongTypedAnswersText(false)});
    EXPECT_EQ(List("blankno"), (QStringList{"0:2", "1:5", "2:9"}));
    EXPECT_EQ(p->sequentialEntry, QStringLiteral("NO"));
    EXPECT_EQ(Column(57, "a2").at(ItemOf(*p, 2).q1), QStringLiteral("wrong"));

    Click(p->picBegin);
    EXPECT_EQ(Focused(p->txtWord), 2);
    struct Step {
        int from, to;
    } steps[] = {{2, 5}, {5, 9}, {9, 9}, {0, 5}};
    for (const Step& s : steps) {
        p->txtWord[std::size_t(s.from)]->SetFocus();
        Enter(p->txtWord[std::size_t(s.from)]);
        EXPECT_EQ(Focused(p->txtWord), s.to) << "Enter in row " << s.from;
    }

    // Right answers typed: Answer passes; Begin does not come back.
    Seen().boxes.clear();
    TypeRows(*p);
    Click(p->picQuiz);
    EXPECT_EQ(BoxTexts(), QStringList{QuizFinishedText()});
    EXPECT_EQ(S4(57), QStringLiteral("100"));
    EXPECT_FALSE(p->picBegin->isVisible());
    EXPECT_FALSE(p->picQuiz->isVisible());
    EXPECT_TRUE(p->picNext->isVisible());
}

TEST_F(TypingGridTest, ATeacherFindsTheWordsOnlyOnTheWordGrid) {
    Module().TeacherSetting = QStringLiteral("Teacher");
    auto* p2 = Open<frmQuiz2>(57, 7, kOrdinals);
    ASSERT_NE(p2, nullptr);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(p2->txtWord[std::size_t(k)]->Text(), QString::fromUtf8(ItemOf(*p2, k).a1));
    Click(p2->picQuiz);
    EXPECT_EQ(S4(57), QStringLiteral("100"));

    auto* p9 = Open<frmQuiz9>(185, 20, kVerbs);
    ASSERT_NE(p9, nullptr);
    EXPECT_EQ(p9->txtWord[0]->Text(), QString());
    EXPECT_EQ(p9->txtWord2[0]->Text(), QString());
}

// In a final test the grids count their rows into the running question number; frmQuiz9 shows
// the number after its rows, frmQuiz2 the number before them.
TEST_F(TypingGridTest, FinalTestCountersAndAPassFromEnterEndTheTest) {
    std::vector<Item> fifteen;
    static std::vector<std::string> names;
    names.clear();
    for (int k = 0; k < 15; ++k)
        names.push_back("w" + std::to_string(k));
    for (int k = 0; k < 15; ++k)
        fifteen.push_back({.q1 = names[std::size_t(k)].c_str(), .a1 = "a", .a2 = "b"});
    GrammarModule& m = Module();
    struct Case {
        bool pair;
        const char* current;
    } cases[] = {{true, "21"}, {false, "6"}};
    for (const Case& c : cases) {
        Lesson(QStringLiteral("DELETE FROM quiz_data_new3"));
        m.FinalQuestionNo = 6;
        m.FinalQuestionCount = 40;
        TypingGridPage* p =
            c.pair ? static_cast<TypingGridPage*>(Open<frmQuiz9>(5, 1, fifteen, "Final"))
                   : Open<frmQuiz2>(5, 1, fifteen, "Final");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->lblCurrent->Caption(), QLatin1String(c.current));
        EXPECT_EQ(p->lblTotal->Caption(), QStringLiteral("40"));
        EXPECT_TRUE(p->lblCurrent2->isVisible());
        EXPECT_EQ(m.FinalQuestionNo, 21);
        EXPECT_FALSE(p->picNext->isVisible());
    }

    // The last page of a final test, passed from Enter: the average is saved.
    Lesson(QStringLiteral("DELETE FROM quiz_data_new3"));
    m.FinalRecordNo = 14;
    m.FinalPageNo = 2;
    m.FinalPageCount = 2;
    m.FinalPageScores[1] = 50;
    auto* p = Open<frmQuiz9>(5, 1, kVerbs, "Final");
    ASSERT_NE(p, nullptr);
    TypeRows(*p);
    Sounds();
    Seen().boxes.clear();
    Enter(p->txtWord2[2]);
    harness::Pump(30);
    EXPECT_EQ(Sounds(), QStringList{QStringLiteral("contestbegin.wav")});
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, FinalQuizCompletedText());
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::None);
    EXPECT_EQ(S4(14), QStringLiteral("75"));
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
}

} // namespace
