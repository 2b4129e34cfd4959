#include "vocabulary/voca_page.h"

#include "shell/module.h"
#include "shell/routing.h"
#include "shell/sound.h"
#include "vocabulary/voca_look.h"

QString VocaTestDbPath() {
    return Module().AppFolder + QStringLiteral("testword_2013.mdb");
}

QString WordListDbPath() {
    return Module().AppFolder + QStringLiteral("testword_im.mdb");
}

namespace {
PageSettings Vocabulary(PageSettings s) {
    s.preLeadsToVocabulary = false;
    return s;
}
} // namespace

VocaPage::VocaPage(const QString& name, PageSettings settings)
    : PageForm(name, Vocabulary(std::move(settings))), lblTitle(lblTopic) {
    vocalook::TitleLook(lblTitle, 176, 24);
    const vocalook::Counters counters = vocalook::AddCounters(this);
    lblNow = counters.current;
    lblTotal = counters.total;

    CloseRecordsets = [this] {
        for (plat::Recordset* rs : pageSets)
            rs->Close();
        if (vocaDb.isOpen()) vocaDb.Close();
    };

    // The page base restores its own buttons as the pointer crosses the form; the pictures of
    // this page go back with them.
    const plat::MouseHandler restoreButtons = MouseMove;
    MouseMove = [this, restoreButtons](const plat::MouseArgs& a) {
        const bool restores = hover.formResetArmed == 1;
        restoreButtons(a);
        if (!restores) return;
        for (const HoverPicture& h : hoverPictures_)
            h.box->SetPicture(ButtonFolder() + h.picture + QStringLiteral("1.jpg"));
    };
}

plat::PictureBox* VocaPage::AddSideButton(PageButton which, int left, int top,
                                          const QString& caption, int captionGap) {
    plat::PictureBox* box = AddButton(which, left * plat::kTwips, top * plat::kTwips);
    plat::Label* label = vocalook::ButtonCaption(this, left, top + captionGap, caption);
    if (which == PageButton::Next) lblNextCaption = label;
    if (which == PageButton::Pre) lblPreCaption = label;
    return box;
}

void VocaPage::AddHoverPicture(plat::PictureBox* box, const QString& picture, bool pictureFirst) {
    hoverPictures_.push_back({box, picture, pictureFirst});
    box->SetHandCursor(true);
    box->MouseMove = [this, box, picture, pictureFirst](const plat::MouseArgs&) {
        if (!hover.OverButton()) return;
        const QString lit = ButtonFolder() + picture + QStringLiteral("2.jpg");
        if (pictureFirst) box->SetPicture(lit);
        PlaySoundFile(QStringLiteral("touchit.wav"), SoundAppAsync);
        if (!pictureFirst) box->SetPicture(lit);
    };
}

void VocaPage::OpenVocaTestDb() {
    vocaDb = plat::Database::Open(VocaTestDbPath());
}

void VocaPage::LeaveFor(const QString& form) {
    ClosePageData();
    Unload();
    HandOverToForm(form);
}

void VocaPage::LeaveForRecordPage() {
    ClosePageData();
    Unload();
    // The record's page may open on a modal video introduction. Run from the handler of the
    // spelling quiz's last letter, its loop would free this page under the text box that is
    // still taking the key: the page is opened once the handler has returned.
    plat::HandOver([] {
        ShowPageForm();
        return static_cast<plat::Form*>(nullptr);
    });
}
