/*
 * Drives the matching quiz of frmVoca3, where the learner clicks a word label and then the label
 * of its Korean meaning. Quiz stores the given words, remembers each word's meaning in meaning_,
 * shows the form and clears the sounds of its opening. MeaningOf uses meaning_ to find the visible
 * meaning label that answers a word label. MatchNext builds on both to match the first word left,
 * optionally after a wrong click. The tests check pages of up to ten pairs, how many words are
 * asked, the scores saved in s2 and s3, and the messages and sounds along the way.
 */
#include "voca_fixture.h"
#include "vocabulary/frmVoca3.h"

#include <QPointer>

#include <map>

using harness::Click;
using harness::Seen;

namespace {

class MatchingTest : public vocatest::VocaTest {
  protected:
    frmVoca3* Quiz(const std::vector<vocatest::Word>& words) {
        Words(words);
        meaning_.clear();
        for (const vocatest::Word& w : words)
            meaning_[w.word] = w.korean;
        frmVoca3* page = harness::ShowForm<frmVoca3>();
        if (page) Seen().sounds.clear();
        return page;
    }
    // The meaning label of the word label i on the page.
    int MeaningOf(frmVoca3* page, int i) {
        // Labels are matched by caption, so when two words share a meaning this returns the first
        // such label, which need not be the one dealt to the word.
        const QString meaning = meaning_[page->lblWord[std::size_t(i)]->Caption()];
        for (int j = 0; j < 10; ++j)
            if (page->lblDefinition[std::size_t(j)]->isVisible() &&
                page->lblDefinition[std::size_t(j)]->Caption() == meaning)
                return j;
        return -1;
    }
    // Returns the index of the first visible word label, or -1 once the page has none left.
    static int FirstWordShown(frmVoca3* page) {
        for (int i = 0; i < 10; ++i)
            if (page->lblWord[std::size_t(i)]->isVisible()) return i;
        return -1;
    }
    // Counts the visible labels among the ten.
    static int Shown(const std::array<plat::Label*, 10>& labels) {
        int n = 0;
        for (plat::Label* l : labels)
            n += l->isVisible();
        return n;
    }
    // Matches the first word left on the page; with `wrongFirst` a wrong meaning is clicked
    // before the right one.
    void MatchNext(frmVoca3* page, bool wrongFirst = false) {
        const int i = FirstWordShown(page);
        ASSERT_GE(i, 0);
        Click(page->lblWord[std::size_t(i)]);
        const int j = MeaningOf(page, i);
        ASSERT_GE(j, 0);
        // The wrong label is the lowest-indexed visible meaning other than j. Callers use this
        // only while at least two meanings are still shown.
        if (wrongFirst) {
            int wrong = 0;
            while (wrong == j || !page->lblDefinition[std::size_t(wrong)]->isVisible())
                ++wrong;
            Click(page->lblDefinition[std::size_t(wrong)]);
        }
        Click(page->lblDefinition[std::size_t(j)]);
    }

