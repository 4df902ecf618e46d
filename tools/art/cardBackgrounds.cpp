/*
 * Paints the card backgrounds with QPainter and returns each one as a QImage with a transparent
 * surround. draw picks the picture by name: three fixed names have their own painters, and the
 * others are looked up in a table of looks, where one row gives the colours, pattern and strengths
 * for both the large and the small card. drawLook then builds the picture from back to front: rim,
 * body, masked pattern, shade, shine, edge lines and gem. The pattern's chance comes from a
 * generator seeded with the row's large name, and cardShape supplies the outline that the cards
 * and slots share.
 */
#include "cardBackgrounds.h"

#include "artRandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>

namespace cardBackgrounds {
namespace {

// Each value has its own case in drawPattern, and that switch has no default, so a new value draws
// nothing until a case is added.
enum class pattern { brushed, rays, stripes, hexagons, stars, waves, confetti, halftone, chevrons, circuit,
                     rings, shards, snow, burst, sparkle, pinstripes, balloons, pulse, film };

// Both sizes are painted from the same row; large and small are the names draw answers to, and
// large also seeds the chance. inkAlpha multiplies the finished pattern layer as a whole, on top
// of the alphas used inside drawPattern. shine scales the white highlights, and from 0.8 upwards
// it also adds star-shaped glints.
struct look
{
    const char *large;
    const char *small;
    QColor top, middle, bottom; // the body gradient
    pattern kind;
    QColor ink, ink2;           // pattern colours
    double inkAlpha;            // strength of the pattern layer
    QColor rimDark, rimLight;   // the metal rim
    QColor accent;              // the thin inner line
    double shine;               // 0 for a matte card
};

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// One row per card class, in the order of the class list. The text colour printed on each card is
// fixed elsewhere; the bodies are chosen so that it reads well on them.
const std::array<look, 21> &looks()
{
    // The size of 21 has to follow the number of rows: an extra row does not compile, while a
    // missing one leaves a last entry with null names. Fields are filled by position, so their
    // order must match the struct. Changing a large name also changes the seed in drawLook, and
    // with it the scatter of that card's pattern.
    static const std::array<look, 21> table{{
        // COMMON: plain matte gold under dark brown text
        {"goldNonRare", "goldNonRareSmall", rgb(226, 200, 128), rgb(212, 182, 106), rgb(190, 158, 86),
         pattern::brushed, rgb(255, 244, 205), rgb(150, 118, 52), 0.30, rgb(150, 116, 48), rgb(232, 210, 150),
         rgb(170, 134, 62), 0.05},
        // RARE: shiny gold with rays behind the player
        {"goldRare", "goldRareSmall", rgb(255, 236, 160), rgb(240, 204, 104), rgb(206, 156, 52),
         pattern::rays, rgb(255, 250, 215), rgb(196, 146, 44), 0.48, rgb(140, 98, 24), rgb(255, 238, 170),
         rgb(176, 128, 40), 0.85},
        // INFORM: black with gold shards
        {"informCard", "informCardSmall", rgb(44, 42, 38), rgb(22, 21, 20), rgb(12, 12, 12),
         pattern::shards, rgb(226, 190, 100), rgb(120, 98, 50), 0.50, rgb(120, 94, 40), rgb(236, 204, 120),
         rgb(178, 146, 72), 0.25},
        // TOTY: deep blue with golden stars
        {"totyCard", "totyCardSmall", rgb(28, 66, 150), rgb(14, 38, 104), rgb(6, 18, 60), pattern::stars,
         rgb(240, 206, 116), rgb(120, 170, 255), 0.55, rgb(150, 118, 44), rgb(246, 220, 140),
         rgb(220, 184, 96), 0.35},
        // TOTS: dark teal blue with a honeycomb
        {"totsCard", "totsCardSmall", rgb(18, 92, 112), rgb(10, 58, 76), rgb(4, 28, 40), pattern::hexagons,
         rgb(120, 220, 230), rgb(230, 197, 112), 0.36, rgb(150, 118, 44), rgb(240, 214, 132),
         rgb(214, 180, 96), 0.30},
        // FUTURE STARS: night with lime streaks
        {"futureStarsCard", "futureStarsCardSmall", rgb(40, 44, 58), rgb(22, 24, 34), rgb(10, 12, 18),
         pattern::stripes, rgb(184, 255, 48), rgb(90, 140, 30), 0.30, rgb(60, 90, 20), rgb(184, 255, 48),
         rgb(184, 255, 48), 0.20},
        // HEADLINERS: hot magenta with a black halftone
        {"headlinersCard", "headlinersCardSmall", rgb(240, 50, 150), rgb(184, 14, 112), rgb(92, 0, 62),
         pattern::halftone, rgb(24, 0, 16), rgb(255, 140, 200), 0.50, rgb(16, 16, 16), rgb(255, 200, 230),
         rgb(20, 20, 20), 0.30},
        // CARNIBALL: carnival purple with confetti
        {"carniballCard", "carniballCardSmall", rgb(120, 20, 118), rgb(80, 10, 86), rgb(40, 4, 50),
         pattern::confetti, rgb(255, 250, 73), rgb(0, 220, 200), 0.85, rgb(151, 0, 65), rgb(255, 140, 200),
         rgb(255, 250, 73), 0.25},
        // UCL: midnight navy with a ring of stars
        {"uclCard", "uclCardSmall", rgb(26, 52, 120), rgb(12, 28, 78), rgb(4, 10, 38), pattern::rings,
         rgb(230, 240, 255), rgb(96, 247, 217), 0.40, rgb(120, 140, 180), rgb(236, 242, 255),
         rgb(96, 247, 217), 0.35},
        // UCL - Live: bright blue with a live pulse
        {"uclLiveCard", "uclLiveCardSmall", rgb(40, 120, 220), rgb(18, 72, 170), rgb(8, 32, 96),
         pattern::pulse, rgb(244, 244, 244), rgb(120, 200, 255), 0.40, rgb(160, 170, 190), rgb(250, 250, 250),
         rgb(244, 244, 244), 0.40},
        // UCL - TOTT: graphite with silver hexagon tiles
        {"uclTOTTCard", "uclTOTTCardSmall", rgb(58, 68, 96), rgb(30, 36, 58), rgb(12, 14, 26),
         pattern::film, rgb(210, 220, 240), rgb(120, 130, 160), 0.30, rgb(140, 148, 168), rgb(236, 238, 246),
         rgb(220, 224, 236), 0.45},
        // LUP - BIRTHDAY: party night with balloons
        {"lupBirthdayCard", "lupBirthdayCardSmall", rgb(50, 24, 96), rgb(30, 14, 64), rgb(14, 6, 34),
         pattern::balloons, rgb(246, 0, 120), rgb(0, 254, 201), 0.72, rgb(180, 0, 92), rgb(255, 120, 190),
         rgb(246, 0, 120), 0.25},
        // OTW: black with pink and blue bars
        {"otwCard", "otwCardSmall", rgb(36, 32, 44), rgb(20, 18, 26), rgb(8, 8, 14), pattern::chevrons,
         rgb(249, 58, 119), rgb(40, 100, 220), 0.32, rgb(6, 60, 157), rgb(249, 120, 160),
         rgb(249, 58, 119), 0.25},
        // SCREAM: dark violet with an orange burst
        {"screamCard", "screamCardSmall", rgb(54, 22, 50), rgb(30, 10, 30), rgb(12, 4, 12), pattern::burst,
         rgb(250, 91, 27), rgb(255, 170, 60), 0.40, rgb(147, 71, 34), rgb(255, 150, 80),
         rgb(250, 91, 27), 0.20},
        // POTM - Premier League: royal purple with cyan diagonals
        {"potmPLCard", "potmPLCardSmall", rgb(92, 24, 130), rgb(58, 10, 92), rgb(28, 2, 50),
         pattern::pinstripes, rgb(50, 241, 254), rgb(255, 40, 150), 0.34, rgb(40, 140, 170), rgb(140, 250, 255),
         rgb(54, 214, 238), 0.35},
        // POTM - Bundesliga: strong red with dark chevrons
        {"potmBLCard", "potmBLCardSmall", rgb(226, 28, 36), rgb(180, 8, 20), rgb(104, 0, 10),
         pattern::waves, rgb(30, 0, 0), rgb(255, 120, 120), 0.34, rgb(24, 24, 24), rgb(250, 250, 250),
         rgb(250, 250, 250), 0.35},
        // SBC: navy with a blue and magenta circuit
        {"sbcCard", "sbcCardSmall", rgb(24, 44, 76), rgb(12, 26, 48), rgb(6, 12, 26), pattern::circuit,
         rgb(107, 187, 252), rgb(224, 73, 216), 0.45, rgb(224, 73, 216), rgb(140, 200, 255),
         rgb(224, 73, 216), 0.25},
        // LUPMAS: winter red with snowflakes
        {"lupmasCard", "lupmasCardSmall", rgb(196, 30, 52), rgb(150, 14, 36), rgb(82, 4, 20), pattern::snow,
         rgb(255, 255, 255), rgb(200, 255, 220), 0.42, rgb(22, 158, 99), rgb(120, 230, 170),
         rgb(22, 158, 99), 0.30},
        // FLASHBACK: faded teal with retro halftone
        {"flashbackCard", "flashbackCardSmall", rgb(78, 96, 92), rgb(52, 66, 66), rgb(30, 38, 40),
         pattern::halftone, rgb(224, 209, 182), rgb(152, 151, 134), 0.22, rgb(120, 110, 90), rgb(224, 209, 182),
         rgb(200, 186, 160), 0.15},
        // ICON: cream and white gold with fine rays
        {"legendCard", "legendCardSmall", rgb(255, 252, 240), rgb(246, 236, 206), rgb(226, 208, 160),
         pattern::rays, rgb(208, 180, 110), rgb(255, 255, 255), 0.22, rgb(176, 150, 86), rgb(255, 248, 220),
         rgb(190, 166, 104), 0.45},
        // ICON - MOMENT: champagne with sparkles
        {"legendMomentCard", "legendMomentCardSmall", rgb(252, 242, 214), rgb(240, 220, 174), rgb(216, 184, 128),
         pattern::sparkle, rgb(196, 146, 64), rgb(255, 255, 255), 0.65, rgb(150, 110, 50), rgb(255, 240, 200),
         rgb(180, 140, 70), 0.55},
    }};
    return table;
}

const look *findLook(const QString &name, bool *small)
{
    // Names are compared whole and case-sensitively, and the first hit wins, so every name in the
    // table has to be unique. small is written only on a hit. The pointer returned refers to the
    // static table, so the caller must not delete it.
    for (const look &l : looks()) {
        if (name == QLatin1String(l.large)) {
            *small = false;
            return &l;
        }
        if (name == QLatin1String(l.small)) {
            *small = true;
            return &l;
        }
    }
    return nullptr;
}

QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turn)
{
    QPainterPath p;
    // The outline has points * 2 corners, alternating between the outer and the inner radius. For
    // 5 points that is 10 corners, 36 degrees apart; taking away a quarter turn puts the first tip
    // straight up when turn is 0. turn is in radians and runs clockwise on screen, because y grows
    // downwards.
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + M_PI * i / points - M_PI / 2;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// The pattern, in full strength, on a layer of the card's size; `s` scales the features.
void drawPattern(QPainter &p, const look &l, QSizeF size, double s, artRandom &rnd)
{
    // The cases set the pen and brush they need and leave them changed, so each must set its own
    // and not count on what it finds beyond the empty pen set below. Transforms are different:
    // drawLook fills a mask with the same painter afterwards, so a case that moves or rotates it
    // must restore it.
    const double w = size.width(), h = size.height();
    const QPointF focus(w * 0.60, h * 0.30); // behind the player picture
    p.setPen(Qt::NoPen);
    switch (l.kind) {
    case pattern::brushed: {
        // A matte metal: fine horizontal strokes of light and shade.
        for (int i = 0; i < int(h / (2.0 * s)); ++i) {
            const double y = rnd.real(0, h);
            const double x = rnd.real(-w * 0.2, w);
            const double len = rnd.real(w * 0.2, w * 0.8);
            p.setPen(QPen(withAlpha(rnd.chance(50) ? l.ink : l.ink2, rnd.real(0.2, 0.6)), rnd.real(0.6, 1.6) * s));
            p.drawLine(QPointF(x, y), QPointF(x + len, y));
        }
        break;
    }
    case pattern::rays: {
        // 40 sectors of 9 degrees each, of which every second one is painted, give 20 rays with
        // equal gaps. Each wedge is 1.2 diagonals long, so its straight outer end lies beyond the
        // farthest corner of the card.
        const int n = 40;
        const double r = std::hypot(w, h) * 1.2;
        for (int i = 0; i < n; i += 2) {
            const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
            QPainterPath wedge(focus);
            wedge.lineTo(focus + QPointF(r * std::cos(a0), r * std::sin(a0)));
            wedge.lineTo(focus + QPointF(r * std::cos(a1), r * std::sin(a1)));
            wedge.closeSubpath();
            QRadialGradient g(focus, r * 0.5);
            g.setColorAt(0, withAlpha(l.ink, 1.0));
            g.setColorAt(1, withAlpha(l.ink, 0.25));
            p.setBrush(g);
            p.drawPath(wedge);
        }
        // a soft glow where the rays meet
        QRadialGradient glow(focus, w * 0.45);
        glow.setColorAt(0, withAlpha(l.ink2.lighter(160), 0.9));
        glow.setColorAt(1, withAlpha(l.ink2, 0));
        p.setBrush(glow);
        p.drawEllipse(focus, w * 0.45, w * 0.45);
        break;
    }
    case pattern::stripes: {
        // Neon streaks rising to the right, some wide and some thin.
        p.save();
        p.translate(w / 2, h / 2);
        p.rotate(-32);
        // The streaks fill a square with the card's diagonal as its side, centred on the card,
        // which covers it at any angle of rotation.
        const double span = std::hypot(w, h);
        double x = -span / 2;
        while (x < span / 2) {
            const double bw = rnd.chance(30) ? rnd.real(10, 22) * s : rnd.real(1.5, 4) * s;
            QLinearGradient g(0, -span / 2, 0, span / 2);
            g.setColorAt(0, withAlpha(l.ink, 0.1));
            g.setColorAt(0.45, withAlpha(l.ink, 1.0));
            g.setColorAt(1, withAlpha(l.ink2, 0.2));
            p.setBrush(g);
            p.drawRect(QRectF(x, -span / 2, bw, span));
            x += bw + rnd.real(12, 40) * s;
        }
        p.restore();
        break;
    }
    case pattern::hexagons: {
        const double r = 22 * s;
        // Centres of touching hexagons with radius r lie r * sqrt(3) apart in a row, and rows lie
        // 1.5 * r apart: about 38 and 33 pixels at scale 1.
        const double dx = r * std::sqrt(3.0), dy = r * 1.5;
        for (int row = -1; row * dy < h + r; ++row) {
            for (int col = -1; col * dx < w + r; ++col) {
                // Every other row moves half a cell sideways to interlock. Row -1 is moved as
                // well, since -1 % 2 is -1 and counts as true, so the honeycomb runs on unbroken
                // at the top.
                const QPointF c(col * dx + (row % 2 ? dx / 2 : 0), row * dy);
                QPolygonF hex;
                for (int k = 0; k < 6; ++k) {
                    const double a = M_PI / 3 * k + M_PI / 6;
                    hex << c + QPointF(0.86 * r * std::cos(a), 0.86 * r * std::sin(a));
                }
                const double dist = std::hypot(c.x() - focus.x(), c.y() - focus.y()) / std::hypot(w, h);
                p.setPen(QPen(withAlpha(l.ink, 1.0 - dist), 1.6 * s));
                p.setBrush(rnd.chance(12) ? QBrush(withAlpha(l.ink2, 0.45)) : QBrush(Qt::NoBrush));
                p.drawPolygon(hex);
            }
        }
        break;
    }
    case pattern::stars: {
        for (int i = 0; i < 46; ++i) {
            const QPointF c(rnd.real(0, w), rnd.real(0, h));
            const double r = rnd.chance(20) ? rnd.real(8, 16) * s : rnd.real(2.5, 6) * s;
            p.setBrush(withAlpha(rnd.chance(75) ? l.ink : l.ink2, rnd.real(0.5, 1.0)));
            // A five-pointed star looks the same after 72 degrees, about 1.26 radians, so a turn
            // of up to 1.2 already gives almost every pose.
            p.drawPath(starPath(c, r, r * 0.42, 5, rnd.real(0, 1.2)));
        }
        // a swoosh of light across the middle
        QPainterPath swoosh;
        swoosh.moveTo(-10, h * 0.55);
        swoosh.cubicTo(w * 0.3, h * 0.35, w * 0.7, h * 0.48, w + 10, h * 0.18);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(l.ink2, 0.7), 10 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swoosh);
        p.setPen(QPen(withAlpha(l.ink, 0.9), 2.5 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swoosh.translated(0, 10 * s));
        break;
    }
    case pattern::waves: {
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 18; ++k) {
            QPainterPath wave;
            const double base = h * 0.05 + k * 22 * s;
            for (double x = -10; x <= w + 10; x += 4) {
                const double y = base + 14 * s * std::sin(x / (40 * s) + k * 0.5) + x * 0.25;
                if (x == -10)
                    wave.moveTo(x, y);
                else
                    wave.lineTo(x, y);
            }
            p.setPen(QPen(withAlpha(k % 3 == 0 ? l.ink2 : l.ink, 0.9), (k % 3 == 0 ? 5 : 2) * s));
            p.drawPath(wave);
        }
        break;
    }
    case pattern::confetti: {
        const std::vector<QColor> colours{l.ink, l.ink2, rgb(255, 90, 170), rgb(120, 255, 120), rgb(255, 160, 40)};
        for (int i = 0; i < 110; ++i) {
            const QPointF c(rnd.real(0, w), rnd.real(0, h));
            p.save();
            // Each piece is drawn around the origin of its own moved and turned coordinates.
            // Without the save and restore the transforms would pile up from piece to piece.
            p.translate(c);
            p.rotate(rnd.real(0, 180));
            p.setBrush(withAlpha(rnd.pick(colours), rnd.real(0.6, 1.0)));
            if (rnd.chance(60))
                p.drawRect(QRectF(-6 * s, -2.5 * s, 12 * s, 5 * s));
            else
                p.drawEllipse(QPointF(0, 0), 3.6 * s, 3.6 * s);
            p.restore();
        }
        // streamers
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 5; ++i) {
            QPainterPath st;
            double x = rnd.real(0, w), y = -10;
            st.moveTo(x, y);
            while (y < h) {
                // One pass of the loop is a full S: a bend to the right and one to the left, each
                // 40 * s tall. A quadratic curve gets half way to its control point, so the
                // streamer swings 10 * s to either side.
                st.quadTo(x + 20 * s, y + 20 * s, x, y + 40 * s);
                st.quadTo(x - 20 * s, y + 60 * s, x, y + 80 * s);
                y += 80 * s;
            }
            p.setPen(QPen(withAlpha(rnd.pick(colours), 0.7), 2.5 * s));
            p.drawPath(st);
        }
        break;
    }
    case pattern::halftone: {
        const double step = 11 * s;
        for (double y = 0; y < h + step; y += step) {
            for (double x = 0; x < w + step; x += step) {
                // Odd rows are shifted by half a step. The row number is recovered by rounding
                // because y is a sum of fractional steps and may sit slightly off a multiple.
                const double ox = (int(std::round(y / step)) % 2) ? step / 2 : 0;
                // dots grow towards the top right corner
                const double t = std::clamp((x + ox) / w * 0.6 + (1 - y / h) * 0.6 - 0.2, 0.0, 1.0);
                // At the top right corner t is 0.6 + 0.6 - 0.2 = 1, giving a radius of 0.48 of a
                // step, so even the largest dots do not touch. In the middle t is 0.4, and at the
                // bottom left it is -0.2, clamped to 0, so no dot is drawn there.
                const double r = step * 0.48 * t;
                if (r > 0.4) {
                    p.setBrush(withAlpha(l.ink, 1.0));
                    p.drawEllipse(QPointF(x + ox, y), r, r);
                }
            }
        }
        break;
    }
    case pattern::chevrons: {
        // Bold diagonal bars in the two colours, as on a billboard.
        p.save();
        p.translate(w * 0.55, h * 0.3);
        p.rotate(-55);
        const std::array<double, 6> widths{26, 8, 14, 5, 34, 10};
        double x = -w * 0.6;
        for (int i = 0; i < 14; ++i) {
            // The six widths repeat while the colours alternate. Six is even, so a width keeps its
            // colour: 26, 14 and 34 are in ink, 8, 5 and 10 in ink2.
            const double bw = widths[std::size_t(i) % widths.size()] * s;
            p.setBrush(withAlpha(i % 2 ? l.ink2 : l.ink, i % 2 ? 0.8 : 1.0));
            p.drawRect(QRectF(x, -h, bw, 2 * h));
            x += bw + 14 * s;
        }
        p.restore();
        break;
    }
    case pattern::circuit: {
        const double step = 24 * s;
        for (int i = 0; i < 34; ++i) {
            // Both coordinates are rounded to a grid of 24 * s, and the legs below are 1 to 3
            // whole steps long, so different traces run along common lines and can meet at the
            // same points.
            double x = std::round(rnd.real(0, w) / step) * step;
            double y = std::round(rnd.real(0, h) / step) * step;
            QPainterPath trace;
            trace.moveTo(x, y);
            for (int seg = 0; seg < 4; ++seg) {
                const int dir = rnd.range(0, 4);
                const double len = step * rnd.range(1, 4);
                if (dir == 0) x += len;
                else if (dir == 1) x -= len;
                else if (dir == 2) y += len;
                else y -= len;
                trace.lineTo(x, y);
            }
            const QColor c = rnd.chance(70) ? l.ink : l.ink2;
            // The trace needs a pen and no brush, otherwise Qt would fill the area between its
            // legs; the pad at its end needs the reverse. Both are therefore set anew in each
            // pass.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(withAlpha(c, 0.9), 1.8 * s));
            p.drawPath(trace);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(c, 1.0));
            p.drawEllipse(QPointF(x, y), 3.2 * s, 3.2 * s);
        }
        break;
    }
    case pattern::rings: {
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k < 12; ++k) {
            p.setPen(QPen(withAlpha(k % 2 ? l.ink : l.ink2, 0.55), (k % 4 == 0 ? 3 : 1.2) * s));
            p.drawEllipse(focus, k * 26 * s, k * 26 * s);
        }
        p.setPen(Qt::NoPen);
        const int stars = 12;
        for (int i = 0; i < stars; ++i) {
            const double a = 2 * M_PI * i / stars;
            // The stars sit at 104 * s, the radius of ring 4 (4 * 26 * s), which is one of the
            // thicker rings. Turning each star by its own angle makes the circle look the same
            // after every step of 30 degrees.
            const QPointF c = focus + QPointF(std::cos(a) * 104 * s, std::sin(a) * 104 * s);
            p.setBrush(withAlpha(l.ink, 1.0));
            p.drawPath(starPath(c, 11 * s, 4.5 * s, 5, a));
        }
        break;
    }
    case pattern::shards: {
        for (int i = 0; i < 26; ++i) {
            const QPointF c(rnd.real(-20, w + 20), rnd.real(-20, h * 0.9));
            const double r = rnd.real(20, 70) * s;
            const double a = rnd.real(0, 2 * M_PI);
            QPolygonF tri;
            // The corners lie at uneven distances around c and at about 0, 132 and 223 degrees
            // from a, which gives a splinter rather than an even triangle. No gap between them
            // reaches 180 degrees, so c stays inside the shard.
            tri << c + QPointF(r * std::cos(a), r * std::sin(a))
                << c + QPointF(r * 0.5 * std::cos(a + 2.3), r * 0.5 * std::sin(a + 2.3))
                << c + QPointF(r * 0.8 * std::cos(a + 3.9), r * 0.8 * std::sin(a + 3.9));
            QLinearGradient g(tri[0], tri[2]);
            g.setColorAt(0, withAlpha(l.ink, rnd.real(0.5, 1.0)));
            g.setColorAt(1, withAlpha(l.ink2, 0.1));
            p.setBrush(g);
            p.setPen(QPen(withAlpha(l.ink, 0.8), 0.8 * s));
            p.drawPolygon(tri);
        }
        break;
    }
    case pattern::snow: {
        for (int i = 0; i < 22; ++i) {
            const QPointF c(rnd.real(0, w), rnd.real(0, h));
            const double r = rnd.real(6, 16) * s;
            p.setPen(QPen(withAlpha(l.ink, rnd.real(0.6, 1.0)), 1.6 * s, Qt::SolidLine, Qt::RoundCap));
            for (int k = 0; k < 6; ++k) {
                // Six arms, 60 degrees apart. Each has two barbs that leave it at 0.6 of its
                // length, are 0.3 of it long and point outwards at about 46 degrees to either
                // side.
                const double a = M_PI / 3 * k;
                const QPointF tip = c + QPointF(r * std::cos(a), r * std::sin(a));
                p.drawLine(c, tip);
                const QPointF mid = c + QPointF(r * 0.6 * std::cos(a), r * 0.6 * std::sin(a));
                p.drawLine(mid, mid + QPointF(r * 0.3 * std::cos(a + 0.8), r * 0.3 * std::sin(a + 0.8)));
                p.drawLine(mid, mid + QPointF(r * 0.3 * std::cos(a - 0.8), r * 0.3 * std::sin(a - 0.8)));
            }
        }
        // The arms left a round-capped pen behind; without this reset it would outline each of the
        // loose flakes.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 90; ++i) {
            p.setBrush(withAlpha(l.ink, rnd.real(0.4, 0.9)));
            const double r = rnd.real(1, 2.6) * s;
            p.drawEllipse(QPointF(rnd.real(0, w), rnd.real(0, h)), r, r);
        }
        // a band of green at the bottom edge, like a ribbon
        p.setBrush(withAlpha(l.ink2, 0.5));
        p.drawRect(QRectF(0, h * 0.5, w, 6 * s));
        break;
    }
    case pattern::burst: {
        const int n = 28;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n + rnd.real(-0.05, 0.05);
            const double len = rnd.real(0.5, 1.1) * std::hypot(w, h);
            // Spikes are nominally 0.224 radians apart. With a jitter of up to 0.05 each way, two
            // neighbouring axes still keep at least 0.124 between them, and two half-widths need
            // at most 0.12, so spikes meet only at the focus. Raising either range makes them
            // overlap.
            const double half = rnd.real(0.025, 0.06);
            QPainterPath spike(focus);
            spike.lineTo(focus + QPointF(len * std::cos(a - half), len * std::sin(a - half)));
            spike.lineTo(focus + QPointF(len * std::cos(a + half), len * std::sin(a + half)));
            spike.closeSubpath();
            QRadialGradient g(focus, len);
            g.setColorAt(0, withAlpha(l.ink2, 1.0));
            g.setColorAt(0.5, withAlpha(l.ink, 0.8));
            g.setColorAt(1, withAlpha(l.ink, 0.0));
            p.setBrush(g);
            p.drawPath(spike);
        }
        break;
    }
    case pattern::sparkle: {
        for (int i = 0; i < 36; ++i) {
            const QPointF c(rnd.real(0, w), rnd.real(0, h));
            const double r = rnd.chance(25) ? rnd.real(10, 18) * s : rnd.real(3, 7) * s;
            p.setBrush(withAlpha(rnd.chance(60) ? l.ink : l.ink2, rnd.real(0.6, 1.0)));
            p.drawPath(starPath(c, r, r * 0.18, 4, 0));
        }
        // curved ribbons of light
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 4; ++k) {
            QPainterPath rib;
            rib.moveTo(-10, h * (0.15 + 0.12 * k));
            rib.cubicTo(w * 0.3, h * (0.05 + 0.12 * k), w * 0.6, h * (0.35 + 0.1 * k), w + 10, h * (0.1 + 0.1 * k));
            p.setPen(QPen(withAlpha(l.ink, 0.5), (k == 1 ? 6 : 2) * s));
            p.drawPath(rib);
        }
        break;
    }
    case pattern::pinstripes: {
        p.save();
        p.translate(w / 2, h / 2);
        p.rotate(35);
        const double span = std::hypot(w, h);
        // Lines are 9 * s apart and each seventh is bold, so the bold ones come every 63 * s. x is
        // computed from i instead of being added up, which keeps rounding errors from growing
        // along the card.
        for (int i = 0; i * 9 * s < span; ++i) {
            const double x = -span / 2 + i * 9 * s;
            const bool bold = i % 7 == 0;
            p.setBrush(withAlpha(bold ? l.ink2 : l.ink, bold ? 0.9 : 0.6));
            p.drawRect(QRectF(x, -span / 2, (bold ? 4.0 : 1.3) * s, span));
        }
        p.restore();
        break;
    }
    case pattern::balloons: {
        for (int i = 0; i < 11; ++i) {
            const QPointF c(rnd.real(0, w), rnd.real(0, h * 0.75));
            const double r = rnd.real(12, 26) * s;
            const QColor col = rnd.chance(50) ? l.ink : l.ink2;
            QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.3);
            g.setColorAt(0, withAlpha(col.lighter(170), 1.0));
            g.setColorAt(1, withAlpha(col, 0.9));
            p.setBrush(g);
            // The string drawn for the previous balloon leaves a pen set, so it is cleared before
            // the body is filled.
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, r * 0.85, r);
            p.setPen(QPen(withAlpha(col, 0.7), 1.0 * s));
            QPainterPath str(c + QPointF(0, r));
            str.cubicTo(c + QPointF(6 * s, r + 15 * s), c + QPointF(-6 * s, r + 30 * s), c + QPointF(0, r + 48 * s));
            p.setBrush(Qt::NoBrush);
            p.drawPath(str);
        }
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            p.setBrush(withAlpha(rnd.chance(50) ? l.ink : l.ink2, 0.8));
            p.drawEllipse(QPointF(rnd.real(0, w), rnd.real(0, h)), 1.8 * s, 1.8 * s);
        }
        break;
    }
    case pattern::pulse: {
        // A heartbeat line and soft broadcast rings.
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k < 7; ++k) {
            p.setPen(QPen(withAlpha(l.ink2, 0.5), 6 * s));
            p.drawEllipse(focus, k * 38 * s, k * 38 * s);
        }
        for (int row = 0; row < 3; ++row) {
            QPainterPath beat;
            const double y = h * (0.18 + 0.16 * row);
            beat.moveTo(0, y);
            double x = 0;
            while (x < w) {
                // One beat is 90 * s long: level for 30, a peak of 26 at 38, a dip of 22 at 48,
                // then level again from 56. y grows downwards, so the minus sign is the peak. The
                // loop stops only once x has reached the width, so the line runs right across the
                // card.
                beat.lineTo(x + 30 * s, y);
                beat.lineTo(x + 38 * s, y - 26 * s);
                beat.lineTo(x + 48 * s, y + 22 * s);
                beat.lineTo(x + 56 * s, y);
                x += 90 * s;
                beat.lineTo(x, y);
            }
            p.setPen(QPen(withAlpha(l.ink, row == 1 ? 1.0 : 0.5), (row == 1 ? 3.0 : 1.5) * s,
                          Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(beat);
        }
        break;
    }
    case pattern::film: {
        // Bevelled silver tiles, like a wall of trophies.
        const double step = 30 * s;
        for (int row = -1; row * step < h + step; ++row) {
            for (int col = -1; col * step < w + step; ++col) {
                const QPointF c(col * step + (row % 2 ? step / 2 : 0), row * step * 0.9);
                QPolygonF diamond;
                diamond << c + QPointF(0, -step * 0.42) << c + QPointF(step * 0.42, 0) << c + QPointF(0, step * 0.42)
                        << c + QPointF(-step * 0.42, 0);
                // The gradient runs from the tile's upper left to its lower right, light to faint.
                // Its coordinates are absolute, so every tile needs its own.
                QLinearGradient g(c - QPointF(step * 0.4, step * 0.4), c + QPointF(step * 0.4, step * 0.4));
                g.setColorAt(0, withAlpha(l.ink, 0.9));
                g.setColorAt(1, withAlpha(l.ink2, 0.15));
                p.setBrush(g);
                p.setPen(Qt::NoPen);
                p.drawPolygon(diamond);
            }
        }
        break;
    }
    }
}

