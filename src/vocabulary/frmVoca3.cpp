/*
 * Runs the matching quiz. LoadMatchingQuiz copies the askable words into testword6, and
 * DealFirstPage shuffles them and keeps only as many as the quiz asks. Up to two pages of ten
 * words and ten meanings are then dealt. The learner picks a word (selectedWord, counted from 1)
 * and then a meaning, and CheckMatchMeaning finds that word's row through orderno. A row is marked
 * correct only when its pair had no wrong click. pageSet holds the current page ordered by meaning
 * position and is shared by dealing and checking. FinishMatchingQuiz scores the rows matched at
 * the first try into column 2.
 */
#include "vocabulary/frmVoca3.h"

#include "platform/services.h"
#include "shell/module.h"
#include "shell/scores.h"
#include "shell/shuffle.h"
#include "shell/sound.h"
#include "vocabulary/vocabulary_rules.h"

namespace {
const QString kYes = QStringLiteral("YES");
const QColor kOrangeRule(255, 128, 0);

// Score column 2 is where SaveScore puts this page's percentage.
PageSettings Page() {
    PageSettings p;
    p.scoreColumn = 2;
    p.background = QStringLiteral("original");
    p.tableAt = QPoint(680, 16);
    p.exitAt = QPoint(840, 16);
    p.nextAt = QPoint(872, 456);
    p.preAt = QPoint(872, 560);
    return p;
}

plat::Label* Heading(QWidget* parent, int left, int top, const QString& text) {
    plat::Label* l =
        vocalook::Text(parent, {left, top, 200, 20}, text, QStringLiteral("Calibri"), 12, true);
    l->SetTransparent(true);
    l->SetAutoSize(true);
    return l;
}
} // namespace

frmVoca3::frmVoca3() : VocaPage(QStringLiteral("frmVoca3"), Page()) {
    lblCurrent = lblNow;
    picTitle = new vocalook::FormPicture(
        this, vocalook::TitleBanner(QStringLiteral("Vocabulary - Quiz 1")), 48, 64);
    vocalook::Memo(this, 56, 136, QStringLiteral("단어를 클릭하고 해당 단어의 뜻을 클릭하십시오. "));
    Heading(this, 48, 168, QStringLiteral("Word "));
    new plat::Line(this, 48, 192, 840, 192, kOrangeRule, 2);
    Heading(this, 48, 272, QStringLiteral("Definition in Korean"));
    new plat::Line(this, 48, 296, 840, 296, kOrangeRule, 2);

    // The ten word labels sit in two rows of five, 160 apart: indices 0 to 4 at top 200 and 5 to 9
    // at top 232. The ten meaning labels stack 40 apart from top 304. Each handler captures its
    // label's index.
    for (int i = 0; i < 10; ++i) {
        plat::Label* w = vocalook::Text(this, {48 + 160 * (i % 5), i < 5 ? 200 : 232, 150, 25},
                                        QString(), QStringLiteral("Tahoma"), 14.25);
        w->SetBackColor(Qt::white);
        w->setAlignment(Qt::AlignCenter);
        w->setWordWrap(false);
        w->Click = [this, i] { SelectMatchWord(i); };
        lblWord[std::size_t(i)] = w;

        plat::Label* d = vocalook::Text(this, {48, 304 + 40 * i, 792, 25}, QString(),
                                        QStringLiteral("맑은 고딕"), 12);
        d->SetBackColor(i % 2 == 0 ? QColor(Qt::white) : QColor(192, 255, 255));
        d->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        d->setIndent(8);
        d->Click = [this, i] { CheckMatchMeaning(i); };
        d->MouseMove = [this, i](const plat::MouseArgs&) { HighlightMeaning(i); };
        lblDefinition[std::size_t(i)] = d;
        // Only the meaning labels join hoverLabels; the word labels have no hover handler.
        hoverLabels.push_back(d);
    }
    // Both badges share one place. The first shows when a record has more than 13 words, and the
    // second replaces it on the second page.
    picNo = new vocalook::FormPicture(this, vocalook::PageBadge(1), 864, 200);
    picNo2 = new vocalook::FormPicture(this, vocalook::PageBadge(2), 864, 200);
    picNo->hide();
    picNo2->hide();

    AddSideButton(PageButton::Next, 872, 456, QStringLiteral("Next Quiz"));
    AddSideButton(PageButton::Pre, 872, 560, QStringLiteral("Pre Quiz"));
    AddButton(PageButton::Table, 680 * plat::kTwips, 16 * plat::kTwips);
    AddButton(PageButton::Exit, 840 * plat::kTwips, 16 * plat::kTwips);
    picPre->show();
    OnNext = [this] { LeaveFor(QStringLiteral("frmVoca4")); };
    OnPre = [this] { LeaveFor(QStringLiteral("frmVoca2")); };

    // Every label starts empty and hidden, with the hand cursor from AppFolder. DealPage shows
    // only the labels it fills, so a page with fewer than ten words leaves the rest hidden.
    StartState = [this] {
        const QCursor hand = plat::LoadCursorFile(Module().AppFolder + QStringLiteral("harrow.cur"));
        for (int i = 0; i < 10; ++i)
            for (plat::Label* l : {lblDefinition[std::size_t(i)], lblWord[std::size_t(i)]}) {
                l->setCursor(hand);
                l->SetCaption(QString());
                l->hide();
            }
        selectedWord = 0;
    };
    Loader = [this] { LoadMatchingQuiz(); };
    pageSets = {&pageSet};
}

