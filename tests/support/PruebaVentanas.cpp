#include "support/PruebaVentanas.h"

#include "sesion/SesionCuestionario.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QCoreApplication>
#include <QEvent>

namespace lumven::test {

void PruebaVentanas::SetUp() {
    DbTest::SetUp();
    ui::MessageBox::clearRecord();
}

// Every window unloaded; DbTest then fails a test that left scripted answers unused.
void PruebaVentanas::TearDown() {
    descargarVentanas();
    DbTest::TearDown();
}

void PruebaVentanas::descargarVentanas() {
    ui::descargarTodas();
    SesionCuestionario::instancia().reiniciar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace lumven::test
