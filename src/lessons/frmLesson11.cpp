#include "lessons/frmLesson11.h"

#include "lessons/drill_look.h"

DrillSettings frmLesson11::Drill() {
    DrillSettings d;
    d.boxCount = 26;
    // The study view shows the column the check expects, so what is studied is what is asked.
    d.answerField = QStringLiteral("word2");
    d.baseWordSource = BaseWordSource::BasicData2Word;
    d.clearsWord3 = false;
    return d;
}

PageSettings frmLesson11::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main2");
    // Begin keeps its layout place, eight pixels above Answer.
    drilllook::StandardButtonColumn(p);
    return p;
}

frmLesson11::frmLesson11() : LessonDrillPage(QStringLiteral("frmLesson11"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 3255), true);
    lblTopic2 = drilllook::Heading(this, 720, 4440, QStringLiteral("◈ 비교급 만들기"));
    Label1 = drilllook::Instruction(
        this, 720, 4800,
        QStringLiteral(
            "<Begin>를 클릭하어 해당 단어를 입력하십시오. 자판의 <Enter> 키를 치면 다음 단어를 "
            "입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"),
        12975);

    for (int r = 0; r < 6; ++r)
        lblTopic3.push_back(drilllook::RuleLine(this, 720, 5160 + 840 * r, 10650));

    // Two base words to a row, each just under its rule line; the thirteenth alone at the
    // foot. A base word's two boxes follow it, the second in its own colour.
    struct Column {
        int label, firstBox, secondBox;
    };
    constexpr Column kColumns[] = {{720, 2400, 4080}, {6360, 8040, 9720}};
    for (int k = 0; k < 13; ++k) {
        const Column& c = kColumns[k % 2];
        const int top = k < 12 ? 5520 + 840 * (k / 2) : 10080;
        lblWord.push_back(drilllook::WordLabel(this, c.label, top, 1650));
        txtWord.push_back(drilllook::AnswerBox(this, c.firstBox, top, 1650));
        plat::TextBox* second = drilllook::AnswerBox(this, c.secondBox, top, 1650);
        second->SetBackColor(QColor(255, 192, 128));
        txtWord.push_back(second);
    }

    const ColumnCaptions captions =
        AddButtonColumn(5040, 6120, QStringLiteral("Anaswer"), QStringLiteral("Voca Quiz"), 6840);
    Label3 = captions.next;
    Label2 = captions.pre;
}
