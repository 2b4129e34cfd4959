/*
 * Holds the drill rules that need no widgets. Every typed box is trimmed, lower-cased and compared
 * with an answer regardless of case, either against its own row or against the first answer that
 * is still open. One flag vector per call records the answers already taken, so an answer is never
 * taken twice. MatchAnswers returns those flags per answer. ClaimOnceEach instead records which
 * box claimed each word and counts the boxes that claimed none. HintFor, WalkOf and MoveTarget
 * decide what Begin writes into a box and where a key sends the focus.
 */
#include "lessons/drill_rules.h"

#include <algorithm>

namespace {

// `s` trimmed and lower-cased already.
bool SameWord(const QString& s, const QString& answer) {
    // Only `s` is normalised, so the case-insensitive compare is what lets an answer stored with
    // capitals, such as "Paris", match the typed "paris".
    return QString::compare(s, answer, Qt::CaseInsensitive) == 0;
}

// The first answer from `from` on, still open, that the typed word matches.
int MatchFirstOpen(const QString& s, const QStringList& answers, std::vector<bool>& matched,
                   int from = 0) {
    // The scan runs in answer order, so with duplicate answers the first open copy is taken. Three
    // boxes typing "sheep" against {sheep, sheep} mark answer 0, then answer 1, and the third box
    // gets -1.
    for (int k = from; k < answers.size(); ++k)
        if (!matched[std::size_t(k)] && SameWord(s, answers[k])) {
            // The flag is set before returning, so a later box with the same text cannot take this
            // answer again.
            matched[std::size_t(k)] = true;
            return k;
        }
    return -1;
}

// A box with no row of its own (index at or past the answers' count) matches nothing.
void MatchOwnRow(int box, const QString& s, const QStringList& answers,
                 std::vector<bool>& matched) {
    if (box < answers.size() && SameWord(s, answers[box])) matched[std::size_t(box)] = true;
}

} // namespace

bool SameAnswer(const QString& typed, const QString& word) {
    return SameWord(typed.trimmed().toLower(), word);
}

std::vector<bool> MatchAnswers(CheckMode mode, const QStringList& typed,
                               const QStringList& answers) {
    // There is one flag per answer, all false at the start. An answer that no box matches stays
    // false, and a box beyond the answers adds nothing.
    std::vector<bool> matched(std::size_t(answers.size()), false);
    for (int i = 0; i < typed.size(); ++i) {
        // Each box is normalised once here, before any mode looks at it.
        const QString s = typed[i].trimmed().toLower();
        switch (mode) {
        case CheckMode::PositionalCheck:
        case CheckMode::GivenWordCheck:
            MatchOwnRow(i, s, answers, matched);
            break;
        case CheckMode::UnorderedCheck:
        case CheckMode::OnceEachCheck:
            MatchFirstOpen(s, answers, matched);
            break;
        case CheckMode::MixedCheck:
            // With kFirstRecallBox at 13, box 5 is checked only against answer 5. Box 20 may take
            // any open answer from 13 on, even while answers 0 to 12 are still unmatched.
            if (i < kFirstRecallBox)
                MatchOwnRow(i, s, answers, matched);
            else
                MatchFirstOpen(s, answers, matched, kFirstRecallBox);
            break;
        }
    }
    return matched;
}

OnceEachClaims ClaimOnceEach(const QStringList& typed, const QStringList& words) {
    OnceEachClaims c;
    // A word keeps -1 until a box claims it. Once claimed it is closed in `claimed`, so no later
    // box overwrites its entry.
    c.boxOfWord.assign(std::size_t(words.size()), -1);
    std::vector<bool> claimed(std::size_t(words.size()), false);
    for (int i = 0; i < typed.size(); ++i) {
        const int k = MatchFirstOpen(typed[i].trimmed().toLower(), words, claimed);
        // Misses count boxes, not words. An empty box is a miss unless some word is itself empty.
        if (k < 0)
            ++c.misses;
        else
            c.boxOfWord[std::size_t(k)] = i;
    }
    return c;
}

bool AnsweredExactly(const QString& typed, const QString& word) {
    // There is no trimming or case folding here, unlike SameAnswer.
    return typed == word;
}

bool IsGivenWord(const QString& word3) {
    return word3 == QLatin1String("NONE");
}

QString HintFor(HintMode mode, bool retry, int box, const QString& word) {
    switch (mode) {
    case HintMode::NoHint:
        return QString();
    case HintMode::RetryFirstLetterHint:
        // Only a retry gets the letter, and an empty word gives an empty hint.
        return retry ? word.left(1) : QString();
    case HintMode::SplitHint:
        // SplitHint ignores `retry`, so it gives the same hint on every pass.
        return box >= kFirstRecallBox ? word.left(1) : QString();
    case HintMode::FirstLetterHint:
    case HintMode::GivenWordHint:
        return word.left(1);
    }
    return QString();
}

EnterWalk WalkOf(CheckMode mode) {
    return mode == CheckMode::OnceEachCheck || mode == CheckMode::GivenWordCheck
               ? EnterWalk::RetryList
               : EnterWalk::SecondOpenFromBox;
}

std::optional<int> MoveTarget(int index, int keyCode, int boxCount, bool retry, EnterWalk walk,
                              const std::vector<int>& boxes) {
    // On the last box, or any index past it, no key moves the focus. With boxCount 28 that is
    // index 27, so Enter does not wrap.
    if (index >= boxCount - 1) return std::nullopt;
    switch (keyCode) {
    case drillkey::Enter:
        if (!retry) return index + 1;
        if (walk == EnterWalk::RetryList) {
            const auto at = std::find(boxes.begin(), boxes.end(), index);
            // A box not in the list restarts at the list's first entry. With an empty list begin()
            // equals end(), so there is no target.
            const auto next = at == boxes.end() ? boxes.begin() : at + 1;
            if (next == boxes.end()) return std::nullopt;
            return *next;
        }
        // Here boxes[0] is the current box or the first open one after it, so the target is the
        // second open box. With boxes {4, 9} and index 4, Enter goes to 9.
        if (boxes.size() >= 2) return boxes[1];
        return index + 1;
    case drillkey::Up:
    case drillkey::PageUp:
    case drillkey::Left:
        if (index >= 1) return index - 1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
