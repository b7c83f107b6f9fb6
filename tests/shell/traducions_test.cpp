// The toolkit's own dialogs speak Spanish once the program has loaded Qt's translation.
#include "app/shell/Programa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>
#include <gtest/gtest.h>

namespace lumven {
namespace {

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
    const QStringList ingles = [&] {
        QPrintDialog d(&impresora);
        return textosBotones(d);
    }();
    ASSERT_TRUE(ingles.contains("&Print") || ingles.contains("Print")) << ingles.join('|').toStdString();

    QTranslator *t = instalarTraduccionesQt();
    ASSERT_NE(t, nullptr);
    QPrintDialog d(&impresora);
    d.setWindowTitle(QStringLiteral("Seleccionar impresora"));
    const QStringList espanol = textosBotones(d);
    QCoreApplication::removeTranslator(t);
    delete t;

    EXPECT_EQ(d.windowTitle(), "Seleccionar impresora");
    for (const char *en : {"&Print", "Print", "Cancel", "&Options >>", "Properties"})
        EXPECT_FALSE(espanol.contains(QString::fromLatin1(en)))
            << en << " in " << espanol.join('|').toStdString();
    EXPECT_NE(espanol, ingles);
    for (const char *es : {"Im&primir", "Cancelar", "&Opciones >>", "P&ropiedades"})
        EXPECT_TRUE(espanol.contains(QString::fromUtf8(es)))
            << es << " not in " << espanol.join('|').toStdString();
}

} // namespace
} // namespace lumven
