/*
 * Runs every drill page built on LessonDrillPage, and DrillSettings chooses how each step behaves.
 * The constructor hooks the page's start, load, Begin, Quiz and close actions, and Load gives each
 * box a key handler. Loading opens the lesson database and fills the story, the rule-line
 * captions, the base-word labels and the boxes. Answer checks the boxes against basic_data and
 * writes one row per box into the blankno table. The next Begin reads that table back, as does
 * each Enter on a retry.
 */
#include "lessons/lesson_drill_page.h"

#include "lessons/drill_look.h"

#include "platform/services.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/scores.h"
#include "shell/sound.h"

#include <algorithm>

// Preset for recall drills: an unordered check, with word1 copied into word2 of every row when the
// page loads.
DrillSettings WordRecallDrill(int boxCount) {
    DrillSettings d;
    d.boxCount = boxCount;
    d.checkMode = CheckMode::UnorderedCheck;
    d.hintMode = HintMode::RetryFirstLetterHint;
    d.baseWordSource = BaseWordSource::None;
    d.copiesWord1ToWord2 = CopyWord1::EveryRow;
    return d;
}

DrillSettings OnceEachDrill(int boxCount) {
    DrillSettings d;
    d.boxCount = boxCount;
    d.answerField = QStringLiteral("word1");
    d.checkMode = CheckMode::OnceEachCheck;
    d.hintMode = HintMode::FirstLetterHint;
    d.baseWordSource = BaseWordSource::None;
    return d;
}

// Both LessonCompletedNotice and pages that use it as their own pass notice share this text, each
// with its own icon.
QString LessonCompletedText() {
    return QStringLiteral("Good Job!  Lesson Completed!\n\n"
                          "다음 레슨을 학습하려면 <Next>버튼을 클릭하십시오.");
}

void LessonCompletedNotice() {
    plat::MsgBox(LessonCompletedText(), plat::MsgIcon::Information);
}

void WrongWordsNotice() {
    plat::MsgBox(QStringLiteral("틀린 단어들이 있습니다.  정답을 확인한 후 <Begin>을 클릭하여 "
                                "올바른 답을 입력하십시오."),
                 plat::MsgIcon::Information);
}

// CheckAnswers shows this when the record has no basic_data rows; the topic and record numbers say
// which rows are missing.
void NoDrillWordsNotice(int topicNo, int recordNo) {
    plat::MsgBox(QStringLiteral("이 레슨의 단어 데이타가 없어 정답을 확인할 수 없습니다.\n"
                                "(basic_data: topicno %1, recordno %2)\n\n"
                                "<Back to Table>을 클릭하여 다른 레슨을 학습하십시오.")
                     .arg(topicNo)
                     .arg(recordNo),
                 plat::MsgIcon::Critical);
}

LessonDrillPage::LessonDrillPage(const QString& name, PageSettings page, DrillSettings drill)
    : PageForm(name, std::move(page)), drill_(std::move(drill)) {
    // Reset to NO at start; CheckAnswers sets YES only once the record has words to check.
    StartState = [this] { answerChecked = QStringLiteral("NO"); };
    Loader = [this] { LoadLessonPage(); };
    OnBegin = [this] { BeginDrill(); };
    OnQuiz = [this] { CheckAnswers(); };
    CloseRecordsets = [this] {
        blanknoRs.Close();
        basicDataRs.Close();
        gramTip2Rs.Close();
        gramTipRs.Close();
    };
}

void LessonDrillPage::Load() {
    // The form has laid out its boxes by now.
    for (int i = 0; i < int(txtWord.size()); ++i)
        txtWord[std::size_t(i)]->KeyDown = [this, i](int& keyCode, int) {
            // The captured i tells MoveToNextBox which box the key came from; a box added after
            // Load would get no handler.
            MoveToNextBox(i, keyCode);
        };
    PageForm::Load();
}

std::int16_t LessonDrillPage::RecordNo() const {
    // A fixed number overrides the current record: frmLesson3_2 fixes 21, so its drill reads
    // record 21 whatever record is current.
    return drill_.fixedRecordNo ? *drill_.fixedRecordNo : Module().Rec.CurRecordNo;
}

// With topic 3 and record 21 this gives " where topicno=3 and recordno=21"; the leading space lets
// it follow a table name. The topic is always the current one.
QString LessonDrillPage::OfRecord() const {
    return QStringLiteral(" where topicno=%1 and recordno=%2")
        .arg(Module().Rec.CurTopicNo)
        .arg(RecordNo());
}

plat::Recordset LessonDrillPage::OpenBasicData() {
    return lessonDb.OpenRecordset(QStringLiteral("Select * from basic_data") + OfRecord() +
                                  QStringLiteral(" order by orderno"));
}

