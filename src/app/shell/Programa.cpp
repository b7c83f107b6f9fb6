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

namespace {

// Qt's Spanish translation, with the texts of the print-setup dialog that it lacks.
class TraduccionQt : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char *contexto, const char *texto, const char *desambiguacion,
                      int n) const override {
        const QString t = QTranslator::translate(contexto, texto, desambiguacion, n);
        if (!t.isEmpty())
            return t;
        struct Falta {
            const char *contexto, *texto, *espanol;
        };
        static const Falta faltan[] = {
            {"QPrintSettingsOutput", "Pages", "Páginas"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
             "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Indique páginas o intervalos separados por comas; un intervalo son dos números separados "
             "por un guion. Por ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
            {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
            {"QPrintSettingsOutput", "Off", "Desactivada"},
            {"QPrintSettingsOutput", "Long side binding", "Encuadernación por el lado largo"},
            {"QPrintSettingsOutput", "Short side binding", "Encuadernación por el lado corto"},
            {"QPrintPropertiesWidget", "Advanced", "Avanzado"},
            {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
             "Hay opciones en conflicto. Corríjalas."},
            {"QAbstractFileIconProvider", "Drive", "Unidad"},
            {"QAbstractFileIconProvider", "Folder", "Carpeta"},
        };
        for (const Falta &f : faltan)
            if (qstrcmp(contexto, f.contexto) == 0 && qstrcmp(texto, f.texto) == 0)
                return QString::fromUtf8(f.espanol);
        return t;
    }
};

} // namespace

QTranslator *instalarTraduccionesQt() {
    auto *t = new TraduccionQt(QCoreApplication::instance());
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
