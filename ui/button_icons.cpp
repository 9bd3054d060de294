/*
 * Gives each button its icon by the name of its picture. All of them go through one helper, which
 * fixes the size, so a new icon needs only a picture and a function that names it.
 */
#include "ui/button_icons.h"

#include "ui/pictures.h"

namespace buttonIcons {

namespace {

// Asks for the picture afresh at each call; nothing is kept here. The name is read as Latin-1.
QIcon picture(const char* name) {
    return QIcon(pictures::drawn(QLatin1String(name), QSize(16, 16)));
}

}  // namespace

QIcon open() {
    return picture("open");
}
QIcon save() {
    return picture("save");
}
QIcon transliterate() {
    return picture("transliterate");
}
QIcon settings() {
    return picture("settings");
}
QIcon help() {
    return picture("help");
}
QIcon about() {
    return picture("about");
}
QIcon phoneBook() {
    return picture("phone_book");
}
QIcon send() {
    return picture("send");
}
QIcon ok() {
    return picture("ok");
}
QIcon cancel() {
    return picture("cancel");
}
QIcon add() {
    return picture("add");
}
QIcon remove() {
    return picture("remove");
}
QIcon edit() {
    return picture("edit");
}
QIcon search() {
    return picture("search");
}
QIcon exit() {
    return picture("exit");
}

}  // namespace buttonIcons
