/*
 * Drives the letter practice of frmVoca2 and checks its five rows. Rows 1 and 2 copy the word
 * shown in lblHint. Row 3 gives the consonants and asks for the vowels, row 4 gives the vowels and
 * asks for the consonants, and row 5 asks for the whole word from blank boxes. Each test starts a
 * practice with Practice and reads rows back with FocusedBox and Texts. Message boxes and sounds
 * are checked from what Seen() recorded.
 */
#include "voca_fixture.h"
#include "vocabulary/frmVoca2.h"

using harness::Click;
using harness::Seen;

namespace {

const QString kHarwood = QStringLiteral("Harwood English");

class LetterPracticeTest : public vocatest::VocaTest {
  protected:
    // The word study on `word` (and a second word after it), its practice started by the
    // Practice button.
    frmVoca2* Practice(const QString& word) {
        // The second word, tree with 나무, lets a test see the study move on to it once the first
        // word has been practised.
        Words({{word, QStringLiteral("뜻")}, {QStringLiteral("tree"), QStringLiteral("나무")}});
        frmVoca2* page = harness::ShowForm<frmVoca2>();
        if (!page) return nullptr;
        page->TimerGo->Tick();
        Click(page->cmdPractice);
        // Clearing the sounds here means a test sees only what the practice itself plays.
        Seen().sounds.clear();
        return page;
    }
    // Returns the index, from 0 to kLetterBoxes - 1, of the box in `row` that has keyboard focus,
    // or -1 when none has.
    static int FocusedBox(LetterPractice& p, int row) {
        for (int i = 0; i < voca::kLetterBoxes; ++i)
            if (p.Row(row).Box(i)->hasFocus()) return i;
        return -1;
    }
    // Spells a row as the learner sees it. Each shown box gives its text, or _ when it is empty,
    // and hidden boxes give nothing. So apple's row 3 reads _ppl_ before anything is typed.
    static QString Texts(LetterPractice& p, int row) {
        QString out;
        for (int i = 0; i < voca::kLetterBoxes; ++i)
            if (p.Row(row).Shown(i)) out += p.Row(row).Box(i)->Text().isEmpty()
                                                ? QStringLiteral("_")
                                                : p.Row(row).Box(i)->Text();
        return out;
    }
};

TEST_F(LetterPracticeTest, EachRowTakesItsLettersInOrderUpToTheHandBack) {
    struct Case {
        const char* word;
        const char* vowels;     // typed into row 3
        const char* consonants; // typed into row 4
        const char* row3;       // row 3 as built
        const char* row4;       // row 4 as built
    };
    // Capitals, spaces and apostrophes are given letters in both gap rows (F, K, o'clock). The y
    // of rhythm is asked in row 3 and again in row 4. DVD has nothing to ask in either row.
    const Case cases[] = {
        {"queueing", "ueuei", "qng", "q_____ng", "_ueuei__"},
        {"catchphrase", "aae", "ctchphrs", "c_tchphr_s_", "_a______a_e"},
        {"French fries", "eie", "rnchfrs", "Fr_nch fr__s", "F_e___ __ie_"},
        {"Korea", "oea", "r", "K_r__", "Ko_ea"},
        {"o'clock", "oo", "clck", "_'cl_ck", "o'__o__"},
        {"rhythm", "y", "rhythm", "rh_thm", "______"},
        {"DVD", "", "", "DVD", "DVD"},
        {"misunderstanding", "iueai", "msndrstndng", "m_s_nd_rst_nd_ng", "_i_u__e___a__i__"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const QString word = QLatin1String(c.word);
        frmVoca2* page = Practice(word);
        ASSERT_NE(page, nullptr);
        LetterPractice& p = *page->practice;
        ASSERT_TRUE(p.Active(1));
        EXPECT_EQ(FocusedBox(p, 1), 0);
        EXPECT_EQ(page->lblHint->Caption(), word);
        // Row 1 shows exactly one box per character of the word, including the space in French
        // fries.
        for (int i = 0; i < voca::kLetterBoxes; ++i)
            EXPECT_EQ(p.Row(1).Shown(i), i < word.size()) << i;

        Type(word);
        EXPECT_TRUE(p.Active(2));
        EXPECT_EQ(FocusedBox(p, 2), 0);
        Type(word.toUpper()); // a copy row takes a letter in either case
        // A word with nothing to ask, like DVD, may go straight past rows 3 and 4, so the checks
        // below run only for rows that became active.
        ASSERT_TRUE(p.Active(3) || QLatin1String(c.vowels).isEmpty());
        EXPECT_FALSE(page->lblHint->isVisible());
        EXPECT_EQ(Sounds(), QStringList(2, word)) << "spoken after each copy row";
        if (p.Active(3)) {
            EXPECT_EQ(Texts(p, 3), QLatin1String(c.row3));
            EXPECT_TRUE(p.picUp->isVisible());
            Type(QLatin1String(c.vowels));
        }
        if (p.Active(4)) {
            EXPECT_EQ(Texts(p, 4), QLatin1String(c.row4));
            EXPECT_TRUE(p.picUp2->isVisible());
            Type(QLatin1String(c.consonants));
        }
        ASSERT_TRUE(p.Active(5));
        // Row 5 starts with every shown box blank, even the space box of French fries, so Texts
        // gives one _ per character.
        EXPECT_EQ(Texts(p, 5), QString(word.size(), QLatin1Char('_')));
        EXPECT_EQ(FocusedBox(p, 5), 0);
        EXPECT_TRUE(p.picUp3->isVisible());
        Type(word);
        // An empty list of message boxes for the whole run means no row was ever judged wrong.
        EXPECT_TRUE(Seen().boxes.empty()) << Boxes().join(QLatin1Char('|')).toStdString();
        // The word counts as studied: the next word is presented, the panel gone.
        EXPECT_EQ(page->studiedCount, 1);
        EXPECT_EQ(page->lblDef2->Caption(), QStringLiteral("나무"));
        EXPECT_EQ(Sounds().last(), QStringLiteral("tree"));
        EXPECT_FALSE(p.picBack->isVisible());
        for (int r = 1; r <= 5; ++r)
            EXPECT_FALSE(p.Active(r));
        // Unloading every form and pumping events lets the next case open a fresh frmVoca2. The
        // recorded boxes are cleared so that each case checks only its own.
        plat::UnloadAllForms();
        harness::Pump(5);
        Seen().boxes.clear();
    }
}

TEST_F(LetterPracticeTest, AWrongLetterStaysSelectedUntilTheRightOneReplacesIt) {
    frmVoca2* page = Practice(QStringLiteral("apple"));
    ASSERT_NE(page, nullptr);
    LetterPractice& p = *page->practice;
    // The same wrong-letter rule is checked in copy row 1 and in recall row 5.
    for (int row : {1, 5}) {
        SCOPED_TRACE(row);
        // Row 1 already holds a and P from the first pass, so only ple is left. a e are apple's
        // vowels for row 3, and p p l are its consonants for row 4.
        if (row == 5) {
            Type(QStringLiteral("ple"));   // the rest of row 1
            Type(QStringLiteral("apple")); // row 2
            Type(QStringLiteral("aeppl")); // rows 3 and 4
            ASSERT_TRUE(p.Active(5));
            // The copy rows spoke the word, so the sounds are cleared before checking that a wrong
            // letter is silent.
            Seen().sounds.clear();
        }
        // x is wrong for box 1. It stays in the box, selected, focus does not move, and nothing is
        // shown or played.
        Type(QStringLiteral("ax"));
        EXPECT_EQ(p.Row(row).Box(1)->Text(), QStringLiteral("x"));
        EXPECT_EQ(FocusedBox(p, row), 1);
        EXPECT_EQ(p.Row(row).Box(1)->selectedText(), QStringLiteral("x"));
        EXPECT_TRUE(Seen().boxes.empty());
        EXPECT_TRUE(Seen().sounds.empty());
        // Typing P over the selection replaces the wrong letter. The upper case still counts, and
        // focus steps on to box 2.
        Type(QStringLiteral("P"));
        EXPECT_EQ(p.Row(row).Box(1)->Text(), QStringLiteral("P"));
        EXPECT_EQ(FocusedBox(p, row), 2);
    }
}

TEST_F(LetterPracticeTest, ACopyRowEndsAtItsLastLetterTheRecallRowChecksTheWholeWord) {
    frmVoca2* page = Practice(QStringLiteral("apple"));
    ASSERT_NE(page, nullptr);
    LetterPractice& p = *page->practice;
    // Letters typed into row 2 while row 1 is active are not judged and stay.
    p.Row(2).Box(3)->SetFocus();
    Type(QStringLiteral("z"));
    EXPECT_EQ(p.Row(2).Box(3)->Text(), QStringLiteral("z"));
    EXPECT_TRUE(p.Active(1));
    // Box 0 skipped with the mouse: the row still ends with its last letter.
    p.Row(1).Box(1)->SetFocus();
    Type(QStringLiteral("pple"));
    EXPECT_TRUE(p.Active(2));
    // Row 2 is not cleared when it becomes active, so the z typed earlier is still there.
    EXPECT_EQ(p.Row(2).Box(3)->Text(), QStringLiteral("z"));

    // MakeCon2 is called directly; the consonants p p l typed next are then enough to reach row 5.
    p.MakeCon2();
    Type(QStringLiteral("ppl"));
    ASSERT_TRUE(p.Active(5));
    // Box 0 is skipped again. Every letter typed is right, but the check of the whole word finds
    // box 0 empty.
    p.Row(5).Box(1)->SetFocus();
    Type(QStringLiteral("pple"));
    // Row 5's message has no row number, uses an Information icon and carries the program title,
    // unlike the messages of the gap rows.
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("단어의 철자가 틀렸습니다.  다시 입력하십시오.")});
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Information);
    EXPECT_EQ(Seen().boxes.back().title, plat::kProgramTitle);
    EXPECT_TRUE(p.Active(5));
    // A failed row 5 is emptied, focus goes back to box 0, and the word is not counted as studied.
    EXPECT_EQ(Texts(p, 5), QStringLiteral("_____"));
    EXPECT_EQ(FocusedBox(p, 5), 0);
    EXPECT_EQ(page->studiedCount, 0);
}