// Everything but the pattern is drawn at the card's scale `s` (1 for the large card).
QImage drawLook(const look &l, bool small)
{
    const int W = small ? smallWidth : largeWidth;
    const int H = small ? smallHeight : largeHeight;
    const double s = small ? 0.72 : 1.0;
    // Seeded with the large name for both sizes, so the two cards of a class start from the same
    // sequence of draws. The pattern and later the glints use this one generator, so adding or
    // removing a draw in a pattern also moves the glints that follow.
    artRandom rnd = artRandom::forItem(QStringLiteral("cardLook"), QString::fromLatin1(l.large));

    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the corners outside the card's outline are not
    // painted later, so this is what makes them transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF outer(1.5, 1.5, W - 3.0, H - 3.0);
    const double rim = 7 * s;
    const QRectF innerRect = outer.adjusted(rim, rim, -rim, -rim);
    const QPainterPath outerShape = cardShape(outer);
    const QPainterPath innerShape = cardShape(innerRect);

    // the metal rim
    QLinearGradient rimGrad(0, 0, W, H);
    rimGrad.setColorAt(0.0, l.rimLight);
    rimGrad.setColorAt(0.35, l.rimDark);
    rimGrad.setColorAt(0.55, l.rimLight);
    rimGrad.setColorAt(0.8, l.rimDark);
    rimGrad.setColorAt(1.0, l.rimLight);
    p.setPen(QPen(withAlpha(l.rimDark.darker(160), 1.0), 1.2));
    p.setBrush(rimGrad);
    // The whole card is filled with the metal here. The body painted next covers all but a border
    // of about rim, which is 7 for the large card and 5.04 for the small one.
    p.drawPath(outerShape);

    // the body
    QLinearGradient body(0, innerRect.top(), W * 0.25, innerRect.bottom());
    body.setColorAt(0.0, l.top);
    body.setColorAt(0.5, l.middle);
    body.setColorAt(1.0, l.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(innerShape);

    // the pattern, strongest behind the picture and calm where the name and the stats are printed
    QImage layer(W, H, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        drawPattern(lp, l, QSizeF(W, H), s, rnd);
        // DestinationIn keeps what is already on the layer and multiplies it by the alpha of what
        // is painted, so only the alpha of the mask counts and its black never shows. On the card
        // itself this would fade rim and body too, so the pattern needs a layer of its own.
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient mask(0, 0, 0, H);
        mask.setColorAt(0.0, withAlpha(Qt::black, 1.0));
        // The calm part starts lower on the small card: strength is down to 0.30 at 75% of the
        // height instead of 62%. The mask multiplies with inkAlpha, so at an inkAlpha of 0.48 an
        // opaque stroke shows at 0.48 along the top and at about 0.11 along the bottom.
        mask.setColorAt(small ? 0.55 : 0.50, withAlpha(Qt::black, 0.85));
        mask.setColorAt(small ? 0.75 : 0.62, withAlpha(Qt::black, 0.30));
        mask.setColorAt(1.0, withAlpha(Qt::black, 0.22));
        lp.fillRect(QRectF(0, 0, W, H), mask);
    }
    p.save();
    // The clip keeps pattern, shade, shine and glints off the rim. It has to end with the restore
    // below before the edge lines and the gem are drawn, because some of these reach onto the rim.
    p.setClipPath(innerShape);
    p.setOpacity(l.inkAlpha);
    p.drawImage(0, 0, layer);
    // The shade and the highlights carry their own alphas and must not be weakened by inkAlpha.
    p.setOpacity(1.0);

    // a deep shade at the bottom gives the card weight
    QLinearGradient shade(0, H * 0.55, 0, H);
    shade.setColorAt(0, withAlpha(l.bottom, 0.0));
    shade.setColorAt(1, withAlpha(l.bottom.darker(130), 0.55));
    p.fillRect(QRectF(0, 0, W, H), shade);

    // the shine: a diagonal sweep of light and a glow along the top
    if (l.shine > 0) {
        QLinearGradient sweep(W * 0.1, 0, W * 0.9, H * 0.7);
        sweep.setColorAt(0.00, withAlpha(Qt::white, 0.0));
        sweep.setColorAt(0.30, withAlpha(Qt::white, 0.0));
        // A bright band and a weaker second one beside it: at shine 0.85 their peaks have an alpha
        // of about 0.47 and 0.26, at shine 0.05 about 0.03 and 0.015. The zero stops on both sides
        // keep the rest of the sweep clear.
        sweep.setColorAt(0.38, withAlpha(Qt::white, 0.55 * l.shine));
        sweep.setColorAt(0.44, withAlpha(Qt::white, 0.10 * l.shine));
        sweep.setColorAt(0.50, withAlpha(Qt::white, 0.30 * l.shine));
        sweep.setColorAt(0.56, withAlpha(Qt::white, 0.0));
        sweep.setColorAt(1.00, withAlpha(Qt::white, 0.0));
        p.fillRect(QRectF(0, 0, W, H), sweep);
        QRadialGradient topGlow(QPointF(W * 0.5, innerRect.top()), W * 0.6);
        topGlow.setColorAt(0, withAlpha(Qt::white, 0.35 * l.shine));
        topGlow.setColorAt(1, withAlpha(Qt::white, 0.0));
        p.fillRect(QRectF(0, 0, W, H * 0.4), topGlow);
    }
    // glints of light on the shiniest cards
    if (l.shine >= 0.8) {
        // With the values in the table only the goldRare row, at 0.85, gets here.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const QPointF c(rnd.real(W * 0.15, W * 0.9), rnd.real(H * 0.05, H * 0.55));
            const double r = rnd.real(5, 12) * s;
            QRadialGradient glint(c, r);
            glint.setColorAt(0, withAlpha(Qt::white, 0.95));
            glint.setColorAt(1, withAlpha(Qt::white, 0.0));
            p.setBrush(glint);
            p.drawPath(starPath(c, r, r * 0.16, 4, 0));
        }
    }
    p.restore();

    // the thin inner line and the crest notch at the top
    const double inset = rim + 5 * s;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(l.accent, 0.85), 1.6 * s));
    p.drawPath(cardShape(outer.adjusted(inset, inset, -inset, -inset)));
    // a light edge on the rim catches the light
    p.setPen(QPen(withAlpha(Qt::white, 0.35), 1.0));
    p.drawPath(cardShape(outer.adjusted(1.5, 1.5, -1.5, -1.5)));
    p.setPen(QPen(withAlpha(l.rimDark.darker(140), 0.8), 1.0));
    p.drawPath(innerShape);

    // a small crest gem at the top centre
    const QPointF gem(W / 2.0, innerRect.top() + 3 * s);
    // The upper tip is 6 * s above the gem's centre and so 3 * s above the top of the body,
    // overlapping the rim.
    QPolygonF diamond;
    diamond << gem + QPointF(0, -6 * s) << gem + QPointF(9 * s, 2 * s) << gem + QPointF(0, 10 * s)
            << gem + QPointF(-9 * s, 2 * s);
    QLinearGradient gemGrad(gem - QPointF(8 * s, 6 * s), gem + QPointF(8 * s, 10 * s));
    gemGrad.setColorAt(0, l.rimLight.lighter(115));
    gemGrad.setColorAt(1, l.rimDark);
    p.setPen(QPen(withAlpha(l.rimDark.darker(150), 1.0), 1.0));
    p.setBrush(gemGrad);
    p.drawPolygon(diamond);
    p.end();
    return img;
}

