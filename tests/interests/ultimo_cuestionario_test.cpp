// The status bar texts of the last saved questionnaire.
#include "app/steps/interests/TextosEstado.h"

#include <gtest/gtest.h>

namespace lumven {
namespace {

TEST(UltimoCuestionario, TextosDaBarraDeEstado) {
    TDatosAlumno a;
    a.Nombre = " Iria ";
    a.Apel1 = "Lema ";
    a.Apel2 = " Castro";
    a.Curso = "2º Bacharelato";
    a.Opcion = " Opción B ";
    EXPECT_EQ(textoEstadoNombre(a), QStringLiteral("Iria Lema  Castro"));
    EXPECT_EQ(textoEstadoCurso(a), QStringLiteral("2º Bacharelato Opción B"));
    a.Opcion = " "; // no option: the course and one blank
    EXPECT_EQ(textoEstadoCurso(a), QStringLiteral("2º Bacharelato "));
}

} // namespace
} // namespace lumven
