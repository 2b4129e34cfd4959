#pragma once
// What the three vocabulary pages share on top of the page base: the scratch database
// "testword_2013.mdb" that each opens for itself, the title and counters, the side buttons
// with their captions, pictures of their own that light on hover, and the ways on to the
// next step, back one step, to the table of contents or to the record's page.

#include "pages/page_form.h"
#include "platform/db.h"

#include <QString>

#include <utility>
#include <vector>

class VocaPage : public PageForm {
    Q_OBJECT
  public:
    // `settings` places the buttons; the picPre of these pages never leads to the word study
    // by itself.
    VocaPage(const QString& name, PageSettings settings);

    plat::Label* lblTitle; // the page base's title, at (176, 24)
    plat::Label* lblNow;
    plat::Label* lblTotal;
    plat::Label* lblNextCaption = nullptr;
    plat::Label* lblPreCaption = nullptr;

  protected:
    // A side button at its layout place (pixels) with its caption `captionGap` pixels lower.
    plat::PictureBox* AddSideButton(PageButton which, int left, int top, const QString& caption,
                                    int captionGap = 80);
    // A picture button of this page that lights like the page's buttons: "<picture>2.jpg"
    // over it, "<picture>1.jpg" again when the pointer crosses the form. `pictureFirst`: the
    // lit picture is set before the hover sound plays.
    void AddHoverPicture(plat::PictureBox* box, const QString& picture, bool pictureFirst);

    // The scratch database, opened by the page's loader and closed with the page's data.
    void OpenVocaTestDb();
    plat::Database vocaDb;
    // The page's record sets on it, closed before it by every way off the page.
    std::vector<plat::Recordset*> pageSets;

    // Closes the page's data, unloads it and shows the named vocabulary step.
    void LeaveFor(const QString& form);
    // ... or ends the words and goes on to the record's own page.
    void LeaveForRecordPage();

  private:
    struct HoverPicture {
        plat::PictureBox* box;
        QString picture;
        bool pictureFirst;
    };
    std::vector<HoverPicture> hoverPictures_;
};

// "testword_2013.mdb" and "testword_im.mdb" in the program folder.
QString VocaTestDbPath();
QString WordListDbPath();
