/*
 * Runs the spelling quiz page. The constructor lays out the meaning label, a LetterBoxRow whose
 * callbacks lead to CheckSpelling, the arrow, the side buttons, a hidden player and a timer. Begin
 * refills table testword from the word list, shuffles it and trims it. StartRound copies it into
 * testword2, shuffles it again and opens askingList, whose rows are then asked in order. A right
 * word starts Timer1, and its second tick moves to the next row; a right last word ends in
 * FinishSpellingQuiz. The string flag typingActive gates every input path and turns "YES" only
 * once a word is fully shown.
 */
#include "vocabulary/frmVoca4.h"

#include "platform/services.h"
#include "shell/module.h"
#include "shell/scores.h"
#include "shell/shuffle.h"
#include "shell/sound.h"
#include "vocabulary/vocabulary_rules.h"

namespace {
// The flags firstTry and typingActive hold these strings and are compared with them by equality.
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");

PageSettings Page() {
    PageSettings p;
    p.scoreColumn = 3;
    p.background = QStringLiteral("diary");
    // Every button stays at its layout place.
    p.exitAt.reset();
    p.tableAt.reset();
    return p;
}
} // namespace

frmVoca4::frmVoca4() : VocaPage(QStringLiteral("frmVoca4"), Page()) {
    // This page's title names the step, not the record.
    lblTitle->hide();
    lblTitle2 = vocalook::Text(this, {176, 24, 100, 25}, QStringLiteral("Vocabulary - Part 1"),
                               QStringLiteral("맑은 고딕"), 14.25);
    lblTitle2->SetForeColor(Qt::white);
    lblTitle2->SetTransparent(true);
    lblTitle2->SetAutoSize(true);
    picTitle = new vocalook::FormPicture(
        this, vocalook::TitleBanner(QStringLiteral("Vocabulary - Quiz 2")), 168, 88);
    vocalook::Memo(this, 176, 224,
                   QStringLiteral("<Begin>을 클릭한 후 한국어 뜻에 해당하는 철자를 입력하십시오"));
    lblWord = vocalook::Text(this, {176, 248, 561, 49}, QString(), QStringLiteral("맑은 고딕"),
                             14.25);
    lblWord->SetBackColor(Qt::white);
    lblWord->setAlignment(Qt::AlignCenter);

    // The boxes stand at x 176 + 24 i and are 27 high. Listening follows typingActive, so letters
    // typed before Begin, or while a right word waits for the timer, are ignored.
    txtType1 = std::make_unique<LetterBoxRow>(this, 176, 304, 27);
    txtType1->Listening = [this] { return typingActive == kYes; };
    // The focus moves to the next shown box, and a letter in the word's last shown box checks the
    // word. For "cat" boxes 0 to 2 are shown, so a letter in box 2 finds box 3 hidden and calls
    // CheckSpelling.
    txtType1->Typed = [this](int i) {
        if (i + 1 < voca::kLetterBoxes && txtType1->Shown(i + 1))
            txtType1->Focus(i + 1);
        else
            CheckSpelling();
    };
    // Enter checks whatever the shown boxes hold so far; empty boxes add nothing to Joined(), so a
    // partly typed word is judged as it stands.
    txtType1->Enter = [this](int) { CheckSpelling(); };
    for (int i = 0; i < voca::kLetterBoxes; ++i)
        txtType1->Box(i)->SetLocked(true);

    lblLetter = vocalook::Text(this, {176, 336, 25, 25}, QString(), QStringLiteral("Tahoma"),
                               14.25);
    lblLetter->setAlignment(Qt::AlignCenter);
    lblLetter->SetTransparent(true);
    vocalook::Memo(this, 176, 376,
                   QStringLiteral("단어를 입력한 후 자판의 <Enter>를 누르거나 전체 단어를 입력한 "
                                  "후에는 자동으로 다음 단어가 출제됩니다"));
    // Hidden until a quiz begins; like Enter, the arrow checks only while a word waits to be
    // typed.
    picRight = new vocalook::FormPicture(this, vocalook::GoNextButton(false), 176, 408);
    picRight->hide();
    picRight->Click = [this] {
        if (typingActive == kYes) CheckSpelling();
    };
    AddHoverPicture(picRight, QStringLiteral("gonext"), false);

    AddButton(PageButton::Begin, 872 * plat::kTwips, 328 * plat::kTwips);
    AddSideButton(PageButton::Next, 872, 456, QStringLiteral("Next Lesson"), 72);
    AddSideButton(PageButton::Pre, 872, 560, QStringLiteral("Pre Quiz"), 72);
    AddButton(PageButton::Table, 680 * plat::kTwips, 16 * plat::kTwips);
    AddButton(PageButton::Exit, 840 * plat::kTwips, 16 * plat::kTwips);
    picNext->show();
    picPre->show();
    OnBegin = [this] { BeginSpellingQuiz(); };
    OnNext = [this] { LeaveForRecordPage(); };
    OnPre = [this] { LeaveFor(QStringLiteral("frmVoca3")); };

    // The hidden player is handed the sound file of each right word in CheckSpelling, except the
    // last word.
    Web1 = new plat::MediaPlayer(this, {672, 592, 120, 40});
    Web1->hide();
    // Created disabled. CheckSpelling enables it, and NextSpellingWord disables it again once it
    // has acted on the second tick.
    Timer1 = new plat::Timer(this, 1, false);
    Timer1->Tick = [this] { NextSpellingWord(); };

    StartState = [this] {
        firstTry = kYes;
        typingActive = kNo;
        firstTryHits = 0;
    };
    Loader = [this] { LoadSpellingQuiz(); };
    pageSets = {&quizList, &askingList, &testword3, &testword4};
}

