/*
 * Drives the word-study page through the test fixture. Each test seeds a word list with Words and
 * shows the page with Study, which fires its one-second loader timer by hand. It then types
 * answers with Answer or clicks buttons, and checks captions, recorded sounds, message boxes,
 * module state and the score table. Only words of three to sixteen letters that have a meaning are
 * asked, in list order. A first miss shows a message, a second opens the practice panel, and the
 * last right answer finishes the study and writes its score column. Seen() gathers boxes, sounds
 * and exit calls over a whole test, so several tests clear it before the part they check.
 */
#include "platform/paths.h"
#include "platform/program.h"
#include "shell/routing.h"
#include "voca_fixture.h"
#include "vocabulary/frmVoca2.h"

#include <QPointer>

using harness::Click;
using harness::Seen;

namespace {

// Message expected after the first wrong answer; it is compared whole, so any change to its text
// or line breaks must be made here too.
const QString kFirstMiss = QStringLiteral("틀린 답을 입력하였습니다.  다시 입력하십시오\n\n"
                                          "다시 틀리면 하우드 단어음절법으로 진행됩니다");
// Message expected once the last word is answered right, shown with the Information icon.
const QString kDone = QStringLiteral("단어 학습하기가 완료되었습니다.\n\nNext 버튼을 클릭하십시오.");

// Fixture with two helpers: Study shows the page with its loader already run, and Answer submits
// text the way a user would.
class WordStudyTest : public vocatest::VocaTest {
  protected:
    // The page shown and its one-second loader run.
    frmVoca2* Study() {
        // ShowForm may return null, which every caller turns into a failed ASSERT rather than a
        // crash.
        frmVoca2* page = harness::ShowForm<frmVoca2>();
        if (!page) return nullptr;
        // The interval is checked before the manual Tick, so a change to the loader's delay fails
        // here.
        EXPECT_EQ(page->TimerGo->Interval(), 1000);
        // On a loaded machine the second may already have passed and the loader run.
        if (page->TimerGo->Enabled()) page->TimerGo->Tick();
        // Either way the timer must have turned itself off, so the loader runs once and later
        // steps never see a second load.
        EXPECT_FALSE(page->TimerGo->Enabled());
        return page;
    }
    static void Answer(frmVoca2* page, const QString& text) {
        page->txtWord->SetText(text);
        // Focus is set before Return is sent, as a user typing into the box would have it.
        page->txtWord->SetFocus();
        QTest::keyClick(page->txtWord, Qt::Key_Return);
    }
};

// Of go, box, ox, misunderstanding (16 letters), straightforwardly (17 letters) and pen with no
// meaning, only box and misunderstanding qualify, so the total reads 2.
TEST_F(WordStudyTest, AsksTheWordsOfThreeToSixteenLettersInWordListOrder) {
    Words({{"go", "가다"},
           {"box", "상자"},
           {"ox", "황소"},
           {"misunderstanding", "오해"},
           {"straightforwardly", "솔직하게"},
           {"pen", ""}});
    frmVoca2* page = Study();
    ASSERT_NE(page, nullptr);
    // Word study uses score column 1, which matches only s1 receiving 100 in the finishing test.
    EXPECT_EQ(Module().ScoreColumn, 1);
    EXPECT_EQ(page->lblTitle->Caption(), QStringLiteral("명사의 복수형 1"));
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("2"));
    EXPECT_EQ(page->lblNow->Caption(), QStringLiteral("0"));
    EXPECT_EQ(page->lblDef2->Caption(), QStringLiteral("상자"));
    // The hint keeps the first letter and boxes the rest: box gives b plus two boxes, and
    // misunderstanding gives m plus fifteen.
    EXPECT_EQ(page->lblHint->Caption(), QStringLiteral("b□□"));
    // The first word is spoken once the page stands, waiting, under its bare name.
    ASSERT_FALSE(Seen().sounds.empty());
    EXPECT_EQ(Sounds().last(), QStringLiteral("box"));
    EXPECT_TRUE(Seen().sounds.back().wait);
    EXPECT_TRUE(Seen().sounds.back().path.contains(QStringLiteral("/D/A_Oakmere/ABCSound/")));
    // Next is offered from the start; the practice panel stays hidden until it is asked for or a
    // second miss opens it.
    EXPECT_TRUE(page->picNext->isVisible());
    EXPECT_FALSE(page->practice->picBack->isVisible());

