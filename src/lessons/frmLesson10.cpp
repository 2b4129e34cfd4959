#include "lessons/frmLesson10.h"

#include "lessons/drill_look.h"

DrillSettings frmLesson10::Drill() {
    return WordRecallDrill(16);
}

PageSettings frmLesson10::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main10");
    // Begin keeps its layout place, which is Answer's.
    drilllook::StandardButtonColumn(p);
    return p;
}

frmLesson10::frmLesson10() : LessonDrillPage(QStringLiteral("frmLesson10"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 11895, 5415), true);
    txtStory->SetText(QString());
    lblTopic2 = drilllook::Heading(this, 840, 6600, QStringLiteral("◈ 부사의 형태"));
    Label1 = drilllook::Instruction(
        this, 840, 7080,
        QStringLiteral("<Begin>를 클릭하어 단어를 입력하십시오. <Enter> 키를 치면 다음 단어를 "
                       "입력할 수 있습니다.  입력한 후에는 <Answer>을 클릭하십시오"));

    // Each rule line heads its group of boxes: 0 to 3, 4 to 7, 8 and 9, 10 to 15.
    struct Group {
        int ruleLeft, top, first, count;
    };
    constexpr int kLefts[] = {840, 2280, 3720, 5160, 6600, 8040};
    for (const Group& g : {Group{840, 7920, 0, 4}, Group{6720, 7920, 4, 4}, Group{840, 8880, 8, 2},
                           Group{840, 9840, 10, 6}}) {
        lblTopic3.push_back(drilllook::BlankRuleLine(this, g.ruleLeft, g.top - 360));
        for (int k = 0; k < g.count; ++k) {
            // The second group of the first row stands at its own lefts.
            const int left = g.first == 4 ? 6720 + 1440 * k : kLefts[k];
            txtWord.push_back(drilllook::BlankBox(this, left, g.top, drilllook::kWideBox));
        }
    }

    const ColumnCaptions captions =
        AddButtonColumn(5160, 6240, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"), 6840);
    Label3 = captions.next;
    Label2 = captions.pre;
}
