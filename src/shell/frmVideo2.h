#pragma once
// The video player window: plays VideoFile until the learner closes it.

#include "platform/forms.h"
#include "platform/media.h"

class frmVideo2 : public plat::Form {
    Q_OBJECT
public:
    frmVideo2();
    void Load() override;

    plat::MediaPlayer* Web1;

protected:
    void Unloading() override;
};