void LessonDrillPage::LoadLessonPage() {
    lessonDb = plat::Database::Open(LessonDbPath());

    // Pages without a story box skip gram_tip, and a record with no row leaves the story as the
    // form set it.
    if (txtStory) {
        gramTipRs = lessonDb.OpenRecordset(QStringLiteral("Select * from gram_tip") + OfRecord());
        if (!gramTipRs.Eof()) txtStory->SetText(gramTipRs.Text(QStringLiteral("tips")));
    }
    if (!lblTopic3.empty()) {
        gramTip2Rs = lessonDb.OpenRecordset(QStringLiteral("Select * from gram_tip2") + OfRecord() +
                                            QStringLiteral(" order by orderno"));
        // Rows beyond the last rule line are walked but not shown, and lines without a row keep
        // their caption.
        for (std::size_t i = 0; !gramTip2Rs.Eof(); gramTip2Rs.MoveNext(), ++i)
            if (i < lblTopic3.size())
                lblTopic3[i]->SetCaption(gramTip2Rs.Text(QStringLiteral("tip2")));
    }

    if (drill_.baseWordSource == BaseWordSource::BasicData2Word) {
        // The base words of the one record that has them, whatever record is shown.
        plat::Recordset base =
            lessonDb.OpenRecordset(QStringLiteral("Select * from basic_data2 order by orderno2"));
        for (std::size_t i = 0; !base.Eof() && i < lblWord.size(); base.MoveNext(), ++i)
            lblWord[i]->SetCaption(base.Text(QStringLiteral("word")));
        base.Close();
    }

    basicDataRs = OpenBasicData();
    rowCount = 0;
    // Rows are counted before the real pass so BoxCount can use rowCount, and MoveFirst is skipped
    // on an empty set.
    for (; !basicDataRs.Eof(); basicDataRs.MoveNext())
        ++rowCount;
    if (rowCount > 0) basicDataRs.MoveFirst();
    const int boxes = BoxCount();
    for (std::size_t i = 0; !basicDataRs.Eof(); basicDataRs.MoveNext(), ++i) {
        const int orderno = basicDataRs.Int16(QStringLiteral("orderno"));
        // With FromOrderNo14, a row with orderno 13 is left alone, while one with orderno 14 gets
        // word1 copied into word2.
        const bool copy = drill_.copiesWord1ToWord2 == CopyWord1::EveryRow ||
                          (drill_.copiesWord1ToWord2 == CopyWord1::FromOrderNo14 && orderno >= 14);
        if (drill_.clearsWord3 || copy) {
            basicDataRs.Edit();
            if (drill_.clearsWord3) basicDataRs.SetField(QStringLiteral("word3"), QString());
            if (copy)
                basicDataRs.SetField(QStringLiteral("word2"),
                                     basicDataRs.Field(QStringLiteral("word1")));
            basicDataRs.Update();
        }
        if (drill_.baseWordSource == BaseWordSource::Word1 && i < lblWord.size())
            lblWord[i]->SetCaption(basicDataRs.Text(QStringLiteral("word1")));
        // Boxes show the answer field until BeginByRows empties them on a fresh start; rows beyond
        // BoxCount fill no box.
        if (int(i) < boxes) txtWord[i]->SetText(basicDataRs.Text(drill_.answerField));
    }

    blanknoRs = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno order by orderno"));
}

int LessonDrillPage::BoxCount() const {
    // Takes the smallest of the setting, the row count (only when boxCountIsRowCount is set) and
    // the boxes built. With that flag set, 45 boxes and 30 rows give 30.
    const int boxes =
        drill_.boxCountIsRowCount ? std::min(rowCount, drill_.boxCount) : drill_.boxCount;
    return std::min<int>(boxes, int(txtWord.size()));
}

void LessonDrillPage::FocusBox(int box, bool select) {
    // Out-of-range indexes, such as a stored blankno past the last box, are ignored.
    if (box < 0 || box >= int(txtWord.size())) return;
    plat::TextBox* t = txtWord[std::size_t(box)];
    if (select) {
        t->setCursorPosition(0);
        t->SelectAll();
    }
    t->SetFocus();
}

void LessonDrillPage::SetAnswerButtonShown(bool on) {
    // Quiz and the Answer caption show together and Begin the opposite way; any of them a page
    // never created is null and skipped.
    if (picQuiz) picQuiz->setVisible(on);
    if (lblAnswer) lblAnswer->setVisible(on);
    if (picBegin) picBegin->setVisible(!on);
}

