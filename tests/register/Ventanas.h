#pragma once
// A fresh database with the register window open on it, and helpers to drive it as a person
// would: controls found by name, clicks and typing through QTest, scripted message boxes.

#include "Ayudas.h"
#include "model/ModuleState.h"
#include "platform/ui/Carga.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageBox.h"
#include "register/frmAlumno.h"
#include "register/frmBloqueo.h"
#include "register/frmDatosPersona.h"
#include "register/frmLovs.h"
#include "steps/academic/frmDatosAcademicos.h"
#include "steps/aptitudes/frmAptitudes.h"
#include "steps/interests/frmInteresesProfesionales.h"
#include "support/FreshDatabase.h"
#include "support/PruebaVentanas.h"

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

    template <class T> static T *en(QWidget *w, const char *nombre) {
        T *c = w->findChild<T *>(QLatin1String(nombre));
        if (!c)
            ADD_FAILURE() << "no control " << nombre;
        return c;
    }

    static void pulsar(QWidget *w, const char *boton) {
        QTest::mouseClick(en<QPushButton>(w, boton), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Types into a box, as a person would after clicking it (its text replaced).
    static void escribir(QWidget *w, const char *caja, const QString &texto) {
        QLineEdit *c = en<QLineEdit>(w, caja);
        c->setFocus();
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        c->clear();
        for (const QChar ch : texto) {
            if (ch.unicode() < 128) {
                QTest::keyClick(c, ch.toLatin1());
                continue;
            }
            // QTest types ASCII only: a letter such as "ú" goes as a key event of its own.
            QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(c, &pulsada);
            QApplication::sendEvent(c, &soltada);
        }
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

    static void elegir(QWidget *w, const char *combo, const QString &texto) {
        QComboBox *c = en<QComboBox>(w, combo);
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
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