TEST_F(LetterPracticeTest, AGapRowThatDoesNotSpellTheWordIsBuiltAfresh) {
    frmVoca2* page = Practice(QStringLiteral("catchphrase"));
    ASSERT_NE(page, nullptr);
    LetterPractice& p = *page->practice;
    // Both copy rows in one go: the word typed twice.
    Type(QStringLiteral("catchphrasecatchphrase"));
    ASSERT_TRUE(p.Active(3));
    // o is wrong for the second vowel. No message comes until the last open box is filled with e,
    // so the gap row is judged as a whole.
    Type(QStringLiteral("aoe"));
    EXPECT_EQ(Boxes(),
              QStringList{QStringLiteral("단어의 철자가 틀렸습니다(3).  다시 입력하십시오.")});
    // Gap-row messages name the row in parentheses and use a Critical icon and the kHarwood title.
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Critical);
    EXPECT_EQ(Seen().boxes.back().title, kHarwood);
    EXPECT_TRUE(p.Active(3));
    // The row is built afresh: the given letters come back, the open boxes are emptied, and focus
    // goes to the first open box, box 1 for catchphrase.
    EXPECT_EQ(Texts(p, 3), QStringLiteral("c_tchphr_s_"));
    EXPECT_EQ(FocusedBox(p, 3), 1);

    Type(QStringLiteral("aae"));
    ASSERT_TRUE(p.Active(4));
    // x in place of the last s spoils the row. Row 4 is rebuilt and focus goes to box 0, its first
    // open box.
    Type(QStringLiteral("ctchphrx"));
    EXPECT_EQ(Boxes().last(),
              QStringLiteral("단어의 철자가 틀렸습니다(4).  다시 입력하십시오."));
    EXPECT_EQ(Seen().boxes.back().title, kHarwood);
    EXPECT_TRUE(p.Active(4));
    EXPECT_EQ(Texts(p, 4), QStringLiteral("_a______a_e"));
    EXPECT_EQ(FocusedBox(p, 4), 0);
    Type(QStringLiteral("ctchphrs"));
    EXPECT_TRUE(p.Active(5));
    // Only the two wrong gap rows raised a message.
    EXPECT_EQ(Boxes().size(), 2);
}

