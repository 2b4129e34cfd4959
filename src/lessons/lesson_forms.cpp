#include "lessons/lesson_forms.h"

#include "lessons/frmLesson.h"
#include "lessons/frmLesson7.h"
#include "shell/form_registry.h"

void RegisterLessonForms() {
    RegisterForm(QStringLiteral("frmLesson7"),
                 [] { return static_cast<plat::Form*>(new frmLesson7()); });
    RegisterForm(QStringLiteral("frmLesson"),
                 [] { return static_cast<plat::Form*>(new frmLesson()); });
}
