/*
 * Builds eighteen one-letter boxes on the parent and routes each box's change and key events to
 * the owner's callbacks, all gated by Listening. shown_ keeps each box's shown state apart from
 * the widget, and Joined() and State() read that state.
 */
#include "vocabulary/letter_box_row.h"

LetterBoxRow::LetterBoxRow(QWidget* parent, int left, int top, int height) {
    for (int i = 0; i < voca::kLetterBoxes; ++i) {
        auto* box = new plat::TextBox(parent, {left + 24 * i, top, 25, height});
        box->setMaxLength(1);
        box->SetAlign(plat::Align::Center);
        plat::SetFont(box, QStringLiteral("Tahoma"), 12, true);
        // Only a change that leaves a character is reported, so emptying a box never calls Typed.
        box->Change = [this, i] {
            if (Listens() && !Box(i)->Text().isEmpty() && Typed) Typed(i);
        };
        box->KeyDown = [this, i](int& code, int) { Key(i, code); };
        boxes_[std::size_t(i)] = box;
        shown_[std::size_t(i)] = true;
    }
}

void LetterBoxRow::Key(int i, int code) {
    if (!Listens()) return;
    // In box 0, Left and Backspace do nothing.
    if ((code == plat::key::Left || code == plat::key::Back) && i > 0) {
        Focus(i - 1, true);
    } else if (code == plat::key::Return && Enter) {
        Enter(i);
    }
}

void LetterBoxRow::SetShown(int i, bool on) {
    shown_[std::size_t(i)] = on;
    Box(i)->setVisible(on);
}

void LetterBoxRow::ShowFirst(int n) {
    for (int i = 0; i < voca::kLetterBoxes; ++i)
        SetShown(i, i < n);
}

void LetterBoxRow::EmptyAll() {
    for (int i = 0; i < voca::kLetterBoxes; ++i)
        Empty(i);
}

// Hidden boxes are skipped, and empty shown boxes add nothing.
QString LetterBoxRow::Joined() const {
    QString out;
    for (int i = 0; i < voca::kLetterBoxes; ++i)
        if (Shown(i)) out += Box(i)->Text();
    return out;
}

void LetterBoxRow::Focus(int i, bool selectLetter) {
    plat::TextBox* box = Box(i);
    box->SetFocus();
    if (selectLetter)
        box->setSelection(0, 1);
}

voca::PracticeRow LetterBoxRow::State() const {
    voca::PracticeRow row;
    for (int i = 0; i < voca::kLetterBoxes; ++i)
        row[std::size_t(i)] = {Shown(i), Box(i)->Locked(), Box(i)->Text().isEmpty()};
    return row;
}
