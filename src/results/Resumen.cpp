#include "results/Resumen.h"

#include "cuestionario/SesionCuestionario.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "platform/ui/AvisoErrorBD.h"

namespace lumven {

bool Grabar_Puntos_Resumen(const QString &codigo, const QString &fecha) {
    return SesionCuestionario::instancia().grabarResumen(codigo, fecha);
}

} // namespace lumven
