#include "course_words.h"

#include "course_learner.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "shell/module.h"
#include "shell/scores.h"
#include "vocabulary/frmVoca2.h"
#include "vocabulary/frmVoca3.h"
#include "vocabulary/frmVoca4.h"
#include "vocabulary/vocabulary_rules.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using harness::Click;
using harness::Seen;

namespace walk {

namespace {

struct Word {
    QString word, meaning;
};

std::string Std(const QString& s) { return s.toStdString(); }

// The record's words as the demo course lists them, in their stored order.
std::vector<Word> RecordWords(int record) {
    std::vector<Word> words;
    plat::Database db = plat::Database::Open(ProgramFile("parlo.mdb"));
    plat::Recordset rs = db.OpenRecordset(
        QStringLiteral("Select * from newword where recordno=%1").arg(record));
    for (; !rs.Eof(); rs.MoveNext())
        words.push_back({rs.Text(QStringLiteral("word")), rs.Text(QStringLiteral("korean"))});
    rs.Close();
    db.Close();
    return words;
}

// The step of type F once it is on screen, made the active window so that typed keys reach
// the box that has the focus.
template <class F> F* Showing(int ms = 3000) {
    F* found = nullptr;
    PumpUntil([&found] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<F*>(w); f && !f->IsUnloaded() && f->isVisible()) {
                found = f;
                return true;
            }
        return false;
    }, ms);
    if (found) {
        found->activateWindow();
        (void)QTest::qWaitForWindowActive(found, 500);
    }
    return found;
}

