/*
 * Paints one tall picture from top to bottom: sample cards, plain backgrounds, real-size cards
 * beside figures, then heads, flags and badges. A running y marks where the next section starts,
 * and each section adds its height to it once drawn. The two card helpers work in card coordinates
 * from (0, 0), so draw moves or scales the painter before it calls them. The catalogue supplies
 * ids and club names; with an empty one the sample cards are still complete.
 */
#include "contactSheet.h"

#include "cardBackgrounds.h"
#include "crests.h"
#include "playerPictures.h"

#include <QFont>
#include <QPainter>

#include <array>

namespace contactSheet {
namespace {

// large is a background name that cardBackgrounds::draw takes as it stands; the compact sample
// adds "Small" to it. text colours the labels, and line the two dividers that only the full card
// has.
struct sampleLook
{
    const char *large;
    QColor text, line;
};

// The colours the game prints on each card, for the sample layouts only.
const std::array<sampleLook, 21> &sampleLooks()
{
    // draw picks rows 1, 3, 5, 6 and 19 by position for the real-size cards and reserves two lines
    // of eleven for the whole table. Reordering changes which cards appear there, and a 23rd entry
    // would need a third line.
    static const std::array<sampleLook, 21> table{{
        {"goldNonRare", QColor(58, 47, 19), QColor(156, 117, 44)},
        {"goldRare", QColor(58, 47, 19), QColor(156, 117, 44)},
        {"informCard", QColor(230, 197, 112), QColor(102, 86, 47)},
        {"totyCard", QColor(230, 197, 112), QColor(102, 86, 47)},
        {"totsCard", QColor(230, 197, 112), QColor(102, 86, 47)},
        {"futureStarsCard", QColor(184, 255, 48), QColor(184, 255, 48)},
        {"headlinersCard", QColor(244, 244, 244), QColor(0, 0, 0)},
        {"carniballCard", QColor(255, 250, 73), QColor(151, 0, 65)},
        {"uclCard", QColor(244, 244, 244), QColor(96, 247, 217)},
        {"uclLiveCard", QColor(244, 244, 244), QColor(244, 244, 244)},
        {"uclTOTTCard", QColor(244, 244, 244), QColor(244, 244, 244)},
        {"lupBirthdayCard", QColor(0, 254, 201), QColor(246, 0, 120)},
        {"otwCard", QColor(249, 58, 119), QColor(6, 60, 157)},
        {"screamCard", QColor(250, 91, 27), QColor(147, 71, 34)},
        {"potmPLCard", QColor(50, 241, 254), QColor(54, 214, 238)},
        {"potmBLCard", QColor(244, 244, 244), QColor(15, 15, 15)},
        {"sbcCard", QColor(107, 187, 252), QColor(224, 73, 216)},
        {"lupmasCard", QColor(255, 255, 255), QColor(22, 158, 99)},
        {"flashbackCard", QColor(224, 209, 182), QColor(152, 151, 134)},
        {"legendCard", QColor(89, 73, 28), QColor(162, 148, 104)},
        {"legendMomentCard", QColor(89, 73, 28), QColor(162, 148, 104)},
    }};
    return table;
}

QFont font(int px, bool bold = true, bool condensed = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(bold);
    f.setPixelSize(px);
    if (condensed)
        f.setStretch(QFont::Condensed);
    return f;
}

// A full card at its own size (360 x 500) with a sample player, laid out as the game lays it out,
// so the text colour and the room for each label can be judged.
void drawFullSample(QPainter &p, const sampleLook &look, const QImage &face, const QImage &flag, const QImage &badge)
{
    p.drawImage(0, 0, cardBackgrounds::draw(QString::fromLatin1(look.large)));
    p.drawImage(QRectF(120, 62, 220, 220), face);
    p.setPen(look.text);
    p.setFont(font(65, true, true));
    p.drawText(QRectF(37, 42, 79, 66), Qt::AlignCenter, QStringLiteral("88"));
    p.setFont(font(30, true, true));
    p.drawText(QRectF(37, 106, 79, 34), Qt::AlignCenter, QStringLiteral("ST"));
    p.drawImage(QRectF(49, 148, 55, 35), flag);
    p.drawImage(QRectF(52, 190, 48, 48), badge);
    p.setFont(font(35, true, true));
    p.drawText(QRectF(24, 347, 312, 44), Qt::AlignCenter, QStringLiteral("Marković"));
    // The dividers are filled rectangles, so the pen is off to keep an outline from thickening
    // them. Text is drawn with the pen, which is why it is set again before the stats.
    p.setPen(Qt::NoPen);
    p.setBrush(look.line);
    p.drawRect(QRectF(55, 394, 251, 2));
    p.drawRect(QRectF(179, 404, 2, 87));
    p.setPen(look.text);
    p.setFont(font(26, true, true));
    const std::array<const char *, 6> stats{"91 PAC", "87 SHO", "78 PAS", "89 DRI", "41 DEF", "80 PHY"};
    for (int i = 0; i < 6; ++i) {
        // Three stats go on each side of the divider at x 179 to 181. For i = 4, "41 DEF", x is 72
        // + 92 + 33 = 197 and y is 399 + 1 * 30.5 = 429.5.
        const double x = i < 3 ? 72 : 72 + 92 + 33;
        const double y = 399 + (i % 3) * 30.5;
        p.drawText(QRectF(x, y, 92, 30.5), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(stats[std::size_t(i)]));
    }
}

// A compact card at its own size (240 x 300).
void drawCompactSample(QPainter &p, const sampleLook &look, const QImage &face)
{
    p.drawImage(0, 0, cardBackgrounds::draw(QString::fromLatin1(look.large) + QStringLiteral("Small")));
    p.drawImage(QRectF(76, 30, 150, 150), face);
    p.setPen(look.text);
    p.setFont(font(48, true, true));
    p.drawText(QRectF(16, 19, 62, 52), Qt::AlignCenter, QStringLiteral("88"));
    p.setFont(font(26, true, true));
    p.drawText(QRectF(16, 70, 62, 30), Qt::AlignCenter, QStringLiteral("ST"));
    p.setFont(font(30, true, true));
    p.drawText(QRectF(13, 197, 214, 40), Qt::AlignCenter, QStringLiteral("Marković"));
}

// Leaves its pen and font set on the painter, so callers cannot count on their earlier ones.
void label(QPainter &p, const QRectF &box, const QString &text, int px = 12)
{
    p.setPen(QColor(230, 230, 235));
    p.setFont(font(px, false));
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
}

} // namespace

QImage draw(const artCatalogue &catalogue)
{
    const int columns = 11;
    const double cellW = 170, cellH = 262;
    const int width = int(columns * cellW + 20);
    // A working height, cut to the used part at the end. Everything except the rows of plain
    // backgrounds takes 1720, so seven such rows still fit (1720 + 7 * 172 = 2924); more need a
    // larger value.
    const int height = 3000;
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(46, 50, 60));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The face, flag and badge are drawn once and shared by the sample cards. front() needs a
    // container that is not empty, so fixed ids take over when the catalogue has none.
    const QImage face = playerPictures::draw(catalogue.pictureIds.isEmpty() ? QStringLiteral("7")
                                                                            : catalogue.pictureIds.front());
    const QImage flag = crests::drawFlag(catalogue.nations.empty() ? QStringLiteral("1") : catalogue.nations.front().id);
    const QImage badge = catalogue.clubs.empty()
                             ? crests::drawBadge(QStringLiteral("1"), QStringLiteral("FCZ"), QString())
                             : crests::drawBadge(catalogue.clubs.front().id, catalogue.clubs.front().shortName,
                                                 catalogue.clubs.front().name);

