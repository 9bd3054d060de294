#pragma once

// Makes the program's own text interfaces (ui/accessible_text.h) answer for
// every one-line and multi-line box, with their caret, selection and editing;
// once, before the first window.
void installAccessibleTexts();
