/*
 * Paints foil pack pictures with QPainter, each from one row of a fixed table that holds colours,
 * an emblem word and a star count. A short list of regular keys and the keys derived from the pack
 * catalogue together give the relative output paths. For a key, draw finds the row and paints from
 * back to front, so the order of its steps decides what covers what. The table is the only shared
 * state and is only read, so pictures can be drawn on several threads at once. A key without a row
 * gives a null image.
 */
#include "packArt.h"

#include "rules/packs/packCatalogue.h"
#include "rules/packs/packStore.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <tuple>

namespace packArt {
namespace {

// The table rows fill these fields by position, so a field that is added or moved means changing
// every row.
struct packLook
{
    // Compared as whole text, so "1" does not match "10".
    const char *key;
    QColor top, middle, bottom;  // the foil body, top to bottom
    QColor crimp;                // the sealed ends
    QColor accent, accent2;      // medallion ring and trim
    QColor band;                 // the label band the name is printed on
    QColor emblemText;
    // The length of the word also sets the font size and whether the stars under it are drawn.
    const char *emblem;          // the word in the medallion
    // Drawn only when the word has more than one letter: the "Z" medallion has no stars, whatever
    // its row says.
    int stars;                   // small stars under the word
    bool sash;                   // a diagonal sash across the foil
};

QColor rgba(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

const QList<packLook> &looks()
{
    // Built once, at the first call; C++ makes that first call wait-safe between threads, which
    // matters because draw runs on several. The table lives until the program ends, so pointers
    // into it stay valid.
    static const QList<packLook> table{
        // Regular Gold: warm gold foil
        {"1", rgba(255, 232, 150), rgba(226, 180, 64), rgba(150, 106, 26), rgba(176, 132, 44),
         rgba(255, 248, 214), rgba(128, 90, 20), rgba(40, 26, 4, 120), rgba(92, 62, 10), "GOLD", 1, false},
        // TOTS: pink into purple
        {"2", rgba(255, 128, 196), rgba(184, 60, 214), rgba(70, 22, 140), rgba(150, 52, 170),
         rgba(255, 214, 240), rgba(255, 150, 214), rgba(40, 6, 70, 140), rgba(255, 236, 250), "TOTS", 2, false},
        // TOTW: deep blue with gold
        {"3", rgba(66, 128, 236), rgba(26, 68, 168), rgba(8, 26, 80), rgba(196, 160, 70),
         rgba(242, 201, 76), rgba(255, 230, 150), rgba(4, 14, 48, 150), rgba(242, 201, 76), "TOTW", 2, false},
        // ICON: near-black with gold, a gold band for the black name
        {"4", rgba(74, 66, 52), rgba(36, 32, 26), rgba(12, 11, 9), rgba(200, 164, 84),
         rgba(236, 200, 110), rgba(255, 236, 170), rgba(236, 204, 120, 235), rgba(236, 200, 110), "ICON", 3, false},
        // ZEMBRA: the game's night blue, gold and pitch green
        {"7", rgba(28, 52, 110), rgba(16, 34, 74), rgba(10, 20, 40), rgba(242, 201, 76),
         rgba(242, 201, 76), rgba(63, 208, 127), rgba(31, 122, 58, 200), rgba(242, 201, 76), "Z", 3, true},
        // the bigger gold packs: bright gold with a black-gold sash
        {"10", rgba(255, 244, 186), rgba(236, 190, 70), rgba(138, 92, 16), rgba(90, 64, 16),
         rgba(255, 250, 224), rgba(30, 24, 14), rgba(24, 16, 4, 150), rgba(70, 46, 6), "GOLD", 3, true},
        // the inform packs: black foil with gold shards
        {"30", rgba(58, 56, 50), rgba(28, 27, 25), rgba(8, 8, 8), rgba(190, 156, 80),
         rgba(226, 190, 100), rgba(255, 226, 150), rgba(0, 0, 0, 150), rgba(232, 196, 104), "INFORM", 2, true},
    };
    return table;
}

// Returns a pointer into the static table, which the caller must not delete, or null when no row
// has that key.
const packLook *lookOf(const QString &key)
{
    for (const packLook &l : looks())
        if (key == QLatin1String(l.key))
            return &l;
    return nullptr;
}

// The foil body runs from 20 to 280 across and from 34 to 426 down, 260 by 392 pixels. The seals,
// sash, streaks and label band are placed by these edges.
constexpr double left = 20, right = width - 20, bodyTop = 34, bodyBottom = height - 34;

// A crimped seal: a strip whose outer edge is a row of teeth.
QPainterPath crimpStrip(bool top)
{
    QPainterPath p;
    // The strip reaches 6 pixels into the body, to y 40 at the top and 420 at the bottom. The body
    // is painted later and hides the overlap, so no gap shows between them.
    const double inner = top ? bodyTop + 6 : bodyBottom - 6;
    const double outer = top ? 8 : height - 8;
    // The sign turns the notches towards the body: at the top the tips lie at y 8 and the notches
    // at 15, at the bottom at 452 and 445.
    const double tooth = top ? 7 : -7;
    const double x0 = left - 4, x1 = right + 4;
    p.moveTo(x0, inner);
    p.lineTo(x0, outer + tooth);
    const int teeth = 24;
    const double step = (x1 - x0) / teeth;
    // Each round adds a tip half a step along and a notch at the full step. The strip is 268
    // pixels wide, so a tooth is about 11.2 wide, and the last notch lands on x1, where the side
    // edge begins.
    for (int i = 0; i < teeth; ++i) {
        p.lineTo(x0 + step * (i + 0.5), outer);
        p.lineTo(x0 + step * (i + 1), outer + tooth);
    }
    p.lineTo(x1, inner);
    p.closeSubpath();
    return p;
}

void drawStar(QPainter &g, QPointF centre, double r, const QColor &colour)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting at -90 degrees, which is straight up because y
        // grows downwards. Even corners lie at r and odd ones at 0.45 r, so r = 9 gives an inner
        // radius of 4.05.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        const QPointF pt(centre.x() + rr * std::cos(a), centre.y() + rr * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    g.fillPath(star, colour);
}

QFont boldFont(int pixelSize, bool condensed = false)
{
    QFont f(QString::fromLatin1(condensed ? "DejaVu Sans Condensed" : "DejaVu Sans"));
    f.setBold(true);
    // A size in pixels rather than points keeps the text the same whatever resolution the screen
    // or image reports.
    f.setPixelSize(pixelSize);
    return f;
}

// The shadow goes first, 2 pixels lower, so that the text covers it. The painter keeps the new
// font and pen, so later drawing must set its own pen.
void drawText(QPainter &g, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
              const QColor &shadow)
{
    g.setFont(font);
    g.setPen(shadow);
    g.drawText(box.translated(0, 2), Qt::AlignCenter, text);
    g.setPen(colour);
    g.drawText(box, Qt::AlignCenter, text);
}

} // namespace

QStringList regularKeys()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7")};
}

