/*
 * Draws the program's pictures with QPainter at run time rather than loading image files. The icon
 * is a rounded square with a blue gradient, a bold white L and a compass needle; it is drawn for
 * any side and collected into a QIcon at six sizes. The 800 by 550 background has a pale vertical
 * gradient, twelve translucent coloured rays, a compass rose carrying the same needle, and the
 * title with a gold rule and a subtitle. agulla is the only piece shared by the icon and the
 * background.
 */
#include "app/shell/Imagenes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace lumven {

namespace {

const QColor kAzulOscuro(0, 0, 128);
const QColor kAzulClaro(70, 110, 190);
const QColor kOuro(238, 170, 40);

// A compass needle: the guidance that the program gives, pointing up and to the right.
void agulla(QPainter &p, QPointF centro, double radio) {
    // In Qt's y-down coordinates, -45° points up and to the right. punta and cola lie at radio on
    // either side of centro. lado is perpendicular to that direction at 0.18 of radio, so each
    // half is a triangle from one end to the two points beside the centre.
    const double a = qDegreesToRadians(-45.0);
    const QPointF punta(centro.x() + radio * std::cos(a), centro.y() + radio * std::sin(a));
    const QPointF cola(centro.x() - radio * std::cos(a), centro.y() - radio * std::sin(a));
    const QPointF lado(0.18 * radio * std::sin(a), -0.18 * radio * std::cos(a));
    QPainterPath norte;
    norte.moveTo(punta);
    norte.lineTo(centro + lado);
    norte.lineTo(centro - lado);
    norte.closeSubpath();
    QPainterPath sur;
    sur.moveTo(cola);
    sur.lineTo(centro + lado);
    sur.lineTo(centro - lado);
    sur.closeSubpath();
    // Fills only. The painter is left with no pen and the last brush, so callers set their own pen
    // and brush afterwards.
    p.setPen(Qt::NoPen);
    p.setBrush(kOuro);
    p.drawPath(norte);
    p.setBrush(QColor(180, 190, 220));
    p.drawPath(sur);
}

} // namespace

QPixmap dibujarIcono(int lado) {
    QPixmap px(lado, lado);
    // A transparent fill keeps the corners outside the rounded square see-through.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // A 4% margin on each side. For lado 32 the box runs from 1.28 to 30.72, with a corner radius
    // of 5.76.
    const QRectF caixa(lado * 0.04, lado * 0.04, lado * 0.92, lado * 0.92);
    QLinearGradient fondo(caixa.topLeft(), caixa.bottomRight());
    fondo.setColorAt(0, kAzulClaro);
    fondo.setColorAt(1, kAzulOscuro);
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(caixa, lado * 0.18, lado * 0.18);

    QFont letra(QStringLiteral("Liberation Serif"));
    letra.setBold(true);
    // The pixel size is 62% of the side, never below 8. For lado 16, 9.92 becomes 9; for lado 128
    // it is 79.
    letra.setPixelSize(qMax(8, int(lado * 0.62)));
    p.setFont(letra);
    p.setPen(Qt::white);
    p.drawText(QRectF(lado * 0.10, lado * 0.12, lado * 0.6, lado * 0.8), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("L"));
    // The needle tip lands near (0.85, 0.19) of the side, since 0.68 + 0.24·0.707 and 0.36 −
    // 0.24·0.707. It stays inside the 0.04 to 0.96 box, clear of the L.
    agulla(p, QPointF(lado * 0.68, lado * 0.36), lado * 0.24);
    return px;
}

QIcon iconoLumven() {
    QIcon icono;
    // Each size is drawn separately, so small icons are rendered crisply rather than shrunk from a
    // large pixmap.
    for (int lado : {16, 24, 32, 48, 64, 128})
        icono.addPixmap(dibujarIcono(lado));
    return icono;
}

QImage fondoPrincipal() {
    // RGB32 has no alpha, so the gradient fill that follows covers every pixel before anything
    // else is drawn.
    QImage img(800, 550, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ceo(0, 0, 0, 550);
    ceo.setColorAt(0, QColor(250, 250, 252));
    ceo.setColorAt(1, QColor(222, 228, 240));
    p.fillRect(img.rect(), ceo);

    // Twelve rays, one for each professional area, spreading from the lower left.
    const QPointF orixe(-40, 600);
    // The origin lies below and left of the image. Angles run from -8° to -85° in 7° steps, and
    // hues from 200 to 343 (k = 11: (200 + 143) % 360). The rays are 900 long, so they run past
    // the image edge.
    for (int k = 0; k < 12; ++k) {
        const double a = qDegreesToRadians(-8.0 - k * 7.0);
        QColor c = QColor::fromHsv((200 + k * 13) % 360, 60, 235);
        c.setAlpha(90);
        p.setPen(QPen(c, 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(orixe, orixe + QPointF(900 * std::cos(a), 900 * std::sin(a)));
    }

    // A compass rose behind the title.
    const QPointF centro(590, 250);
    // The halo fades to transparent at 170. The rings at 96 and 120 carry twelve ticks, one every
    // 30°. The needle's radius of 110 puts its tips between the two rings.
    QRadialGradient halo(centro, 170);
    halo.setColorAt(0, QColor(255, 255, 255, 230));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centro, 170, 170);
    p.setPen(QPen(QColor(0, 0, 128, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centro, 120, 120);
    p.drawEllipse(centro, 96, 96);
    for (int k = 0; k < 12; ++k) {
        const double a = qDegreesToRadians(k * 30.0);
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(centro + 96 * d, centro + 120 * d);
    }
    agulla(p, centro, 110);
    p.setBrush(kAzulOscuro);
    p.setPen(Qt::NoPen);
    // The dark dot covers the centre, where the two triangles of the needle meet.
    p.drawEllipse(centro, 7, 7);

    QFont titulo(QStringLiteral("Liberation Sans"));
    titulo.setBold(true);
    titulo.setPixelSize(84);
    titulo.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(titulo);
    p.setPen(kAzulOscuro);
    // The title fills x 40 to 520 and y 70 to 180. The gold rule at y 178 sits under it, and the
    // subtitle wraps within 440 pixels below.
    p.drawText(QRectF(40, 70, 480, 110), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LUMVEN"));
    p.setPen(QPen(kOuro, 4));
    p.drawLine(QPointF(44, 178), QPointF(400, 178));
    QFont subtitulo(QStringLiteral("Liberation Sans"));
    subtitulo.setPixelSize(22);
    p.setFont(subtitulo);
    p.setPen(QColor(40, 40, 90));
    p.drawText(QRectF(44, 190, 440, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Sistema de asesoramento para a Orientación Profesional"));
    return img;
}

} // namespace lumven
