/*
 * Turns the challenge catalogue into icon descriptions and paints each one as a square picture.
 * fromCatalogue walks the JSON and records name, emblem, palette index and plate shape; draw takes
 * one such record and does the painting. It finds the emblem's function by name, gets back a pair
 * of vector paths in a 100 x 100 box, and scales them onto a plate outline. Layers go down from
 * back to front, so the order of the steps in draw decides what covers what. The palette and
 * emblem tables are built on first use and only read afterwards.
 */
#include "challengeIcons.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace challengeIcons {
namespace {

// top and bottom are the ends of the plate's vertical gradient and rim is its outline; light is
// used just for the dashed ring inside a badge.
struct palette
{
    QColor top, bottom, rim, light;
};

// The index wraps round, so a sixth main category (index 5) gets 5 % 5 = 0, the first palette
// again. The table is static, which keeps the returned reference valid.
const palette &paletteOf(int index)
{
    static const std::vector<palette> table{
        {QColor(47, 163, 90), QColor(16, 84, 42), QColor(242, 201, 76), QColor(170, 236, 190)},   // pitch green
        {QColor(61, 123, 224), QColor(18, 42, 110), QColor(159, 208, 255), QColor(190, 220, 255)}, // night blue
        {QColor(224, 82, 79), QColor(112, 18, 32), QColor(255, 210, 168), QColor(255, 200, 196)},  // club red
        {QColor(78, 68, 52), QColor(15, 13, 10), QColor(232, 196, 106), QColor(250, 230, 170)},    // legend black-gold
        {QColor(122, 132, 153), QColor(45, 52, 69), QColor(201, 209, 224), QColor(220, 226, 236)}, // coming soon
    };
    return table[std::size_t(index) % table.size()];
}

// ink fills the emblem itself; shade is the translucent black of the copy drawn just below it.
const QColor ink(255, 248, 230);
const QColor shade(0, 0, 0, 95);

// ---- emblems, drawn in a 100 x 100 box ---------------------------------------------------------

QPainterPath regular(QPointF centre, double radius, int corners, double turn)
{
    QPainterPath p;
    for (int i = 0; i < corners; ++i) {
        // turn is the angle of the first corner in radians. As y grows downwards, -M_PI / 2 puts
        // that corner at the top and growing angles run clockwise.
        const double a = turn + i * 2 * M_PI / corners;
        const QPointF pt(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        i == 0 ? p.moveTo(pt) : p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// Ten points, 36 degrees apart, alternate between the outer and inner radius. The first is an
// outer one straight up, so the star stands upright.
QPainterPath starPath(QPointF centre, double outer, double inner)
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? p.moveTo(pt) : p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// inner has to be smaller than outer, or nothing is left after the subtraction.
QPainterPath ring(QPointF centre, double outer, double inner)
{
    QPainterPath p;
    p.addEllipse(centre, outer, outer);
    QPainterPath hole;
    hole.addEllipse(centre, inner, inner);
    return p.subtracted(hole);
}

// Turns a centre line into a closed area, because draw can only fill, subtract and intersect
// areas. The width is in emblem units, so lines grow and shrink with the emblem.
QPainterPath stroked(const QPainterPath &path, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// The shape an emblem fills with ink, and the shape cut back out of it (drawn in the plate colour).
struct emblemShape
{
    QPainterPath fill;
    // Stays empty for emblems without cut-outs. It may reach beyond the fill, since draw
    // intersects the two before painting it.
    QPainterPath cut;
};

emblemShape ball()
{
    const QPointF c(50, 50);
    QPainterPath disc;
    disc.addEllipse(c, 40, 40);
    QPainterPath patches = regular(c, 14, 5, -M_PI / 2);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        const QPointF edge(c.x() + 40 * std::cos(a), c.y() + 40 * std::sin(a));
        // The turn of a + M_PI aims one corner at the ball's centre. That corner lies 40 - 13 = 27
        // units out, so the seam, running from 14 (the corner of the middle patch) to 28, joins
        // both patches.
        patches.addPath(regular(edge, 13, 5, a + M_PI));
        QPainterPath seam;
        seam.moveTo(c.x() + 14 * std::cos(a), c.y() + 14 * std::sin(a));
        seam.lineTo(c.x() + 28 * std::cos(a), c.y() + 28 * std::sin(a));
        patches.addPath(stroked(seam, 3.5));
    }
    // The outer patches are centred on the rim, so about half of each hangs over the edge and is
    // trimmed here.
    return {disc, patches.intersected(disc)};
}

// All lines are collected as thin paths and thickened by a single stroke. The curved parallels end
// about 34.7 units from the centre, close enough for their round caps to run into the outer
// circle's stroke.
emblemShape globe()
{
    const QPointF c(50, 50);
    QPainterPath lines;
    lines.addEllipse(c, 38, 38);
    lines.addEllipse(c, 16, 38);
    lines.moveTo(50, 12);
    lines.lineTo(50, 88);
    lines.moveTo(14, 50);
    lines.lineTo(86, 50);
    lines.moveTo(21, 31);
    lines.cubicTo(38, 37, 62, 37, 79, 31);
    lines.moveTo(21, 69);
    lines.cubicTo(38, 63, 62, 63, 79, 69);
    return {stroked(lines, 5), {}};
}

// Serves both the shield emblem and the shield plate, so a change here alters both. Offsets near
// the top scale with the width and those down the sides with the height. The path runs clockwise
// from the top middle, and the left half mirrors the right, so control points have to be changed
// in pairs.
QPainterPath shieldOutline(const QRectF &box)
{
    QPainterPath p;
    const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), w = box.width();
    p.moveTo(l + w / 2, t);
    p.cubicTo(l + w * 0.7, t + w * 0.08, r - w * 0.05, t + w * 0.06, r, t + w * 0.05);
    p.lineTo(r, t + (b - t) * 0.5);
    p.cubicTo(r, t + (b - t) * 0.78, l + w * 0.7, b - (b - t) * 0.06, l + w / 2, b);
    p.cubicTo(l + w * 0.3, b - (b - t) * 0.06, l, t + (b - t) * 0.78, l, t + (b - t) * 0.5);
    p.lineTo(l, t + w * 0.05);
    p.cubicTo(l + w * 0.05, t + w * 0.06, l + w * 0.3, t + w * 0.08, l + w / 2, t);
    p.closeSubpath();
    return p;
}

emblemShape shield()
{
    const QPainterPath outer = shieldOutline(QRectF(18, 10, 64, 80));
    QPainterPath chevron;
    chevron.moveTo(30, 44);
    chevron.lineTo(50, 60);
    chevron.lineTo(70, 44);
    // The square caps lengthen each end of the chevron by half its width, 4 units.
    QPainterPath cut = stroked(chevron, 8, Qt::SquareCap);
    cut.addPath(starPath(QPointF(50, 32), 8, 3.5));
    return {outer, cut};
}

emblemShape crown()
{
    QPainterPath p;
    p.moveTo(16, 72);
    p.lineTo(12, 32);
    p.lineTo(32, 50);
    p.lineTo(50, 22);
    p.lineTo(68, 50);
    p.lineTo(88, 32);
    p.lineTo(84, 72);
    p.closeSubpath();
    // The body ends at y 72 and the band starts at 76, which leaves a strip of 4 units where the
    // plate shows through.
    p.addRoundedRect(QRectF(16, 76, 68, 10), 3, 3);
    for (const QPointF pt : {QPointF(12, 28), QPointF(50, 18), QPointF(88, 28)})
        p.addEllipse(pt, 6, 6);
    QPainterPath cut;
    for (const QPointF pt : {QPointF(32, 64), QPointF(50, 62), QPointF(68, 64)})
        cut.addEllipse(pt, 4.5, 4.5);
    return {p.simplified(), cut};
}

emblemShape clock()
{
    const QPointF c(50, 52);
    QPainterPath p = ring(c, 38, 30);
    QPainterPath hands;
    hands.moveTo(50, 52);
    hands.lineTo(50, 30);
    hands.moveTo(50, 52);
    hands.lineTo(66, 60);
    p.addPath(stroked(hands, 6));
    p.addEllipse(c, 5, 5);
    // i counts hours at 30 degrees each, and the step of 3 leaves marks at 12, 3, 6 and 9. Sine
    // for x with minus cosine for y puts hour 0 at the top.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        p.addEllipse(QPointF(c.x() + 24 * std::sin(a), c.y() - 24 * std::cos(a)), 2.5, 2.5);
    }
    // The button spans y 6 to 14 and so ends right where the ring begins, at 52 - 38 = 14.
    p.addRoundedRect(QRectF(42, 6, 16, 8), 2, 2);
    return {p, {}};
}

emblemShape boot()
{
    QPainterPath p;
    p.moveTo(24, 14);
    p.lineTo(48, 14);
    p.lineTo(50, 50);
    p.cubicTo(62, 54, 80, 56, 88, 62);
    p.cubicTo(94, 66, 92, 76, 84, 76);
    p.lineTo(18, 76);
    p.cubicTo(14, 76, 12, 72, 14, 66);
    p.closeSubpath();
    // Studs are centred on x and hang from the sole's lower edge at y 76.
    for (double x : {22.0, 38.0, 62.0, 78.0})
        p.addRoundedRect(QRectF(x - 4, 76, 8, 10), 2, 2);
    QPainterPath cut;
    QPainterPath laces;
    for (double y : {34.0, 44.0, 54.0}) {
        laces.moveTo(40, y);
        // Lower laces are longer: for y 34, 44 and 54 they end at x 52, 58 and 64. The upper two
        // run past the front of the leg, near x 50, and rely on draw to trim them.
        laces.lineTo(52 + (y - 34) * 0.6, y + 4);
    }
    cut.addPath(stroked(laces, 3.5));
    QPainterPath stripe;
    stripe.moveTo(20, 66);
    stripe.lineTo(80, 66);
    cut.addPath(stroked(stripe, 3));
    return {p.simplified(), cut};
}

emblemShape arrow()
{
    QPainterPath line;
    line.moveTo(14, 80);
    line.lineTo(38, 56);
    line.lineTo(54, 68);
    // This end lies inside the arrow head added below, so no gap opens between line and head.
    line.lineTo(78, 36);
    QPainterPath p = stroked(line, 10);
    QPainterPath head;
    head.moveTo(90, 20);
    head.lineTo(88, 50);
    head.lineTo(62, 28);
    head.closeSubpath();
    p.addPath(head);
    return {p.simplified(), {}};
}

emblemShape chain()
{
    QPainterPath links;
    // Qt applies the last of these calls to a point first: the centre moves to the origin, the
    // turn happens there, and the centre moves back. Without the two shifts the links would swing
    // around the box's top left corner.
    QTransform turn;
    turn.translate(50, 50);
    turn.rotate(-40);
    turn.translate(-50, -50);
    QPainterPath a;
    a.addRoundedRect(QRectF(12, 38, 46, 24), 12, 12);
    QPainterPath b;
    b.addRoundedRect(QRectF(42, 38, 46, 24), 12, 12);
    links.addPath(stroked(turn.map(a), 9));
    links.addPath(stroked(turn.map(b), 9));
    return {links.simplified(), {}};
}

emblemShape star()
{
    // Both stars share one centre, so the small one becomes a star-shaped window in the large one.
    return {starPath(QPointF(50, 54), 42, 17), starPath(QPointF(50, 54), 14, 6)};
}

emblemShape route()
{
    QPainterPath path;
    path.moveTo(24, 74);
    path.cubicTo(50, 86, 72, 62, 50, 50);
    path.cubicTo(28, 38, 52, 18, 76, 28);
    // Needs its own stroker because stroked() has no dashes. The pattern counts in pen widths, so
    // dash and gap are 2 * 5 = 10 units; the round caps then add 2.5 at each end, giving 15 drawn
    // and 5 open.
    QPainterPathStroker dashes;
    dashes.setWidth(5);
    dashes.setCapStyle(Qt::RoundCap);
    dashes.setDashPattern({2.0, 2.0});
    QPainterPath p = dashes.createStroke(path);
    for (const QPointF pin : {QPointF(24, 60), QPointF(76, 14)}) {
        QPainterPath drop;
        // The tip sits 18 below the pin's point, at y 78 and 32, which is 4 past the ends of the
        // path at y 74 and 28. The holes below repeat the pins' coordinates, so moving a pin means
        // moving its hole too.
        drop.moveTo(pin.x(), pin.y() + 18);
        drop.cubicTo(pin.x() - 14, pin.y() + 2, pin.x() - 10, pin.y() - 10, pin.x(), pin.y() - 10);
        drop.cubicTo(pin.x() + 10, pin.y() - 10, pin.x() + 14, pin.y() + 2, pin.x(), pin.y() + 18);
        p.addPath(drop);
    }
    QPainterPath cut;
    cut.addEllipse(QPointF(24, 59), 4, 4);
    cut.addEllipse(QPointF(76, 13), 4, 4);
    return {p.simplified(), cut};
}

emblemShape flag()
{
    QPainterPath p;
    p.addRoundedRect(QRectF(18, 10, 7, 82), 3, 3);
    p.moveTo(25, 14);
    p.cubicTo(45, 6, 60, 22, 84, 14);
    p.lineTo(84, 54);
    // The lower edge is the upper one traced backwards and shifted down by 40, so the waving cloth
    // keeps the same height along its length.
    p.cubicTo(60, 62, 45, 46, 25, 54);
    p.closeSubpath();
    QPainterPath cut = starPath(QPointF(52, 34), 10, 4.2);
    return {p.simplified(), cut};
}

emblemShape people()
{
    QPainterPath p;
    // x and y give the centre of the head, and s scales the whole figure around it. The shoulders
    // peak at y + 17.5 * s while the head ends at y + 9 * s, which keeps the two apart.
    auto person = [&p](double x, double y, double s) {
        p.addEllipse(QPointF(x, y), 9 * s, 9 * s);
        QPainterPath body;
        body.moveTo(x - 17 * s, y + 34 * s);
        body.cubicTo(x - 17 * s, y + 12 * s, x + 17 * s, y + 12 * s, x + 17 * s, y + 34 * s);
        body.closeSubpath();
        p.addPath(body);
    };
    person(26, 40, 0.9);
    person(74, 40, 0.9);
    person(50, 34, 1.15);
    return {p.simplified(), {}};
}

emblemShape trophy()
{
    QPainterPath p;
    p.moveTo(28, 14);
    p.lineTo(72, 14);
    p.cubicTo(72, 44, 64, 56, 50, 58);
    p.cubicTo(36, 56, 28, 44, 28, 14);
    p.closeSubpath();
    QPainterPath handles;
    handles.moveTo(28, 22);
    handles.cubicTo(10, 20, 12, 44, 32, 44);
    handles.moveTo(72, 22);
    handles.cubicTo(90, 20, 88, 44, 68, 44);
    p.addPath(stroked(handles, 6));
    p.addRect(QRectF(45, 56, 10, 14));
    // The two steps of the foot stack without a gap: the stem ends at y 70, this one at 78 and the
    // next at 88.
    p.addRoundedRect(QRectF(32, 70, 36, 8), 2, 2);
    p.addRoundedRect(QRectF(26, 78, 48, 10), 3, 3);
    return {p.simplified(), starPath(QPointF(50, 32), 9, 3.8)};
}

emblemShape bolt()
{
    QPainterPath p;
    p.moveTo(58, 8);
    p.lineTo(22, 56);
    p.lineTo(46, 56);
    p.lineTo(38, 92);
    p.lineTo(78, 40);
    p.lineTo(54, 40);
    p.closeSubpath();
    return {p, {}};
}

emblemShape diamond()
{
    QPainterPath p;
    p.moveTo(30, 22);
    p.lineTo(70, 22);
    p.lineTo(88, 42);
    p.lineTo(50, 88);
    p.lineTo(12, 42);
    p.closeSubpath();
    QPainterPath facets;
    facets.moveTo(12, 42);
    facets.lineTo(88, 42);
    facets.moveTo(30, 22);
    facets.lineTo(38, 42);
    facets.lineTo(50, 22);
    facets.lineTo(62, 42);
    facets.lineTo(70, 22);
    facets.moveTo(38, 42);
    facets.lineTo(50, 88);
    facets.lineTo(62, 42);
    return {p, stroked(facets, 3)};
}

// Maps the catalogue's emblem names to functions rather than finished shapes, so a path is built
// when an icon is drawn, and anew for each draw. A new emblem needs a function working in the 100
// x 100 box and an entry here.
const std::map<QString, std::function<emblemShape()>> &emblemTable()
{
    static const std::map<QString, std::function<emblemShape()>> table{
        {QStringLiteral("ball"), ball},       {QStringLiteral("globe"), globe},   {QStringLiteral("shield"), shield},
        {QStringLiteral("crown"), crown},     {QStringLiteral("clock"), clock},   {QStringLiteral("boot"), boot},
        {QStringLiteral("arrow"), arrow},     {QStringLiteral("chain"), chain},   {QStringLiteral("star"), star},
        {QStringLiteral("route"), route},     {QStringLiteral("flag"), flag},     {QStringLiteral("people"), people},
        {QStringLiteral("trophy"), trophy},   {QStringLiteral("bolt"), bolt},     {QStringLiteral("diamond"), diamond},
    };
    return table;
}

// ---- plates ------------------------------------------------------------------------------------

QPainterPath plateOutline(plate shape, const QRectF &box)
{
    QPainterPath p;
    // There is no default case, so a plate kind not listed here would give an empty outline.
    switch (shape) {
    case plate::crest: {
        // an octagon with its corners cut softly
        const QPointF c = box.center();
        // The turn of 22.5 degrees gives the octagon a flat top. The corners lie on the radius, so
        // with a 148 pixel box the flat sides are 74 * cos(22.5°), about 68.4, from the centre and
        // stay inside the box.
        p = regular(c, box.width() / 2, 8, M_PI / 8);
        break;
    }
    case plate::shield:
        p = shieldOutline(box);
        break;
    case plate::badge:
    case plate::medal:
        // draw passes a square box, so this is a circle; badge and medal get their different looks
        // there.
        p.addEllipse(box);
        break;
    }
    return p;
}

} // namespace

// The names come out sorted, as they follow the key order of the map.
QStringList emblems()
{
    QStringList names;
    for (const auto &entry : emblemTable())
        names << entry.first;
    return names;
}

std::vector<icon> fromCatalogue(const QString &cataloguePath)
{
    QFile file(cataloguePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + cataloguePath.toStdString());
    // Only a file that can't be opened throws. Content that is not valid JSON becomes an empty
    // object, and missing keys become empty arrays or strings, so the result may be an empty list.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    std::vector<icon> icons;
    // Counts main categories only and is handed down to everything below them, which gives a whole
    // category one palette.
    int index = 0;
    for (const QJsonValue &mainValue : root.value(QLatin1String("mainCategories")).toArray()) {
        const QJsonObject main = mainValue.toObject();
        icons.push_back({main.value(QLatin1String("id")).toString(), main.value(QLatin1String("emblem")).toString(), index,
                         plate::crest});
        for (const QJsonValue &subValue : main.value(QLatin1String("subCategories")).toArray()) {
            const QJsonObject sub = subValue.toObject();
            const QString id = sub.value(QLatin1String("id")).toString();
            const QString emblem = sub.value(QLatin1String("emblem")).toString();
            icons.push_back({id, emblem, index, plate::shield});
            // Comes with each sub-category, even if all its challenges have icons of their own.
            icons.push_back({id + QLatin1Char('c'), emblem, index, plate::badge});
            for (const QJsonValue &challengeValue : sub.value(QLatin1String("challenges")).toArray()) {
                const QJsonObject challenge = challengeValue.toObject();
                // Tests for the key, not its value: a challenge with an empty "icon" still gets an
                // entry, for which draw returns a null image.
                if (challenge.contains(QLatin1String("icon")))
                    icons.push_back({challenge.value(QLatin1String("id")).toString(),
                                     challenge.value(QLatin1String("icon")).toString(), index, plate::medal});
            }
        }
        ++index;
    }
    return icons;
}

QImage draw(const icon &which)
{
    const auto found = emblemTable().find(which.emblem);
    if (found == emblemTable().end())
        return {};
    const palette &colours = paletteOf(which.palette);

    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything translucent is
    // painted on it.
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);

