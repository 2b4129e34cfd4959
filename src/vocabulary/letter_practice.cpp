/*
 * Builds the practice panel with five LetterBoxRows. Rows 3 and 4 are routed to AdvanceGapRow and
 * the others to CheckTypedLetter, and each row listens only while its rowActive flag is "YES". The
 * path runs StartPractice, rows 1 and 2, MakeVowel, MakeCon, BuildConsonantRow, MakeAll, MakeAll2
 * and CheckRecalledWord, which hands over to nextStudyWord. A wrong row is emptied and the same
 * row is built again.
 */
#include "vocabulary/letter_practice.h"

#include "platform/services.h"

namespace {
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
const QString kHarwood = QStringLiteral("Harwood English");

// Box tops of rows 1 to 5 inside the panel; box i stands at 48 + 24 i.
constexpr int kRowTop[LetterPractice::kRows] = {16, 56, 96, 136, 176};
} // namespace

LetterPractice::LetterPractice(QWidget* form, Study study) : study_(std::move(study)) {
    picBack = new vocalook::FormPicture(form, vocalook::PracticePanel(600, 220), 56, 392);
    picBack->hide();
    for (int r = 1; r <= kRows; ++r) {
        auto row = std::make_unique<LetterBoxRow>(picBack, 48, kRowTop[r - 1], 35);
        row->Listening = [this, r] { return Active(r); };
        if (r == 3 || r == 4)
            row->Typed = [this, r](int i) { AdvanceGapRow(r, i); };
        else
            row->Typed = [this, r](int i) { CheckTypedLetter(r, i); };
        rows_[std::size_t(r - 1)] = std::move(row);
    }
    // The up buttons sit left of the boxes beside rows 3, 4 and 5: row 3's goes back to row 2, row
    // 4's rebuilds row 3, and row 5's rebuilds row 4.
    const QPixmap up = vocalook::UpButton(false);
    picUp = new vocalook::FormPicture(picBack, up, 16, 96);
    picUp2 = new vocalook::FormPicture(picBack, up, 16, 136);
    picUp3 = new vocalook::FormPicture(picBack, up, 16, 176);
    picUp->Click = [this] { ReturnToCopyRow(); };
    picUp2->Click = [this] { MakeVowel(); };
    picUp3->Click = [this] { MakeCon2(); };
    for (QString& f : rowActive)
        f = kNo;
}

// SetActive(0), as Stop uses it, leaves every row "NO".
void LetterPractice::SetActive(int r) {
    for (int k = 1; k <= kRows; ++k)
        rowActive[std::size_t(k - 1)] = k == r ? kYes : kNo;
}

void LetterPractice::SetRowsInactive(std::initializer_list<int> rows) {
    for (int r : rows)
        rowActive[std::size_t(r - 1)] = kNo;
}

void LetterPractice::Stop() {
    SetActive(0);
    picUp->hide();
    picUp2->hide();
    picUp3->hide();
}

// Emptying is never reported as typing, so this may run while a row still listens.
void LetterPractice::EmptyAndLockWord() {
    const int n = WordLength();
    for (int i = 0; i < n; ++i)
        for (int r = 1; r <= kRows; ++r) {
            Row(r).Empty(i);
            Row(r).Box(i)->SetLocked(true);
        }
}

bool LetterPractice::RowSpellsWord(int r) {
    return voca::SameWord(Row(r).Joined(), study_.currentWord());
}

// Hides and empties all eighteen boxes of each row, then shows the word's boxes with rows 1 and 2
// open and rows 3 to 5 locked. wordLetters keeps each character lowercased, so "Dog" gives "d",
// "o", "g". Row 1 takes typing only after all this.
void LetterPractice::StartPractice() {
    for (int i = 0; i < voca::kLetterBoxes; ++i) {
        wordLetters[std::size_t(i)].clear();
        for (int r = 1; r <= kRows; ++r) {
            Row(r).Empty(i);
            Row(r).SetShown(i, false);
        }
    }
    const QString word = study_.currentWord();
    for (int i = 0; i < word.size(); ++i) {
        for (int r = 1; r <= kRows; ++r) {
            Row(r).SetShown(i, true);
            Row(r).Box(i)->SetLocked(r > 2);
        }
        wordLetters[std::size_t(i)] = word.mid(i, 1).toLower();
    }
    picUp->hide();
    picUp2->hide();
    picUp3->hide();
    SetActive(1);
    VowelMask.clear();
    ConsonantMask.clear();
    study_.hint->SetCaption(word);
    study_.hint->show();
    study_.answerButton->hide();
    study_.pronounce();
    Row(1).Focus(0);
}

// Rows 1, 2 and 5: each letter is judged as it is typed.
void LetterPractice::CheckTypedLetter(int r, int i) {
    LetterBoxRow& row = Row(r);
    // Both sides are compared lowercased, so case does not matter.
    if (row.Box(i)->Text().toLower() != wordLetters[std::size_t(i)]) {
        // The wrong letter stays, selected, so that the next key replaces it.
        row.Focus(i, true);
        return;
    }
    // The last shown box ends the row: row 1 leads to row 2, row 2 to row 3, and row 5 to the
    // whole-word check.
    if (i + 1 < voca::kLetterBoxes && row.Shown(i + 1)) {
        row.Focus(i + 1);
        return;
    }
    switch (r) {
    case 1:
        study_.pronounce();
        SetActive(2);
        Row(2).Focus(0);
        break;
    case 2:
        study_.pronounce();
        MakeVowel();
        break;
    default:
        CheckRecalledWord();
        break;
    }
}