TEST_F(LetterPracticeTest, LeftAndBackspaceStepBackOneBoxAlsoOntoAGivenLetter) {
    frmVoca2* page = Practice(QStringLiteral("apple"));
    ASSERT_NE(page, nullptr);
    LetterPractice& p = *page->practice;
    // At box 0, Left and Backspace have nowhere to go, so focus stays there.
    Press(Qt::Key_Left);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(FocusedBox(p, 1), 0);
    Type(QStringLiteral("app"));
    EXPECT_EQ(FocusedBox(p, 1), 3);
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusedBox(p, 1), 2);
    EXPECT_EQ(p.Row(1).Box(2)->selectedText(), QStringLiteral("p"));
    // Backspace moves focus back one box like Left does, and the row stays active.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(FocusedBox(p, 1), 1);
    EXPECT_TRUE(p.Active(1));
    // Enter does nothing in a box.
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedBox(p, 1), 1);

    // Row 3 of apple: the a open, p p l locked, the e open.
    Type(QStringLiteral("pple"));
    Type(QStringLiteral("apple"));
    ASSERT_TRUE(p.Active(3));
    EXPECT_EQ(FocusedBox(p, 3), 0);
    // After a goes into box 0, focus jumps over the three locked boxes to the open e in box 4.
    Type(QStringLiteral("a"));
    EXPECT_EQ(FocusedBox(p, 3), 4);
    // Left from box 4 lands on locked box 3 and selects its given l; it does not skip back to box
    // 0.
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusedBox(p, 3), 3);
    EXPECT_TRUE(p.Row(3).Box(3)->Locked());
    EXPECT_EQ(p.Row(3).Box(3)->selectedText(), QStringLiteral("l"));
}

