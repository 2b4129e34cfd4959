#pragma once
// Record routing: which record comes after the one just left, which form shows a record, and
// the steps of a final test. Routing, the table of contents and the worksheet screen write
// RecordContext; the pages only read it.
//
// The page forms are one table here, in the order ShowPageForm compares them; each form folder
// registers its factories by name (RegisterForm, shell/form_registry.h), so that the shell
// depends on no form. A name without a factory returns the learner to the table of contents.

#include "platform/db.h"
#include "platform/forms.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

using FormFactory = plat::Form* (*)();

// ---- Pure rules

// The record after `recordNo` on Next: a fixed entry for thirteen records, else the next
// number.
std::int16_t NextRecordNo(std::int16_t recordNo);

// CurKind of a course-plan Type: "Final" and "Lesson" when Type is exactly that, else "Quiz".
QString PageKindOf(const QString& type);

// Title, a blank and pageno; a missing (NULL) Title is left out with its blank.
QString RecordTitle(const plat::Value& title, const plat::Value& pageno);

enum class VideoFirst { Never, Always, OnlyForRecord183 };

struct PageRoute {
    const char* name; // compared with CurUseForm exactly and whole
    VideoFirst video; // the video introduction before the page
    const char* page; // the form shown after it; "frmLesson3" leads to record 21's drill only
};

// What ShowPageForm does for a form name and record.
struct PagePlan {
    bool known = false;     // the name is in the table
    bool video = false;     // frmVideo_2014 first
    bool videoOnly = false; // the record has no page: its score row, then the table of contents
    QString page;           // the page form shown (empty for the video-only steps)
};
PagePlan PlanPage(const QString& useForm, int recordNo);

// The running average of a final test after page `pageNo`: the slots 1..pageNo summed,
// divided by pageNo, rounded half to even; 0 before the first page, and a page past the
// twentieth counts the twenty slots there are.
std::int16_t FinalAverage(const std::array<std::int16_t, 21>& scores, int pageNo);

// ---- Forms by name

// The factory of a form by its name (a page form, "frmVideo_2014", "frmVoca2", "frmVideo",
// "frmWorkSheet", ...), or nullptr while none is registered.
FormFactory FormNamed(const QString& name);

// Tests stand a form in for one that routing names, ahead of the registered one; nullptr
// removes the stand-in.
void StandInForm(const QString& name, FormFactory make);
void ClearStandInForms();

// ---- Routing operations

// Hands over to a form routing names, or back to the table of contents for a name no form has.
void HandOverToForm(const QString& name);
// Shows a fresh table of contents once the current handler has returned.
void BackToTableOfContents();

// Sets CurTopicNo, CurPageNo, CurTitle, CurGuide, CurWordNo, CurKind, CurUseForm and
// CurHasWords from the current row of a tablework result (CurRecordNo is the caller's).
void SetContextFromPlanRow(const plat::Recordset& row);

// Starts a final test on `lessonDb` once tablework_final is built: FinalRecordNo, the page
// count, page 1, and the context of the first page.
void StartFinalTest(plat::Database& lessonDb);

// The Next button's step, once the page has closed its data and unloaded itself.
void OpenNextRecord();
// The first step of a record once its tables are loaded: the word study for a record with
// words, else its page.
void ShowVocabularyOrPage();
// Shows the form CurUseForm names, with the video introduction first where the table says so.
void ShowPageForm();
// Shows page FinalPageNo of the running final test.
void ShowFinalQuizPage();

// The quiz frame's step after a finished final-test page scored `pageScore`. After the last
// page it plays the closing sound, runs `closingNotice`, saves the test's score and returns to
// the table of contents; otherwise it goes on to the next page. `leavePage` closes the page's
// data and unloads it.
void AdvanceFinalTest(std::int16_t pageScore, const std::function<void()>& closingNotice,
                      const std::function<void()>& leavePage);

// The notices.
void LastLessonNotice();
void FinalQuizStartNotice();
void MissingRecordNotice(int recordNo);

// "parlo.mdb" in AppFolder.
QString LessonDbPath();
