#include "demo_media.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "platform/program.h"
#include "shell/frmTable.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>

using harness::Click;
using harness::MoveOver;
using harness::Seen;

namespace {

// A bare form under a given name. StandInForm uses it in place of a real screen, so a test sees
// only that a form with that name was shown.
class StandIn : public plat::Form {
  public:
    explicit StandIn(const QString& name) : plat::Form(name, 1500, 1500) {}
};
// A menu screen over the table of contents that the learner closes at once.
class ClosedAtOnce : public StandIn {
  public:
    using StandIn::StandIn;
    void Load() override {
        // The unload is deferred to a later turn of the event loop, so Load returns and the form
        // counts as shown before it goes. Control then comes back to the table beneath it.
        QTimer::singleShot(0, this, [this] { Unload(); });
    }
};

// The table of contents over a course in a fresh installation, for the learner `student`.
class TableTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeStandard();
        QString error;
        // The table loads its pictures from the program folder, so every test stops here if they
        // cannot be written.
        ASSERT_TRUE(build::WriteTableOfContentsPictures(inst->program(), &error))
            << error.toStdString();
        LogIn(QStringLiteral("s1"));
        QStringList topics;
        // Topics 1 to 24 match the 24 topic labels, so lblTopic[k] selects topic k + 1. For
        // example, t = 3 adds the row (3, '토픽 3').
        for (int t = 1; t <= 24; ++t)
            topics << QStringLiteral("(%1, '토픽 %1')").arg(t);
        Lesson(QStringLiteral("INSERT INTO topic VALUES ") + topics.join(QLatin1Char(',')));
    }
    void TearDown() override {
        ClearStandInForms();
        ProgramTest::TearDown();
    }

    void LogIn(const QString& student) {
        GrammarModule& m = Module();
        // The trailing backslash lets file names be appended directly to AppFolder.
        m.AppFolder = inst->program() + QStringLiteral("\\");
        m.StudentNo = student;
        m.StudentName = QStringLiteral("Test Learner");
        m.ProgramCode = kProgramCode;
        m.StartDate = QDate(2026, 3, 2);
        m.VocaEnabled = QStringLiteral("YES");
    }
    void Lesson(const QString& sql) {
        // Runs the statement against the course database parlo.mdb in the program folder.
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
    }
    // `count` units of a topic, records first, first + 1, ...; pageno from 1.
    void Units(int topic, int first, int count, const QString& type = QStringLiteral("Quiz"),
               const QString& form = QStringLiteral("frmQuiz"), int words = 0) {
        // For example, Units(2, 200, 2) inserts records 200 and 201 of topic 2, with pages 1 and
        // 2, titles 'Unit 200' and 'Unit 201', and Data 'Quiz 1' and 'Quiz 2'.
        QStringList rows;
        for (int i = 0; i < count; ++i)
            rows << QStringLiteral(
                        "(%1, %2, %3, '%4', 'Unit %1', 'Guide %1', %5, '%6', 'Quiz %3', 1)")
                        .arg(first + i)
                        .arg(topic)
                        .arg(i + 1)
                        .arg(type)
                        .arg(words)
                        .arg(form);
        Lesson(
            QStringLiteral("INSERT INTO tablework (recordno, topicno, pageno, Type, Title, guide, "
                           "wordno, useform, Data, quizno) VALUES ") +
            rows.join(QLatin1Char(',')));
    }
    void Score(int rec, int topic, const QString& s4,
               const QString& date = QStringLiteral("2026-02-14"),
               const QString& student = QStringLiteral("s1"),
               const QString& program = QStringLiteral("Parlo1")) {
        // The score file is named from Module().StudentNo, not from `student`. A row for another
        // learner therefore lands in s1's file and differs only in its studentno column. page2
        // repeats the record number and datapage holds the topic.
        inst->Sql(
            inst->suiteMain() + QStringLiteral("/DbScore_") + Module().StudentNo +
                QStringLiteral(".mdb"),
            QStringLiteral(
                "INSERT INTO score (recordno, page2, datapage, s4, vDate, studentno, program) "
                "VALUES (%1, %1, %2, %3, '%4', %5, '%6')")
                .arg(rec)
                .arg(topic)
                .arg(s4, date, plat::Quote(student), program));
    }

    frmTable* Open() {
        // Pump lets the form's timer fire, so its lists are filled before the test looks at them.
        // Open returns null when no table is live.
        plat::HandOverTo<frmTable>();
        harness::Pump(10);
        return Live();
    }
    static frmTable* Live() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmTable*>(w); t && !t->IsUnloaded()) return t;
        return nullptr;
    }

    QString WordBook() {
        plat::Database db =
            plat::Database::Open(inst->program() + QStringLiteral("/testword_im.mdb"));
        plat::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from word_book"));
        QStringList words;
        for (; !rs.Eof(); rs.MoveNext())
            words << rs.Text(QStringLiteral("word"));
        return words.join(QLatin1Char(','));
    }
    static int VisibleRows(const frmTable& t) {
        int n = 0;
        // A row is shown exactly when its title label is visible, so this is the number of units
        // on the current page.
        for (auto* l : t.lblTitle)
            n += l->isVisible() ? 1 : 0;
        return n;
    }
    // The highlight is judged by the text colour in each widget's palette.
    static QColor Ink(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
};