    // every class as a full card with sample text, at 45%
    double y = 10;
    for (std::size_t i = 0; i < sampleLooks().size(); ++i) {
        const double x = 10 + double(i % columns) * cellW;
        const double top = y + double(i / columns) * cellH;
        // Saving and restoring keeps the move and scale from adding up over the loop and from
        // shrinking the label. A 360 x 500 card becomes 162 x 225, just above its label at 228.
        p.save();
        p.translate(x + 4, top);
        p.scale(0.45, 0.45);
        drawFullSample(p, sampleLooks()[i], face, flag, badge);
        p.restore();
        label(p, QRectF(x, top + 228, cellW, 20), QString::fromLatin1(sampleLooks()[i].large));
    }
    y += 2 * cellH + 10;

    // the plain backgrounds, large at 30% and small at 45%, and the three slot pictures
    const QStringList all = cardBackgrounds::allNames();
    const double plainW = 116, plainH = 172;
    int k = 0;
    for (const QString &name : all) {
        const QImage img = cardBackgrounds::draw(name);
        // Large cards of 360 at 0.30 and small ones of 240 at 0.45 both come out 108 wide, so they
        // line up in cells of 116.
        const double scale = img.width() > cardBackgrounds::smallWidth ? 0.30 : 0.45;
        const double x = 10 + (k % 16) * plainW;
        const double top = y + (k / 16) * plainH;
        p.drawImage(QRectF(x + (plainW - img.width() * scale) / 2, top, img.width() * scale, img.height() * scale), img);
        label(p, QRectF(x - 2, top + 152, plainW + 4, 18), name, 9);
        ++k;
    }
    // k now holds the number drawn, and adding 15 before the division rounds up to whole rows: 16
    // names take one, 17 take two.
    y += ((k + 15) / 16) * plainH + 10;

