#include "lessons/frmLesson18.h"

#include "lessons/drill_grid.h"
#include "lessons/drill_look.h"

DrillSettings frmLesson18::Drill() {
    DrillSettings d;
    d.boxCount = 12;
    d.playsPassSound = false;
    return d;
}

PageSettings frmLesson18::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main1");
    // Begin keeps its layout place, which is Answer's.
    drilllook::StandardButtonColumn(p);
    return p;
}

frmLesson18::frmLesson18() : LessonDrillPage(QStringLiteral("frmLesson18"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 1935), false);
    lblTopic2 = drilllook::Heading(this, 720, 3240, QStringLiteral("◈ 규칙 변화 동사의 과거형"));
    Label1 = drilllook::Instruction(
        this, 720, 3720,
        QStringLiteral(
            "<Begin>를 클릭하어 해당 단어를 입력하십시오. 자판의 <Enter> 키를 치면 다음 단어를 "
            "입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"),
        12975);

    // Four rows of three pairs, each row under its rule line.
    constexpr int kLabelLeft[] = {720, 3960, 7200};
    constexpr int kRowTop[] = {4560, 5640, 6720, 7800};
    for (const int top : kRowTop)
        lblTopic3.push_back(drilllook::RuleLine(this, 720, top - 360, 9000));
    std::vector<PairPlace> places;
    for (int i = 0; i < 12; ++i)
        places.push_back({kLabelLeft[i % 3], kLabelLeft[i % 3] + 1320, kRowTop[i / 3]});
    LayOutPairs(*this, places, 1200, 1200);

    const ColumnCaptions captions =
        AddButtonColumn(5160, 6360, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"), 6840);
    Label3 = captions.next;
    Label2 = captions.pre;
}