// Rows 3 and 4: the letter is not judged; the focus goes on to the next open box, and the row
// is judged as a whole once no open box is left before the word's end.
void LetterPractice::AdvanceGapRow(int r, int i) {
    const int next = voca::NextOpenBox(Row(r).State(), i);
    if (next >= 0) {
        Row(r).Focus(next);
        return;
    }
    if (r == 3)
        MakeCon();
    else
        MakeAll();
}

// With mask "c*t", box 0 gets "c" locked, box 1 stays empty and open, and box 2 gets "t" locked.
// The focus then goes to the box FirstEmptyBox reports, if there is one.
void LetterPractice::FillGapRow(int r, const QString& mask) {
    for (int i = 0; i < mask.size(); ++i) {
        plat::TextBox* box = Row(r).Box(i);
        Row(r).SetShown(i, true);
        const bool open = mask[i] == QLatin1Char('*');
        box->SetText(open ? QString() : QString(mask[i]));
        box->SetLocked(!open);
    }
    const int first = voca::FirstEmptyBox(Row(r).State());
    if (first >= 0) Row(r).Focus(first);
}

// All rows are emptied and locked and the hint is hidden, so row 3 is filled from memory. Row 3 is
// built before it takes typing.
void LetterPractice::MakeVowel() {
    EmptyAndLockWord();
    study_.hint->hide();
    VowelMask = voca::VowelMask(study_.currentWord());
    FillGapRow(3, VowelMask);
    SetActive(3);
    picUp->show();
    picUp2->hide();
    picUp3->hide();
    // A word without a vowel letter leaves nothing to type in this row: it already spells the
    // word, and the practice goes on to the next row.
    if (!voca::HasOpenBox(Row(3).State())) MakeCon();
}

void LetterPractice::MakeCon() {
    // A wrong row 3 is emptied, the message is shown, and row 3 is built again from its mask.
    if (!RowSpellsWord(3)) {
        for (int i = 0; i < WordLength(); ++i)
            Row(3).Empty(i);
        plat::MsgBox(QStringLiteral("단어의 철자가 틀렸습니다(3).  다시 입력하십시오."),
                     plat::MsgIcon::Critical, plat::MsgButtons::Ok, kHarwood);
        SetRowsInactive({4, 3, 5});
        MakeVowel();
        return;
    }
    BuildConsonantRow();
}

void LetterPractice::MakeCon2() {
    BuildConsonantRow();
}

// As with row 3, a mask with no open box leaves the row already complete, and MakeAll judges it at
// once.
void LetterPractice::BuildConsonantRow() {
    EmptyAndLockWord();
    ConsonantMask = voca::ConsonantMask(study_.currentWord());
    FillGapRow(4, ConsonantMask);
    SetActive(4);
    picUp->hide();
    picUp3->hide();
    picUp2->show();
    if (!voca::HasOpenBox(Row(4).State())) MakeAll();
}

void LetterPractice::MakeAll() {
    if (!RowSpellsWord(4)) {
        // The wrong letters stay in sight while the message is read.
        plat::MsgBox(QStringLiteral("단어의 철자가 틀렸습니다(4).  다시 입력하십시오."),
                     plat::MsgIcon::Critical, plat::MsgButtons::Ok, kHarwood);
        for (int i = 0; i < WordLength(); ++i)
            Row(4).Empty(i);
        SetRowsInactive({4, 3, 5});
        MakeCon2();
        return;
    }
    MakeAll2();
}

// Row 5 gets every box of the word open and empty, with no letter given.
void LetterPractice::MakeAll2() {
    EmptyAndLockWord();
    for (int i = 0; i < WordLength(); ++i) {
        Row(5).SetShown(i, true);
        Row(5).Box(i)->SetLocked(false);
    }
    SetActive(5);
    picUp->hide();
    picUp2->hide();
    picUp3->show();
    Row(5).Focus(0);
}

// A right word leaves all rows empty and hidden before the word study moves on; a wrong one
// rebuilds row 5 empty.
void LetterPractice::CheckRecalledWord() {
    if (!RowSpellsWord(5)) {
        for (int i = 0; i < WordLength(); ++i)
            Row(5).Empty(i);
        SetRowsInactive({4, 3, 5});
        plat::MsgBox(QStringLiteral("단어의 철자가 틀렸습니다.  다시 입력하십시오."),
                     plat::MsgIcon::Information);
        MakeAll2();
        return;
    }
    for (int i = 0; i < voca::kLetterBoxes; ++i) {
        wordLetters[std::size_t(i)].clear();
        for (int r = 1; r <= kRows; ++r) {
            Row(r).Empty(i);
            Row(r).SetShown(i, false);
        }
    }
    study_.nextStudyWord();
}

// Row 1, emptied when row 3 was built, stays empty and locked, while row 2 opens again with the
// hint in sight. rowActive[1] is row 2's flag and rowActive[2] is row 3's.
void LetterPractice::ReturnToCopyRow() {
    study_.hint->SetCaption(study_.currentWord());
    study_.hint->show();
    for (int i = 0; i < WordLength(); ++i) {
        Row(2).Box(i)->SetLocked(false);
        Row(2).Empty(i);
        Row(3).Empty(i);
        Row(3).Box(i)->SetLocked(true);
    }
    rowActive[1] = kYes;
    rowActive[2] = kNo;
    picUp->hide();
    Row(2).Focus(0);
}