TEST_F(TableTest, OpensOnTheTopicOfTheLearnersHighestRecord) {
    struct Case {
        QString student;
        std::vector<std::tuple<int, int, QString, QString>> rows; // record, topic, student, program
        int topic;
    } cases[] = {
        {"s1", {}, 1},
        {"s1", {{40, 5, "s1", "Parlo1"}, {12, 2, "s1", "Parlo1"}, {3, 1, "s1", "Parlo1"}}, 5},
        // Rows of another learner or another program of the suite do not count.
        {"s1", {{12, 2, "s1", "Parlo1"}, {90, 9, "s2", "Parlo1"}, {95, 7, "s1", "Voca1"}}, 2},
        {"o'neil", {{40, 5, "o'neil", "Parlo1"}}, 5},
    };
    for (const Case& c : cases) {
        // Each case gets its own installation, so score rows from one case never reach the next.
        harness::ResetRun();
        harness::Installation local;
        local.MakeStandard(c.student);
        QString error;
        ASSERT_TRUE(build::WriteTableOfContentsPictures(local.program(), &error));
        auto sql = [&](const QString& file, const QString& q) { local.Sql(file, q); };
        GrammarModule& m = Module();
        m.AppFolder = local.program() + QStringLiteral("\\");
        m.StudentNo = c.student;
        m.ProgramCode = kProgramCode;
        sql(local.program() + QStringLiteral("/parlo.mdb"),
            QStringLiteral(
                "INSERT INTO topic VALUES (1, 'Nouns'), (2, 'Articles'), (5, 'Be verbs'); "
                "INSERT INTO tablework (recordno, topicno, pageno, Type, Title, wordno, "
                "useform, Data) VALUES (1, 1, 1, 'Lesson', 'A', 0, 'frmQuiz', 'L1'), "
                "(12, 2, 1, 'Quiz', 'B', 0, 'frmQuiz', 'Q1'), "
                "(40, 5, 1, 'Quiz', 'C', 0, 'frmQuiz', 'Q1')"));
        // All rows go into the file of the case's learner. They differ only in their studentno and
        // program columns, which the form must filter on.
        for (const auto& [rec, topic, student, program] : c.rows)
            sql(local.suiteMain() + QStringLiteral("/DbScore_") + c.student +
                    QStringLiteral(".mdb"),
                QStringLiteral(
                    "INSERT INTO score (recordno, page2, datapage, s4, vDate, studentno, program) "
                    "VALUES (%1, %1, %2, 100, '2026-02-01', %3, %4)")
                    .arg(rec)
                    .arg(topic)
                    .arg(plat::Quote(student), plat::Quote(program)));
        frmTable* t = Open();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(m.Rec.CurTopicNo, c.topic) << c.student.toStdString();
        // The array is indexed by topic number; only entries 1, 2 and 5 are reached, since the
        // cases open on those topics.
        const QString titles[] = {{}, "Nouns", "Articles", {}, {}, "Be verbs"};
        EXPECT_EQ(t->lblTopic2->Caption(), titles[c.topic]);
        EXPECT_EQ(t->lblCurrentPage->Caption(), QStringLiteral("1"));
        // Each of the three topics has exactly one unit in tablework.
        EXPECT_EQ(VisibleRows(*t), 1);
        plat::UnloadAllForms();
    }
}

