// The course walk: a scripted learner starts every record of the demo course from the table of
// contents, in course order, and studies it through the real forms as a learner does (clicks
// on the controls, keys typed into the boxes). The right answers come from the demo databases,
// the way a teacher's answer key would give them; once per page form the learner answers
// wrongly first and retries. After each record the walk reads the learner's score row and
// follows Next to the record it leads to.
//
// Records whose page form is not built are passed over and listed at the end of the run.

#include "all_forms.h"
#include "course_fixture.h"
#include "course_learner.h"
#include "harness/harness.h"
#include "platform/program.h"
#include "shell/frmTable.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/startup.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

using harness::Click;
using harness::Seen;

namespace {

class CourseWalk : public course::DemoCourseTest {
protected:
    void SetUp() override {
        DemoCourseTest::SetUp();
        RegisterAllForms();
    }
    void TearDown() override {
        plat::UnloadAllForms();
        harness::Pump(5);
        DemoCourseTest::TearDown();
    }
};

// The course plan in course order: topics in order, each topic's records by pageno.
std::vector<walk::PlanRow> CoursePlan() {
    std::vector<walk::PlanRow> plan;
    plat::Database db = plat::Database::Open(walk::ProgramFile("parlo.mdb"));
    plat::Recordset rs =
        db.OpenRecordset(QStringLiteral("Select * from tablework order by recordno"));
    for (; !rs.Eof(); rs.MoveNext())
        plan.push_back({rs.Int16(QStringLiteral("recordno")), rs.Int16(QStringLiteral("topicno")),
                        rs.Int16(QStringLiteral("pageno")), rs.Int16(QStringLiteral("wordno")),
                        PageKindOf(rs.Text(QStringLiteral("Type"))),
                        rs.Text(QStringLiteral("useform"))});
    rs.Close();
    db.Close();
    std::stable_sort(plan.begin(), plan.end(), [](const walk::PlanRow& a, const walk::PlanRow& b) {
        return std::pair(a.topic, a.page) < std::pair(b.topic, b.page);
    });
    return plan;
}

TEST_F(CourseWalk, EveryRecordFromTheTableOfContents) {
#ifdef PARLINO_SANITIZE
    GTEST_SKIP() << "the walk takes minutes under the sanitizers; the soak covers them";
#endif
    const std::vector<walk::PlanRow> plan = CoursePlan();
    ASSERT_GT(plan.size(), 200u);
    walk::Learner learner(plan);
    ASSERT_TRUE(learner.StartProgram());
    for (const walk::PlanRow& row : plan) {
        learner.Walk(row);
        if (::testing::Test::HasFatalFailure()) break;
    }
    learner.Finish();

    std::printf("course walk: %d records walked, %d passed over\n", learner.walked,
                int(learner.passedOver.size()));
    for (const QString& why : learner.passedOver)
        std::printf("  passed over: %s\n", qPrintable(why));
    // Every form on the page table that is built got its wrong-first retry.
    for (const QString& form : learner.formsWithoutRetry())
        ADD_FAILURE() << form.toStdString() << ": no record gave it a wrong answer and a retry";
}

} // namespace
