#pragma once
// A fresh data folder opened into gral with scripted boxes (DbTest), the program's end
// recorded instead of done, and the shell's windows unloaded after each test.

#include "app/shell/Arranque.h"
#include "app/shell/frmAcercaDe.h"
#include "app/shell/frmInicio.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmMantPasswd.h"
#include "app/shell/frmPassword.h"
#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "model/Settings.h"
#include "support/FreshDatabase.h"
#include "support/PruebaVentanas.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QCoreApplication>

namespace lumven::test {

class EntornoShell : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        carpeta = fresh->dataDir();
        olvidarFinPrograma();
    }
    void TearDown() override {
        olvidarFinPrograma();
        PruebaVentanas::TearDown();
    }

    QString carpeta;
};

} // namespace lumven::test
