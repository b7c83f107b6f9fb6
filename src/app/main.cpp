// The program: the start-up, then the window system's event loop until the exit.
#include "app/Pasos.h"
#include "app/shell/Programa.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LUMVEN"));
    lumven::usarVentanasPrograma();
    return lumven::Ejecutar_Programa();
}