    // Maps each word of the last Quiz to its Korean meaning. A later word with the same text
    // overwrites an earlier one.
    std::map<QString, QString> meaning_;
};

// %1 takes the whole score, for example 100 when every pair was matched on the first try.
const QString kScoreText = QStringLiteral("수고하였습니다.  점수는 %1 입니다.\n\n"
                                          "<Next>를 클릭하여 다음으로 진행하십시오");

TEST_F(MatchingTest, EightWordsMatchedAtTheFirstTryScoreAHundred) {
    frmVoca3* page = Quiz(Plain(8));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Module().ScoreColumn, 2);
    EXPECT_EQ(page->lblTitle->Caption(), QStringLiteral("명사의 복수형 1"));
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("8"));
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("1"));
    EXPECT_EQ(Shown(page->lblWord), 8);
    EXPECT_EQ(Shown(page->lblDefinition), 8);
    EXPECT_FALSE(page->picNo->isVisible());
    EXPECT_FALSE(page->picNo2->isVisible());
    EXPECT_TRUE(page->picNext->isVisible());
    // None of the eight words gets a wrong click, so every pair counts: 8 of 8.
    for (int k = 0; k < 8; ++k)
        MatchNext(page);
    EXPECT_EQ(Played(QStringLiteral("correct.wav")), 8);
    EXPECT_EQ(Sounds().last(), QStringLiteral("finishsong.wav"));
    EXPECT_EQ(Boxes(), QStringList{kScoreText.arg(100)});
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Information);
    EXPECT_EQ(Shown(page->lblWord) + Shown(page->lblDefinition), 0);
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("8"));
    // Finishing marks the stage as done and saves s2 and s3, while s1 stays 0.
    EXPECT_EQ(Module().StageDone[1], QStringLiteral("YES"));
    EXPECT_EQ(Score("s2"), QStringLiteral("100"));
    EXPECT_EQ(Score("s3"), QStringLiteral("50")); // half of the matching score until spelled
    EXPECT_EQ(Score("s1"), QStringLiteral("0"));
}

TEST_F(MatchingTest, AWrongMeaningVoidsTheNextRightPairWhicheverWordItIs) {
    frmVoca3* page = Quiz(Plain(10));
    ASSERT_NE(page, nullptr);
    // A wrong meaning: the wrong sound, the word stays chosen and red, nothing moves.
    const int i = FirstWordShown(page);
    Click(page->lblWord[std::size_t(i)]);
    EXPECT_EQ(page->lblWord[std::size_t(i)]->palette().color(QPalette::WindowText), QColor(Qt::red));
    const int j = MeaningOf(page, i);
    // Any label other than j will do. With ten words all ten meanings are shown, so label 0 or 1
    // is always there.
    const int wrong = j == 0 ? 1 : 0;
    Click(page->lblDefinition[std::size_t(wrong)]);
    EXPECT_EQ(Sounds(), QStringList{QStringLiteral("wrongit.wav")});
    // selectedWord is one-based: word label i is stored as i + 1.
    EXPECT_EQ(page->selectedWord, i + 1);
    EXPECT_EQ(page->lblWord[std::size_t(i)]->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(page->lblDefinition[std::size_t(wrong)]->isVisible());
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("1"));
    // The learner turns to another word: its right pair is the one that does not count.
    int other = i + 1;
    while (!page->lblWord[std::size_t(other)]->isVisible())
        ++other;
    Click(page->lblWord[std::size_t(other)]);
    Click(page->lblDefinition[std::size_t(MeaningOf(page, other))]);
    // The right pair after the wrong click still advances the counter, even though it does not
    // count towards the score.
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("2"));
    // Two more wrong clicks, each before a different pair, and seven clean pairs.
    MatchNext(page, true);
    MatchNext(page, true);
    for (int k = 0; k < 7; ++k)
        MatchNext(page);
    EXPECT_EQ(Boxes(), QStringList{kScoreText.arg(70)});
    EXPECT_EQ(Score("s2"), QStringLiteral("70"));
    EXPECT_EQ(Score("s3"), QStringLiteral("35"));
}

TEST_F(MatchingTest, FourteenWordsAreAskedOnTwoPages) {
    frmVoca3* page = Quiz(Plain(14));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("14"));
    // picNo shows on a first page that has a second page after it; picNo2 marks the second page.
    EXPECT_TRUE(page->picNo->isVisible());
    EXPECT_FALSE(page->picNo2->isVisible());
    EXPECT_EQ(Shown(page->lblWord), 10);
    QStringList firstPage;
    for (plat::Label* w : page->lblWord)
        firstPage << w->Caption();
    for (int k = 0; k < 10; ++k)
        MatchNext(page);
    // Ten matches empty the first page, and the four remaining words come up on page 2, counted on
    // from 11.
    EXPECT_EQ(page->matchPage, 2);
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("11"));
    EXPECT_FALSE(page->picNo->isVisible());
    EXPECT_TRUE(page->picNo2->isVisible());
    EXPECT_EQ(Shown(page->lblWord), 4);
    EXPECT_EQ(Shown(page->lblDefinition), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(firstPage.contains(page->lblWord[std::size_t(i)]->Caption())) << i;
    // A wrong click on the second page counts as on the first.
    MatchNext(page, true);
    for (int k = 0; k < 3; ++k)
        MatchNext(page);
    // 13 * 100 / 14 is 92.86 and comes out as 93, so the score is rounded rather than cut off.
    EXPECT_EQ(Boxes(), QStringList{kScoreText.arg(93)}); // 13 of 14
    EXPECT_EQ(Score("s2"), QStringLiteral("93"));
}

