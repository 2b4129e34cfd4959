/*
 * Creates each kind of drill-page control on its parent with a fixed size, font and colours. The
 * labels go through PlainLabel, so their text is never read as markup. The blank variants build
 * the filled control and then clear its text, so they keep the same look. StandardButtonColumn
 * only writes the button points into PageSettings.
 */
#include "lessons/drill_look.h"

namespace drilllook {
namespace {
// Shared by every factory below, so changing one face changes all controls that use it.
const QString kKorean = QStringLiteral("맑은 고딕");
const QString kTahoma = QStringLiteral("Tahoma");

// Layout texts hold "<Begin>" and the like: never read as markup.
plat::Label* PlainLabel(QWidget* parent, const plat::Rect& r, const QString& text) {
    auto* l = new plat::Label(parent, r);
    // The plain format is set before the caption, so the text is never parsed as rich text.
    l->setTextFormat(Qt::PlainText);
    l->SetCaption(text);
    return l;
}
} // namespace

plat::MemoBox* Story(QWidget* parent, const plat::Rect& r, bool scrollBar) {
    auto* m = new plat::MemoBox(parent, r);
    m->SetBorder(false);
    plat::SetFont(m, kKorean, 12);
    // The scrollBar flag controls only the vertical bar. The horizontal bar is always off.
    m->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->SetText(QStringLiteral("Text1"));
    return m;
}

plat::Label* Heading(QWidget* parent, int left, int top, const QString& text) {
    // The 1000 by 300 rectangle is only a starting size, because auto-size then fits the label to
    // its text.
    auto* l = PlainLabel(parent, plat::Tw(left, top, 1000, 300), text);
    plat::SetFont(l, kKorean, 12, true);
    l->SetForeColor(QColor(192, 64, 0));
    l->SetTransparent(true);
    l->SetAutoSize(true);
    return l;
}

plat::Label* Instruction(QWidget* parent, int left, int top, const QString& text) {
    auto* l = PlainLabel(parent, plat::Tw(left, top, 1000, 200), text);
    plat::SetFont(l, kTahoma, 8.25);
    l->SetTransparent(true);
    l->SetAutoSize(true);
    return l;
}

plat::Label* RuleLine(QWidget* parent, int left, int top, int width) {
    auto* l = PlainLabel(parent, plat::Tw(left, top, width, 255),
                         QStringLiteral("1) 규칙 변화 명사: 단어 뒤에 【 s 】를 붙인다. "));
    plat::SetFont(l, kKorean, 9.75);
    l->SetBackColor(QColor(255, 255, 192));
    l->SetForeColor(Qt::black);
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

plat::Label* WordLabel(QWidget* parent, int left, int top, int width) {
    auto* l = PlainLabel(parent, plat::Tw(left, top, width, 300), QStringLiteral("house"));
    plat::SetFont(l, kTahoma, 9.75, true);
    l->SetBackColor(Qt::white);
    l->SetAlign(plat::Align::Center);
    // Both the platform's alignment setting and Qt's own label alignment are set to centre.
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    return l;
}

plat::TextBox* AnswerBox(QWidget* parent, int left, int top, int width) {
    auto* t = new plat::TextBox(parent, plat::Tw(left, top, width, 300));
    plat::SetFont(t, kTahoma, 9.75, true);
    t->SetBackColor(QColor(192, 255, 255));
    t->SetBorder(false);
    t->SetAlign(plat::Align::Center);
    t->SetText(QStringLiteral("houses"));
    return t;
}

plat::Label* BlankRuleLine(QWidget* parent, int left, int top, int width) {
    // The control is built as a full rule line, so its colour, font and height match the filled
    // one. Only its caption is emptied.
    plat::Label* l = RuleLine(parent, left, top, width);
    l->SetCaption(QString());
    return l;
}

plat::TextBox* BlankBox(QWidget* parent, int left, int top, int width, const QColor& back) {
    plat::TextBox* t = AnswerBox(parent, left, top, width);
    // The default back colour is white, which replaces the answer box's RGB(192,255,255). Callers
    // can pass another colour.
    t->SetBackColor(back);
    t->SetText(QString());
    return t;
}

plat::Label* ButtonCaption(QWidget* parent, int left, int top, const QString& text) {
    auto* l = PlainLabel(parent, plat::Tw(left, top, 1095, 255), text);
    plat::SetFont(l, kTahoma, 8.25);
    l->SetTransparent(true);
    l->SetAlign(plat::Align::Center);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(false);
    return l;
}

void StandardButtonColumn(PageSettings& p) {
    // Answer, Next and Pre share x 872 and sit at y 344, 456 and 560, which are 112 and then 104
    // apart.
    p.quizAt = QPoint(872, 344);
    p.nextAt = QPoint(872, 456);
    p.preAt = QPoint(872, 560);
}

} // namespace drilllook
