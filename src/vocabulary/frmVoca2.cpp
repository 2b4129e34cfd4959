/*
 * Builds the word-study page and runs its loop. LoadWordStudy copies the word book's study words
 * into the testword table. Then each word is spoken, its meaning and hint are shown, and the typed
 * answer is checked. studiedCount selects the current row and studyWordCount bounds it.
 * NextStudyWord either presents the next row or ends the study, which marks stage 0 done and saves
 * the score.
 */
#include "vocabulary/frmVoca2.h"

#include "platform/services.h"
#include "shell/module.h"
#include "shell/scores.h"
#include "shell/sound.h"
#include "vocabulary/voca_look.h"
#include "vocabulary/vocabulary_rules.h"

namespace {
const QString kTahoma = QStringLiteral("Tahoma");
const QString kKorean = QStringLiteral("맑은 고딕");

// These positions repeat the ones the constructor passes to AddSideButton and AddButton. Score
// column 1 is the column SaveScore writes for this page.
PageSettings Page() {
    PageSettings p;
    p.scoreColumn = 1;
    p.background = QStringLiteral("diary");
    p.tableAt = QPoint(672, 16);
    p.exitAt = QPoint(832, 16);
    p.nextAt = QPoint(872, 456);
    p.preAt = QPoint(872, 560);
    return p;
}

// All of the page's small buttons share one size, 97 by 25, and the 8.25-point Tahoma font.
plat::CommandButton* SmallButton(QWidget* parent, int left, int top, const QString& caption) {
    auto* b = new plat::CommandButton(parent, {left, top, 97, 25}, caption);
    plat::SetFont(b, kTahoma, 8.25);
    return b;
}
} // namespace

frmVoca2::frmVoca2() : VocaPage(QStringLiteral("frmVoca2"), Page()) {
    lblDef2 = vocalook::Text(this, {72, 160, 489, 49}, QString(), kKorean, 14.25);
    lblDef2->SetBackColor(QColor(255, 255, 192));
    lblDef2->setAlignment(Qt::AlignCenter);
    lblMemo = vocalook::Memo(this, 72, 224,
                             QStringLiteral("단어의 뜻에 해당하는 단어를 입력한 후 자판의 Enter "
                                            "키를 누르거나 <Next Quiz>를 클릭하세요 "));
    lblMemo2 = vocalook::Memo(this, 72, 248, QStringLiteral("틀린 단어를 입력하거나 "));
    lblMemo3 = vocalook::Memo(this, 72, 272,
                              QStringLiteral("단어를 모르는 경우에는 <Practice>를 클릭하여 하우드 "
                                             "단어음절학습법으로 학습합니다"));
    txtWord = new plat::TextBox(this, {72, 296, 377, 41});
    plat::SetFont(txtWord, kTahoma, 14.25);
    txtWord->SetAlign(plat::Align::Center);
    // Enter checks the answer only while studyActive is "YES". After FinishStudy, or after a load
    // that found nothing, Enter is ignored.
    txtWord->KeyDown = [this](int& code, int) {
        if (code == plat::key::Return && studyActive == QLatin1String("YES")) CheckStudyAnswer();
    };
    cmdAnswer = SmallButton(this, 464, 304, QStringLiteral("Next Quiz"));
    cmdAnswer->Click = [this] { CheckStudyAnswer(); };
    lblHint = vocalook::Text(this, {72, 344, 377, 33}, QString(), kTahoma, 14.25);
    lblHint->SetBackColor(Qt::white);
    lblHint->setAlignment(Qt::AlignCenter);
    cmdPractice = SmallButton(this, 464, 344, QStringLiteral("Practice"));
    cmdPractice->Click = [this] { PracticeClicked(); };

    // The letter practice reaches the page only through these callbacks. It can read currentWord
    // and replay the word, and it is handed NextStudyWord so it can move the study on the same way
    // a right answer does.
    LetterPractice::Study study;
    study.currentWord = [this] { return currentWord; };
    study.pronounce = [this] { Pronounce(); };
    study.nextStudyWord = [this] { NextStudyWord(); };
    study.hint = lblHint;
    study.answerButton = cmdAnswer;
    practice = std::make_unique<LetterPractice>(this, std::move(study));
    for (plat::PictureBox* up : {practice->picUp, practice->picUp2, practice->picUp3})
        AddHoverPicture(up, QStringLiteral("up"), true);

    AddSideButton(PageButton::Next, 872, 456, QStringLiteral("Next Quiz"));
    AddSideButton(PageButton::Pre, 872, 560, QStringLiteral("Back to Table"));
    AddButton(PageButton::Table, 672 * plat::kTwips, 16 * plat::kTwips);
    AddButton(PageButton::Exit, 832 * plat::kTwips, 16 * plat::kTwips);
    // Next Quiz is there from the start: the study may be skipped.
    picNext->show();
    picPre->show();
    OnNext = [this] { LeaveFor(QStringLiteral("frmVoca3")); };
    OnPre = [this] { BackToTable(); };

    // The page shows itself for a moment before its first word is spoken.
    TimerGo->SetInterval(1000);
    // The study starts active with no words. Until LoadWordStudy sets studyWordCount, HasWord
    // compares 0 with 0 and is false, so Next Quiz, Enter and Practice do nothing.
    StartState = [this] {
        studyActive = QStringLiteral("YES");
        studiedCount = studyWordCount = missCount = 0;
    };
    Loader = [this] { LoadWordStudy(); };
    pageSets = {&studyList};
}

