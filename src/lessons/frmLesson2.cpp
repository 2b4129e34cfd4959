/*
 * Builds the first page of the two-part uncountable-nouns lesson. It places 28 boxes in seven
 * groups, each group under its blank rule line, and positions its buttons by hand. Its drill
 * checks each word once in any box. Next closes the page's data, unloads the page and hands over
 * to frmLesson2_2 with no check.
 */
#include "lessons/frmLesson2.h"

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
    // Begin and Quiz share one point, just as they share one place on the page below.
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
    struct Group {
        int left, top, count;
    };
    // The group counts 2+4+2+8+4+4+4 make the 28 boxes of OnceEachDrill(28), pushed in the order
    // the drill numbers them.
    for (const Group& g :
         {Group{840, 5520, 2}, Group{6600, 5520, 4}, Group{840, 6360, 2}, Group{840, 7200, 8},
          Group{840, 8040, 4}, Group{840, 8880, 4}, Group{840, 9720, 4}}) {
        lblTopic3.push_back(drilllook::BlankRuleLine(this, g.left, g.top));
        for (int j = 0; j < g.count; ++j)
            txtWord.push_back(
                drilllook::BlankBox(this, g.left + 1440 * j, g.top + 360, drilllook::kWideBox));
    }

    // Begin and Quiz are added at the same place, 13080, 5520.
    AddButton(PageButton::Begin, 13080, 5520);
    AddButton(PageButton::Quiz, 13080, 5520);
    lblAnswer = drilllook::ButtonCaption(this, 13080, 6600, QStringLiteral("Answer"));
    // The Answer caption is created hidden.
    lblAnswer->hide();
    AddButton(PageButton::Next, 13080, 7440);
    Label3 = drilllook::ButtonCaption(this, 13080, 8520, QStringLiteral("Next Lesson"));
    AddButton(PageButton::Pre, 13080, 9000);
    Label2 = drilllook::ButtonCaption(this, 13080, 10080, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    // Straight on to the second part, on the same record: no question, no check.
    OnNext = [this] {
        // The page's data is closed before the page is unloaded and frmLesson2_2 takes over.
        ClosePageData();
        Unload();
        plat::HandOverTo<frmLesson2_2>();
    };
}
