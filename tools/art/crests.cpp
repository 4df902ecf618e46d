/*
 * Draws flags and badges from a random source made from the kind of picture and the id, so an id
 * alone settles a flag, while a badge also depends on the letters taken from the club's names.
 * Both take different colours from one palette, then pick a design and paint it in layers from
 * back to front. The order and number of calls on the random source are part of the result:
 * adding, dropping or moving one can change the pictures that ids already have.
 */
#include "crests.h"

#include "artRandom.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

namespace crests {
namespace {

// The position in this list decides which colour a random index gives, and drawFlag compares its
// picks with the exact white used here, so an edit can change existing crests.
const std::vector<QColor> &flagColours()
{
    static const std::vector<QColor> colours{
        QColor(206, 17, 38),  QColor(0, 56, 147),   QColor(255, 255, 255), QColor(0, 122, 61),
        QColor(252, 209, 22), QColor(20, 20, 20),   QColor(0, 150, 214),   QColor(237, 112, 20),
        QColor(128, 0, 32),   QColor(92, 160, 60),  QColor(0, 40, 90),     QColor(255, 140, 170)};
    return colours;
}

// Up to n different colours, none repeated.
std::vector<QColor> distinctColours(artRandom &rnd, int n)
{
    // Works on a copy, and taking each pick out of it is what keeps the colours different. k
    // indexes the pool directly, so it must stay below the current size, and n must not exceed the
    // twelve colours; the callers ask for 2 and 3.
    std::vector<QColor> pool = flagColours();
    std::vector<QColor> out;
    for (int i = 0; i < n; ++i) {
        const int k = rnd.range(0, int(pool.size()));
        out.push_back(pool[std::size_t(k)]);
        pool.erase(pool.begin() + k);
    }
    return out;
}

// Walks round the centre, switching between the full radius and 0.4 of it. With 5 points that
// makes 10 corners 36 degrees apart, starting at -90 degrees, which is straight up because y grows
// downwards.
QPainterPath star(QPointF c, double r, int points = 5)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + M_PI * i / points;
        const double rr = i % 2 ? r * 0.4 : r;
        const QPointF pt = c + QPointF(rr * std::cos(a), rr * std::sin(a));
        i == 0 ? p.moveTo(pt) : p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

} // namespace

QImage drawFlag(const QString &nationId)
{
    artRandom rnd = artRandom::forItem(QStringLiteral("flag"), nationId);
    const double W = flagWidth, H = flagHeight;
    QImage img(flagWidth, flagHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF field(1, 1, W - 2, H - 2);
    // The field stops one pixel short of the image edge. The designs draw in whole-image
    // coordinates and rely on this clip to trim them.
    p.setClipRect(field);
    p.setPen(Qt::NoPen);
    const std::vector<QColor> c = distinctColours(rnd, 3);
    const int design = rnd.range(0, 9);
    switch (design) {
    case 0: // three horizontal bands
        // Here and in the next design a band is half a pixel longer than a third, so that
        // neighbours overlap and no gap shows at fractional edges; the following band covers the
        // excess.
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(0, H * i / 3.0, W, H / 3.0 + 0.5), c[std::size_t(i)]);
        break;
    case 1: // three vertical bands
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(W * i / 3.0, 0, W / 3.0 + 0.5, H), c[std::size_t(i)]);
        break;
    case 2: { // a cross shifted towards the hoist
        p.fillRect(field, c[0]);
        p.fillRect(QRectF(W * 0.28, 0, H * 0.26, H), c[1]);
        p.fillRect(QRectF(0, H * 0.37, W, H * 0.26), c[1]);
        // The inner cross sits in the middle of the outer arms: 0.07 + 0.12 + 0.07 = 0.26 of the
        // height.
        if (rnd.chance(50)) {
            p.fillRect(QRectF(W * 0.28 + H * 0.07, 0, H * 0.12, H), c[2]);
            p.fillRect(QRectF(0, H * 0.44, W, H * 0.12), c[2]);
        }
        break;
    }
    case 3: // a disc on a plain field
        p.fillRect(field, c[0]);
        p.setBrush(c[1]);
        p.drawEllipse(QPointF(W * (rnd.chance(70) ? 0.5 : 0.42), H / 2), H * 0.28, H * 0.28);
        break;
    case 4: { // two bands with a triangle at the hoist and a star in it
        p.fillRect(QRectF(0, 0, W, H / 2), c[0]);
        p.fillRect(QRectF(0, H / 2, W, H / 2), c[1]);
        QPolygonF tri;
        tri << QPointF(0, 0) << QPointF(W * 0.42, H / 2) << QPointF(0, H);
        p.setBrush(c[2]);
        p.drawPolygon(tri);
        // A white star would vanish on a white triangle, so it turns red there.
        p.setBrush(c[2] == QColor(255, 255, 255) ? QColor(206, 17, 38) : QColor(255, 255, 255));
        p.drawPath(star(QPointF(W * 0.14, H / 2), H * 0.13));
        break;
    }
    case 5: { // a diagonal band
        p.fillRect(field, c[0]);
        QPolygonF band;
        band << QPointF(0, H) << QPointF(0, H * 0.72) << QPointF(W * 0.8, 0) << QPointF(W, 0) << QPointF(W, H * 0.28)
             << QPointF(W * 0.2, H);
        p.setBrush(c[1]);
        p.drawPolygon(band);
        p.setBrush(c[2]);
        QPolygonF thin;
        thin << QPointF(0, H * 0.92) << QPointF(0, H * 0.80) << QPointF(W * 0.9, 0) << QPointF(W, 0)
             << QPointF(W, H * 0.08) << QPointF(W * 0.1, H);
        p.drawPolygon(thin);
        break;
    }
    case 6: { // a canton with stars over stripes
        for (int i = 0; i < 7; ++i)
            p.fillRect(QRectF(0, H * i / 7.0, W, H / 7.0 + 0.5), i % 2 ? c[1] : c[0]);
        // The canton covers exactly the top four of the seven stripes, so its lower edge falls on
        // a stripe boundary: 42 * 4 / 7 = 24.
        p.fillRect(QRectF(0, 0, W * 0.42, H * 4 / 7.0), c[2]);
        p.setBrush(c[2] == QColor(255, 255, 255) ? QColor(0, 56, 147) : QColor(255, 255, 255));
        for (int k = 0; k < 3; ++k)
            p.drawPath(star(QPointF(W * (0.08 + 0.13 * k), H * 0.28), 3.2));
        break;
    }
    case 7: { // one big star on a field, with a border stripe
        p.fillRect(field, c[0]);
        p.fillRect(QRectF(0, H * 0.82, W, H * 0.18), c[2]);
        p.setBrush(c[1]);
        p.drawPath(star(QPointF(W / 2, H * 0.42), H * 0.28));
        break;
    }
    default: { // a vertical hoist band and two horizontal bands
        p.fillRect(QRectF(0, 0, W, H / 2), c[0]);
        p.fillRect(QRectF(0, H / 2, W, H / 2), c[1]);
        p.fillRect(QRectF(0, 0, W * 0.3, H), c[2]);
        break;
    }
    }
    // a little cloth shading and the thin border
    QLinearGradient cloth(0, 0, W, H);
    cloth.setColorAt(0, QColor(255, 255, 255, 40));
    cloth.setColorAt(0.5, QColor(0, 0, 0, 0));
    cloth.setColorAt(1, QColor(0, 0, 0, 35));
    p.fillRect(field, cloth);
    // The border runs along the outermost pixels, which the field's clip would cut away, so
    // clipping ends first.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40, 200), 1.0));
    p.drawRect(QRectF(0.5, 0.5, W - 1, H - 1));
    p.end();
    return img;
}

