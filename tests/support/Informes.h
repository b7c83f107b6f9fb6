#pragma once
// What the report tests share: a recorded job as rows of data, a sample questionnaire and a
// fixture (a window test, PruebaVentanas) that prints on a recording printer.

#include "model/Cuestionario.h"
#include "model/ModuleState.h"
#include "print/RecordingPrinter.h"
#include "reports/Trabajo.h"
#include "support/PruebaVentanas.h"
#include "widgets/ui/Clock.h"
#include "widgets/ui/MessageBox.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace lumven::test {

// One printed text: page, corner in mm, text, size, bold, underline.
struct Linea {
    int pagina = 0;
    double x = 0, y = 0;
    QString texto;
    double puntos = 0;
    bool negrita = false;
    bool subrayado = false;
    bool operator==(const Linea &) const = default;
};

inline void PrintTo(const Linea &l, std::ostream *os) {
    *os << "{p" << l.pagina << " (" << l.x << ", " << l.y << ") \"" << l.texto.toStdString() << "\" "
        << l.puntos << (l.negrita ? "B" : "") << (l.subrayado ? "U" : "") << "}";
}

// The texts of the last job, in the order printed.
inline std::vector<Linea> lineas(const print::RecordingPrinter &rec) {
    std::vector<Linea> r;
    for (int pagina = 1; pagina <= rec.paginas(); ++pagina)
        for (const print::Operacion &o : rec.textosEnPagina(pagina))
            r.push_back({o.pagina, o.x, o.y, o.texto, o.puntos, o.negrita, o.subrayado});
    return r;
}

// The texts of one page of the last job.
inline std::vector<Linea> lineasPagina(const print::RecordingPrinter &rec, int pagina) {
    std::vector<Linea> r;
    for (const Linea &l : lineas(rec))
        if (l.pagina == pagina)
            r.push_back(l);
    return r;
}

// The page header as every page prints it.
inline std::vector<Linea> cabecera(int pagina, const QString &centro, const QString &fechaCorta) {
    return {{pagina, 2, 2, centro, 9, false, false},
            {pagina, 79, 2, QStringLiteral("Departamento de Orientación"), 9, false, false},
            {pagina, 164, 2, QStringLiteral("Confidencial ") + fechaCorta, 9, false, false}};
}

// A questionnaire with a value in every field a report prints.
inline TCuestionario cuestionarioEjemplo(const QString &etapa = QStringLiteral("B"),
                                         bool conNotasESO = true) {
    TCuestionario c;
    c.gCodigo = QStringLiteral("A0001");
    c.gFecha = QStringLiteral("05/03/2026");
    c.gCentro = QStringLiteral("IES Rosalía de Castro");
    c.gConNotasESO = conNotasESO;
    c.gCursoCod = etapa == QLatin1String("E") ? QStringLiteral("4E") : QStringLiteral("2B");
    TDatosAlumno &a = c.gAlumno;
    a.Dni = QStringLiteral("12345678Z");
    a.Codigo = c.gCodigo;
    a.Apel1 = QStringLiteral(" Pereira ");
    a.Apel2 = QStringLiteral("Souto  ");
    a.Nombre = QStringLiteral("  Uxía");
    a.FechaNac = QStringLiteral("7/4/2009");
    a.CenCod = QStringLiteral("15000001");
    a.CenNom = QStringLiteral("IES Rosalía de Castro");
    a.Curso = etapa == QLatin1String("E") ? QStringLiteral("4º ESO") : QStringLiteral("2º Bacharelato");
    a.Grupo = QStringLiteral("B");
    a.Modalidad = QStringLiteral("Tecnoloxía");
    a.Opcion = QStringLiteral("Opción A");
    a.Etapa = etapa;
    for (int k = 1; k <= 8; ++k) {
        int total = 0;
        for (int i = 1; i <= 5; ++i) {
            const int v = (k + i) % 6; // 0 (no answer) to 5
            c.gRespuestasAptitudes.Puntos[k][i] = static_cast<Entero>(v);
            total += v;
        }
        c.gPuntuacionAptitud[k] = total / 5.0 * 2;
    }
    for (int k = 1; k <= 12; ++k) {
        c.gPuntosAptitudes.Puntos[k] = 3 + k * 0.5;
        c.gPuntosESO.Puntos[k] = k % 4 == 0 ? 0 : 4 + k * 0.25;
        c.gPuntosBachi.Puntos[k] = k % 5 == 0 ? 0 : 9 - k * 0.5;
    }
    c.gPuntosAptitudes.Puntos[1] = 20.0 / 3;
    c.gPuntosAptitudes.Puntos[2] = 7;
    for (int s = 1; s <= 23; ++s)
        for (int col = 1; col <= 3; ++col)
            c.gNotasESO.Puntos[s][col] = static_cast<Entero>((s + col * 3) % 11);
    for (int i = 1; i <= 24; ++i)
        c.gNotasBachi.Primero[i] = static_cast<Entero>(i % 11);
    for (int i = 1; i <= 36; ++i)
        c.gNotasBachi.Segundo[i] = static_cast<Entero>((i + 4) % 11);
    c.gNotasBachi.Segundo[24] = 9; // stored, never printed
    return c;
}

class BaseInformes : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        ui::Clock::fix(QDateTime(QDate(2026, 3, 5), QTime(10, 20)));
        print::setImpresora(&rec);
    }
    void TearDown() override {
        PruebaVentanas::TearDown();
        print::setImpresora(nullptr);
        ui::Clock::fix(QDateTime());
        ui::restaurarCursor();
    }

    print::RecordingPrinter rec;
};

} // namespace lumven::test
