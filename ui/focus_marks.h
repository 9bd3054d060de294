#pragma once

// A ring over the control that has the keyboard focus, black or white as it
// stands out more from the control's face: the base style's marks are all but
// invisible on the program's colours. The flat buttons draw their own. Once,
// before the first window.
void installFocusMarks();
