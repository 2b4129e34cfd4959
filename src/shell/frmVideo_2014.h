#pragma once
// The video introduction before a lesson page: the record's title and explanation tips, and
// the player opened once over it by its own short timer. Only the back button leaves it.

#include "platform/db.h"
#include "platform/forms.h"

#include <QString>

// VideoFolder followed by "Lesson_", the video number and ".wmv".
QString LessonVideoFile(int videoNo);

// The tips of every row of a parlo1_gram_tip result, from its first row on, each followed by
// two line breaks.
QString TipsText(plat::Recordset& tips);

// "Parlo_Data.mdb" in AppFolder.
QString ContentDbPath();

class frmVideo_2014 : public plat::Form {
    Q_OBJECT
public:
    frmVideo_2014();
    void Load() override;

    plat::Label* lblBookTitle;
    plat::Label* lblTitle;
    plat::MemoBox* txtStory;
    plat::PictureBox* picExit;
    plat::Timer* Timer1;

private:
    void OpenPlayer();
};
