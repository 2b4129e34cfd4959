#include "platform/application.h"
#include "platform/program.h"
#include "platform/services.h"
#include "lessons/lesson_forms.h"
#include "quizzes/quiz_forms.h"
#include "shell/startup.h"
#include "shell/video_forms.h"
#include "vocabulary/vocabulary_forms.h"
#include "worksheet/worksheet_forms.h"

int main(int argc, char** argv) {
    // Qt 6.4's ffmpeg media backend crashes with an audio output and no sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    plat::Application app(argc, argv);
    plat::Install(plat::RealServices());
    RegisterLessonForms();
    RegisterQuizForms();
    RegisterVideoForms();
    RegisterVocabularyForms();
    RegisterWorksheetForms();
    const int ended = plat::RunGuarded([] { Main(); });
    if (ended >= 0) return ended;
    return app.exec();
}