TEST_F(TableTest, ClicksBeforeTheListsHaveLoadedAreIgnored) {
    Units(1, 1, 25);
    // Twenty-five units means page 1 would show 20 rows once the lists load.
    plat::HandOverTo<frmTable>();
    frmTable* t = nullptr;
    // Up to the show, short of the loader's first tick.
    for (int i = 0; i < 50 && !t; ++i) {
        // This delivers only posted events and does not run timers. The form can therefore be up
        // while TimerGo has not yet fired.
        QCoreApplication::sendPostedEvents();
        t = Live();
    }
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->TimerGo->Enabled());
    // The clicks on a topic, a row and the down arrow all land before the lists exist. The test
    // expects RunGuarded to return -1 and no end of the program to be seen.
    const int code = plat::RunGuarded([t] {
        for (plat::Label* l : {t->lblTopic[1], t->lblTitle[0]})
            QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QTest::mouseClick(t->picDown, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    });
    EXPECT_EQ(code, -1);
    EXPECT_TRUE(Seen().ends.empty());
    // Once the loader has run, the same form is still up and shows the first 20 units.
    harness::Pump(10);
    EXPECT_EQ(Live(), t);
    EXPECT_EQ(VisibleRows(*t), 20);
}

TEST_F(TableTest, PagesOfTwentyUnits) {
    // Each step: the action, then rows shown, page label, up, down.
    enum Action { Start, Down, Up };
    struct Step {
        Action action;
        int rows;
        const char* page;
        bool up, down;
    };
    struct Case {
        int units;
        std::vector<Step> steps;
    } cases[] = {
        {20, {{Start, 20, "1", false, false}}},
        {21,
         {{Start, 20, "1", false, true}, {Down, 1, "2", true, false}, {Up, 20, "1", false, true}}},
        {45,
         {{Start, 20, "1", false, true},
          {Down, 20, "2", true, true},
          {Down, 5, "3", true, false},
          {Up, 20, "2", true, true},
          {Up, 20, "1", false, true}}},
    };
    int topic = 1;
    for (const Case& c : cases) {
        // Each case uses its own topic number and record block, such as topic 2 with records from
        // 200, so units of earlier cases never share the clicked topic.
        Units(topic, topic * 100, c.units);
        // Resetting the current topic keeps a previous case's topic from deciding where the table
        // opens.
        Module().Rec.CurTopicNo = 0;
        Lesson(QStringLiteral("DELETE FROM topic WHERE topicno = 1"));
        Lesson(QStringLiteral("INSERT INTO topic VALUES (1, 'First')"));
        frmTable* t = Open();
        ASSERT_NE(t, nullptr);
        Click(t->lblTopic[std::size_t(topic - 1)]);
        // `first` tracks the number of the top row on the current page: 1, 21, 41. The record
        // shown beside it is topic * 100 + first - 1. For example, the 45-unit case on page 3 has
        // first = 41 and record 340.
        int first = 1;
        for (const Step& s : c.steps) {
            // The comma operator clicks and moves `first` a page of 20 in one statement.
            if (s.action == Down) Click(t->picDown), first += 20;
            if (s.action == Up) Click(t->picUp), first -= 20;
            EXPECT_EQ(VisibleRows(*t), s.rows) << c.units << " units, page " << s.page;
            EXPECT_EQ(t->lblCurrentPage->Caption(), QLatin1String(s.page));
            EXPECT_EQ(t->picUp->isVisible(), s.up) << c.units << " units, page " << s.page;
            EXPECT_EQ(t->picDown->isVisible(), s.down) << c.units << " units, page " << s.page;
            EXPECT_EQ(t->lblRecordNo[0]->Caption(), QString::number(first));
            EXPECT_EQ(t->lblAutoNo[0]->Caption(), QString::number(topic * 100 + first - 1));
        }
        EXPECT_EQ(t->unitCount, c.units);
        // Another topic starts again on its first page.
        Click(t->lblTopic[23]);
        EXPECT_EQ(t->lblCurrentPage->Caption(), QStringLiteral("1"));
        EXPECT_EQ(VisibleRows(*t), 0);
        EXPECT_FALSE(t->picUp->isVisible());
        EXPECT_FALSE(t->picDown->isVisible());
        EXPECT_EQ(t->lblTopic2->Caption(), QStringLiteral("토픽 24"));
        plat::UnloadAllForms();
        ++topic;
    }
}

