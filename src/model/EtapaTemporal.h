#pragma once
// A stage lent to gAlumno for one call.

#include "model/ModuleState.h"

#include <QString>

namespace lumven {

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
