#include "shell/routing.h"
#include "voca_fixture.h"
#include "vocabulary/frmVoca4.h"

#include <QPointer>
#include <QTimer>

#include <map>

using harness::Click;
using harness::Seen;

namespace {

// The record's own page, standing in for the lesson form.
class RecordPage : public plat::Form {
  public:
    RecordPage() : plat::Form(QStringLiteral("frmLesson"), 1500, 1500) {}
};

// %1 takes the percent of words right on the first try, so all correct gives 100 and one of two
// gives 50.
const QString kDone = QStringLiteral("Vocabulary Quiz 2가 완료되었습니다.\n\n퀴즈 점수는 %1 입니다.");

class SpellingTest : public vocatest::VocaTest {
  protected:
    void SetUp() override {
        VocaTest::SetUp();
        StandInForm(QStringLiteral("frmLesson"), [] { return static_cast<plat::Form*>(new RecordPage()); });
    }
    void TearDown() override {
        ClearStandInForms();
        VocaTest::TearDown();
    }
    // With begin set to false the page stays before Begin, with its boxes locked. Sounds are
    // cleared only after Begin, so each test counts just the sounds of its own answers.
    frmVoca4* Quiz(const std::vector<vocatest::Word>& words, bool begin = true) {
        Words(words);
        // The map is cleared so that words from an earlier case in the same test cannot answer a
        // later one.
        word_.clear();
        for (const vocatest::Word& w : words)
            word_[w.korean] = w.word;
        frmVoca4* page = harness::ShowForm<frmVoca4>();
        if (page && begin) {
            Click(page->picBegin);
            Seen().sounds.clear();
        }
        return page;
    }
    // Returns an empty string when the caption is not a meaning from the current list; one test
    // asserts against that before typing.
    QString Current(frmVoca4* page) { return word_[page->lblWord->Caption()]; }
    // Returns the index of the letter box that has focus, or -1 when no box has it.
    static int FocusedBox(frmVoca4* page) {
        for (int i = 0; i < voca::kLetterBoxes; ++i)
            if (page->txtType1->Box(i)->hasFocus()) return i;
        return -1;
    }
    // The next word after a right one: the timer's second tick, which a loaded machine may
    // bring late; the last word ends with its box instead.
    static void NextWord(frmVoca4* page) {
        // The page may unload when the quiz ends, so the QPointer guards every read of it.
        const QPointer<frmVoca4> alive(page);
        const QString now = page->lblNow->Caption();
        const auto boxes = Seen().boxes.size();
        // The wait stops at whichever comes first: the page gone or unloaded, lblNow changed, a
        // new box shown, or 200 pumps. If the limit is reached, the caller's own expectations
        // report the miss.
        for (int i = 0; i < 200 && alive && !alive->IsUnloaded() &&
                        alive->lblNow->Caption() == now && Seen().boxes.size() == boxes;
             ++i)
            harness::Pump(10);
    }

