#include "app/shell/Programa.h"

#include "app/shell/Arranque.h"
#include "app/shell/Imagenes.h"
#include "model/ModuleState.h"
#include "print/Fuentes.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace lumven {

int Ejecutar_Programa() {
    instalarTraduccionesQt();
    print::instalarFuentesVentanas();
    QApplication::setWindowIcon(iconoLumven());
    // The program ends only through its own exit, never because a window has closed (the splash
    // closes before the login opens).
    QApplication::setQuitOnLastWindowClosed(false);
    setFinPrograma([](int estado) { QCoreApplication::exit(estado); });
    // LUMVEN_CAJAS=stderr: nobody at the screen; boxes are written to standard error.
    if (qEnvironmentVariable("LUMVEN_CAJAS") == QLatin1String("stderr"))
        ui::MessageBox::setEnSaidaErros(true);
    int estado = 1;
    if (Main())
        estado = QApplication::exec();
    if (const auto dado = programaTerminado())
        estado = *dado;
    Liberar_Estado();
    return estado;
}

QTranslator *instalarTraduccionesQt() {
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return nullptr;
    }
    return t;
}

void Liberar_Estado() {
    // Windows unloaded on the way out wait for a deletion that no event loop will run now; the
    // others are still loaded. Both go while the application object lives, and before the
    // database they might still reach.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> ventanas;
    for (QWidget *w : QApplication::topLevelWidgets())
        ventanas.append(w);
    for (const QPointer<QWidget> &w : ventanas)
        delete w.data(); // a window deleted with its parent is null by now
    Cerrar_Base_Datos();
}

} // namespace lumven
