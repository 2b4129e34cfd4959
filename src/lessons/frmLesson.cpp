/*
 * Builds the plural-nouns page: the story, a heading, an instruction, eight rule lines and a grid
 * of 28 boxes. The drill settings differ from the defaults only in the box count, and the standard
 * button column is used with Begin moved onto the quiz button's point.
 */
#include "lessons/frmLesson.h"

#include "lessons/drill_grid.h"
#include "lessons/drill_look.h"
#include "shell/module.h"

DrillSettings frmLesson::Drill() {
    DrillSettings d;
    d.boxCount = 28;
    return d;
}

PageSettings frmLesson::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main1");
    drilllook::StandardButtonColumn(p);
    // Begin is placed at the quiz button's point rather than at its own layout place.
    p.beginAt = p.quizAt;
    return p;
}

frmLesson::frmLesson() : LessonDrillPage(QStringLiteral("frmLesson"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 1935), false);
    lblTopic2 =
        drilllook::Heading(this, 720, 3120, QStringLiteral("◈ 셀 수 있는 명사의 복수형 만들기"));
    Label1 = drilllook::Instruction(
        this, 720, 3600,
        QStringLiteral(
            "<Begin>를 클릭하여 단어의 복수형을 입력하십시오. 자판의 <Enter> 키를 치면 "
            "다음 단어를 입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"));

    struct Rule {
        int left, top, width;
    };
    for (const Rule& r : {Rule{720, 4080, 5580}, Rule{720, 5040, 5580}, Rule{6720, 5040, 5580},
                          Rule{720, 6000, 8700}, Rule{9720, 6000, 2580}, Rule{720, 6960, 11580},
                          Rule{720, 7920, 11580}, Rule{720, 8880, 11580}})
        lblTopic3.push_back(drilllook::RuleLine(this, r.left, r.top, r.width));

    // Each row gives a top and four slots. The box numbers run 0 to 27 once each, matching
    // Drill()'s 28 boxes, and the -1 entries carry no box number.
    LayOutWordGrid(*this, {{4440, {0, 1, -1, -1}},
                           {5400, {2, 3, 4, 5}},
                           {6360, {6, 7, -1, 8}},
                           {7320, {9, 10, 11, 12}},
                           {8280, {13, 14, 15, 16}},
                           {9240, {17, 18, 19, 20}},
                           {9600, {21, 22, 23, 24}},
                           {9960, {25, 26, 27, -1}}});

    const ColumnCaptions captions =
        AddButtonColumn(5160, 6360, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"), 6840);
    Label3 = captions.next;
    Label2 = captions.pre;

    // This page offers its vocabulary from the start when the record has words.
    Placing = [this] { picPre->setVisible(Module().Rec.CurHasWords == QLatin1String("YES")); };
}
