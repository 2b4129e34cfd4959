/*
 * Builds the personal-pronoun case drill. The settings ask for 35 boxes filled from word1. The
 * constructor lays out nine blocks, each a rule line over up to four case headings with a box
 * under each. The shared LessonDrillPage loader fills the story, the rule-line captions and the
 * boxes, and Begin, Enter and Answer then run through that class.
 */
#include "lessons/frmLesson4.h"

#include "lessons/drill_look.h"

#include <QApplication>

DrillSettings frmLesson4::Drill() {
    DrillSettings d;
    // Eight blocks of four and one of three give 8 × 4 + 3 = 35, which matches the boxes built
    // below.
    d.boxCount = 35;
    d.answerField = QStringLiteral("word1");
    d.baseWordSource = BaseWordSource::None;
    // On the first pass Enter moves to the next box without selecting its text.
    d.firstPassEnterSelects = false;
    return d;
}

PageSettings frmLesson4::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main1");
    p.beginAt = p.quizAt = QPoint(872, 368);
    p.nextAt = QPoint(872, 496);
    p.preAt = QPoint(872, 600);
    return p;
}

frmLesson4::frmLesson4() : LessonDrillPage(QStringLiteral("frmLesson4"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 1935), false);
    lblTopic2 = drilllook::Heading(this, 720, 3120, QStringLiteral("◈ 인칭대명사의 격변화"));
    Label3 = drilllook::Instruction(
        this, 720, 3600,
        QStringLiteral(
            "<Begin>를 클릭하어 해당 단어를 입력하십시오. 자판의 <Enter> 키를 치면 다음 단어를 "
            "입력할 수 있습니다.  전체 단어를 입력한 후에는 <Answer>을 클릭하십시오"),
        12975);

    // The array is indexed by column, and no block has more than four columns, so c stays inside
    // it.
    static const QString kCases[] = {QStringLiteral("주격"), QStringLiteral("소유격"),
                                     QStringLiteral("목적격"), QStringLiteral("소유대명사")};
    struct Block {
        int left, top, columns;
    };
    // The rule line heads its block; the case headings stand 360 below it, the boxes 720.
    for (const Block& b : {Block{720, 3960, 4}, Block{6720, 3960, 4}, Block{720, 5040, 4},
                           Block{6720, 5040, 4}, Block{720, 6120, 3}, Block{720, 7200, 4},
                           Block{6720, 7200, 4}, Block{720, 8280, 4}, Block{720, 9360, 4}}) {
        lblTopic3.push_back(drilllook::RuleLine(this, b.left, b.top, 5580));
        for (int c = 0; c < b.columns; ++c) {
            auto* heading = new plat::Label(
                this, plat::Tw(b.left + 1440 * c, b.top + 360, 1200, 255), kCases[c]);
            heading->SetBackColor(QApplication::palette().color(QPalette::Button));
            heading->SetAlign(plat::Align::Center);
            heading->setAlignment(Qt::AlignCenter);
            Label1.push_back(heading);
            // Columns stand 1440 apart, so column 3 of the block at 6720 sits at 11040.
            plat::TextBox* box = drilllook::AnswerBox(this, b.left + 1440 * c, b.top + 720);
            box->SetBackColor(Qt::white);
            txtWord.push_back(box);
        }
    }

    const ColumnCaptions captions =
        AddButtonColumn(5520, 6720, QStringLiteral("Quiz"), QStringLiteral("Voca Quiz"));
    Label4 = captions.next;
    Label2 = captions.pre;
}
