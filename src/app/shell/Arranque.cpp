/*
 * Runs start-up in a fixed order: a warning if the data folder cannot be protected, removal of
 * export leftovers, the settings, the database open and its checks, then the splash. A
 * process-wide Fin record is shared by the end-of-program functions. Terminar_Programa stores the
 * status before it calls the ending callback, so the status can still be read when no callback is
 * set or the event loop never ran. Closing folds pending marks before it stamps the clean close
 * and shuts gBD.
 */
#include "app/shell/Arranque.h"

#include "app/shell/ComprobacionBD.h"
#include "app/shell/frmInicio.h"
#include "exchange/Exportacion.h"
#include "model/Esquema.h"
#include "model/ModuleState.h"
#include "model/Settings.h"
#include "model/consultas/IndicesConsultas.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

namespace lumven {

namespace {

// estado is set by every Terminar_Programa, even when terminar is empty; only olvidarFinPrograma
// clears it.
struct Fin {
    std::optional<int> estado;
    std::function<void(int)> terminar;
};

// A function-local static, built on first use, so setFinPrograma can run before anything else
// touches it.
Fin &fin() {
    static Fin f;
    return f;
}

// The statistics' indexes in a file made before them. A file where they cannot be made still
// opens: the statistics only run slower.
void prepararConsultas() {
    try {
        consultas::Preparar_Indices_Consultas(gral.gBD);
    } catch (const db::DbError &) {
    }
}

} // namespace

bool Main() {
    if (const QString aviso = settings::protexerCarpetaDatos(); !aviso.isEmpty())
        ui::MessageBox::aviso(aviso, ui::Icono::Exclamacion, ui::MessageBox::tituloAplicacion());
    exchange::limparRestosExportacion(settings::carpetaDatos());
    try {
        settings::cargarAjustes(gral);
    } catch (const settings::ErrorAjustes &e) {
        ui::MessageBox::aviso(e.mensaje(), ui::Icono::Stop, ui::MessageBox::tituloAplicacion());
        return false;
    }
    gral.gModal = 1;
    gral.gRutaBD = settings::rutaBaseDatos();
    // On failure Abrir_Base_Datos has already shown its box and called Terminar_Programa(1), so
    // Main only returns false.
    if (!Abrir_Base_Datos(gral.gRutaBD))
        return false;
    ui::Carga<frmInicio>::ensureLoaded().show();
    return true;
}

QString textoErrorApertura(const db::DbError &e) {
    return QStringLiteral("Error Nº ") + QString::number(e.number) +
           QStringLiteral(" en la apertura de la base de datos") + QStringLiteral("\n\r") + e.description;
}

bool Abrir_Base_Datos(const QString &ruta, const esquema::EsquemaEsperado &esperado) {
    try {
        // The same trimmed path is used for the journal check and for the open, so the file that
        // is checked is the file that is opened.
        comprobarDiarios(ruta.trimmed());
        gral.gBD.open(ruta.trimmed());
        comprobarBaseDatos(gral.gBD, kTamanoComprobacionCompleta, esperado);
        prepararConsultas();
        return true;
    } catch (const db::DbError &e) {
        // The connection is closed before the box, so a failed check never leaves gBD open. The
        // error passes through errorApertura, so a lock held by another program reads as "in use".
        gral.gBD.close();
        ui::MessageBox::aviso(textoErrorApertura(errorApertura(e, ruta)), ui::Icono::Stop,
                              QStringLiteral("Abrir base de datos"));
    }
    // Reached only from the catch, because success returns inside the try.
    Terminar_Programa(1);
    return false;
}

void Cerrar_Base_Datos() {
    // Marks folded before the stamp: the next start then writes nothing.
    try {
        // Folding is skipped while a transaction is open. A DbError while folding still lets the
        // stamp and the close go ahead.
        if (gral.gBD.isOpen() && !gral.gBD.enTransaccion())
            esquema::plegarPendientes(gral.gBD);
    } catch (const db::DbError &) {
    }
    marcarCierreLimpio(gral.gBD);
    gral.gBD.close();
}

void Terminar_Programa(int estado) {
    // Stored first, so Ejecutar_Programa can read it through programaTerminado even when exit was
    // asked for before exec started.
    fin().estado = estado;
    if (fin().terminar)
        fin().terminar(estado);
}

void setFinPrograma(std::function<void(int)> terminar) {
    fin().terminar = std::move(terminar);
}

std::optional<int> programaTerminado() {
    return fin().estado;
}

// Only the status is cleared; the callback set by setFinPrograma stays in place.
void olvidarFinPrograma() {
    fin().estado.reset();
}

} // namespace lumven
