/*
 * Holds the video helpers shared with the menu, and the single-record video screen.
 * LessonVideoFile, TipsText and ContentDbPath build the file name, the tips text and the content
 * database path. frmVideo_2014's Load shows the current record's title and tips, sets
 * Module().VideoFile and starts Timer1. The first tick opens the player once.
 */
#include "shell/frmVideo_2014.h"

#include "shell/frmVideo2.h"
#include "shell/module.h"

#include <cstdint>

namespace {
const QString kKoreanFont = QStringLiteral("맑은 고딕");
} // namespace

QString LessonVideoFile(int videoNo) {
    // For example, video 5 gives VideoFolder + "Lesson_5.wmv".
    return Module().VideoFolder + QStringLiteral("Lesson_") + QString::number(videoNo) +
           QStringLiteral(".wmv");
}

QString TipsText(plat::Recordset& tips) {
    QString text;
    // A recordset that is both at BOF and EOF has no rows and gives an empty text. Otherwise each
    // tip is followed by a blank line.
    if (tips.BOF() && tips.Eof()) return text;
    for (tips.MoveFirst(); !tips.Eof(); tips.MoveNext())
        text += tips.Text(QStringLiteral("tips")) + QStringLiteral("\n\n");
    return text;
}

QString ContentDbPath() {
    return Module().AppFolder + QStringLiteral("Parlo_Data.mdb");
}

frmVideo_2014::frmVideo_2014() : plat::Form(QStringLiteral("frmVideo_2014"), 14250, 10500) {
    lblBookTitle = new plat::Label(this, plat::Tw(240, 120, 4215, 615),
                                   QStringLiteral("Video Grammar Lesson"));
    plat::SetFont(lblBookTitle, QStringLiteral("Tahoma"), 18);
    lblBookTitle->SetForeColor(Qt::white);

    lblTitle = new plat::Label(this, plat::Tw(240, 840, 8700, 495), QStringLiteral("Title"));
    plat::SetFont(lblTitle, kKoreanFont, 14.25);
    lblTitle->SetBackColor(QColor(255, 192, 128));

    txtStory = new plat::MemoBox(this, plat::Tw(240, 1800, 13815, 8415));
    txtStory->SetBorder(false);
    txtStory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plat::SetFont(txtStory, kKoreanFont, 12);

    picExit = new plat::PictureBox(this, plat::Tw(12120, 120, 1575, 495));
    picExit->SetHandCursor(true);
    picExit->SetAutoSize(true);
    picExit->Click = [this] { Unload(); };

    Timer1 = new plat::Timer(this, 10, false);
    Timer1->Tick = [this] { OpenPlayer(); };
}

void frmVideo_2014::Load() {
    GrammarModule& m = Module();
    SetBackgroundPicture(InterfaceFolder() + QStringLiteral("video_2014.jpg"));
    picExit->SetPicture(ButtonFolder() + QStringLiteral("back1.jpg"));

    lblTitle->SetCaption(m.Rec.CurTitle);
    txtStory->SetText(QString());
    plat::Database content = plat::Database::Open(ContentDbPath());
    plat::Recordset tips =
        content.OpenRecordset(QStringLiteral("Select * from parlo1_gram_tip where recordno=") +
                              QString::number(m.Rec.CurRecordNo));
    // The video is named by the first tip the query returns; a record without tips gets 0.
    std::int16_t videoNo = 0;
    if (!(tips.BOF() && tips.Eof())) {
        // autono is read before TipsText moves the recordset, so it comes from the row the query
        // returned first.
        videoNo = tips.Int16(QStringLiteral("autono"));
        txtStory->SetText(TipsText(tips));
    }
    tips.Close();
    content.Close();

    m.VideoFile = LessonVideoFile(videoNo);
    // The player opens on Timer1's tick rather than here, after Load has finished.
    Timer1->SetEnabled(true);
}

// Once per showing: the timer is off before the player opens, so no second tick opens another.
void frmVideo_2014::OpenPlayer() {
    if (!Timer1->Enabled()) return;
    Timer1->SetEnabled(false);
    plat::ShowModal(new frmVideo2());
}
