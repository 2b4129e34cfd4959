#include "lessons/frmLesson24.h"

#include "lessons/drill_grid.h"
#include "lessons/drill_look.h"

DrillSettings frmLesson24::Drill() {
    DrillSettings d;
    d.boxCount = 54;
    return d;
}

PageSettings frmLesson24::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main1");
    // Begin keeps its layout place, which is Answer's.
    drilllook::StandardButtonColumn(p);
    return p;
}

frmLesson24::frmLesson24() : LessonDrillPage(QStringLiteral("frmLesson24"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 1935), false);
    Label1 = drilllook::Instruction(
        this, 720, 3240,
        QStringLiteral(
            "<Begin>를 클릭하어 해당 단어를 입력하십시오. 자판의 <Enter> 키를 치면 다음 단어를 "
            "입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"),
        12975);
    lblTopic2 = drilllook::Heading(this, 720, 3600, QStringLiteral("◈ 기수"));
    Label2 = drilllook::Heading(this, 720, 6960, QStringLiteral("◈ 서수"));

    // Two groups of 27 cells, five to a row; the box 720 right of its label.
    std::vector<PairPlace> places;
    for (const int groupTop : {4080, 7440})
        for (int i = 0; i < 27; ++i) {
            const int left = 720 + 2400 * (i % 5), top = groupTop + 480 * (i / 5);
            places.push_back({left, left + 720, top});
        }
    LayOutPairs(*this, places, 600, 1500);

    const ColumnCaptions captions =
        AddButtonColumn(5160, 6360, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"), 6840);
    Label4 = captions.next;
    Label3 = captions.pre;
    // This page's Voca Quiz caption stands a little right of the column.
    plat::Place(Label3, plat::Tw(13200, 9480, 1095, 255));
}