TEST_F(TableTest, UnitRowsShowTheLearnersDateScoreAndBadge) {
    // The rows cover a Korean title, a NULL title, a NULL type and a Final type. This shows how
    // the title label is composed from the title, the page number and the type.
    Lesson(QStringLiteral("INSERT INTO tablework (recordno, topicno, pageno, Type, Title, wordno, "
                          "useform, Data) VALUES "
                          "(1, 1, 1, 'Lesson', '명사의 복수형', 0, 'frmLesson', 'Lesson 1'), "
                          "(2, 1, 2, 'Quiz', 'Plurals', 0, 'frmQuiz', 'Quiz 1'), "
                          "(3, 1, 3, 'Quiz', NULL, 0, 'frmQuiz', 'Quiz 2'), "
                          "(4, 1, 4, NULL, 'No type', 0, 'frmQuiz', 'Quiz 3'), "
                          "(14, 1, 5, 'Final', 'Final test', 0, 'frmQuiz', 'Final')"));
    // A score of 0 still shows its date and score, but it earns no badge.
    Score(2, 1, QStringLiteral("0"), QStringLiteral("2026-02-14"));
    Score(3, 1, QStringLiteral("100"), QStringLiteral("2026-02-15"));
    Score(14, 1, QStringLiteral("75"), QStringLiteral("2026-02-16"));
    // The badge is the form's own: no picture file is needed for it.
    QFile::remove(inst->program() + QStringLiteral("/interface/badge100.jpg"));
    frmTable* t = Open();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Seen().ends.empty());
    // Row 3 scored 100 and carries the badge picture, even though the file was removed.
    EXPECT_TRUE(t->picScore[2]->HasPicture());
    // Dates are expected in the system locale's short format, so the test holds on any machine
    // locale.
    const QLocale loc = QLocale::system();
    struct Row {
        QString number, title, lesson, date, score;
        bool badge;
    } rows[] = {
        {"1", "명사의 복수형 1 Lesson", "Lesson 1", "", "", false},
        {"2", "Plurals 2 Quiz", "Quiz 1", loc.toString(QDate(2026, 2, 14), QLocale::ShortFormat),
         "0", false},
        {"3", "3 Quiz", "Quiz 2", loc.toString(QDate(2026, 2, 15), QLocale::ShortFormat), "100",
         true},
        {"4", "No type 4", "Quiz 3", "", "", false},
        {"5", "Final test 5 Final", "Final", loc.toString(QDate(2026, 2, 16), QLocale::ShortFormat),
         "75", false},
    };
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const Row& w = rows[r];
        EXPECT_EQ(t->lblRecordNo[r]->Caption(), w.number);
        EXPECT_EQ(t->lblTitle[r]->Caption(), w.title);
        EXPECT_EQ(t->lblLesson[r]->Caption(), w.lesson);
        EXPECT_EQ(t->lblDate[r]->Caption(), w.date) << r;
        EXPECT_EQ(t->lblScore[r]->Caption(), w.score) << r;
        EXPECT_EQ(t->lblDate[r]->isVisible(), !w.date.isEmpty()) << r;
        EXPECT_EQ(t->lblScore[r]->isVisible(), !w.score.isEmpty()) << r;
        EXPECT_EQ(t->picScore[r]->isVisible(), w.badge) << r;
    }
    // Only five units exist, so the sixth row stays hidden.
    EXPECT_FALSE(t->lblTitle[5]->isVisible());
    // The record column holds data for routing and is never shown.
    EXPECT_FALSE(t->lblAutoNo[0]->isVisible());
}

