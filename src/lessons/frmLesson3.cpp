#include "lessons/frmLesson3.h"

#include "lessons/drill_look.h"
#include "lessons/frmLesson3_2.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/scores.h"

namespace {
// The one record whose explanation leads back to its drill.
constexpr std::int16_t kGivenWordRecord = 21;
} // namespace

PageSettings frmLesson3::Page() {
    PageSettings p;
    p.background = QStringLiteral("Original2");
    drilllook::StandardButtonColumn(p);
    return p;
}

frmLesson3::frmLesson3() : PageForm(QStringLiteral("frmLesson3"), Page()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 11895, 9255), true);
    txtStory->SetText(QString());

    // Quiz is never shown and does nothing; it is there only to be restored with the others.
    AddButton(PageButton::Quiz, 13080, 5160);
    lblQuiz = drilllook::ButtonCaption(this, 13080, 6240, QStringLiteral("Quiz"));
    lblQuiz->hide();
    AddButton(PageButton::Next, 13080, 6840);
    Label3 = drilllook::ButtonCaption(this, 13080, 7920, QStringLiteral("Next Lesson"));
    AddButton(PageButton::Pre, 13080, 8400);
    Label2 = drilllook::ButtonCaption(this, 13080, 9600, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    Loader = [this] { LoadExplanation(); };
    CloseRecordsets = [this] { gramTipRs.Close(); };
    OnNext = [this] { Next(); };
}

void frmLesson3::LoadExplanation() {
    lessonDb = plat::Database::Open(LessonDbPath());
    const RecordContext& c = Module().Rec;
    gramTipRs = lessonDb.OpenRecordset(
        QStringLiteral("Select * from gram_tip where recordno=%1 and topicno=%2")
            .arg(c.CurRecordNo)
            .arg(c.CurTopicNo));
    if (gramTipRs.Eof())
        plat::MsgBox(QStringLiteral("NO"), plat::MsgIcon::None);
    else
        txtStory->SetText(gramTipRs.Text(QStringLiteral("tips")));
}

void frmLesson3::Next() {
    if (Module().Rec.CurRecordNo == kGivenWordRecord) {
        ClosePageData();
        Unload();
        plat::HandOverTo<frmLesson3_2>();
        return;
    }
    // Read is finished: saved before the question, so it stays saved when the learner says No.
    Module().PageScore = 100;
    SaveScore();
    GoToNextPage();
}
