#pragma once

#include <QImage>

// The About box's title picture: the program's name, version and credits in
// red and yellow on black, 315 x 195 pixels in 24-bit colour.
QImage titlePicture();
