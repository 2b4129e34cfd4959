/*
 * Builds the quiz pages' labels in a few fixed looks. Every factory starts from PlainLabel, a
 * plain-text, single-line label with its caption set, and then applies its own font, colours and
 * alignment. Centred sets both the plat alignment and QLabel's own alignment.
 */
#include "quizzes/quiz_look.h"

namespace quizlook {
namespace {
const QString kTahoma = QStringLiteral("Tahoma");

// Layout texts hold "<Next Quiz>" and the like, and items may hold "<" too: never markup.
plat::Label* PlainLabel(QWidget* parent, const plat::Rect& r, const QString& text) {
    auto* l = new plat::Label(parent, r);
    // Plain text stops a caption such as <Enter> from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    l->SetCaption(text);
    return l;
}

plat::Label* Centred(plat::Label* l) {
    l->SetAlign(plat::Align::Center);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

plat::Label* Heading(QWidget* parent, int left, int top, int width, const QString& text) {
    // Headings are always 255 twips high, so callers give only left, top and width.
    auto* l = Centred(PlainLabel(parent, plat::Tw(left, top, width, 255), text));
    plat::SetFont(l, kTahoma, 8.25, true);
    l->SetBackColor(QColor(255, 128, 0));
    l->SetForeColor(Qt::white);
    return l;
}

plat::Label* Question(QWidget* parent, const plat::Rect& r) {
    auto* l = Centred(PlainLabel(parent, r, QString()));
    plat::SetFont(l, kTahoma, 14.25);
    l->SetBackColor(QColor(192, 255, 255));
    l->SetForeColor(Qt::black);
    return l;
}

plat::Label* Choice(QWidget* parent, const plat::Rect& r) {
    auto* l = Centred(PlainLabel(parent, r, QString()));
    plat::SetFont(l, kTahoma, 14.25);
    l->SetBackColor(QColor(255, 255, 192));
    l->SetForeColor(Qt::black);
    // The hand pointer only shows that the label can be clicked; each page sets the Click handler
    // itself.
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

plat::Label* Answered(QWidget* parent, const plat::Rect& r) {
    auto* l = Centred(PlainLabel(parent, r, QString()));
    plat::SetFont(l, kTahoma, 14.25);
    l->SetBackColor(Qt::white);
    l->SetForeColor(Qt::black);
    return l;
}

plat::Label* TeacherLine(QWidget* parent, const plat::Rect& r) {
    // The caption starts as "Answer :", which MatchingQuiz::SetTeacherLine replaces with a row's
    // answers.
    auto* l = PlainLabel(parent, r, QStringLiteral("Answer :"));
    plat::SetFont(l, kTahoma, 14.25);
    l->SetTransparent(true);
    l->SetForeColor(QColor(0, 0, 160));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->hide();
    return l;
}

plat::Label* Note(QWidget* parent, const plat::Rect& r, const QString& text) {
    auto* l = Centred(PlainLabel(parent, r, text));
    plat::SetFont(l, kTahoma, 8.25);
    l->SetTransparent(true);
    return l;
}

plat::Label* ButtonCaption(QWidget* parent, int left, int top, const QString& text) {
    auto* l = PlainLabel(parent, plat::Tw(left, top, 1095, 255), text);
    plat::SetFont(l, kTahoma, 8.25);
    l->SetTransparent(true);
    l->SetAlign(plat::Align::Center);
    // The text is centred across the 1095-wide box and held to its top edge.
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

} // namespace quizlook
