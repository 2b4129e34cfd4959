#pragma once
// The look of the typed-answer pages' own controls. Places are layout twips.

#include "platform/forms.h"

namespace typedlook {

// An answer box: "Tahoma" 14.25, centred.
plat::TextBox* AnswerBox(QWidget* parent, const plat::Rect& r);
// The Korean line under a question: "맑은 고딕" 12 bold, centred, empty.
plat::Label* KoreanLine(QWidget* parent, const plat::Rect& r);
// A word chip of a sentence: "Tahoma" 9.75 bold on light cyan, centred, the hand pointer.
plat::Label* WordChip(QWidget* parent, const plat::Rect& r);
// Sets a chip's word, in a smaller type where a long word would not fit its width.
void SetChipWord(plat::Label* chip, const QString& word);

} // namespace typedlook
