#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures.
namespace pictures {

// Drawn in code.
QPixmap telephone(const QSize& size);
// The window, tray and menu icon, rendered from resources/parlino.svg at build time.
QIcon programIcon();

}  // namespace pictures
