/*
 * Builds the present progressive drill from the recall preset, changed to a mixed check with split
 * hints. Its 28 boxes are added in order: first the thirteen -ing boxes, each paired with a
 * base-verb label, then the fifteen recall boxes under four group captions. The shared loader sets
 * the labels from word1 of the first thirteen rows. It copies word1 into word2 from orderno 14 on,
 * which are the recall rows when ordernos start at 1.
 */
#include "lessons/frmLesson8.h"

#include "lessons/drill_look.h"

DrillSettings frmLesson8::Drill() {
    DrillSettings d = WordRecallDrill(28);
    d.checkMode = CheckMode::MixedCheck;
    d.hintMode = HintMode::SplitHint;
    // The base verbs of the -ing part stand beside their boxes; the recall verbs are their own
    // answers.
    d.baseWordSource = BaseWordSource::Word1;
    d.copiesWord1ToWord2 = CopyWord1::FromOrderNo14;
    return d;
}

PageSettings frmLesson8::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main1");
    // Begin keeps its layout place, which is Answer's.
    drilllook::StandardButtonColumn(p);
    return p;
}

frmLesson8::frmLesson8() : LessonDrillPage(QStringLiteral("frmLesson8"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 1935), true);
    txtStory->SetText(QString());
    lblTopic2 = drilllook::Heading(this, 720, 3240, QStringLiteral("◈ 현재진행형 <ing> 만드는 법"));
    Label1 = drilllook::Instruction(
        this, 720, 3600,
        QStringLiteral("<Begin>를 클릭하여 단어의 ~ING형을 입력하십시오. 자판의 <Enter> 키를 치면 "
                       "다음 단어를 입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 "
                       "클릭하십시오"));

    struct Rule {
        int left, top, width;
    };
    for (const Rule& r : {Rule{840, 3960, 5520}, Rule{6840, 3960, 5520}, Rule{840, 4920, 11520},
                          Rule{840, 5880, 8520}, Rule{840, 6840, 8520}})
        lblTopic3.push_back(drilllook::BlankRuleLine(this, r.left, r.top, r.width));

    // The -ing part: each base verb with its box 1320 twips to the right, wide enough for
    // "beginning" (the pairs stand 3000 apart).
    const QColor boxGround(192, 255, 255);
    struct PairRow {
        int top, count;
    };
    for (const PairRow& r :
         {PairRow{4320, 4}, PairRow{5280, 4}, PairRow{6240, 3}, PairRow{7200, 2}})
        for (int j = 0; j < r.count; ++j) {
            // Pair j of a row starts at 840 + 3000 × j, so the fourth pair has its label at 9840
            // and its box at 11160.
            const int left = 840 + 3000 * j;
            plat::Label* base = drilllook::WordLabel(this, left, r.top);
            // The caption is emptied here, and the loader writes word1 into it.
            base->SetCaption(QString());
            lblWord.push_back(base);
            txtWord.push_back(drilllook::BlankBox(this, left + 1320, r.top, 1440, boxGround));
        }

    Label2 =
        drilllook::Heading(this, 720, 7920, QStringLiteral("◈ 현재진행형으로 만들 수 없는 동사들"));
    // The recall part: four groups under their captions.
    struct Group {
        const char* caption;
        int left, top, count;
    };
    // The groups give 3 + 4 + 4 + 4 = 15 recall boxes, which follow the 13 pair boxes in txtWord
    // as boxes 13 to 27.
    for (const Group& g : {Group{"감정 동사", 840, 8400, 3}, Group{"감각 동사", 6840, 8400, 4},
                           Group{"소유 동사", 840, 9240, 4}, Group{"인식 동사", 6840, 9240, 4}}) {
        auto* caption =
            new plat::Label(this, plat::Tw(g.left, g.top, 1200, 300), QString::fromUtf8(g.caption));
        caption->SetBackColor(QColor(255, 192, 128));
        caption->SetAlign(plat::Align::Center);
        caption->setAlignment(Qt::AlignCenter);
        groupCaptions.push_back(caption);
        // Boxes stand 360 below their caption and 1320 apart.
        for (int j = 0; j < g.count; ++j)
            txtWord.push_back(
                drilllook::BlankBox(this, g.left + 1320 * j, g.top + 360, 1200, boxGround));
    }

    // Next sits at 6840, so its caption lands at 7920, Pre at 8400 and the Voca Quiz caption at
    // 9480.
    const ColumnCaptions captions =
        AddButtonColumn(5160, 6240, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"), 6840);
    Label8 = captions.next;
    Label7 = captions.pre;
}
