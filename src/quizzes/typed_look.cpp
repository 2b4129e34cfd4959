/*
 * Builds the typed pages' answer box, Korean line and word chip with their fonts and colours, and
 * fits a chip's word by shrinking its font.
 */
#include "quizzes/typed_look.h"

#include <QFontMetrics>

namespace typedlook {

plat::TextBox* AnswerBox(QWidget* parent, const plat::Rect& r) {
    auto* t = new plat::TextBox(parent, r);
    plat::SetFont(t, QStringLiteral("Tahoma"), 14.25);
    t->SetAlign(plat::Align::Center);
    return t;
}

plat::Label* KoreanLine(QWidget* parent, const plat::Rect& r) {
    auto* l = new plat::Label(parent, r);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    plat::SetFont(l, QStringLiteral("맑은 고딕"), 12, true);
    l->SetTransparent(true);
    l->SetAlign(plat::Align::Center);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

plat::Label* WordChip(QWidget* parent, const plat::Rect& r) {
    auto* l = new plat::Label(parent, r);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    plat::SetFont(l, QStringLiteral("Tahoma"), 9.75, true);
    l->SetBackColor(QColor(192, 255, 255));
    l->SetForeColor(Qt::black);
    l->SetAlign(plat::Align::Center);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

void SetChipWord(plat::Label* chip, const QString& word) {
    constexpr double kPoints = 9.75, kSmallest = 6.75;
    double points = kPoints;
    plat::SetFont(chip, QStringLiteral("Tahoma"), points, true);
    // The font steps down 0.75 pt from 9.75 while the word is wider than the chip less 6 pixels,
    // stopping at 6.75: at most four steps (9.0, 8.25, 7.5, 6.75). The word is set at 6.75 even if
    // it still does not fit.
    while (points > kSmallest &&
           QFontMetrics(chip->font()).horizontalAdvance(word) > chip->width() - 6) {
        points -= 0.75;
        plat::SetFont(chip, QStringLiteral("Tahoma"), points, true);
    }
    chip->SetCaption(word);
}

} // namespace typedlook
