/*
 * Holds the typed pages' rules that need no widgets. Typed text is compared after trimming and
 * lower-casing. The file also covers Enter's walk through a grid of boxes, the sentence prompt and
 * correction column chosen by record number, splitting sentences into word chips and answers into
 * blank words, and the pages' message texts.
 */
#include "quizzes/typed_rules.h"

#include "shell/sound.h"

#include <algorithm>

namespace {
QString Fold(const QString& s) {
    return s.trimmed().toLower();
}

bool InRanges(int n, std::initializer_list<std::pair<int, int>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [n](const auto& r) { return n >= r.first && n <= r.second; });
}
} // namespace

// ---- Typing grids

bool GridBoxWrong(const QString& typed, const std::optional<QString>& expected) {
    // A box with no expected text is never wrong; otherwise " Went " against "went" counts as
    // right.
    return expected && Fold(typed) != Fold(*expected);
}

// E.g. listed {2, 5, 9}: row 5 gives 9 and row 9 gives nothing. A row not in the list is taken as
// the first, so 7 gives 5. An empty or one-row list gives nothing.
std::optional<int> NextListedRow(const std::vector<int>& listed, int row) {
    const auto at = std::find(listed.begin(), listed.end(), row);
    const std::size_t k = at == listed.end() ? 0 : std::size_t(at - listed.begin());
    if (k + 1 < listed.size()) return listed[k + 1];
    return std::nullopt;
}

GridEnter GridEnterFrom(const GridWalk& walk, GridBox from) {
    // Out of sequence, Enter moves down only the column's wrong rows; walk.wrong must hold a list
    // for from.column.
    if (!walk.sequential) {
        const auto next = NextListedRow(walk.wrong[std::size_t(from.column)], from.row);
        if (!next) return {};
        return {GridEnter::Focus, {from.column, *next}};
    }
    // In sequence the walk goes along a row, then to column 0 of the next: with 3 columns and 2
    // rows, (2, 0) goes to (0, 1), and (2, 1) checks only when the last box checks and the check
    // button is shown.
    if (from.column + 1 < walk.columns) return {GridEnter::Focus, {from.column + 1, from.row}};
    if (from.row + 1 < walk.rows) return {GridEnter::Focus, {0, from.row + 1}};
    if (walk.lastBoxChecks && walk.checkShown) return {GridEnter::Check, {}};
    return {};
}

// ---- Sentence typing

SentencePrompt SentencePromptFor(int recordNo) {
    if (InRanges(recordNo, {{121, 123}, {134, 136}})) return SentencePrompt::BothLines;
    if (InRanges(recordNo, {{128, 131}, {147, 149}})) return SentencePrompt::KoreanLine;
    return SentencePrompt::EnglishLine;
}

// ---- Correction

int SentenceWordCount(const QString& sentence) {
    return int(sentence.count(QLatin1Char(' '))) + 1;
}

QStringList WordChips(const QString& sentence) {
    // The first word is kept as it stands; each later word goes through KeepLettersDigits, and the
    // rest is trimmed after each split.
    const QString s = sentence.trimmed();
    const qsizetype blank = s.indexOf(QLatin1Char(' '));
    if (blank < 0) return {s};
    QStringList chips{s.left(blank)};
    QString rest = s.mid(blank + 1);
    for (;;) {
        const qsizetype next = rest.indexOf(QLatin1Char(' '));
        QString word = next < 0 ? rest.trimmed() : rest.left(next);
        chips << KeepLettersDigits(word);
        if (next < 0) break;
        rest = rest.mid(next + 1).trimmed();
    }
    return chips;
}

CorrectionColumn CorrectionColumnFor(int recordNo) {
    if (recordNo == 18 || recordNo == 19) return CorrectionColumn::A2;
    if (recordNo == 250 || recordNo == 251) return CorrectionColumn::A1OrA2;
    return CorrectionColumn::A1;
}

bool CorrectionRight(CorrectionColumn column, const QString& typed, const QString& a1,
                     const QString& a2) {
    const QString t = Fold(typed);
    switch (column) {
    case CorrectionColumn::A1:
        return t == Fold(a1);
    case CorrectionColumn::A2:
        return t == Fold(a2);
    case CorrectionColumn::A1OrA2:
        // An empty a2 is skipped, so an empty answer cannot match it.
        return t == Fold(a1) || (!a2.isEmpty() && t == Fold(a2));
    }
    return false;
}

