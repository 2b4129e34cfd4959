#pragma once
// The splash: a waiting picture over the backdrop for two ticks of its timer, then the table
// of contents.

#include "platform/forms.h"

class frmLogIn2 : public plat::Form {
    Q_OBJECT
  public:
    frmLogIn2();
    void Load() override;

    plat::PictureBox* picWait;
    plat::PictureBox* picBar;
    plat::Label* lblShow;
    plat::CommandButton* cmdGo;
    plat::Timer* Timer2;

    int ticks = 0;

  private:
    void Tick();
    void GoClick();
};

// The pictures the splash keeps with itself: the waiting picture (300 by 180 pixels) and the
// small one inside it (17 by 18).
QPixmap SplashPicture();
QPixmap SplashBarPicture();
