#pragma once

#include <QPalette>

// The high-contrast look: black text and edges on white, a dark-blue
// selection with white text, in place of the program's own colours.
namespace high_contrast {

// What windows, and controls that fill their own background, show.
QPalette windowPalette();
// What the other controls show: the style draws their edges a shade darker
// than their window colour, so that colour is black.
QPalette controlPalette();

bool isOn();
// Every window in the high-contrast look, or in its own colours again; a
// window shown later, or a control given colours of its own, follows.
void apply(bool on);

}  // namespace high_contrast
