#pragma once
// The full-screen backdrop under every form of the run.

#include "platform/forms.h"

class frmFrame : public plat::Form {
    Q_OBJECT
public:
    frmFrame();
};

// The run's backdrop, made on first use; it stays for the whole run.
frmFrame& Backdrop();
// Forgets the backdrop (tests: a fresh run).
void ResetBackdrop();
