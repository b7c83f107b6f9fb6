#pragma once
// The program's icon and the main window's background, drawn at run time.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace lumven {

// The icon at a side of `lado` pixels.
QPixmap dibujarIcono(int lado);
// The icon at the usual sizes, for windows and the task bar.
QIcon iconoLumven();
// The main window's background picture, 800 by 550 pixels.
QImage fondoPrincipal();

} // namespace lumven