void frmVoca3::LoadMatchingQuiz() {
    plat::Database words = plat::Database::Open(WordListDbPath());
    plat::Recordset book = words.OpenRecordset(QStringLiteral("select * from word_book"));
    OpenVocaTestDb();
    {
        plat::Database::Refill refill(vocaDb);
        // The table is emptied inside the refill, so the clearing and the new rows are committed
        // together.
        plat::EmptyTable(vocaDb, QStringLiteral("testword6"));
        plat::Recordset quiz = vocaDb.OpenRecordset(QStringLiteral("Select * from testword6"));
        for (; !book.Eof(); book.MoveNext()) {
            const QString word = book.Text(QStringLiteral("word"));
            const QString meaning = book.Text(QStringLiteral("korean"));
            // Only the askability check applies here; the word study's first filter does not.
            if (!voca::IsAskable(word, meaning)) continue;
            quiz.AddNew();
            quiz.SetField(QStringLiteral("word"), word);
            quiz.SetField(QStringLiteral("definition"), meaning);
            quiz.Update();
        }
        refill.Commit();
    }
    book.Close();
    words.Close();

    const int n = vocaDb.OpenRecordset(QStringLiteral("Select * from testword6")).RecordCount();
    if (n == 0) {
        // Nothing to match; the learner can go on to the spelling quiz or back.
        plat::MsgBox(QStringLiteral("Data Not Found"), plat::MsgIcon::Information);
        return;
    }
    // The badge test uses the row count taken before the cut to the number of words asked.
    if (n > 13) picNo->show();
    currentPair = 1;
    lblCurrent->SetCaption(QStringLiteral("1"));
    lblTotal->SetCaption(QString::number(n));
    matchPage = 1;
    // noMistake stays "YES" while the current pair has had no wrong click.
    noMistake = kYes;
    DealFirstPage();
    picNext->show();
}

