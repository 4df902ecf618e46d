/*
 * Paints a made-up footballer from an id, either as a portrait or as a whole figure. draw()
 * chooses between two painters by the id; each seeds an artRandom with it, lets makePerson()
 * settle the looks and kit, and hands that one person to the part painters. The parts share a
 * single QPainter and go down from back to front, so the order of calls decides what covers what.
 * The head is drawn around (0, 0), which is why the painter is moved just before it, as the last
 * step.
 */
#include "playerPictures.h"

#include "artRandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace playerPictures {
namespace {

// makePerson() casts plain numbers to these enums, so the order of the names decides which style
// an id gets.
enum class hairStyle { shortCut, buzz, curls, afro, longHair, quiff, bald, sidePart, bun };
// none has to stay first: makePerson() decides on it separately and draws the others from 1
// upwards.
enum class beardStyle { none, stubble, full, goatee, moustache };
enum class shirtStyle { plain, stripes, hoops, sash, halves };
enum class pose { stand, celebrate, kick, point };

// One player's looks and kit, filled completely by makePerson() and only read afterwards. hair
// also colours the beard and eyebrows, so it matters for a bald head too. shirt2 is the second kit
// colour, used for the trim, the shirt design and the headband.
struct person
{
    QColor skin, skinShade, hair, eyes;
    hairStyle hair_ = hairStyle::shortCut;
    beardStyle beard = beardStyle::none;
    QColor shirt, shirt2, shorts, socks, boots;
    shirtStyle shirtKind = shirtStyle::plain;
    bool grin = false;
    bool headband = false;
    int number = 9;
};

// The draws come from one sequence, so adding, removing or moving one can change everything drawn
// after it, and with it the pictures of existing ids. For figures that includes the pose, which
// drawFigurePicture() takes from the same rnd afterwards.
person makePerson(artRandom &rnd)
{
    static const std::vector<QColor> skins{
        QColor(255, 224, 196), QColor(246, 208, 172), QColor(232, 186, 146), QColor(214, 160, 118),
        QColor(186, 128, 88),  QColor(160, 104, 68),  QColor(124, 80, 52),   QColor(96, 60, 38)};
    static const std::vector<QColor> hairs{
        QColor(24, 20, 18),  QColor(48, 34, 24),   QColor(88, 58, 34), QColor(140, 98, 56),
        QColor(214, 174, 98), QColor(168, 78, 36), QColor(150, 150, 150), QColor(20, 20, 24)};
    static const std::vector<QColor> kits{
        QColor(206, 26, 36),  QColor(20, 64, 170),  QColor(250, 250, 250), QColor(24, 24, 28),
        QColor(250, 200, 20), QColor(20, 140, 70),  QColor(120, 30, 120),  QColor(110, 190, 240),
        QColor(240, 110, 20), QColor(140, 20, 40),  QColor(0, 160, 160),   QColor(60, 60, 70)};
    static const std::vector<QColor> eyeColours{QColor(60, 40, 24), QColor(40, 90, 150), QColor(70, 110, 60),
                                                QColor(30, 24, 20)};
    person who;
    who.skin = rnd.pick(skins);
    who.skinShade = who.skin.darker(118);
    who.hair = rnd.pick(hairs);
    who.eyes = rnd.pick(eyeColours);
    // The 9 is the number of styles, whose values run from 0 to 8, so a new style needs a new
    // bound here. The same goes for the beard, shirt and pose draws.
    who.hair_ = hairStyle(rnd.range(0, 9));
    who.beard = rnd.chance(55) ? beardStyle::none : beardStyle(rnd.range(1, 5));
    who.shirt = rnd.pick(kits);
    // Repeats until the two kit colours differ. The sock band in drawLeg() relies on that to be
    // visible, and the loop needs at least two different colours in kits to end.
    do {
        who.shirt2 = rnd.pick(kits);
    } while (who.shirt2 == who.shirt);
    who.shorts = rnd.chance(50) ? who.shirt2 : (rnd.chance(50) ? QColor(250, 250, 250) : QColor(24, 24, 30));
    who.socks = rnd.chance(60) ? who.shirt : who.shirt2;
    who.boots = rnd.pick(std::vector<QColor>{QColor(20, 20, 20), QColor(240, 240, 240), QColor(250, 80, 40),
                                             QColor(40, 200, 255), QColor(250, 220, 30)});
    who.shirtKind = shirtStyle(rnd.range(0, 5));
    who.grin = rnd.chance(50);
    who.headband = rnd.chance(8);
    who.number = rnd.range(1, 30);
    return who;
}

QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// The head around (0, 0): the face is 72 wide and 88 tall.
void drawHairBehind(QPainter &p, const person &who)
{
    p.setPen(Qt::NoPen);
    p.setBrush(who.hair);
    // These styles reach past the face, so they still show around it once drawFace() has covered
    // the middle: the afro extends to x = 58 on each side where the face stops at 37, and long
    // hair ends at y = 62, below the chin at 44.
    switch (who.hair_) {
    case hairStyle::afro:
        p.drawEllipse(QPointF(0, -18), 58, 52);
        break;
    case hairStyle::longHair: {
        QPainterPath back;
        back.moveTo(-40, -20);
        back.cubicTo(-52, 20, -50, 52, -36, 62);
        back.lineTo(36, 62);
        back.cubicTo(50, 52, 52, 20, 40, -20);
        back.closeSubpath();
        p.drawPath(back);
        break;
    }
    case hairStyle::bun:
        p.drawEllipse(QPointF(0, -58), 17, 14);
        break;
    default:
        break;
    }
}

// Runs after drawFace(), so the fringe lies over the forehead. The gradient is in head
// coordinates, lightest at y = -50 and down to the plain hair colour at y = -10.
void drawHairFront(QPainter &p, const person &who)
{
    p.setPen(Qt::NoPen);
    QLinearGradient sheen(0, -50, 0, -10);
    sheen.setColorAt(0, who.hair.lighter(135));
    sheen.setColorAt(1, who.hair);
    p.setBrush(sheen);
    switch (who.hair_) {
    case hairStyle::shortCut:
    case hairStyle::longHair:
    case hairStyle::bun: {
        QPainterPath top;
        top.moveTo(-38, -6);
        top.cubicTo(-44, -50, -18, -52, 0, -50);
        top.cubicTo(22, -52, 44, -46, 38, -6);
        top.cubicTo(30, -24, 14, -30, -6, -28);
        top.cubicTo(-22, -28, -32, -20, -38, -6);
        p.drawPath(top);
        break;
    }
    case hairStyle::buzz: {
        QPainterPath top;
        top.moveTo(-37, -10);
        top.cubicTo(-38, -46, 38, -46, 37, -10);
        top.cubicTo(20, -30, -20, -30, -37, -10);
        // Replaces the sheen with a see-through hair colour, so the scalp shimmers through the
        // cropped hair.
        p.setBrush(alpha(who.hair, 170));
        p.drawPath(top);
        break;
    }
    case hairStyle::curls: {
        // Eleven overlapping curls from 0.95 pi to 2.05 pi. With y pointing down, that arc passes
        // over the top of the head: i = 0 lands near (-34, -9) above one ear, i = 5 at (0, -46) on
        // the crown and i = 10 near (34, -9).
        for (int i = 0; i < 11; ++i) {
            const double a = M_PI * (0.95 + 1.1 * i / 10.0);
            p.drawEllipse(QPointF(34 * std::cos(a), -14 + 32 * std::sin(a)), 12, 12);
        }
        p.drawEllipse(QPointF(0, -38), 26, 12);
        break;
    }
    case hairStyle::afro: {
        QPainterPath top;
        top.moveTo(-40, -6);
        top.cubicTo(-40, -40, 40, -40, 40, -6);
        top.cubicTo(24, -26, -24, -26, -40, -6);
        p.drawPath(top);
        break;
    }
    case hairStyle::quiff: {
        QPainterPath top;
        top.moveTo(-37, -8);
        top.cubicTo(-40, -40, -10, -66, 20, -60);
        top.cubicTo(40, -56, 44, -34, 37, -8);
        top.cubicTo(30, -28, -10, -34, -37, -8);
        p.drawPath(top);
        break;
    }
    case hairStyle::bald:
        // a touch of light on the crown
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(QPointF(-10, -32), 12, 6);
        break;
    case hairStyle::sidePart: {
        QPainterPath top;
        top.moveTo(-38, -4);
        top.cubicTo(-44, -48, 10, -60, 34, -36);
        top.cubicTo(42, -26, 40, -14, 38, -4);
        top.cubicTo(30, -22, 0, -26, -14, -30);
        top.cubicTo(-24, -22, -32, -14, -38, -4);
        p.drawPath(top);
        p.setPen(QPen(who.hair.lighter(150), 1.5));
        p.drawLine(QPointF(-14, -30), QPointF(-20, -48));
        break;
    }
    }
    if (who.headband) {
        // The side parting leaves its line pen set, which would otherwise outline the band. The
        // band comes after the hair so that it lies on top of it.
        p.setPen(Qt::NoPen);
        p.setBrush(who.shirt2);
        p.drawRoundedRect(QRectF(-38, -26, 76, 8), 4, 4);
    }
}

// Layers the face from back to front: the head covers the inner part of the ears, and the beard
// comes before the mouth because a full beard spans the place where the mouth goes. A true
// `cheering` overrides who.grin.
void drawFace(QPainter &p, const person &who, bool cheering)
{
    // ears
    p.setPen(Qt::NoPen);
    p.setBrush(who.skinShade);
    p.drawEllipse(QPointF(-36, 4), 7, 11);
    p.drawEllipse(QPointF(36, 4), 7, 11);
    // face with a soft light from the upper left
    QRadialGradient face(QPointF(-10, -14), 60);
    face.setColorAt(0, who.skin.lighter(108));
    // Plain skin holds up to 0.7 of the radius, 42 units from the light, so the shading falls
    // mainly on the right side and the jaw.
    face.setColorAt(0.7, who.skin);
    face.setColorAt(1, who.skinShade);
    p.setBrush(face);
    p.setPen(QPen(who.skinShade.darker(115), 1.2));
    QPainterPath head;
    head.moveTo(0, -44);
    head.cubicTo(24, -44, 37, -28, 37, 0);
    head.cubicTo(37, 26, 20, 44, 0, 44);
    head.cubicTo(-20, 44, -37, 26, -37, 0);
    head.cubicTo(-37, -28, -24, -44, 0, -44);
    p.drawPath(head);

    // beard under the features
    p.setPen(Qt::NoPen);
    switch (who.beard) {
    case beardStyle::none:
        break;
    case beardStyle::stubble: {
        QPainterPath jaw;
        jaw.moveTo(-36, 6);
        jaw.cubicTo(-34, 30, -18, 44, 0, 44);
        jaw.cubicTo(18, 44, 34, 30, 36, 6);
        jaw.cubicTo(26, 26, 14, 24, 0, 24);
        jaw.cubicTo(-14, 24, -26, 26, -36, 6);
        // At 80 of 255 the skin still shows through, which sets stubble apart from a full beard.
        p.setBrush(alpha(who.hair, 80));
        p.drawPath(jaw);
        break;
    }
    case beardStyle::full: {
        QPainterPath jaw;
        jaw.moveTo(-37, 0);
        // Reaches y = 52, 8 below the chin, so this beard changes the outline of the head.
        jaw.cubicTo(-36, 36, -18, 52, 0, 52);
        jaw.cubicTo(18, 52, 36, 36, 37, 0);
        jaw.cubicTo(28, 22, 16, 20, 0, 20);
        jaw.cubicTo(-16, 20, -28, 22, -37, 0);
        p.setBrush(who.hair);
        p.drawPath(jaw);
        break;
    }
    case beardStyle::goatee:
        p.setBrush(who.hair);
        p.drawEllipse(QPointF(0, 38), 10, 8);
        p.drawRoundedRect(QRectF(-12, 17, 24, 5), 2, 2);
        break;
    case beardStyle::moustache:
        p.setBrush(who.hair);
        p.drawRoundedRect(QRectF(-13, 17, 26, 6), 3, 3);
        break;
    }

    // eyebrows
    p.setPen(QPen(who.hair.darker(110), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-21, -13), QPointF(-8, -15));
    p.drawLine(QPointF(8, -15), QPointF(21, -13));
    // eyes
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-14, -3), 6.5, 5);
    p.drawEllipse(QPointF(14, -3), 6.5, 5);
    p.setBrush(who.eyes);
    // Both irises sit 1 to the right of their whites, at -13 and 15 rather than mirrored, so the
    // eyes look the same way instead of crossing.
    p.drawEllipse(QPointF(-13, -3), 3.6, 3.8);
    p.drawEllipse(QPointF(15, -3), 3.6, 3.8);
    p.setBrush(QColor(10, 10, 10));
    p.drawEllipse(QPointF(-13, -3), 1.8, 1.8);
    p.drawEllipse(QPointF(15, -3), 1.8, 1.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-12, -4.5), 1.0, 1.0);
    p.drawEllipse(QPointF(16, -4.5), 1.0, 1.0);
    // nose
    p.setPen(QPen(who.skinShade.darker(125), 2, Qt::SolidLine, Qt::RoundCap));
    // drawPath() also fills an open path, so without this the nose would get a white sliver from
    // the brush of the eyes.
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(1, 0);
    nose.cubicTo(4, 8, 6, 11, 1, 12);
    p.drawPath(nose);
    // cheeks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 90, 90, 40));
    p.drawEllipse(QPointF(-22, 12), 7, 4);
    p.drawEllipse(QPointF(22, 12), 7, 4);
    // mouth
    if (cheering) {
        QPainterPath open;
        open.moveTo(-11, 22);
        open.cubicTo(-10, 36, 10, 36, 11, 22);
        open.closeSubpath();
        p.setBrush(QColor(110, 30, 30));
        p.drawPath(open);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-8, 22, 16, 3));
    } else if (who.grin) {
        QPainterPath smile;
        smile.moveTo(-12, 22);
        smile.cubicTo(-8, 31, 8, 31, 12, 22);
        // Returns along a flatter curve, which leaves a crescent of teeth from about y = 24 to 29
        // in the middle.
        smile.cubicTo(6, 25, -6, 25, -12, 22);
        p.setBrush(QColor(255, 255, 255));
        p.setPen(QPen(QColor(120, 50, 40), 1.6));
        p.drawPath(smile);
    } else {
        p.setPen(QPen(QColor(120, 50, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath smile;
        smile.moveTo(-10, 23);
        // The control point is not on the curve: the lowest point of the mouth is (23 + 2 * 29 +
        // 23) / 4 = 26.
        smile.quadTo(0, 29, 10, 23);
        p.drawPath(smile);
    }
}

// Expects the painter to be moved so that (0, 0) is the middle of the face, and scaled if the head
// should be smaller. It does not restore the pen or brush.
void drawHead(QPainter &p, const person &who, bool cheering)
{
    drawHairBehind(p, who);
    drawFace(p, who, cheering);
    drawHairFront(p, who);
}

// Paints the shirt's design inside `shape` (already the shirt body).
void fillShirt(QPainter &p, const QPainterPath &shape, const person &who, const QRectF &box)
{
    // Saving and restoring confines the clip to the design, so the outline below is stroked at its
    // full width and later parts are not cut off.
    p.save();
    p.setClipPath(shape);
    QLinearGradient base(box.topLeft(), box.bottomRight());
    base.setColorAt(0, who.shirt.lighter(112));
    base.setColorAt(1, who.shirt.darker(112));
    // Only the box is filled, so it has to enclose the whole shape; any part of the shirt outside
    // it would stay unpainted.
    p.fillRect(box, base);
    p.setPen(Qt::NoPen);
    p.setBrush(who.shirt2);
    const double w = box.width();
    switch (who.shirtKind) {
    case shirtStyle::plain:
        break;
    case shirtStyle::stripes:
        // Stripes are a tenth of the width, repeated every fifth. The portrait's box, 184 wide
        // from x = 8, gets five of 18.4, starting near 21, 58, 95, 132 and 168; the next would
        // start at 205, past the right edge at 192.
        for (double x = box.left() + w / 14; x < box.right(); x += w / 5)
            p.drawRect(QRectF(x, box.top(), w / 10, box.height()));
        break;
    case shirtStyle::hoops:
        // Starts at an eighth and steps by a quarter, which gives four hoops with equal gaps
        // between them.
        for (double y = box.top() + box.height() / 8; y < box.bottom(); y += box.height() / 4)
            p.drawRect(QRectF(box.left(), y, w, box.height() / 8));
        break;
    case shirtStyle::sash: {
        QPolygonF band;
        band << QPointF(box.left() + w * 0.1, box.top()) << QPointF(box.left() + w * 0.35, box.top())
             << QPointF(box.right(), box.bottom() - box.height() * 0.1) << QPointF(box.right(), box.bottom())
             << QPointF(box.right() - w * 0.15, box.bottom());
        p.drawPolygon(band);
        break;
    }
    case shirtStyle::halves:
        // Both callers pass a box centred on the player, so the split falls on the middle line of
        // the body.
        p.drawRect(QRectF(box.center().x(), box.top(), w / 2, box.height()));
        break;
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(who.shirt.darker(150), 1.4));
    p.drawPath(shape);
}

// The coordinates are fixed for a 200 by 200 picture, so another headSize would crop or pad the
// portrait rather than scale it.
QImage drawHeadPicture(const QString &id)
{
    artRandom rnd = artRandom::forItem(QStringLiteral("head"), id);
    const person who = makePerson(rnd);
    QImage img(headSize, headSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the clear background has to be painted explicitly.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // shoulders in the shirt
    const QRectF box(8, 140, 184, 60);
    QPainterPath shoulders;
    shoulders.moveTo(10, 200);
    shoulders.cubicTo(12, 168, 30, 152, 68, 146);
    shoulders.lineTo(132, 146);
    shoulders.cubicTo(170, 152, 188, 168, 190, 200);
    shoulders.closeSubpath();
    // neck
    p.setPen(Qt::NoPen);
    p.setBrush(who.skinShade);
    // Comes before the shirt, which then covers the lower end of the neck from y = 146.
    p.drawRoundedRect(QRectF(82, 112, 36, 44), 10, 10);
    fillShirt(p, shoulders, who, box);
    // the collar
    p.setPen(QPen(who.shirt2, 5, Qt::SolidLine, Qt::RoundCap));
    // Filling closes the open collar path straight across at y = 146, so the neckline shows skin
    // while only the curve gets the coloured stroke.
    p.setBrush(who.skinShade);
    QPainterPath collar;
    collar.moveTo(78, 146);
    collar.quadTo(100, 176, 122, 146);
    p.drawPath(collar);
    // a little crest on the chest
    p.setPen(QPen(who.shirt2.darker(130), 1));
    p.setBrush(who.shirt2.lighter(120));
    p.drawEllipse(QPointF(140, 176), 7, 8);

    // Shifts everything drawn from here on, so the body has to be finished first. The chin lands
    // at 78 + 44 = 122 and overlaps the neck, which starts at 112.
    p.translate(100, 78);
    drawHead(p, who, false);
    // Ends painting before the image is handed back, so no active painter is left on it.
    p.end();
    return img;
}

// The joints of a pose in pixels of the figure picture. L and R mean the left and right of the
// picture, not of the player. ballAt counts only when ball is true.
struct joints
{
    QPointF shoulderL, elbowL, handL, shoulderR, elbowR, handR;
    QPointF hipL, kneeL, footL, hipR, kneeR, footR;
    bool ball = false;
    QPointF ballAt;
};

joints jointsFor(pose kind)
{
    joints j;
    // Shoulders and hips are the same in all poses because drawFigurePicture() paints the torso
    // and shorts at fixed places. Moving them here means moving those shapes too.
    j.shoulderL = {96, 114};
    j.shoulderR = {144, 114};
    j.hipL = {108, 188};
    j.hipR = {132, 188};
    switch (kind) {
    case pose::stand:
        j.elbowL = {84, 152}; j.handL = {80, 188};
        j.elbowR = {156, 152}; j.handR = {160, 188};
        // A foot at y = 298 has its sole at 306, the middle of the ground shadow. Only the kicking
        // foot is lifted off that level.
        j.kneeL = {104, 246}; j.footL = {100, 298};
        j.kneeR = {136, 246}; j.footR = {146, 298};
        j.ball = true; j.ballAt = {184, 290};
        break;
    case pose::celebrate:
        j.elbowL = {70, 92}; j.handL = {58, 54};
        j.elbowR = {170, 92}; j.handR = {182, 54};
        j.kneeL = {98, 246}; j.footL = {86, 298};
        j.kneeR = {142, 246}; j.footR = {154, 298};
        break;
    case pose::kick:
        j.elbowL = {70, 136}; j.handL = {46, 156};
        j.elbowR = {168, 128}; j.handR = {194, 112};
        j.kneeL = {108, 246}; j.footL = {102, 298};
        j.kneeR = {158, 234}; j.footR = {188, 266};
        j.ball = true; j.ballAt = {210, 280};
        break;
    case pose::point:
        j.elbowL = {86, 80}; j.handL = {80, 42};
        j.elbowR = {164, 150}; j.handR = {142, 182};
        j.kneeL = {104, 246}; j.footL = {98, 298};
        j.kneeR = {138, 246}; j.footR = {148, 298};
        break;
    }
    return j;
}

// Placing socks, sleeves and shorts by fractions of a limb keeps them in proportion when a pose
// changes its length or angle.
QPointF along(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

void drawLeg(QPainter &p, const person &who, QPointF hip, QPointF knee, QPointF foot)
{
    QPen skin(who.skin, 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(skin);
    QPainterPath leg(hip);
    leg.lineTo(knee);
    leg.lineTo(foot);
    p.setBrush(Qt::NoBrush);
    p.drawPath(leg);
    // socks from below the knee, with a band
    QPainterPath sock(along(knee, foot, 0.25));
    sock.lineTo(foot);
    // One pixel wider than the leg, so no skin shows beside the sock.
    p.setPen(QPen(who.socks, 21, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sock);
    // The band takes the shirt colour that the sock does not have. Flat caps keep it about 4
    // pixels high, 0.08 of a shin of some 52; round caps would add 10.5 at each end.
    p.setPen(QPen(who.shirt2 == who.socks ? who.shirt : who.shirt2, 21, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(along(knee, foot, 0.28), along(knee, foot, 0.36));
    // the boot points forwards
    const double dir = foot.x() >= hip.x() ? 1 : -1;
    p.setPen(QPen(who.boots.darker(160), 1.2));
    p.setBrush(who.boots);
    p.drawRoundedRect(QRectF(foot.x() - 11 + dir * 4, foot.y() - 4, 26, 12), 6, 6);
    // Matches the white entry of the boot colours in makePerson() exactly, so the two have to
    // change together or white boots get a white stripe.
    p.setPen(QPen(who.boots == QColor(240, 240, 240) ? QColor(30, 30, 30) : QColor(255, 255, 255), 2));
    p.drawLine(QPointF(foot.x() - 4 + dir * 4, foot.y() + 1), QPointF(foot.x() + 8 + dir * 4, foot.y() - 1));
}

void drawArm(QPainter &p, const person &who, QPointF shoulder, QPointF elbow, QPointF hand)
{
    QPainterPath arm(shoulder);
    arm.lineTo(elbow);
    arm.lineTo(hand);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(who.skin, 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    // The sleeve is wider than the arm and painted over it, so the arm can be drawn as one line
    // from shoulder to hand.
    p.setPen(QPen(who.shirt, 22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, along(shoulder, elbow, 0.55));
    p.setPen(QPen(who.shirt2, 22, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(along(shoulder, elbow, 0.5), along(shoulder, elbow, 0.6));
    p.setPen(QPen(who.skinShade.darker(110), 1));
    p.setBrush(who.skin);
    p.drawEllipse(hand, 9, 9);
}

void drawBall(QPainter &p, QPointF c, double r)
{
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(200, 200, 210));
    p.setPen(QPen(QColor(40, 40, 40), 1.4));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    QPolygonF pent;
    for (int k = 0; k < 5; ++k) {
        // Starting at -pi / 2 puts the first corner at the top, as y points down.
        const double a = -M_PI / 2 + 2 * M_PI * k / 5;
        pent << c + QPointF(r * 0.38 * std::cos(a), r * 0.38 * std::sin(a));
    }
    p.drawPolygon(pent);
    for (int k = 0; k < 5; ++k) {
        // The extra pi / 5 is half a corner step, so the outer patches face the sides of the
        // pentagon instead of its corners. For r = 14 they lie about 12 from the centre, on the
        // rim.
        const double a = -M_PI / 2 + 2 * M_PI * k / 5 + M_PI / 5;
        p.drawEllipse(c + QPointF(r * 0.86 * std::cos(a), r * 0.86 * std::sin(a)), r * 0.2, r * 0.2);
    }
}

// Paints shadow, legs, shorts, shirt, arms, ball and head in that order, so each joint between two
// parts is hidden by the later one. Like the portrait, it uses fixed coordinates that do not
// follow figureWidth and figureHeight.
QImage drawFigurePicture(const QString &id)
{
    artRandom rnd = artRandom::forItem(QStringLiteral("figure"), id);
    const person who = makePerson(rnd);
    const pose kind = pose(rnd.range(0, 4));
    const joints j = jointsFor(kind);
    QImage img(figureWidth, figureHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // a soft shadow to stand on
    QRadialGradient shadow(QPointF(122, 306), 70);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(122, 306), 80, 12);

    drawLeg(p, who, j.hipL, j.kneeL, j.footL);
    drawLeg(p, who, j.hipR, j.kneeR, j.footR);
    // shorts over the tops of the legs
    p.setPen(QPen(who.shorts, 30, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(j.hipL - QPointF(0, 6), along(j.hipL, j.kneeL, 0.42));
    p.drawLine(j.hipR - QPointF(0, 6), along(j.hipR, j.kneeR, 0.42));
    p.setPen(Qt::NoPen);
    p.setBrush(who.shorts);
    p.drawRoundedRect(QRectF(93, 176, 54, 28), 7, 7);

    // neck and torso
    p.setBrush(who.skinShade);
    p.drawRoundedRect(QRectF(109, 86, 22, 28), 7, 7);
    QPainterPath torso;
    torso.moveTo(89, 112);
    torso.quadTo(120, 105, 151, 112);
    torso.lineTo(147, 190);
    torso.quadTo(120, 195, 93, 190);
    torso.closeSubpath();
    fillShirt(p, torso, who, QRectF(86, 104, 68, 92));
    p.setPen(QPen(who.shirt2, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(who.skinShade);
    QPainterPath collar;
    collar.moveTo(109, 110);
    collar.quadTo(120, 124, 131, 110);
    p.drawPath(collar);
    // the shirt number
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // A pixel size keeps the number equally large whatever the screen resolution. QFont and text
    // drawing need a QGuiApplication to exist.
    f.setPixelSize(24);
    p.setFont(f);
    // the number in the colour that stands out from the shirt, with a thin shadow for striped shirts
    const bool lightShirt = 0.299 * who.shirt.red() + 0.587 * who.shirt.green() + 0.114 * who.shirt.blue() > 150;
    p.setPen(lightShirt ? QColor(255, 255, 255, 150) : QColor(0, 0, 0, 120));
    p.drawText(QRectF(97, 131, 48, 36), Qt::AlignCenter, QString::number(who.number));
    p.setPen(lightShirt ? QColor(20, 20, 20) : QColor(255, 255, 255));
    p.drawText(QRectF(96, 130, 48, 36), Qt::AlignCenter, QString::number(who.number));

    // The arms follow the shirt and its number, so a hand held before the body stays visible.
    drawArm(p, who, j.shoulderL, j.elbowL, j.handL);
    drawArm(p, who, j.shoulderR, j.elbowR, j.handR);
    if (j.ball)
        drawBall(p, j.ballAt, kind == pose::kick ? 17 : 14);

    // Moving before scaling keeps the head centred at exactly (120, 56); the other way round, the
    // offset would shrink as well. The chin ends near y = 90, over the neck that starts at 86.
    p.translate(120, 56);
    p.scale(0.78, 0.78);
    drawHead(p, who, kind == pose::celebrate || kind == pose::point);
    p.end();
    return img;
}

} // namespace

// The test is case-sensitive, and an empty id counts as a portrait.
bool isFigure(const QString &pictureId)
{
    return pictureId.startsWith(QLatin1Char('p'));
}

// No id is rejected: whatever does not start with "p" gets a portrait. The whole id, prefix
// included, goes into the seed.
QImage draw(const QString &pictureId)
{
    return isFigure(pictureId) ? drawFigurePicture(pictureId) : drawHeadPicture(pictureId);
}

} // namespace playerPictures
