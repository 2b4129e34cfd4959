#pragma once
// The look of the drill pages' controls: the explanation, the heading and instruction, the
// rule lines, the word labels and answer boxes, and the captions under the buttons. Places
// are layout twips.

#include "pages/page_form.h"
#include "platform/forms.h"

#include <QString>

namespace drilllook {

// The explanation: multi-line, no border, "맑은 고딕" 12 pt.
plat::MemoBox* Story(QWidget* parent, const plat::Rect& r, bool scrollBar);
// The heading, RGB(192,64,0) "맑은 고딕" 12 pt bold, sized to its text.
plat::Label* Heading(QWidget* parent, int left, int top, const QString& text);
// The instruction line, "Tahoma" 8.25 pt, sized to its text.
plat::Label* Instruction(QWidget* parent, int left, int top, const QString& text);
// A rule line, 255 twips high, on RGB(255,255,192).
plat::Label* RuleLine(QWidget* parent, int left, int top, int width);
// A base word, 300 high (1200 wide unless given), white, "Tahoma" 9.75 pt bold, centred.
plat::Label* WordLabel(QWidget* parent, int left, int top, int width = 1200);
// An answer box, 300 high (1200 wide unless given), RGB(192,255,255), "Tahoma" 9.75 pt bold,
// centred, no border.
plat::TextBox* AnswerBox(QWidget* parent, int left, int top, int width = 1200);
// The answer boxes of the recall and once-each pages: wider than the usual 1200 twips (and
// still 120 apart at 1440 spacing), so that words such as "sometimes" and "happiness" fit in
// the bold face that stands in for Tahoma.
constexpr int kWideBox = 1320;

// A rule line and an answer box without a layout text, for the pages whose record fills what
// it has and leaves the rest blank. The box is white unless given another ground.
plat::Label* BlankRuleLine(QWidget* parent, int left, int top, int width = 5580);
plat::TextBox* BlankBox(QWidget* parent, int left, int top, int width = 1200,
                        const QColor& back = Qt::white);
// A caption under a picture button, 1095 by 255, "Tahoma" 8.25 pt, centred.
plat::Label* ButtonCaption(QWidget* parent, int left, int top, const QString& text);

// The right-hand column most drill pages share: Answer, then Next, then Pre. Begin keeps its
// layout place unless the page moves it too.
void StandardButtonColumn(PageSettings& p);

} // namespace drilllook