    // two cards at their real size, to judge legibility
    p.save();
    // The moves add up: cards start at x 10, 380, 750 and 1000, then the second compact row goes
    // 310 down at 1000 and back to 750.
    p.translate(10, y);
    drawFullSample(p, sampleLooks()[1], face, flag, badge);
    p.translate(370, 0);
    drawFullSample(p, sampleLooks()[3], face, flag, badge);
    p.translate(370, 0);
    drawCompactSample(p, sampleLooks()[1], face);
    p.translate(250, 0);
    drawCompactSample(p, sampleLooks()[19], face);
    p.translate(0, 310);
    drawCompactSample(p, sampleLooks()[5], face);
    p.translate(-250, 0);
    drawCompactSample(p, sampleLooks()[6], face);
    p.restore();
    // sample figures beside them
    int figures = 0;
    for (const QString &id : catalogue.pictureIds) {
        if (!playerPictures::isFigure(id))
            continue;
        // Starts to the right of the last card, which ends at 1240. Twelve figures make three rows
        // of 200, within the 620 reserved for this section.
        const double x = 1260 + (figures % 4) * 150;
        const double top = y + (figures / 4) * 200;
        p.drawImage(QRectF(x, top, 144, 192), playerPictures::draw(id));
        if (++figures == 12)
            break;
    }
    y += 620;

    // heads, flags and badges
    int heads = 0;
    for (const QString &id : catalogue.pictureIds) {
        if (playerPictures::isFigure(id))
            continue;
        p.drawImage(QRectF(10 + (heads % 18) * 104, y + (heads / 18) * 104, 100, 100), playerPictures::draw(id));
        if (++heads == 36)
            break;
    }
    y += 2 * 104 + 10;
    for (std::size_t i = 0; i < catalogue.nations.size() && i < 48; ++i)
        p.drawImage(QPointF(10 + double(i % 24) * 78, y + double(i / 24) * 50), crests::drawFlag(catalogue.nations[i].id));
    y += 110;
    for (std::size_t i = 0; i < catalogue.clubs.size() && i < 36; ++i) {
        const artClub &c = catalogue.clubs[i];
        p.drawImage(QPointF(10 + double(i % 18) * 104, y + double(i / 18) * 104), crests::drawBadge(c.id, c.shortName, c.name));
    }
    y += 2 * 104 + 10;
    // Painting has to be finished before the sheet is copied. The copy keeps the height that y has
    // reached.
    p.end();
    return sheet.copy(0, 0, width, int(y));
}

} // namespace contactSheet
