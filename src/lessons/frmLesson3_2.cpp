#include "lessons/frmLesson3_2.h"

#include "lessons/drill_look.h"
#include "lessons/frmLesson3.h"

DrillSettings frmLesson3_2::Drill() {
    DrillSettings d;
    d.boxCount = 27;
    d.answerField = QStringLiteral("word1");
    d.checkMode = CheckMode::GivenWordCheck;
    d.hintMode = HintMode::GivenWordHint;
    d.baseWordSource = BaseWordSource::None;
    d.fixedRecordNo = 21;
    // word3 marks the given words: the loader leaves the rows as copied.
    d.clearsWord3 = false;
    d.passNotice = DrillNotice{LessonCompletedText(), plat::MsgIcon::None};
    return d;
}

PageSettings frmLesson3_2::Page() {
    PageSettings p;
    p.background = QStringLiteral("original");
    // Begin keeps its layout place, which is Answer's.
    drilllook::StandardButtonColumn(p);
    return p;
}

frmLesson3_2::frmLesson3_2() : LessonDrillPage(QStringLiteral("frmLesson3_2"), Page(), Drill()) {
    lblTopic2 =
        drilllook::Heading(this, 840, 1080, QStringLiteral("◈ 정관사 (the)를 반드시 붙이는 경우"));
    Label1 = drilllook::Instruction(
        this, 960, 1560,
        QStringLiteral(
            "<Begin>를 클릭하어 해당 단어를 입력하십시오. 자판의 <Enter> 키를 치면 다음 단어를 "
            "입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"));
    lblTopic4 = drilllook::Heading(this, 840, 6840,
                                   QStringLiteral("◈ 정관사 (the)를 반드시 붙이지 않는 경우"));

    // Each rule line over its row of boxes; lines 0 to 4 under the first heading, 5 to 7
    // under the second.
    struct Group {
        int ruleTop, boxTop, count;
    };
    for (const Group& g :
         {Group{2040, 2400, 5}, Group{3000, 3360, 6}, Group{3960, 4320, 3}, Group{4920, 5280, 2},
          Group{5880, 6240, 2}, Group{7320, 7800, 3}, Group{8400, 8760, 3}, Group{9360, 9720, 3}}) {
        lblTopic3.push_back(drilllook::BlankRuleLine(this, 840, g.ruleTop));
        for (int j = 0; j < g.count; ++j)
            txtWord.push_back(drilllook::BlankBox(this, 840 + 1920 * j, g.boxTop, 1800));
    }

    // Pre is shown, like Voca Quiz elsewhere, only for a record with words; its caption always.
    const ColumnCaptions captions =
        AddButtonColumn(5160, 6240, QStringLiteral("Answer"), QStringLiteral("Pre Lesson"), 6840);
    Label3 = captions.next;
    Label2 = captions.pre;

    OnPre = [this] {
        ClosePageData();
        Unload();
        plat::HandOverTo<frmLesson3>();
    };
}