TEST_F(TableTest, OneThingIsLitUntilThePointerCrossesTheBareForm) {
    Units(1, 1, 3);
    frmTable* t = Open();
    ASSERT_NE(t, nullptr);
    const QColor red(Qt::red), black(Qt::black);

    // The first move over the bare form changes nothing that shows.
    MoveOver(t);
    EXPECT_EQ(Ink(t->lblTitle[0]), black);

    // Lighting a row colours its title, number and lesson labels together.
    MoveOver(t->lblTitle[0]);
    EXPECT_EQ(Ink(t->lblTitle[0]), red);
    EXPECT_EQ(Ink(t->lblRecordNo[0]), red);
    EXPECT_EQ(Ink(t->lblLesson[0]), red);
    // Row to row without crossing the form: as it was.
    MoveOver(t->lblRecordNo[1]);
    MoveOver(t->lblTopic[4]);
    MoveOver(t->picDown);
    EXPECT_EQ(Ink(t->lblTitle[0]), red);
    EXPECT_EQ(Ink(t->lblTitle[1]), black);
    EXPECT_EQ(Ink(t->lblTopic[4]), black);
    EXPECT_TRUE(Seen().sounds.empty());

    // Over the form: all black again, and the next row lights.
    MoveOver(t);
    EXPECT_EQ(Ink(t->lblTitle[0]), black);
    MoveOver(t->lblRecordNo[1]);
    EXPECT_EQ(Ink(t->lblTitle[1]), red);
    EXPECT_EQ(Ink(t->lblTitle[0]), black);

    MoveOver(t);
    MoveOver(t->lblTopic[4]);
    EXPECT_EQ(Ink(t->lblTopic[4]), red);
    EXPECT_TRUE(Seen().sounds.empty());

    // A button lights with its sound; the form restores every normal picture.
    struct Button {
        plat::PictureBox* box;
        const char* name;
    } buttons[] = {{t->picVideo, "video"},
                   {t->picRepeat, "worksheet"},
                   {t->picExit, "exit"},
                   {t->picUp, "up"},
                   {t->picDown, "down"}};
    // Each pass starts from the bare form, so exactly one button can light and one sound can play.
    for (const Button& b : buttons) {
        Seen().sounds.clear();
        MoveOver(t);
        EXPECT_EQ(Ink(t->lblTopic[4]), black);
        MoveOver(b.box);
        // A lit button shows the picture whose name ends in 2.jpg; the normal picture ends in
        // 1.jpg.
        EXPECT_TRUE(b.box->PictureName().endsWith(QLatin1String(b.name) + QStringLiteral("2.jpg")));
        ASSERT_EQ(Seen().sounds.size(), 1u);
        EXPECT_TRUE(Seen().sounds[0].path.endsWith(QStringLiteral("touchit.wav")));
        EXPECT_FALSE(Seen().sounds[0].wait);
        // The pointer goes on to a different button without crossing the form. The sound count
        // stays at one, which shows no second button lit.
        MoveOver(t->picExit == b.box ? t->picVideo : t->picExit);
        EXPECT_EQ(Seen().sounds.size(), 1u);
        MoveOver(t);
        EXPECT_TRUE(b.box->PictureName().endsWith(QLatin1String(b.name) + QStringLiteral("1.jpg")));
    }
}