void frmVoca3::DealFirstPage() {
    plat::Recordset all = vocaDb.OpenRecordset(QStringLiteral("Select * from testword6"));
    const int n = all.RecordCount();
    // Each row is reset to not correct and unplaced before the shuffle, so no row keeps a mark
    // from an earlier deal.
    for (all.MoveFirst(); !all.Eof(); all.MoveNext()) {
        all.Edit();
        all.SetField(QStringLiteral("correct"), QStringLiteral("NO"));
        all.SetField(QStringLiteral("orderno"), 0);
        all.SetField(QStringLiteral("orderno2"), 0);
        all.Update();
    }
    // ShuffleOrder gives each row a distinct orderno from 1 to n.
    ShuffleOrder(all, QStringLiteral("orderno"));
    // A record with more words than the quiz asks is asked on the words drawn first.
    plat::Recordset extra = vocaDb.OpenRecordset(
        QStringLiteral("Select * from testword6 where orderno >%1").arg(voca::MatchingWordsAsked(n)));
    // Rows past MatchingWordsAsked(n) are deleted, so the rows left carry orderno 1 up to that
    // count. If 30 rows were dealt and 20 are asked, rows 21 to 30 go.
    while (!extra.Eof()) {
        extra.Delete();
        extra.MoveNext();
    }
    // matchWordCount is counted after the cut. Both the pair count and the score are measured
    // against it.
    matchWordCount =
        std::int16_t(vocaDb.OpenRecordset(QStringLiteral("Select * from testword6")).RecordCount());
    lblTotal->SetCaption(QString::number(matchWordCount));
    // The first page takes orderno 1 to 10; the second page, dealt later, takes the rest.
    DealPage(QStringLiteral(" where orderno <=10"));
    currentPair = 1;
    lblCurrent->SetCaption(QStringLiteral("1"));
}

void frmVoca3::DealSecondPage() {
    // matchPage 2 makes CheckMatchMeaning add 10 to the selected word's position.
    matchPage = 2;
    for (int i = 0; i < 10; ++i)
        for (plat::Label* l : {lblWord[std::size_t(i)], lblDefinition[std::size_t(i)]}) {
            l->SetCaption(QString());
            l->hide();
        }
    plat::Recordset all = vocaDb.OpenRecordset(QStringLiteral("Select * from testword6"));
    for (; !all.Eof(); all.MoveNext()) {
        all.Edit();
        // Only orderno2 is cleared here; DealPage then renumbers it for the second page's rows.
        all.SetField(QStringLiteral("orderno2"), 0);
        all.Update();
    }
    DealPage(QStringLiteral(" where orderno >10"));
}

void frmVoca3::DealPage(const QString& where) {
    const QString query = QStringLiteral("Select * from testword6") + where;
    plat::Recordset page = vocaDb.OpenRecordset(query);
    // Within the page, orderno2 numbers the rows from 1 to the page size in a new random order
    // that does not depend on orderno.
    ShuffleOrder(page, QStringLiteral("orderno2"));
    // Words are laid out by orderno. On page one the label at i holds orderno i+1, and on page two
    // it holds orderno i+11; CheckMatchMeaning relies on this to find the word's row.
    plat::Recordset byWord = vocaDb.OpenRecordset(query + QStringLiteral(" order by orderno"));
    for (int i = 0; i < voca::kMatchingPageWords && !byWord.Eof(); ++i, byWord.MoveNext()) {
        plat::Label* w = lblWord[std::size_t(i)];
        w->SetCaption(byWord.Text(QStringLiteral("word")));
        w->SetForeColor(Qt::black);
        w->show();
    }
    // Meanings are laid out by orderno2, so the meaning label at j holds the row whose orderno2 is
    // j+1. pageSet keeps this ordering for the checks.
    pageSet = vocaDb.OpenRecordset(query + QStringLiteral(" order by orderno2"));
    for (int j = 0; j < voca::kMatchingPageWords && !pageSet.Eof(); ++j, pageSet.MoveNext()) {
        plat::Label* d = lblDefinition[std::size_t(j)];
        d->SetCaption(pageSet.Text(QStringLiteral("definition")));
        d->show();
    }
}

void frmVoca3::SelectMatchWord(int i) {
    for (plat::Label* w : lblWord)
        w->SetForeColor(Qt::black);
    // selectedWord counts from 1, so that 0 can mean no word is picked.
    lblWord[std::size_t(i)]->SetForeColor(Qt::red);
    selectedWord = std::int16_t(i + 1);
}