TEST_F(MatchingTest, HowManyWordsAreAsked) {
    struct Case {
        int words, asked;
        bool badge;
    };
    // Not every word given is asked. 1 word gives 1, 12 give 10, and 25 give 20 spread over two
    // pages; only that last case shows the picNo badge.
    for (const Case& c : {Case{1, 1, false}, Case{12, 10, false}, Case{25, 20, true}}) {
        SCOPED_TRACE(c.words);
        frmVoca3* page = Quiz(Plain(c.words));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->lblTotal->Caption(), QString::number(c.asked));
        EXPECT_EQ(page->matchWordCount, c.asked);
        EXPECT_EQ(Shown(page->lblWord), std::min(c.asked, 10));
        EXPECT_EQ(Shown(page->lblDefinition), std::min(c.asked, 10));
        EXPECT_EQ(page->picNo->isVisible(), c.badge);
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

TEST_F(MatchingTest, OneWordMatchedFinishesWithAHundred) {
    frmVoca3* page = Quiz(Plain(1));
    ASSERT_NE(page, nullptr);
    MatchNext(page);
    // One pair out of one, matched cleanly, scores 100.
    EXPECT_EQ(Boxes(), QStringList{kScoreText.arg(100)});
}

TEST_F(MatchingTest, AMeaningClickedBeforeAWordOnlySaysSo) {
    frmVoca3* page = Quiz(Plain(3));
    ASSERT_NE(page, nullptr);
    Click(page->lblDefinition[0]);
    // A meaning clicked before any word only raises this message. Nothing is played or hidden, and
    // noMistake stays YES.
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("단어를 먼저 선택하십시오.")});
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Information);
    EXPECT_TRUE(Seen().sounds.empty());
    EXPECT_TRUE(page->lblDefinition[0]->isVisible());
    EXPECT_EQ(page->noMistake, QStringLiteral("YES"));
}

TEST_F(MatchingTest, AMeaningUnderThePointerTurnsRedUntilThePointerCrossesTheForm) {
    frmVoca3* page = Quiz(Plain(3));
    ASSERT_NE(page, nullptr);
    // Reads a label's text colour.
    const auto ink = [](plat::Label* l) { return l->palette().color(QPalette::WindowText); };
    // The first meaning hovered turns red.
    harness::MoveOver(page->lblDefinition[1]);
    EXPECT_EQ(ink(page->lblDefinition[1]), QColor(Qt::red));
    EXPECT_TRUE(Seen().sounds.empty());
    // While label 1 is red, hovering label 2 leaves label 2 black.
    harness::MoveOver(page->lblDefinition[2]);
    EXPECT_EQ(ink(page->lblDefinition[2]), QColor(Qt::black));
    // Crossing the form itself clears the red, and after that label 2 does turn red when hovered.
    harness::MoveOver(page);
    EXPECT_EQ(ink(page->lblDefinition[1]), QColor(Qt::black));
    harness::MoveOver(page->lblDefinition[2]);
    EXPECT_EQ(ink(page->lblDefinition[2]), QColor(Qt::red));
}