void frmVoca4::Load() {
    VocaPage::Load();
    lblTitle->hide();
}

void frmVoca4::LoadSpellingQuiz() {
    OpenVocaTestDb();
    quizList = vocaDb.OpenRecordset(QStringLiteral("Select * from testword"));
    askingList = vocaDb.OpenRecordset(QStringLiteral("Select * from testword2"));
    testword3 = vocaDb.OpenRecordset(QStringLiteral("Select * from testword3"));
    testword4 = vocaDb.OpenRecordset(QStringLiteral("Select * from testword4"));
}

void frmVoca4::BeginSpellingQuiz() {
    if (!vocaDb.isOpen()) return; // pressed before the page has loaded
    for (int i = 0; i < voca::kLetterBoxes; ++i)
        txtType1->Box(i)->SetLocked(false);
    firstTry = kYes;
    firstTryHits = 0;
    wordMisses = 0;
    plat::Database words = plat::Database::Open(WordListDbPath());
    // testword is emptied first, so each Begin asks only the words the word list holds now.
    plat::EmptyTable(vocaDb, QStringLiteral("testword"));
    plat::Recordset book = words.OpenRecordset(QStringLiteral("Select * from word_book"));
    int added = 0;
    {
        plat::Database::Refill refill(vocaDb);
        plat::Recordset quiz = vocaDb.OpenRecordset(QStringLiteral("Select * from testword"));
        for (; !book.Eof(); book.MoveNext()) {
            const QString word = book.Text(QStringLiteral("word"));
            const QString meaning = book.Text(QStringLiteral("korean"));
            // A word longer than the row of boxes cannot be typed: it is not asked.
            if (!voca::FitsLetterBoxes(word) || !voca::IsAskable(word, meaning)) continue;
            quiz.AddNew();
            quiz.SetField(QStringLiteral("word"), word);
            quiz.SetField(QStringLiteral("definition"), meaning);
            // orderno 0 is a placeholder that ShuffleOrder sets below; the trim keeps only rows
            // whose orderno is at most voca::kSpellingQuizWords.
            quiz.SetField(QStringLiteral("orderno"), 0);
            quiz.Update();
            ++added;
        }
        refill.Commit();
    }
    book.Close();
    words.Close();
    // With no askable word the message is shown and the quiz does not start: Begin stays visible
    // and typingActive stays "NO".
    if (added == 0) {
        plat::MsgBox(QStringLiteral("Data Error입니다.  단어 퀴즈 1 데이타가 없습니다.\n\n"
                                    "프로그램을 재설치하십시오.  계속 문제가 발생시 "
                                    "하우드본사로 연락하십시오"),
                     plat::MsgIcon::Information, plat::MsgButtons::Ok,
                     QStringLiteral("Harwood English"));
        return;
    }

    plat::Recordset all = vocaDb.OpenRecordset(QStringLiteral("Select * from testword"));
    ShuffleOrder(all, QStringLiteral("orderno"));
    all.Close();
    quizList = vocaDb.OpenRecordset(QStringLiteral("Select * from testword order by orderno"));
    if (Module().Rec.CurKind != QLatin1String("Lesson")) {
        // Any other record is asked on at most twenty of its words, drawn at random.
        for (quizList.MoveFirst(); !quizList.Eof(); quizList.MoveNext())
            if (quizList.Int16(QStringLiteral("orderno")) > voca::kSpellingQuizWords)
                quizList.Delete();
    }
    firstTryHits = 0;
    wordMisses = 0;
    picBegin->hide();
    picRight->show();
    StartRound();
    spellWordNo = 1;
    lblNow->SetCaption(QStringLiteral("1"));
}