    // The margin leaves room for the shadow and for the outer half of the rim, which is centred on
    // the outline. With 6 the box ends at 154; a medal's rim of 9 reaches 158.5 and the shadow
    // 158, both within 160.
    const double margin = which.shape == plate::badge ? 16 : 6;
    const QRectF box(margin, margin, size - 2 * margin, size - 2 * margin);
    const QPainterPath outline = plateOutline(which.shape, box);

    // a soft shadow under the plate
    g.fillPath(outline.translated(0, 4), QColor(0, 0, 0, 80));

    // the plate: a gradient body, lighter for the challenges' badge
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    // A badge runs from a lightened top colour to the plain one, where other plates run from top
    // to bottom colour.
    const bool light = which.shape == plate::badge;
    body.setColorAt(0, light ? colours.top.lighter(125) : colours.top);
    body.setColorAt(1, light ? colours.top : colours.bottom);
    g.fillPath(outline, body);

    // the rim: thick gold on a medal, thinner elsewhere
    const double rim = which.shape == plate::medal ? 9 : which.shape == plate::badge ? 4 : 6;
    // Medals keep the same gold in each category, while the other plates take the rim from their
    // palette.
    g.setPen(QPen(which.shape == plate::medal ? QColor(242, 201, 76) : colours.rim, rim));
    g.setBrush(Qt::NoBrush);
    g.drawPath(outline);
    if (which.shape == plate::badge) {
        g.setPen(QPen(colours.light, 2, Qt::DashLine));
        g.drawEllipse(box.adjusted(10, 10, -10, -10));
    }

