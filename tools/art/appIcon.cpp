/*
 * Draws the application icon, a gold card with a Z on a dark rounded square, as a bitmap of a
 * given side or as SVG text. The bitmap is painted back to front in 256-unit coordinates that the
 * painter scales to the side, and small sides get fewer details and heavier shapes. The SVG
 * repeats the large design as literal text and shares no code with the painter.
 */
#include "appIcon.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace appIcon {
namespace {

// The picture is laid out on a 256-unit square; every figure below is in those units.
constexpr double unit = 256.0;

QPainterPath cardOutline()
{
    // a player card: straight sides, a pointed shield foot and two shoulders at the top
    QPainterPath p;
    // The outline mirrors about x = 128 (56 and 200, 78 and 178). The top curve's control point is
    // at y 30, but the curve itself rises only to 37; closing the path draws the left shoulder.
    p.moveTo(78, 44);
    p.quadTo(128, 30, 178, 44);
    p.lineTo(200, 56);
    p.lineTo(200, 180);
    p.quadTo(200, 200, 178, 210);
    p.lineTo(128, 232);
    p.lineTo(78, 210);
    p.quadTo(56, 200, 56, 180);
    p.lineTo(56, 56);
    p.closeSubpath();
    return p;
}

} // namespace

QList<int> sizes()
{
    return {16, 24, 32, 48, 64, 128, 256, 512};
}

QImage draw(int side)
{
    // A new QImage holds undefined pixels, so it is cleared first; the corners outside the rounded
    // square stay transparent.
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on one unit is side / 256 pixels: at side 64 a 4-unit length covers one pixel.
    p.scale(side / unit, side / unit);
    const bool small = side < 48;

    // the ground: a rounded square in the game's night blue, lit from the top
    QRadialGradient ground(128, 70, 200);
    ground.setColorAt(0, QColor(0x1c, 0x34, 0x6e));
    ground.setColorAt(1, QColor(0x0a, 0x14, 0x28));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    if (!small) {
        // a strip of pitch green along the foot
        QPainterPath clip;
        // The clip has the same rounded shape as the ground, so the strip does not spill into the
        // transparent bottom corners.
        clip.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
        p.save();
        p.setClipPath(clip);
        p.setBrush(QColor(0x1f, 0x7a, 0x3a));
        p.drawRect(QRectF(8, 196, 240, 52));
        p.setBrush(QColor(0x16, 0x5c, 0x2b));
        // Six darker bands, 20 units wide with gaps of 20: the first covers x 8 to 28, the last
        // 208 to 228.
        for (int i = 0; i < 240; i += 40)
            p.drawRect(QRectF(8 + i, 196, 20, 52));
        // Drops the clip again, along with the strip's brush.
        p.restore();
    }

    // the card in gold
    const QPainterPath card = cardOutline();
    QLinearGradient gold(56, 40, 200, 232);
    gold.setColorAt(0, QColor(0xff, 0xf1, 0xb8));
    gold.setColorAt(0.45, QColor(0xf2, 0xc9, 0x4c));
    gold.setColorAt(1, QColor(0xb8, 0x89, 0x1a));
    p.setBrush(gold);
    // The outline is doubled for small sides to stay visible: at 16 pixels, 10 units make about
    // 0.6 of a pixel and 5 would make 0.3.
    p.setPen(QPen(QColor(0x5c, 0x3e, 0x0a), small ? 10 : 5));
    p.drawPath(card);
    if (!small) {
        p.setPen(QPen(QColor(0xff, 0xf8, 0xd6, 200), 3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(70, 168), QPointF(186, 168));
    }

    // the Z
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(small ? 150 : 128);
    p.setFont(font);
    p.setPen(QColor(0x10, 0x22, 0x4a));
    // In the large design the box ends at y 168, on the line, which leaves room below for the
    // star; the small one has neither and gives the letter more height.
    p.drawText(QRectF(56, small ? 52 : 48, 144, small ? 160 : 120), Qt::AlignCenter, QStringLiteral("Z"));
    if (!small) {
        // a star under the line
        QPainterPath star;
        // Ten points 36 degrees apart, radius 14 on even steps and 6 on odd ones, starting
        // straight up at (128, 178), make a five-pointed star.
        for (int k = 0; k < 10; ++k) {
            const double r = (k % 2) ? 6.0 : 14.0;
            const double a = -M_PI / 2 + k * M_PI / 5;
            const QPointF pt(128 + r * std::cos(a), 192 + r * std::sin(a));
            k ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x22, 0x4a));
        p.drawPath(star);
    }
    p.end();
    return img;
}

// A change of shape or colour in draw() must be made here by hand too. The ground's gradient is
// given in fractions of its 240-unit box: 8 + 0.26 * 240 is about 70, and 0.83 * 240 about 200, as
// in draw().
QString svg()
{
    // the large picture's shapes, with a path for the letter so no font is needed to show it
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        "  <defs>\n"
        "    <radialGradient id=\"ground\" cx=\"0.5\" cy=\"0.26\" r=\"0.83\">\n"
        "      <stop offset=\"0\" stop-color=\"#1c346e\"/><stop offset=\"1\" stop-color=\"#0a1428\"/>\n"
        "    </radialGradient>\n"
        "    <linearGradient id=\"gold\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
        "      <stop offset=\"0\" stop-color=\"#fff1b8\"/><stop offset=\"0.45\" stop-color=\"#f2c94c\"/>"
        "<stop offset=\"1\" stop-color=\"#b8891a\"/>\n"
        "    </linearGradient>\n"
        "    <clipPath id=\"round\"><rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"44\"/></clipPath>\n"
        "  </defs>\n"
        "  <rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"44\" fill=\"url(#ground)\"/>\n"
        "  <g clip-path=\"url(#round)\">\n"
        "    <rect x=\"8\" y=\"196\" width=\"240\" height=\"52\" fill=\"#1f7a3a\"/>\n"
        "    <path d=\"M8 196h20v52H8zM48 196h20v52H48zM88 196h20v52H88zM128 196h20v52h-20zM168 196h20v52h-20zM208 196h20v52h-20z\" fill=\"#165c2b\"/>\n"
        "  </g>\n"
        "  <path d=\"M78 44Q128 30 178 44L200 56V180Q200 200 178 210L128 232L78 210Q56 200 56 180V56Z\" "
        "fill=\"url(#gold)\" stroke=\"#5c3e0a\" stroke-width=\"5\" stroke-linejoin=\"round\"/>\n"
        "  <path d=\"M70 168H186\" stroke=\"#fff8d6\" stroke-opacity=\"0.8\" stroke-width=\"3\"/>\n"
        "  <path d=\"M86 66H170V84L112 148H172V166H84V148L142 84H86Z\" fill=\"#10224a\"/>\n"
        "  <path d=\"M128 178L132.1 186.3L141.3 187.7L134.7 194.1L136.2 203.3L128 199L119.8 203.3L121.3 194.1L114.7 187.7L123.9 186.3Z\" fill=\"#10224a\"/>\n"
        "</svg>\n");
}

} // namespace appIcon