// Several pack ids can share one picture key; the check keeps the first of each, in catalogue
// order.
QStringList inventoryKeys()
{
    QStringList keys;
    for (int id : packCatalogue::packIds()) {
        const QString key = packStore::inventoryPictureKey(QString::number(id));
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

// A key in both lists gives a path in each folder. writeLooks cuts the key back out of these
// names, so the "pack<key>.png" pattern must change in both places together.
QStringList outputPaths()
{
    QStringList paths;
    for (const QString &key : regularKeys())
        paths << QStringLiteral("RegularPacks/pack%1.png").arg(key);
    for (const QString &key : inventoryKeys())
        paths << QStringLiteral("SpecialPacks/pack%1.png").arg(key);
    return paths;
}

QImage draw(const QString &key)
{
    const packLook *look = lookOf(key);
    if (!look)
        return {};
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);

    // the sealed ends behind the body
    for (bool top : {true, false}) {
        const QPainterPath strip = crimpStrip(top);
        QLinearGradient metal(left, 0, right, 0);
        metal.setColorAt(0.0, look->crimp.darker(150));
        metal.setColorAt(0.3, look->crimp.lighter(135));
        metal.setColorAt(0.55, look->crimp);
        metal.setColorAt(0.8, look->crimp.lighter(125));
        metal.setColorAt(1.0, look->crimp.darker(150));
        g.fillPath(strip, metal);
        // pressed ridges of the seal
        g.save();
        // The ridges are drawn over the full height of the picture and the clip keeps them on the
        // strip. The restore below lifts the clip before the next seal and the body.
        g.setClipPath(strip);
        g.setPen(QPen(QColor(0, 0, 0, 60), 2));
        for (double x = left; x < right + 6; x += 6)
            g.drawLine(QPointF(x, 0), QPointF(x, height));
        g.restore();
    }

    // the foil body
    QPainterPath body;
    body.addRoundedRect(QRectF(left, bodyTop, right - left, bodyBottom - bodyTop), 16, 16);
    QLinearGradient foil(0, bodyTop, 0, bodyBottom);
    foil.setColorAt(0.0, look->top);
    foil.setColorAt(0.5, look->middle);
    foil.setColorAt(1.0, look->bottom);
    g.fillPath(body, foil);

    g.save();
    // Until the matching restore, everything is cut to the rounded body, so the grain, sash,
    // streaks, edge shading and band may run past it without squaring the corners.
    g.setClipPath(body);
    // fine diagonal foil grain
    g.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // Each line goes 392 across and 392 up, an angle of 45 degrees. The loop starts well left of
    // the picture so that lines entering from that side also fill the lower right to upper left.
    for (double x = -height; x < width + height; x += 7)
        g.drawLine(QPointF(x, bodyBottom), QPointF(x + (bodyBottom - bodyTop), bodyTop));
    if (look->sash) {
        QPainterPath sash;
        sash.moveTo(left, 250);
        sash.lineTo(right, 120);
        sash.lineTo(right, 170);
        sash.lineTo(left, 300);
        sash.closeSubpath();
        // A copy, because the table row is const and only the sash needs the lower alpha that lets
        // the foil show through.
        QColor s = look->accent2;
        s.setAlpha(150);
        g.fillPath(sash, s);
        g.setPen(QPen(look->accent, 2));
        g.drawLine(QPointF(left, 250), QPointF(right, 120));
        g.drawLine(QPointF(left, 300), QPointF(right, 170));
    }
    // broad shine streaks that make it read as foil
    for (const auto &[x, w, a] : {std::tuple{60.0, 46.0, 70}, std::tuple{150.0, 16.0, 50}, std::tuple{215.0, 30.0, 40}}) {
        QPainterPath streak;
        streak.moveTo(x, bodyTop);
        streak.lineTo(x + w, bodyTop);
        streak.lineTo(x + w - 120, bodyBottom);
        streak.lineTo(x - 120, bodyBottom);
        streak.closeSubpath();
        // The streak leans 120 pixels to the left on its way down, while the gradient is upright
        // and placed for mid-height. The first streak spans 0 to 46 there, as the gradient does;
        // further up or down it slides out of the gradient and the shine fades.
        QLinearGradient shine(x - 60, 0, x + w - 60, 0);
        shine.setColorAt(0.0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, a));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        g.fillPath(streak, shine);
    }
    // darker edges: the pack bulges in the middle
    QLinearGradient edges(left, 0, right, 0);
    edges.setColorAt(0.0, QColor(0, 0, 0, 90));
    // The shade is gone after 12 percent of the 260 pixels, about 31 from each side.
    edges.setColorAt(0.12, QColor(0, 0, 0, 0));
    edges.setColorAt(0.88, QColor(0, 0, 0, 0));
    edges.setColorAt(1.0, QColor(0, 0, 0, 110));
    g.fillRect(QRectF(left, bodyTop, right - left, bodyBottom - bodyTop), edges);

    // the label band the screens print the pack's name on
    const QRectF band(left, 318, right - left, 74);
    // Painted after the edge shading, so the band keeps an even colour across its width.
    g.fillRect(band, look->band);
    g.setPen(QPen(look->accent, 2));
    g.drawLine(QPointF(left, band.top()), QPointF(right, band.top()));
    g.drawLine(QPointF(left, band.bottom()), QPointF(right, band.bottom()));
    // The clip must be lifted before the rim is drawn, or the outer half of its line would be cut
    // off.
    g.restore();

    // the maker's name at the top
    drawText(g, QRectF(left, 44, right - left, 34), QStringLiteral("ZEMBRA"), boldFont(24), look->accent,
             QColor(0, 0, 0, 110));

    // the medallion
    const QPointF centre(width / 2.0, 192);
    // The disc reaches from y 108 to 276, which keeps it clear of the name above, ending at 78,
    // and the band below, starting at 318.
    const double radius = 84;
    // The bright spot sits up and to the left. The farthest point of the disc is about 116.8 from
    // it and the gradient reaches 117.6, so the colours run over the whole disc.
    QRadialGradient disc(centre - QPointF(20, 26), radius * 1.4);
    disc.setColorAt(0.0, look->top.lighter(115));
    disc.setColorAt(0.6, look->middle);
    disc.setColorAt(1.0, look->bottom.darker(120));
    g.setPen(QPen(look->accent, 6));
    g.setBrush(disc);
    g.drawEllipse(centre, radius, radius);
    g.setPen(QPen(look->accent2, 2));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(centre, radius - 10, radius - 10);
    // rays behind the word
    g.save();
    QPainterPath inside;
    // Radius 73 is the inner edge of the 2 pixel trim line at 74, so the rays do not paint over
    // the trim.
    inside.addEllipse(centre, radius - 11, radius - 11);
    g.setClipPath(inside);
    QColor ray = look->accent;
    ray.setAlpha(38);
    for (int i = 0; i < 12; ++i) {
        QPainterPath wedge;
        // A wedge starts every 30 degrees and is about 12.9 wide. Its corners lie at 1.2 times the
        // radius, beyond the clip, so its straight outer edge stays hidden and the rays end on the
        // circle.
        const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
        wedge.moveTo(centre);
        wedge.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * radius * 1.2);
        wedge.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * radius * 1.2);
        wedge.closeSubpath();
        g.fillPath(wedge, ray);
    }
    g.restore();

    const QString word = QString::fromLatin1(look->emblem);
    // One letter gets 104 pixels, up to four get 44, and longer words get 34 in the condensed
    // font: "Z", "GOLD" and "INFORM".
    const int size = word.size() <= 1 ? 104 : word.size() <= 4 ? 44 : 34;
    drawText(g, QRectF(centre.x() - radius, centre.y() - radius + (word.size() <= 1 ? 0 : -8), radius * 2, radius * 2),
             word, boldFont(size, word.size() > 4), look->emblemText, QColor(0, 0, 0, 140));
    if (word.size() > 1) {
        const double gap = 22;
        // Centres the row on the medallion: three stars stand at x 128, 150 and 172, a single one
        // at 150.
        const double x0 = centre.x() - gap * (look->stars - 1) / 2.0;
        for (int i = 0; i < look->stars; ++i)
            drawStar(g, QPointF(x0 + gap * i, centre.y() + 38), 9, look->accent);
    }

    // stars along the foot of the pack
    for (int i = 0; i < 5; ++i)
        drawStar(g, QPointF(width / 2.0 + (i - 2) * 26, 412), i == 2 ? 8 : 5, look->accent);

    // a thin rim
    g.setPen(QPen(look->accent2, 2));
    // drawPath also fills with the current brush, so a brush left set would paint over the whole
    // pack.
    g.setBrush(Qt::NoBrush);
    g.drawPath(body);
    return img;
}

} // namespace packArt