// An empty card outline: glassy, with a dashed inner line.
QImage drawEmptyOutline()
{
    QImage img(largeWidth, largeHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(2, 2, largeWidth - 4.0, largeHeight - 4.0);
    QLinearGradient g(0, 0, 0, largeHeight);
    g.setColorAt(0, QColor(255, 255, 255, 46));
    g.setColorAt(1, QColor(255, 255, 255, 18));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 170), 3));
    p.drawPath(cardShape(outer));
    QPen dashed(QColor(255, 255, 255, 110), 2, Qt::DashLine);
    // Dash lengths count in pen widths, so with a pen of 2 this is 12 pixels of line and 10 of
    // gap.
    dashed.setDashPattern({6, 5});
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardShape(outer.adjusted(12, 12, -12, -12)));
    p.end();
    return img;
}

// The dim silhouette of a compact card, the base of the empty and the locked squad slot.
void drawSilhouette(QPainter &p, QColor top, QColor bottom, QColor line)
{
    // Coordinates come from the compact card's size, so p has to paint on an image of smallWidth
    // by smallHeight. The colours are translucent, so the image must be cleared beforehand.
    const QRectF outer(2, 2, smallWidth - 4.0, smallHeight - 4.0);
    QLinearGradient g(0, 0, 0, smallHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(line, 3));
    p.drawPath(cardShape(outer));
    // The inner line takes 0.6 of the outer line's alpha: 170 of 255 becomes about 102. p keeps
    // this pen and an empty brush on return, so callers set both before drawing their sign.
    QPen inner(withAlpha(line, line.alphaF() * 0.6), 1.5);
    p.setPen(inner);
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardShape(outer.adjusted(9, 9, -9, -9)));
}

