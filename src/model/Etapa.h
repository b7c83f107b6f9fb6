#pragma once
// The stage of a questionnaire: "E" is ESO, "B" is Bacharelato, compared exactly.
// Nothing else is a stage; the register refuses to open a questionnaire with any other text.

#include "model/ModuleState.h"

#include <QString>

namespace lumven {

inline bool esESO(const QString &etapa) {
    return etapa == QLatin1String("E");
}
inline bool esBachillerato(const QString &etapa) {
    return etapa == QLatin1String("B");
}
inline bool etapaValida(const QString &etapa) {
    return esESO(etapa) || esBachillerato(etapa);
}

// Sets the stage of gAlumno for one call and gives the original back however the block is
// left (the academic hand-over of a Bacharelato student's ESO scores).
class EtapaTemporal {
  public:
    explicit EtapaTemporal(const QString &etapa) : m_original(gral.gAlumno.Etapa) {
        gral.gAlumno.Etapa = etapa;
    }
    ~EtapaTemporal() { gral.gAlumno.Etapa = m_original; }
    EtapaTemporal(const EtapaTemporal &) = delete;
    EtapaTemporal &operator=(const EtapaTemporal &) = delete;

  private:
    QString m_original;
};

} // namespace lumven
