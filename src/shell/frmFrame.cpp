/*
 * Keeps a single backdrop form for the run behind a QPointer: Backdrop makes a new one whenever
 * none exists or the last one was unloaded.
 */
#include "shell/frmFrame.h"

#include <QPointer>

frmFrame::frmFrame() : plat::Form(QStringLiteral("frmFrame"), 0, 0, plat::FormStyle::Backdrop) {
    SetBackColor(QColor(0, 64, 64));
}

namespace {
QPointer<frmFrame> g_backdrop;
}

frmFrame& Backdrop() {
    if (!g_backdrop || g_backdrop->IsUnloaded()) g_backdrop = new frmFrame();
    return *g_backdrop;
}

void ResetBackdrop() {
    if (g_backdrop && !g_backdrop->IsUnloaded()) g_backdrop->Unload();
    g_backdrop = nullptr;
}