    // Upper-case BOX is accepted, so the check ignores case; the count moves to 1, the next word
    // is spoken and the box is emptied.
    Answer(page, QStringLiteral("BOX"));
    EXPECT_EQ(page->lblNow->Caption(), QStringLiteral("1"));
    EXPECT_EQ(page->lblDef2->Caption(), QStringLiteral("오해"));
    EXPECT_EQ(page->lblHint->Caption(), QStringLiteral("m□□□□□□□□□□□□□□□"));
    EXPECT_EQ(Sounds().last(), QStringLiteral("misunderstanding"));
    EXPECT_TRUE(page->txtWord->Text().isEmpty());
}

TEST_F(WordStudyTest, TheFirstMissAsksAgainAndTheSecondOpensThePractice) {
    Words({{"apple", "사과"}, {"bread", "빵"}});
    frmVoca2* page = Study();
    ASSERT_NE(page, nullptr);
    // Sounds from loading are cleared so that the checks after each miss see only what the misses
    // played.
    Seen().sounds.clear();

    // An empty box is no answer; a blank is a wrong one.
    Answer(page, QString());
    // An empty submission only asks for a word and counts no miss.
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("단어를 입력하세요")});
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::None);
    EXPECT_EQ(page->missCount, 0);

    // A single space is not treated as empty, so it counts as the first miss.
    Answer(page, QStringLiteral(" "));
    EXPECT_EQ(Boxes().last(), kFirstMiss);
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::None);
    // The first miss plays no sound; only its message appears.
    EXPECT_TRUE(Seen().sounds.empty());
    EXPECT_EQ(page->missCount, 1);
    EXPECT_TRUE(page->txtWord->Text().isEmpty());
    EXPECT_FALSE(page->practice->picBack->isVisible());

    // The trailing space makes this wrong too. The second miss plays the wrong sound, speaks the
    // word, shows the full word as the hint, hides the answer button and leaves the typed text in
    // place.
    Answer(page, QStringLiteral("apple "));
    EXPECT_EQ(Boxes().size(), 2) << "the second miss shows no message";
    EXPECT_EQ(Sounds(), (QStringList{"wrongit.wav", "apple"}));
    EXPECT_TRUE(page->practice->picBack->isVisible());
    EXPECT_TRUE(page->practice->Active(1));
    EXPECT_EQ(page->lblHint->Caption(), QStringLiteral("apple"));
    EXPECT_FALSE(page->cmdAnswer->isVisible());
    EXPECT_EQ(page->txtWord->Text(), QStringLiteral("apple "));
    // missCount stays at 1 although two misses have been made.
    EXPECT_EQ(page->missCount, 1);

    // Every further miss starts the practice again.
    page->practice->Row(1).Box(0)->SetText(QStringLiteral("a"));
    // The letter typed into practice row 1 is there to prove that the restart empties it.
    Answer(page, QStringLiteral("appel"));
    EXPECT_EQ(Played(QStringLiteral("wrongit.wav")), 2);
    EXPECT_TRUE(page->practice->Row(1).Box(0)->Text().isEmpty());

    // The right word while the practice is open: the next word, the panel gone.
    Answer(page, QStringLiteral("Apple"));
    EXPECT_FALSE(page->practice->picBack->isVisible());
    EXPECT_EQ(page->lblHint->Caption(), QStringLiteral("b□□□□"));
    EXPECT_TRUE(page->cmdAnswer->isVisible());
    // A right answer sets the miss count back to 0 and leaves no practice row active.
    EXPECT_EQ(page->missCount, 0);
    for (int r = 1; r <= 5; ++r)
        EXPECT_FALSE(page->practice->Active(r)) << r;
}

