#pragma once
// Looks at the folded copy of the register's searched texts, for the tests of the copy.

#include "model/ModuleState.h"
#include "model/Registro.h"
#include "support/Filas.h"

#include <QString>
#include <QStringList>

namespace lumven::test {

// Students whose folded row is missing or differs from their texts folded now, and folded rows
// of nobody.
inline int desacordes() {
    return contar("SELECT COUNT(*) AS N FROM ALUMNOS A LEFT JOIN ALUMNOS_PLEGADOS P ON P.CODIGO = A.CODIGO "
                  "WHERE P.CODIGO IS NULL OR P.DNI_P <> LUMVEN_PLEGAR(A.DNI) "
                  "OR P.CODIGO_P <> LUMVEN_PLEGAR(A.CODIGO) OR P.APEL1_P <> LUMVEN_PLEGAR(A.APEL1) "
                  "OR P.APEL2_P <> LUMVEN_PLEGAR(A.APEL2)") +
           contar("SELECT COUNT(*) AS N FROM ALUMNOS_PLEGADOS P WHERE NOT EXISTS "
                  "(SELECT 1 FROM ALUMNOS A WHERE A.CODIGO = P.CODIGO)");
}

inline QStringList buscar(const CriterioBusqueda &c) {
    QStringList l;
    for (const FilaHomonimo &f : buscarEnRegistro(gral.gBD, c).filas)
        l << f.codigo;
    return l;
}

inline QStringList porApelidos(const QString &apel1) {
    return buscar({TipoBusqueda::Apellidos, {}, apel1, "", false});
}

} // namespace lumven::test