void frmVoca2::Pronounce() {
    PlaySoundFile(studyList.Text(QStringLiteral("word")), SoundWordWait);
}

void frmVoca2::LoadWordStudy() {
    GrammarModule& m = Module();
    plat::Database words = plat::Database::Open(WordListDbPath());
    // The word study points the run's dictionary at the program's own; the handles of
    // start-up are let go, and every exit closes these.
    m.DictionaryDb = plat::Database::Open(m.AppFolder + QStringLiteral("dicword_K.mdb"));
    m.AllWordRs = m.DictionaryDb.OpenRecordset(QStringLiteral("Select * from allword"));
    OpenVocaTestDb();
    studyList = vocaDb.OpenRecordset(QStringLiteral("Select * from testword"));
    // studyList is opened before the table is emptied. It is opened again after the refill so that
    // it reads the new rows.
    plat::EmptyTable(vocaDb, QStringLiteral("testword"));

    // Both cases end here: an empty word book, and a book in which no row passes the filters. In
    // each, studyWordCount stays 0 and the answer box is locked.
    const auto notFound = [this] {
        plat::MsgBox(QStringLiteral("Data Not Found"), plat::MsgIcon::Information);
        // Nothing to study: the answer box and the practice have no word to read.
        studyActive = QStringLiteral("NO");
        txtWord->SetLocked(true);
    };
    plat::Recordset book = words.OpenRecordset(QStringLiteral("Select * from word_book"));
    if (book.Eof()) {
        notFound();
        return;
    }
    {
        // All the rows are written inside one refill, which is committed as a whole.
        plat::Database::Refill refill(vocaDb);
        for (; !book.Eof(); book.MoveNext()) {
            const QString word = book.Text(QStringLiteral("word"));
            const QString meaning = book.Text(QStringLiteral("korean"));
            // A row is kept only when it is a study word and is askable with its meaning. Other
            // rows are skipped without any notice.
            if (!voca::IsStudyWord(word) || !voca::IsAskable(word, meaning)) continue;
            studyList.AddNew();
            studyList.SetField(QStringLiteral("word"), word);
            studyList.SetField(QStringLiteral("definition"), meaning);
            studyList.Update();
        }
        refill.Commit();
    }
    book.Close();
    words.Close();

    // Reopened after the commit, so the set holds exactly the rows just written and its count is
    // the number of study words.
    studyList = vocaDb.OpenRecordset(QStringLiteral("Select * from testword"));
    if (studyList.Eof()) {
        notFound();
        return;
    }
    // With 25 kept words, studyWordCount is 25, studiedCount runs from 0 to 25, and the study ends
    // when the 25th word is done.
    studyWordCount = std::int16_t(studyList.RecordCount());
    studyList.MoveFirst();
    missCount = 0;
    currentWord = studyList.Text(QStringLiteral("word"));
    lblDef2->SetCaption(studyList.Text(QStringLiteral("definition")));
    lblHint->SetCaption(voca::StudyHint(currentWord));
    studiedCount = 0;
    // The counter shows the number of words finished, so it reads 0 while the first word is on
    // screen.
    lblNow->SetCaption(QStringLiteral("0"));
    lblTotal->SetCaption(QString::number(studyWordCount));
    practice->Stop();
    txtWord->SetFocus();
    // The first word is spoken last, after the box has taken the focus.
    Pronounce();
}