std::vector<int> LessonDrillPage::BoxesOf(const QString& query) {
    // This reuses blanknoRs, so any position it held is lost. The result lists the blankno values
    // in query order, and the set is rewound when it is not empty.
    blanknoRs = lessonDb.OpenRecordset(query);
    std::vector<int> boxes;
    for (; !blanknoRs.Eof(); blanknoRs.MoveNext())
        boxes.push_back(blanknoRs.Int16(QStringLiteral("blankno")));
    if (!boxes.empty()) blanknoRs.MoveFirst();
    return boxes;
}

void LessonDrillPage::EmptyBlankno() {
    // Deletes every row of blankno, whichever record wrote it, so a check starts from an empty
    // table.
    blanknoRs = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno order by orderno"));
    for (blanknoRs.MoveFirst(); !blanknoRs.Eof(); blanknoRs.MoveNext())
        blanknoRs.Delete();
}

void LessonDrillPage::BeginDrill() {
    // Each mode has its own start, and all of them end by showing Quiz and the Answer caption in
    // place of Begin.
    switch (drill_.checkMode) {
    case CheckMode::OnceEachCheck:
        BeginOnceEach();
        break;
    case CheckMode::GivenWordCheck:
        BeginGivenWords();
        break;
    default:
        BeginByRows();
        break;
    }
    SetAnswerButtonShown(true);
}

void LessonDrillPage::BeginByRows() {
    const int boxes = BoxCount();
    // A fresh start empties the boxes, while a retry rewrites only the boxes checked wrong.
    if (!Retrying()) {
        for (int i = 0; i < boxes; ++i)
            txtWord[std::size_t(i)]->SetText(QString());
        // Row orderno n belongs to box n − 1, so orderno 14 is box 13; only boxes from
        // kFirstRecallBox on get a hint.
        if (drill_.hintMode == HintMode::SplitHint && basicDataRs.isOpen()) {
            for (basicDataRs.MoveFirst(); !basicDataRs.Eof(); basicDataRs.MoveNext()) {
                const int box = basicDataRs.Int16(QStringLiteral("orderno")) - 1;
                if (box >= kFirstRecallBox && box < boxes)
                    txtWord[std::size_t(box)]->SetText(HintFor(
                        drill_.hintMode, false, box, basicDataRs.Text(QStringLiteral("word1"))));
            }
        }
        if (boxes > 0) txtWord[0]->SetFocus();
        return;
    }
    blanknoRs = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno order by orderno"));
    for (; !blanknoRs.Eof(); blanknoRs.MoveNext()) {
        // Rows marked YES are skipped, because CheckByRows left those boxes locked and holding the
        // answer.
        if (blanknoRs.Text(QStringLiteral("showword")) != QLatin1String("NO")) continue;
        const int box = blanknoRs.Int16(QStringLiteral("blankno"));
        if (box < 0 || box >= boxes) continue;
        plat::TextBox* t = txtWord[std::size_t(box)];
        t->SetText(HintFor(drill_.hintMode, true, box, blanknoRs.Text(QStringLiteral("word"))));
        t->SetForeColor(Qt::black);
    }
    const std::vector<int> open =
        BoxesOf(QStringLiteral("Select * from blankno where showword='NO' order by orderno"));
    // Focus goes to the first box that is still wrong.
    if (!open.empty()) FocusBox(open.front());
}

void LessonDrillPage::MoveToNextBox(int index, int keyCode) {
    const bool retry = Retrying();
    const EnterWalk walk = WalkOf(drill_.checkMode);
    std::vector<int> boxes;
    const int count = BoxCount();
    // The list is read only for Enter on a retry before the last box. The RetryList walk takes
    // every row, and the other walks take the wrong boxes from this one on.
    if (retry && keyCode == drillkey::Enter && index < count - 1) {
        boxes = walk == EnterWalk::RetryList
                    ? BoxesOf(QStringLiteral("Select * from blankno order by orderno"))
                    : BoxesOf(QStringLiteral("Select * from blankno where showword='NO' and "
                                             "blankno >=%1 order by orderno")
                                  .arg(index));
    }
    // Text is selected on a retry and for any key but Enter; on a first pass, Enter selects only
    // with firstPassEnterSelects.
    if (const std::optional<int> target = MoveTarget(index, keyCode, count, retry, walk, boxes))
        FocusBox(*target, retry || keyCode != drillkey::Enter || drill_.firstPassEnterSelects);
}

void LessonDrillPage::CheckAnswers() {
    // With no words every row would count as right: a record without drill data must not
    // pass and save 100.
    plat::Recordset words = OpenBasicData();
    if (words.Eof()) {
        words.Close();
        NoDrillWordsNotice(Module().Rec.CurTopicNo, RecordNo());
        return;
    }
    // This is set only once there are words, so a record without data never counts as checked.
    answerChecked = QStringLiteral("YES");
    switch (drill_.checkMode) {
    case CheckMode::OnceEachCheck:
        CheckOnceEach(std::move(words));
        break;
    case CheckMode::GivenWordCheck:
        // CheckGivenWords takes no recordset, so this one is closed here.
        words.Close();
        CheckGivenWords();
        break;
    default:
        CheckByRows(std::move(words));
        break;
    }
}