TEST_F(MatchingTest, WithoutWordsThePageSaysSoAndLetsTheLearnerGoOn) {
    frmVoca3* page = Quiz({});
    ASSERT_NE(page, nullptr);
    // With no words the page shows Data Not Found and no labels, but Next still leads to frmVoca4.
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Data Not Found")});
    EXPECT_EQ(Shown(page->lblWord), 0);
    EXPECT_TRUE(page->picNext->isVisible());
    Click(page->picNext);
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmVoca4"));
}

TEST_F(MatchingTest, TheLeavingButtonsSaveNothing) {
    struct Case {
        const char* button;
        const char* shown;
    };
    for (const Case& c : {Case{"next", "frmVoca4"}, Case{"pre", "frmVoca2"},
                          Case{"table", "frmTable"}}) {
        SCOPED_TRACE(c.button);
        frmVoca3* page = Quiz(Plain(4));
        ASSERT_NE(page, nullptr);
        MatchNext(page);
        // QPointer notices if the page is deleted on leaving, so the check accepts either a
        // deleted page or an unloaded one.
        const QPointer<frmVoca3> left(page);
        const QString b = QLatin1String(c.button);
        Click(b == QLatin1String("next") ? page->picNext
                                         : b == QLatin1String("pre") ? page->picPre : page->picTable);
        EXPECT_EQ(harness::FormsShown().last(), QLatin1String(c.shown));
        EXPECT_TRUE(left.isNull() || left->IsUnloaded());
        // Even after one matched pair, leaving by any of the three buttons writes no score row.
        EXPECT_FALSE(HasScoreRow());
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

// Two words of one meaning ("many" and "much" are both 많은): the learner cannot tell their
// labels apart, and either label is right for either word.
TEST_F(MatchingTest, WordsOfOneMeaningTakeEitherOfItsLabels) {
    frmVoca3* page = Quiz({{"many", "많은"}, {"much", "많은"}, {"few", "거의 없는"}});
    ASSERT_NE(page, nullptr);
    for (int k = 0; k < 3; ++k) {
        const int i = FirstWordShown(page);
        ASSERT_GE(i, 0);
        const QString word = page->lblWord[std::size_t(i)]->Caption();
        Click(page->lblWord[std::size_t(i)]);
        // A label of the word's meaning; while two are left, the one dealt to the other word.
        int own = -1;
        {
            plat::Database db =
                plat::Database::Open(inst->program() + QStringLiteral("/testword_2013.mdb"));
            plat::Recordset rs = db.OpenRecordset(
                QStringLiteral("Select * from testword6 where word=%1").arg(plat::Quote(word)));
            ASSERT_FALSE(rs.Eof());
            // orderno2 minus 1 is compared with the label indexes d below.
            own = rs.Int16(QStringLiteral("orderno2")) - 1;
            rs.Close();
            db.Close();
        }
        int j = -1;
        // Takes the first label with the word's meaning, then any later one that is not own. With
        // both 많은 labels shown, this lands on the label that is not own in either order. With only
        // one left, it takes that one.
        for (int d = 0; d < 10; ++d)
            if (page->lblDefinition[std::size_t(d)]->isVisible() &&
                page->lblDefinition[std::size_t(d)]->Caption() == meaning_[word] &&
                (j < 0 || d != own))
                j = d;
        ASSERT_GE(j, 0) << word.toStdString();
        Seen().sounds.clear();
        Click(page->lblDefinition[std::size_t(j)]);
        // The first sound must be correct.wav, so a label of the same meaning is accepted even
        // when it was dealt to the other word.
        EXPECT_EQ(Sounds().value(0), QStringLiteral("correct.wav")) << word.toStdString();
        EXPECT_FALSE(page->lblDefinition[std::size_t(j)]->isVisible());
        EXPECT_FALSE(page->lblWord[std::size_t(i)]->isVisible());
    }
    // All three pairs are matched on the first try, so the quiz must end with a score of 100.
    ASSERT_FALSE(Boxes().isEmpty()) << "the quiz did not finish";
    EXPECT_EQ(Boxes().last(), kScoreText.arg(100));
    EXPECT_EQ(Score("s2"), QStringLiteral("100"));
}

} // namespace
