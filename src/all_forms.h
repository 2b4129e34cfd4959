#pragma once
// Every form that routing reaches by name, registered once by the program and by the tests that
// run the whole course.

#include "lessons/lesson_forms.h"
#include "quizzes/quiz_forms.h"
#include "shell/video_forms.h"
#include "vocabulary/vocabulary_forms.h"
#include "worksheet/worksheet_forms.h"

inline void RegisterAllForms() {
    RegisterLessonForms();
    RegisterQuizForms();
    RegisterVideoForms();
    RegisterVocabularyForms();
    RegisterWorksheetForms();
}
