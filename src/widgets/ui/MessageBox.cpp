/*
 * Every box goes through mostrar(), which takes one of three paths according to the shared Seam
 * state: scripted answers, a line on standard error, or a real QMessageBox over the active window.
 * Each box, whatever its path, is appended to the record that mostradas() returns. The cursor
 * helpers share a generation counter. restaurarCursor() clears every override cursor and raises
 * the counter, so CursorEspera guards created earlier leave the cursor stack alone.
 */
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <deque>
#include <utility>

namespace lumven::ui {

namespace {

// Test and console state shared by every box for the life of the program; when both flags are on,
// scripted is checked first.
struct Seam {
    bool scripted = false;
    bool enSaidaErros = false;
    std::function<void(const CajaMostrada &)> sinGuion;
    std::deque<Respuesta> respuestas;
    std::vector<CajaMostrada> mostradas;
};

Seam &seam() {
    static Seam s;
    return s;
}

// A modal dialog comes first, so a box raised from inside one opens over it rather than over the
// window behind.
QWidget *ventanaActiva() {
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w->window();
    return nullptr;
}

QMessageBox::Icon iconoQt(Icono i) {
    switch (i) {
    case Icono::Pregunta:
        return QMessageBox::Question;
    case Icono::Exclamacion:
        return QMessageBox::Warning;
    case Icono::Stop:
        return QMessageBox::Critical;
    case Icono::Informacion:
        return QMessageBox::Information;
    case Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

Respuesta mostrar(const QString &texto, Icono icono, const QString &titulo, bool esPregunta) {
    const QString t = titulo.isEmpty() ? MessageBox::tituloActivo() : titulo;
    Respuesta r = Respuesta::Aceptar;
    Seam &s = seam();
    // Scripted mode: an aviso shows nothing and answers Aceptar. A pregunta takes the oldest
    // queued answer; with the queue empty it answers Cancelar and reports the box to sinGuion.
    if (s.scripted) {
        if (esPregunta) {
            if (!s.respuestas.empty()) {
                r = s.respuestas.front();
                s.respuestas.pop_front();
            } else {
                r = Respuesta::Cancelar;
                if (s.sinGuion)
                    s.sinGuion(CajaMostrada{texto, t, icono, esPregunta, r});
            }
        }
    } else if (s.enSaidaErros) {
        if (esPregunta)
            r = Respuesta::Cancelar;
        // Example: title "Datos" and text "Fallo\nrevise" print "Datos: Fallo revise". "\n\r" is
        // replaced first, so that pair becomes a single space.
        QString linea = t + QStringLiteral(": ") + texto;
        linea.replace(QStringLiteral("\n\r"), QStringLiteral(" "))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::fprintf(stderr, "%s\n", linea.toLocal8Bit().constData());
        std::fflush(stderr);
    } else {
        QMessageBox box(iconoQt(icono), t, texto, QMessageBox::NoButton, ventanaActiva());
        QPushButton *aceptar = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
        QPushButton *cancelar = nullptr;
        if (esPregunta) {
            cancelar = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            box.setEscapeButton(cancelar);
        } else {
            box.setEscapeButton(aceptar);
        }
        box.setDefaultButton(aceptar);
        // The box may open while the hourglass is up; a person must see an arrow on it.
        const bool espera = cursorEnEspera();
        if (espera)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        box.exec();
        if (espera)
            QApplication::restoreOverrideCursor();
        // Anything but a click on Aceptar counts as Cancelar, Escape included. An aviso answers
        // Aceptar however it is closed.
        r = box.clickedButton() == aceptar ? Respuesta::Aceptar : Respuesta::Cancelar;
        if (!esPregunta)
            r = Respuesta::Aceptar;
    }
    // The box is recorded on every path, the real one included.
    seam().mostradas.push_back(CajaMostrada{texto, t, icono, esPregunta, r});
    return r;
}

// Guards created before the last restaurarCursor() have nothing left to put back.
unsigned &generacionCursor() {
    // Example: a guard created at generation 0 outlives restaurarCursor(), which raises the
    // counter to 1. The guard's destructor then leaves alone a wait cursor pushed after that.
    static unsigned g = 0;
    return g;
}

} // namespace

void MessageBox::aviso(const QString &texto, Icono icono, const QString &titulo) {
    mostrar(texto, icono, titulo, false);
}

Respuesta MessageBox::pregunta(const QString &texto, const QString &titulo, Icono icono) {
    return mostrar(texto, icono, titulo, true);
}

QString MessageBox::tituloActivo() {
    if (QWidget *w = ventanaActiva()) {
        const QString c = w->windowTitle();
        if (!c.isEmpty())
            return c;
    }
    return tituloAplicacion();
}

QString MessageBox::tituloAplicacion() {
    return QStringLiteral("LUMVEN");
}

void MessageBox::setScripted(bool on) {
    seam().scripted = on;
}

std::function<void(const CajaMostrada &)>
MessageBox::setSinGuion(std::function<void(const CajaMostrada &)> handler) {
    // Returns the previous handler, so a caller can put it back afterwards.
    return std::exchange(seam().sinGuion, std::move(handler));
}

void MessageBox::setEnSaidaErros(bool on) {
    seam().enSaidaErros = on;
}

bool MessageBox::scripted() {
    return seam().scripted;
}

void MessageBox::setNextAnswer(Respuesta r) {
    seam().respuestas.push_back(r);
}

int MessageBox::pendingAnswers() {
    return static_cast<int>(seam().respuestas.size());
}

const std::vector<CajaMostrada> &MessageBox::mostradas() {
    return seam().mostradas;
}

void MessageBox::clearRecord() {
    seam().mostradas.clear();
    // Queued answers are dropped too, so the next run starts with none pending.
    seam().respuestas.clear();
}

CursorEspera::CursorEspera() : generacion_(generacionCursor()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera() {
    if (generacion_ == generacionCursor() && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void ponerCursorEspera() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void restaurarCursor() {
    // Override cursors stack with one restore for each set, so this pops every pending one,
    // including those pushed by ponerCursorEspera without a guard.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    ++generacionCursor();
}

bool cursorEnEspera() {
    const QCursor *c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

} // namespace lumven::ui
