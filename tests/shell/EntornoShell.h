#pragma once
// A fresh data folder opened into gral with scripted boxes (DbTest), the program's end
// recorded instead of done, and the shell's windows unloaded after each test.

#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "model/Settings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Registro.h"
#include "shell/Arranque.h"
#include "shell/frmAcercaDe.h"
#include "shell/frmInicio.h"
#include "shell/frmMain.h"
#include "shell/frmMantPasswd.h"
#include "shell/frmPassword.h"
#include "support/FreshDatabase.h"

#include <QCoreApplication>

namespace lumven::test {

inline void descargarVentanasShell() {
    ui::Registro<frmAcercaDe>::unload();
    ui::Registro<frmMantPasswd>::unload();
    ui::Registro<frmPassword>::unload();
    ui::Registro<frmInicio>::unload();
    ui::Registro<frmMain>::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class EntornoShell : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        carpeta = fresh->dataDir();
        olvidarFinPrograma();
    }
    void TearDown() override {
        descargarVentanasShell();
        olvidarFinPrograma();
        DbTest::TearDown();
    }

    static const std::vector<ui::CajaMostrada> &cajas() { return ui::MessageBox::mostradas(); }

    QString carpeta;
};

} // namespace lumven::test
