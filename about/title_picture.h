#pragma once

#include <QImage>
#include <QStringList>

// The lines the title picture shows, top to bottom: the name, what it does,
// the version, the credits and how to close the box.
QStringList titleTexts();

// The About box's title picture: the program's name, version and credits in
// red and yellow on black, 315 x 195 pixels in 24-bit colour.
QImage titlePicture();
