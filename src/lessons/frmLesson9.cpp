/*
 * Builds the adjective recall drill on the recall preset. It places 45 boxes in rows under four
 * rule lines and builds its button column by hand instead of through AddButtonColumn.
 */
#include "lessons/frmLesson9.h"

#include "lessons/drill_look.h"

DrillSettings frmLesson9::Drill() {
    return WordRecallDrill(45);
}

PageSettings frmLesson9::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main2");
    p.beginAt = p.quizAt = QPoint(872, 376);
    p.nextAt = QPoint(872, 496);
    p.preAt = QPoint(872, 600);
    return p;
}

frmLesson9::frmLesson9() : LessonDrillPage(QStringLiteral("frmLesson9"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 3255), false);
    txtStory->SetText(QString());
    lblTopic2 = drilllook::Heading(this, 840, 4560, QStringLiteral("◈ 형용사의 종류"));
    Label1 = drilllook::Instruction(
        this, 840, 4920,
        QStringLiteral("<Begin>를 클릭한 후 위에서 익힌 형용사를 기억하여 빈칸에 입력하십시오. "
                       "자판의 <Enter> 키를 치면 다음 칸으로 넘어갑니다.  모두 입력한 후에는 "
                       "<Answer>을 클릭하십시오"));

    for (const int top : {5280, 6240, 7680, 9120})
        lblTopic3.push_back(drilllook::BlankRuleLine(this, 840, top));
    // Rows of up to eight boxes, each group's rows under its rule line.
    struct Row {
        int top, count;
    };
    // The rows give 6 + 8 + 4 + 8 + 8 + 8 + 3 = 45 boxes. Box j of a row sits at 840 + 1440 × j,
    // so the eighth box is at 10920.
    for (const Row& r : {Row{5640, 6}, Row{6600, 8}, Row{7080, 4}, Row{8040, 8}, Row{8520, 8},
                         Row{9480, 8}, Row{9960, 3}})
        for (int j = 0; j < r.count; ++j)
            txtWord.push_back(
                drilllook::BlankBox(this, 840 + 1440 * j, r.top, drilllook::kWideBox));

    // These are the offsets AddButtonColumn uses with Begin at 5640 and Next at 7440: the Next
    // caption lands at 8520, Pre at 9000 and Pre's caption at 10080.
    AddButton(PageButton::Begin, 13080, 5640);
    AddButton(PageButton::Quiz, 13080, 5640);
    // The caption is kept in lblAnswer so SetAnswerButtonShown can show it together with Quiz; it
    // stays hidden until Begin.
    lblAnswer = drilllook::ButtonCaption(this, 13080, 6720, QStringLiteral("Answer"));
    lblAnswer->hide();
    AddButton(PageButton::Next, 13080, 7440);
    Label3 = drilllook::ButtonCaption(this, 13080, 8520, QStringLiteral("Next Lesson"));
    AddButton(PageButton::Pre, 13080, 9000);
    Label2 = drilllook::ButtonCaption(this, 13080, 10080, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);
}
