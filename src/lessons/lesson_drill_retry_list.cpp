// The two drills whose retry is a list of the boxes still wrong, kept in blankno as (box,
// place in the list): Enter walks that list on a retry.
//
// The once-each drill: any box claims the first word of the list it spells that no box has
// claimed yet, and stores the text that claimed it in the word's word2 ("NONE" while
// unclaimed). A word counts as answered exactly when that text is the word letter for letter;
// the retry shows those words whole and asks the others by their first letter.
//
// The given-word drill: the first Begin lists the asked words (word3 not "NONE"); each Answer
// takes the boxes answered right off the list, until the list is empty.

#include "lessons/lesson_drill_page.h"

namespace {

struct ListWord {
    QString word1;
    QString word2;
    QString word3;
};

// The record's words, in order, at most `limit` of them.
std::vector<ListWord> ReadWords(plat::Recordset& rs, int limit) {
    std::vector<ListWord> words;
    if (rs.BOF() && rs.Eof()) return words;
    for (rs.MoveFirst(); !rs.Eof() && int(words.size()) < limit; rs.MoveNext())
        words.push_back({rs.Text(QStringLiteral("word1")), rs.Text(QStringLiteral("word2")),
                         rs.Text(QStringLiteral("word3"))});
    return words;
}

} // namespace

void LessonDrillPage::BeginOnceEach() {
    const int boxes = BoxCount();
    basicDataRs = OpenBasicData();
    const std::vector<ListWord> words = ReadWords(basicDataRs, boxes);
    // Boxes without a word stay empty, and count as misses.
    for (int j = 0; j < boxes; ++j) {
        plat::TextBox* t = txtWord[std::size_t(j)];
        QString text;
        if (j < int(words.size())) {
            const ListWord& w = words[std::size_t(j)];
            text = Retrying() && AnsweredExactly(w.word2, w.word1)
                       ? w.word1
                       : HintFor(drill_.hintMode, Retrying(), j, w.word1);
        }
        t->SetText(text);
        t->SetForeColor(Qt::black);
    }
    if (!Retrying()) {
        if (boxes > 0) FocusBox(0, false);
        return;
    }
    // After a pass the list is empty: the walk starts from the first box.
    const std::vector<int> listed =
        BoxesOf(QStringLiteral("Select * from blankno order by orderno"));
    FocusBox(listed.empty() ? 0 : listed.front());
}

void LessonDrillPage::CheckOnceEach(plat::Recordset words) {
    const int boxes = BoxCount();
    EmptyBlankno();

    basicDataRs = std::move(words);
    const std::vector<ListWord> list = ReadWords(basicDataRs, boxes);
    QStringList word1, typed;
    for (const ListWord& w : list)
        word1 << w.word1;
    for (int j = 0; j < boxes; ++j)
        typed << txtWord[std::size_t(j)]->Text();
    const OnceEachClaims claims = ClaimOnceEach(typed, word1);

    // Each word's claim, for the retry: the box text as typed, or "NONE".
    QStringList claimedBy;
    basicDataRs.MoveFirst();
    for (std::size_t k = 0; k < list.size(); ++k, basicDataRs.MoveNext()) {
        const int box = claims.boxOfWord[k];
        claimedBy << (box < 0 ? QStringLiteral("NONE") : typed[box]);
        basicDataRs.Edit();
        basicDataRs.SetField(QStringLiteral("word2"), claimedBy.back());
        basicDataRs.Update();
    }

    if (claims.misses == 0) {
        Passed();
    } else {
        Failed();
        // The whole list in its own order, whatever boxes the words were typed in.
        int place = 0;
        for (std::size_t k = 0; k < list.size(); ++k) {
            plat::TextBox* t = txtWord[k];
            t->SetText(list[k].word1);
            const bool exact = AnsweredExactly(claimedBy[int(k)], list[k].word1);
            t->SetForeColor(exact ? QColor(Qt::black) : QColor(Qt::red));
            if (exact) continue;
            blanknoRs.AddNew();
            blanknoRs.SetField(QStringLiteral("blankno"), int(k));
            blanknoRs.SetField(QStringLiteral("orderno"), ++place);
            blanknoRs.Update();
        }
    }
    SetAnswerButtonShown(false);
}

void LessonDrillPage::BeginGivenWords() {
    const int boxes = BoxCount();
    if (!Retrying()) {
        EmptyBlankno();
        basicDataRs = OpenBasicData();
        const std::vector<ListWord> words = ReadWords(basicDataRs, boxes);
        int place = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const ListWord& w = words[i];
            plat::TextBox* t = txtWord[i];
            const bool given = IsGivenWord(w.word3);
            t->SetText(given ? w.word1 : HintFor(drill_.hintMode, false, int(i), w.word1));
            t->SetLocked(given);
            t->SetForeColor(Qt::black);
            if (given) continue;
            blanknoRs.AddNew();
            blanknoRs.SetField(QStringLiteral("blankno"), int(i));
            blanknoRs.SetField(QStringLiteral("orderno"), ++place);
            blanknoRs.SetField(QStringLiteral("word"), w.word1);
            blanknoRs.SetField(QStringLiteral("showword"), QStringLiteral("NO"));
            blanknoRs.Update();
        }
    } else {
        blanknoRs =
            lessonDb.OpenRecordset(QStringLiteral("Select * from blankno order by blankno"));
        for (; !blanknoRs.Eof(); blanknoRs.MoveNext()) {
            const int box = blanknoRs.Int16(QStringLiteral("blankno"));
            if (box < 0 || box >= boxes) continue;
            plat::TextBox* t = txtWord[std::size_t(box)];
            t->SetText(HintFor(drill_.hintMode, true, box, blanknoRs.Text(QStringLiteral("word"))));
            t->SetForeColor(Qt::black);
        }
    }
    // A record whose words are all given asks nothing: no box to go to.
    const std::vector<int> listed =
        BoxesOf(QStringLiteral("Select * from blankno order by orderno"));
    if (!listed.empty()) FocusBox(listed.front());
}

void LessonDrillPage::CheckGivenWords() {
    const int boxes = BoxCount();
    blanknoRs = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno order by blankno"));
    for (; !blanknoRs.Eof(); blanknoRs.MoveNext()) {
        const int box = blanknoRs.Int16(QStringLiteral("blankno"));
        if (box < 0 || box >= boxes) continue;
        plat::TextBox* t = txtWord[std::size_t(box)];
        const QString word = blanknoRs.Text(QStringLiteral("word"));
        if (SameAnswer(t->Text(), word)) {
            // Right for good: the learner's text stays, and the box leaves the list.
            t->SetForeColor(Qt::black);
            blanknoRs.Delete();
        } else {
            t->SetText(word);
            t->SetForeColor(Qt::red);
        }
    }

    blanknoRs = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno order by blankno"));
    if (blanknoRs.Eof()) {
        Passed();
        // The drill is over for this visit.
        SetAnswerButtonShown(false);
        if (picBegin) picBegin->hide();
        return;
    }
    int place = 0;
    for (; !blanknoRs.Eof(); blanknoRs.MoveNext()) {
        blanknoRs.Edit();
        blanknoRs.SetField(QStringLiteral("orderno"), ++place);
        blanknoRs.Update();
    }
    Failed();
    SetAnswerButtonShown(false);
}