// Rebuilds testword2 from quizList under an hourglass pointer, shuffles it a second time and opens
// askingList on its first row. spellWordCount is the number of rows dealt; it marks the last word
// and is the score's denominator.
void frmVoca4::StartRound() {
    const plat::HourglassPointer hourglass;
    {
        plat::Database::Refill refill(vocaDb);
        plat::EmptyTable(vocaDb, QStringLiteral("testword2"));
        plat::Recordset asked = vocaDb.OpenRecordset(QStringLiteral("select * from testword2"));
        const QString blank = QStringLiteral("Blank");
        for (quizList.MoveFirst(); !quizList.Eof(); quizList.MoveNext()) {
            asked.AddNew();
            asked.SetField(QStringLiteral("word"), quizList.Field(QStringLiteral("word")));
            asked.SetField(QStringLiteral("definition"),
                           quizList.Field(QStringLiteral("definition")));
            asked.SetField(QStringLiteral("orderno"), 0);
            for (const char* col : {"scode", "korean", "answer1", "answer2", "answer3", "answer4",
                                    "word1", "word2", "word3", "word4"})
                asked.SetField(QLatin1String(col), blank);
            asked.SetField(QStringLiteral("missed"), kNo);
            asked.SetField(QStringLiteral("answerno"), 0);
            asked.Update();
        }
        refill.Commit();
    }
    plat::Recordset draw =
        vocaDb.OpenRecordset(QStringLiteral("Select * from testword2 order by orderno"));
    spellWordCount = std::int16_t(draw.RecordCount());
    ShuffleOrder(draw, QStringLiteral("orderno"));
    draw.Close();
    // Ordered by orderno, row k of askingList (counted from 0) is word k + 1; NextSpellingWord
    // relies on this when it moves to row spellWordNo - 1.
    askingList = vocaDb.OpenRecordset(QStringLiteral("Select * from testword2 order by orderno"));
    askingList.MoveFirst();
    lblTotal->SetCaption(QString::number(spellWordCount));
    ShowWord();
    lblNow->SetCaption(QStringLiteral("1"));
    // Set only after ShowWord has emptied and shown the boxes, so that those writes are not taken
    // as typing.
    typingActive = kYes;
    txtType1->Focus(0);
}

// The current row of the asking list: its meaning, its first letter and one empty box per
// character.
void frmVoca4::ShowWord() {
    const QString word = askingList.Text(QStringLiteral("word"));
    lblWord->SetCaption(askingList.Text(QStringLiteral("definition")));
    lblLetter->SetCaption(word.left(1));
    txtType1->EmptyAll();
    // Only the first word.size() boxes are shown: for "apple" boxes 0 to 4, with the other
    // thirteen hidden. Joined() reads just these, and the letter label under box 0 gives the first
    // letter.
    txtType1->ShowFirst(int(word.size()));
}

