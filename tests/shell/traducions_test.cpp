// The toolkit's own dialogs speak Spanish once the program has loaded Qt's translation.
#include "app/shell/Programa.h"
#include "print/QtPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <gtest/gtest.h>

namespace lumven {
namespace {

// Sorted captions of every button that has one, so two dialogs compare whatever the order of their
// children; sorting keeps duplicates.
QStringList textosBotones(QWidget &w) {
    QStringList t;
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
        if (!b->text().isEmpty())
            t << b->text();
    t.sort();
    return t;
}

TEST(TraducionsQt, ThePrintSetupDialogSpeaksSpanish) {
    QPrinter impresora;
    // A dialog built before any translator is installed gives the English baseline; the
    // immediately invoked lambda destroys it before the translated one is built.
    const QStringList ingles = [&] {
        QPrintDialog d(&impresora);
        return textosBotones(d);
    }();
    // Guards the baseline: without an English Print caption here, the absence checks below would
    // prove nothing.
    ASSERT_TRUE(ingles.contains("&Print") || ingles.contains("Print")) << ingles.join('|').toStdString();

    // The returned translator is removed and deleted by the test itself, so later tests see
    // English again.
    QTranslator *t = instalarTraduccionesQt();
    ASSERT_NE(t, nullptr);
    QPrintDialog d(&impresora);
    d.setWindowTitle(QStringLiteral("Seleccionar impresora"));
    const QStringList espanol = textosBotones(d);
    // The captions are captured while the translator is still installed.
    QCoreApplication::removeTranslator(t);
    delete t;

    EXPECT_EQ(d.windowTitle(), "Seleccionar impresora");
    for (const char *en : {"&Print", "Print", "Cancel", "&Options >>", "Properties"})
        EXPECT_FALSE(espanol.contains(QString::fromLatin1(en)))
            << en << " in " << espanol.join('|').toStdString();
    // Even if none of the listed English captions appears, the set must still differ from the
    // baseline.
    EXPECT_NE(espanol, ingles);
    for (const char *es : {"Im&primir", "Cancelar", "&Opciones >>", "P&ropiedades"})
        EXPECT_TRUE(espanol.contains(QString::fromUtf8(es)))
            << es << " not in " << espanol.join('|').toStdString();
}

// Every text of a dialog, shown or behind "&Opciones >>": captions, titles, tabs, list entries
// and tips.
QStringList textosTodos(QWidget &w) {
    // Starts from the button captions and adds labels, group titles, tab names, combo entries and
    // tips; findChildren also finds widgets that are hidden behind "&Opciones >>".
    QStringList t = textosBotones(w);
    for (QLabel *l : w.findChildren<QLabel *>())
        t << l->text();
    for (QGroupBox *g : w.findChildren<QGroupBox *>())
        t << g->title();
    for (QTabWidget *p : w.findChildren<QTabWidget *>())
        for (int i = 0; i < p->count(); ++i)
            t << p->tabText(i);
    for (QComboBox *c : w.findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
    // Every widget's tooltip, most of them empty, which removeAll below drops.
    for (QWidget *c : w.findChildren<QWidget *>())
        t << c->toolTip();
    t.removeAll(QString());
    return t;
}

TEST(TraducionsQt, ThePrintSetupDialogSpeaksOneLanguageAndAcceptsWithAceptar) {
    QTranslator *t = instalarTraduccionesQt();
    ASSERT_NE(t, nullptr);
    // The program's own setup dialog, read while the translator is installed; the translator is
    // then removed before the checks.
    const auto d = print::dialogoConfiguracion(nullptr);
    const QStringList textos = textosTodos(*d);
    QCoreApplication::removeTranslator(t);
    delete t;

    EXPECT_EQ(d->windowTitle(), QStringLiteral("Seleccionar impresora"));
    auto *botones = d->findChild<QDialogButtonBox *>();
    ASSERT_NE(botones, nullptr);
    // The accept button must read Aceptar, and the cancel button Cancelar.
    EXPECT_EQ(botones->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    // What Qt's Spanish file lacks.
    for (const char *en :
         {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding", "Im&primir"})
        EXPECT_FALSE(textos.contains(QString::fromLatin1(en)))
            << en << " in " << textos.join('|').toStdString();
    // Texts Qt's Spanish file lacks must appear in Spanish anyway, alongside Copias and Opciones.
    for (const char *es :
         {"Páginas", "Impresión a doble cara", "Desactivada", "Encuadernación por el lado largo",
          "Encuadernación por el lado corto", "Copias", "Opciones"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(es)))
            << es << " not in " << textos.join('|').toStdString();
}

} // namespace
} // namespace lumven