TEST_F(WordStudyTest, PracticeBeforeAMissOpensSilentlyAndAMissStillGetsItsMessage) {
    Words({{"apple", "사과"}, {"bread", "빵"}});
    frmVoca2* page = Study();
    ASSERT_NE(page, nullptr);
    Seen().sounds.clear();
    // Opening the practice by its button speaks the word but shows no box and counts no miss.
    Click(page->cmdPractice);
    EXPECT_TRUE(page->practice->picBack->isVisible());
    EXPECT_EQ(Sounds(), QStringList{QStringLiteral("apple")});
    EXPECT_TRUE(Seen().boxes.empty());
    EXPECT_EQ(page->missCount, 0);

    // A miss while the practice is already open is still the first miss: its message appears and
    // row 1 becomes active.
    Answer(page, QStringLiteral("aple"));
    EXPECT_EQ(Boxes(), QStringList{kFirstMiss});
    EXPECT_TRUE(page->practice->picBack->isVisible());
    EXPECT_TRUE(page->practice->Active(1));
}

TEST_F(WordStudyTest, TheLastWordFinishesTheStudyOnceAndSavesItsColumn) {
    Words({{"apple", "사과"}, {"bread", "빵"}});
    frmVoca2* page = Study();
    ASSERT_NE(page, nullptr);
    Answer(page, QStringLiteral("apple"));
    // No score row exists until the last word is answered.
    EXPECT_FALSE(HasScoreRow());
    Answer(page, QStringLiteral("bread"));
    EXPECT_EQ(Boxes(), QStringList{kDone});
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Information);
    EXPECT_EQ(page->lblNow->Caption(), QStringLiteral("2"));
    // studyActive turns to NO and the first stage is marked YES in the module.
    EXPECT_EQ(page->studyActive, QStringLiteral("NO"));
    EXPECT_EQ(Module().StageDone[0], QStringLiteral("YES"));
    EXPECT_TRUE(page->txtWord->Locked());
    EXPECT_TRUE(page->lblHint->Caption().isEmpty());
    EXPECT_EQ(page->lblDef2->Caption(), QStringLiteral("빵"));
    EXPECT_FALSE(page->cmdAnswer->isVisible());
    EXPECT_FALSE(page->cmdPractice->isVisible());
    // Only column s1 gets 100; the other three columns are written as 0.
    EXPECT_EQ(Score("s1"), QStringLiteral("100"));
    EXPECT_EQ(Score("s2"), QStringLiteral("0"));
    EXPECT_EQ(Score("s3"), QStringLiteral("0"));
    EXPECT_EQ(Score("s4"), QStringLiteral("0"));

    // Enter no longer checks anything.
    page->txtWord->SetFocus();
    QTest::keyClick(page->txtWord, Qt::Key_Return);
    // Still one box: the locked answer box no longer reacts to Return.
    EXPECT_EQ(Boxes().size(), 1);

    // The QPointer notices if Next deletes the page; a page that is either deleted or unloaded
    // counts as gone.
    const QPointer<frmVoca2> left(page);
    Click(page->picNext);
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmVoca3"));
    EXPECT_TRUE(left.isNull() || left->IsUnloaded());
}

TEST_F(WordStudyTest, NextQuizBeforeTheEndSavesNothingAndAShowingAgainStartsOver) {
    Words({{"apple", "사과"}, {"bread", "빵"}});
    frmVoca2* page = Study();
    ASSERT_NE(page, nullptr);
    Answer(page, QStringLiteral("apple"));
    // Next before the last word moves on to the following page and writes no score row.
    Click(page->picNext);
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmVoca3"));
    EXPECT_FALSE(HasScoreRow());
    plat::UnloadAllForms();
    harness::Pump(5);

    // A second showing starts over from the first word, with the studied count back at 0.
    page = Study();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblDef2->Caption(), QStringLiteral("사과"));
    EXPECT_EQ(page->studiedCount, 0);
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("2"));
}

