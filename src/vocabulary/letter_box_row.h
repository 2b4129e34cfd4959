#pragma once
// One row of one-letter boxes, as the letter practice and the spelling quiz lay them out:
// eighteen boxes 24 pixels apart, one character each, centred "Tahoma" 12 bold. Left arrow and
// Backspace step back one box (selecting its character, also on a locked box); the row tells
// its owner about typed letters and Enter. The owner decides when the row listens: while
// Listening() is false every key and change is ignored, so that the owner can fill, empty,
// lock and hide boxes without its writes being taken as typing.

#include "platform/forms.h"
#include "vocabulary/vocabulary_rules.h"

#include <QString>

#include <array>
#include <functional>

class LetterBoxRow {
  public:
    // Box i at (left + 24 i, top), width 25, the given height, on `parent`.
    LetterBoxRow(QWidget* parent, int left, int top, int height);

    plat::TextBox* Box(int i) const { return boxes_[std::size_t(i)]; }
    bool Shown(int i) const { return shown_[std::size_t(i)]; }
    void SetShown(int i, bool on);
    // Boxes 0..n-1 shown, the rest hidden.
    void ShowFirst(int n);
    void Empty(int i) { Box(i)->SetText(QString()); }
    void EmptyAll();
    // The texts of the shown boxes joined in box order.
    QString Joined() const;
    // The focus into box i; with `selectLetter` its character is selected, so that the next
    // key replaces it.
    void Focus(int i, bool selectLetter = false);
    // The row's boxes as the row rules see them.
    voca::PracticeRow State() const;

    std::function<bool()> Listening;
    // Box i received a character (a change to an empty box is never reported).
    std::function<void(int i)> Typed;
    // Enter pressed in box i.
    std::function<void(int i)> Enter;

  private:
    bool Listens() const { return Listening && Listening(); }
    void Key(int i, int code);

    std::array<plat::TextBox*, voca::kLetterBoxes> boxes_{};
    std::array<bool, voca::kLetterBoxes> shown_{};
};
