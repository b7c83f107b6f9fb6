// The program: the start-up, then the window system's event loop until the exit.
#include "platform/print/Fuentes.h"
#include "shell/Arranque.h"
#include "shell/Imagenes.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LUMVEN"));
    lumven::print::instalarSustitucionesFuentes();
    QApplication::setWindowIcon(lumven::iconoLumven());
    // The program ends only through its own exit, never because a window has closed (the splash
    // closes before the login opens).
    QApplication::setQuitOnLastWindowClosed(false);
    lumven::setFinPrograma([](int estado) { QCoreApplication::exit(estado); });
    if (!lumven::Main())
        return 1;
    return app.exec();
}
