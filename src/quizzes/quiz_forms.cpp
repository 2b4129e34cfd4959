/*
 * Registers a factory for each quiz form under its form name, so that routing can create a page by
 * name. Each factory returns a newly built page as a plat::Form pointer.
 */
#include "quizzes/quiz_forms.h"

#include "quizzes/frmQuiz.h"
#include "quizzes/frmQuiz10.h"
#include "quizzes/frmQuiz2.h"
#include "quizzes/frmQuiz3.h"
#include "quizzes/frmQuiz4.h"
#include "quizzes/frmQuiz5.h"
#include "quizzes/frmQuiz6.h"
#include "quizzes/frmQuiz7.h"
#include "quizzes/frmQuiz8.h"
#include "quizzes/frmQuiz9.h"
#include "quizzes/matching_quiz.h"
#include "shell/form_registry.h"

namespace {
// Register<F> covers every page built by a default constructor. The matching pages need a settings
// argument, so they get lambdas of their own below.
template <class F> void Register(const char* name) {
    RegisterForm(QLatin1String(name), [] { return static_cast<plat::Form*>(new F()); });
}
} // namespace

void RegisterQuizForms() {
    Register<frmQuiz8>("frmQuiz8");
    Register<frmQuiz7>("frmQuiz7");
    Register<frmQuiz5>("frmQuiz5");
    Register<frmQuiz3>("frmQuiz3");
    Register<frmQuiz>("frmQuiz");
    // The two matching pages are one page with two settings.
    RegisterForm(QStringLiteral("frmQuiz11"), [] {
        return static_cast<plat::Form*>(new MatchingQuiz(MatchingSettings::Quiz11()));
    });
    RegisterForm(QStringLiteral("frmQuiz12"), [] {
        return static_cast<plat::Form*>(new MatchingQuiz(MatchingSettings::Quiz12()));
    });
    Register<frmQuiz9>("frmQuiz9");
    Register<frmQuiz2>("frmQuiz2");
    Register<frmQuiz6>("frmQuiz6");
    Register<frmQuiz4>("frmQuiz4");
    Register<frmQuiz10>("frmQuiz10");
}
