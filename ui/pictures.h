#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn rather than shipped.
namespace pictures {

QPixmap telephone(const QSize& size);
QIcon programIcon();

}  // namespace pictures
