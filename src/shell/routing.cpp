#include "shell/routing.h"

#include "platform/program.h"
#include "platform/services.h"
#include "shell/finalquiz.h"
#include "shell/form_registry.h"
#include "shell/frmTable.h"
#include "shell/loaders.h"
#include "shell/module.h"
#include "shell/scores.h"
#include "shell/sound.h"

#include <QMap>

#include <algorithm>
#include <cstring>

namespace {

// One exception to counting up: leaving record `from` goes straight to record `to`.
struct Skip {
    std::int16_t from, to;
};
// NextRecordNo stops at the first entry whose from matches, so each from should appear once. For
// example, 64 leads to 66, so Next never lands on 65, and 153 leads to 156.
constexpr Skip kRecordSkipTable[] = {
    {64, 66},   {98, 100},  {116, 118}, {123, 125}, {130, 132}, {143, 145}, {149, 151},
    {153, 156}, {166, 169}, {177, 180}, {199, 201}, {248, 250}, {255, 256},
};

// The page forms in the order ShowPageForm compares them.
const PageRoute kPageRoutes[] = {
    {"frmQuiz", VideoFirst::Never, "frmQuiz"},
    {"frmQuiz10", VideoFirst::Never, "frmQuiz10"},
    {"frmQuiz11", VideoFirst::Never, "frmQuiz11"},
    {"frmQuiz12", VideoFirst::Never, "frmQuiz12"},
    {"frmQuiz2", VideoFirst::Never, "frmQuiz2"},
    {"frmQuiz3", VideoFirst::Never, "frmQuiz3"},
    {"frmQuiz4", VideoFirst::Never, "frmQuiz4"},
    {"frmQuiz5", VideoFirst::Never, "frmQuiz5"},
    {"frmQuiz6", VideoFirst::Never, "frmQuiz6"},
    {"frmQuiz7", VideoFirst::Never, "frmQuiz7"},
    {"frmQuiz8", VideoFirst::Never, "frmQuiz8"},
    {"frmQuiz9", VideoFirst::Never, "frmQuiz9"},
    {"frmLesson", VideoFirst::Always, "frmLesson"},
    {"frmLesson2", VideoFirst::Always, "frmLesson2"},
    {"frmLesson3", VideoFirst::Always, "frmLesson3_2"},
    {"frmLesson3_2", VideoFirst::Always, "frmLesson3_2"},
    {"frmLesson4", VideoFirst::Always, "frmLesson4"},
    {"frmLesson7", VideoFirst::Always, "frmLesson7"},
    {"frmLesson8", VideoFirst::Always, "frmLesson8"},
    {"frmLesson9", VideoFirst::Always, "frmLesson9"},
    {"frmLesson10", VideoFirst::Always, "frmLesson10"},
    {"frmLesson11", VideoFirst::Always, "frmLesson11"},
    {"frmLesson17", VideoFirst::Always, "frmLesson17"},
    {"frmLesson18", VideoFirst::OnlyForRecord183, "frmLesson18"},
    {"frmLesson18_2", VideoFirst::Never, "frmLesson18_2"},
    {"frmLesson24", VideoFirst::Never, "frmLesson24"},
};

// Every form routing opens, by name, as its form folder registered it.
QMap<QString, FormFactory>& Registered() {
    // A function-local static is built on first use, whatever the order of static initialisation
    // across files.
    static QMap<QString, FormFactory> m;
    return m;
}

QMap<QString, FormFactory>& StandIns() {
    static QMap<QString, FormFactory> m;
    return m;
}

const QString kVideoIntroduction = QStringLiteral("frmVideo_2014");

// The final test's pages, in the order the builder added them.
plat::Recordset OpenFinalPages(plat::Database& lessonDb) {
    // The query has no order by. Page numbering in StartFinalTest and ShowFinalQuizPage relies on
    // both openings returning the rows in the same order.
    return lessonDb.OpenRecordset(QStringLiteral("Select * From tablework_Final"));
}

// Unlike SetContextFromPlanRow, this takes CurRecordNo from the row and leaves CurPageNo,
// CurWordNo and CurKind as they were. CurKind therefore stays "Final", which SaveScore relies on;
// CurHasWords is always NO for a final page.
void SetContextFromFinalPage(const plat::Recordset& rs) {
    RecordContext& c = Module().Rec;
    c.CurHasWords = QStringLiteral("NO");
    c.CurUseForm = rs.Text(QStringLiteral("useform"));
    c.CurTopicNo = rs.Int16(QStringLiteral("topicno"));
    c.CurRecordNo = rs.Int16(QStringLiteral("recordno"));
    c.CurTitle = RecordTitle(rs.Field(QStringLiteral("Title")), rs.Field(QStringLiteral("pageno")));
    c.CurGuide = rs.Text(QStringLiteral("guide"));
}

// The score row of a record that only shows its video: finished once the video was seen.
void SaveVideoOnlyScore() {
    const GrammarModule& m = Module();
    const RecordContext& c = m.Rec;
    plat::Database db = plat::Database::Open(ScoreFilePath());
    plat::Recordset rs = db.OpenRecordset(ScoreRowQuery(c.CurRecordNo));
    const QString date = m.StartDate.toString(Qt::ISODate);
    // With no row yet, a full row is written with s4 at 100. CheckUnfinishedQuizzes, which looks
    // for S4 = 0, therefore does not list this record.
    if (rs.Eof()) {
        rs.AddNew();
        rs.SetField(QStringLiteral("recordno"), int(c.CurRecordNo));
        rs.SetField(QStringLiteral("page2"), int(c.CurRecordNo));
        rs.SetField(QStringLiteral("datapage"), int(c.CurTopicNo));
        rs.SetField(QStringLiteral("lessontype"), c.CurKind);
        rs.SetField(QStringLiteral("vtitle"), c.CurTitle);
        // s4 is left out of this blanking because it is set to 100 just below.
        for (const char* col :
             {"s1", "s2", "s3", "s5", "s6", "s7", "S8", "s9", "s10", "s11", "s12"})
            rs.SetField(QLatin1String(col), QString());
        rs.SetField(QStringLiteral("s4"), 100);
        // Here st1 to st8 become "NO", whereas FillNewRow in scores.cpp writes them blank.
        for (int i = 1; i <= 8; ++i)
            rs.SetField(QStringLiteral("st%1").arg(i), QStringLiteral("NO"));
        rs.SetField(QStringLiteral("dayno"), int(c.CurPageNo));
        rs.SetField(QStringLiteral("vDate"), date);
        rs.SetField(QStringLiteral("studentno"), m.StudentNo);
        rs.SetField(QStringLiteral("program"), m.ProgramCode);
        rs.SetField(QStringLiteral("studentname"), m.StudentName);
        rs.SetField(QStringLiteral("bookno"), 0);
    } else {
        // An existing row keeps its vocabulary columns. Only the date and s4 change, so seeing the
        // video marks the record finished even after an earlier page score of 0.
        rs.Edit();
        rs.SetField(QStringLiteral("vDate"), date);
        rs.SetField(QStringLiteral("s4"), 100);
    }
    // Update commits either the AddNew or the Edit; the file is closed before routing continues.
    rs.Update();
    rs.Close();
    db.Close();
}

} // namespace

