#pragma once
// Helpers for the interests step's tests: a questionnaire in the module state, the window
// loaded offscreen, and direct looks at the stored rows.

#include "app/steps/interests/frmInteresesProfesionales.h"
#include "db/Database.h"
#include "model/ModuleState.h"
#include "support/Controles.h"
#include "support/Filas.h"
#include "support/FreshDatabase.h"
#include "support/PruebaVentanas.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace lumven::test {

inline void fijarCuestionario(const QString &codigo, const QString &fecha, const QString &etapa = "E") {
    gral.gCodigo = codigo;
    gral.gFecha = fecha;
    gral.gAlumno = {};
    gral.gAlumno.Codigo = codigo;
    gral.gAlumno.Nombre = QStringLiteral(" Uxía ");
    gral.gAlumno.Apel1 = QStringLiteral("Pereira");
    gral.gAlumno.Apel2 = QStringLiteral("Souto ");
    gral.gAlumno.CenCod = QStringLiteral("15000001");
    gral.gAlumno.Curso = etapa == "E" ? QStringLiteral("4º ESO") : QStringLiteral("2º Bacharelato");
    gral.gAlumno.Grupo = QStringLiteral("B");
    gral.gAlumno.Opcion = QStringLiteral("Opción A");
    gral.gAlumno.Etapa = etapa;
}

inline frmInteresesProfesionales &ventanaIntereses() {
    return ui::Carga<frmInteresesProfesionales>::ensureLoaded();
}

inline int filasProfesiones(const QString &codigo, const QString &fechaIso) {
    return filasClave(QStringLiteral("PUNTOS_PROFESIONES"), codigo, fechaIso);
}

// The texts of the boxes shown since the record was last cleared.
inline std::vector<QString> textosCajas() {
    std::vector<QString> v;
    for (const auto &c : ui::MessageBox::mostradas())
        v.push_back(c.texto);
    return v;
}

} // namespace lumven::test
