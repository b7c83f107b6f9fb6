#pragma once
// The splash window: sixteen pictures on a timer that slows down, then the login.

#include "model/Records.h"

#include <QImage>
#include <QWidget>
#include <array>

class QTimer;

namespace lumven {

class frmInicio : public QWidget {
    Q_OBJECT
  public:
    frmInicio();
    void cargar();
    // One tick of Timer1: paints the next picture, or after the sixteenth ends the splash and
    // shows the login.
    void Timer1_Timer();

    // The file of picture k (1..16), in the data folder's "imagenes".
    static QString rutaImagen(int k);
    // The timer's interval after the tick that follows picture `pintada` (0..15).
    static int siguienteIntervalo(int intervalo, int pintada);

    static constexpr int kImagenes = 16;
    static constexpr int kIntervaloInicial = 40;

    QWidget *pctLumven = nullptr;
    QTimer *Timer1 = nullptr;
    std::array<QImage, kImagenes + 1> mImagenes; // 1..16; a picture that could not be read is null
    Entero mImagen = 0;                          // the picture painted last, 0 = none yet
    // The picture on the screen now (the last one that could be read).
    const QImage &imagenVisible() const;
};

} // namespace lumven