void frmVoca2::PresentStudyWord() {
    cmdAnswer->show();
    studyList.MoveFirst();
    // Moving studiedCount rows from the first row reaches the row with that index counted from 0;
    // for example, after 3 words it reaches the fourth row.
    studyList.Move(studiedCount);
    missCount = 0;
    currentWord = studyList.Text(QStringLiteral("word"));
    // The learner hears the new word before its meaning and hint appear.
    Pronounce();
    lblDef2->SetCaption(studyList.Text(QStringLiteral("definition")));
    lblHint->SetCaption(voca::StudyHint(currentWord));
    lblHint->show();
    txtWord->SetText(QString());
    txtWord->SetFocus();
    lblNow->SetCaption(QString::number(studiedCount));
    practice->picBack->hide();
    // Hiding the practice panel and stopping the practice return the page to plain typing for the
    // new word.
    practice->Stop();
}

void frmVoca2::CheckStudyAnswer() {
    // After the study has ended, or when nothing was loaded, a click or Enter does nothing.
    if (!HasWord()) return;
    const QString typed = txtWord->Text();
    if (typed.isEmpty()) {
        plat::MsgBox(QStringLiteral("단어를 입력하세요"));
        txtWord->SetFocus();
        return;
    }
    // A right answer moves on at once, whatever missCount holds; PresentStudyWord then resets
    // missCount for the next word.
    if (voca::SameWord(typed, currentWord)) {
        NextStudyWord();
        return;
    }
    if (missCount >= 1) {
        // The second miss: the practice takes over, without a message.
        PlaySoundFile(QStringLiteral("wrongit.wav"), SoundAppAsync);
        StartPractice();
        return;
    }
    plat::MsgBox(QStringLiteral("틀린 답을 입력하였습니다.  다시 입력하십시오\n\n"
                                "다시 틀리면 하우드 단어음절법으로 진행됩니다"));
    txtWord->SetText(QString());
    txtWord->SetFocus();
    // missCount counts misses on the current word only, so the next wrong answer to this word
    // opens the practice.
    missCount = 1;
}

void frmVoca2::NextStudyWord() {
    // The count goes up before the comparison. With 10 words, the tenth success makes studiedCount
    // 10 and ends the study instead of looking for an eleventh row.
    studiedCount = std::int16_t(studiedCount + 1);
    lblNow->SetCaption(QString::number(studiedCount));
    if (studiedCount == studyWordCount)
        FinishStudy();
    else
        PresentStudyWord();
}

void frmVoca2::FinishStudy() {
    GrammarModule& m = Module();
    studyActive = QStringLiteral("NO");
    // StageDone[0] marks the word study as passed for this record. StartUnit sets every stage back
    // to "NO" when a unit starts.
    m.StageDone[0] = QStringLiteral("YES");
    practice->picUp->hide();
    practice->picUp2->hide();
    practice->picUp3->hide();
    practice->picBack->hide();
    // The box is locked and emptied so that no further answer can be typed.
    txtWord->SetLocked(true);
    txtWord->SetText(QString());
    lblHint->SetCaption(QString());
    plat::MsgBox(QStringLiteral("단어 학습하기가 완료되었습니다.\n\nNext 버튼을 클릭하십시오."),
                 plat::MsgIcon::Information);
    // SaveScore writes the module's PageScore into this page's column 1.
    SaveScore();
    cmdAnswer->hide();
    cmdPractice->hide();
    // Next was already shown by the constructor; it is shown again here along with the finish
    // message.
    picNext->show();
}

void frmVoca2::PracticeClicked() {
    if (!HasWord()) return;
    StartPractice();
}

void frmVoca2::StartPractice() {
    // The panel is shown before the practice starts.
    practice->picBack->show();
    practice->StartPractice();
}
