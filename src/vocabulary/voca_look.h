#pragma once
// The look of the vocabulary pages: their labels, and the pictures that belong to the forms
// themselves (the title banners, the page badges, the practice panel and the up buttons).
// Places are pixels.

#include "platform/forms.h"

#include <QPixmap>
#include <QString>

namespace vocalook {

// A label that never reads its text as markup ("<Next Quiz>" stays as written).
plat::Label* Text(QWidget* parent, const plat::Rect& r, const QString& text,
                  const QString& family, double points, bool bold = false);
// A fixed instruction, "Tahoma" 8.25, transparent, sized to its text.
plat::Label* Memo(QWidget* parent, int left, int top, const QString& text);
// The page title, white "맑은 고딕" 14.25 on the title band, sized to its text.
void TitleLook(plat::Label* title, int left, int top);
// "Current No." over its counter and "Total No." over its counter at (824, 72); the counters
// show "0" until the page fills them.
struct Counters {
    plat::Label* current;
    plat::Label* total;
};
Counters AddCounters(QWidget* parent);
// A caption under a side button.
plat::Label* ButtonCaption(QWidget* parent, int left, int top, const QString& text);

// The colours the pictures stand on: the practice panel, and the card of the "diary.jpg"
// background under the spelling quiz's arrow.
QColor PanelColor();
QColor DiaryCardColor();

// The form's own pictures; the button folder's "up" and "gonext" pictures are painted alike.
QPixmap TitleBanner(const QString& text);
QPixmap PageBadge(int digit);
QPixmap PracticePanel(int width, int height);
QPixmap UpButton(bool lit);
QPixmap GoNextButton(bool lit);

// A picture button that shows a picture of the form's own until a file picture replaces it.
class FormPicture : public plat::PictureBox {
  public:
    FormPicture(QWidget* parent, const QPixmap& design, int left, int top);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QPixmap design_;
};

} // namespace vocalook
