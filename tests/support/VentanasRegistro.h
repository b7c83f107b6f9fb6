#pragma once
// A fresh database with the register window open on it, and helpers to drive it as a person
// would (support/Controles.h), scripted message boxes.

#include "app/register/frmAlumno.h"
#include "app/register/frmBloqueo.h"
#include "app/register/frmDatosPersona.h"
#include "app/register/frmLovs.h"
#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "model/ModuleState.h"
#include "support/AyudasRegistro.h"
#include "support/Controles.h"
#include "support/FreshDatabase.h"
#include "support/PruebaVentanas.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Clock.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace lumven::test {

// Today, for every register test.
inline const QDate kHoy{2016, 10, 20};
inline const QString kHoyTexto = QStringLiteral("20/10/2016");

class VentanaTest : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        ui::Clock::fix(QDateTime(kHoy, QTime(10, 0)));
        gral.gUsuario = QString::fromLatin1(FreshDatabase::kAdmin);
    }

    void TearDown() override {
        ui::Clock::fix(QDateTime());
        PruebaVentanas::TearDown();
    }

    // The register closed and the aptitudes step shown: the hand-over.
    static bool enPasoAptitudes() {
        return !ui::Carga<frmDatosPersona>::cargado() && ui::Carga<frmAptitudes>::cargado() &&
               ui::Carga<frmAptitudes>::instancia()->isVisible();
    }

    void comoInvitado() { gral.gUsuario = QString::fromLatin1(FreshDatabase::kGuest); }

    // The register as the main menu opens it.
    frmDatosPersona *abrirRegistro() {
        gral.gModo = 1;
        frmDatosPersona::abrir();
        QApplication::processEvents();
        return ui::Carga<frmDatosPersona>::instancia();
    }

    // The student view as a step's "&Alumno" opens it, on that student and questionnaire date.
    static frmAlumno *abrirVista(const TDatosAlumno &a, const QString &fecha = QStringLiteral("02/10/2016")) {
        gral.gAlumno = a;
        gral.gFecha = fecha;
        frmAlumno::mostrar();
        return ui::Carga<frmAlumno>::instancia();
    }

    // Moves the focus out of a box, so that its lost-focus check runs.
    static void salirDe(QWidget *w, const char *caja) {
        QLineEdit *c = en<QLineEdit>(w, caja);
        c->setFocus();
        QApplication::processEvents();
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c, &fuera);
        c->clearFocus();
    }

    static void clicFila(QTreeWidget *lista, int fila) {
        QTreeWidgetItem *item = lista->topLevelItem(fila);
        ASSERT_TRUE(item);
        const QRect r = lista->visualItemRect(item);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }

    static QStringList filas(QTreeWidget *lista, int columna = 0) {
        QStringList l;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            l << lista->topLevelItem(i)->text(columna);
        return l;
    }

    static const ui::CajaMostrada *ultimaCaja() {
        const auto &v = ui::MessageBox::mostradas();
        return v.empty() ? nullptr : &v.back();
    }

    static QStringList textosCajas() {
        QStringList l;
        for (const auto &c : ui::MessageBox::mostradas())
            l << c.texto;
        return l;
    }
};

} // namespace lumven::test
