#pragma once

#include <QIcon>

// The pictures of the program's buttons, drawn once, 16 pixels square.
// Drawn rather than taken from the style: its standard icons are looked up
// in the desktop's icon theme, thousands of file probes and decoded images
// at every start.
namespace buttonIcons {

QIcon open();
QIcon save();
QIcon transliterate();
QIcon settings();
QIcon help();
QIcon about();
QIcon phoneBook();
QIcon send();
QIcon ok();
QIcon cancel();
QIcon add();
QIcon remove();
QIcon edit();
QIcon search();
QIcon exit();

}  // namespace buttonIcons