    // a gloss over the upper half
    g.save();
    // The clip keeps the gloss on the plate. It sits between save and restore so that it does not
    // limit the painting that follows.
    g.setClipPath(outline);
    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    // Fades to nothing exactly where the filled rectangle ends, so no edge shows across the middle
    // of the plate.
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    g.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() / 2), gloss);
    g.restore();

    // the emblem, centred with its shadow
    const emblemShape shape = found->second();
    const double emblemBox = which.shape == plate::badge ? box.width() * 0.56 : box.width() * 0.58;
    QTransform place;
    // Points are scaled first and then moved, so the emblem's (50, 50) lands on the box centre. On
    // a crest the scale is 85.84 / 100 and the shift 37.08: 50 * 0.8584 + 37.08 = 80. A shield
    // lifts its emblem by 4 because it narrows towards the bottom.
    place.translate(box.center().x() - emblemBox / 2, box.center().y() - emblemBox / 2 + (which.shape == plate::shield ? -4 : 0));
    place.scale(emblemBox / 100.0, emblemBox / 100.0);
    const QPainterPath fill = place.map(shape.fill);
    const QPainterPath cut = place.map(shape.cut);
    // The cut is taken out of the shadow as well, so the shadow has the same openings as the
    // emblem.
    g.fillPath(fill.subtracted(cut).translated(0, 3), shade);
    g.fillPath(fill.subtracted(cut), ink);
    if (!shape.cut.isEmpty())
        g.fillPath(cut.intersected(fill), which.shape == plate::badge ? colours.top.darker(140) : colours.bottom);

    // the crest of a main category carries three small stars under its emblem
    if (which.shape == plate::crest)
        for (int i = -1; i <= 1; ++i)
            g.fillPath(starPath(QPointF(box.center().x() + i * 16, box.bottom() - 16), 6, 2.6), colours.rim);
    // The return may move the image out before g is destroyed, so painting is ended explicitly
    // first.
    g.end();
    return img;
}

} // namespace challengeIcons
