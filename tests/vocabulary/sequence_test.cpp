// A record's words from its entries to its own page: the word study, the matching quiz and the
// spelling quiz in a row, each saving its column, and the Voca Quiz button of the pages.

#include "lessons/frmLesson7.h"
#include "lessons/lesson_forms.h"
#include "pages/page_form.h"
#include "shell/routing.h"
#include "shell/scores.h"
#include "voca_fixture.h"
#include "vocabulary/frmVoca2.h"
#include "vocabulary/frmVoca3.h"
#include "vocabulary/frmVoca4.h"

#include <QPointer>

#include <map>

using harness::Click;
using harness::Seen;

namespace {

class StandIn : public plat::Form {
  public:
    explicit StandIn(const QString& name) : plat::Form(name, 1500, 1500) {}
};

// A quiz page as far as the page base goes: its Voca Quiz button is the base's.
class QuizPageStandIn : public PageForm {
  public:
    QuizPageStandIn() : PageForm(QStringLiteral("frmQuiz8"), Settings()) {
        AddButton(PageButton::Next, 13080, 6840);
        AddButton(PageButton::Pre, 13080, 8400);
        AddButton(PageButton::Table, 10320, 240);
        AddButton(PageButton::Exit, 12480, 240);
        // The Loader opens the lesson database when the page shows, so DataOpen can prove the page
        // loaded its data before it is left.
        Loader = [this] { lessonDb = plat::Database::Open(LessonDbPath()); };
        // CloseRecordsets only counts its calls, so the test can see that leaving through Pre
        // closes the page's recordsets.
        CloseRecordsets = [] { ++closes; };
    }
    // This counter is static and nothing here resets it, so it outlives the page that increments
    // it, and the test asserts at least one close rather than an exact count.
    static inline int closes = 0;
    static PageSettings Settings() {
        PageSettings p;
        p.background = QStringLiteral("Main1");
        return p;
    }
    bool DataOpen() const { return lessonDb.isOpen(); }
};

// These words are inserted as newword rows of record 1 and mirrored into word_ and meaning_. The
// helpers look words up by caption, so they do not depend on the order the pages ask in.
const std::vector<vocatest::Word> kRecordWords = {
    {"book", "책"}, {"leaf", "나뭇잎"}, {"child", "아이"}, {"French fries", "감자튀김"}};

class SequenceTest : public vocatest::VocaTest {
  protected:
    void SetUp() override {
        VocaTest::SetUp();
        StandInForm(QStringLiteral("frmLesson"),
                    [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmLesson"))); });
        // Record 1 of the course plan with its words, as LoadRecordTables copies them.
        QString sql = QStringLiteral(
            "INSERT INTO topic VALUES (1, '명사');"
            "INSERT INTO tablework (recordno, topicno, pageno, Type, Title, guide, wordno, "
            "useform, Data) VALUES (1, 1, 1, 'Lesson', '명사의 복수형', '', 4, 'frmLesson', 'L1'),"
            "(2, 1, 2, 'Quiz', '복수형 고르기', '', 0, 'frmQuiz8', 'Q1');");
        for (const vocatest::Word& w : kRecordWords)
            sql += QStringLiteral("INSERT INTO newword VALUES (1, %1, %2, 'x');")
                       .arg(plat::Quote(w.word), plat::Quote(w.korean));
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
        // word_ maps a meaning to its word for the spelling quiz, which shows the meaning.
        // meaning_ maps a word to its meaning for the matching quiz, which pairs word labels with
        // definition labels.
        for (const vocatest::Word& w : kRecordWords) {
            word_[w.korean] = w.word;
            meaning_[w.word] = w.korean;
        }
    }
    void TearDown() override {
        ClearStandInForms();
        VocaTest::TearDown();
    }

    // Enters each word and presses Return on the focused box, because keyClick sends the key to
    // the widget it is given. The test expects four correct entries to put 100 in s1.
    void StudyAll(frmVoca2* page) {
        for (const vocatest::Word& w : kRecordWords) {
            page->txtWord->SetText(w.word);
            page->txtWord->SetFocus();
            QTest::keyClick(page->txtWord, Qt::Key_Return);
        }
    }
    // Makes one pass per word. Each pass clicks the first word label still visible, then clicks
    // the visible definition whose caption is that word's meaning. A matched pair is expected to
    // hide, so the next pass reaches the next word.
    void MatchAll(frmVoca3* page) {
        for (int k = 0; k < int(kRecordWords.size()); ++k) {
            int i = 0;
            while (!page->lblWord[std::size_t(i)]->isVisible())
                ++i;
            Click(page->lblWord[std::size_t(i)]);
            for (plat::Label* d : page->lblDefinition)
                if (d->isVisible() && d->Caption() == meaning_[page->lblWord[std::size_t(i)]->Caption()]) {
                    Click(d);
                    break;
                }
        }
    }
    // Begins the quiz, then types the word for the meaning on screen, once per word. Pump(20) lets
    // the timer bring the next meaning before lblWord is read again.
    void SpellAll(frmVoca4* page) {
        Click(page->picBegin);
        for (std::size_t k = 0; k < kRecordWords.size(); ++k) {
            Type(word_[page->lblWord->Caption()]);
            harness::Pump(20);
        }
    }

    std::map<QString, QString> word_, meaning_;
};

TEST_F(SequenceTest, NextReachesARecordWithWordsThroughItsThreeStepsToItsPage) {
    GrammarModule& m = Module();
    // Starting from record 0 makes OpenNextRecord move to record 1, the only record with newword
    // rows. CurHasWords reading YES shows that it found them.
    m.Rec.CurRecordNo = 0;
    OpenNextRecord();
    auto* study = Live<frmVoca2>();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(m.Rec.CurRecordNo, 1);
    EXPECT_EQ(m.Rec.CurHasWords, QStringLiteral("YES"));
    // As a start from the table of contents leaves them: each step marks its own.
    for (QString& s : m.StageDone)
        s = QStringLiteral("NO");
    // A single tick of TimerGo fills the page, after which lblTotal counts the four words.
    study->TimerGo->Tick();
    EXPECT_EQ(study->lblTotal->Caption(), QStringLiteral("4"));
    StudyAll(study);
    // s1 holds the word study's result. s4 stays 0 because none of the steps here writes it.
    EXPECT_EQ(Score("s1"), QStringLiteral("100"));
    EXPECT_EQ(Score("s4"), QStringLiteral("0"));
    // The page is still to come: the record counts as unfinished.
    CheckUnfinishedQuizzes();
    EXPECT_EQ(m.QuizzesComplete, QStringLiteral("NO"));
    Click(study->picNext);

    auto* matching = Live<frmVoca3>();
    ASSERT_NE(matching, nullptr);
    MatchAll(matching);
    // s3 reads 50 after a perfect matching quiz alone. With no spelling score yet, the column
    // holds the mean of 100 and 0.
    EXPECT_EQ(Score("s2"), QStringLiteral("100"));
    EXPECT_EQ(Score("s3"), QStringLiteral("50"));
    Click(matching->picNext);

    auto* spelling = Live<frmVoca4>();
    ASSERT_NE(spelling, nullptr);
    SpellAll(spelling);
    harness::Pump(10);
    // After a perfect spelling quiz the mean becomes 100. The later steps leave s1 as the word
    // study saved it.
    EXPECT_EQ(Score("s3"), QStringLiteral("100"));
    EXPECT_EQ(Score("s1"), QStringLiteral("100"));
    // Each step shows exactly one form, and the spelling quiz hands over to the record's useform.
    // Each step unloads itself, in order.
    EXPECT_EQ(harness::FormsShown(),
              (QStringList{"frmVoca2", "frmVoca3", "frmVoca4", "frmLesson"}));
    EXPECT_EQ(Seen().unloaded, (std::vector<QString>{"frmVoca2", "frmVoca3", "frmVoca4"}));
    // The three steps set their own flags. The fourth flag, set to NO above, is left untouched by
    // them.
    EXPECT_EQ(m.StageDone, (std::array<QString, 4>{"YES", "YES", "YES", "NO"}));
}

TEST_F(SequenceTest, TheStepsGoBackAndTheRepeatedQuizzesAverageTheirScores) {
    Module().Rec.CurRecordNo = 0;
    OpenNextRecord();
    auto* study = Live<frmVoca2>();
    ASSERT_NE(study, nullptr);
    study->TimerGo->Tick();
    Click(study->picNext);
    auto* matching = Live<frmVoca3>();
    ASSERT_NE(matching, nullptr);
    // One wrong meaning: 3 of 4.
    Click(matching->lblWord[0]);
    // Clicks whichever of the first two definitions is not word 0's meaning, so the first try on
    // word 0 is wrong whatever order the page shows.
    Click(matching->lblDefinition[0]->Caption() == meaning_[matching->lblWord[0]->Caption()]
              ? matching->lblDefinition[1]
              : matching->lblDefinition[0]);
    // MatchAll then answers all four correctly, word 0 included. The earlier miss still counts, so
    // s2 is 3 of 4 = 75 and s3 is the mean of 75 and 0 = 37.5.
    MatchAll(matching);
    EXPECT_EQ(Score("s2"), QStringLiteral("75"));
    EXPECT_EQ(Score("s3"), QStringLiteral("37.5"));
    // s1 stays 0 because the word study was left with Next before any word was entered.
    EXPECT_EQ(Score("s1"), QStringLiteral("0"));
    Click(matching->picNext);
    auto* spelling = Live<frmVoca4>();
    ASSERT_NE(spelling, nullptr);
    // Pre walks back one step at a time, and each step shows the previous form again.
    Click(spelling->picPre);
    matching = Live<frmVoca3>();
    ASSERT_NE(matching, nullptr);
    Click(matching->picPre);
    study = Live<frmVoca2>();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(harness::FormsShown(),
              (QStringList{"frmVoca2", "frmVoca3", "frmVoca4", "frmVoca3", "frmVoca2"}));
}

TEST_F(SequenceTest, TheVocaQuizButtonOfALessonPageAndOfAQuizPageOpensTheWordStudy) {
    RegisterLessonForms();
    GrammarModule& m = Module();
    // This sets up a lesson page with frmLesson7 as useform instead of the record sequence. Words
    // fills word_book directly with the same four words.
    m.Rec.CurRecordNo = 48;
    m.Rec.CurTopicNo = 6;
    m.Rec.CurUseForm = QStringLiteral("frmLesson7");
    Words(kRecordWords);
    {
        SCOPED_TRACE("lesson page");
        auto* page = harness::ShowForm<frmLesson7>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->picPre->isVisible());
        // The QPointer becomes null if the page is deleted. Either that or IsUnloaded shows that
        // the page was left.
        const QPointer<frmLesson7> left(page);
        Click(page->picPre);
        EXPECT_TRUE(left.isNull() || left->IsUnloaded());
        auto* study = Live<frmVoca2>();
        ASSERT_NE(study, nullptr);
        study->TimerGo->Tick();
        EXPECT_EQ(study->lblTotal->Caption(), QStringLiteral("4"));
        // Closes every form and pumps events, so the second block starts with no page left over.
        plat::UnloadAllForms();
        harness::Pump(5);
    }
    {
        SCOPED_TRACE("quiz page");
        auto* page = harness::ShowForm<QuizPageStandIn>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->picPre->isVisible());
        // The Loader ran when the page showed, so the lesson database must be open before the page
        // is left.
        ASSERT_TRUE(page->DataOpen());
        const QPointer<QuizPageStandIn> left(page);
        Click(page->picPre);
        EXPECT_TRUE(left.isNull() || left->IsUnloaded());
        // The counter is static and shared by every run, so the test can only require at least one
        // close.
        EXPECT_GE(QuizPageStandIn::closes, 1);
        EXPECT_NE(Live<frmVoca2>(), nullptr);
    }
    // The log keeps both routes: each page, followed by the word study it opened.
    EXPECT_EQ(harness::FormsShown(),
              (QStringList{"frmLesson7", "frmVoca2", "frmQuiz8", "frmVoca2"}));
}

TEST_F(SequenceTest, WithoutTheVocabularyTheRecordGoesStraightToItsPage) {
    GrammarModule& m = Module();
    // With VocaEnabled set to NO, OpenNextRecord skips all three steps and shows the record's
    // useform directly.
    m.VocaEnabled = QStringLiteral("NO");
    m.Rec.CurRecordNo = 0;
    OpenNextRecord();
    harness::Pump(10);
    EXPECT_EQ(harness::FormsShown(), QStringList{QStringLiteral("frmLesson")});
}

} // namespace