// ---- Pure rules

std::int16_t NextRecordNo(std::int16_t recordNo) {
    // A linear search of the thirteen entries. For example, 98 gives 100; 99 is not listed and
    // also gives 100.
    for (const Skip& s : kRecordSkipTable)
        if (s.from == recordNo) return s.to;
    return std::int16_t(recordNo + 1);
}

// The match is exact and case-sensitive, so "lesson", an empty Type or any other text gives
// "Quiz".
QString PageKindOf(const QString& type) {
    if (type == QLatin1String("Final")) return QStringLiteral("Final");
    if (type == QLatin1String("Lesson")) return QStringLiteral("Lesson");
    return QStringLiteral("Quiz");
}

// A NULL Title gives just the page, so pageno 3 gives "3"; a Title of "Verbs" gives "Verbs 3".
QString RecordTitle(const plat::Value& title, const plat::Value& pageno) {
    const QString page = pageno.toString();
    if (title.isNull()) return page;
    return title.toString() + QLatin1Char(' ') + page;
}

// A name that is not in the table returns the default plan with known false, which ShowPageForm
// treats as a return to the table of contents.
PagePlan PlanPage(const QString& useForm, int recordNo) {
    PagePlan plan;
    for (const PageRoute& r : kPageRoutes) {
        if (useForm != QLatin1String(r.name)) continue;
        plan.known = true;
        // For frmLesson18 the video is shown only on record 183; record 184 on frmLesson18 gets
        // the page without the video.
        plan.video = r.video == VideoFirst::Always ||
                     (r.video == VideoFirst::OnlyForRecord183 && recordNo == 183);
        // frmLesson3 is the one route whose outcome depends on the record. Record 21 gets
        // frmLesson3_2 after the video. Any other record gets the video and a saved score only,
        // and page stays empty.
        if (std::strcmp(r.name, "frmLesson3") == 0 && recordNo != 21)
            plan.videoOnly = true;
        else
            plan.page = QLatin1String(r.page);
        return plan;
    }
    return plan;
}

