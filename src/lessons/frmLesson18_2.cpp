/*
 * Builds the irregular-verb page with sixteen pairs, then shows only as many as the loaded record
 * has rows. Placing hides every pair. Loader then runs LoadLessonPage and shows the first
 * BoxCount() pairs. The page has no story and no rule lines.
 */
#include "lessons/frmLesson18_2.h"

#include "lessons/drill_grid.h"
#include "lessons/drill_look.h"

DrillSettings frmLesson18_2::Drill() {
    DrillSettings d;
    d.boxCount = 16;
    d.boxCountIsRowCount = true;
    d.playsPassSound = false;
    return d;
}

PageSettings frmLesson18_2::Page() {
    PageSettings p;
    p.background = QStringLiteral("original");
    // Begin keeps its layout place, which is Answer's.
    drilllook::StandardButtonColumn(p);
    return p;
}

frmLesson18_2::frmLesson18_2()
    : LessonDrillPage(QStringLiteral("frmLesson18_2"), Page(), Drill()) {
    lblTopic2 = drilllook::Heading(this, 840, 1080, QStringLiteral("◈ 불규칙 동사"));
    Label1 = drilllook::Instruction(
        this, 840, 1560,
        QStringLiteral(
            "<Begin>를 클릭하어 해당 단어를 입력하십시오. 자판의 <Enter> 키를 치면 다음 단어를 "
            "입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"),
        12975);

    // Eight rows of two pairs.
    std::vector<PairPlace> places;
    for (int i = 0; i < 16; ++i) {
        // Even pairs take the left column and odd pairs the right. Pair 5 lands at left 5280, top
        // 2160 + 600 * 2 = 3360, with its box at 7200.
        const int left = i % 2 == 0 ? 960 : 5280;
        places.push_back({left, left + 1920, 2160 + 600 * (i / 2)});
    }
    LayOutPairs(*this, places, 1800, 1800);

    const ColumnCaptions captions =
        AddButtonColumn(5160, 6360, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"), 6840);
    Label3 = captions.next;
    Label2 = captions.pre;

    // Only the record's pairs are seen.
    Placing = [this] {
        // Every pair is hidden here, so pairs beyond the record's rows stay hidden after loading.
        for (std::size_t i = 0; i < txtWord.size(); ++i) {
            lblWord[i]->hide();
            txtWord[i]->hide();
        }
    };
    Loader = [this] {
        LoadLessonPage();
        // LoadLessonPage runs first, so BoxCount() is read once the record is loaded.
        for (int i = 0; i < BoxCount(); ++i) {
            lblWord[std::size_t(i)]->show();
            txtWord[std::size_t(i)]->show();
        }
    };
}