QString CorrectionRightWord(CorrectionColumn column, const QString& a1, const QString& a2) {
    switch (column) {
    case CorrectionColumn::A1:
        return a1;
    case CorrectionColumn::A2:
        return a2;
    case CorrectionColumn::A1OrA2:
        // E.g. "went" and "had gone" give "went or had gone".
        return a2.isEmpty() ? a1 : a1 + QStringLiteral(" or ") + a2;
    }
    return a1;
}

QString CorrectionTeacherWord(CorrectionColumn column, const QString& a1, const QString& a2) {
    return column == CorrectionColumn::A2 ? a2 : a1;
}

// ---- Blank fill

std::optional<int> BlankCountOf(const QString& q3) {
    bool ok = false;
    // " 3 " gives 3; text that is not a whole number, or lies outside 1..kMaxBlanks, gives
    // nothing.
    const int n = q3.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > kMaxBlanks) return std::nullopt;
    return n;
}

std::array<QString, kMaxBlanks> SplitAnswerWords(const QString& a1) {
    // Splits at single blanks into the slots in order; slots past the last word stay empty.
    std::array<QString, kMaxBlanks> words;
    QString rest = a1;
    for (QString& word : words) {
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        if (blank < 0) {
            word = rest;
            break;
        }
        word = rest.left(blank);
        rest = rest.mid(blank + 1);
    }
    return words;
}

namespace {
QString BlankKeyOf(const QString& text) {
    QString t = text.trimmed();
    // The typographic apostrophe U+2019 becomes a plain one before KeepLettersDigits, so both
    // spellings reach it as the same character.
    t.replace(QChar(0x2019), QLatin1Char('\''));
    return KeepLettersDigits(t);
}
} // namespace

bool BlankWordRight(const QString& typed, const QString& word) {
    return BlankKeyOf(typed) == BlankKeyOf(word);
}

BlankKey BlankKeyStep(int keyCode, int box, int blanks) {
    // These are Windows key codes. With 3 blanks, Enter in box 1 focuses box 2 and Enter in box 2
    // checks; Backspace or Left steps back from any box but the first.
    constexpr int kEnter = 13, kBackspace = 8, kLeft = 37;
    if (keyCode == kEnter) {
        if (box + 1 < blanks) return {BlankKey::Focus, box + 1};
        return {BlankKey::Check, box};
    }
    if ((keyCode == kBackspace || keyCode == kLeft) && box >= 1)
        return {BlankKey::StepBack, box - 1};
    return {};
}

// ---- The typed pages' boxes

QString EmptyAnswerText() {
    return QStringLiteral("답을 입력하십시오.");
}

QString WrongSentenceText(const QString& a1) {
    return QStringLiteral("틀린 답을 입력하였습니다.\n\n올바른 문장은 ") + a1;
}

QString QuizScoreText(int score) {
    return QStringLiteral("Grammar Quiz Completed.\n\n점수는 %1 입니다\n\n"
                          "다시 문제를 풀려면 <Begin>을 클릭하십시오.")
        .arg(score);
}

// byEnter picks between the two spellings of the Begin phrase.
QString WrongTypedAnswersText(bool byEnter) {
    return QStringLiteral("틀린 정답들을 입력하였습니다.\n\n다시 ") +
           (byEnter ? QStringLiteral("<Begin>을") : QStringLiteral("<Begin>를")) +
           QStringLiteral(" 클릭하여 올바른 정답을 입력하십시오.");
}

QString GoodJobNextText() {
    return QStringLiteral("Good Job!  다음 레슨을 학습하려면 <Next> 버튼을 클릭하십시오.");
}

QString SelectWordText() {
    return QStringLiteral("문장에서 틀린 단어를 선택하십시오.");
}

QString WrongWordText(const QString& rightWord) {
    return QStringLiteral("틀린 답을 입력하였습니다.\n\n올바른 단어는 ") + rightWord;
}

QString EmptyWordText() {
    return QStringLiteral("단어를 입력하십시오.");
}

QString BlankCountErrorText(int topicNo, int recordNo, const QString& q1, const QString& q3) {
    return QStringLiteral("이 퀴즈의 데이타에 오류가 있어 퀴즈를 진행할 수 없습니다.\n"
                          "(quiz_data_new3: topicno %1, recordno %2, q1 \"%3\": q3 \"%4\"는 "
                          "1에서 4 사이의 빈칸 수가 아닙니다)\n\n목차로 돌아갑니다.")
        .arg(topicNo)
        .arg(recordNo)
        .arg(q1, q3);
}
