#pragma once
// Driving a window as a person would: controls found by their object name, clicks and typing
// through QTest.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace lumven::test {

// The control of `w` with that object name; a missing one fails the test.
template <class T> T *en(QWidget *w, const char *nombre) {
    T *c = w->findChild<T *>(QLatin1String(nombre));
    if (!c)
        ADD_FAILURE() << "no control " << nombre;
    return c;
}

inline QPushButton *boton(QWidget &w, const char *nombre) {
    return en<QPushButton>(&w, nombre);
}

inline void pulsar(QWidget *w, const char *boton) {
    QTest::mouseClick(en<QPushButton>(w, boton), Qt::LeftButton);
    QApplication::processEvents();
}

// Types into a box, as a person would after clicking it (its text replaced).
inline void escribir(QWidget *w, const char *caja, const QString &texto) {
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

// Chooses the item with that text, as a person picking it from the list.
inline void elegir(QWidget *w, const char *combo, const QString &texto) {
    QComboBox *c = en<QComboBox>(w, combo);
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

} // namespace lumven::test
