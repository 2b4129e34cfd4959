#pragma once
// The base of every page form (lesson, quiz and vocabulary pages): the 993 by 718 pixel
// borderless window with its background and title, the picture buttons with their hover
// effect, the one-shot loader timer and the ways off the page.
//
// A page kind or form configures it instead of copying it: PageSettings gives the values a
// page chooses (score column, background, button places, the unfinished-work icon), AddButton
// lays out the buttons the page has, and the hooks below add the page kind's own steps. A
// page that lacks a button simply never adds it; every step here skips it.

#include "pages/page_hover.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/services.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The picture buttons of a page, in the order ResetButtons restores them.
enum class PageButton { Exit, Next, Pre, Table, Quiz, Begin };

struct PageSettings {
    std::int16_t scoreColumn = 4;
    QString background; // picture name in InterfaceFolder, without ".jpg"
    // Pixel places PreparePage moves the buttons to; a button without one stays at its layout
    // place.
    std::optional<QPoint> exitAt{QPoint(832, 16)};
    std::optional<QPoint> tableAt{QPoint(688, 16)};
    std::optional<QPoint> beginAt, quizAt, nextAt, preAt;
    plat::MsgIcon unfinishedIcon = plat::MsgIcon::Information;
    // picPre leads to the word study and is shown after loading exactly when the record has
    // words; a page whose picPre leads elsewhere shows it itself.
    bool preLeadsToVocabulary = true;
};

// "다음 레슨을 학습하시겠습니까?" (Yes/No, title "Parlino"): true for Yes.
bool NextLessonPrompt();
void UnfinishedWorkNotice(plat::MsgIcon icon);

class PageForm : public plat::Form {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 14895;
    static constexpr int kHeightTwips = 10770;

    PageForm(const QString& name, PageSettings settings);

    // PreparePage.
    void Load() override;

    // The ways off the page. Each closes the page's data and unloads it before the next form.
    void GoToNextPage();
    void BackToVocaStudy();
    void BackToTable();
    void ExitProgram();
    void ClosePageData();

    const PageSettings& Settings() const { return settings_; }
    plat::PictureBox* Button(PageButton which) const;

    plat::Label* lblTopic;
    plat::PictureBox* picExit = nullptr;
    plat::PictureBox* picTable = nullptr;
    plat::PictureBox* picBegin = nullptr;
    plat::PictureBox* picQuiz = nullptr;
    plat::PictureBox* picNext = nullptr;
    plat::PictureBox* picPre = nullptr;
    plat::Timer* TimerGo;
    PageHover hover;

  protected:
    // Lays out one picture button at its layout place (twips); it takes the size of each
    // picture it shows. Hover and the base's click (leaving, or the hooks below) are wired.
    // Next and Voca Quiz start hidden until the page has loaded, the check button until the
    // exercise has begun.
    plat::PictureBox* AddButton(PageButton which, int leftTwips, int topTwips);

    // The page's own connection to LessonDb; ClosePageData closes it after the record sets.
    plat::Database lessonDb;

    // What a page kind or form adds; each may stay empty.
    std::function<void()> StartState;      // its own state to its start value, on each load
    std::function<void()> Placing;         // after the buttons are placed (PreparePage step 2)
    std::function<void()> Loader;          // the first tick of TimerGo; input waits for it
    std::function<void()> CloseRecordsets; // its record sets, before the connection closes
    std::function<void()> OnBegin;         // click on picBegin
    std::function<void()> OnQuiz;          // click on picQuiz
    std::function<void()> OnNext;          // click on picNext; GoToNextPage when empty
    std::function<void()> OnPre;           // click on picPre; BackToVocaStudy when empty
    std::function<void()> OnExit;          // click on picExit; ExitProgram when empty
    // Labels that ResetButtons also paints black.
    std::vector<plat::Label*> hoverLabels;

    // A clickable label that lights red under the pointer by the buttons' hover rule: it
    // lights only while no button or other label is lit, plays no sound, and turns black
    // again when the pointer next crosses the bare form.
    void AddHoverLabel(plat::Label* label);

    void Unloading() override;

  private:
    struct PictureButton {
        PageButton which;
        plat::PictureBox* box;
        const char* picture;
    };
    static const char* PictureName(PageButton which);
    QString Picture(const PictureButton& b, int state) const;
    void TimerGoTick();
    void HighlightButton(const PictureButton& b);
    void HighlightLabel(plat::Label* label);
    void ResetButtons();

    PageSettings settings_;
    std::vector<PictureButton> buttons_; // in PageButton order
};
