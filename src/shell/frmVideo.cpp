/*
 * Runs the video menu. Topic labels are placed on a 4 by 6 grid by TopicCell and captioned from
 * the lesson database's topic table. Clicking one loads that topic's tips from the content
 * database into txtStory, sets Module().VideoFile and opens frmVideo2. HoverFlags limits lighting
 * to one label or the exit button per crossing of the bare form.
 */
#include "shell/frmVideo.h"

#include "shell/frmVideo2.h"
#include "shell/frmVideo_2014.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/sound.h"

namespace {

const QString kKoreanFont = QStringLiteral("맑은 고딕");
const QString kUnlistedTopic = QStringLiteral("의문대명사와 의문형용사");
constexpr int kRowTops[] = {1320, 1800, 2280, 2760};
constexpr int kColumnLefts[] = {240, 2520, 4800, 7080, 9360, 11640};

QString BackPicture(int state) {
    return ButtonFolder() + QStringLiteral("back") + QString::number(state) +
           QStringLiteral(".jpg");
}

plat::Label* TopicLabel(QWidget* parent, const plat::Rect& r, const QColor& back) {
    // Labels with no topic row to fill them keep this initial caption.
    auto* l = new plat::Label(parent, r, kUnlistedTopic);
    plat::SetFont(l, kKoreanFont, 9.75, true);
    l->SetAlign(plat::Align::Center);
    l->SetBackColor(back);
    l->SetForeColor(Qt::black);
    l->setWordWrap(false);
    return l;
}

} // namespace

MenuTopic MenuTopicOfLabel(int k) {
    // For example, label 0 gives topic 1 with video 1, and label 3 gives topic 4 with video 5.
    return {k + 1, k == 0 ? 1 : k + 2};
}
MenuTopic MenuTopicOfSecondLabel() {
    return {1, 2};
}

GridCell TopicCell(int k) {
    // For example, k 8 lands in row 1, column 2. k 14 lands in row 2, where along 2 becomes column
    // 3 because that row runs right to left.
    const int row = k / 6;
    const int along = k % 6;
    return {row, row < 2 ? along : 5 - along};
}

frmVideo::frmVideo() : plat::Form(QStringLiteral("frmVideo"), 14250, 10500) {
    lblBookTitle = new plat::Label(this, plat::Tw(240, 120, 4215, 615),
                                   QStringLiteral("Video Grammar Lesson"));
    plat::SetFont(lblBookTitle, QStringLiteral("Tahoma"), 18);
    lblBookTitle->SetForeColor(Qt::white);

    Label1 = new plat::Label(this, plat::Tw(240, 840, 2220, 255), QStringLiteral("Title"));
    plat::SetFont(Label1, QStringLiteral("Tahoma"), 8.25, true);
    Label1->SetAlign(plat::Align::Center);
    Label1->SetBackColor(QColor(255, 128, 0));

    Label3 =
        new plat::Label(this, plat::Tw(2640, 840, 0, 0),
                        QStringLiteral("아래에서 문법 타이틀을 클릭하면 해당 레슨의 설명과 함께 "
                                       "동영상 레슨으로 학습할 수 있습니다."));
    plat::SetFont(Label3, QStringLiteral("Tahoma"), 8.25);
    Label3->SetAutoSize(true);

    const QColor white(255, 255, 255), lightCyan(192, 255, 255);
    for (int k = 0; k < kTopics; ++k) {
        const GridCell cell = TopicCell(k);
        // The first label is narrower so that lblTopic2, at left 1440 in the same top row, fits
        // beside it before the second column at 2520.
        const int width = k == 0 ? 1095 : 2250;
        auto& label = lblTopic[std::size_t(k)];
        label =
            TopicLabel(this, plat::Tw(kColumnLefts[cell.column], kRowTops[cell.row], width, 285),
                       cell.column % 2 == 0 ? white : lightCyan);
        label->MouseMove = [this, k](const plat::MouseArgs&) { HighlightTopic(k); };
        label->Click = [this, k] { ShowTopic(MenuTopicOfLabel(k)); };
    }
    lblTopic2 = TopicLabel(this, plat::Tw(1440, 1320, 1050, 285), white);
    lblTopic2->Click = [this] { ShowTopic(MenuTopicOfSecondLabel()); };

    txtStory = new plat::MemoBox(this, plat::Tw(360, 3360, 13695, 6855));
    txtStory->SetBorder(false);
    txtStory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plat::SetFont(txtStory, kKoreanFont, 12);

    picExit = new plat::PictureBox(this, plat::Tw(12240, 120, 1575, 495));
    picExit->SetHandCursor(true);
    picExit->SetAutoSize(true);
    picExit->MouseMove = [this](const plat::MouseArgs&) { HighlightExit(); };
    picExit->Click = [this] { Unload(); };

    MouseMove = [this](const plat::MouseArgs&) { ResetButtons(); };
}

void frmVideo::Load() {
    // Both flags are armed here, so the first move over the form can reset even before anything
    // has lit.
    hover.buttonHoverArmed = 1;
    hover.formResetArmed = 1;
    const QCursor hand = plat::LoadCursorFile(Module().AppFolder + QStringLiteral("harrow.cur"));
    for (plat::Label* l : lblTopic)
        l->setCursor(hand);
    lblTopic2->setCursor(hand);
    picExit->SetPicture(BackPicture(1));

    lessonDb_ = plat::Database::Open(LessonDbPath());
    topicRs_ = lessonDb_.OpenRecordset(QStringLiteral("Select * From topic order by topicno"));
    // The menu has 24 topic labels; further topic rows have no place on it.
    int i = 0;
    for (topicRs_.MoveFirst(); !topicRs_.Eof() && i < kTopics; topicRs_.MoveNext(), ++i)
        lblTopic[std::size_t(i)]->SetCaption(topicRs_.Text(QStringLiteral("Title")));
    // These two captions replace whatever the topic table gave the first cell.
    lblTopic[0]->SetCaption(QStringLiteral("명사 1"));
    lblTopic2->SetCaption(QStringLiteral("명사 2"));

    SetBackgroundPicture(InterfaceFolder() + QStringLiteral("video.jpg"));
}

void frmVideo::ShowTopic(const MenuTopic& t) {
    plat::Database content = plat::Database::Open(ContentDbPath());
    txtStory->SetText(QString());
    plat::Recordset tips =
        content.OpenRecordset(QStringLiteral("Select * from parlo1_gram_tip where topicno=") +
                              QString::number(t.topicNo));
    txtStory->SetText(TipsText(tips));
    tips.Close();
    content.Close();

    // The video number is set after the tips are shown; frmVideo2 reads Module().VideoFile in its
    // Load.
    Module().VideoFile = LessonVideoFile(t.videoNo);
    plat::ShowModal(new frmVideo2());
}

void frmVideo::HighlightTopic(int k) {
    if (!hover.Light()) return;
    // Every label is blacked before label k turns red, so at most one topic is red.
    for (plat::Label* l : lblTopic)
        l->SetForeColor(Qt::black);
    lblTopic[std::size_t(k)]->SetForeColor(Qt::red);
}

void frmVideo::HighlightExit() {
    if (!hover.Light()) return;
    PlaySoundFile(QStringLiteral("touchit.wav"), SoundAppAsync);
    picExit->SetPicture(BackPicture(2));
}

void frmVideo::ResetButtons() {
    if (!hover.Reset()) return;
    for (plat::Label* l : lblTopic)
        l->SetForeColor(Qt::black);
    picExit->SetPicture(BackPicture(1));
}

void frmVideo::Unloading() {
    topicRs_.Close();
    lessonDb_.Close();
}
