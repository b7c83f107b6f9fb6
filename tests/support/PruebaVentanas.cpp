#include "support/PruebaVentanas.h"

#include "platform/ui/Carga.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QEvent>

namespace lumven::test {

void PruebaVentanas::SetUp() {
    DbTest::SetUp();
    ui::MessageBox::clearRecord();
}

void PruebaVentanas::TearDown() {
    EXPECT_EQ(ui::MessageBox::pendingAnswers(), 0) << "scripted answers left unused";
    ui::descargarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DbTest::TearDown();
}

} // namespace lumven::test