// The sounds heard since the learner's last action, by file name.
class Ears {
public:
    Ears() : from_(Seen().sounds.size()) {}
    bool Heard(const char* name) const {
        for (std::size_t i = from_; i < Seen().sounds.size(); ++i)
            if (Seen().sounds[i].path.section(QLatin1Char('/'), -1).compare(
                    QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

private:
    std::size_t from_;
};

bool BoxShownSince(std::size_t from, const QString& start) {
    for (std::size_t i = from; i < Seen().boxes.size(); ++i)
        if (Seen().boxes[i].text.startsWith(start)) return true;
    return false;
}

WordColumns ScoreColumns(int record) {
    WordColumns c;
    plat::Database db = plat::Database::Open(ScoreFilePath());
    plat::Recordset rs = db.OpenRecordset(ScoreRowQuery(record));
    if (rs.Eof()) {
        c.s1 = c.s2 = c.s3 = QStringLiteral("(no row)");
    } else {
        c.s1 = rs.Text(QStringLiteral("s1"));
        c.s2 = rs.Text(QStringLiteral("s2"));
        c.s3 = rs.Text(QStringLiteral("s3"));
    }
    rs.Close();
    db.Close();
    return c;
}

void ExpectColumns(int record, const WordColumns& want) {
    const WordColumns got = ScoreColumns(record);
    EXPECT_EQ(Std(got.s1), Std(want.s1)) << "s1";
    EXPECT_EQ(Std(got.s2), Std(want.s2)) << "s2";
    EXPECT_EQ(Std(got.s3), Std(want.s3)) << "s3";
}

// The mean of the two quiz scores as the score row keeps it: a whole number or a half.
QString Mean(int a, int b) {
    const int sum = a + b;
    return sum % 2 == 0 ? QString::number(sum / 2) : QStringLiteral("%1.5").arg(sum / 2);
}

// The words of the record a step may be asking for: the meaning shown, the first letter and
// the length the page gives away. Two words may share all three: the word study, which
// pronounces its word, takes only the one it asks, so there the learner tries each.
QStringList Candidates(const std::vector<Word>& words, const QString& meaning, QChar first,
                       int length) {
    QStringList out;
    for (const Word& w : words)
        if (w.meaning == meaning && w.word.size() == length && w.word.startsWith(first) &&
            !out.contains(w.word))
            out << w.word;
    return out;
}

// A word that the step does not take for `word`: as long, all z (or q).
QString WrongWord(const QString& word) {
    const QString z(word.size(), QLatin1Char('z'));
    return voca::SameWord(z, word) ? QString(word.size(), QLatin1Char('q')) : z;
}

// Types a word into the study's box as a learner does (a click into it, its text selected,
// the keys) and sends it with Enter.
void TypeAndEnter(plat::TextBox* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    harness::Pump(2);
}

// Keys into whatever box has the focus, one letter at a time: the spelling quiz moves the
// focus on after each letter and checks the word at its last box.
bool TypeLetters(const QString& text) {
    for (QChar ch : text) {
        QWidget* w = QApplication::focusWidget();
        if (!w) {
            ADD_FAILURE() << "no box has the focus for '" << Std(QString(ch)) << "'";
            return false;
        }
        QTest::keyClicks(w, QString(ch));
    }
    return true;
}

// The word study: the meaning, the first letter and a box per further letter; the learner
// types the word and presses Enter. Returns the number of words studied, -1 on a failure.
int StudyWords(const std::vector<Word>& words, bool wrongFirst) {
    frmVoca2* page = Showing<frmVoca2>();
    if (!page) {
        ADD_FAILURE() << "the word study did not show; forms: "
                      << Std(harness::FormsShown().join(QLatin1Char(',')));
        return -1;
    }
    int count = 0;
    for (const Word& w : words)
        if (w.word.size() >= 3 && w.word.size() <= 16 && !w.meaning.trimmed().isEmpty()) ++count;
    // The page waits a moment before its first word.
    const std::size_t boxesBefore = Seen().boxes.size();
    const bool loaded = PumpUntil([&] {
        return page->lblTotal->Caption() != QLatin1String("0") ||
               BoxShownSince(boxesBefore, QStringLiteral("Data Not Found"));
    });
    if (!loaded) {
        ADD_FAILURE() << "the word study never showed its first word";
        return -1;
    }
    if (count == 0) {
        // None of the words is of a length the study asks: it says so and saves nothing.
        EXPECT_TRUE(BoxShownSince(boxesBefore, QStringLiteral("Data Not Found")));
        return 0;
    }
    EXPECT_EQ(Std(page->lblTotal->Caption()), std::to_string(count)) << "words to study";
    const QPointer<frmVoca2> alive(page);
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE("word " + std::to_string(k + 1) + ": " + Std(page->lblDef2->Caption()));
        const QString hint = page->lblHint->Caption();
        const QStringList tries =
            Candidates(words, page->lblDef2->Caption(), hint.isEmpty() ? QChar() : hint[0],
                       int(hint.size()));
        if (tries.isEmpty()) {
            ADD_FAILURE() << "no word of the record has this meaning and hint " << Std(hint);
            return -1;
        }
        if (wrongFirst && k == 0) {
            const std::size_t before = Seen().boxes.size();
            TypeAndEnter(page->txtWord, WrongWord(tries[0]));
            EXPECT_TRUE(BoxShownSince(before, QStringLiteral("틀린 답을 입력하였습니다.")))
                << "a wrong word got no message";
            EXPECT_EQ(Std(page->lblNow->Caption()), "0") << "a wrong word counted";
        }
        bool right = false;
        for (const QString& word : tries) {
            TypeAndEnter(page->txtWord, word);
            if (!alive) return -1;
            if (page->lblNow->Caption() == QString::number(k + 1)) {
                right = true;
                break;
            }
        }
        if (!right) {
            ADD_FAILURE() << "the study took none of " << Std(tries.join(QStringLiteral(", ")));
            return -1;
        }
    }
    EXPECT_TRUE(page->picNext->isVisible()) << "no Next Quiz after the last word";
    Click(page->picNext, 10);
    return count;
}

// The matching quiz: the learner clicks a word, then its meaning; a wrong meaning sounds
// "wrongit" and the learner clicks again. Returns the percentage of pairs right at the first
// click, -1 on a failure.
int MatchWords(const std::vector<Word>& words, bool wrongFirst) {
    frmVoca3* page = Showing<frmVoca3>();
    if (!page) {
        ADD_FAILURE() << "the matching quiz did not show";
        return -1;
    }
    int count = 0;
    for (const Word& w : words)
        if (!w.word.isEmpty() && !w.meaning.trimmed().isEmpty()) ++count;
    const int asked = std::min(count, count > 13 ? 20 : 10);
    if (!PumpUntil([page] { return page->picNext->isVisible(); })) {
        ADD_FAILURE() << "the matching quiz did not load";
        return -1;
    }
    EXPECT_EQ(Std(page->lblTotal->Caption()), std::to_string(asked)) << "pairs asked";
    const QPointer<frmVoca3> alive(page);
    int firstHits = 0;
    for (int k = 0; k < asked; ++k) {
        plat::Label* word = nullptr;
        for (plat::Label* w : page->lblWord)
            if (w->isVisible()) {
                word = w;
                break;
            }
        if (!word) {
            ADD_FAILURE() << "no word left to match at pair " << k + 1 << " of " << asked;
            return -1;
        }
        SCOPED_TRACE("pair " + std::to_string(k + 1) + ": " + Std(word->Caption()));
        QStringList meanings;
        for (const Word& w : words)
            if (w.word == word->Caption()) meanings << w.meaning;
        std::vector<plat::Label*> rightOnes, wrongOnes;
        for (plat::Label* d : page->lblDefinition)
            if (d->isVisible()) (meanings.contains(d->Caption()) ? rightOnes : wrongOnes).push_back(d);
        if (rightOnes.empty()) {
            ADD_FAILURE() << "no meaning of the word is on the page";
            return -1;
        }
        Click(word);
        bool first = true;
        if (wrongFirst && k == 0 && !wrongOnes.empty()) {
            const Ears ears;
            Click(wrongOnes.front());
            EXPECT_TRUE(ears.Heard("wrongit.wav")) << "a wrong meaning did not sound wrong";
            EXPECT_TRUE(word->isVisible()) << "a wrong meaning took the word away";
            first = false;
        }
        // Any label of the word's meaning is right, also when two words share it.
        const Ears ears;
        Click(rightOnes.front());
        if (!alive) return -1;
        if (!ears.Heard("correct.wav")) {
            ADD_FAILURE() << "the quiz did not take the word's meaning "
                          << Std(rightOnes.front()->Caption());
            return -1;
        }
        if (first) ++firstHits;
    }
    EXPECT_TRUE(BoxShownSince(0, QStringLiteral("수고하였습니다.  점수는"))) << "no score message";
    Click(page->picNext, 10);
    return voca::PercentScore(firstHits, asked);
}

// The spelling quiz: Begin, then for each meaning its word one letter a box; a wrong word
// empties the boxes for another try. Returns the percentage of words right at the first try,
// -1 on a failure.
int SpellWords(const std::vector<Word>& words, const PlanRow& row, bool wrongFirst) {
    frmVoca4* page = Showing<frmVoca4>();
    if (!page) {
        ADD_FAILURE() << "the spelling quiz did not show";
        return -1;
    }
    int count = 0;
    for (const Word& w : words)
        if (!w.word.isEmpty() && w.word.size() <= voca::kLetterBoxes &&
            !w.meaning.trimmed().isEmpty())
            ++count;
    if (row.kind != QLatin1String("Lesson")) count = std::min(count, voca::kSpellingQuizWords);
    // Begin does nothing until the page has loaded: the learner clicks it again.
    for (int i = 0; i < 20 && page->picBegin->isVisible(); ++i)
        Click(page->picBegin, 10);
    if (!page->picRight->isVisible()) {
        ADD_FAILURE() << "Begin did not start the spelling quiz";
        return -1;
    }
    EXPECT_EQ(Std(page->lblTotal->Caption()), std::to_string(count)) << "words to spell";
    const QPointer<frmVoca4> alive(page);
    int firstHits = 0;
    for (int k = 0; k < count; ++k) {
        if (!alive || !PumpUntil([&] { return page->lblNow->Caption() == QString::number(k + 1); })) {
            ADD_FAILURE() << "word " << k + 1 << " of " << count << " never came";
            return -1;
        }
        SCOPED_TRACE("word " + std::to_string(k + 1) + ": " + Std(page->lblWord->Caption()));
        int length = 0;
        while (length < voca::kLetterBoxes && page->txtType1->Box(length)->isVisible())
            ++length;
        const QString letter = page->lblLetter->Caption();
        const QStringList tries = Candidates(words, page->lblWord->Caption(),
                                             letter.isEmpty() ? QChar() : letter[0], length);
        if (tries.isEmpty()) {
            ADD_FAILURE() << "no word of the record has this meaning, first letter " << Std(letter)
                          << " and " << length << " letters";
            return -1;
        }
        bool first = true;
        if (wrongFirst && k == 0) {
            const Ears ears;
            if (!TypeLetters(WrongWord(tries[0]))) return -1;
            EXPECT_TRUE(ears.Heard("wrongit.wav")) << "a wrong word did not sound wrong";
            EXPECT_TRUE(page->txtType1->Box(0)->Text().isEmpty()) << "the boxes were not emptied";
            first = false;
        }
        // Any of them is right: the page cannot tell the learner which one it asks.
        const Ears ears;
        if (!TypeLetters(tries.front())) return -1;
        if (!ears.Heard("correct.wav")) {
            ADD_FAILURE() << "the quiz did not take " << Std(tries.front());
            return -1;
        }
        if (first) ++firstHits;
    }
    // The last word hands over to the record's own page by itself (after its video
    // introduction), or to the table of contents for a record that only shows its video.
    if (!PumpUntil([&] { return !alive || alive->IsUnloaded(); })) {
        ADD_FAILURE() << "the spelling quiz stayed after its last word";
        return -1;
    }
    const bool landed = PumpUntil([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<plat::Form*>(w);
                f && !f->IsUnloaded() && f->isVisible() && !qobject_cast<VocaPage*>(f) &&
                (qobject_cast<PageForm*>(f) || f->Name() == QLatin1String("frmTable")))
                return true;
        return false;
    }, 5000);
    if (!landed) {
        ADD_FAILURE() << "neither the record's page nor the table came after the spelling quiz; "
                      << "forms: " << Std(harness::FormsShown().join(QLatin1Char(',')));
        return -1;
    }
    // The page loads on its first tick.
    harness::Pump(20);
    return voca::PercentScore(firstHits, count);
}

} // namespace

