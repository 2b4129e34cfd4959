#pragma once
// The hover rule of a page's picture buttons, without widgets: at most one button is lit, and
// the pointer has to cross the bare form before the next button lights (and the hover sound
// plays again).

#include <cstdint>

struct PageHover {
    // 1: the next move over a picture button lights it; 2: a button is lit, no other lights.
    std::int16_t buttonHoverArmed = 1;
    // 1: the next move over the bare form restores the normal pictures; 2: nothing to restore.
    std::int16_t formResetArmed = 1;

    // Both flags armed, as every load of a page leaves them.
    void Arm() { buttonHoverArmed = formResetArmed = 1; }
    // A pointer move over a picture button: true when that button lights now.
    bool OverButton();
    // A pointer move over the bare form: true when every button gets its normal picture now.
    bool OverForm();
};
