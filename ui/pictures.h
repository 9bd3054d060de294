#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures.
namespace pictures {

// Drawn in code.
QPixmap telephone(const QSize& size);
// The window, tray and menu icon, from resources/parlino.svg.
QIcon programIcon();

}  // namespace pictures
