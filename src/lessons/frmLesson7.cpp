/*
 * Builds the third-person singular drill: 21 boxes, six rule lines whose captions the shared
 * loader fills, and a word grid placed row by row. Checking and key handling are left to
 * LessonDrillPage.
 */
#include "lessons/frmLesson7.h"

#include "lessons/drill_grid.h"
#include "lessons/drill_look.h"

DrillSettings frmLesson7::Drill() {
    DrillSettings d;
    // Only the box count is set; every other drill setting keeps its default.
    d.boxCount = 21;
    return d;
}

PageSettings frmLesson7::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main2");
    p.beginAt = p.quizAt = QPoint(872, 384);
    p.nextAt = QPoint(872, 496);
    p.preAt = QPoint(872, 600);
    return p;
}

frmLesson7::frmLesson7() : LessonDrillPage(QStringLiteral("frmLesson7"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 3255), true);
    lblTopic2 = drilllook::Heading(this, 720, 4560, QStringLiteral("◈ 일반동사의 3인칭 단수형"));
    Label1 = drilllook::Instruction(
        this, 720, 5040,
        QStringLiteral(
            "<Begin>를 클릭하여 동사의 3인칭 단수형을 입력하십시오. 자판의 <Enter> 키를 치면 "
            "다음 단어를 입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"));

    struct Rule {
        int left, top, width;
    };
    // The last two lines share the top 9720, and the second of them starts at 6720 with half the
    // width.
    for (const Rule& r : {Rule{720, 5400, 11580}, Rule{720, 6360, 11580}, Rule{720, 7320, 11580},
                          Rule{720, 8280, 11580}, Rule{720, 9720, 11580}, Rule{6720, 9720, 5580}})
        lblTopic3.push_back(drilllook::RuleLine(this, r.left, r.top, r.width));
    // The sixth line has no words under it on this page and is never shown.
    lblTopic3[5]->hide();

    // Each index from 0 to 20 appears once, and the three rows holding -1 carry three words each:
    // 4 + 3 + 4 + 4 + 3 + 3 = 21.
    LayOutWordGrid(*this, {{5760, {0, 1, 2, 3}},
                           {6720, {4, 5, 6, -1}},
                           {7680, {7, 8, 9, 10}},
                           {8640, {11, 12, 13, 14}},
                           {9120, {15, 16, 17, -1}},
                           {10080, {18, 19, 20, -1}}});

    const ColumnCaptions captions =
        AddButtonColumn(5760, 6960, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"));
    Label3 = captions.next;
    Label2 = captions.pre;
}