TEST_F(WordStudyTest, WithoutWordsTheStudySaysSoAndNothingReadsAnEmptyList) {
    struct Case {
        const char* name;
        std::vector<vocatest::Word> words;
    };
    // Both an empty list and a list of only two-letter words leave no word to study.
    const Case cases[] = {{"no words", {}},
                          {"none of 3 to 16 letters", {{"go", "가다"}, {"to", "~로"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen().boxes.clear();
        Words(c.words);
        frmVoca2* page = Study();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Data Not Found")});
        EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Information);
        EXPECT_EQ(page->lblNow->Caption(), QStringLiteral("0"));
        EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("0"));
        // The answer box, its button and the practice have no word to work on.
        Answer(page, QStringLiteral("go"));
        Click(page->cmdAnswer);
        Click(page->cmdPractice);
        // None of the three actions added a box, opened the practice, wrote a score or ended the
        // program.
        EXPECT_EQ(Boxes().size(), 1);
        EXPECT_FALSE(page->practice->picBack->isVisible());
        EXPECT_FALSE(HasScoreRow());
        EXPECT_TRUE(Seen().ends.empty());
        // The leaving buttons work as usual.
        Click(page->picTable);
        EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmTable"));
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

TEST_F(WordStudyTest, TheStudyOpensTheProgramsDictionaryAndExitClosesIt) {
    // As start-up leaves the run: the suite's dictionary open with its two lists.
    GrammarModule& m = Module();
    // The dictionary is opened under drivesRoot as start-up would; after the page loads, the open
    // database is the one whose name ends in dicword_K.mdb, and both record sets are open.
    m.DictionaryDb = plat::Database::Open(plat::Where().drivesRoot +
                                          QStringLiteral("/C/A_Oakmere/Main/dicword.mdb"));
    m.AllWordRs = m.DictionaryDb.OpenRecordset(QStringLiteral("Select * from allword"));
    m.DicWordRs = m.DictionaryDb.OpenRecordset(QStringLiteral("Select * from dicword"));
    Words({{"apple", "사과"}});
    frmVoca2* page = Study();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(m.DictionaryDb.name().endsWith(QStringLiteral("dicword_K.mdb")));
    EXPECT_TRUE(m.AllWordRs.isOpen());
    EXPECT_TRUE(m.DicWordRs.isOpen());

    // Exit ends the program with code 0, closes the dictionary and both record sets, and saves no
    // score.
    Click(page->picExit);
    EXPECT_EQ(Seen().ends, std::vector<int>{0});
    EXPECT_FALSE(m.DictionaryDb.isOpen());
    EXPECT_FALSE(m.AllWordRs.isOpen());
    EXPECT_FALSE(m.DicWordRs.isOpen());
    EXPECT_FALSE(HasScoreRow());
}

TEST_F(WordStudyTest, BackToTableFromEitherButtonSavesNothing) {
    Words({{"apple", "사과"}});
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        frmVoca2* page = Study();
        ASSERT_NE(page, nullptr);
        // picPre and picTable both return to the table page.
        Click(which == 0 ? page->picPre : page->picTable);
        EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmTable"));
        plat::UnloadAllForms();
        harness::Pump(5);
    }
    EXPECT_FALSE(HasScoreRow());
}

TEST_F(WordStudyTest, TheUpButtonsLightAndGoBackWithTheOtherButtons) {
    Words({{"apple", "사과"}});
    frmVoca2* page = Study();
    ASSERT_NE(page, nullptr);
    Click(page->cmdPractice);
    // picUp is shown explicitly before hovering, so that MoveOver reaches a visible widget.
    page->practice->picUp->show();
    Seen().sounds.clear();
    harness::MoveOver(page->practice->picUp);
    // Hovering lights the button with its up2 image and plays the touch sound.
    EXPECT_TRUE(page->practice->picUp->PictureName().endsWith(QStringLiteral("up2.jpg")));
    EXPECT_EQ(Sounds(), QStringList{QStringLiteral("touchit.wav")});
    harness::MoveOver(page->practice->picUp2);
    EXPECT_TRUE(page->practice->picUp2->PictureName().isEmpty()) << "one button lit at a time";
    // Moving over the page itself puts all three up buttons back to their up1 image.
    harness::MoveOver(page);
    for (auto* up : {page->practice->picUp, page->practice->picUp2, page->practice->picUp3})
        EXPECT_TRUE(up->PictureName().endsWith(QStringLiteral("up1.jpg")));
}

} // namespace