TEST_F(TableTest, EachButtonTakesTheSizeOfThePictureItShows) {
    struct Button {
        // Member pointers let the list be built before the form exists and then be applied to the
        // live form.
        plat::PictureBox* frmTable::*box;
        const char* name;
    } buttons[] = {{&frmTable::picVideo, "video"},
                   {&frmTable::picRepeat, "worksheet"},
                   {&frmTable::picExit, "exit"},
                   {&frmTable::picUp, "up"},
                   {&frmTable::picDown, "down"}};
    // Pictures larger than the layout places, the lit one larger still.
    const QSize normal(140, 44), lit(152, 50);
    for (const Button& b : buttons) {
        const QString stem = inst->program() + QStringLiteral("/button/") + QLatin1String(b.name);
        // The pictures are written before Open, so the form loads these sizes.
        inst->WritePicture(stem + QStringLiteral("1.jpg"), normal);
        inst->WritePicture(stem + QStringLiteral("2.jpg"), lit);
    }
    Units(1, 1, 45);
    frmTable* t = Open();
    ASSERT_NE(t, nullptr);
    Click(t->picDown); // picUp shows from page 2 on
    for (const Button& b : buttons) {
        plat::PictureBox* box = t->*b.box;
        EXPECT_EQ(box->size(), normal) << b.name;
        MoveOver(t);
        MoveOver(box);
        // Lighting swaps in the larger picture, and the box resizes to fit it.
        EXPECT_EQ(box->size(), lit) << b.name;
        MoveOver(t);
        EXPECT_EQ(box->size(), normal) << b.name;
    }
}

