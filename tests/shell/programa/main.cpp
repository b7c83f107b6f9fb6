// The program itself, driven as a person would: once the login is shown, its "&Saír" is pressed
// ("saír") or its window is closed ("pechar"); or ("entrar USUARIO CONTRASINAL") the login is
// passed and the main window closed, its question answered OK. Everything else is the real
// program: start-up, splash, event loop and end.
#include "app/Pasos.h"
#include "app/shell/Programa.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmPassword.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace lumven;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LUMVEN"));
    usarVentanasPrograma();
    const QStringList args = QApplication::arguments().mid(1);
    const QString como = args.value(0, QStringLiteral("saír"));
    QTimer vixia;
    vixia.setInterval(50);
    QObject::connect(&vixia, &QTimer::timeout, [&] {
        frmPassword *login = ui::Carga<frmPassword>::instancia();
        if (login && login->isVisible()) {
            if (como == QStringLiteral("pechar")) {
                vixia.stop();
                login->close();
            } else if (como == QStringLiteral("entrar")) {
                QTest::keyClicks(login->txtUsuario, args.value(1));
                QTest::keyClicks(login->txtPassword, args.value(2));
                QTest::mouseClick(login->cmdAceptar, Qt::LeftButton);
            } else {
                vixia.stop();
                QTest::mouseClick(login->cmdCancelar, Qt::LeftButton);
            }
            return;
        }
        frmMain *principal = ui::Carga<frmMain>::instancia();
        if (principal && principal->isVisible()) {
            vixia.stop();
            ui::MessageBox::setScripted(true);
            ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
            principal->close();
        }
    });
    vixia.start();
    return Ejecutar_Programa();
}
