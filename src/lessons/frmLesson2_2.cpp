#include "lessons/frmLesson2_2.h"

#include "lessons/drill_grid.h"
#include "lessons/drill_look.h"
#include "lessons/frmLesson2.h"

DrillSettings frmLesson2_2::Drill() {
    DrillSettings d = OnceEachDrill(23);
    // The words of record 16, which the loader copies with record 15's.
    d.fixedRecordNo = 16;
    d.clearsWord3 = false;
    d.failNotice =
        DrillNotice{QStringLiteral("틀린 단어들이 있습니다.  올바른 답을 입력하십시오.")};
    return d;
}

PageSettings frmLesson2_2::Page() {
    PageSettings p;
    p.background = QStringLiteral("original");
    p.beginAt = p.quizAt = QPoint(872, 368);
    p.nextAt = QPoint(872, 496);
    p.preAt = QPoint(872, 600);
    return p;
}

frmLesson2_2::frmLesson2_2() : LessonDrillPage(QStringLiteral("frmLesson2_2"), Page(), Drill()) {
    lblTopic2 = drilllook::Heading(this, 840, 1080, QStringLiteral("◈ 셀 수 없는 명사 세는 법"));
    Label2 = drilllook::Instruction(
        this, 840, 1560,
        QStringLiteral(
            "<Begin>를 클릭하어 해당 단어를 입력하십시오. 자판의 <Enter> 키를 치면 다음 단어를 "
            "입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"));

    // Ten groups in two columns, each rule line over the row of its boxes.
    LayOutBoxGroups(*this, {{840, 2040, 3},
                            {6720, 2040, 3},
                            {840, 3000, 3},
                            {6720, 3000, 1},
                            {840, 3960, 2},
                            {6720, 3960, 3},
                            {840, 4920, 1},
                            {6720, 4920, 3},
                            {840, 5880, 2},
                            {6720, 5880, 2}});

    // Shown, like Voca Quiz elsewhere, only for a record with words; its caption always.
    const ColumnCaptions captions =
        AddButtonColumn(5520, 6600, QStringLiteral("Answer"), QStringLiteral("Pre Lesson"));
    Label3 = captions.next;
    Label1 = captions.pre;

    OnPre = [this] {
        ClosePageData();
        Unload();
        plat::HandOverTo<frmLesson2>();
    };
}
