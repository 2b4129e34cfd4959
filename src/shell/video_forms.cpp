/*
 * Registers a factory under each name, so that routing and the table of contents can create the
 * two video forms by name.
 */
#include "shell/video_forms.h"

#include "shell/form_registry.h"
#include "shell/frmVideo.h"
#include "shell/frmVideo_2014.h"

void RegisterVideoForms() {
    RegisterForm(QStringLiteral("frmVideo_2014"),
                 [] { return static_cast<plat::Form*>(new frmVideo_2014()); });
    RegisterForm(QStringLiteral("frmVideo"),
                 [] { return static_cast<plat::Form*>(new frmVideo()); });
}
