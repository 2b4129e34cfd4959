#include "shell/frmVideo2.h"

#include "shell/module.h"

frmVideo2::frmVideo2()
    : plat::Form(QStringLiteral("frmVideo2"), 10770, 6735, plat::FormStyle::TitleBar) {
    SetCaption(QStringLiteral("Harwood Parlino Video Lesson"));
    Web1 = new plat::MediaPlayer(this, {0, 0, width(), height()});
}

void frmVideo2::Load() {
    Web1->SetURL(Module().VideoFile);
}

// The close box unloads the window; the video must not play on behind it.
void frmVideo2::Unloading() {
    Web1->Stop();
}
