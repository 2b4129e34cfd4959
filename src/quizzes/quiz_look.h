#pragma once
// The look of the quiz pages' controls. Places are layout twips unless a name says pixels.

#include "platform/forms.h"

#include <QString>

namespace quizlook {

// A column heading: "Tahoma" 8.25 bold, white on orange, centred, 255 high.
plat::Label* Heading(QWidget* parent, int left, int top, int width, const QString& text);
// A question: "Tahoma" 14.25 on light cyan, centred.
plat::Label* Question(QWidget* parent, const plat::Rect& r);
// A clickable choice: "Tahoma" 14.25, black on light yellow, centred, the hand pointer.
plat::Label* Choice(QWidget* parent, const plat::Rect& r);
// An answered word: "Tahoma" 14.25 on white, centred.
plat::Label* Answered(QWidget* parent, const plat::Rect& r);
// The teacher's answer line: "Tahoma" 14.25, hidden until the frame shows it to a teacher.
plat::Label* TeacherLine(QWidget* parent, const plat::Rect& r);
// A note or instruction line: "Tahoma" 8.25, centred, transparent.
plat::Label* Note(QWidget* parent, const plat::Rect& r, const QString& text);
// A caption under a picture button, 1095 by 255.
plat::Label* ButtonCaption(QWidget* parent, int left, int top, const QString& text);

} // namespace quizlook