std::int16_t FinalAverage(const std::array<std::int16_t, 21>& scores, int pageNo) {
    // Before the first page there is nothing to average (0 / 0 would be NaN); past the
    // twentieth there are no more slots.
    if (pageNo < 1) return 0;
    // Clamped to 20, the last index of the 21-slot array, so slot 0 is never read. For example, 85
    // and 80 in slots 1 and 2 with pageNo 2 give 165 / 2 = 82.5, which rounds half to even to 82.
    pageNo = std::min(pageNo, int(scores.size()) - 1);
    int sum = 0;
    for (int i = 1; i <= pageNo; ++i)
        sum += scores[std::size_t(i)];
    return std::int16_t(plat::RoundHalfEven(double(sum) / double(pageNo)));
}

// ---- Forms by name

FormFactory FormNamed(const QString& name) {
    if (auto it = StandIns().constFind(name); it != StandIns().constEnd()) return it.value();
    return Registered().value(name, nullptr);
}

// QMap::insert overwrites, so registering a name again replaces its factory; nullptr unregisters
// the name.
void RegisterForm(const QString& name, FormFactory make) {
    if (make)
        Registered().insert(name, make);
    else
        Registered().remove(name);
}

void StandInForm(const QString& name, FormFactory make) {
    if (make)
        StandIns().insert(name, make);
    else
        StandIns().remove(name);
}

void ClearStandInForms() {
    StandIns().clear();
}

// ---- Routing operations

QString LessonDbPath() {
    // This is the same file that LoadRecordTables() refills, so the router and the loaders work on
    // one lesson database.
    return Module().AppFolder + QStringLiteral("parlo.mdb");
}

void BackToTableOfContents() {
    plat::HandOverTo<frmTable>();
}

// A name without a factory falls back to the table of contents instead of showing anything.
void HandOverToForm(const QString& name) {
    if (FormFactory make = FormNamed(name))
        plat::HandOver(make);
    else
        BackToTableOfContents();
}

// For example, CurWordNo 5 with VocaEnabled "YES" goes to frmVoca2. CurWordNo 0, or any
// VocaEnabled other than exactly "YES", goes straight to the page.
void ShowVocabularyOrPage() {
    const GrammarModule& m = Module();
    // The vocabulary forms register together (main); a program built without them (a test of
    // the shell alone) passes a record's words over rather than its page.
    if (m.Rec.CurWordNo > 0 && m.VocaEnabled == QLatin1String("YES") &&
        FormNamed(QStringLiteral("frmVoca2")))
        HandOverToForm(QStringLiteral("frmVoca2"));
    else
        ShowPageForm();
}

void LastLessonNotice() {
    plat::MsgBox(QStringLiteral("Grammar의 마지막 레슨입니다."), plat::MsgIcon::Information);
}

void FinalQuizStartNotice() {
    plat::MsgBox(QStringLiteral("다음은 Final Quiz가 진행됩니다."), plat::MsgIcon::Information);
}

void MissingRecordNotice(int recordNo) {
    plat::MsgBox(
        QStringLiteral("다음 레슨(%1번)을 찾을 수 없습니다. 목차로 돌아갑니다.").arg(recordNo),
        plat::MsgIcon::Information);
}

// CurHasWords is derived from wordno and not read from the row: a wordno of 0 or below gives NO.
void SetContextFromPlanRow(const plat::Recordset& row) {
    RecordContext& c = Module().Rec;
    c.CurTopicNo = row.Int16(QStringLiteral("topicno"));
    c.CurPageNo = row.Int16(QStringLiteral("pageno"));
    c.CurTitle =
        RecordTitle(row.Field(QStringLiteral("Title")), row.Field(QStringLiteral("pageno")));
    c.CurGuide = row.Text(QStringLiteral("guide"));
    c.CurWordNo = row.Int16(QStringLiteral("wordno"));
    c.CurKind = PageKindOf(row.Text(QStringLiteral("Type")));
    c.CurUseForm = row.Text(QStringLiteral("useform"));
    c.CurHasWords = c.CurWordNo > 0 ? QStringLiteral("YES") : QStringLiteral("NO");
}

void StartFinalTest(plat::Database& lessonDb) {
    GrammarModule& m = Module();
    // Taken before the first final page overwrites CurRecordNo with its own recordno; SaveScore
    // later files the test's score under this number.
    m.FinalRecordNo = m.Rec.CurRecordNo;
    plat::Recordset rs = OpenFinalPages(lessonDb);
    const int pages = rs.RecordCount();
    // The page scores have room for 20 pages; a test without pages has nothing to show.
    if (pages < 1 || pages > 20)
        plat::Fatal(QStringLiteral("The final test of record %1 has %2 pages (1 to 20 allowed).")
                        .arg(m.FinalRecordNo)
                        .arg(pages),
                    lessonDb.name());
    // ShowFinalQuizPage reaches page N by moving N - 1 rows past the first, so numbering starts at
    // 1 here.
    m.FinalPageCount = std::int16_t(pages);
    m.FinalPageNo = 1;
    rs.MoveFirst();
    SetContextFromFinalPage(rs);
    rs.Close();
}

