#include "Entorno.h"

#include "model/Esquema.h"
#include "model/ModuleState.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <stdexcept>

namespace lumven::banco {

void tamanos(benchmark::internal::Benchmark *b) {
    QString lista = qEnvironmentVariable("LUMVEN_BENCH_CUESTIONARIOS");
    if (lista.isEmpty())
        lista = QStringLiteral("10000");
    for (const QString &t : lista.split(',', Qt::SkipEmptyParts))
        b->Arg(t.trimmed().toInt());
    b->Unit(benchmark::kMillisecond);
}

const CarpetaGenerada &abrir(int n) {
    static std::unique_ptr<QTemporaryDir> trabajo;
    static std::map<int, CarpetaGenerada> copias;
    static int abierta = -1;
    if (!trabajo) {
        const QString base = qEnvironmentVariable("LUMVEN_BENCH_DIR", QDir::tempPath());
        QDir().mkpath(base);
        trabajo = std::make_unique<QTemporaryDir>(base + QStringLiteral("/trabajo-XXXXXX"));
    }
    auto it = copias.find(n);
    if (it == copias.end())
        it = copias
                 .emplace(n,
                          copiarCarpeta(carpetaGenerada(n), trabajo->path() + QStringLiteral("/q%1").arg(n)))
                 .first;
    if (abierta != n || !gral.gBD.isOpen()) {
        gral.gBD.open(it->second.baseDatos);
        esquema::actualizarEsquema(gral.gBD); // as the program opens it
        abierta = n;
    }
    return it->second;
}

Clave claveMedia() {
    Sentencia s(gral.gBD.sqlite(), "SELECT CODIGO, FECHA FROM ALUMNOS_FECHAS ORDER BY CODIGO, FECHA LIMIT 1 "
                                   "OFFSET (SELECT COUNT(*) / 2 FROM ALUMNOS_FECHAS)");
    if (!s.fila())
        throw std::runtime_error("no questionnaire in the file");
    Clave c;
    c.codigo = s.columnaTexto(0);
    c.fechaIso = s.columnaTexto(1);
    c.fecha = db::fechaDesdeIso(c.fechaIso);
    return c;
}

QString fechaNueva() {
    static QDate d(1900, 1, 1);
    d = d.addDays(1);
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace lumven::banco