    std::map<QString, QString> word_;
};

TEST_F(SpellingTest, EachLetterMovesOnAndTheLastLetterChecksTheWord) {
    frmVoca4* page = Quiz(Plain(3), false);
    ASSERT_NE(page, nullptr);
    // The quiz sets ScoreColumn to 3 as soon as it shows, before Begin.
    EXPECT_EQ(Module().ScoreColumn, 3);
    EXPECT_EQ(page->lblTitle2->Caption(), QStringLiteral("Vocabulary - Part 1"));
    EXPECT_FALSE(page->lblTitle->isVisible());
    EXPECT_EQ(page->lblNow->Caption(), QStringLiteral("0"));
    EXPECT_FALSE(page->picRight->isVisible());
    // Before Begin every box is locked, so typing cannot start the quiz.
    for (int i = 0; i < voca::kLetterBoxes; ++i)
        EXPECT_TRUE(page->txtType1->Box(i)->Locked()) << i;

    Click(page->picBegin);
    EXPECT_FALSE(page->picBegin->isVisible());
    // Begin hides itself, shows picRight and shows the first meaning, so lblNow goes from 0 to 1.
    EXPECT_TRUE(page->picRight->isVisible());
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("3"));
    EXPECT_EQ(page->lblNow->Caption(), QStringLiteral("1"));
    Seen().sounds.clear();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QString word = Current(page);
        ASSERT_FALSE(word.isEmpty());
        EXPECT_EQ(page->lblLetter->Caption(), word.left(1));
        // Only as many boxes show as the word has letters, and lblLetter gives the first letter as
        // a hint.
        for (int i = 0; i < voca::kLetterBoxes; ++i)
            EXPECT_EQ(page->txtType1->Shown(i), i < word.size()) << i;
        EXPECT_EQ(FocusedBox(page), 0);
        // Types all but the last letter. Focus moves one box per letter and ends on box size-1
        // with nothing checked yet; for example, apple leaves focus on box 4.
        Type(word.left(word.size() - 1));
        EXPECT_EQ(FocusedBox(page), word.size() - 1);
        EXPECT_EQ(Played(QStringLiteral("correct.wav")), n - 1);
        // The last letter still matches in upper case, and typing it checks the word without
        // Return.
        Type(word.right(1).toUpper());
        EXPECT_EQ(Played(QStringLiteral("correct.wav")), n);
        if (n < 3) {
            // The word is spoken through the media player; the letters stay until the next.
            EXPECT_EQ(Seen().media.back(), QStringLiteral("D:\\A_Oakmere\\ABCSound\\") + word +
                                               QStringLiteral(".wav"));
            EXPECT_EQ(page->txtType1->Joined().toLower(), word);
            // Waits for the timer to bring the next meaning before lblNow is read.
            NextWord(page);
            EXPECT_EQ(page->lblNow->Caption(), QString::number(n + 1));
        }
    }
    // The last word is not spoken; the score is saved and the record's page follows.
    EXPECT_EQ(Seen().media.size(), 2);
    // There are two media plays for three words: words 1 and 2 were spoken, and the quiz ends on
    // finishsong.wav.
    EXPECT_EQ(Sounds().last(), QStringLiteral("finishsong.wav"));
    EXPECT_EQ(Boxes(), QStringList{kDone.arg(100)});
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Information);
    // StageDone index 2 is this step's flag. s3 is 50, the mean of this 100 and a matching score
    // that is not there.
    EXPECT_EQ(Module().StageDone[2], QStringLiteral("YES"));
    EXPECT_EQ(Score("s3"), QStringLiteral("50"));
    harness::Pump(10);
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmLesson"));
}

TEST_F(SpellingTest, EnterOrTheArrowTypedAheadNeverChecksARightWordTwice) {
    frmVoca4* page = Quiz(Plain(2));
    ASSERT_NE(page, nullptr);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // Each word is typed correctly on the first try; the second word is the last and ends the
        // quiz.
        Type(Current(page));
        if (n == 1) {
            // Before the timer shows the next word.
            Press(Qt::Key_Return);
            Press(Qt::Key_Return);
            // Two Returns and a click on the arrow after the word is already correct must add no
            // second correct.wav and no second first-try hit.
            Click(page->picRight, 0);
            EXPECT_EQ(Played(QStringLiteral("correct.wav")), 1);
            EXPECT_EQ(page->firstTryHits, 1);
            NextWord(page);
        }
    }
    EXPECT_EQ(Played(QStringLiteral("correct.wav")), 2);
    EXPECT_EQ(Boxes(), QStringList{kDone.arg(100)});
    // Only one score is saved: 100 percent, halved into s3 because there is no matching score.
    EXPECT_EQ(Score("s3"), QStringLiteral("50"));
}

TEST_F(SpellingTest, MissesClearTheBoxesAndFromTheThirdOnTheWordIsShown) {
    frmVoca4* page = Quiz({{"tree", "나무"}, {"milk", "우유"}});
    ASSERT_NE(page, nullptr);
    const QString word = Current(page);
    // Types two letters and then Return. Return checks even a partial word, plays wrongit.wav,
    // empties the boxes and sends focus back to box 0.
    Type(word.left(2));
    Press(Qt::Key_Return);
    EXPECT_EQ(Sounds(), QStringList{QStringLiteral("wrongit.wav")});
    EXPECT_EQ(page->txtType1->Joined(), QString());
    EXPECT_EQ(FocusedBox(page), 0);
    EXPECT_TRUE(Seen().boxes.empty());
    // This is the second miss: four letters fill the word's four boxes and the last one checks it,
    // still with no box shown.
    Type(QStringLiteral("xxxx"));
    EXPECT_TRUE(Seen().boxes.empty());
    // The third miss shows the answer in a box without an icon.
    Type(QStringLiteral("xxxx"));
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Correct Answer Word: ") + word});
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::None);
    // The arrow checks the still-empty row as a fourth miss, and the answer box appears again.
    Click(page->picRight);
    EXPECT_EQ(Boxes().size(), 2);
    EXPECT_EQ(Played(QStringLiteral("wrongit.wav")), 4);
    // Right at last: it does not count.
    Type(word);
    // Misses before the correct answer leave firstTryHits at 0. The other word, typed correctly on
    // the first try, gives 1 of 2, so the done box reads 50.
    EXPECT_EQ(page->firstTryHits, 0);
    NextWord(page);
    Type(Current(page));
    EXPECT_EQ(Boxes().last(), kDone.arg(50));
}

