#pragma once
// A window loaded on first use, hidden, and destroyed when unloaded.
//
// ensureLoaded() builds the window, marks it loaded and only then runs its load (cargar()),
// so that a load which touches another window that is itself loading finds it there instead of
// loading it twice. The next use after unload() builds it afresh; so does the next use after a
// load that threw. descargarTodas() unloads every window loaded this way. A window whose
// constructor takes its parent is built as a child of the window given to ensureLoaded(padre).

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>
#include <type_traits>

namespace lumven::ui {

namespace detalle {
// Keeps the unload of each window class that has been loaded once, for descargarTodas().
void anotarDescarga(void (*descargar)());
} // namespace detalle

template <class W> class Carga {
  public:
    static W *instancia() { return ptr(); }
    static bool cargado() { return ptr() != nullptr; }

    static W &ensureLoaded(QWidget *padre = nullptr) {
        if (W *w = ptr())
            return *w;
        static const bool anotada = (detalle::anotarDescarga(&Carga::unload), true);
        (void)anotada;
        W *w = nullptr;
        if constexpr (std::is_constructible_v<W, QWidget *>)
            w = new W(padre);
        else
            w = new W();
        ptr() = w;
        try {
            w->cargar();
        } catch (...) {
            // A load that failed leaves no half-loaded window behind: the next use loads it
            // afresh.
            if (ptr() == w)
                ptr() = nullptr;
            w->hide();
            w->deleteLater();
            throw;
        }
        return *w;
    }

    static void unload() {
        if (W *w = ptr()) {
            ptr() = nullptr;
            w->hide();
            w->deleteLater();
        }
    }

  private:
    static QPointer<W> &ptr() {
        static QPointer<W> p;
        return p;
    }
};

// A close request of a window that has no close box (Alt+F4, the window manager, the end of the
// session) goes through its exit button's handler, question included; the request is taken
// only when that handler unloaded the window. A window that is hidden or already unloaded just
// closes.
template <class W, class Salir> void cerrarComoSalir(W &w, QCloseEvent *e, Salir &&salir) {
    if (Carga<W>::instancia() != &w || !w.isVisible()) {
        e->accept();
        return;
    }
    salir();
    e->setAccepted(Carga<W>::instancia() != &w);
}

// Unloads every window that is loaded, the last kind loaded first.
void descargarTodas();

// Shows a window modally without blocking the caller (the window system keeps every other
// window of the program out of reach until it closes).
void mostrarModal(QWidget &w);

} // namespace lumven::ui