void frmVoca3::CheckMatchMeaning(int j) {
    if (selectedWord == 0) {
        plat::MsgBox(QStringLiteral("단어를 먼저 선택하십시오."), plat::MsgIcon::Information);
        return;
    }
    // For example, word label index 2 on page two gives selectedWord 3, which is the row with
    // orderno 13.
    const int place = matchPage == 1 ? selectedWord : selectedWord + 10;
    pageSet.FindFirst(QStringLiteral("orderno=%1").arg(place));
    // A position with no row leaves the selection and the pair as they are.
    if (pageSet.NoMatch()) return;
    // Two words of a record may share a meaning: either of its labels is the word's meaning.
    const bool right = pageSet.Int16(QStringLiteral("orderno2")) == j + 1 ||
                       lblDefinition[std::size_t(j)]->Caption() ==
                           pageSet.Text(QStringLiteral("definition"));
    // A wrong meaning keeps the word selected and records a miss. The pair is then not marked
    // correct, even when it is matched later.
    if (!right) {
        PlaySoundFile(QStringLiteral("wrongit.wav"), SoundAppAsync);
        noMistake = QStringLiteral("NO");
        return;
    }
    // Only a pair matched with no wrong click gets correct = YES; every row was set to NO when the
    // quiz was dealt.
    if (noMistake == kYes) {
        pageSet.Edit();
        pageSet.SetField(QStringLiteral("correct"), kYes);
        pageSet.Update();
    }
    PlaySoundFile(QStringLiteral("correct.wav"), SoundAppAsync);
    // Both labels of the matched pair are hidden and the selection is cleared, so the next pair
    // needs a new word click.
    lblWord[std::size_t(selectedWord - 1)]->hide();
    lblDefinition[std::size_t(j)]->hide();
    selectedWord = 0;
    currentPair = std::int16_t(currentPair + 1);
    if (currentPair > matchWordCount) {
        FinishMatchingQuiz();
        return;
    }
    // After the tenth pair of a record with more than ten words, the second page is dealt. With
    // exactly ten words, currentPair 11 has already ended the quiz above.
    if (matchWordCount > 10 && currentPair == 11) {
        DealSecondPage();
        picNo->hide();
        picNo2->show();
    }
    lblCurrent->SetCaption(QString::number(currentPair));
    // The next pair starts without a miss.
    noMistake = kYes;
}

void frmVoca3::FinishMatchingQuiz() {
    GrammarModule& m = Module();
    const int hits =
        vocaDb.OpenRecordset(QStringLiteral("Select * from testword6 where correct='YES'"))
            .RecordCount();
    // The score is the number of first-try rows out of all the words asked, for example 15 of 20.
    m.PageScore = voca::PercentScore(hits, matchWordCount);
    PlaySoundFile(QStringLiteral("finishsong.wav"), SoundAppAsync);
    // StageDone[1] marks the matching quiz as done for this record.
    m.StageDone[1] = kYes;
    plat::MsgBox(QStringLiteral("수고하였습니다.  점수는 %1 입니다.\n\n"
                                "<Next>를 클릭하여 다음으로 진행하십시오")
                     .arg(m.PageScore),
                 plat::MsgIcon::Information);
    // SaveScore writes PageScore into column 2 of the record's score row.
    SaveScore();
}

void frmVoca3::HighlightMeaning(int j) {
    // This acts only while buttonHoverArmed is 1. It then sets it to 2, so later moves over any
    // meaning label return at once until something sets it back to 1. formResetArmed is set to 1
    // at the same time.
    if (hover.buttonHoverArmed != 1) return;
    for (plat::Label* d : lblDefinition)
        d->SetForeColor(Qt::black);
    lblDefinition[std::size_t(j)]->SetForeColor(Qt::red);
    hover.formResetArmed = 1;
    hover.buttonHoverArmed = 2;
}
