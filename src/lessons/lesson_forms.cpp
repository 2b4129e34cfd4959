/*
 * Installs, under each lesson form's own class name, a factory that builds that form, so that
 * routing given only a name can create a fresh instance of the matching lesson page.
 */
#include "lessons/lesson_forms.h"

#include "lessons/frmLesson.h"
#include "lessons/frmLesson10.h"
#include "lessons/frmLesson11.h"
#include "lessons/frmLesson17.h"
#include "lessons/frmLesson18.h"
#include "lessons/frmLesson18_2.h"
#include "lessons/frmLesson2.h"
#include "lessons/frmLesson24.h"
#include "lessons/frmLesson2_2.h"
#include "lessons/frmLesson3.h"
#include "lessons/frmLesson3_2.h"
#include "lessons/frmLesson4.h"
#include "lessons/frmLesson7.h"
#include "lessons/frmLesson8.h"
#include "lessons/frmLesson9.h"
#include "shell/form_registry.h"

namespace {
// The name is the registry key; each call of the stored factory makes a new F and returns it as a
// plain plat::Form, so F must derive from plat::Form and be default-constructible.
template <class F> void Register(const char* name) {
    RegisterForm(QLatin1String(name), [] { return static_cast<plat::Form*>(new F()); });
}
} // namespace

void RegisterLessonForms() {
    Register<frmLesson7>("frmLesson7");
    Register<frmLesson>("frmLesson");
    Register<frmLesson4>("frmLesson4");
    Register<frmLesson24>("frmLesson24");
    Register<frmLesson17>("frmLesson17");
    Register<frmLesson18>("frmLesson18");
    Register<frmLesson18_2>("frmLesson18_2");
    Register<frmLesson11>("frmLesson11");
    Register<frmLesson10>("frmLesson10");
    Register<frmLesson9>("frmLesson9");
    Register<frmLesson8>("frmLesson8");
    Register<frmLesson2>("frmLesson2");
    Register<frmLesson2_2>("frmLesson2_2");
    Register<frmLesson3_2>("frmLesson3_2");
    Register<frmLesson3>("frmLesson3");
}
