/*
 * Builds the second page of the uncountable-nouns lesson. It places 23 boxes in ten groups in two
 * columns and positions its buttons by hand, as the first page does. The drill is always checked
 * against record 16 and keeps word3. Unlike frmLesson2 it does not turn off score saving. Pre
 * closes the page's data, unloads the page and hands back to frmLesson2.
 */
#include "lessons/frmLesson2_2.h"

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
    // Begin and Quiz share one point, just as they share one place on the page below.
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
    struct Group {
        int left, top, count;
    };
    // The group counts 3+3+3+1+2+3+1+3+2+2 give the 23 boxes of OnceEachDrill(23). The groups
    // alternate between lefts 840 and 6720, with rows 960 apart.
    for (const Group& g :
         {Group{840, 2040, 3}, Group{6720, 2040, 3}, Group{840, 3000, 3}, Group{6720, 3000, 1},
          Group{840, 3960, 2}, Group{6720, 3960, 3}, Group{840, 4920, 1}, Group{6720, 4920, 3},
          Group{840, 5880, 2}, Group{6720, 5880, 2}}) {
        lblTopic3.push_back(drilllook::BlankRuleLine(this, g.left, g.top));
        for (int j = 0; j < g.count; ++j)
            txtWord.push_back(
                drilllook::BlankBox(this, g.left + 1440 * j, g.top + 360, drilllook::kWideBox));
    }

    AddButton(PageButton::Begin, 13080, 5520);
    // Begin and Quiz are added at the same place, 13080, 5520.
    AddButton(PageButton::Quiz, 13080, 5520);
    lblAnswer = drilllook::ButtonCaption(this, 13080, 6600, QStringLiteral("Answer"));
    // The Answer caption is created hidden.
    lblAnswer->hide();
    AddButton(PageButton::Next, 13080, 7440);
    Label3 = drilllook::ButtonCaption(this, 13080, 8520, QStringLiteral("Next Lesson"));
    // Shown, like Voca Quiz elsewhere, only for a record with words; its caption always.
    AddButton(PageButton::Pre, 13080, 9000);
    Label1 = drilllook::ButtonCaption(this, 13080, 10080, QStringLiteral("Pre Lesson"));
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    // This mirrors frmLesson2's Next in the other direction: the data is closed, the page is
    // unloaded, and then frmLesson2 takes over.
    OnPre = [this] {
        ClosePageData();
        Unload();
        plat::HandOverTo<frmLesson2>();
    };
}
