#pragma once

#include <QIcon>

// The pictures of the program's buttons, 16 pixels square, drawn at build time
// (resources/draw_pictures.cpp). Our own rather than the style's: its standard
// icons are looked up in the desktop's icon theme, thousands of file probes and
// decoded images at every start.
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
