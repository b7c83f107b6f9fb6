// The program itself, driven as a person would at its login: once the login is shown, its
// "&Saír" is pressed ("saír") or its window is closed ("pechar"). Everything else is the real
// program: start-up, splash, event loop and end.
#include "platform/ui/Registro.h"
#include "shell/Programa.h"
#include "shell/frmPassword.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LUMVEN"));
    const QString como = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("saír");
    QTimer vixia;
    vixia.setInterval(50);
    QObject::connect(&vixia, &QTimer::timeout, [&] {
        lumven::frmPassword *login = lumven::ui::Registro<lumven::frmPassword>::instancia();
        if (!login || !login->isVisible())
            return;
        vixia.stop();
        if (como == QStringLiteral("pechar"))
            login->close();
        else
            QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    });
    vixia.start();
    return lumven::Ejecutar_Programa();
}
