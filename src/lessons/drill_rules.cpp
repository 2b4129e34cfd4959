#include "lessons/drill_rules.h"

namespace {

bool SameWord(const QString& typed, const QString& answer) {
    return QString::compare(typed, answer, Qt::CaseInsensitive) == 0;
}

// The first answer still open that the typed word matches.
void MatchFirstOpen(const QString& s, const QStringList& answers, std::vector<bool>& matched) {
    for (int k = 0; k < answers.size(); ++k)
        if (!matched[std::size_t(k)] && SameWord(s, answers[k])) {
            matched[std::size_t(k)] = true;
            return;
        }
}

void MatchOwnRow(int box, const QString& s, const QStringList& answers,
                 std::vector<bool>& matched) {
    if (box < answers.size() && SameWord(s, answers[box])) matched[std::size_t(box)] = true;
}

} // namespace

std::vector<bool> MatchAnswers(CheckMode mode, const QStringList& typed,
                               const QStringList& answers) {
    std::vector<bool> matched(std::size_t(answers.size()), false);
    for (int i = 0; i < typed.size(); ++i) {
        const QString s = typed[i].trimmed().toLower();
        const bool positional = mode == CheckMode::PositionalCheck ||
                                (mode == CheckMode::MixedCheck && i < kFirstRecallBox);
        if (positional)
            MatchOwnRow(i, s, answers, matched);
        else
            MatchFirstOpen(s, answers, matched);
    }
    return matched;
}

QString HintFor(HintMode mode, bool retry, int box, const QString& word) {
    switch (mode) {
    case HintMode::NoHint:
        return QString();
    case HintMode::RetryFirstLetterHint:
        return retry ? word.left(1) : QString();
    case HintMode::SplitHint:
        return box >= kFirstRecallBox ? word.left(1) : QString();
    }
    return QString();
}

std::optional<int> MoveTarget(int index, int keyCode, int boxCount, bool retry,
                              const std::vector<int>& openFromIndex) {
    if (index >= boxCount - 1) return std::nullopt;
    switch (keyCode) {
    case drillkey::Enter:
        if (retry && openFromIndex.size() >= 2) return openFromIndex[1];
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