TEST_F(TableTest, AClickedRowStartsItsUnit) {
    StandInForm(QStringLiteral("frmVoca2"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmVoca2"))); });
    StandInForm(QStringLiteral("frmQuiz"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz"))); });
    StandInForm(QStringLiteral("frmQuiz8"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz8"))); });
    // Record 30 has words and a guide. Record 31 has a lower-case type and a NULL title. Record 32
    // has a lower-case 'final'. Record 33 is the Final with quizno 0. Words are listed in newword
    // for records 30 and 31 only.
    Lesson(QStringLiteral(
        "INSERT INTO tablework (recordno, topicno, pageno, Type, Title, guide, wordno, useform, "
        "Data, quizno) VALUES "
        "(30, 3, 1, 'Quiz', 'Pronouns', 'Pick one', 10, 'frmQuiz', 'Quiz 1', 1), "
        "(31, 3, 2, 'quiz', NULL, 'Type it', 0, 'frmQuiz', 'Quiz 2', 1), "
        "(32, 3, 3, 'final', 'Lower final', '', 0, 'frmQuiz', 'Quiz 3', 1), "
        "(33, 3, 4, 'Final', 'Final test', '', 4, 'frmQuiz', 'Final', 0); "
        "INSERT INTO newword VALUES (30, 'he', '그', 'he'), (31, 'she', '그녀', 'she')"));
    // A score on record 30 makes topic 3 the opening topic, so every case opens on these four
    // rows.
    Score(30, 3, QStringLiteral("100"));
    GrammarModule& m = Module();

    struct Case {
        int row;
        QString voca;
        QStringList shown;
        int record, page, words;
        QString title, kind, hasWords, useForm, wordBook;
    } cases[] = {
        {0, "YES", {"frmVoca2"}, 30, 1, 10, "Pronouns 1", "Quiz", "YES", "frmQuiz", "he"},
        {0, "NO", {"frmQuiz"}, 30, 1, 10, "Pronouns 1", "Quiz", "YES", "frmQuiz", "he"},
        {1, "YES", {"frmQuiz"}, 31, 2, 0, "2", "Quiz", "NO", "frmQuiz", "she"},
        {2, "YES", {"frmQuiz"}, 32, 3, 0, "Lower final 3", "Quiz", "NO", "frmQuiz", ""},
        // A final test: the first page's context, no message, and no refill of the words.
        {3, "YES", {"frmQuiz"}, 30, 4, 4, "Pronouns 1", "Final", "NO", "frmQuiz", ""},
    };
    for (const Case& c : cases) {
        m.VocaEnabled = c.voca;
        // StageDone starts as all YES in every case, so the expected NO values show that starting
        // a unit resets it.
        m.StageDone = {"YES", "YES", "YES", "YES"};
        frmTable* t = Open();
        ASSERT_NE(t, nullptr);
        Seen().forms.clear();
        // Starting a unit unloads the table, so no live table is left.
        Click(t->lblTitle[std::size_t(c.row)]);
        EXPECT_EQ(Live(), nullptr);
        EXPECT_EQ(WordBook(), c.wordBook) << c.row;
        EXPECT_EQ(harness::FormsShown(), c.shown) << c.row;
        EXPECT_EQ(m.Rec.CurRecordNo, c.record) << c.row;
        EXPECT_EQ(m.Rec.CurTopicNo, 3);
        EXPECT_EQ(m.Rec.CurPageNo, c.page);
        EXPECT_EQ(m.Rec.CurWordNo, c.words);
        EXPECT_EQ(m.Rec.CurTitle, c.title);
        EXPECT_EQ(m.Rec.CurKind, c.kind);
        EXPECT_EQ(m.Rec.CurHasWords, c.hasWords);
        EXPECT_EQ(m.Rec.CurUseForm, c.useForm);
        EXPECT_EQ(m.StageDone, (std::array<QString, 4>{"NO", "NO", "NO", "NO"}));
        plat::UnloadAllForms();
    }
    EXPECT_TRUE(Seen().boxes.empty());
    // These final-test values and the guide are left by the last case, the Final row. Its guide is
    // page 1's "Pick one", not its own empty one.
    EXPECT_EQ(m.FinalRecordNo, 33);
    EXPECT_EQ(m.FinalPageCount, 2);
    EXPECT_EQ(m.FinalPageNo, 1);
    EXPECT_EQ(m.Rec.CurGuide, QStringLiteral("Pick one"));
}

TEST_F(TableTest, ARowWhoseRecordTheListDoesNotHoldLeavesTheLearnerOnTheTable) {
    StandInForm(QStringLiteral("frmQuiz"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz"))); });
    Units(1, 1, 3);
    GrammarModule& m = Module();
    m.Rec.CurTitle = QStringLiteral("before");
    m.StageDone = {"YES", "YES", "YES", "YES"};
    frmTable* t = Open();
    ASSERT_NE(t, nullptr);
    Seen().forms.clear();
    // The list's last row is current after filling; a number it does not hold must not
    // borrow that row's context.
    t->lblAutoNo[0]->SetCaption(QStringLiteral("999"));
    Click(t->lblTitle[0]);
    EXPECT_EQ(Live(), t);
    EXPECT_TRUE(Seen().forms.empty());
    EXPECT_TRUE(Seen().ends.empty());
    EXPECT_TRUE(Seen().boxes.empty());
    EXPECT_EQ(m.Rec.CurTitle, QStringLiteral("before"));
    EXPECT_EQ(m.StageDone, (std::array<QString, 4>{"YES", "YES", "YES", "YES"}));
    // The table still starts the units it lists.
    Click(t->lblTitle[1]);
    EXPECT_EQ(harness::FormsShown(), QStringList{"frmQuiz"});
    EXPECT_EQ(m.Rec.CurRecordNo, 2);
}

TEST_F(TableTest, InputBeforeTheListsHaveLoadedIsDropped) {
    // The table of contents is up right after a page hands over to it, but its lists load on
    // the first tick of its timer; a click that comes first must not reach them.
    StandInForm(QStringLiteral("frmQuiz"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz"))); });
    Units(1, 1, 3);
    // Topic 3 gets records 10 and 11, so a topic change after loading is visible in CurTopicNo.
    Units(3, 10, 2);
    GrammarModule& m = Module();
    struct Case {
        const char* what;
        std::function<void(frmTable&)> input;
        std::function<bool()> tookEffect; // once the table has loaded
    } cases[] = {
        {"a double click on a topic label",
         [](frmTable& t) { harness::DoubleClickNow(t.lblTopic[2]); },
         [&] { return m.Rec.CurTopicNo == 3; }},
        {"a click on a unit row", [](frmTable& t) { harness::ClickNow(t.lblTitle[0]); },
         [] { return harness::FormsShown() == QStringList{"frmTable", "frmQuiz"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seen().forms.clear();
        plat::HandOverTo<frmTable>();
        // This shows the table at once, without letting TimerGo fire, so the input below comes
        // before any list is filled.
        harness::HandOverNow();
        frmTable* t = Live();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->TimerGo->Enabled());
        c.input(*t);
        // Pumping lets the loader run. The early input must have left no end, message or topic
        // change behind.
        harness::Pump(20);
        EXPECT_TRUE(Seen().ends.empty());
        EXPECT_TRUE(Seen().boxes.empty());
        ASSERT_EQ(Live(), t);
        EXPECT_EQ(m.Rec.CurTopicNo, 1);
        EXPECT_EQ(t->lblTopic2->Caption(), QStringLiteral("토픽 1"));
        // Loaded, the table takes the same input.
        c.input(*t);
        harness::Pump(5);
        EXPECT_TRUE(c.tookEffect());
        plat::UnloadAllForms();
    }
}

TEST_F(TableTest, MenuScreensOpenOverTheTableAndExitEndsTheProgram) {
    // Twenty-five units put five rows on page 2. Those five rows let the test check that the page
    // survives the menu screens.
    Units(1, 1, 25);
    frmTable* t = Open();
    ASSERT_NE(t, nullptr);
    Click(t->picDown);
    StandInForm(QStringLiteral("frmVideo"), [] {
        return static_cast<plat::Form*>(new ClosedAtOnce(QStringLiteral("frmVideo")));
    });
    StandInForm(QStringLiteral("frmWorkSheet"), [] {
        return static_cast<plat::Form*>(new ClosedAtOnce(QStringLiteral("frmWorkSheet")));
    });
    // Both menu screens close as soon as they load, so each click returns to the same table, still
    // on page 2.
    Click(t->picVideo);
    Click(t->picRepeat);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmTable", "frmVideo", "frmWorkSheet"}));
    ASSERT_EQ(Live(), t);
    EXPECT_EQ(t->lblCurrentPage->Caption(), QStringLiteral("2"));
    EXPECT_EQ(VisibleRows(*t), 5);

    GrammarModule& m = Module();
    // The dictionary recordsets are opened here only to check that exit closes them.
    m.DictionaryDb = plat::Database::Open(inst->suiteMain() + QStringLiteral("/dicword.mdb"));
    m.AllWordRs = m.DictionaryDb.OpenRecordset(QStringLiteral("Select * from allword"));
    m.DicWordRs = m.DictionaryDb.OpenRecordset(QStringLiteral("Select * from dicword"));
    Click(t->picExit);
    // Exit ends the program with code 0 and closes both recordsets and the database first.
    EXPECT_EQ(Seen().ends, std::vector<int>{0});
    EXPECT_FALSE(m.AllWordRs.isOpen());
    EXPECT_FALSE(m.DicWordRs.isOpen());
    EXPECT_FALSE(m.DictionaryDb.isOpen());
    EXPECT_TRUE(Seen().boxes.empty());
}

} // namespace
