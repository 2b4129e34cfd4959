/*
 * Builds the preposition page and adds a pick list to it. Loading fills ComBo1 with the record's
 * word2 answers in sorted order, and Begin whitens the boxes, runs the shared BeginDrill and then
 * shows the list. Clicking a box paints it red and stores its index in selectedBox. Clicking the
 * list writes the list's text into that box. The red colour is the only visible mark of the
 * selection, so WhitenBoxes runs before a box is painted.
 */
#include "lessons/frmLesson17.h"

#include "lessons/drill_grid.h"
#include "lessons/drill_look.h"
#include "shell/module.h"

namespace {
const QString kTahoma = QStringLiteral("Tahoma");
} // namespace

DrillSettings frmLesson17::Drill() {
    DrillSettings d;
    d.boxCount = 30;
    return d;
}

PageSettings frmLesson17::Page() {
    PageSettings p;
    p.background = QStringLiteral("Main1");
    // Begin keeps its layout place, which is Answer's.
    drilllook::StandardButtonColumn(p);
    p.unfinishedIcon = plat::MsgIcon::None;
    return p;
}

frmLesson17::frmLesson17() : LessonDrillPage(QStringLiteral("frmLesson17"), Page(), Drill()) {
    txtStory = drilllook::Story(this, plat::Tw(840, 1080, 13215, 1935), true);
    lblTopic2 = drilllook::Heading(this, 720, 3120, QStringLiteral("◈ 전치사"));
    Label1 = drilllook::Instruction(
        this, 720, 3600, QStringLiteral("<Begin>를 클릭합니다.   빈칸에 답을 입력하거나 "), 8775);
    Label2 = drilllook::Instruction(
        this, 720, 3960,
        QStringLiteral("빈칸을 클릭한 후 Answer List에서 답을 선택할 수 있습니다.  모든 답을 "
                       "선택한 후 <Answer>를 클릭합니다 "),
        8535);
    lblTitle = drilllook::Heading(this, 9480, 3600, QStringLiteral("Answer List"));
    // The title and the list stay hidden until BeginWithAnswerList shows them.
    lblTitle->hide();
    ComBo1 = new plat::ComboBox(this, plat::Tw(9480, 3960, 3015, 315));
    plat::SetFont(ComBo1, kTahoma, 8.25);
    ComBo1->hide();
    // The click writes into whichever box selectedBox holds at that moment.
    ComBo1->Click = [this] { FillFromAnswerList(); };

    struct Rule {
        int top, width;
    };
    for (const Rule& r : {Rule{4440, 11925}, Rule{6600, 11970}, Rule{8400, 11850}}) {
        plat::Label* line = drilllook::RuleLine(this, 720, r.top, r.width);
        line->SetBackColor(QColor(255, 224, 192));
        lblTopic3.push_back(line);
    }

    // Three columns and ten rows in three groups, each group under its rule line.
    constexpr int kLabelLeft[] = {720, 4800, 8880};
    // Row tops jump between groups (from 5880 to 6960, and from 7680 to 8760) to clear the rule
    // lines at 6600 and 8400. Box i goes to column i % 3 and row i / 3, so box 13 lands at left
    // 4800, top 6960.
    constexpr int kRowTop[] = {4800, 5160, 5520, 5880, 6960, 7320, 7680, 8760, 9120, 9480};
    std::vector<PairPlace> places;
    for (int i = 0; i < 30; ++i) {
        const int left = kLabelLeft[i % 3];
        // Each box stands 1920 right of its label.
        places.push_back({left, left + 1920, kRowTop[i / 3]});
    }
    LayOutPairs(*this, places, 1800, 1800);
    for (plat::Label* l : lblWord) {
        plat::SetFont(l, kTahoma, 8.25);
        l->SetBackColor(QColor(192, 255, 255));
    }
    for (std::size_t i = 0; i < txtWord.size(); ++i) {
        plat::SetFont(txtWord[i], kTahoma, 8.25, true);
        txtWord[i]->SetBackColor(Qt::white);
        // `i` is captured by value, so each box's click selects its own index.
        txtWord[i]->Click = [this, i] { SelectAnswerBox(int(i)); };
    }
    lblWord[0]->SetCaption(QStringLiteral("~아래에(바로 아래에)"));
    txtWord[0]->SetText(QStringLiteral("between A and B"));
    txtWord[1]->SetText(QStringLiteral("next to, by, beside"));
    txtWord[11]->SetText(QStringLiteral("in the afternoon"));

    const ColumnCaptions captions =
        AddButtonColumn(5160, 6240, QStringLiteral("Answer"), QStringLiteral("Voca Quiz"), 6840);
    Label4 = captions.next;
    Label3 = captions.pre;

    // FillAnswerList runs after LoadLessonPage and does nothing while basicDataRs is not open.
    Loader = [this] {
        LoadLessonPage();
        FillAnswerList();
    };
    OnBegin = [this] { BeginWithAnswerList(); };
}

void frmLesson17::FillAnswerList() {
    if (!basicDataRs.isOpen()) return;
    // Kept in ascending order as the list takes each answer; an answer of several rows is
    // listed as often.
    for (basicDataRs.MoveFirst(); !basicDataRs.Eof(); basicDataRs.MoveNext()) {
        const QString answer = basicDataRs.Text(QStringLiteral("word2"));
        // The loop walks past every entry that compares less than or equal, ignoring case. Equal
        // answers therefore keep record order: "on" inserted into {at, in, on} lands after the
        // existing "on".
        int at = 0;
        while (at < ComBo1->count() &&
               QString::compare(ComBo1->itemText(at), answer, Qt::CaseInsensitive) <= 0)
            ++at;
        ComBo1->insertItem(at, answer);
    }
    // Setting the index to -1 leaves no entry chosen once the list is filled.
    ComBo1->SetListIndex(-1);
}

void frmLesson17::WhitenBoxes() {
    for (plat::TextBox* t : txtWord)
        t->SetBackColor(Qt::white);
}

void frmLesson17::BeginWithAnswerList() {
    // Whitening first removes the red mark of an earlier selection.
    WhitenBoxes();
    BeginDrill();
    if (TeacherMode() && basicDataRs.isOpen()) {
        std::size_t box = 0;
        // In teacher mode the rows are written one per box in record order, stopping at whichever
        // of rows or boxes runs out first.
        for (basicDataRs.MoveFirst(); !basicDataRs.Eof() && box < txtWord.size();
             basicDataRs.MoveNext(), ++box)
            txtWord[box]->SetText(basicDataRs.Text(QStringLiteral("word2")));
    }
    ComBo1->show();
    lblTitle->show();
}

void frmLesson17::SelectAnswerBox(int i) {
    if (i < 0 || i >= int(txtWord.size())) return;
    WhitenBoxes();
    txtWord[std::size_t(i)]->SetBackColor(Qt::red);
    // selectedBox starts at 0, so before any box is clicked the list writes into box 0.
    selectedBox = std::int16_t(i);
}

void frmLesson17::FillFromAnswerList() {
    // The index is bounds-checked before use. The list's text is written even when it is empty.
    if (selectedBox < 0 || selectedBox >= int(txtWord.size())) return;
    txtWord[std::size_t(selectedBox)]->SetText(ComBo1->Text());
}