TEST_F(SpellingTest, LeftAndBackspaceStepBackOneBox) {
    frmVoca4* page = Quiz({{"tree", "나무"}});
    ASSERT_NE(page, nullptr);
    // On box 0, Backspace and Left have nowhere to go, so focus stays where it is.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusedBox(page), 0);
    Type(QStringLiteral("tre"));
    EXPECT_EQ(FocusedBox(page), 3);
    // Left from box 3 steps back to box 2 and selects its letter, so the next key overwrites it.
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusedBox(page), 2);
    EXPECT_EQ(page->txtType1->Box(2)->selectedText(), QStringLiteral("e"));
    // The first e replaces the selected letter and moves on to box 3. The second e fills box 3
    // and, as the last letter, checks tree.
    Type(QStringLiteral("e"));
    Type(QStringLiteral("e"));
    EXPECT_EQ(Boxes(), QStringList{kDone.arg(100)});
}

TEST_F(SpellingTest, AQuizRecordAsksTwentyWordsALessonAllOfThem) {
    struct Case {
        const char* kind;
        int asked;
    };
    // With 25 words, a Quiz record stops at 20 while a Lesson record asks all 25, and
    // spellWordCount agrees with lblTotal.
    for (const Case& c : {Case{"Quiz", 20}, Case{"Lesson", 25}}) {
        SCOPED_TRACE(c.kind);
        Module().Rec.CurKind = QLatin1String(c.kind);
        frmVoca4* page = Quiz(Plain(25));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->lblTotal->Caption(), QString::number(c.asked));
        EXPECT_EQ(page->spellWordCount, c.asked);
        // Unloads the page between cases so that Quiz shows a fresh one.
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

TEST_F(SpellingTest, OneWordFinishesAtOnceWithoutBeingSpoken) {
    struct Case {
        bool missFirst;
        int score;
    };
    // A miss first makes the only word wrong, so the score is 0 percent and s3 saves 0. The
    // correct case saves 50 in s3, half of 100.
    for (const Case& c : {Case{false, 100}, Case{true, 0}}) {
        SCOPED_TRACE(c.missFirst);
        Seen().boxes.clear();
        Seen().media.clear();
        frmVoca4* page = Quiz({{"queen", "여왕"}});
        ASSERT_NE(page, nullptr);
        if (c.missFirst) Type(QStringLiteral("quean"));
        Type(QStringLiteral("queen"));
        // A single word is also the last word, so it is never spoken through the media player.
        EXPECT_TRUE(Seen().media.empty());
        EXPECT_EQ(Boxes().last(), kDone.arg(c.score));
        EXPECT_EQ(Score("s3"), QString::number(c.score / 2));
        harness::Pump(10);
        EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmLesson"));
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

// The record's page opens on its video introduction, shown modally: the quiz that the last
// letter finished must not be freed under the box still taking that key.
TEST_F(SpellingTest, TheLastLetterLeadsThroughTheVideoIntroductionToThePage) {
    // A video introduction that is watched at once.
    class Video : public plat::Form {
      public:
        // The form unloads itself on a 5 ms single-shot timer, so its modal show returns and the
        // record's page can follow.
        Video() : plat::Form(QStringLiteral("frmVideo_2014"), 1500, 1500) {
            QTimer::singleShot(5, this, [this] { Unload(); });
        }
    };
    // Registered under frmVideo_2014 for this test only; ClearStandInForms in TearDown removes it
    // along with the others.
    StandInForm(QStringLiteral("frmVideo_2014"), [] { return static_cast<plat::Form*>(new Video()); });
    frmVoca4* page = Quiz({{"queen", "여왕"}, {"king", "왕"}});
    ASSERT_NE(page, nullptr);
    const QPointer<frmVoca4> alive(page);
    Type(Current(page));
    NextWord(page);
    Type(Current(page));
    // Pumps enough events for the video to close and the record's page to show.
    harness::Pump(30);
    // Once the video and the page have gone by, the quiz is either deleted or unloaded.
    EXPECT_TRUE(!alive || alive->IsUnloaded());
    EXPECT_EQ(Score("s3"), QStringLiteral("50"));
    const QStringList shown = harness::FormsShown();
    ASSERT_GE(shown.size(), 2);
    // The video must come directly before the record's page.
    EXPECT_EQ(shown.mid(shown.size() - 2),
              (QStringList{QStringLiteral("frmVideo_2014"), QStringLiteral("frmLesson")}));
}

// "many" and "much" are both 많은, both start with m and have four letters: the learner
// cannot tell which one is asked, and either is right.
TEST_F(SpellingTest, WordsOfOneMeaningTakeEitherWord) {
    frmVoca4* page = Quiz({{"many", "많은"}, {"much", "많은"}, {"few", "거의 없는"}});
    ASSERT_NE(page, nullptr);
    for (int k = 0; k < 3; ++k) {
        const QString meaning = page->lblWord->Caption();
        // Answers MANY whenever the shared meaning shows, whichever of the two entries is being
        // asked. The upper case must also match, and no wrongit.wav may play.
        Type(meaning == QStringLiteral("많은") ? QStringLiteral("MANY") : QStringLiteral("few"));
        EXPECT_FALSE(Sounds().contains(QStringLiteral("wrongit.wav"))) << k;
        NextWord(page);
    }
    // All three words are counted as correct on the first try.
    EXPECT_EQ(Boxes(), QStringList{kDone.arg(100)});
}

TEST_F(SpellingTest, EighteenLettersFillTheRowAndLongerWordsAreLeftOut) {
    frmVoca4* page = Quiz({{"characteristically", "특징적으로"},
                           {"internationalization", "국제화"},
                           {"incomprehensibilities", "이해할 수 없는 것들"}});
    ASSERT_NE(page, nullptr);
    // Only the 18-letter word fits the boxes. The 20- and 21-letter words are left out, which
    // leaves one word to ask.
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("1"));
    for (int i = 0; i < voca::kLetterBoxes; ++i)
        EXPECT_TRUE(page->txtType1->Shown(i));
    // Seventeen letters check nothing. The eighteenth letter fills the row and checks the word.
    Type(QStringLiteral("characteristicall"));
    EXPECT_TRUE(Seen().boxes.empty());
    Type(QStringLiteral("y"));
    EXPECT_EQ(Boxes(), QStringList{kDone.arg(100)});
}

TEST_F(SpellingTest, WithoutWordsBeginSaysSoAndTheQuizDoesNotStart) {
    // An empty list and a list with only a too-long word both leave nothing to ask.
    for (const auto& words : {std::vector<vocatest::Word>{},
                              std::vector<vocatest::Word>{{"internationalization", "국제화"}}}) {
        Seen().boxes.clear();
        frmVoca4* page = Quiz(words);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Boxes(), QStringList{QStringLiteral(
                               "Data Error입니다.  단어 퀴즈 1 데이타가 없습니다.\n\n프로그램을 "
                               "재설치하십시오.  계속 문제가 발생시 하우드본사로 연락하십시오")});
        EXPECT_EQ(Seen().boxes.back().title, QStringLiteral("Harwood English"));
        EXPECT_TRUE(page->picBegin->isVisible());
        // typingActive stays NO, so a key in box 0 followed by Return checks nothing and plays no
        // sound, and the box count stays 1.
        EXPECT_EQ(page->typingActive, QStringLiteral("NO"));
        page->txtType1->Box(0)->SetFocus();
        Type(QStringLiteral("a"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Boxes().size(), 1);
        EXPECT_TRUE(Seen().sounds.empty());
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

TEST_F(SpellingTest, TheLeavingButtonsSaveNothing) {
    struct Case {
        const char* button;
        const char* shown;
    };
    // Next goes to the record's page, Pre to the matching quiz and Table to frmTable. Each case
    // leaves the quiz after one correct word, and none of them writes a score row.
    for (const Case& c : {Case{"next", "frmLesson"}, Case{"pre", "frmVoca3"},
                          Case{"table", "frmTable"}}) {
        SCOPED_TRACE(c.button);
        frmVoca4* page = Quiz(Plain(3));
        ASSERT_NE(page, nullptr);
        Type(Current(page));
        const QPointer<frmVoca4> left(page);
        const QString b = QLatin1String(c.button);
        Click(b == QLatin1String("next") ? page->picNext
                                         : b == QLatin1String("pre") ? page->picPre : page->picTable);
        harness::Pump(10);
        EXPECT_EQ(harness::FormsShown().last(), QLatin1String(c.shown));
        EXPECT_TRUE(left.isNull() || left->IsUnloaded());
        EXPECT_FALSE(HasScoreRow());
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

} // namespace
