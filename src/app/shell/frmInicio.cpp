/*
 * A frameless splash that loads sixteen pictures and shows them one per timer tick, each tick a
 * little slower than the last. Afterwards it hands over to the login window. cargar reads the
 * files into mImagenes and starts Timer1. Each Timer1_Timer tick advances mImagen and paints that
 * picture through the private CaixaImagen. The tick after the sixteenth unloads the splash through
 * ui::Carga and shows frmPassword.
 */
#include "app/shell/frmInicio.h"

#include "app/shell/frmPassword.h"
#include "model/Settings.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"

#include <QPainter>
#include <QTimer>

namespace lumven {

namespace {

// The picture box: paints its picture at its top left corner, at the picture's own size.
class CaixaImagen : public QWidget {
  public:
    using QWidget::QWidget;
    QImage imagen;

  protected:
    void paintEvent(QPaintEvent *) override {
        if (imagen.isNull())
            return;
        QPainter p(this);
        p.drawImage(QPoint(0, 0), imagen);
    }
};

} // namespace

frmInicio::frmInicio() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmInicio"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    pctLumven = new CaixaImagen(this);
    pctLumven->setObjectName(QStringLiteral("pctLumven"));
    pctLumven->setGeometry(0, 0, tw(6750), tw(5400));
    // Parented to the picture box, so the timer goes away with the window.
    Timer1 = new QTimer(pctLumven);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmInicio::Timer1_Timer);
    setFixedSize(pctLumven->size());
}

QString frmInicio::rutaImagen(int k) {
    return settings::rutaImagen(k);
}

int frmInicio::siguienteIntervalo(int intervalo, int pintada) {
    // Traced from cargar: the first tick comes after 40 ms and sets 65, then 90, 115 and so on.
    // The tick that paints picture 16 (pintada 15) sets 700, so the last picture stays 700 ms
    // before the closing tick.
    return pintada == kImagenes - 1 ? 700 : intervalo + 25;
}

void frmInicio::cargar() {
    Centrar_Formulario(*this);
    for (int k = 1; k <= kImagenes; ++k)
        mImagenes[k] = QImage(rutaImagen(k)); // a missing or unreadable file gives a null picture
    mImagen = 0;
    Timer1->setInterval(kIntervaloInicial);
    Timer1->start();
}

const QImage &frmInicio::imagenVisible() const {
    return static_cast<CaixaImagen *>(pctLumven)->imagen;
}

void frmInicio::Timer1_Timer() {
    if (mImagen == kImagenes) {
        // Stopped before the unload so that no further tick reaches a window that is being
        // removed.
        Timer1->stop();
        ui::Carga<frmInicio>::unload();
        frmPassword &login = ui::Carga<frmPassword>::ensureLoaded();
        login.show();
        login.activateWindow();
        return;
    }
    Timer1->setInterval(siguienteIntervalo(Timer1->interval(), mImagen));
    ++mImagen;
    const QImage &imagen = mImagenes[mImagen];
    // An unreadable picture skips its turn: the previous one stays painted, and imagenVisible
    // keeps reporting it.
    if (!imagen.isNull()) {
        static_cast<CaixaImagen *>(pctLumven)->imagen = imagen;
        pctLumven->update();
    }
}

} // namespace lumven