// A right word closes typing and counts a first-try hit if no miss came before it. It then either
// finishes on the last word or starts the timer for the next one. A wrong word marks the word as
// missed, empties the boxes and puts the focus back in box 0.
void frmVoca4::CheckSpelling() {
    if (typingActive != kYes) return;
    const QString word = askingList.Text(QStringLiteral("word"));
    GrammarModule& m = Module();
    const QString typed = txtType1->Joined();
    if (voca::SameWord(typed, word) ||
        IsWordOf(typed, askingList.Text(QStringLiteral("definition")))) {
        typingActive = kNo;
        // firstTry turns "NO" at the first miss and returns to "YES" only when the next word is
        // shown, so a word right at the second try adds nothing.
        if (firstTry == kYes) firstTryHits = std::int16_t(firstTryHits + 1);
        PlaySoundFile(QStringLiteral("correct.wav"), SoundAppAsync);
        if (spellWordNo == spellWordCount) {
            FinishSpellingQuiz();
            return;
        }
        Web1->SetURL(m.WordSoundFolder + word + QStringLiteral(".wav"));
        Timer1->SetEnabled(true);
        return;
    }
    firstTry = kNo;
    wordMisses = std::int16_t(wordMisses + 1);
    PlaySoundFile(QStringLiteral("wrongit.wav"), SoundAppAsync);
    // The third miss and every miss after it show the word, until NextSpellingWord or Begin resets
    // the count.
    if (wordMisses >= 3) plat::MsgBox(QStringLiteral("Correct Answer Word: ") + word);
    txtType1->EmptyAll();
    txtType1->Focus(0);
}

// Searches testword2 for every row with this exact meaning, the asked row included, and returns
// true at the first row whose word matches what was typed. The meaning is quoted with plat::Quote
// before it goes into the query.
bool frmVoca4::IsWordOf(const QString& typed, const QString& meaning) {
    plat::Recordset same = vocaDb.OpenRecordset(
        QStringLiteral("Select * from testword2 where definition=%1").arg(plat::Quote(meaning)));
    for (; !same.Eof(); same.MoveNext())
        if (voca::SameWord(typed, same.Text(QStringLiteral("word")))) return true;
    return false;
}

// Acts only on the second tick after the timer is enabled, which leaves one more interval for the
// word's sound. For example, after word 3 is right, spellWordNo becomes 4 and askingList moves 3
// rows from its first, to the fourth word. The flags are reset and typing opens last.
void frmVoca4::NextSpellingWord() {
    if (!Timer1->Enabled()) return;
    timerTicks = std::int16_t(timerTicks + 1);
    if (timerTicks < 2) return;
    spellWordNo = std::int16_t(spellWordNo + 1);
    askingList.MoveFirst();
    askingList.Move(spellWordNo - 1);
    firstTry = kYes;
    wordMisses = 0;
    lblNow->SetCaption(QString::number(spellWordNo));
    ShowWord();
    txtType1->Focus(0);
    Timer1->SetEnabled(false);
    timerTicks = 0;
    typingActive = kYes;
}

// Clears the word and the boxes, shows Begin, and scores firstTryHits against spellWordCount with
// voca::PercentScore, for example 15 first-try words out of 20. Stage 2 is marked "YES" and the
// score is shown and saved before the page leaves for the record's own page.
void frmVoca4::FinishSpellingQuiz() {
    GrammarModule& m = Module();
    lblWord->SetCaption(QString());
    txtType1->EmptyAll();
    picBegin->show();
    m.PageScore = voca::PercentScore(firstTryHits, spellWordCount);
    PlaySoundFile(QStringLiteral("finishsong.wav"), SoundAppAsync);
    m.StageDone[2] = kYes;
    plat::MsgBox(QStringLiteral("Vocabulary Quiz 2가 완료되었습니다.\n\n퀴즈 점수는 %1 입니다.")
                     .arg(m.PageScore),
                 plat::MsgIcon::Information);
    SaveScore();
    LeaveForRecordPage();
}