// The name counts only when the short name is blank. One word gives its first three letters or
// digits, several give the first one of each, up to three: "Harbour" becomes "HAR" and "North-East
// Town" becomes "NET".
QString initials(const QString &shortName, const QString &name)
{
    const QString source = shortName.trimmed().isEmpty() ? name.trimmed() : shortName.trimmed();
    static const QRegularExpression separators(QStringLiteral("[\\s\\-_.]+"));
    QStringList words = source.split(separators, Qt::SkipEmptyParts);
    QString out;
    if (words.size() == 1) {
        for (const QChar ch : words.front()) {
            if (ch.isLetterOrNumber())
                out += ch.toUpper();
            if (out.size() == 3)
                break;
        }
    } else {
        for (const QString &w : words) {
            for (const QChar ch : w) {
                if (ch.isLetterOrNumber()) {
                    out += ch.toUpper();
                    break;
                }
            }
            if (out.size() == 3)
                break;
        }
    }
    // Input without a letter or digit ends up as "FC", so the result is never empty.
    return out.isEmpty() ? QStringLiteral("FC") : out;
}

QImage drawBadge(const QString &clubId, const QString &shortName, const QString &name)
{
    artRandom rnd = artRandom::forItem(QStringLiteral("badge"), clubId);
    const double S = badgeSize;
    QImage img(badgeSize, badgeSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    std::vector<QColor> c = distinctColours(rnd, 2);
    // the field colour is the darker one, so the letters (in the lighter one) stand out
    if (c[0].lightness() > c[1].lightness())
        std::swap(c[0], c[1]);
    // When the two are too close, the lighter one becomes white. The near-black (20) and the blue
    // 0, 56, 147 (about 73) differ by only 53, so that pair gives white letters on near-black.
    if (c[1].lightness() - c[0].lightness() < 60)
        c[1] = QColor(255, 255, 255);
    const QColor gold(222, 186, 90);
    const bool round = rnd.chance(40);
    QPainterPath outline;
    if (round) {
        outline.addEllipse(QPointF(S / 2, S / 2), S / 2 - 3, S / 2 - 3);
    } else {
        outline.moveTo(S * 0.12, S * 0.08);
        outline.quadTo(S / 2, S * 0.16, S * 0.88, S * 0.08);
        outline.lineTo(S * 0.88, S * 0.52);
        outline.cubicTo(S * 0.88, S * 0.76, S * 0.66, S * 0.88, S / 2, S * 0.96);
        outline.cubicTo(S * 0.34, S * 0.88, S * 0.12, S * 0.76, S * 0.12, S * 0.52);
        outline.closeSubpath();
    }
    // a drop shadow, the rim and the field
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(outline.translated(1.5, 2));
    p.setBrush(c[1]);
    p.drawPath(outline);
    // Shrinks the outline to 86% about the badge's centre. QTransform applies the last call first:
    // centre to the origin, scale, and back. The shield's left side at 11.52 goes to 48 - 36.48 *
    // 0.86 = 16.6, which leaves about 5 pixels of rim.
    QTransform inset;
    inset.translate(S / 2, S / 2);
    inset.scale(0.86, 0.86);
    inset.translate(-S / 2, -S / 2);
    const QPainterPath inner = inset.map(outline);
    QLinearGradient field(0, 0, 0, S);
    field.setColorAt(0, c[0].lighter(125));
    field.setColorAt(1, c[0].darker(115));
    p.setBrush(field);
    p.drawPath(inner);
    // a design in the field: stripes, a chevron or a band
    p.save();
    // The clip keeps the pattern off the rim; the restore after the switch lifts it again before
    // the star, letters and outlines.
    p.setClipPath(inner);
    QColor stripe = c[1];
    // The pattern has the same colour as the letters, so it is made mostly transparent to keep
    // them readable over it.
    stripe.setAlpha(70);
    p.setBrush(stripe);
    switch (rnd.range(0, 4)) {
    case 0:
        for (int i = 0; i < 5; i += 2)
            p.drawRect(QRectF(S * (0.14 + 0.15 * i), 0, S * 0.15, S));
        break;
    case 1: {
        QPolygonF chevron;
        chevron << QPointF(0, S * 0.55) << QPointF(S / 2, S * 0.80) << QPointF(S, S * 0.55) << QPointF(S, S * 0.72)
                << QPointF(S / 2, S * 0.97) << QPointF(0, S * 0.72);
        p.drawPolygon(chevron);
        break;
    }
    case 2:
        p.drawRect(QRectF(0, S * 0.30, S, S * 0.12));
        break;
    default:
        p.drawRect(QRectF(S / 2, 0, S / 2, S));
        break;
    }
    p.restore();
    // a star above the letters on some badges
    if (rnd.chance(50)) {
        p.setBrush(gold);
        p.drawPath(star(QPointF(S / 2, round ? S * 0.22 : S * 0.24), S * 0.07));
    }
    // the initials
    const QString letters = initials(shortName, name);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Three letters start at 24 pixels and fewer at 32. The loop then takes off one pixel at a
    // time until the text fits in about 59 pixels or the size is down to 10.
    double px = letters.size() >= 3 ? S * 0.26 : S * 0.34;
    f.setPixelSize(int(px));
    const double maxWidth = S * 0.62;
    while (QFontMetricsF(f).horizontalAdvance(letters) > maxWidth && f.pixelSize() > 10)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    const QRectF textBox(0, S * 0.30, S, S * 0.40);
    // The shadow goes first so that the letters cover it.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(textBox.translated(1, 1.5), Qt::AlignCenter, letters);
    p.setPen(c[1]);
    p.drawText(textBox, Qt::AlignCenter, letters);
    // a thin dark line around the whole crest
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20, 180), 1.2));
    p.drawPath(outline);
    // The gold line follows the inner path and so covers the edge where rim and field meet.
    p.setPen(QPen(gold, 1.5));
    p.drawPath(inner);
    p.end();
    return img;
}

} // namespace crests