bool WordSteps::Walk(const PlanRow& row) {
    const std::vector<Word> words = RecordWords(row.record);
    if (words.empty()) {
        ADD_FAILURE() << "the course plan lists words, the demo data has none";
        return false;
    }
    saved = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const QString study = QStringLiteral("frmVoca2"), match = QStringLiteral("frmVoca3"),
                  spell = QStringLiteral("frmVoca4");
    {
        SCOPED_TRACE("word study (frmVoca2)");
        const bool wrongFirst = !retried.contains(study);
        worked << study;
        const int studied = StudyWords(words, wrongFirst);
        if (studied < 0) return false;
        if (wrongFirst && studied > 0) retried << study;
        // The study saves "100" once every word is done; without a word to study, nothing.
        if (studied > 0) {
            saved.s1 = QStringLiteral("100");
            ExpectColumns(row.record, saved);
        }
    }
    {
        SCOPED_TRACE("matching quiz (frmVoca3)");
        const bool wrongFirst = !retried.contains(match);
        worked << match;
        const int score = MatchWords(words, wrongFirst);
        if (score < 0) return false;
        if (wrongFirst) retried << match;
        saved.s2 = QString::number(score);
        saved.s3 = Mean(score, 0);
        ExpectColumns(row.record, saved);
    }
    {
        SCOPED_TRACE("spelling quiz (frmVoca4)");
        const bool wrongFirst = !retried.contains(spell);
        worked << spell;
        const int score = SpellWords(words, row, wrongFirst);
        if (score < 0) return false;
        if (wrongFirst) retried << spell;
        saved.s3 = Mean(saved.s2.toInt(), score);
        ExpectColumns(row.record, saved);
    }
    return true;
}

} // namespace walk