// The Next step works through one open lesson database: it checks for a last lesson, moves
// CurRecordNo on, reads the plan row and branches into a lesson or a final test.
void OpenNextRecord() {
    GrammarModule& m = Module();
    plat::Database db = plat::Database::Open(LessonDbPath());
    {
        plat::Recordset all =
            db.OpenRecordset(QStringLiteral("Select * From tablework order by recordno"));
        // MoveLast on the ordered result lands on the highest recordno; an empty table reads as 0
        // and leads to the last-lesson notice.
        all.MoveLast();
        const int highest = all.Eof() ? 0 : all.Int16(QStringLiteral("recordno"));
        all.Close();
        // For example, with highest 256 and current 256, 256 < 257, so the learner is told this is
        // the last lesson. A skip entry that lands on a number without a row is caught by the Eof
        // check below.
        if (highest < m.Rec.CurRecordNo + 1) {
            db.Close();
            LastLessonNotice();
            BackToTableOfContents();
            return;
        }
    }
    const std::int16_t next = NextRecordNo(m.Rec.CurRecordNo);
    // CurRecordNo is advanced before the row is checked, so after the missing-record notice the
    // context still holds the new number.
    m.Rec.CurRecordNo = next;
    plat::Recordset row =
        db.OpenRecordset(QStringLiteral("Select * from tablework where recordno=%1").arg(next));
    if (row.Eof()) {
        row.Close();
        db.Close();
        MissingRecordNotice(next);
        BackToTableOfContents();
        return;
    }
    SetContextFromPlanRow(row);
    // Stages 0 to 2 of the new record start as done.
    m.StageDone[0] = m.StageDone[1] = m.StageDone[2] = QStringLiteral("YES");
    row.Close();

    // A lesson or quiz record refills its working tables through the connection already open. A
    // Final record runs BuildFinalQuiz first because StartFinalTest then reads tablework_Final
    // from the same database.
    if (m.Rec.CurKind != QLatin1String("Final")) {
        LoadRecordTables(db);
        db.Close();
        ShowVocabularyOrPage();
        return;
    }
    BuildFinalQuiz(db);
    FinalQuizStartNotice();
    StartFinalTest(db);
    db.Close();
    ShowPageForm();
}

void ShowPageForm() {
    const RecordContext& c = Module().Rec;
    const PagePlan plan = PlanPage(c.CurUseForm, c.CurRecordNo);
    // A name the table does not know would leave only the backdrop: the learner goes back to
    // the table of contents instead.
    if (!plan.known) {
        BackToTableOfContents();
        return;
    }
    if (plan.video) {
        // ShowModal returns only once the introduction closes, so the page is handed over after
        // it. Without a frmVideo_2014 factory, the video is skipped.
        if (FormFactory make = FormNamed(kVideoIntroduction)) plat::ShowModal(make());
    }
    // Video-only records save a score row with 100 and never reach HandOverToForm.
    if (plan.videoOnly) {
        SaveVideoOnlyScore();
        BackToTableOfContents();
        return;
    }
    HandOverToForm(plan.page);
}

void ShowFinalQuizPage() {
    GrammarModule& m = Module();
    // The database is reopened for each page and closed before the page form is shown.
    plat::Database db = plat::Database::Open(LessonDbPath());
    plat::Recordset rs = OpenFinalPages(db);
    rs.MoveFirst();
    // For example, page 3 moves two rows on from the first.
    rs.Move(m.FinalPageNo - 1);
    SetContextFromFinalPage(rs);
    rs.Close();
    db.Close();
    ShowPageForm();
}

void AdvanceFinalTest(std::int16_t pageScore, const std::function<void()>& closingNotice,
                      const std::function<void()>& leavePage) {
    GrammarModule& m = Module();
    // at() throws std::out_of_range for a page number outside 0 to 20 instead of writing past the
    // array.
    m.FinalPageScores.at(std::size_t(m.FinalPageNo)) = pageScore;
    // PageScore holds the running average, so SaveScore after the last page stores the average of
    // all pages. For example, 85 then 80 gives 82.
    m.PageScore = FinalAverage(m.FinalPageScores, m.FinalPageNo);
    m.FinalPageNo = std::int16_t(m.FinalPageNo + 1);
    // For example, in a three-page test FinalPageNo becomes 4 after page 3, and 4 > 3 ends the
    // test.
    if (m.FinalPageNo > m.FinalPageCount) {
        PlaySoundFile(QStringLiteral("contestbegin.wav"), SoundAppAsync);
        if (closingNotice) closingNotice();
        SaveScore();
        // On the last page, leavePage runs after SaveScore. Otherwise it runs before the next page
        // opens, so the finished page's data is closed first.
        if (leavePage) leavePage();
        BackToTableOfContents();
        return;
    }
    if (leavePage) leavePage();
    ShowFinalQuizPage();
}
