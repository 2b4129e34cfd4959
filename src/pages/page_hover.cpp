/*
 * Each flag, once consumed, re-arms the other, so lighting and resetting strictly alternate.
 */
#include "pages/page_hover.h"

bool PageHover::OverButton() {
    if (buttonHoverArmed != 1) return false;
    formResetArmed = 1;
    buttonHoverArmed = 2;
    return true;
}

bool PageHover::OverForm() {
    if (formResetArmed != 1) return false;
    buttonHoverArmed = 1;
    formResetArmed = 2;
    return true;
}
