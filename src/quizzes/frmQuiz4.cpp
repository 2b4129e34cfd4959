/*
 * Builds the correction page on TypedItemPage. Its Loader writes each sentence's word count into
 * orderno2 before LoadQuizPage runs, so the item filter can leave out sentences with more words
 * than there are chips. ShowTyped turns q1 into word chips. Clicking a chip copies its word into
 * lblWord3 and focuses the answer box. JudgeTyped requires both a chosen word and a typed one,
 * then scores the typed word through the correction helpers, using a column chosen by the current
 * record number.
 */
#include "quizzes/frmQuiz4.h"

#include "platform/services.h"
#include "quizzes/quiz_look.h"
#include "quizzes/typed_look.h"
#include "shell/module.h"
#include "shell/routing.h"

QuizSettings frmQuiz4::Settings() {
    QuizSettings q;
    q.compareMode = CompareMode::TrimCaseFold;
    // The filter keeps rows whose orderno2 is at most kMaxWordChips, which only works once
    // CountSentenceWords has filled that column.
    q.itemFilter = QStringLiteral(" and orderno2 <%1").arg(kMaxWordChips + 1);
    return q;
}

TypedItemSettings frmQuiz4::Typed() {
    TypedItemSettings t;
    t.scoreBoxFirst = true;
    return t;
}

frmQuiz4::frmQuiz4() : TypedItemPage(QStringLiteral("frmQuiz4"), Settings(), Typed()) {
    Label2 = quizlook::Heading(this, 960, 2640, 9975, QStringLiteral("Question"));
    lblWord = quizlook::Question(this, plat::Tw(960, 3000, 9975, 405));
    const int lefts[] = {960, 2400, 3840, 5280, 6720, 8160, 9600};
    for (int i = 0; i < kMaxWordChips; ++i) {
        // Chips 0 to 6 form the first row at 3720 and chips from 7 onward the second row at 4200.
        // For example, chip 9 sits at left 3840 on the second row.
        plat::Label* chip =
            typedlook::WordChip(this, plat::Tw(lefts[i % 7], i < 7 ? 3720 : 4200, 1335, 405));
        chip->hide();
        chip->Click = [this, i] { SelectWordChip(i); };
        lblWord2.push_back(chip);
    }
    Label4 = quizlook::Heading(this, 960, 4920, 3855, QStringLiteral("Selected Word "));
    lblWord3 = quizlook::Answered(this, plat::Tw(960, 5280, 3855, 405));
    Label9 = quizlook::Heading(this, 5520, 4920, 3855, QStringLiteral("Answered Word "));
    AddAnswerBox(plat::Tw(5520, 5280, 3855, 465));
    lblAnswer = quizlook::TeacherLine(this, plat::Tw(960, 6000, 9975, 495));
    Label1 = quizlook::Note(
        this, plat::Tw(960, 6720, 9975, 255),
        QStringLiteral(
            "답을 입력한 후에는 글자판의 <Enter>키를 누르거나 <Next Quiz>를 클릭하십시오"));
    AddButton(PageButton::Quiz, 5520, 8160);
    lblQuiz = quizlook::ButtonCaption(this, 5520, 9360, QStringLiteral("Next Quiz"));

    AddButton(PageButton::Begin, 13080, 5160);
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    Label3 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10440, 240);
    AddButton(PageButton::Exit, 12600, 240);

    Loader = [this] {
        // The order matters: the counts must be stored before LoadQuizPage applies the orderno2
        // filter.
        CountSentenceWords();
        LoadQuizPage();
    };
    ShowTyped = [this](ItemShow) {
        FillWordChips(items.Text(QStringLiteral("q1")));
        lblWord->SetCaption(items.Text(QStringLiteral("q1")));
        lblWord3->SetCaption(QString());
    };
    TeacherAnswer = [this](const plat::Recordset& row) {
        return CorrectionTeacherWord(Column(), row.Text(QStringLiteral("a1")),
                                     row.Text(QStringLiteral("a2")));
    };
    JudgeTyped = [this](const plat::Recordset& row, CheckFrom from) -> std::optional<QuizVerdict> {
        // The chosen chip only gates the check. The verdict depends on the typed word alone.
        if (lblWord3->Caption().isEmpty()) {
            plat::MsgBox(SelectWordText(), plat::MsgIcon::Information);
            return std::nullopt;
        }
        plat::TextBox* box = txtWord.front();
        const QString typed = box->Text();
        if (typed.isEmpty()) {
            EmptyAnswerNotice();
            // Focus is moved only after a button click, because Enter already comes from inside
            // the box.
            if (from == CheckFrom::Button) box->SetFocus();
            return std::nullopt;
        }
        const QString a1 = row.Text(QStringLiteral("a1")), a2 = row.Text(QStringLiteral("a2"));
        // After Enter the box is cleared for the next item, while a button check leaves the typed
        // text in place.
        if (from == CheckFrom::Enter) box->SetText(QString());
        return QuizVerdict{CorrectionRight(Column(), typed, a1, a2),
                           WrongWordText(CorrectionRightWord(Column(), a1, a2))};
    };
}

CorrectionColumn frmQuiz4::Column() const {
    // The column changes with the record, so it is looked up again on each call rather than
    // stored.
    return CorrectionColumnFor(Module().Rec.CurRecordNo);
}

void frmQuiz4::CountSentenceWords() {
    const RecordContext& c = Module().Rec;
    plat::Database db = plat::Database::Open(LessonDbPath());
    plat::Recordset rows = db.OpenRecordset(
        QStringLiteral("Select * from quiz_data_new3 where topicno=%1 and recordno=%2")
            .arg(c.CurTopicNo)
            .arg(c.CurRecordNo));
    {
        // All the count edits go through one Refill and are committed together after the loop.
        plat::Database::Refill counting(db);
        for (; !rows.Eof(); rows.MoveNext()) {
            rows.Edit();
            rows.SetField(QStringLiteral("orderno2"),
                          SentenceWordCount(rows.Text(QStringLiteral("q1"))));
            rows.Update();
        }
        counting.Commit();
    }
    rows.Close();
    db.Close();
}

void frmQuiz4::FillWordChips(const QString& sentence) {
    const QStringList chips = WordChips(sentence);
    for (int i = 0; i < kMaxWordChips; ++i) {
        plat::Label* chip = lblWord2[std::size_t(i)];
        // Chips beyond the sentence's word count are hidden, so words from a longer previous
        // sentence do not linger.
        chip->setVisible(i < chips.size());
        if (i < chips.size()) typedlook::SetChipWord(chip, chips[i]);
    }
}

void frmQuiz4::SelectWordChip(int index) {
    lblWord3->SetCaption(lblWord2[std::size_t(index)]->Caption());
    // Focus goes to the answer box so the learner can type the right form straight away.
    txtWord.front()->SetFocus();
}