QImage drawEmptySlot()
{
    QImage img(smallWidth, smallHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawSilhouette(p, QColor(70, 86, 110, 170), QColor(30, 38, 52, 170), QColor(200, 214, 235, 170));
    // a round "+" button in the middle
    const QPointF c(smallWidth / 2.0, smallHeight * 0.46);
    p.setPen(QPen(QColor(220, 230, 245, 200), 4));
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawEllipse(c, 38, 38);
    p.setPen(QPen(QColor(235, 242, 252, 230), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-18, 0), c + QPointF(18, 0));
    p.drawLine(c + QPointF(0, -18), c + QPointF(0, 18));
    p.end();
    return img;
}

QImage drawLockedSlot()
{
    QImage img(smallWidth, smallHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawSilhouette(p, QColor(44, 44, 50, 200), QColor(16, 16, 20, 210), QColor(120, 120, 130, 200));
    // the padlock
    const QPointF c(smallWidth / 2.0, smallHeight * 0.48);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 190, 200), 10, Qt::SolidLine, Qt::FlatCap));
    QPainterPath shackle;
    shackle.moveTo(c + QPointF(-24, 0));
    shackle.lineTo(c + QPointF(-24, -26));
    // The box is centred at the height where the left leg ends. The arc starts at 180 degrees,
    // exactly on that end, and the negative sweep runs clockwise over the top to the right leg; a
    // positive one would pass underneath.
    shackle.arcTo(QRectF(c.x() - 24, c.y() - 50, 48, 48), 180, -180);
    shackle.lineTo(c + QPointF(24, 0));
    p.drawPath(shackle);
    QLinearGradient body(c + QPointF(0, -6), c + QPointF(0, 56));
    body.setColorAt(0, QColor(236, 200, 96));
    body.setColorAt(1, QColor(170, 128, 44));
    p.setPen(QPen(QColor(110, 80, 24), 2));
    p.setBrush(body);
    // Has to come after the shackle: its top edge at -6 covers the flat ends of the legs, which
    // reach down to 0.
    p.drawRoundedRect(QRectF(c.x() - 40, c.y() - 6, 80, 62), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 10));
    p.drawEllipse(c + QPointF(0, 18), 8, 8);
    p.drawRect(QRectF(c.x() - 3.5, c.y() + 20, 7, 20));
    p.end();
    return img;
}

} // namespace

