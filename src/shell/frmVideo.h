#pragma once
// The video menu over the table of contents: the course's topics in a 4 by 6 grid; a click on
// a topic shows the tips of all its records and plays the topic's video.

#include "platform/db.h"
#include "platform/forms.h"
#include "shell/frmTable.h"

#include <QCursor>

#include <array>

// What a topic label of the menu shows and plays.
struct MenuTopic {
    int topicNo; // whose tips
    int videoNo; // which Lesson_<n>.wmv
};
// lblTopic(k), k from 0 to 23. The first topic has two videos, so from the second topic on
// the video number is one more than the topic number.
MenuTopic MenuTopicOfLabel(int k);
// lblTopic2: the first topic's second video.
MenuTopic MenuTopicOfSecondLabel();

// The grid cell (row, column from the left) where lblTopic(k) stands: the third and fourth
// rows run from right to left.
struct GridCell {
    int row;
    int column;
};
GridCell TopicCell(int k);

class frmVideo : public plat::Form {
    Q_OBJECT
public:
    static constexpr int kTopics = 24;

    frmVideo();
    void Load() override;

    plat::Label* lblBookTitle;
    plat::Label* Label1;
    plat::Label* Label3;
    std::array<plat::Label*, kTopics> lblTopic{};
    plat::Label* lblTopic2;
    plat::MemoBox* txtStory;
    plat::PictureBox* picExit;

    HoverFlags hover;

protected:
    void Unloading() override;

private:
    void ShowTopic(const MenuTopic& t);
    void HighlightTopic(int k);
    void HighlightExit();
    void ResetButtons();

    plat::Database lessonDb_;
    plat::Recordset topicRs_;
};
