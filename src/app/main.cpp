// The program: the start-up, then the window system's event loop until the exit.
#include "platform/print/Fuentes.h"
#include "platform/ui/MessageBox.h"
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
    // LUMVEN_CAJAS=stderr: nobody at the screen; boxes are written to standard error.
    if (qEnvironmentVariable("LUMVEN_CAJAS") == QLatin1String("stderr"))
        lumven::ui::MessageBox::setEnSaidaErros(true);
    if (!lumven::Main())
        return 1;
    return app.exec();
}
