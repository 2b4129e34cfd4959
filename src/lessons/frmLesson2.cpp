#include "lessons/frmLesson2.h"

#include "lessons/drill_grid.h"
#include "lessons/drill_look.h"
#include "lessons/frmLesson2_2.h"

DrillSettings frmLesson2::Drill() {
    DrillSettings d = OnceEachDrill(28);
    // The record is finished by the second part.
    d.savesScore = false;
    d.passNotice = DrillNotice{
        QStringLiteral("Good Job!  <Next> 버튼을 클릭하여 다음 단계 학습을 하십시오.\n\n"
                       "다음 단계의 학습까지 완료되어야 해당 레슨 학습이 종료된 것으로 "
                       "처리됩니다.")};
    d.failNotice = DrillNotice{
        QStringLiteral("틀린 단어들이 있습니다.  <Begin>을 클릭한 후 올바른 답을 입력하십시오.")};
    return d;
}

PageSettings frmLesson2::Page() {
    PageSettings p;
    p.scoreColumn = 5;
    p.background = QStringLiteral("Main2");
    p.beginAt = p.quizAt = QPoint(872, 368);
    p.nextAt = QPoint(872, 496);
    p.preAt = QPoint(872, 600);
    return p;
}

frmLesson2::frmLesson2() : LessonDrillPage(QStringLiteral("frmLesson2"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 3255), false);
    txtStory->SetText(QString());
    lblTopic2 = drilllook::Heading(this, 840, 4560, QStringLiteral("◈ 셀 수 없는 명사의 종류"));
    Label1 = drilllook::Instruction(
        this, 840, 5040,
        QStringLiteral(
            "<Begin>를 클릭하어 해당 단어를 입력하십시오. 자판의 <Enter> 키를 치면 다음 단어를 "
            "입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"));

    // Each rule line heads the row of boxes beneath it.
    LayOutBoxGroups(*this, {{840, 5520, 2},
                            {6600, 5520, 4},
                            {840, 6360, 2},
                            {840, 7200, 8},
                            {840, 8040, 4},
                            {840, 8880, 4},
                            {840, 9720, 4}});

    const ColumnCaptions captions =
        AddButtonColumn(5520, 6600, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"));
    Label3 = captions.next;
    Label2 = captions.pre;

    // Straight on to the second part, on the same record: no question, no check.
    OnNext = [this] {
        ClosePageData();
        Unload();
        plat::HandOverTo<frmLesson2_2>();
    };
}
