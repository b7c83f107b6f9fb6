// The splash: its sixteen pictures on the slowing timer, then the login.
#include "app/shell/frmInicio.h"
#include "app/shell/frmPassword.h"
#include "model/Settings.h"
#include "support/PruebaVentanas.h"
#include "widgets/ui/Carga.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lumven;

namespace {

// A fresh data folder whose splash pictures are each a plain colour that tells it apart.
class Splash : public test::PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        for (int k = 1; k <= 16; ++k) {
            QImage img(450, 360, QImage::Format_RGB32);
            img.fill(color(k));
            ASSERT_TRUE(img.save(settings::rutaImagen(k), "JPG", 100));
        }
    }
    static QColor color(int k) { return QColor(k * 15, 255 - k * 15, 100); }
    static bool muestra(const QImage &img, int k) {
        const QColor c = img.pixelColor(10, 10);
        return std::abs(c.red() - color(k).red()) < 6 && std::abs(c.green() - color(k).green()) < 6;
    }
};

} // namespace

TEST_F(Splash, LoadsSixteenPicturesAndStartsAt40ms) {
    frmInicio &s = ui::Carga<frmInicio>::ensureLoaded();
    EXPECT_EQ(s.mImagen, 0);
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_EQ(s.Timer1->interval(), 40);
    for (int k = 1; k <= 16; ++k)
        EXPECT_TRUE(muestra(s.mImagenes[k], k)) << k;
    EXPECT_EQ(s.size(), QSize(450, 360));
    EXPECT_EQ(s.pctLumven->geometry(), QRect(0, 0, 450, 360));
    EXPECT_TRUE(s.imagenVisible().isNull());
}

TEST_F(Splash, EachTickPaintsTheNextPictureAndSlowsDown) {
    frmInicio &s = ui::Carga<frmInicio>::ensureLoaded();
    s.show();
    // After picture k the wait for the next is 40 + 25 k ms; after picture 16, 700 ms.
    for (int k = 1; k <= 16; ++k) {
        s.Timer1_Timer();
        EXPECT_EQ(s.mImagen, k);
        EXPECT_TRUE(muestra(s.imagenVisible(), k)) << k;
        EXPECT_EQ(s.Timer1->interval(), k < 16 ? 40 + 25 * k : 700) << k;
        EXPECT_TRUE(ui::Carga<frmInicio>::cargado());
        EXPECT_FALSE(ui::Carga<frmPassword>::cargado());
    }
    // The 17th tick: the splash goes first, then the login shows.
    s.Timer1_Timer();
    EXPECT_FALSE(ui::Carga<frmInicio>::cargado());
    ASSERT_TRUE(ui::Carga<frmPassword>::cargado());
    EXPECT_TRUE(ui::Carga<frmPassword>::instancia()->isVisible());
}

TEST_F(Splash, ScheduleAddsUpTo4340ms) {
    int intervalo = frmInicio::kIntervaloInicial, total = intervalo;
    for (int pintada = 0; pintada < 16; ++pintada) {
        intervalo = frmInicio::siguienteIntervalo(intervalo, pintada);
        total += intervalo;
    }
    EXPECT_EQ(intervalo, 700);
    EXPECT_EQ(total, 4340);
}

TEST_F(Splash, MissingOrUnreadablePictureIsSkipped) {
    ASSERT_TRUE(QFile::remove(settings::rutaImagen(5)));
    QFile roto(settings::rutaImagen(9));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    roto.write("not a picture");
    roto.close();

    frmInicio &s = ui::Carga<frmInicio>::ensureLoaded();
    EXPECT_TRUE(s.mImagenes[5].isNull());
    EXPECT_TRUE(s.mImagenes[9].isNull());
    for (int k = 1; k <= 16; ++k) {
        s.Timer1_Timer();
        const int visible = (k == 5 || k == 9) ? k - 1 : k; // the previous picture stays
        EXPECT_TRUE(muestra(s.imagenVisible(), visible)) << k;
        EXPECT_EQ(s.Timer1->interval(), k < 16 ? 40 + 25 * k : 700) << k; // the timing does not change
    }
    s.Timer1_Timer();
    EXPECT_TRUE(ui::Carga<frmPassword>::cargado());
}

TEST_F(Splash, WithNoPicturesAtAllTheLoginStillComes) {
    QDir(QDir(fresh->dataDir()).filePath(QStringLiteral("imagenes"))).removeRecursively();
    frmInicio &s = ui::Carga<frmInicio>::ensureLoaded();
    for (int k = 1; k <= 17; ++k)
        s.Timer1_Timer();
    EXPECT_TRUE(s.imagenVisible().isNull());
    EXPECT_FALSE(ui::Carga<frmInicio>::cargado());
    EXPECT_TRUE(ui::Carga<frmPassword>::cargado());
}

// The splash on its own timer: the login comes, not before the 4340 ms of the schedule (whose
// intervals the tests above check tick by tick). A busy machine only makes it later: the limit
// bounds a login that never comes.
TEST_F(Splash, RealTimerShowsTheLoginNoSoonerThanItsScheduleAndNeverBothAtOnce) {
    QElapsedTimer reloj;
    reloj.start();
    ui::Carga<frmInicio>::ensureLoaded().show();
    bool ambos = false;
    QTimer vixia;
    QObject::connect(&vixia, &QTimer::timeout, [&] {
        if (ui::Carga<frmInicio>::cargado() && ui::Carga<frmPassword>::cargado())
            ambos = true;
    });
    vixia.start(5);
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::Carga<frmPassword>::cargado(); }, 120000));
    EXPECT_GE(reloj.elapsed(), 4100); // Qt's coarse timers may fire a little early
    EXPECT_FALSE(ambos);
    EXPECT_FALSE(ui::Carga<frmInicio>::cargado());
}