TEST_F(LetterPracticeTest, TheUpButtonsGoBackOneRow) {
    frmVoca2* page = Practice(QStringLiteral("apple"));
    ASSERT_NE(page, nullptr);
    LetterPractice& p = *page->practice;
    Type(QStringLiteral("appleapple"));
    ASSERT_TRUE(p.Active(3));
    Type(QStringLiteral("a"));
    // picUp on row 3 returns to row 2 and clears rows 1 and 2. Row 1 stays locked, row 2 is open,
    // and the hint shows the word again.
    Click(p.picUp);
    EXPECT_TRUE(p.Active(2));
    EXPECT_EQ(Texts(p, 2), QStringLiteral("_____"));
    EXPECT_EQ(Texts(p, 1), QStringLiteral("_____"));
    EXPECT_TRUE(p.Row(1).Box(0)->Locked());
    EXPECT_FALSE(p.Row(2).Box(0)->Locked());
    EXPECT_TRUE(page->lblHint->isVisible());
    EXPECT_EQ(page->lblHint->Caption(), QStringLiteral("apple"));
    EXPECT_FALSE(p.picUp->isVisible());
    EXPECT_EQ(FocusedBox(p, 2), 0);

    Type(QStringLiteral("apple"));
    ASSERT_TRUE(p.Active(3));
    Type(QStringLiteral("ae"));
    ASSERT_TRUE(p.Active(4));
    Type(QStringLiteral("p"));
    // picUp2 on row 4 rebuilds row 3 with its given consonants and clears row 4 entirely, its
    // given vowels included.
    Click(p.picUp2);
    EXPECT_TRUE(p.Active(3));
    EXPECT_EQ(Texts(p, 3), QStringLiteral("_ppl_"));
    EXPECT_EQ(Texts(p, 4), QStringLiteral("_____"));

    Type(QStringLiteral("ae"));
    Type(QStringLiteral("ppl"));
    ASSERT_TRUE(p.Active(5));
    Type(QStringLiteral("ap"));
    // picUp3 on row 5 rebuilds row 4 with its given vowels, and going back raises no message.
    Click(p.picUp3);
    EXPECT_TRUE(p.Active(4));
    EXPECT_EQ(Texts(p, 4), QStringLiteral("a___e"));
    EXPECT_TRUE(Seen().boxes.empty());

    // The Practice button starts over on row 1, with the whole word in the hint.
    Click(page->cmdPractice);
    EXPECT_TRUE(p.Active(1));
    EXPECT_EQ(Texts(p, 4), QStringLiteral("_____"));
    EXPECT_TRUE(page->lblHint->isVisible());
    EXPECT_FALSE(p.picUp2->isVisible());
}

TEST_F(LetterPracticeTest, ThePracticeOfTheLastWordFinishesTheStudy) {
    // With a single word, finishing its practice ends the whole study.
    Words({{QStringLiteral("box"), QStringLiteral("상자")}});
    frmVoca2* page = harness::ShowForm<frmVoca2>();
    ASSERT_NE(page, nullptr);
    page->TimerGo->Tick();
    Click(page->cmdPractice);
    // Rows 1 and 2, then o for row 3, b x for row 4 and the word for row 5.
    Type(QStringLiteral("boxbox"));
    Type(QStringLiteral("o"));
    Type(QStringLiteral("bx"));
    Type(QStringLiteral("box"));
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral(
                           "단어 학습하기가 완료되었습니다.\n\nNext 버튼을 클릭하십시오.")});
    // The study score s1 becomes 100 once the only word has been practised.
    EXPECT_EQ(Score("s1"), QStringLiteral("100"));
    EXPECT_FALSE(page->practice->picBack->isVisible());
}

} // namespace
