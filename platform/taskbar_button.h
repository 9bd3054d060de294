#pragma once

class QWidget;

// Whether a top-level window has a button on the taskbar, kept across its
// hiding and showing. Told through the X11 window managers' standard state;
// on another window system it changes nothing.
void showTaskbarButton(QWidget* window, bool shown);