void LessonDrillPage::Passed() {
    // The score is set to 100 even when savesScore is off; only the save is skipped.
    Module().PageScore = 100;
    if (drill_.savesScore) SaveScore();
    if (drill_.playsPassSound) PlaySoundFile(QStringLiteral("Contestbegin.wav"), SoundAppAsync);
    if (drill_.passNotice)
        plat::MsgBox(drill_.passNotice->text, drill_.passNotice->icon);
    else
        LessonCompletedNotice();
    if (picNext) picNext->show();
}

void LessonDrillPage::Failed() {
    if (drill_.failNotice)
        plat::MsgBox(drill_.failNotice->text, drill_.failNotice->icon);
    else
        WrongWordsNotice();
}

void LessonDrillPage::CheckByRows(plat::Recordset words) {
    const int boxes = BoxCount();
    // The last check's rows are cleared first, so the table holds only this check.
    EmptyBlankno();

    basicDataRs = std::move(words);
    // A row beyond the last box could never be typed: only the rows that have a box count.
    QStringList answers;
    // With 30 rows and 28 boxes, only the first 28 answers are kept.
    for (; !basicDataRs.Eof() && answers.size() < boxes; basicDataRs.MoveNext())
        answers << basicDataRs.Text(drill_.answerField);

    QStringList typed;
    for (int i = 0; i < boxes; ++i)
        typed << txtWord[std::size_t(i)]->Text();
    const std::vector<bool> matched = MatchAnswers(drill_.checkMode, typed, answers);

    for (int k = 0; k < answers.size(); ++k) {
        blanknoRs.AddNew();
        // Answer k belongs to box k, so the third answer gets orderno 3 and blankno 2.
        blanknoRs.SetField(QStringLiteral("orderno"), k + 1);
        blanknoRs.SetField(QStringLiteral("blankno"), k);
        blanknoRs.SetField(QStringLiteral("word"), answers[k]);
        blanknoRs.SetField(QStringLiteral("showword"),
                           matched[std::size_t(k)] ? QStringLiteral("YES") : QStringLiteral("NO"));
        blanknoRs.Update();
    }
    for (int i = 0; i < boxes; ++i)
        txtWord[std::size_t(i)]->SetLocked(true);

    blanknoRs = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno where showword='NO'"));
    if (blanknoRs.Eof()) {
        // Answer stays: the check can be run (and saved) again.
        Passed();
        return;
    }

    Failed();
    // Begin comes back so the wrong boxes can be retried.
    SetAnswerButtonShown(false);
    blanknoRs = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno order by orderno"));
    for (; !blanknoRs.Eof(); blanknoRs.MoveNext()) {
        const int box = blanknoRs.Int16(QStringLiteral("blankno"));
        if (box < 0 || box >= boxes) continue;
        plat::TextBox* t = txtWord[std::size_t(box)];
        // Each box now shows the correct answer: black and locked when right, red and open when
        // wrong.
        t->SetText(blanknoRs.Text(QStringLiteral("word")));
        const bool right = blanknoRs.Text(QStringLiteral("showword")) == QLatin1String("YES");
        t->SetForeColor(right ? QColor(Qt::black) : QColor(Qt::red));
        t->SetLocked(right);
    }
}

// Begin and Quiz share the point at beginTop. The Next caption, Pre and Pre's caption sit 1080,
// 1560 and 2640 below nextTop, so nextTop 6840 gives 7920, 8400 and 9480.
LessonDrillPage::ColumnCaptions LessonDrillPage::AddButtonColumn(int beginTop, int answerTop,
                                                                 const QString& answerText,
                                                                 const QString& preText,
                                                                 int nextTop) {
    AddButton(PageButton::Begin, 13080, beginTop);
    AddButton(PageButton::Quiz, 13080, beginTop);
    lblAnswer = drilllook::ButtonCaption(this, 13080, answerTop, answerText);
    lblAnswer->hide();
    ColumnCaptions c;
    AddButton(PageButton::Next, 13080, nextTop);
    c.next = drilllook::ButtonCaption(this, 13080, nextTop + 1080, QStringLiteral("Next Lesson"));
    AddButton(PageButton::Pre, 13080, nextTop + 1560);
    c.pre = drilllook::ButtonCaption(this, 13080, nextTop + 2640, preText);
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);
    return c;
}