QPainterPath cardShape(const QRectF &r)
{
    const double w = r.width(), h = r.height(), x0 = r.left(), y0 = r.top();
    // The notch is a share of the width and is used in both directions, so the corners keep their
    // proportions on a card of another height. At a width of 300 it is 36: the top edge then
    // begins 36 in from the side and 10.8 below the top.
    const double notch = w * 0.12;
    const double shoulder = h * 0.91;
    QPainterPath p;
    // The control point of the arch lies as far above the top of r as its ends lie below. A
    // quadratic curve gets half way to it, so the arch peaks exactly at y0 and the path stays
    // within r. The callers rely on this when they inset r by little more than half a stroke.
    p.moveTo(x0 + notch, y0 + notch * 0.30);
    // a gently arched top between the two scooped corners
    p.quadTo(x0 + w / 2, y0 - notch * 0.30, x0 + w - notch, y0 + notch * 0.30);
    p.quadTo(x0 + w - notch * 0.95, y0 + notch * 0.95, x0 + w, y0 + notch);
    p.lineTo(x0 + w, y0 + shoulder);
    p.cubicTo(x0 + w, y0 + h * 0.965, x0 + w * 0.80, y0 + h * 0.975, x0 + w / 2, y0 + h);
    p.cubicTo(x0 + w * 0.20, y0 + h * 0.975, x0, y0 + h * 0.965, x0, y0 + shoulder);
    p.lineTo(x0, y0 + notch);
    p.quadTo(x0 + notch * 0.95, y0 + notch * 0.95, x0 + notch, y0 + notch * 0.30);
    p.closeSubpath();
    return p;
}

QStringList largeNames()
{
    QStringList names;
    for (const look &l : looks())
        names << QString::fromLatin1(l.large);
    return names;
}

QStringList allNames()
{
    // The large names come first, then the small ones in the same order, then the three slot
    // pictures, 45 in all.
    QStringList names = largeNames();
    for (const look &l : looks())
        names << QString::fromLatin1(l.small);
    names << QStringLiteral("Empty") << QStringLiteral("empty") << QStringLiteral("locked");
    return names;
}

QImage draw(const QString &name)
{
    // Empty is the outline at the large size and empty the squad slot at the small size, so these
    // comparisons have to stay case-sensitive.
    if (name == QLatin1String("Empty"))
        return drawEmptyOutline();
    if (name == QLatin1String("empty"))
        return drawEmptySlot();
    if (name == QLatin1String("locked"))
        return drawLockedSlot();
    bool small = false;
    const look *l = findLook(name, &small);
    // An unknown name gives a null QImage, which the caller can tell by isNull. small has been set
    // by findLook whenever l is not null.
    return l ? drawLook(*l, small) : QImage();
}

} // namespace cardBackgrounds
