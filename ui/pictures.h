#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn or rendered at build time and embedded as
// raw pixels: at start it then paints none of them, loads no SVG renderer and
// decodes no PNG.
namespace pictures {

// A mobile handset, as big as the main window's box for it.
QPixmap telephone();
// A picture that resources/draw_pictures.cpp draws, by the name it has there.
QPixmap drawn(const QString& name, const QSize& size);
// The window, tray and menu icon, rendered from resources/parlino.svg.
QIcon programIcon();

}  // namespace pictures
